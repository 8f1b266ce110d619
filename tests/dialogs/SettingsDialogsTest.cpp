// The drawing settings sheet, the sizes and scale dialogs and the view settings dialog on their forms over a
// program document: values typed, buttons pressed, the document's settings and the dialogs' fields checked.
#include "tests/dialogs/ToolTestSupport.h"

#include "dialogs/drafting/CSettingSheet.h"
#include "dialogs/drafting/DispOptionDlg.h"
#include "dialogs/drafting/EditScaleDlg.h"
#include "dialogs/drafting/SettingsRules.h"
#include "dialogs/drafting/SizeDlg.h"
#include "drafting/DrawLine.h"
#include "platform/ui/SpinButton.h"

#include <QColorDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

QString TextOf(QWidget* form, int id) {
    return Control<QLineEdit>(form, id)->text();
}

bool Enabled(QWidget* form, int id) {
    return FindControl(form, id)->isEnabled();
}

// A stand-in for the structural drawing settings page that the structural dialogs give the sheet.
class StructuralPage : public PropertyPage {
public:
    StructuralPage() { setWindowTitle("Structure"); }
};

class SettingsDialogsTest : public ToolTest {};

TEST_F(SettingsDialogsTest, DrawingSettingsShowTheDrawingSizeAndTakeANewOne) {
    doc->MinDocSize = Pt(12, 8, 0);
    CSettingSheet sheet("Settings", view.get(), nullptr, new StructuralPage);
    ASSERT_EQ(sheet.GetPageCount(), 2);
    EXPECT_EQ(TemplateNumber(&sheet.drawSettingPage), 208);
    sheet.Show();
    EXPECT_TRUE(sheet.IsOpen());
    EXPECT_EQ(sheet.windowTitle(), "T67");
    // A click in the view makes the extents page active and writes into it.
    QWidget* page = sheet.Form();
    ASSERT_EQ(page, &sheet.drawSettingPage);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(TextOf(page, 1176), "0");
    EXPECT_EQ(TextOf(page, 1204), "0");
    EXPECT_TRUE(Control<QLineEdit>(page, 1176)->isReadOnly());
    EXPECT_EQ(TextOf(page, 1205), "12");
    EXPECT_EQ(TextOf(page, 1206), "8");

    Type(page, 1205, "30");
    Type(page, 1206, "20");
    Click(page, 1166);
    EXPECT_EQ(doc->MinDocSize.x, 30);
    EXPECT_EQ(doc->MinDocSize.y, 20);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(redraws, 0);

    doc->SetModifiedFlag(false);
    Type(page, 1206, "0");
    sheet.Apply();
    EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{L"T103"});
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(doc->MinDocSize.y, 20);
    EXPECT_FALSE(doc->IsModified());

    // A text that is no number stops the Apply before anything is stored.
    prompt.Clear();
    Type(sheet.Form(), 1205, "wide");
    Type(sheet.Form(), 1206, "40");
    sheet.Apply();
    EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{L"Please enter a number."});
    EXPECT_EQ(doc->MinDocSize.x, 30);
    EXPECT_EQ(doc->MinDocSize.y, 20);
}

TEST_F(SettingsDialogsTest, ClosingTheSettingsSheetOnlyHidesItAndReopeningShowsTheDocumentsSize) {
    CSettingSheet sheet("Settings", view.get());
    EXPECT_EQ(sheet.GetPageCount(), 1);
    sheet.Show();
    Type(sheet.Form(), 1205, "99");
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet.IsOpen());
    EXPECT_EQ(sheet.Form(), nullptr);
    doc->MinDocSize = Pt(7, 5, 0);
    sheet.Show();
    EXPECT_EQ(TextOf(sheet.Form(), 1205), "7");
    EXPECT_EQ(TextOf(sheet.Form(), 1206), "5");
    // Without a second page a refused size leaves the extents page, the only one, active.
    Type(sheet.Form(), 1205, "-3");
    sheet.Apply();
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(doc->MinDocSize.x, 7);
}

