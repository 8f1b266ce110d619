// The pages of the drawing objects' edit sheets, by kind: each maker builds the page for the values of an
// edit sheet (nullptr when the sheet holds none for it); the page fills itself from them and writes them back
// on OK. The registry starts with the pages of the drafting and the structural dialogs, and SetEditPageMaker
// replaces or removes one; CDravView::RunEditSheet shows the registered ones, and runs a graph's or a node's
// values through their dialogs.
#pragma once

#include "drafting/EditSheet.h"

#include <functional>
#include <vector>

class PropertyPage;

using EditPageMaker = std::function<PropertyPage*(EditSheet& sheet)>;

// Replaces the maker of a page kind; an empty maker removes it.
void SetEditPageMaker(EditSheet::Page kind, EditPageMaker maker);
const EditPageMaker* FindEditPageMaker(EditSheet::Page kind);
// The order of the pages in a sheet: the common properties first, the object's own pages, the styles last;
// a frame element's pages follow in the order of its sheet.
const std::vector<EditSheet::Page>& EditPageOrder();
