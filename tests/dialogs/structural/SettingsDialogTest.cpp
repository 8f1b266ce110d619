// The fixture and form readers of the settings dialog tests.
#include "tests/dialogs/structural/SettingsDialogTest.h"

#include "model/LoadCase.h"
#include "model/LoadCombination.h"
#include "model/ReportSettings.h"
#include "tests/platform/ui/UiTestApp.h"

#include <QLabel>
#include <QListWidget>

#include <clocale>

// Prepares a Qt application and a structural document for each dialog test and offers readers that
// fetch a control from a form by id. The output language is global, so it is saved before the base
// fixture runs and restored after that has been torn down. The readers do not modify the form;
// their const_casts only satisfy a lookup that takes a mutable widget.
void SettingsDialogTest::SetUp() {
    UiTestApp();
    // Has to follow the application, because on Unix Qt adopts the system locale when the
    // application is constructed, and a decimal comma would break number parsing.
    std::setlocale(LC_NUMERIC, "C");
    savedOutputLanguage = OutputLanguage;
    StructureTest::SetUp();
}

void SettingsDialogTest::TearDown() {
    StructureTest::TearDown();
    OutputLanguage = savedOutputLanguage;
}

// Creates only "LC02", relying on the document to have "LC01". The result layers come last, when
// both cases and the combination exist.
void SettingsDialogTest::AddCasesAndCombination() {
    FrameModel& m = Model();
    auto second = std::make_unique<LoadCase>(&m);
    second->Name = L"LC02";
    m.AddLoadCase(std::move(second));
    auto combination = std::make_unique<LoadCombination>(&m);
    combination->Name = L"LCB01";
    combination->Add(L"LC01", 1.35);
    combination->Add(L"LC02", 1.5);
    m.AddLoadCombination(std::move(combination));
    doc->CreateResultLayers();
}

std::vector<std::wstring> SettingsDialogTest::TakeMessages() {
    const std::vector<std::wstring> all = prompt.Texts();
    // The prompt keeps its whole history and seenMessages marks how much was already taken: with 3
    // texts and a mark of 2, only the last is returned. The minimum keeps the start within the
    // list if the history is shorter than the mark.
    std::vector<std::wstring> recent(all.begin() + static_cast<long>(std::min(seenMessages, all.size())),
                                     all.end());
    seenMessages = all.size();
    return recent;
}

// A missing control also reads as false.
bool IsChecked(const QWidget* form, int id) {
    auto* button = Control<QAbstractButton>(const_cast<QWidget*>(form), id);
    return button && button->isChecked();
}

bool IsEnabled(const QWidget* form, int id) {
    QWidget* control = Control<QWidget>(const_cast<QWidget*>(form), id);
    return control && control->isEnabled();
}

QString TextOf(const QWidget* form, int id) {
    QWidget* control = FindControl(form, id);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    // Unlike the other readers, this one fails the test when no suitable control is found.
    ADD_FAILURE() << "no text control " << id;
    return {};
}

std::vector<std::wstring> ListEntries(const QWidget* form, int id) {
    std::vector<std::wstring> entries;
    if (auto* list = Control<QListWidget>(const_cast<QWidget*>(form), id))
        for (int i = 0; i < list->count(); ++i)
            entries.push_back(list->item(i)->text().toStdWString());
    return entries;
}

int SelectedRow(const QWidget* form, int id) {
    auto* list = Control<QListWidget>(const_cast<QWidget*>(form), id);
    // Distinguishes a missing list (-2) from a list without a selection (-1).
    if (!list)
        return -2;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

void ChooseRow(QWidget* form, int id, int row) {
    if (auto* list = Control<QListWidget>(form, id))
        list->setCurrentRow(row);
}
