// The page setup and project information dialogs on their forms, driven with QTest while they run modally
// over a real document: OK writes the typed values, Cancel keeps the layout but for the fields written when
// left, out-of-range scales are refused with the standard message, and the page picture is drawn where its
// geometry puts it.
#include "tests/document/DocumentTestSupport.h"
#include "tests/platform/ui/FormDriving.h"
#include "tests/platform/ui/UiTestApp.h"

#include "drafting/DrawLine.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SpinButton.h"
#include "view/PageDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace {
// Compares the fields exactly, doubles included, which works because an untouched layout still
// holds the very values it was copied with. The orientation, the origin's z and the project
// information texts are not compared, so a test that depends on those has to check them itself.
bool SameLayout(const PageSettings& a, const PageSettings& b) {
    return a.leftMargin == b.leftMargin && a.rightMargin == b.rightMargin && a.topMargin == b.topMargin &&
           a.bottomMargin == b.bottomMargin && a.headerDistance == b.headerDistance &&
           a.footerDistance == b.footerDistance && a.printScale == b.printScale && a.fitted == b.fitted &&
           a.border == b.border && a.header == b.header && a.footer == b.footer &&
           a.pageNumberInFooter == b.pageNumberInFooter && a.pageNumberInHeader == b.pageNumberInHeader &&
           a.bigTitleBlock == b.bigTitleBlock && a.smallTitleBlock == b.smallTitleBlock &&
           a.headerText == b.headerText && a.footerText == b.footerText && a.origin.x == b.origin.x &&
           a.origin.y == b.origin.y && a.pageNumber == b.pageNumber && a.PSCompatible == b.PSCompatible;
}
} // namespace

// Each test builds its own document, runs a dialog on it through WhileModal and drives the
// controls from the second lambda while the first one is still inside the dialog call. The layout
// is then checked through a reference into the document, so it shows what the dialog really wrote.
class PageDialogsTest : public DocumentTest {
protected:
    void SetUp() override {
        // Qt requires an application object before any widget is constructed, so this comes ahead
        // of the base set-up and of every dialog a test opens.
        UiTestApp();
        DocumentTest::SetUp();
    }

    // A document whose drawing is a 3 m by 2 m box: fitted 1 : 25 on A4 portrait.
    std::unique_ptr<CDravDoc> DocumentWithDrawing() {
        auto doc = NewDocument();
        // A single diagonal is enough: its end points span the 3 m by 2 m extent that the fit
        // works from.
        auto line = std::make_unique<DrawLine>(doc.get(), Pt(0, 0, 0), Pt(3, 2, 0));
        line->SetLayerName(doc->GetLayer(0)->name);
        // The document takes over the line here and the local pointer is empty afterwards, so the
        // layer name has to be set before this call.
        doc->AddObject(std::move(line));
        // Counts just the updates without a hint object. It is attached after AddObject, so adding
        // the line is not counted, and it captures the fixture, so the document must not outlive
        // the test.
        doc->onUpdateAllViews = [this](DrawObj* hint) { redrawn += hint == nullptr; };
        return doc;
    }

    // Full view updates reported by the documents of DocumentWithDrawing; googletest makes a new
    // fixture for each test, so it starts at 0 every time.
    int redrawn = 0;
};

