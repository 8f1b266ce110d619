// The cantilever of the calculation tests in the running program's document.
#include "CalculationTestSupport.h"

#include "model/FrameModel.h"

#include <QDir>

#include <gtest/gtest.h>

// Looks up the running program's frame, view and document, fills the empty model from the material
// up to the tip load, then draws and saves it. The folder member is declared before the program,
// so it outlives the program on destruction.
CantileverProgram::CantileverProgram(double P, const QString& folderName, bool saved) : program({}) {
    folder = temporary.filePath(folderName);
    QDir().mkpath(folder);
    path = (folder + QStringLiteral("/cantilever.vmd")).toStdWString();
    frame = program.app->GetMainFrame();
    view = program.app->GetView();
    doc = program.app->GetActiveDocument();
    // Leaves the model empty; tests check program.started and doc before going on.
    if (!frame || !view || !doc)
        return;
    FrameModel& m = doc->model;
    auto material = std::make_unique<Material>();
    material->Name = L"M";
    material->E = kCantileverE;
    material->G = 8.1e7;
    material->Rho = 7850.0;
    m.AddMaterial(std::move(material));
    auto section = std::make_unique<Section>();
    section->Series = L"SE";
    section->Name = L"01";
    section->A = 1e-2;
    // EI = 2.1e8 · 1e-4 = 21000 kNm², so 10 kN at 2 m deflects the tip by 80 / 63000 m = 1.27 mm.
    section->Iy = section->Iz = kCantileverI;
    section->Avz = section->Avy = 5e-3;
    section->h = 0.2;
    section->b = 0.1;
    section->zs = 0.1;
    section->ys = 0.05;
    m.AddSection(std::move(section));
    for (const auto& [name, x] : {std::pair{L"N01", 0.0}, std::pair{L"N02", kCantileverLength}}) {
        auto node = std::make_unique<Node>(x, 0.0);
        node->Name = name;
        m.AddNode(std::move(node));
    }
    auto support = std::make_unique<Support>(&m);
    support->Name = L"N01";
    // -1 means rigid; 0 in StiffnessYY would make the clamp a pin and the frame kinematic.
    support->StiffnessX = support->StiffnessZ = support->StiffnessYY = -1;
    m.FindNode(L"N01")->SetSupport(std::move(support));
    auto beam = std::make_unique<VexaBeam>();
    beam->Name = L"FE01";
    beam->StartNodeName = L"N01";
    beam->EndNodeName = L"N02";
    beam->MaterialName = L"M";
    beam->SetSection(L"SE", L"01");
    m.AddBeam(std::move(beam));
    // Needs N02 in the model already, as the load is put on that node.
    AddLoadCase(L"LC01", P);
    doc->RebuildStructureObjects();
    doc->SetModifiedFlag(true);
    if (saved) {
        // EXPECT, since the ASSERT macros return and cannot be used in a constructor.
        EXPECT_TRUE(doc->OnSaveDocument(path));
    }
}

// An existing case is reused and only gets the load; a negative P acts upwards, -5 giving Z = +5.
void CantileverProgram::AddLoadCase(const std::wstring& name, double P) {
    FrameModel& m = doc->model;
    if (!m.FindLoadCase(name)) {
        auto loadCase = std::make_unique<LoadCase>(&m);
        loadCase->Name = name;
        m.AddLoadCase(std::move(loadCase));
    }
    NodeLoad load;
    load.NodeName = L"N02";
    load.LoadCaseName = name;
    load.Z = -P;
    m.FindNode(L"N02")->AddNodeLoad(load);
    m.SetResultsValid(false);
}

// Unlike AddLoadCase, leaves ResultsValid alone, so after a calculation the caller resets it.
// Factor 1.5 on LC01 gives a clamp moment of -30 kNm.
void CantileverProgram::AddCombination(const std::wstring& name, const std::wstring& loadCase,
                                       double factor) {
    auto combination = std::make_unique<LoadCombination>(&doc->model);
    combination->Name = name;
    combination->Add(loadCase, factor);
    doc->model.AddLoadCombination(std::move(combination));
}
