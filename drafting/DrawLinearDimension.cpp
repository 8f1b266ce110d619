// DrawLinearDimension: definition points, placing the dimension line, measured and shown text, transforms,
// explode, snaps, property edit and the [LINEARDIMENSIONS] record.
#include "drafting/DrawLinearDimension.h"

#include "core/Pi.h"
#include "drafting/DimensionStyle.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawView.h"
#include "drafting/RecordIO.h"
#include "drafting/TextStyle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>

namespace {
// The largest (largest) or smallest value of one coordinate over the points, starting from the first.
double PointExtreme(const std::array<Pt*, 5>& points, double Pt::*coordinate, bool largest) {
    double v = points[0]->*coordinate;
    for (const Pt* p : points)
        v = largest ? std::max(v, p->*coordinate) : std::min(v, p->*coordinate);
    return v;
}
} // namespace

DrawLinearDimension::DrawLinearDimension() {
    for (DrawPolyLine& arrow : arrowheads) {
        arrow.filled = true;
        arrow.hiddenOutline = true;
    }
}

DrawLinearDimension::DrawLinearDimension(DrawDocument* doc) : DrawLinearDimension() {
    document = doc;
}

DrawLinearDimension::DrawLinearDimension(const DrawLinearDimension& other) : DrawLinearDimension() {
    *this = other;
}

DrawLinearDimension& DrawLinearDimension::operator=(const DrawLinearDimension& other) {
    DrawObj::operator=(other);
    orientation = other.orientation;
    rotationAngle = other.rotationAngle;
    firstPoint = other.firstPoint;
    secondPoint = other.secondPoint;
    lineStart = other.lineStart;
    lineEnd = other.lineEnd;
    textPosition = other.textPosition;
    overrideText = other.overrideText;
    return *this;
}

void DrawLinearDimension::SetSecondPoint(const Pt& p) {
    secondPoint = p;
    SortDefinitionPoints();
}

void DrawLinearDimension::SortDefinitionPoints() {
    if ((orientation == 0 && firstPoint.x > secondPoint.x) ||
        (orientation == 1 && firstPoint.y > secondPoint.y)) {
        const Pt first = firstPoint;
        firstPoint = secondPoint;
        secondPoint = first;
    }
}

double DrawLinearDimension::GetPointAngle() {
    SortDefinitionPoints();
    return firstPoint.AngleTo(secondPoint);
}

double DrawLinearDimension::RotatedLineAngle() const {
    return DegToRad(rotationAngle);
}

void DrawLinearDimension::SetDimensionLinePosition(const Pt& p) {
    const double length = firstPoint.DistanceTo(secondPoint);
    switch (orientation) {
    case 0:
        lineStart.Set(firstPoint.x, p.y, 0);
        lineEnd.Set(secondPoint.x, p.y, 0);
        break;
    case 1:
        lineStart.Set(p.x, firstPoint.y, 0);
        lineEnd.Set(p.x, secondPoint.y, 0);
        break;
    case 2:
    case 3: {
        // The feet of the perpendiculars from the points on the line through p in the dimension's direction;
        // for a rotated dimension the second foot lies at the projected length.
        const double a = firstPoint.AngleTo(secondPoint);
        const double t = orientation == 2 ? a : RotatedLineAngle();
        Pt q = p;
        q.Rotate(firstPoint, t);
        const double h = firstPoint.y - q.y;
        const double z = lineStart.z;
        lineStart.Set(firstPoint.x + h * std::sin(t), firstPoint.y - h * std::cos(t), z);
        const double along = orientation == 2 ? length : length * std::cos(a - t);
        lineEnd.Set(lineStart.x + along * std::cos(t), lineStart.y + along * std::sin(t), lineEnd.z);
        break;
    }
    default:
        break;
    }
}

Pt DrawLinearDimension::GetDefaultTextPosition() const {
    double q = 0;
    double m = 0;
    switch (orientation) {
    case 0:
        m = secondPoint.x - firstPoint.x;
        break;
    case 1:
        q = Pi13 / 2;
        m = secondPoint.y - firstPoint.y;
        break;
    case 2:
        q = firstPoint.AngleTo(secondPoint);
        m = firstPoint.DistanceTo(secondPoint);
        break;
    case 3:
        q = RotatedLineAngle();
        m = firstPoint.DistanceTo(secondPoint) * std::cos(firstPoint.AngleTo(secondPoint) - q);
        break;
    default:
        return lineStart;
    }
    return Pt(lineStart.x + m / 2 * std::cos(q), lineStart.y + m / 2 * std::sin(q), lineStart.z);
}

