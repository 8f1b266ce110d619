// The rules of the table managers (layers, dimension styles, text styles) and their choosers as plain
// functions: what a cell shows, which entry becomes current, and which typed values are stored. Lengths are
// shown in millimetres and stored in metres.
#pragma once

#include <optional>
#include <string>

class DimensionStyle;

// "✓" when on, else "-".
std::wstring FlagMark(bool on);
// The pen widths of the thickness classes 1 to 5: "0.18" to "0.70"; any other class "0.18".
std::wstring ThicknessText(int thickness);
// The GUI text naming a line type: 0 to 4 give 33, 34, 69, 35, 36; any other value 33.
int LineTypeTextNumber(int lineType);
// The GUI text naming a tick kind: 0 to 6 give 171, 172, 146, 173, 249, 250, 251; any other value 171.
int TickTypeTextNumber(int tickType);
// The next tick kind; 6 wraps to 0.
int NextTickType(int tickType);
// value in fixed notation with the decimals ("%.<decimals>f"), the decimal separator of the numeric locale.
std::wstring FixedText(double value, int decimals);

// Whether the current entry may be deleted: one of the user's entries (the first entries of the table, count
// of them), but not the first, which stays.
bool CanDeleteEntry(int current, int count);
// The current index after deleting entry current of count entries: one back when it was the last.
int CurrentAfterDelete(int current, int count);

// How a click on a value column of the dimension-style list edits the value: through the one-number entry
// dialog with a label, the value shown and a range, or (label 0) by toggling or stepping.
struct DimStyleEntry {
    int label = 0;            // GUI text of the entry dialog's label, 0: no dialog
    bool millimetres = false; // " [mm]:" after the label, shown × 1000 and stored ÷ 1000
    float minimum = 0, maximum = 0;
};
// The entry of column 1 to 10; nothing for column 0 or beyond 10.
std::optional<DimStyleEntry> DimStyleEntryOf(int column);
// The value shown in the entry dialog of the column.
float DimStyleEntryValue(const DimensionStyle& style, int column);
// Stores the value accepted by the entry dialog of the column where its rule takes it: scales and lengths
// only above 0 (the text position any value), the decimals from 0 truncated. False when it was dropped.
bool StoreDimStyleEntry(DimensionStyle& style, int column, float value);
// The columns without a dialog: 4 steps the tick kind, 10 toggles the automatic unit.
void StepDimStyleColumn(DimensionStyle& style, int column);

// A text height or width typed in millimetres, in metres when it lies strictly between 0.0009 m and 0.101 m;
// nothing otherwise.
std::optional<double> TextSizeMetres(float millimetres);
