// The material library material/material.txt: its records read in the order of the document's material
// record (type, name, E, then the fields of the type), and the values checked against the material standards.
#include "CatalogueFiles.h"

#include "core/ProgramPaths.h"
#include "sections/Material.h"
#include "sections/ModelRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

namespace {

// The fields of one record; units as in the file: moduli kN/m², strengths N/mm², density kg/m³.
struct Record {
    int type = -1;
    std::wstring name;
    double E = 0, E005 = 0, G = 0, G005 = 0, fyk = 0, fvk = 0, ftk = 0, fck = 0, betaM = 0;
    double AlphaT = 0, nue = 0, Rho = 0, GammaM0 = 0, GammaM1 = 0;
};

// One record as the record reader of the program's own version takes it: timber (3) carries E005, G005, ftk,
// fck and betaM, reinforced concrete (2) no G and no strengths.
bool ReadRecord(std::wistream& in, Record& r) {
    if (!(in >> r.type >> r.name >> r.E))
        return false;
    if (r.type == 3)
        in >> r.E005;
    if (r.type != 2) {
        in >> r.G;
        if (r.type == 3)
            in >> r.G005;
        in >> r.fyk >> r.fvk;
        if (r.type == 3)
            in >> r.ftk >> r.fck >> r.betaM;
    }
    in >> r.AlphaT >> r.nue >> r.Rho >> r.GammaM0 >> r.GammaM1;
    return static_cast<bool>(in);
}

struct MaterialFile {
    std::wstring tag;
    int count = -1;
    bool allRead = false;
    bool endAfterRecords = false;
    std::vector<Record> records;
    std::map<std::wstring, Record> byName;
};

const MaterialFile& TheFile() {
    static const MaterialFile file = [] {
        MaterialFile f;
        std::wifstream in;
        if (!OpenUtf16File(in, ResourcePath("material/material.txt")))
            return f;
        in >> f.tag;
        ReadLine(in);
        in >> f.count;
        f.allRead = true;
        for (int i = 0; i < f.count && f.allRead; ++i) {
            Record r;
            f.allRead = ReadRecord(in, r);
            f.records.push_back(r);
            f.byName[r.name] = r;
        }
        std::wstring rest;
        f.endAfterRecords = !(in >> rest);
        return f;
    }();
    return file;
}

const Record& Get(const std::wstring& name) {
    static const Record missing;
    auto it = TheFile().byName.find(name);
    return it == TheFile().byName.end() ? missing : it->second;
}

} // namespace

TEST(MaterialCatalogue, HoldsExactlyTheCountedRecords) {
    const MaterialFile& f = TheFile();
    EXPECT_EQ(f.tag, L"Material");
    EXPECT_EQ(f.count, static_cast<int>(f.records.size()));
    EXPECT_TRUE(f.allRead);
    EXPECT_TRUE(f.endAfterRecords);
    EXPECT_EQ(f.byName.size(), f.records.size()); // names are unique
}

// Each record line holds the values its type calls for (11 steel, 8 concrete, 16 timber), every number
// written with a decimal point, separated by two blanks.
TEST(MaterialCatalogue, RecordLinesHoldTheFieldsOfTheirType) {
    const std::vector<std::wstring> lines = ReadLines("material/material.txt");
    ASSERT_GT(lines.size(), 2u);
    const std::map<int, int> fieldsOfType = {{1, 11}, {2, 8}, {3, 16}};
    for (size_t i = 2; i < lines.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i + 1);
        std::wistringstream words(lines[i]);
        std::vector<std::wstring> values;
        for (std::wstring w; words >> w;)
            values.push_back(w);
        ASSERT_GE(values.size(), 2u);
        const int type = std::stoi(values[0]);
        ASSERT_TRUE(fieldsOfType.count(type));
        EXPECT_EQ(static_cast<int>(values.size()), fieldsOfType.at(type));
        for (size_t v = 2; v < values.size(); ++v)
            EXPECT_NE(values[v].find(L'.'), std::wstring::npos) << "value " << v + 1;
        EXPECT_NE(lines[i].find(L"  "), std::wstring::npos);
    }
}

