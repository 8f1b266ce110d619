// Against something real: a 4 m cantilever entered as a user enters it (S235 and IPE 200 from the
// libraries through the material and section pages, the element through the frame element sheet, the
// clamped support through the support dialog), loaded at its tip and analysed, deflects P L³ / 3 E I.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "dialogs/structural/BeamPropDlg.h"
#include "dialogs/structural/CDravPropertySheet.h"
#include "dialogs/structural/MaterialDlg.h"
#include "dialogs/structural/SectionDlg.h"
#include "dialogs/structural/SupportDlg.h"
#include "model/FrameModel.h"
#include "element/LoadCase.h"
#include "platform/ui/PropertySheet.h"

#include <cmath>

namespace {

class CantileverTest : public StructuralDialogTest {};

TEST_F(CantileverTest, ATipLoadDeflectsTheCantileverByTheClosedForm) {
    Model().RemoveMaterial(L"S235");
    Model().RemoveSection(L"SE", L"G1");
    CDravPropertySheet sheet("Frame Elements", nullptr, 0, view.get());
    sheet.Show();

    sheet.Window()->SetActivePage(1);
    WhileModal([&] { Click(sheet.GetMaterialPage(), 1328); },
               [](QWidget* d) {
                   ChooseEntry(d, 1174, L"S235");
                   Click(d, 1);
               });
    sheet.Window()->SetActivePage(2);
    WhileModal([&] { Click(sheet.GetSectionPage(), 1197); },
               [](QWidget* d) {
                   ChooseEntry(d, 1315, L"IPE");
                   ChooseEntry(d, 1175, L"IPE200");
                   Click(d, 1);
               });
    EXPECT_EQ(ListEntries(sheet.GetSectionPage(), 1175), std::vector<std::wstring>{L"IPE IPE200"});

    sheet.Window()->SetActivePage(0);
    BeamPropDlg* element = sheet.GetElementPage();
    TypeText(element, 1000, "0");
    TypeText(element, 1001, "0");
    TypeText(element, 1002, "4");
    TypeText(element, 1003, "0");
    Click(element, 1166);
    ASSERT_EQ(Model().GetBeamCount(), 1);
    EXPECT_TRUE(TakeMessages().empty());

    SupportDlg supports(view.get(), nullptr);
    supports.Show();
    ChooseEntry(&supports, 1202, L"N01   x = 0.00   z = 0.00");
    Click(&supports, 1157);
    ASSERT_NE(Model().FindNode(L"N01")->GetSupport(), nullptr);

    const double P = 10.0, L = 4.0;
    auto loadCase = std::make_unique<LoadCase>(&Model());
    loadCase->Name = L"LC01";
    Model().AddLoadCase(std::move(loadCase));
    NodeLoad load;
    load.NodeName = L"N02";
    load.LoadCaseName = L"LC01";
    load.Z = -P;
    Model().FindNode(L"N02")->AddNodeLoad(load);
    ASSERT_TRUE(Model().Analyse(false));

    const VexaBeam* beam = Model().GetBeam(0);
    const Material* steel = beam->GetMaterial();
    Section* ipe = beam->GetSection();
    ASSERT_NE(steel, nullptr);
    ASSERT_NE(ipe, nullptr);
    EXPECT_EQ(steel->E, 2.1e8); // 210 000 N/mm²
    // EN 10365: I_y of IPE 200 is 1943 cm⁴.
    EXPECT_NEAR(ipe->GetIy() * 1e8, 1943, 2);
    const double EI = steel->E * ipe->GetIy();
    const double expected = -P * L * L * L / (3 * EI);
    const double w = Model().FindNode(L"N02")->GetDisplacement(0, 1);
    EXPECT_NEAR(w / expected, 1.0, 1e-9) << w << " vs " << expected;
}

} // namespace
