#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <clocale>
#include <gtest/gtest.h>

#include "UiTestApp.h"
#include "platform/sys/Prompt.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/StatusPanes.h"

namespace {

template <class T> T* Add(QWidget* form, int id, T* control) {
    control->setParent(form);
    control->setProperty("ctrlId", id);
    form->layout()->addWidget(control);
    return control;
}

// A form of template 500: edits 10 and 11, check box 20, radio groups at 30 (siblings, the second group
// starts at 33) and 40 (a QButtonGroup), combo box 50.
struct Form {
    QWidget widget;
    QLineEdit* number;
    QLineEdit* text;
    QCheckBox* check;
    QRadioButton* radios[4];
    QRadioButton* grouped[2];
    QComboBox* combo;
    QButtonGroup group;

    Form() {
        widget.setProperty("templateId", 500);
        new QVBoxLayout(&widget);
        number = Add(&widget, 10, new QLineEdit);
        text = Add(&widget, 11, new QLineEdit);
        check = Add(&widget, 20, new QCheckBox("check"));
        for (int i = 0; i < 4; ++i)
            radios[i] = Add(&widget, 30 + i, new QRadioButton(QString::number(i)));
        radios[3]->setProperty("group", true);
        for (int i = 0; i < 2; ++i) {
            grouped[i] = Add(&widget, 40 + i, new QRadioButton);
            group.addButton(grouped[i]);
        }
        combo = Add(&widget, 50, new QComboBox);
        combo->addItems({"a", "b", "c"});
    }
};

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        UiTestApp();
        std::setlocale(LC_NUMERIC, "C");
    }
};

TEST_F(FormsTest, ControlsAreFoundByTheirIds) {
    Form f;
    EXPECT_EQ(TemplateNumber(&f.widget), 500);
    EXPECT_EQ(FindControl(&f.widget, 11), f.text);
    EXPECT_EQ(FindControlAs<QCheckBox>(&f.widget, 20), f.check);
    EXPECT_EQ(FindControlAs<QCheckBox>(&f.widget, 11), nullptr); // another type
    EXPECT_EQ(FindControl(&f.widget, 99), nullptr);
    EXPECT_EQ(FindControl(&f.widget, 0), nullptr);
    EXPECT_EQ(FindControl(nullptr, 11), nullptr);
    EXPECT_EQ(TemplateNumber(f.text), 0);
}

TEST_F(FormsTest, NumbersAreCheckedAndRefusedWithTheStandardMessages) {
    const struct {
        const char* input;
        bool asInt;
        double min, max;
        bool ok;
        double value;
        const wchar_t* message;
    } cases[] = {
        {"12", true, 0, 100, true, 12, nullptr},
        {" -7 ", true, -10, 10, true, -7, nullptr},
        {"12.5", true, 0, 100, false, 0, L"Please enter a whole number."},
        {"", true, 0, 100, false, 0, L"Please enter a whole number."},
        {"99999999999", true, 0, 100, false, 0, L"Please enter a whole number."},
        {"101", true, 0, 100, false, 0, L"Please enter a whole number between 0 and 100."},
        {"2.5", false, 0, 10, true, 2.5, nullptr},
        {"1e-3", false, 0, 10, true, 0.001, nullptr},
        {"2,5", false, 0, 10, false, 0, L"Please enter a number."},
        {"abc", false, 0, 10, false, 0, L"Please enter a number."},
        {"1e400", false, 0, 10, false, 0, L"Please enter a number."},
        {"nan", false, 0, 10, false, 0, L"Please enter a number."},
        {"10.5", false, 0, 10, false, 0, L"Please enter a number between 0 and 10."},
        {"-0.25", false, -0.5, 0.5, true, -0.25, nullptr},
    };
    for (const auto& c : cases) {
        ScriptedPrompt script;
        Form f;
        f.number->setText(c.input);
        DataExchange dx(&f.widget, true);
        double value = 0;
        if (c.asInt) {
            int i = 0;
            dx.Int(10, i);
            dx.MinMax(10, i, static_cast<int>(c.min), static_cast<int>(c.max));
            value = i;
        } else {
            dx.Double(10, value);
            dx.MinMax(10, value, c.min, c.max);
        }
        std::wstring after = L"unchanged";
        dx.Text(11, after); // skipped after a failure
        EXPECT_EQ(!dx.Failed(), c.ok) << c.input;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.input;
            EXPECT_TRUE(script.Records().empty()) << c.input;
            EXPECT_EQ(after, L"");
        } else {
            ASSERT_EQ(script.Records().size(), 1u) << c.input;
            EXPECT_EQ(script.Records()[0].text, c.message) << c.input;
            EXPECT_EQ(script.Records()[0].caption, L"Velmora");
            EXPECT_EQ(after, L"unchanged") << c.input;
        }
    }
}

