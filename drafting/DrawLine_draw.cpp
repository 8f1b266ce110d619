// DrawLine: drawing, the redraw rectangle, the band-shaped hit region and the property edit.
#include "drafting/DrawLine.h"

#include "drafting/Attribute.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "drafting/Layer.h"
#include "platform/gfx/DeviceContext.h"

#include <algorithm>
#include <cmath>

void DrawLine::Draw(DrawView& view, gfx::DeviceContext& dc) {
    if (!document)
        return;
    const gfx::Pen old = dc.SelectPen(MakeLinePen(view, dc));
    view.OnPrepareDC(dc);
    dc.MoveTo(view.WorldToScreen(startPoint));
    dc.LineTo(view.WorldToScreen(endPoint));
    if (WantsGrips(view)) {
        view.DrawGrip(dc, startPoint);
        view.DrawGrip(dc, endPoint);
        view.DrawGrip(dc, GetMidpoint());
    }
    dc.SelectPen(old);
}

gfx::Rect DrawLine::GetInvalidateRect(DrawView& view) {
    const gfx::Point s = view.WorldToScreen(startPoint);
    const gfx::Point e = view.WorldToScreen(endPoint);
    gfx::Rect r = gfx::Rect{s.x, s.y, e.x, e.y}.Normalized();
    // The margin's attribute comes from the view's document, so a line without one (the rubber band) has it
    // too.
    int thickness = 0;
    if (DrawDocument* doc = view.GetDocument()) {
        if (const Attribute* attribute = doc->GetAttribute(attributeIndex))
            thickness = attribute->Thickness;
    }
    if (thickness == -1) {
        const Layer* layer = GetLayer();
        thickness = layer ? layer->GetThickness() : 0;
    }
    const int margin = thickness + view.GetGripSize();
    return r.Inflated(margin);
}

gfx::Rect DrawLine::GetSelectionRect(DrawView& view) {
    return GetInvalidateRect(view);
}

std::unique_ptr<gfx::Region> DrawLine::CreateSelectionRegion(DrawView& view, int) {
    int thickness = GetThickness();
    if (thickness == -1) {
        const Layer* layer = GetLayer();
        thickness = layer ? layer->GetThickness() : 5;
    }
    double unitsPerMetre = 0.0;
    if (auto windowDC = view.CreateWindowDC())
        unitsPerMetre = std::max(view.GetUnitsPerMetreX(*windowDC), view.GetUnitsPerMetreY(*windowDC));
    const double w = GetPenWidthForThickness(thickness) * unitsPerMetre;
    const double q = std::max(w, static_cast<double>(view.GetGripSize())) + 1;
    const double a = startPoint.AngleTo(endPoint);
    const int dx = static_cast<int>(q * std::cos(a));
    const int dy = static_cast<int>(q * std::sin(a));

    const gfx::Point scroll = view.GetScrollPosition();
    gfx::Point s = view.WorldToScreen(startPoint);
    gfx::Point e = view.WorldToScreen(endPoint);
    s = {s.x - scroll.x, s.y - scroll.y};
    e = {e.x - scroll.x, e.y - scroll.y};
    const gfx::Point band[4] = {
        {s.x - dx - dy, s.y + dy - dx},
        {s.x - dx + dy, s.y + dy + dx},
        {e.x + dx + dy, e.y - dy + dx},
        {e.x + dx - dy, e.y - dy - dx},
    };
    return std::make_unique<gfx::Region>(gfx::Region::FromPolygon(band, gfx::ALTERNATE));
}

void DrawLine::EditProperties(DrawView& view) {
    EditSheet sheet;
    sheet.properties = MakePropertiesPage();
    const Pt s = view.WorldToUcs(startPoint);
    const Pt e = view.WorldToUcs(endPoint);
    sheet.line = LinePage{static_cast<float>(s.x), static_cast<float>(s.y), static_cast<float>(e.x),
                          static_cast<float>(e.y)};
    sheet.firstPage = EditSheet::Page::Line;
    if (!view.RunEditSheet(sheet))
        return;
    if (document)
        document->UpdateAllViews(this);
    const Pt newStart = view.UcsToWorld(Pt(sheet.line->startX, sheet.line->startY, 0));
    const Pt newEnd = view.UcsToWorld(Pt(sheet.line->endX, sheet.line->endY, 0));
    startPoint.Set(newStart.x, newStart.y, 0);
    endPoint.Set(newEnd.x, newEnd.y, 0);
    ApplyPropertiesPage(*sheet.properties);
    FinishEdit(view);
}