TEST_F(SettingsDialogsTest, SizesShowThePointSizeInMillimetresAndDefaultSetsItAtOnce) {
    double pointSize = 0.0035;
    doc->LTScale = 2.5;
    const bool confirmed = WhileModal([&] { return RunSizesCommand(*doc, pointSize, nullptr); },
                                      [&](QWidget* dialog) {
                                          EXPECT_EQ(TemplateNumber(dialog), 196);
                                          // 0.0035 m is 3.5 mm, truncated to 3.
                                          EXPECT_EQ(TextOf(dialog, 1066), "3");
                                          EXPECT_EQ(TextOf(dialog, 1176), "2.5");
                                          Click(dialog, 1028);
                                          EXPECT_EQ(TextOf(dialog, 1066), "2");
                                          EXPECT_EQ(TextOf(dialog, 1176), "1");
                                          EXPECT_EQ(pointSize, 0.002);
                                          Click(dialog, 2);
                                      });
    EXPECT_FALSE(confirmed);
    // Cancelled: the default point size stays, the factor does not change.
    EXPECT_EQ(pointSize, 0.002);
    EXPECT_EQ(doc->LTScale, 2.5);

    WhileModal([&] { return RunSizesCommand(*doc, pointSize, nullptr); },
               [&](QWidget* dialog) {
                   Type(dialog, 1066, "101");
                   Click(dialog, 1);
                   EXPECT_TRUE(dialog->isVisible());
                   Type(dialog, 1066, "99");
                   QTest::mouseClick(Control<SpinButton>(dialog, 1158)->UpButton(), Qt::LeftButton);
                   QTest::mouseClick(Control<SpinButton>(dialog, 1158)->UpButton(), Qt::LeftButton);
                   EXPECT_EQ(TextOf(dialog, 1066), "100");
                   Type(dialog, 1176, "0.5");
                   Click(dialog, 1);
               });
    EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{L"Please enter a whole number between 1 and 100."});
    EXPECT_DOUBLE_EQ(pointSize, 0.1);
    EXPECT_EQ(doc->LTScale, 0.5);
}

TEST_F(SettingsDialogsTest, TheScaleDialogTakesTypedDenominatorsBeyondItsSpinRange) {
    EditScaleDlg dialog;
    dialog.denominator = 998;
    const int result = WhileModal([&] { return dialog.DoModal(); },
                                  [](QWidget* form) {
                                      EXPECT_EQ(TemplateNumber(form), 182);
                                      auto* up = Control<SpinButton>(form, 1122)->UpButton();
                                      QTest::mouseClick(up, Qt::LeftButton);
                                      QTest::mouseClick(up, Qt::LeftButton);
                                      EXPECT_EQ(TextOf(form, 1121), "999");
                                      Type(form, 1121, "0");
                                      Click(form, 1);
                                      EXPECT_TRUE(form->isVisible());
                                      Type(form, 1121, "5000");
                                      Click(form, 1);
                                  });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialog.denominator, 5000);
    EXPECT_EQ(prompt.Texts(),
              std::vector<std::wstring>{L"Please enter a whole number between 1 and 10000000."});
}