double DrawLinearDimension::GetMeasuredLength() {
    const double length = std::hypot(secondPoint.x - firstPoint.x, secondPoint.y - firstPoint.y);
    switch (orientation) {
    case 0:
        return std::fabs(secondPoint.x - firstPoint.x);
    case 1:
        return std::fabs(secondPoint.y - firstPoint.y);
    case 2:
        return length;
    default:
        return length * std::fabs(std::cos(GetPointAngle() - RotatedLineAngle()));
    }
}

std::wstring DrawLinearDimension::GetDisplayText() {
    if (!overrideText.empty())
        return overrideText;
    const DimensionStyle* style = GetDimensionStyle();
    if (!style)
        return {};
    double v = GetMeasuredLength() * style->AutoTextScale;
    int d = style->AutoTextDec;
    if (style->AutoUnit) {
        if (v < 1) {
            v *= 100;
            d = std::fmod(10 * v + 0.001, 10) > 0.5 ? 1 : 0;
        } else {
            d = std::fmod(1000 * v + 0.001, 10) > 0.5 ? 3 : 2;
        }
    }
    d = std::clamp(d, 0, 20);
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, "%.*f", d, v);
    if (n < 0 || n >= static_cast<int>(sizeof buffer))
        return {};
    return std::wstring(buffer, buffer + n);
}

void DrawLinearDimension::SetText(const std::wstring& contents) {
    overrideText = contents;
    std::replace(overrideText.begin(), overrideText.end(), L' ', L'_');
}

std::array<Pt*, 5> DrawLinearDimension::Points() {
    return {&lineStart, &lineEnd, &firstPoint, &secondPoint, &textPosition};
}

double DrawLinearDimension::GetMaxX() {
    return PointExtreme(Points(), &Pt::x, true);
}

double DrawLinearDimension::GetMaxY() {
    return PointExtreme(Points(), &Pt::y, true);
}

double DrawLinearDimension::GetMinX() {
    return PointExtreme(Points(), &Pt::x, false);
}

double DrawLinearDimension::GetMinY() {
    return PointExtreme(Points(), &Pt::y, false);
}

Pt DrawLinearDimension::GetNearestKeyPoint(const Pt& p) {
    const Pt* best = &lineStart;
    double bestDistance = std::hypot(p.x - best->x, p.y - best->y);
    for (const Pt* candidate : Points()) {
        const double d = std::hypot(p.x - candidate->x, p.y - candidate->y);
        if (d < bestDistance) {
            bestDistance = d;
            best = candidate;
        }
    }
    return *best;
}

std::unique_ptr<DrawObj> DrawLinearDimension::Clone(Pt offset) {
    auto copy = std::make_unique<DrawLinearDimension>(*this);
    copy->Move(offset);
    return copy;
}

void DrawLinearDimension::Move(Pt offset) {
    for (Pt* p : Points())
        p->Move(offset);
}

void DrawLinearDimension::Rotate(Pt centre, double angle) {
    for (Pt* p : Points())
        p->Rotate(centre, angle);
    orientation = 2;
}

void DrawLinearDimension::Mirror(Pt a, Pt b) {
    for (Pt* p : Points())
        p->Mirror(a, b);
    orientation = 2;
}

void DrawLinearDimension::Reflect(Pt centre) {
    for (Pt* p : Points())
        p->Reflect(centre);
    orientation = 2;
}

void DrawLinearDimension::Scale(Pt centre, double factor) {
    for (Pt* p : Points())
        p->Scale(centre, factor);
}

bool DrawLinearDimension::Explode() {
    if (!document)
        return false;
    auto addLine = [&](const Pt& a, const Pt& b) {
        auto line = std::make_unique<DrawLine>(document, a, b);
        line->DrawObj::operator=(*this);
        document->AddObject(std::move(line));
    };
    addLine(lineStart, lineEnd);
    addLine(lineStart, firstPoint);
    addLine(lineEnd, secondPoint);
    auto text = std::make_unique<DrawTxt>(document, textPosition, GetDisplayText());
    text->DrawObj::operator=(*this);
    text->angle = RadToDeg(GetLineAngle());
    document->AddObject(std::move(text));
    return true;
}

double DrawLinearDimension::DistanceTo(const Pt& p) {
    const Pt key = GetNearestKeyPoint(p);
    return std::hypot(p.x - key.x, p.y - key.y);
}

Pt DrawLinearDimension::SnapEndpoint(const Pt& cursor) {
    return SnapWithin(GetNearestKeyPoint(cursor), cursor);
}

Pt DrawLinearDimension::SnapMidpoint(const Pt& cursor) {
    const Pt mid = GetDefaultTextPosition();
    return mid.DistanceTo(cursor) < GetSnapTolerance() ? mid : cursor;
}

