#include "platform/gfx/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gfx {

namespace {

int MulDivRounded(int value, int numerator, int denominator) {
    if (denominator == 0)
        return 0;
    const double q = double(value) * numerator / denominator;
    return int(std::clamp(std::round(q), -2147483647.0, 2147483647.0));
}

} // namespace

Pen DeviceContext::SelectPen(const Pen& pen) {
    Pen old = state.pen;
    if (pen.IsCreated())
        state.pen = pen;
    return old;
}

Brush DeviceContext::SelectBrush(const Brush& brush) {
    Brush old = state.brush;
    if (brush.IsCreated())
        state.brush = brush;
    return old;
}

Font DeviceContext::SelectFont(const Font& font) {
    Font old = state.font;
    if (font.IsCreated())
        state.font = font;
    return old;
}

Colour DeviceContext::SetTextColor(Colour c) {
    const Colour old = state.textColour;
    state.textColour = c & 0x00ffffff;
    return old;
}

Colour DeviceContext::SetBkColor(Colour c) {
    const Colour old = state.bkColour;
    state.bkColour = c & 0x00ffffff;
    return old;
}

int DeviceContext::SetBkMode(int mode) {
    if (mode != TRANSPARENT && mode != OPAQUE)
        return 0;
    const int old = state.bkMode;
    state.bkMode = mode;
    return old;
}

unsigned DeviceContext::SetTextAlign(unsigned flags) {
    const unsigned old = state.textAlign;
    state.textAlign = flags;
    return old;
}

int DeviceContext::SetPolyFillMode(int mode) {
    if (mode != ALTERNATE && mode != WINDING)
        return 0;
    const int old = state.polyFillMode;
    state.polyFillMode = mode;
    return old;
}

Point DeviceContext::SetWindowOrg(Point org) {
    const Point old = state.windowOrg;
    state.windowOrg = org;
    return old;
}

Point DeviceContext::SetViewportOrg(Point org) {
    const Point old = state.viewportOrg;
    state.viewportOrg = org;
    return old;
}

Point DeviceContext::DPtoLP(Point p) const {
    return {ClampToInt((long long)p.x + state.windowOrg.x - state.viewportOrg.x),
            ClampToInt((long long)p.y + state.windowOrg.y - state.viewportOrg.y)};
}

Rect DeviceContext::LPtoDP(const Rect& r) const {
    const Point a = LPtoDP(Point{r.left, r.top}), b = LPtoDP(Point{r.right, r.bottom});
    return {a.x, a.y, b.x, b.y};
}

Rect DeviceContext::DPtoLP(const Rect& r) const {
    const Point a = DPtoLP(Point{r.left, r.top}), b = DPtoLP(Point{r.right, r.bottom});
    return {a.x, a.y, b.x, b.y};
}

Rect DeviceContext::DeviceClip() const {
    const Rect bounds = DeviceBounds();
    return state.clip ? state.clip->Intersected(bounds) : bounds;
}

Rect DeviceContext::GetClipBox() const {
    const Rect clip = DeviceClip();
    return clip.IsEmpty() ? Rect{} : DPtoLP(clip);
}

void DeviceContext::IntersectClipRect(const Rect& logical) {
    const Rect r = LPtoDP(logical.Normalized());
    state.clip = state.clip ? state.clip->Intersected(r) : r.Intersected(DeviceBounds());
    if (state.clip->IsEmpty())
        state.clip = Rect{};
}

void DeviceContext::RemoveClip() {
    state.clip.reset();
}

bool DeviceContext::RectVisible(const Rect& logical) const {
    return LPtoDP(logical.Normalized()).Intersects(DeviceClip());
}

bool DeviceContext::PtVisible(Point logical) const {
    return DeviceClip().Contains(LPtoDP(logical));
}

int DeviceContext::SaveDC() {
    saved.push_back(state);
    return int(saved.size());
}