TEST_F(SettingsDialogsTest, ViewSettingsDefaultKeepsTheZoomAdjustment) {
    DispOptionDlg dialog(doc.get());
    dialog.zoomAdjustment = 1.5f;
    dialog.viewColour = 0x000000;
    dialog.gridColour = 0x123456;
    dialog.printScale = 250;
    dialog.snapOn = 1;
    const int result = WhileModal([&] { return dialog.DoModal(); },
                                  [](QWidget* form) {
                                      EXPECT_EQ(TemplateNumber(form), 140);
                                      Click(form, 1028);
                                      // Snap is off after the defaults: its spacing is disabled.
                                      EXPECT_FALSE(Enabled(form, 1027));
                                      EXPECT_FALSE(Enabled(form, 1029));
                                      EXPECT_EQ(TextOf(form, 1071), "100");
                                      EXPECT_EQ(TextOf(form, 1176), "1.5");
                                      Click(form, 1);
                                  });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialog.viewColour, 0xffffff);
    EXPECT_EQ(dialog.gridColour, 0x646464);
    EXPECT_EQ(dialog.gcsColour, 0x646464);
    EXPECT_EQ(dialog.ucsColour, 0x646464);
    EXPECT_EQ(dialog.gripColour, 0xff0000);
    EXPECT_FLOAT_EQ(dialog.zoomAdjustment, 1.5f);
    EXPECT_EQ(dialog.printScale, 100);
    EXPECT_EQ(dialog.circleVertices, 64);
    EXPECT_EQ(dialog.gripSize, 6);
    EXPECT_EQ(dialog.crossSize, 3);
    EXPECT_EQ(dialog.snapOn, 0);
}

TEST_F(SettingsDialogsTest, ViewSettingsRefuseSizesOutOfRange) {
    struct Case {
        int id;
        const char* text;
        const wchar_t* message;
    };
    for (const Case& c : {Case{1066, "11", L"Please enter a whole number between 1 and 10."},
                          Case{1067, "100", L"Please enter a whole number between 0 and 99."},
                          Case{1069, "7", L"Please enter a whole number between 8 and 1024."},
                          Case{1176, "0", L"Please enter a number between 0.01 and 10."}}) {
        SCOPED_TRACE(c.text);
        prompt.Clear();
        DispOptionDlg dialog(doc.get());
        dialog.zoomAdjustment = 1.0f;
        dialog.gripSize = 4;
        const int result = WhileModal([&] { return dialog.DoModal(); },
                                      [&](QWidget* form) {
                                          Type(form, c.id, c.text);
                                          Click(form, 1);
                                          EXPECT_TRUE(form->isVisible());
                                          EXPECT_TRUE(FindControl(form, c.id)->hasFocus());
                                          Click(form, 2);
                                      });
        EXPECT_EQ(result, 2);
        EXPECT_EQ(prompt.Texts(), std::vector<std::wstring>{c.message});
    }
}

TEST_F(SettingsDialogsTest, ViewSettingsEnableTheControlsOfTheCheckedBoxes) {
    DispOptionDlg dialog(doc.get());
    dialog.zoomAdjustment = 1.0f;
    dialog.gcsIcon = 0;
    WhileModal([&] { return dialog.DoModal(); },
               [](QWidget* form) {
                   EXPECT_FALSE(Enabled(form, 1183));
                   EXPECT_TRUE(Enabled(form, 1184));
                   EXPECT_FALSE(Enabled(form, 1027));
                   Click(form, 1023);
                   for (int id : {1185, 1025, 1026, 1193, 1067})
                       EXPECT_FALSE(Enabled(form, id)) << id;
                   Click(form, 1023);
                   Click(form, 1193);
                   for (int id : {1185, 1025, 1026, 1193})
                       EXPECT_TRUE(Enabled(form, id)) << id;
                   EXPECT_FALSE(Enabled(form, 1067));
                   Click(form, 1024);
                   EXPECT_TRUE(Enabled(form, 1027));
                   EXPECT_TRUE(Enabled(form, 1029));
                   Click(form, 1021);
                   EXPECT_TRUE(Enabled(form, 1183));
                   Click(form, 1);
               });
    EXPECT_EQ(dialog.rays, 1);
    EXPECT_EQ(dialog.snapOn, 1);
    EXPECT_EQ(dialog.gcsIcon, 1);
}

