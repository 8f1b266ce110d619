// The edit commands of the tool windows on the selection of a document, as plain functions: the windows read
// their values and call these. Points come in the view's user coordinates (metres) and are turned into world
// points by the view; angles are degrees. Objects are visited by index up to the count taken before the loop,
// so objects a command appends are not visited; new objects are deselected and appended. A move, copy,
// turn, scale, mirror, offset or array whose result the document file could not keep (a value of a drawing
// record or a node's coordinate beyond MaxFileReal) shows a message naming the command and changes nothing.
#pragma once

#include "core/Pt.h"

#include <vector>

class CDravDoc;
class DrawView;

// With nothing selected: the notice GUI text 40 with OK, the view's selection flag cleared, and true.
bool ReportNothingSelected(CDravDoc& doc, DrawView& view);

// Moves every selected object by to - from; then the nodes' moved marks are cleared, the views redrawn, the
// document modified, the results invalid and the element loads fitted to the lengths. False when nothing was
// selected.
bool MoveSelection(CDravDoc& doc, DrawView& view, const Pt& from, const Pt& to);
// Appends a deselected clone of every selected object displaced by to - from, in world axes as Move takes
// them; redraws and marks modified when a clone was made. The number of clones.
int CopySelection(CDravDoc& doc, DrawView& view, const Pt& from, const Pt& to);
// Turns the selection counter-clockwise by degrees about the base point.
bool RotateSelection(CDravDoc& doc, DrawView& view, const Pt& base, double degrees);
// Scales the selection about the base point; a factor of 0 or below does nothing at all.
bool ScaleSelection(CDravDoc& doc, DrawView& view, const Pt& base, double factor);
// Mirrors the selection about the line from start to end, or reflects it through start; unless deleteOld,
// deselected copies first keep the old places.
bool MirrorSelection(CDravDoc& doc, DrawView& view, const Pt& start, const Pt& end, bool deleteOld,
                     bool pointReflection);
// Appends the parallel objects at distance on the side of the point; redraws and marks modified when one was
// made. The number made, -1 when nothing was selected.
int OffsetSelection(CDravDoc& doc, DrawView& view, double distance, const Pt& side);
// Cuts each selected object between the points, appending the cut-off pieces; always redraws and marks
// modified. The number of pieces, -1 when nothing was selected.
int BreakSelection(CDravDoc& doc, DrawView& view, const Pt& from, const Pt& to);
// Join the document's first picked object with the second; on success everything is deselected, the views
// redrawn and the document modified. False (the picks kept) without two picks or when the join failed.
bool ChamferPicked(CDravDoc& doc, DrawView& view, double firstDistance, double secondDistance);
bool FilletPicked(CDravDoc& doc, DrawView& view, double radius);

// The displacements of a rectangular array, row by row and column by column without (0, 0): (k * column
// distance, j * row distance), in world axes.
std::vector<Pt> RectangularArrayOffsets(int columns, int rows, double columnDistance, double rowDistance);
// The turns of the copies of a polar array in degrees, counter-clockwise positive: -i * angle for i from 1
// to number - 1, so the copies follow each other clockwise.
std::vector<double> PolarArrayTurns(int number, double angle);
// Mode 0 rectangular, 1 polar about the centre (user coordinates). With nothing selected the program's
// message; false then. Redraws and marks modified when an object was visited.
struct ArraySettings {
    int mode = 0;
    int columns = 1, rows = 1;
    double columnDistance = 1.0, rowDistance = 1.0;
    Pt centre;
    double angle = 90.0;
    int number = 2;
};
bool ArraySelection(CDravDoc& doc, DrawView& view, const ArraySettings& settings);

// The distance between two points in single precision, its components and its direction in degrees from
// the x axis towards z, from -90 up to but not including 270; a zero distance has angle 0.
struct Measurement {
    float dx = 0, dz = 0, distance = 0, angle = 0;
};
Measurement Measure(float fromX, float fromZ, float toX, float toZ);

// The UCS window accepts an origin with both coordinates at least 0.
bool IsAcceptedUcsOrigin(float x, float z);
