// The element matrices page: the symbolic patterns as the end connection factors give them, the numbers of
// the four matrices against the closed form of a plane frame element, and the page on its form.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "dialogs/structural/MatrixListing.h"
#include "dialogs/structural/StiffnessDlg.h"
#include "model/FrameModel.h"
#include "platform/ui/PropertySheet.h"

#include <QTableWidget>

namespace {

// The symbolic cells as "row,column=text", rows 7 to 13, zeros left out.
std::vector<std::string> Cells(const SymbolCells& cells) {
    // The cells keep the order in which SymbolCells gives them, and the expected lists follow it
    // by number, row before column, so row 9 comes before row 10. A blank cell is not a zero and
    // stays in the output, as in "7,0= ".
    std::vector<std::string> out;
    for (const auto& [place, text] : cells)
        if (text != L"0")
            out.push_back(std::to_string(place.first) + "," + std::to_string(place.second) + "=" +
                          QString::fromStdWString(text).toStdString());
    return out;
}

TEST(MatrixListing, SymbolicPatternsFollowTheConnectionFactors) {
    // Left at its defaults, EndFactors gives the full rigid pattern. A factor of 0 releases that
    // end force, and a value between, such as 0.5, is a partial connection.
    const EndFactors rigid;
    EndFactors bothHinges;
    bothHinges.M1 = bothHinges.M2 = 0;
    EndFactors partial;
    partial.M2 = 0.5;
    EndFactors startHinge;
    startHinge.M1 = 0;
    EndFactors shear;
    shear.Q2 = 0;
    EndFactors axial;
    axial.N1 = 0;
    axial.M1 = axial.M2 = 0;
    struct Case {
        const char* what;
        int mode;
        EndFactors f;
        // True asks for the truss layout without rotations, where the second node starts at column
        // 2 instead of 3. The same two hinges thus give "8,2=-k0" with it and "8,3=-k0" without
        // it.
        bool special;
        std::vector<std::string> cells;
    };
    // Row 7 holds the formulas and the matrix itself starts at row 8, so "10,2=k3" is matrix row
    // 2, column 2. With one hinge the factors change too: k1 has 3 instead of 12.
    const std::vector<Case> cases = {
        {"rigid",
         LocalStiffnessMode,
         rigid,
         false,
         {"7,0=k0=E*Ax/L",
          "7,1=k1=12*E*Iyy/(L*L*L)",
          "7,2=k2=6*E*Iyy/(L*L)",
          "7,3=k3=4*E*Iyy/L",
          "7,4=k4=2*E*Iyy/L",
          "8,0=k0",
          "8,3=-k0",
          "9,1=k1",
          "9,2=k2",
          "9,4=-k1",
          "9,5=k2",
          "10,1=k2",
          "10,2=k3",
          "10,4=-k2",
          "10,5=k4",
          "11,0=-k0",
          "11,3=k0",
          "12,1=-k1",
          "12,2=-k2",
          "12,4=k1",
          "12,5=-k2",
          "13,1=k2",
          "13,2=k4",
          "13,4=-k2",
          "13,5=k3"}},
        {"truss",
         LocalStiffnessMode,
         bothHinges,
         true,
         {"7,0=k0=E*Ax/L", "8,0=k0", "8,2=-k0", "10,0=-k0", "10,2=k0"}},
        {"both hinges",
         LocalStiffnessMode,
         bothHinges,
         false,
         {"7,0=k0=E*Ax/L", "8,0=k0", "8,3=-k0", "10,2=-1.00", "11,0=-k0", "11,3=k0"}},
        {"start hinge",
         LocalStiffnessMode,
         startHinge,
         false,
         {"7,0=k0=E*Ax/L", "7,1=k1=3*E*Iyy/(L*L*L)", "7,2=k2=3*E*Iyy/(L*L)", "7,3=k3=3*E*Iyy/L", "8,0=k0",
          "8,3=-k0", "9,1=k1", "9,4=-k1", "9,5=k2", "11,0=-k0", "11,3=k0", "12,1=-k1", "12,4=k1", "12,5=-k2",
          "13,1=k2", "13,4=-k2", "13,5=k3"}},
        {"shear released",
         LocalStiffnessMode,
         shear,
         false,
         {"7,0=k0=E*Ax/L", "7,1=k1=E*Iyy/L", "8,0=k0", "8,3=-k0", "10,2=k1", "10,5=-k1", "11,0=-k0",
          "11,3=k0", "13,2=-k1", "13,5=k1"}},
        {"axial released, both hinges", LocalStiffnessMode, axial, false, {"7,0= ", "10,2=-1.00"}},
        {"transformation",
         TransformationMode,
         rigid,
         false,
         {"7,0=s=sin; c=cos:", "8,0=c", "8,1=s", "9,0=-s", "9,1=c", "10,2=1", "11,3=c", "11,4=s", "12,3=-s",
          "12,4=c", "13,5=1"}},
        {"transposed of a truss",
         TransposedMode,
         rigid,
         true,
         {"7,0=s=sin; c=cos:", "8,0=c", "8,1=-s", "9,0=s", "9,1=c", "10,2=c", "10,3=-s", "11,2=s", "11,3=c"}},
        {"global stiffness", GlobalStiffnessMode, rigid, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cells(SymbolicArea(c.mode, c.f, c.special)), c.cells) << c.what;
    // A partial connection factor blanks the whole symbolic area.
    const SymbolCells blank = SymbolicArea(LocalStiffnessMode, partial, false);
    // Looking up with at() also demands that the blank cells exist, since it throws for a missing
    // place. Blanks have to be written over whatever symbols stood there before.
    EXPECT_EQ(blank.at({7, 0}), L" ");
    for (int row = 8; row <= 13; ++row)
        for (int column = 0; column <= 5; ++column)
            EXPECT_EQ(blank.at({row, column}), L" ") << row << "," << column;
}

class MatricesPageTest : public StructuralDialogTest {
protected:
    // The base class has to run first, because it makes the document whose first material and
    // section are overwritten here.
    void SetUp() override {
        StructuralDialogTest::SetUp();
        // E 2.1e8 kN/m², A 0.01 m², I 1e-4 m⁴, L 4 m: EA/L = 525000, 12EI/L³ = 3937.5, 6EI/L² = 7875,
        // 4EI/L = 21000, 2EI/L = 10500.
        Material* steel = Model().GetMaterial(0);
        steel->E = 2.1e8;
        steel->G = 8.1e7;
        Section* section = Model().GetSection(0);
        section->A = 0.01;
        // G and the shear areas are given, yet the expected numbers are those without shear
        // deformation: 12 * 2.1e8 * 1e-4 / 64 = 3937.5.
        section->Avz = section->Avy = 0.008;
        section->Iy = section->Iz = section->It = 1e-4;
        // N01 to N02 runs along x and N01 to N03 along z, both 4 m long. FE01 and FE02 therefore
        // share EA/L and differ in direction and in the truss setting.
        AddNode(1, 1);
        AddNode(5, 1);
        AddNode(1, 5);
        AddBeam(L"N01", L"N02");
        AddBeam(L"N01", L"N03")->SetTruss(true);
    }
    // The element name is set before the window is created. The plain page in front takes index 0,
    // so the matrices page is index 1 and a test can switch away from it and back.
    StiffnessDlg* Open(const std::wstring& element) {
        auto* page = new StiffnessDlg;
        page->SetDocument(doc.get());
        page->SetElementName(element);
        sheet = std::make_unique<PropertySheet>("Test");
        sheet->AddPage(new StructuralPage);
        sheet->AddPage(page);
        sheet->CreateModeless();
        sheet->SetActivePage(1);
        return page;
    }
    static std::string Cell(StiffnessDlg* page, int row, int column) {
        const QTableWidgetItem* item = page->List()->item(row, column);
        return item ? item->text().toStdString() : std::string("<none>");
    }
    std::unique_ptr<PropertySheet> sheet;
};

TEST_F(MatricesPageTest, TheLocalStiffnessOfARigidElementByTheClosedForm) {
    StiffnessDlg* page = Open(L"FE01");
    QTableWidget* list = page->List();
    ASSERT_EQ(list->columnCount(), 6);
    EXPECT_EQ(list->horizontalHeaderItem(2)->text(), "yy");
    // Six rows of numbers, one blank row, one row of formulas and six rows of symbols make 14.
    EXPECT_EQ(list->rowCount(), 14);
    EXPECT_TRUE(IsChecked(page, 1217));
    EXPECT_EQ(Cell(page, 0, 0), "525000.00");
    EXPECT_EQ(Cell(page, 0, 3), "-525000.00");
    EXPECT_EQ(Cell(page, 1, 1), "3937.50");
    EXPECT_EQ(Cell(page, 2, 2), "21000.00");
    EXPECT_EQ(Cell(page, 2, 5), "10500.00");
    // The sign is removed because only the size 6EI/L² is checked here, not the sign convention of
    // the coupling between displacement and rotation.
    EXPECT_EQ(QString::fromStdString(Cell(page, 1, 2)).remove('-').toStdString(), "7875.00");
    EXPECT_EQ(Cell(page, 7, 0), "k0=E*Ax/L");
    // This is the symbol for the number at row 2, column 2 above: k3 is 4EI/L, or 21000.
    EXPECT_EQ(Cell(page, 10, 2), "k3");
    EXPECT_EQ(Cell(page, 6, 0), " ");
}

TEST_F(MatricesPageTest, TheModeSurvivesAPageSwitchAndTheGlobalStiffnessHasNoSymbols) {
    StiffnessDlg* page = Open(L"FE01");
    Click(page, 1218);
    // The global stiffness has no symbolic part, so only the six rows of numbers remain.
    EXPECT_EQ(page->List()->rowCount(), 6);
    Click(page, 1220);
    EXPECT_EQ(Cell(page, 0, 0), "1.00000"); // horizontal: c = 1, s = 0
    EXPECT_EQ(Cell(page, 8, 1), "-s");
    // Leaving the page and returning must restore the button, the mode and the symbols together,
    // not just one of them.
    sheet->SetActivePage(0);
    sheet->SetActivePage(1);
    EXPECT_TRUE(IsChecked(page, 1220));
    EXPECT_EQ(page->mode, TransposedMode);
    EXPECT_EQ(Cell(page, 8, 1), "-s");
}

TEST_F(MatricesPageTest, AVerticalTrussShowsFourFreedoms) {
    StiffnessDlg* page = Open(L"FE02");
    QTableWidget* list = page->List();
    ASSERT_EQ(list->columnCount(), 4);
    EXPECT_EQ(list->horizontalHeaderItem(2)->text(), "x");
    // The symbols start at row 7 as for a full element: one row of formulas and four of symbols
    // end at row 11, although the numbers fill only four rows.
    EXPECT_EQ(list->rowCount(), 12);
    EXPECT_EQ(Cell(page, 0, 0), "525000.00");
    EXPECT_EQ(Cell(page, 8, 2), "-k0");
    Click(page, 1218);
    // Along z: the axial stiffness lies in the z freedoms.
    EXPECT_EQ(Cell(page, 1, 1), "525000.00");
    // The x freedom of a vertical truss gets no stiffness, since a truss resists only along its
    // axis.
    EXPECT_EQ(Cell(page, 0, 0), "0.00");
    Click(page, 1219);
    EXPECT_EQ(Cell(page, 0, 1), "1.00000"); // c = 0, s = 1
    EXPECT_EQ(Cell(page, 1, 0), "-1.00000");
}

// SetUp makes only FE01 and FE02, so this name finds no element. The mode stays at -1, and a click
// on a mode button must not fill the list either.
TEST_F(MatricesPageTest, WithoutItsElementThePageStaysEmpty) {
    StiffnessDlg* page = Open(L"FE99");
    EXPECT_EQ(page->List()->rowCount(), 0);
    EXPECT_EQ(page->mode, -1);
    Click(page, 1219);
    EXPECT_EQ(page->List()->rowCount(), 0);
}

} // namespace
