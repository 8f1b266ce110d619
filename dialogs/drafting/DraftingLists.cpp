// Lists of drawing tables, GUI texts and special characters for the drafting pages.
#include "dialogs/drafting/DraftingLists.h"

#include "app/CDravDoc.h"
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

void FillSpecialCharacterGrid(QTableWidget* grid, const std::vector<std::wstring>& characters, int columns) {
    if (!grid)
        return;
    const int count = static_cast<int>(characters.size());
    grid->clear();
    grid->setShowGrid(true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setColumnCount(columns);
    grid->setRowCount(SpecialCharacterRows(count, columns));
    grid->verticalHeader()->setVisible(false);
    for (int c = 0; c < columns; ++c) {
        auto* heading = new QTableWidgetItem(QStringLiteral(" "));
        heading->setTextAlignment(Qt::AlignCenter);
        grid->setHorizontalHeaderItem(c, heading);
        grid->setColumnWidth(c, 30);
    }
    for (int i = 0; i < count; ++i) {
        auto* cell = new QTableWidgetItem(QString::fromStdWString(characters[i]));
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        grid->setItem(i / columns, i % columns, cell);
    }
}
