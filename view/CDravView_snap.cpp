// CDravView: object snap, grid snap and snap to grips of every entered point, the object under a point, the
// snap and grid commands and the status panes of the drawing aids.
#include "view/CDravView.h"

#include "document/CDravDoc.h"
#include "core/Format.h"
#include "drafting/Layer.h"
#include "view/CMainFrame.h"

#include <cmath>
#include <cwchar>

namespace {
// One coordinate on the snap grid: the remainder of the division decides between the two grid lines, half
// a step or more going away from zero. The quotient is truncated as a double, so that a coordinate far
// beyond the range of an int still snaps.
double SnapCoordinate(double v, double step) {
    // fmod keeps the sign of v, so both signs round alike. With a step of 5, 7.4 leaves 2.4, which
    // is under half a step, and gives 5; -7.5 leaves -2.5, which becomes -5 and gives -1 * 5 - 5 =
    // -10.
    double rest = std::fmod(v, step);
    const double whole = std::trunc(v / step);
    if (std::abs(rest) >= 0.5 * step)
        rest = rest > 0.0 ? step : -step;
    else
        rest = 0.0;
    return whole * step + rest;
}

QString Printed(const wchar_t* format, const std::wstring& label, double a, double b) {
    wchar_t text[256];
    // swprintf returns a negative number when the text does not fit the buffer; the result is then
    // an empty string, not a cut one.
    const int n = std::swprintf(text, 256, format, label.c_str(), a, b);
    return n < 0 ? QString() : QString::fromWCharArray(text, n);
}
} // namespace

// Both spacings must be non-zero because each is a divisor; SnapPoint returns before this call
// when one is below 1e-9. The z of the result is 0 whatever came in.
Pt CDravView::GridSnap(const Pt& ucs, const Pt& spacing) {
    return Pt(SnapCoordinate(ucs.x, spacing.x), SnapCoordinate(ucs.y, spacing.y), 0.0);
}

// Object snap comes first and ends the method, hit or miss. Grid and grips are tried only when
// snapMode is 0 or the document holds no objects.
Pt CDravView::SnapPoint(gfx::Point p) {
    const Pt w = ClientToWorld(p);
    const DravViewSettings& s = Settings();
    // No spacing switches every kind of snapping off.
    if (s.snapSpacing.x < 1e-9 || s.snapSpacing.y < 1e-9 || !document)
        return w;
    if (document->GetObjectCount() > 0 && snapMode != 0) {
        // p is still in client coordinates, hence the last argument. A miss returns the raw point
        // and does not fall back to the grid.
        DrawObj* object = FindObjectAt(p, false, true);
        if (!object)
            return w;
        switch (snapMode) {
        case 1:
            return object->SnapEndpoint(w);
        case 2:
            return object->SnapMidpoint(w);
        case 3:
            return object->SnapCenter(w);
        case 4:
            return object->SnapNode(w);
        case 5:
            return object->SnapQuadrant(w);
        case 6: {
            // The intersection needs a partner, looked up at the same point with the second flag
            // set; without one the raw point stands.
            DrawObj* other = FindObjectAt(p, true, true);
            return other ? object->SnapIntersection(w, other) : w;
        }
        case 7:
            return object->SnapInsertionPoint(w);
        case 8:
            return object->SnapPerpendicular(w, referencePoint);
        case 9:
            return object->SnapTangent(w, referencePoint);
        case 10:
            return object->SnapNearest(w);
        default:
            return w;
        }
    }
    Pt r = w;
    // The grid lies in the user coordinate system, so the point is taken there, rounded and
    // brought back. Rounding w directly would ignore the origin and angle of that system.
    if (s.snap)
        r = UcsToWorld(GridSnap(WorldToUcs(w), s.snapSpacing));
    if (s.gripSnap && document->GetObjectCount() > 0) {
        // The nearest grip within reach; without one the grid point (with Snap on) stands.
        double best = s.gripSnapDist;
        Pt candidate = r;
        for (int i = 0; i < document->GetObjectCount(); ++i) {
            DrawObj* object = document->GetObject(i);
            const Layer* layer = object->GetLayer();
            if (!layer || !layer->visible || layer->locked)
                continue;
            const Pt g = object->GetNearestKeyPoint(w);
            // Measured in the plane and from the raw point w, so the grid rounding of r has no
            // influence on which grip wins. With a reach of 10 and grips at 6, 4 and 4, best falls
            // to 6 and then 4, and the first grip at 4 stays; one at exactly 10 is out of reach.
            const double d = std::sqrt((w.x - g.x) * (w.x - g.x) + (w.y - g.y) * (w.y - g.y));
            if (d < best) {
                best = d;
                candidate = g;
            }
        }
        return candidate;
    }
    return r;
}