bool DeviceContext::RestoreDC(int number) {
    if (number < 0)
        number = int(saved.size()) + 1 + number;
    if (number < 1 || number > int(saved.size()))
        return false;
    state = saved[std::size_t(number - 1)];
    saved.resize(std::size_t(number - 1));
    return true;
}

Point DeviceContext::MoveTo(Point p) {
    const Point old = state.position;
    state.position = p;
    return old;
}

bool DeviceContext::LineTo(Point p) {
    PaintLine(state.position, p);
    state.position = p;
    return true;
}

bool DeviceContext::Polyline(std::span<const Point> points) {
    if (points.size() < 2)
        return false;
    PaintPolyline(points);
    return true;
}

bool DeviceContext::Polygon(std::span<const Point> points) {
    if (points.size() < 2)
        return false;
    PaintPolygon(points);
    return true;
}

bool DeviceContext::Rectangle(const Rect& box) {
    PaintRectangle(box.Normalized());
    return true;
}

bool DeviceContext::Ellipse(const Rect& box) {
    PaintEllipse(box.Normalized());
    return true;
}

bool DeviceContext::Arc(const Rect& box, Point start, Point end) {
    PaintArc(box.Normalized(), start, end);
    return true;
}

bool DeviceContext::PolyBezier(std::span<const Point> points) {
    if (points.size() < 4 || (points.size() - 1) % 3 != 0)
        return false;
    PaintBezier(points);
    return true;
}

bool DeviceContext::GradientFill(std::span<const TriVertex> vertices,
                                 std::span<const GradientTriangle> triangles) {
    if (vertices.empty() || triangles.empty())
        return false;
    for (const GradientTriangle& t : triangles)
        if (t.vertex1 >= vertices.size() || t.vertex2 >= vertices.size() || t.vertex3 >= vertices.size())
            return false;
    PaintGradient(vertices, triangles);
    return true;
}

bool DeviceContext::FillSolidRect(const Rect& box, Colour colour) {
    PaintSolidRect(box.Normalized(), colour & 0x00ffffff);
    return true;
}

bool DeviceContext::TextOut(Point p, const std::wstring& text) {
    if (!(state.textAlign & TA_UPDATECP)) {
        PaintText(p, text);
        return true;
    }
    // The current position serves as reference point and moves past the text along its direction.
    const Point reference = state.position;
    PaintText(reference, text);
    const unsigned horizontal = state.textAlign & TA_HORIZONTAL_MASK;
    if (horizontal != TA_CENTER) {
        const double width = MeasureText(text).cx * (horizontal == TA_RIGHT ? -1.0 : 1.0);
        const double angle = state.font.GetLogFont().escapement / 10.0 * std::numbers::pi / 180.0;
        state.position = {ClampToInt(reference.x + std::llround(width * std::cos(angle))),
                          ClampToInt(reference.y - std::llround(width * std::sin(angle)))};
    }
    return true;
}

Size DeviceContext::GetTextExtent(const std::wstring& text) const {
    return MeasureText(text);
}

Size DeviceContext::HIMETRICtoDP(Size himetric) const {
    return {MulDivRounded(himetric.cx, GetDeviceCaps(LOGPIXELSX), 2540),
            MulDivRounded(himetric.cy, GetDeviceCaps(LOGPIXELSY), 2540)};
}

std::unique_ptr<DeviceContext> DeviceContext::CreateImageContext(int width, int height) const {
    if (width < 1 || height < 1 || width > MaxImageSide || height > MaxImageSide)
        return nullptr;
    return MakeImageContext(width, height);
}

bool DeviceContext::DrawImage(const DeviceContext& image, const Rect& source, Point destination) {
    const Rect r = source.Normalized();
    if (r.IsEmpty())
        return false;
    return PaintImage(image, r, destination);
}

bool DeviceContext::DrawRubberBand(const Rect& box) {
    PaintRubberBand(box.Normalized());
    return true;
}

} // namespace gfx
