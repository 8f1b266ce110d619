// The report settings line of the [PROTOCOL] section: which values a file of each version holds.
#include <sstream>
#include <vector>

#include "model/ReportSettings.h"
#include "tests/modelfile/ModelFileTestSupport.h"
#include "tests/support/Words.h"

namespace {

class ProtocolSettings : public ModelFileTest {
protected:
    void TearDown() override {
        OutputLanguage = 0;
        ModelFileTest::TearDown();
    }
};

// The value line that a file of the version holds: the values of the current line without those the version
// does not have, each different from its default (Summary 0, Tree 0, the other flags 1, sizes 9, alignments
// 2, the report language 3, the image width 800).
std::wstring LineOfVersion(double version) {
    std::wstring line;
    auto add = [&line](const std::wstring& value) { line += value + L"  "; };
    if (version > 1.01)
        add(L"0"); // Summary
    for (int i = 0; i < 21; ++i)
        add(L"1"); // System .. MDMmat
    if (version > 1.62)
        add(L"1"); // CarOverMat
    for (int i = 0; i < 3; ++i)
        add(L"1"); // BeamMatrices, SpecificPoints, Reserved2
    if (version > 1.1)
        add(L"1"); // BillOfMaterials
    for (int i = 0; i < 6; ++i)
        add(L"9"); // Precision .. TableHeader
    add(L"2");     // THPos
    add(L"9");     // TableData
    add(L"2");     // TDPos
    add(L"9");     // BorderSize
    add(L"9");     // CellSpacing
    if (version > 1.0)
        add(L"1"); // GUI language
    if (version > 1.01)
        add(L"1"); // PageBreak
    if (version > 1.2)
        add(L"0"); // Tree
    if (version > 1.39)
        add(L"1"); // Image
    if (version > 1.51)
        add(L"1"); // Sections
    if (version > 1.74)
        add(L"1"); // Debug
    if (version > 1.72)
        add(L"3"); // OutputLanguage
    if (version > 2.06)
        add(L"800"); // ImageWidth
    return line + L"\r\n";
}

std::wstring Joined(const std::vector<std::wstring>& words) {
    std::wstring line;
    for (const std::wstring& word : words)
        line += word + L"  ";
    return line + L"\r\n";
}

// Reads line into the report (over the values of a whole line read first, so that a field keeping its
// value shows), then checks that the stream stands at the next section; the words the report then writes,
// and the damage given back.
std::vector<std::wstring> ReadOver(FrameModel& model, const std::wstring& line, std::wstring& damage) {
    std::wistringstream whole(LineOfVersion(GetProgramPaths().GetFileVersion()));
    EXPECT_EQ(model.Report.ReadSettings(whole), L"");
    std::wistringstream in(line + L"[GLOBALS]");
    damage = model.Report.ReadSettings(in);
    std::wstring next;
    in >> next;
    EXPECT_EQ(next, L"[GLOBALS]");
    std::wostringstream out;
    model.Report.WriteSettings(out);
    return Words(out.str());
}

} // namespace

TEST_F(ProtocolSettings, VersionRules) {
    struct Case {
        double version;
        bool summary, carOverMat, billOfMaterials, pageBreak, tree, image, sections, debug;
        int outputLanguage, imageWidth;
    };
    SetTextLanguage(2);
    for (const Case& c : {Case{1.0, true, false, false, false, true, false, false, false, 2, 500},
                          Case{1.72, false, true, true, true, false, true, true, false, 2, 500},
                          Case{1.73, false, true, true, true, false, true, true, false, 3, 500},
                          Case{2.06, false, true, true, true, false, true, true, true, 3, 500},
                          Case{2.18, false, true, true, true, false, true, true, true, 3, 800}}) {
        SCOPED_TRACE(c.version);
        GetProgramPaths().SetFileVersion(c.version);
        FrameModel model;
        model.Report.SetDefaults();
        std::wistringstream in(LineOfVersion(c.version) + L"[GLOBALS]");
        model.Report.ReadSettings(in);
        EXPECT_FALSE(in.fail());
        std::wstring next;
        in >> next;
        EXPECT_EQ(next, L"[GLOBALS]");
        const ReportSettings& p = model.Report;
        EXPECT_EQ(p.Summary, c.summary);
        EXPECT_TRUE(p.MDMmat);
        EXPECT_EQ(p.CarOverMat, c.carOverMat);
        EXPECT_EQ(p.BillOfMaterials, c.billOfMaterials);
        EXPECT_EQ(p.CellSpacing, 9);
        EXPECT_EQ(p.THPos, 2);
        EXPECT_EQ(p.PageBreak, c.pageBreak);
        EXPECT_EQ(p.Tree, c.tree);
        EXPECT_EQ(p.Image, c.image);
        EXPECT_EQ(p.Sections, c.sections);
        EXPECT_EQ(p.Debug, c.debug);
        EXPECT_EQ(OutputLanguage, c.outputLanguage);
        EXPECT_EQ(p.ImageWidth, c.imageWidth);
    }
}

