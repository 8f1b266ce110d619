// The fixture of the structural dialog tests: the structural drawing fixture's document and plane view (a
// steel material "S235" and a general section "SE G1" in the model, GUI texts "T<n>" by number) on the
// offscreen platform, the program-wide drawing settings put back after each test, and helpers that drive
// the real forms by their control ids.
#pragma once

#include "tests/graphics/StructureTestSupport.h"
#include "tests/platform/ui/UiTestApp.h"

#include "platform/ui/Forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class StructuralDialogTest : public StructureTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The GUI texts of the notices shown since the last call, by number ("T76" is GUI text 76).
    std::vector<std::wstring> TakeMessages();
    // A model material or section made by hand.
    Material* AddMaterial(const std::wstring& name, int type, double E = 2.1e8);
    Section* AddGeneralSection(const std::wstring& name);

private:
    struct Saved;
    std::shared_ptr<Saved> savedSettings;
    std::size_t seenMessages = 0;
};

// The control of id and type; a failed expectation when it is missing.
template <class T> T* Ctrl(const QWidget* form, int id) {
    T* control = FindControlAs<T>(form, id);
    EXPECT_NE(control, nullptr) << "control " << id << " of form " << TemplateNumber(form);
    return control;
}

// Replaces the text of an edit as typed, then moves the focus on as a Tab would.
void TypeText(QWidget* form, int id, const QString& text);
// The text of an edit or label.
QString TextOf(const QWidget* form, int id);
// A click on a button, or on the indicator of a check box or radio button.
void ClickControl(QWidget* form, int id);
bool IsChecked(const QWidget* form, int id);
bool IsEnabled(const QWidget* form, int id);
// Visible as the form is shown (the form itself need not be on screen).
bool IsShown(const QWidget* form, int id);
// The entries of a list, in list order.
std::vector<std::wstring> ListEntries(const QWidget* form, int id);
// Selects the entry of exactly that text as a click would.
void ChooseEntry(QWidget* form, int id, const std::wstring& text);

// Runs command, during which drive works on the modal dialog that opens; a dialog still open afterwards
// is cancelled, so that a failed step cannot hang the test. Nested dialogs are driven by nesting.
void WhileModal(const std::function<void()>& command, const std::function<void(QWidget*)>& drive);
