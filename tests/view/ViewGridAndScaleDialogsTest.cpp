// The grid and snap dialog ("Grid, Snap, and Grip Settings", 32801) and the scale dialog ("to &Scale", 32832)
// sent as command ids through the program's routing: the values each dialog starts with, what OK takes back,
// and the grid painted afterwards. Pixels follow the fixture's transform (InputTestSupport.h): world (x, y)
// is logical (trunc(240 + 66.6667 x), trunc(475 - 66.6667 y)), client = logical - (133, 66).
#include "InputTestSupport.h"
#include "tests/platform/ui/FormDriving.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>

namespace {

class GridAndScaleDialogsTest : public InputTest {
protected:
    QImage Picture() {
        view->viewport()->repaint();
        ProcessEvents();
        return view->viewport()->grab().toImage();
    }
    // Runs the command; drive works on its dialog, which must come.
    void WithDialog(int command, int templateId, const std::function<void(QWidget*)>& drive) {
        bool shown = false;
        WhileModal([&] { return (program->app->Router().Execute(command), 0); },
                   [&](QWidget* dialog) {
                       shown = true;
                       EXPECT_EQ(TemplateNumber(dialog), templateId);
                       drive(dialog);
                   });
        EXPECT_TRUE(shown) << "no dialog for " << command;
    }
    static QString Text(QWidget* dialog, int id) { return Control<QLineEdit>(dialog, id)->text(); }
};

constexpr unsigned GridGrey = 0x646464;

// The 1 m grid of the new document has a cross at (1, 1): client (306 - 133, 408 - 66) = (173, 342). The
// dialog's 2 m x 1.5 m grid has none there but one at (2, 1.5): client (373 - 133, 374 - 66) = (240, 308),
// its arms 3 pixels long.
TEST_F(GridAndScaleDialogsTest, TheGridDialogStartsWithTheViewsValuesAndOkTakesThemBack) {
    QImage before = Picture();
    EXPECT_EQ(PixelRgb(before, 173, 342), GridGrey);
    EXPECT_EQ(PixelRgb(before, 240, 308), 0xFFFFFFu);
    WithDialog(32801, 141, [](QWidget* dialog) {
        EXPECT_EQ(Text(dialog, 1025), "1");
        EXPECT_EQ(Text(dialog, 1026), "1");
        EXPECT_EQ(Text(dialog, 1027), "0.1");
        EXPECT_EQ(Text(dialog, 1029), "0.1");
        EXPECT_EQ(Text(dialog, 1066), "6");
        EXPECT_EQ(Text(dialog, 1162), "16");
        Type(dialog, 1025, "2");
        Type(dialog, 1026, "1.5");
        Type(dialog, 1027, "0.3");
        Type(dialog, 1029, "0.4");
        Type(dialog, 1066, "8");
        Type(dialog, 1162, "12");
        ::Click(dialog, 1);
    });
    const DravViewSettings& s = doc->viewSettings;
    EXPECT_EQ(s.gridSpacing.x, 2.0);
    EXPECT_EQ(s.gridSpacing.y, 1.5);
    EXPECT_NEAR(s.snapSpacing.x, 0.3, 1e-7);
    EXPECT_NEAR(s.snapSpacing.y, 0.4, 1e-7);
    EXPECT_NEAR(s.gripSnapDist, 0.5, 1e-7); // sqrt(0.3^2 + 0.4^2)
    EXPECT_EQ(view->GetGripSize(), 8);
    EXPECT_EQ(view->GetSelectDistance(), 12.0);
    EXPECT_EQ(frame->PaneText(5).toStdWString(), doc->GetGuiText(129) + L": 2.00/1.50");

    const QImage after = Picture();
    EXPECT_EQ(PixelRgb(after, 173, 342), 0xFFFFFFu);
    for (const auto& [x, y] : {std::pair{240, 308}, {237, 308}, {243, 308}, {240, 305}, {240, 311}})
        EXPECT_EQ(PixelRgb(after, x, y), GridGrey) << x << ", " << y;
    EXPECT_EQ(PixelRgb(after, 244, 308), 0xFFFFFFu);
    EXPECT_EQ(PixelRgb(after, 240, 304), 0xFFFFFFu);

    // Cancel takes nothing back; a grip size beyond 1 to 10 keeps the dialog open with its message.
    WithDialog(32801, 141, [](QWidget* dialog) {
        EXPECT_EQ(Text(dialog, 1025), "2");
        EXPECT_EQ(Text(dialog, 1029), "0.4");
        Type(dialog, 1025, "5");
        ::Click(dialog, 2);
    });
    EXPECT_EQ(s.gridSpacing.x, 2.0);
    WithDialog(32801, 141, [this](QWidget* dialog) {
        Type(dialog, 1066, "11");
        const std::size_t asked = program->prompt.Texts().size();
        ::Click(dialog, 1);
        EXPECT_EQ(program->prompt.Texts().size(), asked + 1);
        EXPECT_EQ(QApplication::activeModalWidget(), dialog);
        ::Click(dialog, 2);
    });
    EXPECT_EQ(view->GetGripSize(), 8);
}

// With the calibration 2 the status bar shows 1 : (P / s) x 2, P the screen's pixels per metre; the dialog
// starts with that number cut to a whole one, and OK with it unchanged keeps the scale shown.
TEST_F(GridAndScaleDialogsTest, TheScaleDialogStartsWithTheCalibratedScale) {
    const double P = 1000.0 / view->viewport()->widthMM() * view->viewport()->width();
    view->SetCalibrationFactor(2.0);
    view->UpdateScaleStatus();
    const double shown = P / S * 2;
    wchar_t text[64];
    std::swprintf(text, 64, L"%ls: 1 / %.1f", doc->GetGuiText(133).c_str(), shown);
    ASSERT_EQ(frame->PaneText(8).toStdWString(), text);
    const int n = static_cast<int>(shown);
    WithDialog(32832, 182, [n](QWidget* dialog) {
        EXPECT_EQ(Text(dialog, 1121), QString::number(n));
        ::Click(dialog, 1);
    });
    // 1 : n shown: s = S x (P / S) / n x 2.
    EXPECT_NEAR(view->GetViewMatrix()[0][0], 2 * P / n, 1e-9);
    std::swprintf(text, 64, L"%ls: 1 / %.1f", doc->GetGuiText(133).c_str(), static_cast<double>(n));
    EXPECT_EQ(frame->PaneText(8).toStdWString(), text);

    // A scale typed in is the one shown afterwards; Cancel leaves it.
    WithDialog(32832, 182, [](QWidget* dialog) {
        Type(dialog, 1121, "250");
        ::Click(dialog, 1);
    });
    EXPECT_NEAR(view->GetDisplayScale() * 2, 250, 1e-9);
    WithDialog(32832, 182, [](QWidget* dialog) {
        Type(dialog, 1121, "40");
        ::Click(dialog, 2);
    });
    EXPECT_NEAR(view->GetDisplayScale() * 2, 250, 1e-9);
    view->SetCalibrationFactor(1.0);
}

} // namespace
