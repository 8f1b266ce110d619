// DrawPoint: transforms, marker drawing, hit area, property edit and the [POINTS] record.
#include "drafting/DrawPoint.h"

#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "drafting/RecordIO.h"
#include "platform/gfx/DeviceContext.h"

#include <cmath>
#include <istream>
#include <ostream>

DrawPoint::DrawPoint(DrawDocument* doc, double px, double py, int attribute) : DrawObj(doc), x(px), y(py) {
    attributeIndex = attribute;
}

std::unique_ptr<DrawObj> DrawPoint::Clone(Pt offset) {
    auto copy = std::make_unique<DrawPoint>(*this);
    copy->Move(offset);
    return copy;
}

void DrawPoint::Move(Pt offset) {
    Transform([&](Pt& p) { p.Move(offset); });
}
void DrawPoint::Rotate(Pt centre, double angle) {
    Transform([&](Pt& p) { p.Rotate(centre, angle); });
}
void DrawPoint::Mirror(Pt a, Pt b) {
    Transform([&](Pt& p) { p.Mirror(a, b); });
}
void DrawPoint::Reflect(Pt centre) {
    Transform([&](Pt& p) { p.Reflect(centre); });
}
void DrawPoint::Scale(Pt centre, double factor) {
    Transform([&](Pt& p) { p.Scale(centre, factor); });
}

double DrawPoint::DistanceTo(const Pt& p) {
    return std::hypot(p.x - x, p.y - y);
}

gfx::Rect DrawPoint::GetInvalidateRect(DrawView& view) {
    const gfx::Point c = view.WorldToScreen(Pt(x, y, 0));
    int hx = 0;
    int hy = 0;
    if (auto windowDC = view.CreateWindowDC()) {
        hx = static_cast<int>(view.GetPointSize() * view.GetUnitsPerMetreX(*windowDC));
        hy = static_cast<int>(view.GetPointSize() * view.GetUnitsPerMetreY(*windowDC));
    }
    return {c.x - hx, c.y - hy, c.x + hx, c.y + hy};
}

std::unique_ptr<gfx::Region> DrawPoint::CreateSelectionRegion(DrawView& view, int) {
    const gfx::Point scroll = view.GetScrollPosition();
    const gfx::Rect r = GetInvalidateRect(view).Offset(-scroll.x, -scroll.y).Normalized();
    return std::make_unique<gfx::Region>(gfx::Region::FromRect(r));
}

gfx::Rect DrawPoint::GetSelectionRect(DrawView& view) {
    const gfx::Point c = view.WorldToScreen(Pt(x, y, 0));
    const int g = view.GetGripSize();
    return {c.x - g, c.y - g, c.x + g, c.y + g};
}

void DrawPoint::Draw(DrawView& view, gfx::DeviceContext& dc) {
    if (!document)
        return;
    const gfx::Pen old = dc.SelectPen(MakeLinePen(view, dc));
    view.OnPrepareDC(dc);
    const gfx::Point p = view.WorldToScreen(Pt(x, y, 0));
    const int hx = static_cast<int>(view.GetPointSize() * view.GetUnitsPerMetreX(dc) / 2);
    const int hy = static_cast<int>(view.GetPointSize() * view.GetUnitsPerMetreY(dc) / 2);
    auto segment = [&](gfx::Point a, gfx::Point b) {
        dc.MoveTo(a);
        dc.LineTo(b);
    };
    switch (markerStyle) {
    case 0:
        segment({p.x, p.y - 1}, p);
        break;
    case 2:
        segment({p.x - hx, p.y}, {p.x + hx, p.y});
        segment({p.x, p.y + hy}, {p.x, p.y - hy});
        break;
    case 3:
        segment({p.x - hx, p.y - hy}, {p.x + hx, p.y + hy});
        segment({p.x - hx, p.y + hy}, {p.x + hx, p.y - hy});
        break;
    default:
        break;
    }
    if (WantsGrips(view))
        view.DrawGrip(dc, Pt(x, y, 0));
    dc.SelectPen(old);
}

void DrawPoint::EditProperties(DrawView& view) {
    EditSheet sheet;
    sheet.properties = MakePropertiesPage();
    const Pt u = view.WorldToUcs(Pt(x, y, 0));
    sheet.point = PointPage{static_cast<float>(u.x), static_cast<float>(u.y), markerStyle};
    sheet.firstPage = EditSheet::Page::Point;
    if (!view.RunEditSheet(sheet))
        return;
    if (document)
        document->UpdateAllViews(this);
    const Pt w = view.UcsToWorld(Pt(sheet.point->x, sheet.point->y, 0));
    x = w.x;
    y = w.y;
    markerStyle = sheet.point->markerStyle;
    ApplyPropertiesPage(*sheet.properties);
    FinishEdit(view);
}

void DrawPoint::Write(std::wostream& out) {
    out << x << L"  " << y << L"  " << markerStyle << L"  ";
    DrawObj::Write(out);
    out << L"\r\n";
}

void DrawPoint::Read(std::wistream& in) {
    if (!document)
        return;
    for (double* value : {&x, &y})
        ReadFileReal(in, *value);
    if (FileVersionAbove(1.0))
        ReadFileInt(in, markerStyle);
    DrawObj::Read(in);
}
