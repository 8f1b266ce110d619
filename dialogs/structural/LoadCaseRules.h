// The decisions of the load-case page as plain functions over the document: the type texts and their cycle,
// the comment rule, the legend, and New and Delete with everything that goes with a load case (its layer, its
// result layers, its loads and their symbols, its entries in the combinations).
#pragma once

#include <string>

class CDravDoc;

// The longest comment a load case or a combination keeps (the reader takes more, the column edit no more).
inline constexpr int MaxCommentLength = 127;

// The GUI text of a load-case type: 8, 9, 10, 11, 235, 236, 237, 5 for types 1 to 8; 0 for any other type.
int LoadCaseTypeTextNumber(int type);
// The type text under the document's language; empty for an unknown type.
std::wstring LoadCaseTypeText(const CDravDoc& doc, int type);
// The type a click in the type column gives: 1, 2, ... 8, then 1 again.
inline int NextLoadCaseType(int type) {
    return type > 7 ? 1 : type + 1;
}

// A comment as stored: its first MaxCommentLength characters; cut tells whether anything was dropped.
struct StoredComment {
    std::wstring text;
    bool cut = false;
};
StoredComment StoreComment(const std::wstring& typed);

// The legend of a load case: GUI text 143, " [kN] - " (or " [N] - " without the kN setting) and its name.
std::wstring LoadCaseLegend(const CDravDoc& doc, const std::wstring& name);

// New: a load case of the first free name appended to the model and made current, its result layers and
// (when missing) its own layer made, the node results extended; the document marked modified and the results
// invalid. The new load case's index.
int AddNewLoadCase(CDravDoc& doc);

// The type column of load case index: every case but the first steps to its next type; false (nothing
// changed, the document not marked) for the first or a missing one.
bool CycleLoadCaseType(CDravDoc& doc, int index);

// Delete refuses the load case named "LC01" with GUI text 84; 0 for any other.
int LoadCaseDeletionNotice(const std::wstring& name);
// Delete of load case index after the user agreed: the symbols of its loads and the loads (also those
// without a symbol), its entries in every combination, the load case and its result layers go; the layer of
// its name stays. The current load case becomes the one before it (the first stays the first); the document
// is marked modified, the results are invalid and the result graphics are removed. The new current index; -1
// when there is no load case at index or it is refused (nothing changed).
int DeleteLoadCase(CDravDoc& doc, int index);