// The limit counts UTF-16 code units as the edit control does: U+1D70E (mathematical italic sigma) is two.
TEST_F(FormsTest, TextLengthIsLimitedInUtf16Units) {
    const struct {
        std::wstring text;
        bool ok;
    } cases[] = {
        {L"abcd", true},
        {L"abcde", false},
        {L"ab\U0001D70E", true},   // 2 + 2 units
        {L"abc\U0001D70E", false}, // 3 + 2 units, though only four wchar_t
    };
    for (const auto& c : cases) {
        ScriptedPrompt script;
        Form f;
        std::wstring value = c.text;
        DataExchange load(&f.widget, false);
        load.Text(11, value);
        load.MaxChars(11, value, 4);
        EXPECT_EQ(f.text->maxLength(), 4);
        f.text->setMaxLength(32767); // the user cannot type past the limit; a value set by code can be longer
        f.text->setText(QString::fromStdWString(c.text));
        DataExchange save(&f.widget, true);
        save.Text(11, value);
        save.MaxChars(11, value, 4);
        EXPECT_EQ(!save.Failed(), c.ok) << f.text->text().toStdString();
        if (!c.ok) {
            ASSERT_EQ(script.Records().size(), 1u);
            EXPECT_EQ(script.Records()[0].text, L"Please enter no more than 4 characters.");
        }
    }
}