// EN 1993-1-1 3.2.6: E = 210000 N/mm², G = 81000 N/mm², αT = 12e-6 /K; density 7850 kg/m³ (EN 1991-1-1
// Table A.4: 77-78.5 kN/m³); fy for t ≤ 40 mm of EN 1993-1-1 Table 3.1; fvk = fy / sqrt(3).
TEST(MaterialCatalogue, StructuralSteels) {
    const std::pair<const wchar_t*, double> steels[] = {
        {L"S235", 235}, {L"S275", 275}, {L"S355", 355}, {L"S460", 460}};
    for (const auto& [name, fy] : steels) {
        SCOPED_TRACE(testing::Message() << "EN 1993-1-1 Table 3.1: " << fy);
        const Record& r = Get(name);
        EXPECT_EQ(r.type, 1);
        EXPECT_DOUBLE_EQ(r.E, 210000e3);
        EXPECT_DOUBLE_EQ(r.G, 81000e3);
        EXPECT_DOUBLE_EQ(r.fyk, fy);
        EXPECT_NEAR(r.fvk, fy / std::sqrt(3.0), 5e-7);
        EXPECT_DOUBLE_EQ(r.AlphaT, 12e-6);
        EXPECT_DOUBLE_EQ(r.nue, 0.3);
        EXPECT_DOUBLE_EQ(r.Rho, 7850);
        EXPECT_DOUBLE_EQ(r.GammaM0, 1.0); // EN 1993-1-1 6.1 recommended values
        EXPECT_DOUBLE_EQ(r.GammaM1, 1.0);
    }
}

// EN 1992-1-1 Table 3.1: Ecm in GPa for C12/15 .. C50/60; ν = 0.2 and αT = 10e-6 /K (3.1.3); reinforced
// concrete 25 kN/m³ (EN 1991-1-1 Table A.1), 2500 kg/m³; γc = 1.5 and γs = 1.15 (EN 1992-1-1 Table 2.1N).
TEST(MaterialCatalogue, ConcreteClassesInTheOrderOfTheDesignTables) {
    const wchar_t* names[] = {L"C12/15", L"C16/20", L"C20/25", L"C25/30", L"C30/37",
                              L"C35/45", L"C40/50", L"C45/55", L"C50/60"};
    const double ecm[] = {27, 29, 30, 31, 33, 34, 35, 36, 37};
    std::vector<std::wstring> concreteOrder;
    for (const Record& r : TheFile().records)
        if (r.type == 2)
            concreteOrder.push_back(r.name);
    ASSERT_EQ(concreteOrder.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(testing::Message() << "EN 1992-1-1 Table 3.1, class index " << i);
        EXPECT_EQ(concreteOrder[i], names[i]);
        const Record& r = Get(names[i]);
        EXPECT_DOUBLE_EQ(r.E, ecm[i] * 1e6);
        EXPECT_DOUBLE_EQ(r.nue, 0.2);
        EXPECT_DOUBLE_EQ(r.AlphaT, 10e-6);
        EXPECT_DOUBLE_EQ(r.Rho, 2500);
        EXPECT_DOUBLE_EQ(r.GammaM0, 1.5);
        EXPECT_DOUBLE_EQ(r.GammaM1, 1.15);
    }
}

