// The lists that the drafting pages offer: the user's layers and text styles (those before the document's
// first application entry; the program's own are never offered), all dimension styles, lists of GUI texts,
// and the special-character grids of the text and dimension pages.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <QString>

class CDravDoc;
class QListWidget;
class QTableWidget;

std::vector<std::wstring> UserLayerNames(CDravDoc& doc);
std::vector<std::wstring> UserTextStyleNames(CDravDoc& doc);
std::vector<std::wstring> DimensionStyleNames(CDravDoc& doc);

// Replaces the entries of a list.
void FillList(QListWidget* list, const std::vector<std::wstring>& entries);
// The GUI texts of the numbers, in this order; empty texts without a document.
std::vector<std::wstring> GuiTexts(const CDravDoc* doc, std::initializer_list<int> numbers);

// The special characters that the application read at start-up, in their order. The application installs
// the source; without one there are none.
using SpecialCharacterSource = std::function<std::vector<std::wstring>()>;
void SetSpecialCharacterSource(SpecialCharacterSource source);
std::vector<std::wstring> SpecialCharacters();

// The special-character grid of the text and dimension pages over a table control: equal columns of 30
// pixels under a blank heading, grid lines and whole-row selection; cell (row, column) holds character
// row × columns + column, with as many rows as the characters need. A click on a character's cell hands the
// character to insert; every click, also beside the characters, then calls focus.
class SpecialCharacterGrid {
public:
    using Insert = std::function<void(const QString& character)>;
    using Focus = std::function<void()>;

    SpecialCharacterGrid(QTableWidget* table, int columns, Insert insert, Focus focus);

    // Takes the characters from the source and fills the table.
    void Fill();
    void OnCellClicked(int row, int column);
    // The row last clicked or changed to.
    int GetSelectedRow() const { return selectedRow; }

private:
    QTableWidget* table; // not owned: a control of the page
    int columns;
    Insert insert;
    Focus focus;
    std::vector<std::wstring> characters;
    int selectedRow = 0;
};