DrawObj* CDravView::FindObjectAt(gfx::Point p, bool second, bool client) {
    if (!document)
        return nullptr;
    return document->FindObjectNear(client ? ClientToWorld(p) : ScreenToWorld(p), second);
}

void CDravView::UpdateStatusPanes() {
    if (!mainFrame || !document || !mainFrame->Panes())
        return;
    const DravViewSettings& s = Settings();
    SetStatusText(
        5, s.grid ? Printed(L"%ls: %.2f/%.2f", document->GetGuiText(129), s.gridSpacing.x, s.gridSpacing.y)
                  : QString());
    const std::wstring snapLabel = document->GetGuiText(130);
    // One pane serves three kinds of snap. Grid snap hides grip snap when both are on. Modes 1 to
    // 10 read the texts 184 to 193, directly below the grip text 194.
    QString snap;
    if (s.snap)
        snap = Printed(L"%ls: %.2f/%.2f", snapLabel, s.snapSpacing.x, s.snapSpacing.y);
    else if (s.gripSnap)
        snap = QString::fromStdWString(snapLabel + L": " + document->GetGuiText(194));
    else if (snapMode != 0)
        snap = QString::fromStdWString(snapLabel + L": " + document->GetGuiText(183 + snapMode));
    SetStatusText(4, snap);
    const TextStyle* text = document->GetTextStyle(document->currentTextStyle);
    SetStatusText(2, text ? QString::fromStdWString(text->GetName()) : QString());
    const DimensionStyle* dimension = document->GetDimensionStyle(document->currentDimensionStyle);
    SetStatusText(3, dimension ? QString::fromStdWString(dimension->GetName()) : QString());
    SetStatusText(9, QString::fromStdWString(FormatScreenNumber(document->model.ElapsedSeconds, 1) + L" s"));
}

bool CDravView::IsSnapOn() {
    const DravViewSettings& s = Settings();
    return snapMode != 0 || s.snap || s.gripSnap;
}

// Choosing the active mode again switches it off. Choosing another one switches grid and grip snap
// off, as SnapPoint would not reach them.
void CDravView::OnObjectSnap(int mode) {
    DravViewSettings& s = Settings();
    if (snapMode == mode) {
        snapMode = 0;
    } else {
        snapMode = mode;
        s.snap = 0;
        if (s.gripSnap) {
            s.gripSnap = 0;
            OnRedraw();
        }
    }
    UpdateStatusPanes();
}

// Switching grid snap on ends object snap but leaves grip snap alone: SnapPoint can use both, with
// the grid point as the fallback.
void CDravView::OnSnap() {
    DravViewSettings& s = Settings();
    s.snap = !s.snap;
    if (s.snap)
        snapMode = 0;
    OnRedraw();
}

void CDravView::OnSnapToGrips() {
    DravViewSettings& s = Settings();
    s.gripSnap = !s.gripSnap;
    if (s.gripSnap)
        snapMode = 0;
    OnRedraw();
}

void CDravView::OnGrid() {
    DravViewSettings& s = Settings();
    s.grid = !s.grid;
    OnRedraw();
}

void CDravView::OnRays() {
    display.gridRays = !display.gridRays;
    OnRedraw();
}