// The origin field shows whole millimetres and OK stores what is shown: 0.0205 m appears as 20 and
// comes back as 0.020 m, 0.0031 m comes back as 0.003 m. The header text and page number pass
// through unchanged.
TEST_F(PageDialogsTest, OkWithoutChangesKeepsTheLayoutButCutsScaleAndOrigin) {
    auto doc = DocumentWithDrawing();
    PageSettings& layout = doc->pageSettings;
    layout.origin = Pt(0.0205, 0.0031, 0);
    layout.headerText = L"Hall 2";
    layout.header = 1;
    layout.pageNumber = 7;
    bool blackAndWhite = true;
    QString shownScale, shownLeft, shownOriginX;
    bool headerEditable = false, footerReadOnly = false;
    EXPECT_TRUE(WhileModal([&] { return RunPageSetupDialog(*doc, blackAndWhite, nullptr); },
                           [&](QWidget* dialog) {
                               EXPECT_EQ(TemplateNumber(dialog), 160);
                               // The texts are copied into locals because the controls are reached
                               // through the dialog pointer, which belongs to the modal run; the
                               // checks follow after it has closed.
                               shownScale = Control<QLineEdit>(dialog, 1071)->text();
                               shownLeft = Control<QLineEdit>(dialog, 1067)->text();
                               shownOriginX = Control<QLineEdit>(dialog, 1092)->text();
                               // A header or footer text can be edited only while its switch is
                               // on: the header was switched on above, the footer was not.
                               headerEditable = !Control<QLineEdit>(dialog, 1090)->isReadOnly();
                               footerReadOnly = Control<QLineEdit>(dialog, 1091)->isReadOnly();
                               EXPECT_TRUE(Control<QRadioButton>(dialog, 1079)->isChecked());
                               EXPECT_TRUE(Control<QCheckBox>(dialog, 1419)->isChecked());
                               // Control 1 is OK and control 2 is Cancel, in both dialogs.
                               Click(dialog, 1);
                           }));
    EXPECT_EQ(shownScale, "25");
    EXPECT_EQ(shownLeft, "15");
    EXPECT_EQ(shownOriginX, "20");
    EXPECT_TRUE(headerEditable);
    EXPECT_TRUE(footerReadOnly);
    // The scale field was not touched, so the layout stays fitted even though OK stores the 25 it
    // showed. Typing another scale ends this, as the next test shows.
    EXPECT_TRUE(layout.fitted);
    EXPECT_EQ(layout.printScale, 25.0);
    EXPECT_DOUBLE_EQ(layout.origin.x, 0.020);
    EXPECT_DOUBLE_EQ(layout.origin.y, 0.003);
    EXPECT_EQ(layout.headerText, L"Hall 2");
    EXPECT_EQ(layout.pageNumber, 7);
    EXPECT_EQ(layout.smallTitleBlock, 1);
    EXPECT_TRUE(blackAndWhite);
    EXPECT_EQ(redrawn, 1);
}

// Lengths are typed in millimetres and stored in metres, so 12.5 becomes 0.0125; the origin may be
// negative.
TEST_F(PageDialogsTest, TypedValuesGoIntoTheLayoutOnOk) {
    auto doc = DocumentWithDrawing();
    PageSettings& layout = doc->pageSettings;
    bool blackAndWhite = false;
    EXPECT_TRUE(WhileModal([&] { return RunPageSetupDialog(*doc, blackAndWhite, nullptr); },
                           [&](QWidget* dialog) {
                               Type(dialog, 1067, "12.5");
                               Type(dialog, 1068, "8");
                               Type(dialog, 1100, "4");
                               Type(dialog, 1071, "50");
                               Type(dialog, 1092, "-30");
                               Type(dialog, 1074, "3");
                               Click(dialog, 1080); // header on: its text can be typed
                               Type(dialog, 1090, "Portal frame");
                               Click(dialog, 1102);
                               Click(dialog, 1077); // no title block
                               Click(dialog, 1075); // border off
                               Click(dialog, 1419);
                               Click(dialog, 1420);
                               Click(dialog, 1);
                           }));
    EXPECT_DOUBLE_EQ(layout.leftMargin, 0.0125);
    EXPECT_DOUBLE_EQ(layout.topMargin, 0.008);
    EXPECT_DOUBLE_EQ(layout.footerDistance, 0.004);
    // The right margin was not typed and keeps its 10 mm, which shows that OK does not disturb the
    // neighbouring fields.
    EXPECT_DOUBLE_EQ(layout.rightMargin, 0.010);
    EXPECT_EQ(layout.printScale, 50.0);
    // A typed scale that differs from the fitted one turns the fit off, so the 50 stays fixed.
    EXPECT_FALSE(layout.fitted);
    EXPECT_DOUBLE_EQ(layout.origin.x, -0.030);
    EXPECT_EQ(layout.pageNumber, 3);
    EXPECT_EQ(layout.header, 1);
    EXPECT_EQ(layout.headerText, L"Portal frame");
    EXPECT_EQ(layout.pageNumberInHeader, 1);
    EXPECT_EQ(layout.bigTitleBlock + layout.smallTitleBlock, 0);
    EXPECT_EQ(layout.border, 0);
    EXPECT_TRUE(blackAndWhite);
    EXPECT_TRUE(layout.PSCompatible);
}