// Solid timber EN 338:2016 Table 1 and glued laminated timber EN 14080:2013 Tables 4 and 5: fm,k, ft,0,k,
// fc,0,k, fv,k in N/mm²; E0,mean, E0,05, Gmean in N/mm²; mean density in kg/m³.
TEST(MaterialCatalogue, TimberStrengthClasses) {
    struct Timber {
        const wchar_t* name;
        double fm, ft0, fc0, fv, E0mean, E005, Gmean, G005, rhoMean, betaM;
        const char* source;
    };
    const Timber table[] = {
        {L"C16", 16, 8.5, 17, 3.2, 8000, 5400, 500, 0, 370, 0.2, "EN 338:2016 C16"},
        {L"C24", 24, 14.5, 21, 4.0, 11000, 7400, 690, 0, 420, 0.2, "EN 338:2016 C24"},
        {L"C30", 30, 19.0, 24, 4.0, 12000, 8000, 750, 0, 460, 0.2, "EN 338:2016 C30"},
        {L"GL24h", 24, 19.2, 24, 3.5, 11500, 9600, 650, 540, 420, 0.1, "EN 14080:2013 GL24h"},
        {L"GL28h", 28, 22.3, 28, 3.5, 12600, 10500, 650, 540, 460, 0.1, "EN 14080:2013 GL28h"},
        {L"GL32h", 32, 25.6, 32, 3.5, 14200, 11800, 650, 540, 490, 0.1, "EN 14080:2013 GL32h"},
        {L"GL24c", 24, 17.0, 21.5, 3.5, 11000, 9100, 650, 540, 400, 0.1, "EN 14080:2013 GL24c"},
    };
    for (const Timber& t : table) {
        SCOPED_TRACE(t.source);
        const Record& r = Get(t.name);
        EXPECT_EQ(r.type, 3);
        EXPECT_DOUBLE_EQ(r.fyk, t.fm);
        EXPECT_DOUBLE_EQ(r.ftk, t.ft0);
        EXPECT_DOUBLE_EQ(r.fck, t.fc0);
        EXPECT_DOUBLE_EQ(r.fvk, t.fv);
        EXPECT_DOUBLE_EQ(r.E, t.E0mean * 1e3);
        EXPECT_DOUBLE_EQ(r.E005, t.E005 * 1e3);
        EXPECT_DOUBLE_EQ(r.G, t.Gmean * 1e3);
        // EN 338 gives no 5 % shear modulus: G05 = Gmean E0,05 / E0,mean, rounded to 1 N/mm².
        const double g005 = t.G005 > 0 ? t.G005 : std::round(t.Gmean * t.E005 / t.E0mean);
        EXPECT_DOUBLE_EQ(r.G005, g005 * 1e3);
        EXPECT_DOUBLE_EQ(r.Rho, t.rhoMean);
        EXPECT_DOUBLE_EQ(r.betaM, t.betaM); // straightness factor βc of EN 1995-1-1 (6.29)
    }
}

// The record reader derives both fractile moduli from the mean values when G005 is 0 and so would replace
// the E005 of the standard: every timber record carries a G005.
TEST(MaterialCatalogue, TimberRecordsCarryBothFractileModuli) {
    int timber = 0;
    for (const Record& r : TheFile().records) {
        if (r.type != 3)
            continue;
        ++timber;
        EXPECT_GT(r.G005, 1e-9) << r.name.c_str();
        EXPECT_GT(r.E005, 0.5 * r.E) << r.name.c_str();
        EXPECT_LT(r.E005, r.E) << r.name.c_str();
    }
    EXPECT_GE(timber, 9);
}

// The model's own record reader, under the program's version, takes every record as laid out above: the
// fractile moduli of the standards survive its rule for records without them.
TEST(MaterialCatalogue, ModelRecordReaderReadsEveryRecord) {
    const ModelRecord::ScopedFileVersion version(GetProgramPaths().GetProgramVersion());
    std::wifstream in;
    ASSERT_TRUE(OpenUtf16File(in, ResourcePath("material/material.txt")));
    std::wstring tag;
    in >> tag;
    ReadLine(in);
    int count = 0;
    in >> count;
    ASSERT_EQ(count, static_cast<int>(TheFile().records.size()));
    for (const Record& expected : TheFile().records) {
        Material m;
        m.ReadText(in);
        ASSERT_TRUE(in) << expected.name.c_str();
        SCOPED_TRACE(testing::Message() << m.Name.c_str());
        EXPECT_EQ(m.Name, expected.name);
        EXPECT_EQ(m.Type, expected.type);
        EXPECT_DOUBLE_EQ(m.E, expected.E);
        EXPECT_DOUBLE_EQ(m.Rho, expected.Rho);
        EXPECT_DOUBLE_EQ(m.GammaM1, expected.GammaM1);
        if (m.Type == Material::TypeTimber) {
            EXPECT_DOUBLE_EQ(m.E005, expected.E005);
            EXPECT_DOUBLE_EQ(m.G005, expected.G005);
            EXPECT_DOUBLE_EQ(m.betaM, expected.betaM);
        }
        if (m.Type == Material::TypeSteel) {
            EXPECT_NEAR(m.GetEpsilon(), std::sqrt(235.0 / expected.fyk), 1e-12);
        }
    }
    // The concrete names index the design tables: C12/15 0 .. C50/60 8.
    EXPECT_EQ(ConcreteClassIndex(L"C30/37"), 4);
}
