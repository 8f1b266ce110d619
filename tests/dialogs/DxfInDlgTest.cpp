// The DXF import options dialog: its spin rule, and the real form driven by its control ids.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <clocale>
#include <functional>
#include <gtest/gtest.h>

#include "dialogs/drafting/DxfInDlg.h"
#include "platform/sys/Prompt.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SpinButton.h"
#include "tests/platform/ui/UiTestApp.h"

namespace {

TEST(DxfInSpinStep, StepsThroughThePowersOfTen) {
    struct Case {
        int value, step, result;
    };
    const Case cases[] = {
        {1000, 1, 10000}, {10000, 1, 100000}, {100000, 1, 100000}, {99999, 1, 999990}, {1000000, 1, 1000000},
        {1000, -1, 100},  {100, -1, 10},      {10, -1, 1},         {1, -1, 1},         {9, -1, 9},
        {15, -1, 1},      {5, 1, 50},         {250, 0, 250},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DxfInSpinStep(c.value, c.step), c.result) << c.value << " " << c.step;
}

class DxfInDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        UiTestApp();
        std::setlocale(LC_NUMERIC, "C");
    }

    // Runs the dialog modally and does act on it while it is open; the dialog's result.
    int Run(DxfInDlg& dialog, std::function<void(DxfInDlg&)> act) {
        QTimer::singleShot(0, &dialog, [&dialog, act] {
            act(dialog);
            if (dialog.isVisible())
                dialog.done(2);
        });
        return dialog.DoModal();
    }

    static QLineEdit* Edit(QWidget& form, int id) { return FindControlAs<QLineEdit>(&form, id); }
    static void Spin(QWidget& form, int id, int step, int times = 1) {
        auto* spin = FindControlAs<SpinButton>(&form, id);
        ASSERT_TRUE(spin);
        for (int i = 0; i < times; ++i)
            QTest::mouseClick(step > 0 ? spin->UpButton() : spin->DownButton(), Qt::LeftButton);
    }
    static void Type(QWidget& form, int id, const QString& text) {
        QLineEdit* edit = Edit(form, id);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    static void Press(QWidget& form, int id) {
        QTest::mouseClick(FindControlAs<QPushButton>(&form, id), Qt::LeftButton);
    }

    ScriptedPrompt prompt;
};

TEST_F(DxfInDlgTest, TheFormCarriesItsTemplateAndControls) {
    DxfInDlg dialog;
    EXPECT_EQ(TemplateNumber(&dialog), 265);
    EXPECT_EQ(dialog.windowTitle(), "DxfIn");
    for (int id : {1011, 1012})
        EXPECT_TRUE(Edit(dialog, id)) << id;
    for (int id : {1210, 1211})
        EXPECT_TRUE(FindControlAs<SpinButton>(&dialog, id)) << id;
    ASSERT_TRUE(FindControlAs<QCheckBox>(&dialog, 1420));
    EXPECT_EQ(FindControlAs<QCheckBox>(&dialog, 1420)->text(), "Color = &Line Thickness");
    EXPECT_TRUE(FindControlAs<QPushButton>(&dialog, 1));
    EXPECT_TRUE(FindControlAs<QPushButton>(&dialog, 2));
}

TEST_F(DxfInDlgTest, SpinsAndTheCheckBoxGiveTheOptions) {
    DxfInDlg dialog;
    QString shownScale, shownText;
    bool checked = true;
    const int result = Run(dialog, [&](DxfInDlg& d) {
        shownScale = Edit(d, 1011)->text();
        shownText = Edit(d, 1012)->text();
        checked = FindControlAs<QCheckBox>(&d, 1420)->isChecked();
        Spin(d, 1210, 1, 3);  // 1000, 10000, 100000 and there it stays
        Spin(d, 1211, -1, 3); // 100, 10, 1, 1
        QTest::mouseClick(FindControlAs<QCheckBox>(&d, 1420), Qt::LeftButton);
        Press(d, 1);
    });
    EXPECT_EQ(shownScale, "1000");
    EXPECT_EQ(shownText, "100");
    EXPECT_FALSE(checked);
    EXPECT_EQ(result, 1);
    const DxfImportOptions options = dialog.GetOptions();
    EXPECT_EQ(options.scale, 100000);
    EXPECT_EQ(options.textScale, 1);
    EXPECT_TRUE(options.colorAsThickness);
    EXPECT_TRUE(prompt.Records().empty());
}

TEST_F(DxfInDlgTest, AScaleOutsideItsRangeIsRefusedAndTheDialogStays) {
    DxfInDlg dialog;
    std::vector<bool> openAfter;
    QString afterSpin;
    const int result = Run(dialog, [&](DxfInDlg& d) {
        for (const char* typed : {"0", "1000001", "x"}) {
            Type(d, 1011, typed);
            Press(d, 1);
            openAfter.push_back(d.isVisible());
        }
        Spin(d, 1210, 1); // the typed value is refused first, so the step does nothing
        afterSpin = Edit(d, 1011)->text();
        Type(d, 1011, "1000000");
        Type(d, 1012, "50");
        Press(d, 1);
    });
    EXPECT_EQ(openAfter, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(prompt.Texts(),
              (std::vector<std::wstring>{L"Please enter a whole number between 1 and 1000000.",
                                         L"Please enter a whole number between 1 and 1000000.",
                                         L"Please enter a whole number.", L"Please enter a whole number."}));
    EXPECT_EQ(afterSpin, "x");
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialog.GetOptions().scale, 1000000);
    EXPECT_EQ(dialog.GetOptions().textScale, 50);
}

TEST_F(DxfInDlgTest, CancelImportsNothing) {
    std::optional<DxfImportOptions> options = DxfImportOptions{};
    QTimer::singleShot(0, [] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (TemplateNumber(window) == 265 && window->isVisible())
                QTest::mouseClick(FindControlAs<QPushButton>(window, 2), Qt::LeftButton);
    });
    options = AskDxfImportOptions(nullptr);
    EXPECT_FALSE(options);
}

} // namespace
