// Lists of drawing tables, GUI texts and special characters for the drafting pages.
#include "dialogs/drafting/DraftingLists.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/DraftingRules.h"

#include <QHeaderView>
#include <algorithm>
#include <QListWidget>
#include <QTableWidget>

namespace {
SpecialCharacterSource& InstalledSource() {
    static SpecialCharacterSource source;
    return source;
}
} // namespace

std::vector<std::wstring> UserLayerNames(CDravDoc& doc) {
    std::vector<std::wstring> names;
    const int count = std::min(doc.GetFirstApplicationLayerIndex(), doc.GetLayerCount());
    for (int i = 0; i < count; ++i)
        names.push_back(doc.GetLayer(i)->name);
    return names;
}

std::vector<std::wstring> UserTextStyleNames(CDravDoc& doc) {
    std::vector<std::wstring> names;
    const int count = std::min(doc.GetFirstApplicationTextStyleIndex(), doc.GetTextStyleCount());
    for (int i = 0; i < count; ++i)
        names.push_back(doc.GetTextStyle(i)->name);
    return names;
}

std::vector<std::wstring> DimensionStyleNames(CDravDoc& doc) {
    std::vector<std::wstring> names;
    for (int i = 0; i < doc.GetDimensionStyleCount(); ++i)
        names.push_back(doc.GetDimensionStyle(i)->GetName());
    return names;
}

void FillList(QListWidget* list, const std::vector<std::wstring>& entries) {
    if (!list)
        return;
    list->clear();
    for (const std::wstring& entry : entries)
        list->addItem(QString::fromStdWString(entry));
}

std::vector<std::wstring> GuiTexts(const CDravDoc* doc, std::initializer_list<int> numbers) {
    std::vector<std::wstring> texts;
    for (int n : numbers)
        texts.push_back(doc ? doc->GetGuiText(n) : std::wstring());
    return texts;
}

void SetSpecialCharacterSource(SpecialCharacterSource source) {
    InstalledSource() = std::move(source);
}

std::vector<std::wstring> SpecialCharacters() {
    const SpecialCharacterSource& source = InstalledSource();
    return source ? source() : std::vector<std::wstring>();
}

SpecialCharacterGrid::SpecialCharacterGrid(QTableWidget* grid, int columnCount, Insert inserter,
                                           Focus focuser)
    : table(grid), columns(columnCount), insert(std::move(inserter)), focus(std::move(focuser)) {
    QObject::connect(table, &QTableWidget::cellClicked, table,
                     [this](int row, int column) { OnCellClicked(row, column); });
    QObject::connect(table, &QTableWidget::currentCellChanged, table, [this](int row, int, int, int) {
        if (row >= 0)
            selectedRow = row;
    });
}

void SpecialCharacterGrid::Fill() {
    characters = SpecialCharacters();
    const int count = static_cast<int>(characters.size());
    table->clear();
    table->setShowGrid(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setColumnCount(columns);
    table->setRowCount(SpecialCharacterRows(count, columns));
    table->verticalHeader()->setVisible(false);
    for (int c = 0; c < columns; ++c) {
        auto* heading = new QTableWidgetItem(QStringLiteral(" "));
        heading->setTextAlignment(Qt::AlignCenter);
        table->setHorizontalHeaderItem(c, heading);
        table->setColumnWidth(c, 30);
    }
    for (int i = 0; i < count; ++i) {
        auto* cell = new QTableWidgetItem(QString::fromStdWString(characters[i]));
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(i / columns, i % columns, cell);
    }
}

void SpecialCharacterGrid::OnCellClicked(int row, int column) {
    selectedRow = row;
    const int index = SpecialCharacterIndex(row, column, columns, static_cast<int>(characters.size()));
    if (index >= 0)
        insert(QString::fromStdWString(characters[index]));
    focus();
}
