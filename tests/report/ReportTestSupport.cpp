// Helpers of the report tests.
#include "tests/report/ReportTestSupport.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/DesignTables.h"
#include "platform/sys/Utf8.h"
#include "sections/ConcreteSectionRect.h"
#include "sections/SteelSectionI.h"
#include "sections/TimberSectionRect.h"

void LoadNumberedTexts(ReportSettings& settings, int language, const std::wstring& prefix, int count) {
    std::wstring lines;
    for (int n = 0; n < count; ++n)
        lines += prefix + std::to_wstring(n) + L"\r\n";
    std::wistringstream in(lines);
    settings.LoadLanguageFile(in, language);
}

std::wstring Between(const std::wstring& text, const std::wstring& from, const std::wstring& to) {
    const std::size_t start = text.find(from);
    if (start == std::wstring::npos)
        return {};
    const std::size_t end = text.find(to, start + from.size());
    return end == std::wstring::npos ? std::wstring() : text.substr(start, end + to.size() - start);
}

std::wstring WithLf(const std::wstring& text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n'))
            out += text[i];
    return out;
}

std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::wstring ReadGolden(const std::string& name) {
    return FromUtf8(ReadFileBytes(std::string(VELMORA_SOURCE_DIR) + "/tests/report/golden/" + name));
}

std::wstring DecodeUtf16(const std::string& bytes) {
    std::wstring text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text += static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                     static_cast<unsigned char>(bytes[i + 1]) << 8);
    return text;
}

void ExpectSameLines(const std::wstring& actual, const std::wstring& expected) {
    std::wistringstream a(actual), e(expected);
    std::wstring lineA, lineE;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreE = static_cast<bool>(std::getline(e, lineE));
        if (!moreA && !moreE)
            return;
        if (moreA != moreE || lineA != lineE) {
            ADD_FAILURE() << "line " << line << " differs:\n  actual:   " << (moreA ? ToUtf8(lineA) : "(end)")
                          << "\n  expected: " << (moreE ? ToUtf8(lineE) : "(end)");
            return;
        }
    }
}

void ReportTest::SetUp() {
    ProgramPaths& paths = GetProgramPaths();
    savedFolder = paths.GetProgramFolder();
    savedDocument = paths.GetDocumentPath();
    savedLanguage = GetTextLanguage();
    savedOutputLanguage = OutputLanguage;
    paths.SetProgramFolder(L"/opt/velmora");
    paths.SetDocumentPath(L"/home/anna/Cantilever.vmd");
    paths.SetBrowserPath(L"");
    SetTextLanguage(0);
    OutputLanguage = 0;
    LoadNumberedTexts(model.Report, 0, L"T");
    LoadNumberedTexts(model.Report, 1, L"D");
}

void ReportTest::TearDown() {
    ProgramPaths& paths = GetProgramPaths();
    paths.SetProgramFolder(savedFolder);
    paths.SetDocumentPath(savedDocument);
    paths.SetBrowserPath(L"");
    SetTextLanguage(savedLanguage);
    OutputLanguage = savedOutputLanguage;
}

Node* ReportTest::AddNode(const std::wstring& name, double x, double z) {
    Node* node = model.AddNode(std::make_unique<Node>(x, z));
    node->Name = name;
    return node;
}

void ReportTest::AddSupport(Node* node, double x, double z, double yy, double angle) {
    auto support = std::make_unique<Support>(&model);
    support->Name = node->Name;
    support->StiffnessX = x;
    support->StiffnessZ = z;
    support->StiffnessYY = yy;
    support->Angle = angle;
    node->SetSupport(std::move(support));
}

Material* ReportTest::AddMaterial(const std::wstring& name, int type, double fyk) {
    auto material = std::make_unique<Material>();
    material->Name = name;
    material->Type = type;
    material->fyk = fyk;
    return model.AddMaterial(std::move(material));
}

Section* ReportTest::AddSection(std::unique_ptr<Section> section, const std::wstring& series,
                                const std::wstring& name) {
    section->Series = series;
    section->Name = name;
    return model.AddSection(std::move(section));
}

Section* ReportTest::AddGenericSection(const std::wstring& series, const std::wstring& name) {
    return AddSection(std::make_unique<Section>(), series, name);
}

