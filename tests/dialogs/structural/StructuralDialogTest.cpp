// The fixture and form helpers of the structural dialog tests.
#include "tests/dialogs/structural/StructuralDialogTest.h"

#include "drafting/DraftingSettings.h"
#include "graphics/StructureDrawSettings.h"
#include "model/FrameModel.h"

#include <QDialog>
#include <QLabel>
#include <QWidget>

#include <clocale>

// Keeps four program-wide drawing flags from leaking between dialog tests, and supplies the
// functions with which the tests read and work a form by control id. Constructing Saved is what
// takes the snapshot, through its member initialisers; SetUp does so before the base fixture is
// set up, and TearDown writes the flags back after the base is torn down. The form helpers hold no
// state of their own, while TakeMessages remembers how many notices it has handed out.
struct StructuralDialogTest::Saved {
    bool offset = StructureDrawSettings::OffsetDistributedLoads;
    bool marked = DraftingSettings::AnnotateDiagramsAtMarkedPoints;
    bool all = DraftingSettings::AnnotateDiagramsAtAllPoints;
    bool axis = DraftingSettings::DrawDiagramAxis;

    void Restore() const {
        StructureDrawSettings::OffsetDistributedLoads = offset;
        DraftingSettings::AnnotateDiagramsAtMarkedPoints = marked;
        DraftingSettings::AnnotateDiagramsAtAllPoints = all;
        DraftingSettings::DrawDiagramAxis = axis;
    }
};

void StructuralDialogTest::SetUp() {
    // Comes first, as Qt needs its application object before a widget is made.
    UiTestApp();
    // Set after the application, because Qt takes over the environment's locale on Unix when it
    // starts. Under a decimal comma, C number conversions would not match texts such as "4.00".
    std::setlocale(LC_NUMERIC, "C");
    savedSettings = std::make_shared<Saved>();
    StructureTest::SetUp();
}

void StructuralDialogTest::TearDown() {
    // The base goes first, so that flags changed during its teardown are put back too.
    StructureTest::TearDown();
    savedSettings->Restore();
}

// Returns the tail of the prompt's texts and moves the mark to the end: with 3 texts and 1 seen it
// gives the last 2, and a second call gives none.
std::vector<std::wstring> StructuralDialogTest::TakeMessages() {
    const std::vector<std::wstring> all = prompt.Texts();
    // The minimum keeps the start inside the list should it have become shorter than the mark.
    std::vector<std::wstring> recent(all.begin() + static_cast<long>(std::min(seenMessages, all.size())),
                                     all.end());
    seenMessages = all.size();
    return recent;
}

// Only name, type and E vary; the other values are those usual for steel, whatever type is passed.
// The model owns the material.
Material* StructuralDialogTest::AddMaterial(const std::wstring& name, int type, double E) {
    auto material = std::make_unique<Material>();
    material->Name = name;
    material->Type = type;
    material->E = E;
    material->nue = 0.3;
    material->AlphaT = 1.2e-5;
    material->Rho = 7850;
    return Model().AddMaterial(std::move(material));
}

// The values are set by hand and do not follow from each other: h * b would be 0.3, yet A is 0.01.
// The model owns the section.
Section* StructuralDialogTest::AddGeneralSection(const std::wstring& name) {
    auto section = std::make_unique<Section>();
    section->Series = L"SE";
    section->Name = name;
    section->h = 0.3;
    section->b = 1.0;
    section->A = 0.01;
    section->Avy = section->Avz = 0.008;
    section->Iy = section->Iz = section->It = 1e-4;
    return Model().AddSection(std::move(section));
}

void TypeText(QWidget* form, int id, const QString& text) {
    Type(form, id, text);
    // Tab: the edit loses the focus within its window.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    // Sent directly and handled before the call returns, so what the form does on leaving the
    // field is done by then. The id must be that of a line edit.
    QApplication::sendEvent(Control<QLineEdit>(form, id), &out);
}

QString TextOf(QWidget* form, int id) {
    QWidget* control = FindControl(form, id);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    // A missing control ends here too, since the casts of a null pointer give null. The failure is
    // recorded but the test runs on with an empty text.
    ADD_FAILURE() << "no text control " << id;
    return {};
}

bool IsChecked(QWidget* form, int id) {
    auto* button = Control<QAbstractButton>(form, id);
    // False also stands for a button that was not found.
    return button && button->isChecked();
}

bool IsEnabled(QWidget* form, int id) {
    QWidget* control = Control<QWidget>(form, id);
    return control && control->isEnabled();
}

bool IsShown(QWidget* form, int id) {
    QWidget* control = Control<QWidget>(form, id);
    // Asks whether the control would show if the form did, so a form that is off screen still
    // gives a useful answer; a hidden parent in between makes it false.
    return control && control->isVisibleTo(form);
}

std::vector<std::wstring> ListEntries(QWidget* form, int id) {
    std::vector<std::wstring> entries;
    if (auto* list = Control<QListWidget>(form, id))
        for (int i = 0; i < list->count(); ++i)
            entries.push_back(list->item(i)->text().toStdWString());
    return entries;
}

void ChooseEntry(QWidget* form, int id, const std::wstring& text) {
    auto* list = Control<QListWidget>(form, id);
    if (!list)
        return;
    const auto items = list->findItems(QString::fromStdWString(text), Qt::MatchExactly);
    // Leaves only this helper; the calling test goes on with the old selection, though marked as
    // failed.
    ASSERT_FALSE(items.isEmpty()) << "no entry " << QString::fromStdWString(text).toStdString();
    // The list may be off screen: the current entry is set as a click sets it.
    list->setCurrentItem(items.front());
}

void ClickCell(QTreeWidget* list, int row, int column) {
    const QRect cell = list->visualRect(list->model()->index(row, column));
    // The cell's rectangle is in viewport coordinates, so the click has to go to the viewport and
    // not to the list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

int SelectedRow(QWidget* form, int id) {
    auto* list = Control<QListWidget>(form, id);
    // A value apart from the -1 for no selection, so that a missing list is not taken for an
    // unselected one.
    if (!list)
        return -2;
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

void ChooseRow(QWidget* form, int id, int row) {
    if (auto* list = Control<QListWidget>(form, id))
        list->setCurrentRow(row);
}