TEST_F(SettingsDialogsTest, FitShowsTheFittedScaleAndFitsThePageEvenWhenCancelled) {
    // A 3 m by 2 m drawing on the default A4 portrait page: the usable width is 0.21 - 0.01 - 0.015 =
    // 0.185 m, the narrower side, so the fit factor is 3 / 0.185 * 0.21 / 0.185 = 18.4 and the first standard
    // scale above it 1 : 20.
    auto line = std::make_unique<DrawLine>(doc.get(), Pt(0, 0, 0), Pt(3, 2, 0));
    line->SetLayerName(doc->GetLayer(0)->name);
    doc->AddObject(std::move(line));
    doc->pageSettings.SetScale(100);
    DispOptionDlg dialog(doc.get());
    dialog.zoomAdjustment = 1.0f;
    dialog.printScale = 100;
    WhileModal([&] { return dialog.DoModal(); },
               [](QWidget* form) {
                   Click(form, 1072);
                   EXPECT_EQ(TextOf(form, 1071), "20");
                   Click(form, 2);
               });
    EXPECT_EQ(doc->pageSettings.GetPrintScale(), 20);
    EXPECT_FALSE(doc->pageSettings.fitted);
    // Centred across: (0.185 - 3 / 20) / 2.
    EXPECT_NEAR(doc->pageSettings.GetOrigin().x, 0.0175, 1e-4);

    WhileModal([&] { return dialog.DoModal(); },
               [](QWidget* form) {
                   Click(form, 1072);
                   Click(form, 1);
               });
    EXPECT_EQ(dialog.printScale, 20);
}

TEST_F(SettingsDialogsTest, ColourButtonsChooseFromThePresetColourAndTheSwatchesShowIt) {
    DispOptionDlg dialog(doc.get());
    dialog.zoomAdjustment = 1.0f;
    dialog.gripColour = 0x0000ff;
    dialog.viewColour = 0x00ff00;
    QColor preset;
    QRgb gripPixel = 0, viewPixel = 0;
    WhileModal([&] { return dialog.DoModal(); },
               [&](QWidget* form) {
                   WhileModal([&] { Click(form, 1186); },
                              [&](QWidget* chooser) {
                                  auto* colours = qobject_cast<QColorDialog*>(chooser);
                                  ASSERT_NE(colours, nullptr);
                                  preset = colours->currentColor();
                                  colours->setCurrentColor(QColor(0, 0, 255));
                                  Click(chooser, 1);
                              });
                   QWidget* swatch = FindControl(form, 1190);
                   gripPixel = swatch->grab().toImage().pixel(swatch->width() / 2, swatch->height() / 2);
                   QWidget* view = FindControl(form, 1192);
                   viewPixel = view->grab().toImage().pixel(view->width() / 2, view->height() / 2);
                   WhileModal([&] { Click(form, 1191); }, [](QWidget* chooser) { Click(chooser, 2); });
                   Click(form, 1);
               });
    // Windows RGB 0x0000ff is red; the chosen blue is 0xff0000.
    EXPECT_EQ(preset, QColor(255, 0, 0));
    EXPECT_EQ(dialog.gripColour, 0xff0000);
    EXPECT_EQ(QColor(gripPixel), QColor(0, 0, 255));
    EXPECT_EQ(QColor(viewPixel), QColor(0, 255, 0));
    EXPECT_EQ(dialog.viewColour, 0x00ff00);
}

TEST_F(SettingsDialogsTest, SettingsRules) {
    EXPECT_TRUE(IsAcceptedDrawingSize(30, 20));
    EXPECT_FALSE(IsAcceptedDrawingSize(30, 0));
    EXPECT_FALSE(IsAcceptedDrawingSize(-1, 5));
    const ViewSettingsEnabling crosses = ViewSettingsEnablingOf(true, false, true, false, false);
    EXPECT_TRUE(crosses.gcsColour);
    EXPECT_FALSE(crosses.ucsColour);
    EXPECT_TRUE(crosses.crossSize);
    EXPECT_FALSE(crosses.snapSpacing);
    EXPECT_FALSE(ViewSettingsEnablingOf(true, true, true, true, true).crossSize);
    EXPECT_FALSE(ViewSettingsEnablingOf(true, true, false, false, true).crossSize);
}

} // namespace