Pt DrawLinearDimension::SnapNearestOnLines(const Pt& cursor, const Pt& reference) {
    DrawLine best(document, lineStart, lineEnd);
    double bestDistance = best.DistanceTo(cursor);
    for (const auto& [a, b] : {std::pair{firstPoint, lineStart}, std::pair{secondPoint, lineEnd}}) {
        DrawLine line(document, a, b);
        const double d = line.DistanceTo(cursor);
        if (d < bestDistance) {
            bestDistance = d;
            best = line;
        }
    }
    return best.SnapPerpendicular(cursor, reference);
}

void DrawLinearDimension::EditProperties(DrawView& view) {
    EditSheet sheet;
    sheet.properties = MakePropertiesPage();
    LinearDimensionPage page;
    const Pt f = view.WorldToUcs(firstPoint);
    const Pt s = view.WorldToUcs(secondPoint);
    const Pt l = view.WorldToUcs(lineStart);
    const Pt t = view.WorldToUcs(textPosition);
    page.firstX = static_cast<float>(f.x);
    page.firstY = static_cast<float>(f.y);
    page.secondX = static_cast<float>(s.x);
    page.secondY = static_cast<float>(s.y);
    page.lineX = static_cast<float>(l.x);
    page.lineY = static_cast<float>(l.y);
    page.textX = static_cast<float>(t.x);
    page.textY = static_cast<float>(t.y);
    page.orientation = orientation;
    page.angle = static_cast<float>(rotationAngle);
    page.automaticText = overrideText.empty();
    page.text = overrideText;
    page.centered = textPosition.IsEqual(GetDefaultTextPosition());
    sheet.linearDimension = page;
    sheet.style = StylePageValues{textStyleName, dimensionStyleName};
    sheet.firstPage = EditSheet::Page::LinearDimension;
    if (!view.RunEditSheet(sheet))
        return;
    if (document)
        document->UpdateAllViews(this);
    const LinearDimensionPage& r = *sheet.linearDimension;
    SetFirstPoint(view.UcsToWorld(Pt(r.firstX, r.firstY, 0)));
    SetSecondPoint(view.UcsToWorld(Pt(r.secondX, r.secondY, 0)));
    orientation = r.orientation;
    rotationAngle = r.angle;
    SetDimensionLinePosition(view.UcsToWorld(Pt(r.lineX, r.lineY, 0)));
    if (r.centered)
        ResetTextPosition();
    else
        SetTextPosition(view.UcsToWorld(Pt(r.textX, r.textY, 0)));
    overrideText = r.automaticText ? std::wstring() : r.text;
    ApplyPropertiesPage(*sheet.properties);
    dimensionStyleName = sheet.style->dimensionStyleName;
    textStyleName = sheet.style->textStyleName;
    SortDefinitionPoints();
    FinishEdit(view);
}

namespace {
// A name that reads back as one word: the given one, else the resolved style's, else the default.
std::wstring RecordName(const std::wstring& name, const std::wstring& resolved, const wchar_t* fallback) {
    return FileWord(!name.empty() ? name : resolved, fallback);
}
} // namespace

void DrawLinearDimension::Write(std::wostream& out) {
    const TextStyle* textStyle = GetTextStyle();
    const DimensionStyle* dimStyle = GetDimensionStyle();
    out << orientation << L"  ";
    firstPoint.Write(out);
    secondPoint.Write(out);
    lineStart.Write(out);
    if (orientation == 3)
        out << rotationAngle << L"  ";
    textPosition.Write(out);
    out << RecordName(textStyleName, textStyle ? textStyle->name : L"", L"TextStyle") << L"  "
        << RecordName(dimensionStyleName, dimStyle ? dimStyle->Name : L"", L"DimStyle") << L"  ";
    DrawObj::Write(out);
    // The override line must read back whole: no line breaks, within the reader's limit.
    out << L"\r\n" << LineText(overrideText) << L"\r\n";
}

void DrawLinearDimension::Read(std::wistream& in) {
    if (!document)
        return;
    // Horizontal, vertical, aligned or rotated: another value would leave the dimension line unplaced.
    ReadFileInt(in, orientation, 0, 3);
    firstPoint.Read(in);
    secondPoint.Read(in);
    Pt location = lineStart;
    location.Read(in);
    if (orientation == 3)
        ReadFileReal(in, rotationAngle);
    SetDimensionLinePosition(location);
    textPosition.Read(in);
    if (FileVersionBelow(1.3)) {
        std::wstring word;
        in >> word;
        overrideText = word == L"null" ? std::wstring() : word;
    }
    in >> textStyleName >> dimensionStyleName;
    DrawObj::Read(in);
    if (FileVersionAbove(1.2)) {
        const std::wstring line = ReadNextLine(in);
        overrideText = line == L"null" ? std::wstring() : line;
    }
}
