// DrawCircle: the operations in which a circle differs from a 0 to 360 degree arc.
#include "drafting/DrawCircle.h"

#include "core/TextStream.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"

#include <istream>
#include <ostream>

DrawCircle::DrawCircle() {
    MakeFull();
}

DrawCircle::DrawCircle(DrawDocument* doc) : DrawArc(doc) {
    MakeFull();
}

DrawCircle::DrawCircle(DrawDocument* doc, const Pt& centre, double r) : DrawArc(doc, centre, r, 0, 360) {}

DrawCircle::DrawCircle(const DrawCircle& other) : DrawArc(other) {
    MakeFull();
}

DrawCircle& DrawCircle::operator=(const DrawCircle& other) {
    DrawArc::operator=(other);
    MakeFull();
    return *this;
}

void DrawCircle::MakeFull() {
    startAngle = 0;
    endAngle = 360;
    UpdatePoints();
}

std::unique_ptr<DrawObj> DrawCircle::Clone(Pt offset) {
    auto copy = std::make_unique<DrawCircle>();
    *copy = *this;
    copy->Move(offset);
    return copy;
}

void DrawCircle::Rotate(Pt centre, double angle) {
    // The start and end points keep the place the rotation gave them until the next recompute.
    DrawArc::Rotate(centre, angle);
    startAngle = 0;
    endAngle = 360;
}

void DrawCircle::Mirror(Pt a, Pt b) {
    DrawArc::Mirror(a, b);
    MakeFull();
}

void DrawCircle::Reflect(Pt centre) {
    DrawArc::Reflect(centre);
    MakeFull();
}

bool DrawCircle::Explode() {
    if (!document)
        return false;
    auto arc = std::make_unique<DrawArc>();
    *arc = *this;
    document->AddObject(std::move(arc));
    return true;
}

void DrawCircle::Draw(DrawView& view, gfx::DeviceContext& dc) {
    MakeFull();
    DrawArc::Draw(view, dc);
}

void DrawCircle::EditProperties(DrawView& view) {
    EditSheet sheet;
    FillArcSheet(view, sheet);
    sheet.circle = CirclePageValues{sheet.arc->centreX, sheet.arc->centreY, sheet.arc->radius, 0};
    sheet.arc.reset();
    sheet.firstPage = EditSheet::Page::Circle;
    if (!view.RunEditSheet(sheet))
        return;
    if (document)
        document->UpdateAllViews(this);
    const CirclePageValues& page = *sheet.circle;
    const Pt c = view.UcsToWorld(Pt(page.centreX, page.centreY, 0));
    SetCenter(c.x, c.y);
    SetRadius(page.radiusChoice == 1 ? page.radius / 2.0 : page.radius);
    ApplyPropertiesPage(*sheet.properties);
    FinishEdit(view);
}

void DrawCircle::Write(std::wostream& out) {
    center.Write(out);
    out << radius << L" ";
    DrawObj::Write(out);
    out << L"\r\n";
}

void DrawCircle::Read(std::wistream& in) {
    center.Read(in);
    ReadFileReal(in, radius);
    startAngle = 0;
    endAngle = 360;
    DrawObj::Read(in);
    UpdatePoints();
}
