// The pages of the drawing objects' edit sheets: one maker per page kind builds the page over the sheet's
// values of that kind, which the page shows and writes back on OK (a page never shown leaves them as they
// are). The graph has no page: its edit runs the graph dialog.
#pragma once

#include "drafting/EditSheet.h"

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

// Runs the edit sheet of a drawing object modally over the document: the program's sheet with the pages of
// the values present, in order, opening on the sheet's first page; a graph's values run the graph dialog, a
// node's point EPointDlg. True after OK, when the values hold what the user entered.
bool RunDraftingEditSheet(EditSheet& sheet, CDravDoc& doc, DrawView& view, QWidget* parent);