TEST_F(PageDialogsTest, CancelKeepsTheLayoutExceptFieldsWrittenWhenLeft) {
    auto doc = DocumentWithDrawing();
    PageSettings& layout = doc->pageSettings;
    // A copy, not a reference: it must keep the old values while the dialog writes into the live
    // layout. It serves both runs below, since the first leaves the layout unchanged.
    PageSettings before = layout;
    bool blackAndWhite = false;
    // Typed but never left (Escape cancels where the focus is): nothing changes.
    EXPECT_FALSE(WhileModal([&] { return RunPageSetupDialog(*doc, blackAndWhite, nullptr); },
                            [&](QWidget* dialog) {
                                Type(dialog, 1071, "50");
                                Click(dialog, 1081);
                                Type(dialog, 1091, "Footer text");
                                Click(dialog, 1419);
                                Type(dialog, 1069, "30");
                                // Escape goes to the field that has the focus, so the bottom
                                // margin of 30 is never left and never written. Clicking Cancel
                                // instead would move the focus and store it. The scale, the footer
                                // switch and the footer text were left, but those wait for OK.
                                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                            }));
    EXPECT_TRUE(SameLayout(layout, before));
    EXPECT_FALSE(blackAndWhite);
    EXPECT_EQ(redrawn, 0);

    // A margin and the origin left for another field (the Cancel button too takes the focus), and a
    // title-block radio, are written at once.
    EXPECT_FALSE(WhileModal([&] { return RunPageSetupDialog(*doc, blackAndWhite, nullptr); },
                            [&](QWidget* dialog) {
                                Type(dialog, 1069, "30");
                                Type(dialog, 1094, "12");
                                Type(dialog, 1070, "abc"); // no number: written by nothing
                                // The scale is left for another control as well, yet it is not
                                // written before OK: the layout is still fitted after Cancel.
                                Type(dialog, 1071, "75");
                                Click(dialog, 1078);
                                // Typed last on purpose: the click on Cancel takes the focus from
                                // this field, and that alone stores 0.011 m.
                                Type(dialog, 1067, "11");
                                Click(dialog, 2);
                            }));
    EXPECT_DOUBLE_EQ(layout.bottomMargin, 0.030);
    EXPECT_DOUBLE_EQ(layout.origin.y, 0.012);
    EXPECT_DOUBLE_EQ(layout.rightMargin, before.rightMargin);
    EXPECT_DOUBLE_EQ(layout.leftMargin, 0.011);
    EXPECT_EQ(layout.bigTitleBlock, 1);
    EXPECT_EQ(layout.smallTitleBlock, 0);
    EXPECT_TRUE(layout.fitted);
    EXPECT_EQ(layout.headerText, before.headerText);
}

// Whole numbers outside 1 to 2500 get the range message, -3 included. Text that is no whole number
// gets the other one, even 12.5, which lies within the range, and the empty field.
TEST_F(PageDialogsTest, ScalesOutsideTheRangeAreRefusedWithTheStandardMessage) {
    const struct {
        const char* typed;
        const wchar_t* message;
    } cases[] = {
        {"0", L"Please enter a whole number between 1 and 2500."},
        {"2501", L"Please enter a whole number between 1 and 2500."},
        {"-3", L"Please enter a whole number between 1 and 2500."},
        {"12.5", L"Please enter a whole number."},
        {"", L"Please enter a whole number."},
    };
    for (const auto& c : cases) {
        auto doc = DocumentWithDrawing();
        PageSettings& layout = doc->pageSettings;
        // Clears the messages of the previous case, so that the count of one below belongs to this
        // case alone.
        prompt.Clear();
        bool blackAndWhite = false;
        bool stayedOpen = false;
        EXPECT_TRUE(WhileModal([&] { return RunPageSetupDialog(*doc, blackAndWhite, nullptr); },
                               [&](QWidget* dialog) {
                                   Type(dialog, 1071, c.typed);
                                   // A valid entry beside the refused scale: it must survive the
                                   // refusal and reach the layout as 0.005 m with the second OK.
                                   Type(dialog, 1067, "5");
                                   Click(dialog, 1);
                                   stayedOpen = QApplication::activeModalWidget() == dialog;
                                   // The refused field has the focus; a valid scale closes the dialog.
                                   EXPECT_TRUE(Control<QLineEdit>(dialog, 1071)->hasFocus()) << c.typed;
                                   // The upper limit itself is accepted.
                                   Type(dialog, 1071, "2500");
                                   Click(dialog, 1);
                               }))
            << c.typed;
        EXPECT_TRUE(stayedOpen) << c.typed;
        // One message for two clicks on OK: the second, with 2500, raises none. The assertion also
        // guards the index on the next line.
        ASSERT_EQ(prompt.Texts().size(), 1u) << c.typed;
        EXPECT_EQ(prompt.Texts()[0], c.message);
        EXPECT_EQ(layout.printScale, 2500.0);
        EXPECT_DOUBLE_EQ(layout.leftMargin, 0.005);
    }
}

