// The shared list of the table managers: sorted rows, the current entry, cell clicks and renames in place.
#include "dialogs/drafting/DrawingTableDlg.h"

#include "document/CDravDoc.h"
#include "core/TextStream.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "platform/ui/UiStrings.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Only the name column is edited in place.
class NameColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        return index.column() == 0 ? QStyledItemDelegate::createEditor(parent, option, index) : nullptr;
    }
};

// The entry name a row stands for; the shown text differs from it while it is being edited.
std::wstring RowName(const QTreeWidgetItem* item) {
    return ToWString(item->data(0, Qt::UserRole).toString());
}

// The list's order: by name regardless of letter case, then by case.
bool NameBefore(const std::wstring& a, const std::wstring& b) {
    const int folded = QString::compare(ToQString(a), ToQString(b), Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

} // namespace

DrawingTableDlg::DrawingTableDlg(CDravDoc* doc, QWidget* parent) : Dialog(parent), document(doc) {}

QTreeWidget* DrawingTableDlg::List() const {
    return FindControlAs<QTreeWidget>(this, ListId());
}

std::wstring DrawingTableDlg::GuiText(int n) const {
    return document ? document->GetGuiText(n) : std::wstring();
}

bool DrawingTableDlg::OnInitDialog() {
    SetupList();
    FillList();
    return Dialog::OnInitDialog();
}

void DrawingTableDlg::DoDataExchange(DataExchange& dx) {
    dx.Text(CurrentNameId(), currentName);
}

void DrawingTableDlg::SetupList() {
    QTreeWidget* list = List();
    if (!list || list->property("set up").toBool())
        return;
    list->setProperty("set up", true);
    const std::vector<Column> columns = Columns();
    list->setColumnCount(static_cast<int>(columns.size()));
    auto* header = list->headerItem();
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        header->setText(c, ToQString(GuiText(columns[c].heading) + columns[c].suffix));
        header->setTextAlignment(c, columns[c].alignment | Qt::AlignVCenter);
        list->setColumnWidth(c, columns[c].width);
    }
    list->header()->setStretchLastSection(false);
    list->setSortingEnabled(false);
    list->setItemDelegate(new NameColumnDelegate(list));
    list->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed);

    connect(list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (!filling && current)
            OnItemChanged(RowName(current));
    });
    connect(list, &QTreeWidget::itemClicked, this, [this, list](QTreeWidgetItem* item, int column) {
        if (item == list->currentItem())
            OnClickList(column);
    });
    connect(list, &QTreeWidget::itemDoubleClicked, this, [this] { OnOK(); });
    // The rename runs once the editor has closed, since it refills the list that holds the edited row.
    connect(list, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (filling || column != 0)
            return;
        const std::wstring text = ToWString(item->text(0));
        QTimer::singleShot(0, this, [this, text] { OnEndLabelEdit(text); });
    });
    if (auto* add = FindControlAs<QAbstractButton>(this, 1032))
        connect(add, &QAbstractButton::clicked, this, [this] { OnNew(); });
    if (auto* remove = FindControlAs<QAbstractButton>(this, 1033))
        connect(remove, &QAbstractButton::clicked, this, [this] { OnDelete(); });
}

void DrawingTableDlg::FillList() {
    QTreeWidget* list = List();
    if (!document || !list)
        return;
    filling = true;
    list->clear();
    std::vector<std::wstring> names = EntryNames();
    std::stable_sort(names.begin(), names.end(), NameBefore);
    const std::vector<Column> columns = Columns();
    for (const std::wstring& name : names) {
        auto* item = new QTreeWidgetItem(list);
        item->setText(0, ToQString(name));
        item->setData(0, Qt::UserRole, ToQString(name));
        item->setIcon(0, EntryIcon());
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    // The rows are in the list's order now: each one's values by its name.
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list->topLevelItem(row);
        const std::vector<std::wstring> cells = Cells(RowName(item));
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            item->setTextAlignment(c, columns[c].alignment | Qt::AlignVCenter);
            if (c > 0 && c - 1 < static_cast<int>(cells.size()))
                item->setText(c, ToQString(cells[c - 1]));
        }
    }
    currentName = CurrentEntry();
    ShowCurrentName();
    if (QTreeWidgetItem* current = FindRow(currentName)) {
        list->setCurrentItem(current);
        list->scrollToItem(current);
    }
    if (auto* remove = FindControlAs<QAbstractButton>(this, 1033))
        remove->setEnabled(CanDelete());
    filling = false;
}

QTreeWidgetItem* DrawingTableDlg::FindRow(const std::wstring& name) const {
    QTreeWidget* list = List();
    for (int row = 0; list && row < list->topLevelItemCount(); ++row)
        if (RowName(list->topLevelItem(row)) == name)
            return list->topLevelItem(row);
    return nullptr;
}

void DrawingTableDlg::ShowCurrentName() {
    DataExchange dx(this, false);
    dx.Text(CurrentNameId(), currentName);
}

void DrawingTableDlg::OnItemChanged(const std::wstring& name) {
    if (!document)
        return;
    currentName = name;
    ShowCurrentName();
    SetCurrentEntry(name);
    if (auto* remove = FindControlAs<QAbstractButton>(this, 1033))
        remove->setEnabled(CanDelete());
}

void DrawingTableDlg::OnClickList(int column) {
    if (!document || column <= 0)
        return;
    EditCell(column);
    document->SetModifiedFlag(true);
    FillList();
}

void DrawingTableDlg::OnEndLabelEdit(const std::wstring& text) {
    if (!document)
        return;
    // The name as the document stores it: one word, blanks turned into "_".
    const std::wstring name = FileWord(text, L"");
    const std::wstring current = CurrentEntry();
    if (!name.empty() && !HasEntry(name) && !current.empty()) {
        RenameEntry(current, name);
        document->SetModifiedFlag(true);
    }
    // A refused name goes back to the old one.
    FillList();
}
