// The decisions of the drawing sheet and the object pages as plain functions: where the line page's second
// point lies, how the fill settings of a polyline constrain each other, which rectangle the rectangle page
// describes, how the special-character grids are laid out and how the graph dialog checks a row. Points are
// in user coordinates unless a function says otherwise; angles in degrees.
#pragma once

#include "core/Pt.h"

#include <string>

class DrawView;

// The line page's entry modes.
enum LineEntryMode { AbsoluteEntry = 0, RelativeEntry = 1, PolarEntry = 2 };

// The second point of a line: the end fields (absolute), the start plus the end fields (relative), or length
// and angle from the start (polar), with pi as the page takes it.
Pt LineSecondPoint(int mode, float startX, float startY, float endX, float endY, float length, float angle);

// The fill check boxes of the line and polyline pages (0 or 1 each).
struct FillState {
    int closed = 0;
    int solid = 0;
    int hatched = 0;
    int hideOutline = 0;
};

// Which fill controls may be used.
struct FillEnabling {
    bool hatched = true;
    bool pattern = true;
    bool hideOutline = true;
};

// Solid clears hatched and closes the outline; hatched closes it; hiding the outline needs a fill and is
// cleared without one. The closed box itself stays usable.
FillEnabling ApplyFillRules(FillState& state);

// The fill of a polyline as the page's settings give it: solid fills with hatch pattern 0; hatched takes
// pattern list position + 1 (patterns 1 to 6; another position 0); neither leaves pattern 0.
struct PolyLineFill {
    bool closed = false;
    bool solid = false;
    int hatchPattern = 0;
    bool hideOutline = false;
};
PolyLineFill FillOfPage(const FillState& state, int patternIndex);

// The pattern list position of a polyline's hatch pattern: pattern - 1 for patterns 1 to 6, else 0.
int HatchListIndex(int hatchPattern);

// The circle and arc pages: the size is the radius (kind 0) or the diameter (kind 1).
double RadiusOfSize(float size, int sizeKind);

// The rectangle of the rectangle page in world coordinates.
struct RectGeometry {
    Pt centre;
    double width = 0;
    double height = 0;
};
// By corners: width and height are the typed differences (single precision), the centre the corners' world
// midpoint; by length and height: the centre point converted to the world.
RectGeometry RectOfCorners(DrawView& view, float x1, float y1, float x2, float y2);
RectGeometry RectOfCentre(DrawView& view, float centreX, float centreY, float length, float height);

// The rows of a special-character grid: as many as the characters need.
int SpecialCharacterRows(int count, int columns);
// The character index of a grid cell; -1 for a negative row or column or an index beyond the characters.
int SpecialCharacterIndex(int row, int column, int columns, int count);

// A text holds more than blanks and line breaks (escaped "\n" or real ones).
bool HasVisibleText(const std::wstring& text);

// The text page keeps CR LF line breaks; its edit control shows line feeds.
std::wstring ToLineFeeds(const std::wstring& crlf);
std::wstring ToCrLf(const std::wstring& lineFeeds);

// "%.<decimals>f" in the current numeric locale, as the vertex and graph lists and questions show numbers.
std::wstring FixedNumber(double value, int decimals);

// The graph dialog: the length of the base line as typed, and whether a row's position lies on it (a
// negative position is accepted).
double GraphLength(float startX, float startY, float endX, float endY);
bool IsGraphPositionAccepted(double position, double length);