TEST_F(PageDialogsTest, ButtonsFitDefaultAndTheScaleSpin) {
    auto doc = DocumentWithDrawing();
    PageSettings& layout = doc->pageSettings;
    layout.header = 1;
    bool blackAndWhite = false;
    QString afterUp, afterDown;
    EXPECT_TRUE(WhileModal([&] { return RunPageSetupDialog(*doc, blackAndWhite, nullptr); },
                           [&](QWidget* dialog) {
                               auto* spin = Control<SpinButton>(dialog, 1073);
                               Type(dialog, 1071, "30");
                               QTest::mouseClick(spin->UpButton(), Qt::LeftButton);
                               afterUp = Control<QLineEdit>(dialog, 1071)->text();
                               // Typed again so that both clicks start from 30. Up gives 50 and
                               // down gives 25, so the button moves along a series of scales and
                               // does not add a fixed step.
                               Type(dialog, 1071, "30");
                               QTest::mouseClick(spin->DownButton(), Qt::LeftButton);
                               afterDown = Control<QLineEdit>(dialog, 1071)->text();
                               // The header was switched on before the dialog opened, so its reset
                               // to off and read-only is visible here.
                               Click(dialog, 1028);
                               EXPECT_TRUE(Control<QLineEdit>(dialog, 1090)->isReadOnly());
                               EXPECT_TRUE(Control<QRadioButton>(dialog, 1079)->isChecked());
                               Click(dialog, 1);
                           }));
    EXPECT_EQ(afterUp, "50");
    EXPECT_EQ(afterDown, "25");
    // "&Default" then OK: 20 mm top and bottom, 15 mm left and right, header off, small title block.
    EXPECT_DOUBLE_EQ(layout.topMargin, 0.020);
    EXPECT_DOUBLE_EQ(layout.bottomMargin, 0.020);
    EXPECT_DOUBLE_EQ(layout.leftMargin, 0.015);
    EXPECT_DOUBLE_EQ(layout.rightMargin, 0.015);
    EXPECT_EQ(layout.header, 0);
    EXPECT_EQ(layout.smallTitleBlock, 1);
    EXPECT_EQ(layout.pageNumber, 1);
    // The fit of the 3 x 2 m box: W = 0.18 m, H = 0.23196 m, k = min(H / 2, W / 3) = 0.06,
    // f = (1 / 0.06) (0.21 / 0.18) = 19.4: 1 : 20, fixed; the origin fields were 0.
    EXPECT_EQ(layout.printScale, 20.0);
    EXPECT_FALSE(layout.fitted);
    EXPECT_EQ(layout.origin.x, 0.0);
    EXPECT_EQ(layout.origin.y, 0.0);
}