VexaBeam* ReportTest::AddBeam(const std::wstring& name, const std::wstring& start, const std::wstring& end,
                              const std::wstring& series, const std::wstring& section,
                              const std::wstring& material) {
    auto beam = std::make_unique<VexaBeam>();
    beam->Name = name;
    beam->StartNodeName = start;
    beam->EndNodeName = end;
    beam->SetSection(series, section);
    beam->MaterialName = material;
    return model.AddBeam(std::move(beam));
}

void ReportTest::BuildCantilever() {
    AddSupport(AddNode(L"N01", 0.0, 0.0), -1.0, -1.0, -1.0);
    Node* tip = AddNode(L"N02", 4.0, 0.0);
    Material* steel = AddMaterial(L"S235", Material::TypeSteel, 235.0);
    steel->E = 210000000.0;
    steel->G = 81000000.0;
    steel->nue = 0.3;
    steel->AlphaT = 0.000012;
    steel->Rho = 7850.0;
    steel->fvk = 136.0;
    Section* section = AddGenericSection(L"SE", L"R1");
    section->h = 0.3;
    section->zs = 0.15;
    section->A = 0.01;
    section->Avz = 0.005;
    section->Iy = 0.0001;
    VexaBeam* beam = AddBeam(L"FE01", L"N01", L"N02", L"SE", L"R1", L"S235");
    auto load = std::make_unique<DistributedLoad>();
    load->LoadCaseName = L"LC01";
    load->distl = 4.0;
    load->lleft = load->lright = -5.0;
    beam->AddDistributedLoad(std::move(load));
    NodeLoad force;
    force.LoadCaseName = L"LC01";
    force.Z = -10.0;
    tip->AddNodeLoad(force);
}

void ReportTest::BuildTwoBayFrame() {
    const struct {
        const wchar_t* name;
        double x, z;
    } nodes[] = {{L"N01", 0, 0}, {L"N02", 0, 4},  {L"N03", 5, 4},
                 {L"N04", 5, 0}, {L"N05", 10, 4}, {L"N06", 10, 0}};
    for (const auto& n : nodes)
        AddNode(n.name, n.x, n.z);
    AddSupport(model.FindNode(L"N01"), -1.0, -1.0, -1.0);
    AddSupport(model.FindNode(L"N04"), -1.0, -1.0, 0.0);
    AddSupport(model.FindNode(L"N06"), 0.0, -1.0, 0.0);
    Material* steel = AddMaterial(L"S235", Material::TypeSteel, 235.0);
    steel->E = 210000000.0;
    steel->Rho = 7850.0;
    Section* section = AddGenericSection(L"SE", L"01");
    section->h = 0.3;
    section->A = 0.01;
    VexaBeam* beams[5];
    const wchar_t* ends[][2] = {
        {L"N01", L"N02"}, {L"N02", L"N03"}, {L"N04", L"N03"}, {L"N03", L"N05"}, {L"N06", L"N05"}};
    for (int i = 0; i < 5; ++i)
        beams[i] = AddBeam(L"FE0" + std::to_wstring(i + 1), ends[i][0], ends[i][1], L"SE", L"01", L"S235");
    beams[4]->SetTruss(true);
    model.AutoSelfWeight = true;

    model.GetLoadCase(0)->Comments = L"dead load";
    for (const int type : {LoadCase::Imposed, LoadCase::Wind, LoadCase::Temperature}) {
        auto loadCase = std::make_unique<LoadCase>(&model);
        loadCase->LoadType = type;
        model.AddLoadCase(std::move(loadCase));
    }
    model.GetLoadCase(1)->Comments = L"office";
    auto uls = std::make_unique<LoadCombination>(&model);
    uls->Name = L"LCB01";
    uls->gammaM = 1.1;
    uls->Comments = L"ULS";
    uls->Add(L"LC01", 1.35);
    uls->Add(L"LC02", 1.5);
    model.AddLoadCombination(std::move(uls));
    auto wind = std::make_unique<LoadCombination>(&model);
    wind->Name = L"LCB02";
    wind->kmod = 0.9;
    wind->Add(L"LC01", 1.0);
    wind->Add(L"LC03", 1.5);
    model.AddLoadCombination(std::move(wind));

    auto dead = std::make_unique<DistributedLoad>();
    dead->LoadCaseName = L"LC01";
    dead->distl = 5.0;
    dead->lleft = dead->lright = -5.0;
    beams[1]->AddDistributedLoad(std::move(dead));
    auto office = std::make_unique<DistributedLoad>();
    office->LoadCaseName = L"LC02";
    office->distleft = 1.0;
    office->distl = 3.0;
    office->lleft = -2.0;
    office->lright = -4.0;
    office->xldleft = 0.5;
    office->xldright = 1.0;
    office->Direction = DistributedLoad::SystemGlobal;
    beams[3]->AddDistributedLoad(std::move(office));

    auto sway = std::make_unique<Imperfection>();
    sway->LoadCaseName = L"LC02";
    sway->Inclination = 0.005;
    sway->Eccentricity = 0.02;
    beams[0]->AddImperfection(std::move(sway));
    auto none = std::make_unique<Imperfection>();
    none->LoadCaseName = L"LC02";
    beams[2]->AddImperfection(std::move(none));

    auto local = std::make_unique<PointLoad>();
    local->LoadCaseName = L"LC02";
    local->dist = 2.5;
    local->X = 1.5;
    local->Z = -12.0;
    local->YY = 2.25;
    local->z = 0.001;
    beams[1]->AddPointLoad(std::move(local));
    auto global = std::make_unique<PointLoad>();
    global->LoadCaseName = L"LC03";
    global->dist = 1.0;
    global->Z = -3.0;
    global->local = false;
    beams[3]->AddPointLoad(std::move(global));

    auto heat = std::make_unique<TemperatureLoad>();
    heat->LoadCaseName = L"LC04";
    heat->T_top = 10.0;
    heat->T_bottom = -5.0;
    beams[3]->AddTemperatureLoad(std::move(heat));

    NodeLoad gust;
    gust.LoadCaseName = L"LC03";
    gust.X = 4.0;
    model.FindNode(L"N02")->AddNodeLoad(gust);
    NodeLoad settlement;
    settlement.LoadCaseName = L"LC01";
    settlement.z = -0.002;
    model.FindNode(L"N05")->AddNodeLoad(settlement);
}

