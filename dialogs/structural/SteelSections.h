// The steel section dialogs' data and rules: per section type the dimension rows, the picture and the
// variant boxes the two dialogs show; a section's dimensions in mm and back; the label rules and the rename
// of a section with every element reference to it.
#pragma once

#include <string>

class CDravDoc;
class Section;

// What the dialogs show of one steel section type (2 to 9). Picture fields are control ids of the two
// templates, 207 "Standard Steel Sections" and 301 "Steel Section"; the tf row shows t for hollow sections.
struct SteelTypeLayout {
    int type;
    bool b, tf, tw, r, r2, r3; // rows besides h; r3 only in 301
    bool thickness;            // the tf row holds the wall thickness t
    bool coldFormedBox;
    bool halfBox; // 207: an I can be taken as the T cut from it
    int picture207, halfPicture207;
    int picture301, halfPicture301;
    bool bendBox;
};

// The layout of a steel type; null for any other type.
const SteelTypeLayout* SteelLayoutOf(int type);
// Every picture control of the two templates.
inline constexpr int SteelPictures207[] = {1069, 1075, 1068, 1071, 1070, 1078, 1072, 1074, 1079};
inline constexpr int SteelPictures301[] = {1069, 1082, 1068, 1071, 1070, 1078, 1080, 1081, 1079, 1072};

// A steel section's dimensions in mm (tf holds t of a hollow section, r the root radius r1 of a T).
struct SteelDimensions {
    float h = 0, b = 0, tf = 0, tw = 0, r = 0, r2 = 0, r3 = 0;
};
// The dimensions the layout shows; a half I shows the depth of the half.
SteelDimensions SteelDimensionsOf(const Section& section);

// Blanks become "_"; with bend the label gets "zz" unless it ends so, without bend a final "zz" goes; a
// label of two characters or fewer keeps its end.
std::wstring AdjustSteelLabel(std::wstring label, bool bend);

// The edit of a model steel section as "Steel Section" takes it after OK.
struct SteelSectionEdit {
    std::wstring series;
    std::wstring label;
    SteelDimensions dimensions; // mm as shown
    bool bend = false;
};
// 0 when the edit was written (section renamed with every element reference, dimensions in m, rotated
// flag by type); otherwise the label was refused: GUI text 207 for a label shorter than two characters,
// -1 for a label that another section of the series has ("Label is used, already."), shown here; nothing
// changed.
int ApplySteelSectionEdit(CDravDoc& doc, Section& section, const SteelSectionEdit& edit);