TEST_F(PageDialogsTest, PagePictureIsDrawnWhereItsGeometryPutsIt) {
    auto doc = DocumentWithDrawing();
    doc->pageSettings.orientation = 2;
    bool blackAndWhite = false;
    QImage picture, noBorder;
    WhileModal([&] { return RunPageSetupDialog(*doc, blackAndWhite, nullptr); },
               [&](QWidget* dialog) {
                   QWidget* control = FindControl(dialog, 1478);
                   // Inside the lambda this assertion leaves just the lambda. The pictures then
                   // stay empty with width 0, and the size check after the dialog ends the test.
                   ASSERT_NE(control, nullptr);
                   picture = control->grab().toImage();
                   // The second picture is taken without OK, so the control has to follow the
                   // border switch as soon as it is clicked.
                   Click(dialog, 1075);
                   noBorder = control->grab().toImage();
               });
    // The pixel positions below are absolute and hold only for a picture of exactly this size.
    ASSERT_EQ(picture.width(), 160);
    ASSERT_EQ(picture.height(), 160);
    auto black = [](const QImage& image, int x, int y) {
        return image.pixelColor(x, y) == QColor(Qt::black);
    };
    // Landscape A4 in 160 x 160: the page from (0, 23) to (159, 135), white inside; the printable rectangle
    // 8, 31 to 154, 127 (margins 15, 15, 10, 15 mm); the small title block from x = 107 and y = 115.
    EXPECT_TRUE(black(picture, 0, 80));
    EXPECT_TRUE(black(picture, 159, 80));
    EXPECT_TRUE(black(picture, 80, 23));
    EXPECT_TRUE(black(picture, 80, 135));
    EXPECT_FALSE(black(picture, 80, 22));
    EXPECT_FALSE(black(picture, 80, 136));
    EXPECT_EQ(picture.pixelColor(3, 80), QColor(Qt::white));
    // One millimetre is about 159 / 297 = 0.535 pixels, so 15 mm gives 8 and 10 mm gives 5: left 0
    // + 8, right 159 - 5 = 154, top 23 + 8 = 31, bottom 135 - 8 = 127.
    EXPECT_TRUE(black(picture, 8, 60));
    EXPECT_TRUE(black(picture, 154, 60));
    EXPECT_TRUE(black(picture, 60, 31));
    EXPECT_TRUE(black(picture, 60, 127));
    EXPECT_TRUE(black(picture, 107, 120));
    EXPECT_TRUE(black(picture, 130, 115));
    // Points just left of and just above the title block stay white, which pins its corner.
    EXPECT_EQ(picture.pixelColor(100, 120), QColor(Qt::white));
    EXPECT_EQ(picture.pixelColor(130, 110), QColor(Qt::white));
    // Without the border the printable rectangle is dotted grey: no black on its left edge.
    int grey = 0, blackOnEdge = 0;
    for (int y = 40; y < 100; ++y) {
        grey += noBorder.pixelColor(8, y) == QColor(0x64, 0x64, 0x64);
        blackOnEdge += black(noBorder, 8, y);
    }
    // Of the 60 rows scanned, some but not all must be grey: a missing line would give 0 and a
    // solid one 60.
    EXPECT_GT(grey, 10);
    EXPECT_LT(grey, 60);
    EXPECT_EQ(blackOnEdge, 0);
}

TEST_F(PageDialogsTest, ProjectInformationFillsFromTheLayoutAndWritesTheModel) {
    auto doc = DocumentWithDrawing();
    GetProgramPaths().SetDocumentPath(L"/work/projects/hall.vmd");
    PageSettings& layout = doc->pageSettings;
    layout.element = L"DEFAULT";
    layout.project = L"Depot";
    doc->model.SetProjectDescription(L"Roof");
    doc->model.SetResultsValid(true);
    // Cleared after the other preparations, so that a modified flag seen later comes from the
    // dialog.
    doc->SetModifiedFlag(false);
    QString shownElement, shownDescription;
    int companyLength = 0;
    // Cancel changes nothing.
    EXPECT_FALSE(WhileModal([&] { return RunProjectInformationDialog(*doc, nullptr); },
                            [&](QWidget* dialog) {
                                EXPECT_EQ(TemplateNumber(dialog), 161);
                                shownElement = Control<QLineEdit>(dialog, 1089)->text();
                                // Control numbers count per dialog: 1090 is the description here
                                // and the header text in the page setup.
                                shownDescription = Control<QLineEdit>(dialog, 1090)->text();
                                Type(dialog, 1088, "Other");
                                // The click takes the focus from the project field, but unlike the
                                // margins of the page setup nothing is written when it is left.
                                Click(dialog, 2);
                            }));
    EXPECT_EQ(shownElement, "hall");
    EXPECT_EQ(shownDescription, "Roof");
    EXPECT_EQ(layout.project, L"Depot");
    EXPECT_FALSE(doc->IsModified());

    EXPECT_TRUE(WhileModal([&] { return RunProjectInformationDialog(*doc, nullptr); },
                           [&](QWidget* dialog) {
                               Type(dialog, 1086, QString(45, 'c')); // at most 40 characters go in
                               companyLength =
                                   static_cast<int>(Control<QLineEdit>(dialog, 1086)->text().size());
                               Type(dialog, 1087, "JD");
                               Type(dialog, 1090, "Portal frames, axes A to D");
                               Click(dialog, 1);
                           }));
    EXPECT_EQ(companyLength, 40);
    EXPECT_EQ(layout.company, std::wstring(40, L'c'));
    EXPECT_EQ(layout.engineer, L"JD");
    EXPECT_EQ(layout.project, L"Depot");
    EXPECT_EQ(layout.element, L"hall"); // the file name shown is stored
    EXPECT_EQ(doc->model.GetProjectElement(), L"hall");
    EXPECT_EQ(doc->model.Description, L"Portal frames, axes A to D");
    EXPECT_TRUE(doc->IsModified());
    // OK discards the validity of the results set above, as well as marking the document modified.
    EXPECT_FALSE(doc->model.ResultsValid);
}
