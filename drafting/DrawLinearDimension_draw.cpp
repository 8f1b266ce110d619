// DrawLinearDimension: drawing the extension and dimension lines, the end marks and the text; the redraw and
// selection rectangles and the hit region.
#include "drafting/DrawLinearDimension.h"

#include "core/Pi.h"
#include "drafting/Attribute.h"
#include "drafting/DimensionStyle.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawView.h"
#include "drafting/TextStyle.h"
#include "platform/gfx/DeviceContext.h"

#include <algorithm>
#include <cmath>

namespace {

void Segment(gfx::DeviceContext& dc, gfx::Point a, gfx::Point b) {
    dc.MoveTo(a);
    dc.LineTo(b);
}

// Device lengths of the style's sizes.
struct StyleLengths {
    double ox, oy, ex, ey, jx, jy, tx, ty;
};

StyleLengths ScaledLengths(const DimensionStyle& style, double ux, double uy) {
    const double o = style.Scale * style.ExtLineOffset;
    const double e = style.Scale * style.ExtLineExt;
    const double j = style.Scale * style.DimLineExt;
    const double t = style.Scale * style.TickSize;
    return {o * ux, o * uy, e * ux, e * uy, j * ux, j * uy, t * ux, t * uy};
}
} // namespace

void DrawLinearDimension::Draw(DrawView& view, gfx::DeviceContext& dc) {
    if (firstPoint.IsEqual(secondPoint) || !document || !document->GetAttribute(attributeIndex))
        return;
    const int penWidth = view.GetPenWidth(dc, attributeIndex, layerName, selected);
    const gfx::Pen old = dc.SelectPen(MakeLinePen(view, dc));
    view.OnPrepareDC(dc);
    if (GetDimensionStyle()) {
        double c = 1;
        double s = 0;
        DrawLines(view, dc, c, s);
        DrawEndMarks(view, dc, c, s, penWidth);
        DrawText(view, dc);
        if (WantsGrips(view)) {
            for (const Pt& p : {firstPoint, secondPoint, lineStart, lineEnd, textPosition})
                view.DrawGrip(dc, p);
        }
    }
    dc.SelectPen(old);
}

void DrawLinearDimension::DrawLines(DrawView& view, gfx::DeviceContext& dc, double& c, double& s) {
    const DimensionStyle& style = *GetDimensionStyle();
    const StyleLengths l = ScaledLengths(style, view.GetUnitsPerMetreX(dc), view.GetUnitsPerMetreY(dc));
    const gfx::Point F = view.WorldToScreen(firstPoint);
    const gfx::Point G = view.WorldToScreen(secondPoint);
    const gfx::Point S = view.WorldToScreen(lineStart);
    const gfx::Point E = view.WorldToScreen(lineEnd);

    if (orientation == 0) {
        c = 1;
        s = 0;
        auto extension = [&](gfx::Point from, gfx::Point on, bool above) {
            if (above)
                Segment(dc, gfx::Moved(from, 0, -l.oy), gfx::Moved({from.x, on.y}, 0, -l.ey));
            else
                Segment(dc, gfx::Moved(from, 0, l.oy), gfx::Moved({from.x, on.y}, 0, l.ey));
        };
        extension(F, S, lineStart.y > firstPoint.y);
        extension(G, E, lineEnd.y > secondPoint.y);
        Segment(dc, gfx::Moved(S, -l.jx, 0), gfx::Moved(E, l.jx, 0));
        return;
    }
    if (orientation == 1) {
        c = 0;
        s = 1;
        auto extension = [&](gfx::Point from, gfx::Point on, bool left) {
            if (left)
                Segment(dc, gfx::Moved(from, -l.ox, 0), gfx::Moved({on.x, from.y}, -l.ex, 0));
            else
                Segment(dc, gfx::Moved(from, l.ox, 0), gfx::Moved({on.x, from.y}, l.ex, 0));
        };
        extension(F, S, lineStart.x < firstPoint.x);
        extension(G, E, lineEnd.x < secondPoint.x);
        Segment(dc, gfx::Moved(S, 0, l.jy), gfx::Moved(E, 0, -l.jy));
        return;
    }
    if (orientation != 2 && orientation != 3)
        return;

    double k1 = 1;
    double k2 = 1;
    if (orientation == 2) {
        const double a = firstPoint.AngleTo(secondPoint);
        c = std::cos(a);
        s = std::sin(a);
        bool left = false;
        if (std::fabs(a - 3 * Pi13 / 2) < 0.0001)
            left = lineStart.x > firstPoint.x;
        else if (a > Pi13 / 2 && a <= 3 * Pi13 / 2)
            left = lineStart.y <= firstPoint.y;
        else if (std::fabs(a - Pi13 / 2) < 0.0001)
            left = lineStart.x < firstPoint.x;
        else
            left = lineStart.y > firstPoint.y;
        k1 = k2 = left ? -1 : 1;
    } else {
        // Rotated: the line's own direction, and each extension line toward its own foot.
        const double b = lineStart.IsEqual(lineEnd) ? DegToRad(rotationAngle) : GetLineAngle();
        c = std::cos(b);
        s = std::sin(b);
        auto side = [&](const Pt& origin, const Pt& foot) {
            const double cross = c * (foot.y - origin.y) - s * (foot.x - origin.x);
            return cross > 0 ? -1.0 : 1.0;
        };
        k1 = side(firstPoint, lineStart);
        k2 = side(secondPoint, lineEnd);
    }
    Segment(dc, gfx::Moved(F, k1 * l.ox * s, k1 * l.oy * c), gfx::Moved(S, k1 * l.ex * s, k1 * l.ey * c));
    Segment(dc, gfx::Moved(G, k2 * l.ox * s, k2 * l.oy * c), gfx::Moved(E, k2 * l.ex * s, k2 * l.ey * c));
    Segment(dc, gfx::Moved(S, -l.jx * c, l.jy * s), gfx::Moved(E, l.jx * c, -l.jy * s));
}