// An alignment beyond 0 to 3 and a report language beyond the text languages take their defaults and are
// told.
TEST_F(ProtocolSettings, OutOfRangeValues) {
    SetTextLanguage(1);
    for (const wchar_t* language : {L"-1", L"6", L"9"}) {
        std::wstring line = LineOfVersion(2.18);
        line.replace(line.find(L"  2  9  2  "), 11, L"  7  9  2  ");
        line.replace(line.rfind(L"  3  800"), 8, L"  " + std::wstring(language) + L"  800");
        FrameModel model;
        std::wistringstream in(line);
        EXPECT_EQ(model.Report.ReadSettings(in),
                  L"the report settings THPos (\"7\") and OutputLanguage (\"" + std::wstring(language) +
                      L"\") of section [PROTOCOL] cannot be read; they take their defaults");
        EXPECT_EQ(model.Report.THPos, 3);
        EXPECT_EQ(model.Report.TDPos, 2);
        EXPECT_EQ(OutputLanguage, 1);
    }
}

TEST_F(ProtocolSettings, WrittenLineReadsBack) {
    FrameModel model;
    model.Report.LCombMom = true;
    model.Report.Precision = 4;
    model.Report.TDPos = 0;
    model.Report.Debug = true;
    OutputLanguage = 3;
    std::wostringstream out;
    model.Report.WriteSettings(out);
    OutputLanguage = 0;
    FrameModel copy;
    std::wistringstream in(out.str());
    copy.Report.ReadSettings(in);
    std::wostringstream again;
    copy.Report.WriteSettings(again);
    EXPECT_EQ(again.str(), out.str());
    EXPECT_EQ(OutputLanguage, 3);
}

// Each of the 46 values in turn replaced by a word that is none of its values: that setting takes its
// default, every other one is read, the stream stands after the line and the damage is given back. A flag is
// 0 or 1, every other value a whole number of the int range.
TEST_F(ProtocolSettings, AValueThatCannotBeReadTakesItsDefaultAndTheOthersAreRead) {
    SetTextLanguage(1);
    GetProgramPaths().SetFileVersion(2.18);
    const std::vector<std::wstring> values = Words(LineOfVersion(2.18));
    ASSERT_EQ(values.size(), 46u);
    // The defaults' line; the report language's default is the GUI language.
    OutputLanguage = GetTextLanguage();
    std::wostringstream written;
    ReportSettings().WriteSettings(written);
    const std::vector<std::wstring> defaults = Words(written.str());
    auto isFlag = [](std::size_t i) { return i <= 26 || (i >= 39 && i <= 43); };
    FrameModel model;
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (const wchar_t* word : {L"nan", L"2147483648", L"-2147483649", L"4.5", L"x", L"2"}) {
            if (std::wstring(word) == L"2" && !isFlag(i))
                continue; // a size or a code, held to its range as before
            SCOPED_TRACE(std::to_string(i + 1) + " " + std::string(word, word + std::wcslen(word)));
            std::vector<std::wstring> damaged = values;
            damaged[i] = word;
            std::vector<std::wstring> expected = values;
            expected[i] = defaults[i];
            std::wstring damage;
            EXPECT_EQ(ReadOver(model, Joined(damaged), damage), expected);
            EXPECT_NE(damage.find(L"of section [PROTOCOL] cannot be read"), std::wstring::npos);
            EXPECT_NE(damage.find(std::wstring(L"(\"") + word + L"\")"), std::wstring::npos)
                << damage.c_str();
        }
    }
    // The message names the first four and counts the others.
    std::vector<std::wstring> cut(values.begin(), values.begin() + 27);
    cut.push_back(L"nan");
    std::wstring damage;
    ReadOver(model, Joined(cut), damage);
    EXPECT_EQ(damage,
              L"the report settings Precision (\"nan\"), H4 (missing), H5 (missing), Text (missing) and "
              L"15 more of section [PROTOCOL] cannot be read; they take their defaults");
}

// A line that ends early gives the missing settings their defaults; one value too many in a file of the
// current layout is damage too, in an older file (written before the layout held exactly its values) not.
TEST_F(ProtocolSettings, ALineOfTooFewOrTooManyValuesIsDamaged) {
    SetTextLanguage(1);
    const std::vector<std::wstring> values = Words(LineOfVersion(2.18));
    OutputLanguage = GetTextLanguage();
    std::wostringstream written;
    ReportSettings().WriteSettings(written);
    const std::vector<std::wstring> defaults = Words(written.str());
    FrameModel model;
    GetProgramPaths().SetFileVersion(2.18);
    for (std::size_t kept : {0u, 1u, 27u, 45u}) {
        SCOPED_TRACE(kept);
        std::vector<std::wstring> expected = values;
        std::copy(defaults.begin() + static_cast<std::ptrdiff_t>(kept), defaults.end(),
                  expected.begin() + static_cast<std::ptrdiff_t>(kept));
        expected[38] = values[38]; // the GUI language is written, not read
        std::wstring damage;
        EXPECT_EQ(ReadOver(model,
                           Joined({values.begin(), values.begin() + static_cast<std::ptrdiff_t>(kept)}),
                           damage),
                  expected);
        EXPECT_NE(damage.find(L"(missing)"), std::wstring::npos) << damage.c_str();
    }
    std::vector<std::wstring> longer = values;
    longer.push_back(L"7");
    std::wstring damage;
    EXPECT_EQ(ReadOver(model, Joined(longer), damage), values);
    EXPECT_EQ(damage, L"section [PROTOCOL] holds more report settings than its line has");
    GetProgramPaths().SetFileVersion(2.06);
    std::vector<std::wstring> older = Words(LineOfVersion(2.06));
    older.push_back(L"7");
    ReadOver(model, Joined(older), damage);
    EXPECT_EQ(damage, L"");
}
