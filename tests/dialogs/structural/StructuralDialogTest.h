// The fixture of the structural dialog tests: the structural drawing fixture's document and plane view (a
// steel material "S235" and a general section "SE G1" in the model, GUI texts "T<n>" by number) on the
// offscreen platform, the program-wide drawing settings put back after each test, and helpers beside those
// of FormDriving.h that drive the real forms by their control ids.
#pragma once

#include "tests/graphics/StructureTestSupport.h"
#include "tests/platform/ui/UiTestApp.h"

#include "platform/ui/Forms.h"
#include "tests/platform/ui/FormDriving.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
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

// Replaces the text of an edit as typed, then moves the focus on as a Tab would.
void TypeText(QWidget* form, int id, const QString& text);
// The text of an edit or label.
QString TextOf(QWidget* form, int id);
bool IsChecked(QWidget* form, int id);
bool IsEnabled(QWidget* form, int id);
// Visible as the form is shown (the form itself need not be on screen).
bool IsShown(QWidget* form, int id);
// The entries of a list, in list order.
std::vector<std::wstring> ListEntries(QWidget* form, int id);
// Selects the entry of exactly that text as a click would.
void ChooseEntry(QWidget* form, int id, const std::wstring& text);
// A click on the cell of a report-view list, as the mouse gives it.
void ClickCell(QTreeWidget* list, int row, int column);
// The row of the selected entry of a list (-1 for none), and making row the current entry as a click does.
int SelectedRow(QWidget* form, int id);
void ChooseRow(QWidget* form, int id, int row);
