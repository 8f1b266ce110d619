// The fixture of the tests of the result sheet and the settings, development, object selection and report
// settings dialogs: the structural drawing fixture's document and plane view (material "S235", general
// section "SE G1", GUI texts "T<n>") on the offscreen platform under the C numeric locale, the report
// language put back after each test, and readers of the real forms' controls by id.
#pragma once

#include "tests/graphics/StructureTestSupport.h"
#include "tests/platform/ui/FormDriving.h"

#include <QString>

#include <string>
#include <vector>

class SettingsDialogTest : public StructureTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Two load cases "LC01" and "LC02" and a combination "LCB01" of both, with their result layers.
    void AddCasesAndCombination();
    // The notices shown since the last call.
    std::vector<std::wstring> TakeMessages();

private:
    int savedOutputLanguage = 0;
    std::size_t seenMessages = 0;
};

bool IsChecked(const QWidget* form, int id);
bool IsEnabled(const QWidget* form, int id);
// The text of an edit, label or button.
QString TextOf(const QWidget* form, int id);
// The entries of a list, in list order, and the row of its selected entry (-1 for none).
std::vector<std::wstring> ListEntries(const QWidget* form, int id);
int SelectedRow(const QWidget* form, int id);
// Makes row the current entry of a list, as a click does.
void ChooseRow(QWidget* form, int id, int row);
