// The structural pages of the drawing objects' edit sheets: one maker per page kind builds the page over the
// sheet's values of that kind (drafting/StructuralPages.h), which the page shows and writes back on OK; the
// support of a node is edited in the modal support dialog instead of a page. The pages have no owning sheet,
// so they hide their "&Apply" and the sheet's OK applies.
#pragma once

#include "drafting/EditSheet.h"

#include <vector>

class CDravDoc;
class DrawView;
class PropertyPage;
class QWidget;

// The page of kind for the sheet's values (a new page, owned by the sheet it is added to); null when the
// sheet holds no values of that kind or the kind is not a structural page. The pages find their document
// through the program's sheet (CPropSheet) that holds them, else through doc.
PropertyPage* MakeStructuralEditPage(EditSheet::Page kind, EditSheet& sheet, CDravDoc* doc = nullptr);

// The order of the pages: a load's sheet has its input page, the load case and the force drawing; a frame
// element's sheet its element, material, section, stability, matrices and drawing pages.
const std::vector<EditSheet::Page>& StructuralEditPageOrder();

// Runs a structural edit sheet modally: the support dialog for a support's values, else the program's sheet
// with the structural pages of the values (RunEditSheetPages), opening on the sheet's first page. True after
// OK; false, showing nothing, when the sheet holds no structural values.
bool RunStructuralEditSheet(EditSheet& sheet, CDravDoc& doc, DrawView& view, QWidget* parent);
