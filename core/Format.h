// Number, unit and colour formatting shared by the report, the input dialogs, the result bar and the model.
#pragma once

#include <string>

#include "core/Globals.h"

// Unit labels of forces, moments and line loads; kN is the program-wide force-unit setting.
std::wstring ForceUnitLabel(bool kN = Globals.kN);
std::wstring MomentUnitLabel(bool kN = Globals.kN);
std::wstring LineLoadUnitLabel(bool kN = Globals.kN);

// " %.<decimals>f" of the C locale: a leading blank, then the value in fixed notation with the decimal point,
// whatever the process locale. decimals is held to 0..9, the range a one-digit precision can name. For the
// report, the model's texts and files.
std::wstring FormatNumber(double value, int decimals);

// FormatNumber with the decimal separator of the current numeric locale, which follows the user-interface
// language: for numbers shown in the dialogs, the bars and the drawing, which the dialogs read back in that
// locale.
std::wstring FormatScreenNumber(double value, int decimals);

// Rounds an entered value to hundredths in single precision, deciding by the third decimal alone (1.2349
// gives 1.23, 1.235 gives 1.24); a magnitude below 0.005 gives 0. Negative values round like their magnitude.
float RoundToHundredths(float value);

// "RGB " and the red, green and blue bytes of a Windows colour value (red lowest) as FormatNumber(c, 0),
// separated by ".".
std::wstring ColorText(int color);

// A copy of path with every backslash replaced by a slash.
std::wstring BackslashesToSlashes(std::wstring path);