TEST_F(FormsTest, DecimalCommaFollowsTheNumericLocale) {
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    double v = 0;
    EXPECT_TRUE(ParseDouble("2,5", v));
    EXPECT_DOUBLE_EQ(v, 2.5);
    EXPECT_EQ(FormatDouble(0.125, 15), "0,125");
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(FormsTest, ValuesGoBothWays) {
    Form f;
    std::wstring name = L"Träger 1";
    int number = 42, state = 2, siblings = 2, grouped = 1, combo = 2;
    {
        DataExchange dx(&f.widget, false);
        dx.Int(10, number);
        dx.Text(11, name);
        dx.Check(20, state);
        dx.Radio(30, siblings);
        dx.Radio(40, grouped);
        dx.ComboIndex(50, combo);
        EXPECT_FALSE(dx.Failed());
    }
    EXPECT_EQ(f.number->text(), "42");
    EXPECT_EQ(f.text->text(), QString::fromStdWString(L"Träger 1"));
    EXPECT_EQ(f.check->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(f.radios[2]->isChecked());
    EXPECT_TRUE(f.grouped[1]->isChecked());
    EXPECT_EQ(f.combo->currentIndex(), 2);

    f.number->setText("7");
    f.check->setCheckState(Qt::Checked);
    f.radios[0]->setChecked(true);
    f.grouped[0]->setChecked(true);
    f.combo->setCurrentIndex(0);
    {
        DataExchange dx(&f.widget, true);
        dx.Int(10, number);
        dx.Check(20, state);
        dx.Radio(30, siblings);
        dx.Radio(33, grouped); // the second sibling group: only button 33
        dx.ComboIndex(50, combo);
    }
    EXPECT_EQ(number, 7);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(siblings, 0);
    EXPECT_EQ(grouped, -1);
    EXPECT_EQ(combo, 0);

    // No radio button of the group checked, and an index beyond the combo box: nothing selected.
    int none = -1, beyond = 7;
    DataExchange load(&f.widget, false);
    load.Radio(30, none);
    load.ComboIndex(50, beyond);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(f.radios[i]->isChecked());
    EXPECT_EQ(f.combo->currentIndex(), -1);

    // A button of an exclusive QButtonGroup can be cleared as well.
    load.Radio(40, none);
    EXPECT_FALSE(f.grouped[0]->isChecked());
    EXPECT_FALSE(f.grouped[1]->isChecked());
}

// Lists by name: the entry that equals the name, in its own letter case first ("L1" is not "L10", "l1"
// finds "L1" only when no "l1" is listed); none without one; reading a list without a selection keeps the
// name. Sliders by position.
TEST_F(FormsTest, ListsTakeTheEntryOfTheExactName) {
    QWidget form;
    new QVBoxLayout(&form);
    auto* list = Add(&form, 60, new QListWidget);
    list->addItems({"L10", "L1", "l10"});
    auto* combo = Add(&form, 61, new QComboBox);
    combo->addItems({"L10", "L1"});
    auto* slider = Add(&form, 62, new QSlider(Qt::Horizontal));
    slider->setRange(1, 6);
    const struct {
        std::wstring name;
        int listRow;
        int comboIndex;
    } cases[] = {{L"L1", 1, 1}, {L"l10", 2, 0}, {L"l1", 1, 1}, {L"L", -1, -1}, {L"", -1, -1}};
    for (const auto& c : cases) {
        std::wstring listName = c.name, comboName = c.name;
        DataExchange load(&form, false);
        load.ListString(60, listName);
        load.ListString(61, comboName);
        EXPECT_EQ(list->currentRow(), c.listRow) << std::string(c.name.begin(), c.name.end());
        EXPECT_EQ(combo->currentIndex(), c.comboIndex) << std::string(c.name.begin(), c.name.end());
        DataExchange save(&form, true);
        save.ListString(60, listName);
        save.ListString(61, comboName);
        EXPECT_EQ(listName, c.listRow < 0 ? c.name : list->currentItem()->text().toStdWString());
        EXPECT_EQ(comboName, c.comboIndex < 0 ? c.name : combo->currentText().toStdWString());
    }
    int position = 4;
    DataExchange(&form, false).Slider(62, position);
    EXPECT_EQ(slider->value(), 4);
    slider->setValue(6);
    DataExchange(&form, true).Slider(62, position);
    EXPECT_EQ(position, 6);
}

// A dialog that takes a value between 1 and 9 from control 10.
class RangeDialog : public Dialog {
public:
    RangeDialog() {
        setProperty("templateId", 501);
        auto* layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        edit->setProperty("ctrlId", 10);
        ok = new QPushButton("OK", this);
        ok->setProperty("ctrlId", 1);
        cancel = new QPushButton("Cancel", this);
        cancel->setProperty("ctrlId", 2);
        layout->addWidget(edit);
        layout->addWidget(ok);
        layout->addWidget(cancel);
    }
    int value = 5;
    QLineEdit* edit;
    QPushButton* ok;
    QPushButton* cancel;

protected:
    void DoDataExchange(DataExchange& dx) override {
        dx.Int(10, value);
        dx.MinMax(10, value, 1, 9);
    }
};

TEST_F(FormsTest, ModalDialogKeepsARefusedValueOpen) {
    ScriptedPrompt script;
    RangeDialog dialog;
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_EQ(dialog.edit->text(), "5"); // filled on open
        dialog.edit->setText("12");
        dialog.ok->click(); // refused: stays open
        EXPECT_TRUE(dialog.isVisible());
        dialog.edit->setText("8");
        dialog.ok->click();
    });
    EXPECT_EQ(dialog.DoModal(), 1);
    EXPECT_EQ(dialog.value, 8);
    ASSERT_EQ(script.Texts().size(), 1u);
    EXPECT_EQ(script.Texts()[0], L"Please enter a whole number between 1 and 9.");

    QTimer::singleShot(0, &dialog, [&] { dialog.cancel->click(); });
    EXPECT_EQ(dialog.DoModal(), 2);
}

