// DrawPolyLine: painting the area and the outline, the redraw rectangle, the hit region and the property
// edit.
#include "drafting/DrawPolyLine.h"

#include "drafting/DrawDocument.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawView.h"
#include "platform/gfx/DeviceContext.h"

#include <algorithm>

void DrawPolyLine::Draw(DrawView& view, gfx::DeviceContext& dc) {
    if (!document || vertices.empty())
        return;
    const gfx::Colour black = gfx::RGB(0, 0, 0);
    const gfx::Colour white = gfx::RGB(255, 255, 255);
    const gfx::Colour colour = view.GetDrawColor(dc, attributeIndex, layerName, selected, true);
    gfx::Colour outline = colour;
    if (hiddenOutline)
        outline = dc.IsPrinting() ? white : view.GetBackgroundColor();
    else if (filled)
        outline = (view.GetBackgroundColor() != black || dc.IsPrinting()) ? black : white;

    const gfx::Pen old = dc.SelectPen(MakeLinePen(view, dc, &outline));
    view.OnPrepareDC(dc);

    std::vector<gfx::Point> points;
    points.reserve(vertices.size());
    for (const Pt& p : vertices)
        points.push_back(view.WorldToScreen(p));

    if (filled || hatchPattern != 0) {
        const int oldMode = dc.SetBkMode(gfx::TRANSPARENT);
        const gfx::Brush brush =
            filled ? gfx::Brush::Solid(colour) : gfx::Brush::Hatched(HatchStyleOf(hatchPattern), colour);
        const gfx::Brush oldBrush = dc.SelectBrush(brush);
        dc.Polygon(points);
        dc.SelectBrush(oldBrush);
        dc.SetBkMode(oldMode);
    }
    if (!hiddenOutline) {
        dc.MoveTo(points[0]);
        dc.LineTo(points.size() > 1 ? points[1] : points[0]);
        for (std::size_t i = 2; i < points.size(); ++i)
            dc.LineTo(points[i]);
        if (closed)
            dc.LineTo(points[0]);
    }
    if (WantsGrips(view)) {
        for (const Pt& p : vertices)
            view.DrawGrip(dc, p);
    }
    dc.SelectPen(old);
}

gfx::Rect DrawPolyLine::GetInvalidateRect(DrawView& view) {
    const gfx::Point a = view.WorldToScreen(Pt(GetMinX(), GetMaxY(), 0));
    const gfx::Point b = view.WorldToScreen(Pt(GetMaxX(), GetMinY(), 0));
    const gfx::Rect r = gfx::Rect{a.x, a.y, b.x, b.y}.Normalized();
    const int w = GetEffectiveThickness() + view.GetGripSize();
    return r.Inflated(w);
}

std::unique_ptr<gfx::Region> DrawPolyLine::CreateSelectionRegion(DrawView& view, int mode) {
    if (vertices.empty())
        return std::make_unique<gfx::Region>();
    if (!mode)
        return nullptr;
    auto result = std::make_unique<gfx::Region>();
    DrawLine segment;
    segment.CopyAttributes(*this);
    // A single vertex is hit like a zero-length segment.
    const int segments = std::max(GetSegmentCount(), 1);
    for (int i = 0; i < segments; ++i) {
        segment.SetStartPoint(vertices[i]);
        segment.SetEndPoint(SegmentEnd(i));
        if (auto band = segment.CreateSelectionRegion(view, mode))
            result->Union(*band);
    }
    return result;
}

void DrawPolyLine::EditProperties(DrawView& view) {
    EditSheet sheet;
    if (view.CountSelected() < 2)
        sheet.properties = MakePropertiesPage();
    PolyLinePage page;
    for (const Pt& p : vertices) {
        const Pt u = view.WorldToUcs(p);
        page.vertices.emplace_back(u.x, u.y);
    }
    page.closed = closed;
    page.solid = filled;
    page.hatched = hatchPattern != 0;
    page.hatchStyle = hatchPattern >= 1 && hatchPattern <= 6 ? hatchPattern - 1 : 0;
    page.hidden = hiddenOutline;
    // The page starts at the vertex nearest to the click that picked the polyline.
    page.vertex = std::max(FindNearestVertex(view.GetPickPoint()), 0);
    sheet.polyLine = page;
    sheet.firstPage = EditSheet::Page::PolyLine;
    if (!view.RunEditSheet(sheet))
        return;
    if (document)
        document->UpdateAllViews(this);
    const PolyLinePage& r = *sheet.polyLine;
    // The page's vertex list, edited there, becomes the polyline's; a page left without vertices keeps them.
    if (!r.vertices.empty()) {
        vertices.clear();
        for (const auto& [ux, uy] : r.vertices) {
            const Pt w = view.UcsToWorld(Pt(ux, uy, 0));
            vertices.emplace_back(w.x, w.y, 0);
        }
    }
    closed = r.closed;
    if (r.solid) {
        filled = true;
        hatchPattern = 0;
    } else {
        filled = false;
    }
    if (r.hatched)
        hatchPattern = (r.hatchStyle >= 0 && r.hatchStyle <= 5) ? r.hatchStyle + 1 : 0;
    else
        hatchPattern = 0;
    hiddenOutline = r.hidden;
    if (sheet.properties)
        ApplyPropertiesPage(*sheet.properties);
    FinishEdit(view);
}