void DrawLinearDimension::DrawEndMarks(DrawView& view, gfx::DeviceContext& dc, double c, double s,
                                       int penWidth) {
    const DimensionStyle& style = *GetDimensionStyle();
    const StyleLengths l = ScaledLengths(style, view.GetUnitsPerMetreX(dc), view.GetUnitsPerMetreY(dc));
    const gfx::Point S = view.WorldToScreen(lineStart);
    const gfx::Point E = view.WorldToScreen(lineEnd);
    const double kx = 0.35355 * l.tx;
    const double ky = 0.35355 * l.ty;
    auto stroke = [&](gfx::Point p) {
        Segment(dc, gfx::Moved(p, (c - s) * kx, (-c - s) * ky), gfx::Moved(p, (s - c) * kx, (c + s) * ky));
    };
    auto crossStroke = [&](gfx::Point p) {
        Segment(dc, gfx::Moved(p, (-c - s) * kx, (s - c) * ky), gfx::Moved(p, (c + s) * kx, (c - s) * ky));
    };
    auto circle = [&](gfx::Point p, double radius) {
        view.DrawArc(dc, view.ScreenToWorld(p), radius, 0, 360);
    };
    const double k = l.tx / 5;
    const gfx::Point A = gfx::Moved(S, l.tx * c - k * s, -k * c - l.tx * s);
    const gfx::Point B = gfx::Moved(S, l.tx * c + k * s, k * c - l.tx * s);
    const gfx::Point C = gfx::Moved(E, -l.tx * c - k * s, -k * c + l.tx * s);
    const gfx::Point D = gfx::Moved(E, -l.tx * c + k * s, k * c + l.tx * s);
    auto arrows = [&] {
        dc.MoveTo(A);
        dc.LineTo(B);
        dc.LineTo(S);
        dc.LineTo(A);
        dc.MoveTo(C);
        dc.LineTo(D);
        dc.LineTo(E);
        dc.LineTo(C);
    };

    switch (style.TickType) {
    case 1:
        stroke(S);
        stroke(E);
        break;
    case 2: {
        const Pt o = view.ClientToWorld({0, 0});
        const Pt r = view.ClientToWorld(gfx::ToDevicePoint(kx, ky));
        circle(S, o.DistanceTo(r));
        circle(E, o.DistanceTo(r));
        break;
    }
    case 3:
        arrows();
        break;
    case 4: {
        const gfx::Point heads[2][3] = {{S, A, B}, {E, C, D}};
        Attribute* attribute = document->GetAttribute(attributeIndex);
        const int thickness = attribute->Thickness;
        attribute->Thickness = 13;
        for (int i = 0; i < 2; ++i) {
            DrawPolyLine& arrow = arrowheads[i];
            arrow.CopyAttributes(*this);
            arrow.ClearVertices();
            for (const gfx::Point& p : heads[i])
                arrow.AddVertex(view.ScreenToWorld(p));
            arrow.Draw(view, dc);
        }
        attribute->Thickness = thickness;
        arrows();
        break;
    }
    case 5: {
        const Pt o = view.ClientToWorld({0, 0});
        const double radius = std::fabs(view.ClientToWorld({penWidth, 0}).x - o.x);
        const int vertices = view.GetArcVertices();
        view.SetArcVertices(16);
        circle(S, radius);
        circle(E, radius);
        view.SetArcVertices(vertices);
        break;
    }
    case 6:
        stroke(S);
        crossStroke(S);
        stroke(E);
        crossStroke(E);
        break;
    default:
        break;
    }
}