TEST_F(FormsTest, ModelessDialogStaysOpenWithoutBlocking) {
    RangeDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.isModal());
    dialog.edit->setText("3");
    dialog.ok->click();
    EXPECT_EQ(dialog.value, 3);
    EXPECT_FALSE(dialog.isVisible());
}

// A page that records its notifications and can refuse to give up the focus.
class RecordingPage : public PropertyPage {
public:
    RecordingPage(const QString& title, std::vector<std::string>& log)
        : log_(log), name_(title.toStdString()) {
        setWindowTitle(title);
    }
    bool OnSetActive() override {
        log_.push_back(name_ + " set-active");
        return PropertyPage::OnSetActive();
    }
    bool OnKillActive() override {
        log_.push_back(name_ + " kill-active");
        return !refuseKill && PropertyPage::OnKillActive();
    }
    bool OnApply() override {
        log_.push_back(name_ + " apply");
        return PropertyPage::OnApply();
    }
    void OnReset() override { log_.push_back(name_ + " reset"); }
    bool HasHelp() const override { return help; }
    bool refuseKill = false;
    bool help = false;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

TEST_F(FormsTest, PropertySheetActivatesAppliesAndCancelsPages) {
    std::vector<std::string> log;
    PropertySheet sheet("Element");
    auto* a = new RecordingPage("A", log);
    auto* b = new RecordingPage("B", log);
    auto* c = new RecordingPage("C", log);
    sheet.AddPage(a);
    sheet.AddPage(b);
    sheet.AddPage(c);
    EXPECT_FALSE(sheet.HelpButton()->isVisibleTo(&sheet));
    sheet.CreateModeless();
    EXPECT_EQ(sheet.GetActiveIndex(), 0);

    a->refuseKill = true;
    EXPECT_FALSE(sheet.SetActivePage(1));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    a->refuseKill = false;
    EXPECT_TRUE(sheet.SetActivePage(1));
    EXPECT_FALSE(sheet.SetActivePage(7));

    EXPECT_FALSE(sheet.ApplyButton()->isEnabled());
    b->SetModified();
    EXPECT_TRUE(sheet.ApplyButton()->isEnabled());
    log.clear();
    EXPECT_TRUE(sheet.PressApply());
    // The active page gives up the focus, then every page shown so far applies; C was never shown.
    EXPECT_EQ(log, (std::vector<std::string>{"B kill-active", "A apply", "B apply"}));
    EXPECT_FALSE(sheet.ApplyButton()->isEnabled());
    EXPECT_FALSE(b->IsModified());

    log.clear();
    EXPECT_TRUE(sheet.PressCancel());
    EXPECT_EQ(log, (std::vector<std::string>{"A reset", "B reset"}));
    EXPECT_FALSE(sheet.isVisible());
}

TEST_F(FormsTest, PropertySheetOkEndsTheModalSheetAndApplyCanBeHidden) {
    std::vector<std::string> log;
    PropertySheet sheet("Load");
    auto* a = new RecordingPage("A", log);
    a->help = true;
    sheet.AddPage(a);
    sheet.HideApplyButton();
    EXPECT_TRUE(sheet.HelpButton()->isVisibleTo(&sheet));
    EXPECT_FALSE(sheet.ApplyButton()->isVisibleTo(&sheet));
    QTimer::singleShot(0, &sheet, [&] {
        a->refuseKill = true;
        sheet.OkButton()->click(); // refused: the sheet stays
        EXPECT_TRUE(sheet.isVisible());
        a->refuseKill = false;
        sheet.OkButton()->click();
    });
    EXPECT_EQ(sheet.DoModal(), 1);
    EXPECT_EQ(log.back(), "A apply");
}

// A page that counts its initialisations.
class InitCountingPage : public PropertyPage {
public:
    explicit InitCountingPage(const QString& title) { setWindowTitle(title); }
    void OnInitDialog() override {
        ++initialisations;
        PropertyPage::OnInitDialog();
    }
    int initialisations = 0;
};

// A removed page leaves the sheet to its owner and initialises itself again when it is next shown, as a
// page whose window was destroyed; the active index follows the removal.
TEST_F(FormsTest, PropertySheetRemovesPagesAndTheyInitialiseAgain) {
    InitCountingPage a("A"), b("B"), c("C");
    {
        PropertySheet sheet("Lines");
        for (InitCountingPage* page : {&a, &b, &c})
            sheet.AddPage(page);
        sheet.CreateModeless();
        EXPECT_TRUE(sheet.SetActivePage(2));
        EXPECT_EQ(a.initialisations, 1);
        EXPECT_EQ(c.initialisations, 1);
        sheet.RemovePage(0);
        EXPECT_EQ(sheet.GetPageCount(), 2);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(sheet.GetActivePage(), &c);
        EXPECT_EQ(a.parentWidget(), nullptr);
        sheet.AddPage(&a);
        EXPECT_TRUE(sheet.SetActivePage(2));
        EXPECT_EQ(a.initialisations, 2);
        EXPECT_TRUE(sheet.SetActivePage(1));
        EXPECT_EQ(c.initialisations, 1); // still in the sheet: not initialised again
        sheet.RemovePage(1);
        EXPECT_EQ(sheet.GetActiveIndex(), -1);
        while (sheet.GetPageCount() > 0)
            sheet.RemovePage(0);
        sheet.RemovePage(0); // nothing left: ignored
    }
    EXPECT_EQ(b.initialisations, 0);
}

// While a page has disabled Cancel, Cancel, Escape and the close box leave the sheet open.
TEST_F(FormsTest, PropertySheetRefusesCancelWhileItIsDisabled) {
    std::vector<std::string> log;
    PropertySheet sheet("Edit");
    auto* a = new RecordingPage("A", log);
    sheet.AddPage(a);
    QTimer::singleShot(0, &sheet, [&] {
        sheet.CancelButton()->setEnabled(false);
        EXPECT_FALSE(sheet.PressCancel());
        sheet.reject();
        EXPECT_TRUE(sheet.isVisible());
        sheet.CancelButton()->setEnabled(true);
        sheet.reject();
    });
    EXPECT_EQ(sheet.DoModal(), 2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A reset"), 1);
}

TEST_F(FormsTest, StatusPanesAreSetByIndex) {
    QStatusBar bar;
    StatusPanes panes(&bar, {0, 10, 4});
    EXPECT_EQ(panes.PaneCount(), 3);
    EXPECT_TRUE(panes.SetPaneText(1, "x = 1.00"));
    EXPECT_TRUE(panes.SetPaneText(0, "Ready"));
    EXPECT_FALSE(panes.SetPaneText(3, "none"));
    EXPECT_FALSE(panes.SetPaneText(-1, "none"));
    EXPECT_EQ(panes.PaneText(1), "x = 1.00");
    EXPECT_EQ(panes.PaneText(3), "");
    auto labels = bar.findChildren<QLabel*>();
    int fixedWide = 0;
    for (QLabel* l : labels)
        if (l->minimumWidth() == l->maximumWidth() && l->minimumWidth() > 0)
            ++fixedWide;
    EXPECT_EQ(fixedWide, 2);
}

} // namespace
