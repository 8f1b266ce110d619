// DrawArc: drawing, the redraw and selection rectangles, the hit region along the arc and the property edit.
#include "drafting/DrawArc.h"

#include "core/Pi.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawView.h"
#include "platform/gfx/DeviceContext.h"

#include <algorithm>
#include <cmath>

void DrawArc::Draw(DrawView& view, gfx::DeviceContext& dc) {
    const gfx::Colour colour = view.GetDrawColor(dc, attributeIndex, layerName, selected, true);
    const int style = view.GetPenStyle(dc, attributeIndex, layerName, selected);
    int width = view.GetPenWidth(dc, attributeIndex, layerName, selected);
    if (style != gfx::PS_SOLID)
        width = 1;
    gfx::Pen pen;
    if (!pen.CreatePen(style, width, colour))
        return;
    const gfx::Pen old = dc.SelectPen(pen);
    view.DrawArc(dc, center, radius, startAngle, endAngle);
    dc.SelectPen(old);
    if (WantsGrips(view)) {
        view.DrawGrip(dc, center);
        for (int q = 0; q < 4; ++q)
            view.DrawGrip(dc, keyPoints[4 * q]);
        view.DrawGrip(dc, startPoint);
        view.DrawGrip(dc, endPoint);
    }
}

gfx::Rect DrawArc::GetInvalidateRect(DrawView& view) {
    const gfx::Point a = view.WorldToScreen(Pt(center.x - radius, center.y - radius, 0));
    const gfx::Point b = view.WorldToScreen(Pt(center.x + radius, center.y + radius, 0));
    const gfx::Rect r = gfx::Rect{a.x, a.y, b.x, b.y}.Normalized();
    const int w = GetEffectiveThickness() + view.GetGripSize();
    return r.Inflated(w);
}

gfx::Rect DrawArc::GetSelectionRect(DrawView& view) {
    const gfx::Point a = view.WorldToScreen(Pt(GetMinX(), GetMinY(), 0));
    const gfx::Point b = view.WorldToScreen(Pt(GetMaxX(), GetMaxY(), 0));
    const gfx::Rect r = gfx::Rect{a.x, a.y, b.x, b.y}.Normalized();
    return {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1};
}

std::unique_ptr<gfx::Region> DrawArc::CreateSelectionRegion(DrawView& view, int mode) {
    // Bands along the 15-degree chords that overlap the arc's span, and only those.
    DrawLine chord;
    chord.CopyAttributes(*this);
    std::unique_ptr<gfx::Region> result;
    const bool whole = startAngle == endAngle || IsFullCircle();
    for (int n = 1; n <= 24; ++n) {
        const double from = (n - 1) * 15.0;
        const double to = n * 15.0;
        bool overlaps = whole;
        if (!whole) {
            if (startAngle < endAngle)
                overlaps = from < endAngle && to > startAngle;
            else
                overlaps = to > startAngle || from < endAngle;
        }
        if (!overlaps)
            continue;
        const double a0 = (n - 1) * Pi13 / 12;
        const double a1 = n * Pi13 / 12;
        chord.SetStartPoint(Pt(center.x + radius * std::cos(a0), center.y + radius * std::sin(a0), 0));
        chord.SetEndPoint(Pt(center.x + radius * std::cos(a1), center.y + radius * std::sin(a1), 0));
        std::unique_ptr<gfx::Region> band = chord.CreateSelectionRegion(view, mode);
        if (!band)
            continue;
        if (result)
            result->Union(*band);
        else
            result = std::move(band);
    }
    return result;
}

void DrawArc::FillArcSheet(DrawView& view, EditSheet& sheet) const {
    sheet.properties = MakePropertiesPage();
    const Pt u = view.WorldToUcs(center);
    sheet.arc = ArcPageValues{static_cast<float>(u.x),      static_cast<float>(u.y),
                              static_cast<float>(radius),   static_cast<float>(startAngle),
                              static_cast<float>(endAngle), 0};
    sheet.firstPage = EditSheet::Page::Arc;
}

void DrawArc::EditProperties(DrawView& view) {
    EditSheet sheet;
    FillArcSheet(view, sheet);
    if (!view.RunEditSheet(sheet))
        return;
    if (document)
        document->UpdateAllViews(this);
    const ArcPageValues& page = *sheet.arc;
    const Pt c = view.UcsToWorld(Pt(page.centreX, page.centreY, 0));
    SetCenter(c.x, c.y);
    SetRadius(page.radiusChoice == 1 ? page.radius / 2.0 : page.radius);
    SetStartAngle(page.startAngle);
    SetEndAngle(page.endAngle);
    ApplyPropertiesPage(*sheet.properties);
    FinishEdit(view);
}
