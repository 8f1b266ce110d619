// Writes the bundled example examples/portal.vmd with the program's own document writer: a portal frame of
// two HEA 200 columns and an IPE 300 girder in S235, fixed and pinned at the feet, dead load and wind in two
// load cases and one combination, a sheet border, a level line, a title text and a span dimension, printed at
// 1:50 with the big title block.
// Usage: make_portal_example <program folder> <document path>
#include "document/CDravDoc.h"
#include "core/ProgramPaths.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawRect.h"
#include "drafting/DrawTxt.h"
#include "element/DistributedLoad.h"
#include "element/LoadCombination.h"
#include "model/NodeLoad.h"
#include "model/Support.h"
#include "platform/sys/Prompt.h"
#include "sections/Section.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {
std::wstring Wide(const char* text) {
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

void AddLibrarySection(FrameModel& model, const wchar_t* series, const wchar_t* name) {
    if (Section* library = model.FindLibrarySection(series, name, false))
        model.AddSection(std::unique_ptr<Section>(library->Clone()));
}

void BuildModel(FrameModel& model) {
    model.Element = L"Portal frame";
    model.Description = L"Portal frame of a single-bay hall, axis B";
    const double positions[][2] = {{0.0, 0.0}, {0.0, 4.0}, {6.0, 4.0}, {6.0, 0.0}};
    for (const auto& p : positions)
        model.AddNode(std::make_unique<Node>(p[0], p[1]))->Name = model.MakeNodeName();
    auto fixed = std::make_unique<Support>(&model);
    fixed->Name = L"N01";
    fixed->StiffnessX = fixed->StiffnessZ = fixed->StiffnessYY = -1.0;
    model.FindNode(L"N01")->SetSupport(std::move(fixed));
    auto pinned = std::make_unique<Support>(&model);
    pinned->Name = L"N04";
    pinned->StiffnessX = pinned->StiffnessZ = -1.0;
    model.FindNode(L"N04")->SetSupport(std::move(pinned));

    if (Material* steel = model.FindLibraryMaterial(L"S235"))
        model.AddMaterial(std::make_unique<Material>(*steel));
    AddLibrarySection(model, L"HEA", L"HEA200");
    AddLibrarySection(model, L"IPE", L"IPE300");
    const auto addBeam = [&model](const wchar_t* start, const wchar_t* end, const wchar_t* series,
                                  const wchar_t* section) {
        auto beam = std::make_unique<VexaBeam>();
        beam->Name = model.MakeBeamName();
        beam->StartNodeName = start;
        beam->EndNodeName = end;
        beam->SetSection(series, section);
        beam->MaterialName = L"S235";
        return model.AddBeam(std::move(beam));
    };
    addBeam(L"N01", L"N02", L"HEA", L"HEA200");
    VexaBeam* girder = addBeam(L"N02", L"N03", L"IPE", L"IPE300");
    addBeam(L"N04", L"N03", L"HEA", L"HEA200");

    LoadCase* dead = model.GetLoadCase(0);
    dead->Comments = L"roof and self weight";
    auto wind = std::make_unique<LoadCase>(&model);
    wind->Name = L"LC02";
    wind->LoadType = LoadCase::Wind;
    wind->Comments = L"wind from the left";
    model.AddLoadCase(std::move(wind));
    auto roof = std::make_unique<DistributedLoad>();
    roof->LoadCaseName = dead->GetName();
    roof->distleft = 0.0;
    roof->distl = 6.0;
    roof->lleft = roof->lright = -8.5;
    roof->Direction = DistributedLoad::SystemGlobal;
    girder->AddDistributedLoad(std::move(roof));
    NodeLoad gust;
    gust.SetName(L"NL01");
    gust.SetNodeName(L"N02");
    gust.SetLoadCaseName(L"LC02");
    gust.X = 6.0;
    model.FindNode(L"N02")->AddNodeLoad(gust);
    auto combination = std::make_unique<LoadCombination>(&model);
    combination->Name = L"LCB01";
    combination->Comments = L"ULS";
    combination->Add(L"LC01", 1.35);
    combination->Add(L"LC02", 1.5);
    model.AddLoadCombination(std::move(combination));
}

void BuildDrawing(CDravDoc& doc) {
    const std::wstring layer = doc.GetLayer(0)->GetName();
    TextStyle heading;
    heading.name = L"Title";
    heading.SetHeight(0.007);
    heading.SetWidth(0.00245);
    heading.weight = 700;
    doc.AddTextStyle(heading);
    auto border = std::make_unique<DrawRect>(&doc);
    border->midPt = Pt(3.5, 2.25, 0.0);
    border->SetWidth(9.0);
    border->SetHeight(8.5);
    border->UpdateCorners();
    auto level = std::make_unique<DrawLine>(&doc, Pt(-0.5, 4.75, 0.0), Pt(6.5, 4.75, 0.0));
    auto title = std::make_unique<DrawTxt>(&doc, Pt(0.0, 5.5, 0.0), L"Portal frame, axis B");
    auto span = std::make_unique<DrawLinearDimension>(&doc);
    span->SetKind(0);
    span->SetFirstPoint(Pt(0.0, 0.0, 0.0));
    span->SetSecondPoint(Pt(6.0, 0.0, 0.0));
    span->SetDimensionLinePosition(Pt(3.0, -1.0, 0.0));
    span->ResetTextPosition();
    std::unique_ptr<DrawObj> objects[] = {std::move(border), std::move(level), std::move(title),
                                          std::move(span)};
    for (auto& object : objects) {
        object->SetLayerName(layer);
        object->attributeIndex = 1;
        object->SetTextStyleName(doc.GetTextStyle(0)->GetName());
        object->SetDimensionStyleName(doc.GetDimensionStyle(0)->GetName());
        doc.AddObject(std::move(object));
    }
    doc.GetObject(2)->SetTextStyleName(L"Title");
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <program folder> <document path>\n", argv[0]);
        return 2;
    }
    // The translated language files may be missing: their messages are answered and not shown.
    ScriptedPrompt quiet;
    GetProgramPaths().SetProgramFolder(Wide(argv[1]));
    CDravDoc doc;
    doc.OnNewDocument();
    BuildModel(doc.model);
    BuildDrawing(doc);
    PageSettings& page = doc.pageSettings;
    page.SetScale(50.0);
    page.bigTitleBlock = 1;
    page.smallTitleBlock = 0;
    page.project = L"Single-bay hall";
    page.engineer = L"EB";
    page.element = L"DEFAULT";
    const std::wstring path = Wide(argv[2]);
    if (!doc.OnSaveDocument(path)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
