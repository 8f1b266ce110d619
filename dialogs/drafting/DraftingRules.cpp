// The drawing sheet's and the object pages' decisions.
#include "dialogs/drafting/DraftingRules.h"

#include "core/Format.h"
#include "drafting/DrawRect.h"
#include "drafting/DrawView.h"

#include <cmath>

namespace {
constexpr double PageDegreesToRadians = 3.1415926535897 / 180;
} // namespace

Pt LineSecondPoint(int mode, float startX, float startY, float endX, float endY, float length, float angle) {
    switch (mode) {
    case RelativeEntry:
        return Pt(startX + endX, startY + endY, 0);
    case PolarEntry: {
        const double a = angle * PageDegreesToRadians;
        return Pt(startX + length * std::cos(a), startY + length * std::sin(a), 0);
    }
    default:
        return Pt(endX, endY, 0);
    }
}

FillEnabling ApplyFillRules(FillState& state) {
    FillEnabling enabling;
    if (state.solid) {
        state.hatched = 0;
        state.closed = 1;
        enabling.pattern = false;
        enabling.hatched = false;
    }
    if (state.hatched) {
        state.closed = 1;
        enabling.pattern = true;
    } else {
        enabling.pattern = false;
    }
    if (!state.hatched && !state.solid) {
        state.hideOutline = 0;
        enabling.hideOutline = false;
    }
    return enabling;
}

PolyLineFill FillOfPage(const FillState& state, int patternIndex) {
    PolyLineFill fill;
    fill.closed = state.closed != 0;
    fill.solid = state.solid != 0;
    if (state.hatched)
        fill.hatchPattern = patternIndex >= 0 && patternIndex <= 5 ? patternIndex + 1 : 0;
    fill.hideOutline = state.hideOutline != 0;
    return fill;
}

int HatchListIndex(int hatchPattern) {
    return hatchPattern >= 1 && hatchPattern <= 6 ? hatchPattern - 1 : 0;
}

double RadiusOfSize(float size, int sizeKind) {
    return sizeKind == 1 ? size / 2.0 : size;
}

RectGeometry RectOfCorners(DrawView& view, float x1, float y1, float x2, float y2) {
    RectGeometry rect;
    rect.width = std::fabs(x2 - x1);
    rect.height = std::fabs(y2 - y1);
    rect.centre = CornersMidpoint(view, x1, y1, x2, y2);
    return rect;
}

RectGeometry RectOfCentre(DrawView& view, float centreX, float centreY, float length, float height) {
    const Pt c = view.UcsToWorld(Pt(centreX, centreY, 0));
    return {Pt(c.x, c.y, 0), length, height};
}

int SpecialCharacterRows(int count, int columns) {
    return count > 0 && columns > 0 ? (count + columns - 1) / columns : 0;
}

int SpecialCharacterIndex(int row, int column, int columns, int count) {
    if (row < 0 || column < 0 || column >= columns)
        return -1;
    const int index = row * columns + column;
    return index < count ? index : -1;
}

bool HasVisibleText(const std::wstring& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L'\\' && i + 1 < text.size() && text[i + 1] == L'n') {
            ++i;
            continue;
        }
        if (c != L' ' && c != L'\r' && c != L'\n')
            return true;
    }
    return false;
}

std::wstring ToLineFeeds(const std::wstring& crlf) {
    std::wstring out;
    for (std::size_t i = 0; i < crlf.size(); ++i)
        if (!(crlf[i] == L'\r' && i + 1 < crlf.size() && crlf[i + 1] == L'\n'))
            out += crlf[i];
    return out;
}

std::wstring ToCrLf(const std::wstring& lineFeeds) {
    std::wstring out;
    for (std::size_t i = 0; i < lineFeeds.size(); ++i) {
        if (lineFeeds[i] == L'\n' && (i == 0 || lineFeeds[i - 1] != L'\r'))
            out += L'\r';
        out += lineFeeds[i];
    }
    return out;
}

std::wstring FixedNumber(double value, int decimals) {
    const std::wstring text = FormatScreenNumber(value, decimals);
    return text.empty() ? text : text.substr(1);
}

double GraphLength(float startX, float startY, float endX, float endY) {
    return std::hypot(static_cast<double>(endX) - startX, static_cast<double>(endY) - startY);
}

bool IsGraphPositionAccepted(double position, double length) {
    return length >= position;
}