void DrawLinearDimension::DrawText(DrawView& view, gfx::DeviceContext& dc) {
    const DimensionStyle* dimStyle = GetDimensionStyle();
    TextStyle* style = GetTextStyle();
    if (!document || !dimStyle || !style)
        return;
    const double b = GetLineAngle();
    const double saved = style->angle;
    style->angle = RadToDeg(b);
    style->CreateFont(view, dc);

    // The text stands above the line, or hangs below it with the same gap for TxtPos 1.
    const double g = dimStyle->TxtVertPos * dimStyle->Scale * view.GetUnitsPerMetreY(dc);
    const double side = dimStyle->TxtPos == 1 ? -1 : 1;
    const gfx::Point r =
        gfx::Moved(view.WorldToScreen(textPosition), -side * g * std::sin(b), -side * g * std::cos(b));

    dimensionText.CopyAttributes(*this);
    dimensionText.verticalAlignment = dimStyle->TxtPos == 1 ? 0 : 2;
    dimensionText.horizontalAlignment = 1;
    dimensionText.angle = RadToDeg(b);
    dimensionText.insertionPoint = view.ScreenToWorld(r);
    dimensionText.text = GetDisplayText();
    dimensionText.Draw(view, dc);

    style->angle = saved;
    style->CreateFont(view, dc);
}

gfx::Rect DrawLinearDimension::GetInvalidateRect(DrawView& view) {
    gfx::Point first = view.WorldToScreen(firstPoint);
    gfx::Rect r{first.x, first.y, first.x, first.y};
    for (const Pt& p : {secondPoint, lineStart, lineEnd, textPosition}) {
        const gfx::Point d = view.WorldToScreen(p);
        r = {std::min(r.left, d.x), std::min(r.top, d.y), std::max(r.right, d.x), std::max(r.bottom, d.y)};
    }
    if (const DimensionStyle* style = GetDimensionStyle()) {
        double units = 0;
        if (auto windowDC = view.CreateWindowDC())
            units = std::max(view.GetUnitsPerMetreX(*windowDC), view.GetUnitsPerMetreY(*windowDC));
        const double m = std::max({style->DimLineExt, style->ExtLineExt, style->ExtLineOffset});
        const int w = gfx::ClampToInt((long long)GetEffectiveThickness() + view.GetGripSize() +
                                      gfx::ToDeviceUnits(m * units));
        const gfx::Point low = gfx::Moved({r.left, r.top}, -double(w), -double(w));
        const gfx::Point high = gfx::Moved({r.right, r.bottom}, w, w);
        r = {low.x, low.y, high.x, high.y};
    }
    return r;
}

gfx::Rect DrawLinearDimension::GetSelectionRect(DrawView& view) {
    gfx::Point first = view.WorldToScreen(firstPoint);
    gfx::Rect r{first.x, first.y, first.x, first.y};
    for (const Pt& p : {secondPoint, lineStart, lineEnd}) {
        const gfx::Point d = view.WorldToScreen(p);
        r = {std::min(r.left, d.x), std::min(r.top, d.y), std::max(r.right, d.x), std::max(r.bottom, d.y)};
    }
    return {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
}

std::unique_ptr<gfx::Region> DrawLinearDimension::CreateSelectionRegion(DrawView& view, int mode) {
    // The dimension line's band, joined by the text's box as the last drawing left it.
    DrawLine line;
    line.CopyAttributes(*this);
    line.SetStartPoint(lineStart);
    line.SetEndPoint(lineEnd);
    std::unique_ptr<gfx::Region> result = line.CreateSelectionRegion(view, mode);
    if (!result)
        result = std::make_unique<gfx::Region>();
    if (auto text = dimensionText.CreateSelectionRegion(view, mode))
        result->Union(*text);
    return result;
}
