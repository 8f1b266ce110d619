// The pages of the drawing objects' edit sheets: one maker per page kind builds the page over the sheet's
// values of that kind, which the page shows and writes back on OK (a page never shown leaves them as they
// are). The graph and the node point have no page: their edits run the graph and point dialogs.
#pragma once

#include "drafting/EditSheet.h"

#include <functional>
#include <vector>

class CDravDoc;
class DrawView;
class PropertyPage;
class QWidget;

// The page of kind for the sheet's values (a new page, owned by the sheet it is added to); null when the
// sheet holds no values of that kind or the kind is not a drafting page.
PropertyPage* MakeDraftingEditPage(EditSheet::Page kind, EditSheet& sheet);

// The order of the pages in a sheet: the common properties (or, for a text, its layer and style) first, the
// object's own page, the styles last.
const std::vector<EditSheet::Page>& DraftingEditPageOrder();

// A node's point through EPointDlg with the values' caption, label and acceptance check; true after OK, with
// the entered point in the values.
bool RunNodePoint(NodePointPage& values, QWidget* parent);

// The page of a kind for a sheet's values, or null; the view's registry of page makers is one.
using EditPageSource = std::function<PropertyPage*(EditSheet::Page kind, EditSheet& sheet)>;

// Runs the edit sheet of a drawing object modally over the document: the program's sheet (`CPropSheet`)
// with the pages that make gives for the kinds of order, opening on the sheet's first page; a graph's values
// run the graph dialog, a node's point EPointDlg. True after OK, when the values hold what the user entered.
bool RunEditSheetPages(EditSheet& sheet, CDravDoc& doc, DrawView& view, QWidget* parent,
                       const std::vector<EditSheet::Page>& order, const EditPageSource& make);

// The same with the drafting pages alone.
bool RunDraftingEditSheet(EditSheet& sheet, CDravDoc& doc, DrawView& view, QWidget* parent);