bool ReportTest::BuildDesignedFrame() {
    GetProgramPaths().SetRCDesignFile(
        FromUtf8(std::string(VELMORA_SOURCE_DIR) + "/resources/section/rconcrt.txt"));
    model.ReadDesignTables();
    GetProgramPaths().SetRCDesignFile(L"");
    if (DesignTables.ConcreteClasses.GetColumnCount() < 9)
        return false;
    AddSupport(AddNode(L"N01", 0.0, 0.0), -1.0, -1.0, -1.0);
    AddNode(L"N02", 0.0, 4.0);
    AddNode(L"N03", 6.0, 4.0);
    AddSupport(AddNode(L"N04", 6.0, 0.0), -1.0, -1.0, 0.0);
    AddSupport(AddNode(L"N05", 12.0, 4.0), 0.0, -1.0, 0.0);
    AddSupport(AddNode(L"N06", 12.0, 0.0), 0.0, -1.0, 0.0);

    Material* steel = AddMaterial(L"S235", Material::TypeSteel, 235.0);
    steel->E = 2.1e8;
    steel->G = 8.1e7;
    steel->nue = 0.3;
    steel->Rho = 7850.0;
    steel->fvk = 235.0 / std::sqrt(3.0);
    steel->ftk = 360.0;
    steel->fck = 235.0;
    Material* timber = AddMaterial(L"C24", Material::TypeTimber, 24.0);
    timber->E = 1.1e7;
    timber->G = 6.9e5;
    timber->Rho = 420.0;
    timber->fck = 21.0;
    timber->ftk = 14.5;
    timber->fvk = 4.0;
    timber->E005 = 7.4e6;
    timber->G005 = 4.6e5;
    timber->betaM = 0.2;
    Material* concrete = AddMaterial(L"C25/30", Material::TypeConcrete, 0.0);
    concrete->E = 3.1e7;
    concrete->nue = 0.2;
    concrete->Rho = 2500.0;

    auto ipe = std::make_unique<SteelSectionI>();
    ipe->h = 0.300;
    ipe->b = 0.150;
    ipe->tw = 0.0071;
    ipe->tf = 0.0107;
    ipe->r = 0.015;
    AddSection(std::move(ipe), L"IPE", L"300");
    auto wood = std::make_unique<TimberSectionRect>();
    wood->h = wood->b = 0.2;
    AddSection(std::move(wood), L"TS", L"01");
    auto slab = std::make_unique<ConcreteSectionRect>();
    slab->b = 0.3;
    slab->h = 0.5;
    slab->d1 = slab->d2 = 0.05;
    AddSection(std::move(slab), L"CS", L"01");
    Section* bar = AddGenericSection(L"SE", L"01");
    bar->h = 0.05;
    bar->A = 0.002;
    bar->Avz = 0.001;
    bar->Iy = 1e-6;

    VexaBeam* beams[] = {AddBeam(L"FE01", L"N01", L"N02", L"IPE", L"300", L"S235"),
                         AddBeam(L"FE02", L"N02", L"N03", L"IPE", L"300", L"S235"),
                         AddBeam(L"FE03", L"N04", L"N03", L"TS", L"01", L"C24"),
                         AddBeam(L"FE04", L"N03", L"N05", L"CS", L"01", L"C25/30"),
                         AddBeam(L"FE05", L"N02", L"N04", L"SE", L"01", L"S235"),
                         AddBeam(L"FE06", L"N04", L"N06", L"CS", L"01", L"C25/30")};
    for (int i : {0, 1, 2})
        beams[i]->StabilityReport = true;
    beams[4]->SetTruss(true);
    beams[5]->SetFoundationModulus(20000.0);

    auto imposed = std::make_unique<LoadCase>(&model);
    imposed->Name = L"LC02";
    imposed->LoadType = LoadCase::Imposed;
    model.AddLoadCase(std::move(imposed));
    const struct {
        int beam;
        const wchar_t* loadCase;
        double q;
    } loads[] = {{1, L"LC01", -10.0}, {3, L"LC01", -15.0}, {5, L"LC01", -5.0}, {1, L"LC02", -5.0}};
    for (const auto& l : loads) {
        auto load = std::make_unique<DistributedLoad>();
        load->LoadCaseName = l.loadCase;
        load->distl = beams[l.beam]->GetLength();
        load->lleft = load->lright = l.q;
        beams[l.beam]->AddDistributedLoad(std::move(load));
    }
    NodeLoad sway;
    sway.LoadCaseName = L"LC01";
    sway.X = 5.0;
    model.FindNode(L"N02")->AddNodeLoad(sway);
    NodeLoad point;
    point.LoadCaseName = L"LC02";
    point.Z = -20.0;
    model.FindNode(L"N03")->AddNodeLoad(point);

    auto uls = std::make_unique<LoadCombination>(&model);
    uls->Name = L"LCB01";
    uls->gammaM = 1.1;
    uls->Add(L"LC01", 1.35);
    uls->Add(L"LC02", 1.5);
    model.AddLoadCombination(std::move(uls));
    auto second = std::make_unique<LoadCombination>(&model);
    second->Name = L"LCB02";
    second->Add(L"LC01", 1.0);
    second->Add(L"LC02", 1.5);
    model.AddLoadCombination(std::move(second));
    return model.Analyse(true);
}

void ReportTest::SwitchAllChaptersOn() {
    ReportSettings& s = model.Report;
    s.Summary = s.System = s.StaticLoads = true;
    s.SetLoadCaseResponses(true);
    s.SetCombinationResponses(true);
    s.SetEnvelopes(true);
    s.LCaseReac = s.LCaseMom = s.LCaseBdisp = s.LCaseNdisp = true;
    s.LCombReac = s.LCombMom = s.LCombBdisp = s.LCombNdisp = true;
    s.MinMaxReac = s.MinMaxMom = s.MinMaxBdisp = s.MinMaxNdisp = s.MinMaxAs = s.MinMaxStress = true;
    s.MDMmat = s.CarOverMat = s.BeamMatrices = s.BillOfMaterials = s.Sections = s.Debug = true;
}
