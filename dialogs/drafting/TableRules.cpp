// The rules of the table managers and their choosers.
#include "dialogs/drafting/TableRules.h"

#include "core/Format.h"
#include "drafting/DimensionStyle.h"

std::wstring FlagMark(bool on) {
    return on ? L"\u2713" : L"-";
}

std::wstring ThicknessText(int thickness) {
    static const wchar_t* const widths[] = {L"0.18", L"0.25", L"0.35", L"0.50", L"0.70"};
    return thickness >= 1 && thickness <= 5 ? widths[thickness - 1] : widths[0];
}

int LineTypeTextNumber(int lineType) {
    static constexpr int texts[] = {33, 34, 69, 35, 36};
    return lineType >= 0 && lineType <= 4 ? texts[lineType] : texts[0];
}

int TickTypeTextNumber(int tickType) {
    static constexpr int texts[] = {171, 172, 146, 173, 249, 250, 251};
    return tickType >= 0 && tickType <= 6 ? texts[tickType] : texts[0];
}

int NextTickType(int tickType) {
    return tickType >= 6 ? 0 : tickType + 1;
}

std::wstring FixedText(double value, int decimals) {
    return FormatScreenNumber(value, decimals).substr(1);
}

bool CanDeleteEntry(int current, int count) {
    return current >= 1 && current < count;
}

int CurrentAfterDelete(int current, int count) {
    return current >= count - 1 ? current - 1 : current;
}

namespace {
// The length fields of the columns 5 to 9, in metres.
double DimensionStyle::*LengthField(int column) {
    switch (column) {
    case 5:
        return &DimensionStyle::TickSize;
    case 6:
        return &DimensionStyle::TxtVertPos;
    case 7:
        return &DimensionStyle::DimLineExt;
    case 8:
        return &DimensionStyle::ExtLineExt;
    case 9:
        return &DimensionStyle::ExtLineOffset;
    default:
        return nullptr;
    }
}
} // namespace

std::optional<DimStyleEntry> DimStyleEntryOf(int column) {
    switch (column) {
    case 1:
        return DimStyleEntry{155, false, 1e-10f, 1e20f};
    case 2:
        return DimStyleEntry{156, false, 0, 9};
    case 3:
        return DimStyleEntry{157, false, 1e-10f, 1e20f};
    case 4:
    case 10:
        return DimStyleEntry{};
    case 5:
        return DimStyleEntry{159, true, 0, 100};
    case 6:
        return DimStyleEntry{160, true, -100, 100};
    case 7:
        return DimStyleEntry{161, true, 0, 100};
    case 8:
        return DimStyleEntry{162, true, 0, 100};
    case 9:
        return DimStyleEntry{163, true, 0, 100};
    default:
        return std::nullopt;
    }
}

float DimStyleEntryValue(const DimensionStyle& style, int column) {
    switch (column) {
    case 1:
        return static_cast<float>(style.AutoTextScale);
    case 2:
        return static_cast<float>(style.AutoTextDec);
    case 3:
        return static_cast<float>(style.Scale);
    default:
        if (double DimensionStyle::*length = LengthField(column))
            return static_cast<float>(style.*length * 1000.0);
        return 0;
    }
}

bool StoreDimStyleEntry(DimensionStyle& style, int column, float value) {
    switch (column) {
    case 1:
    case 3:
        if (!(value > 0))
            return false;
        (column == 1 ? style.AutoTextScale : style.Scale) = value;
        return true;
    case 2:
        if (!(value >= 0))
            return false;
        style.AutoTextDec = static_cast<int>(value);
        return true;
    default:
        break;
    }
    double DimensionStyle::*length = LengthField(column);
    // The text position may lie on either side of the dimension line; the other lengths must not vanish.
    if (!length || (column != 6 && !(value > 0)))
        return false;
    style.*length = value / 1000.0;
    return true;
}

void StepDimStyleColumn(DimensionStyle& style, int column) {
    if (column == 4)
        style.TickType = NextTickType(style.TickType);
    else if (column == 10)
        style.AutoUnit = !style.AutoUnit;
}

std::optional<double> TextSizeMetres(float millimetres) {
    const double metres = millimetres / 1000.0;
    if (metres > 0.0009 && metres < 0.101)
        return metres;
    return std::nullopt;
}
