#include "platform/qt/QtDeviceContext.h"

#include "platform/qt/QtFonts.h"

#include <QGlyphRun>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace gfx;

namespace {

QColor ToQColor(Colour c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Strokes run through pixel centres, so a 1-unit line at y covers pixel row y.
QPointF Centre(Point p) {
    return QPointF(p.x + 0.5, p.y + 0.5);
}

// An open line covers the pixels from its start up to, not including, its end, as GDI's lines do: through the
// pixel centres, moved back half a unit along the line, so that a dash starting at x covers pixel x.
QPointF HalfBack(Point p, Point from, Point to) {
    const double dx = double(to.x) - from.x, dy = double(to.y) - from.y, length = std::hypot(dx, dy);
    if (length == 0.0)
        return Centre(p);
    return Centre(p) - QPointF(dx, dy) * (0.5 / length);
}

QPointF OpenStart(Point from, Point to) {
    return HalfBack(from, from, to);
}

QPointF OpenEnd(Point from, Point to) {
    return HalfBack(to, from, to);
}

Qt::BrushStyle HatchPattern(int hatch) {
    switch (hatch) {
    case HS_HORIZONTAL:
        return Qt::HorPattern;
    case HS_VERTICAL:
        return Qt::VerPattern;
    case HS_FDIAGONAL:
        return Qt::FDiagPattern;
    case HS_BDIAGONAL:
        return Qt::BDiagPattern;
    case HS_DIAGCROSS:
        return Qt::DiagCrossPattern;
    default:
        return Qt::CrossPattern;
    }
}

// The QPen of a GDI pen: width in device units, flat ends up to 1 unit, the dash sequence started dashStart
// device units in.
QPen MakeQPen(const Pen& p, const DashSequence& dashes, double dashStart) {
    if (p.IsNull())
        return QPen(Qt::NoPen);
    const int width = p.GetDeviceWidth();
    QPen pen(ToQColor(p.GetColour()));
    pen.setWidth(width);
    switch (width <= 1 ? Pen::Cap::Flat : p.GetCap()) {
    case Pen::Cap::Round:
        pen.setCapStyle(Qt::RoundCap);
        break;
    case Pen::Cap::Square:
        pen.setCapStyle(Qt::SquareCap);
        break;
    case Pen::Cap::Flat:
        pen.setCapStyle(Qt::FlatCap);
        break;
    }
    pen.setJoinStyle(p.GetJoin() == Pen::Join::Round   ? Qt::RoundJoin
                     : p.GetJoin() == Pen::Join::Bevel ? Qt::BevelJoin
                                                       : Qt::MiterJoin);
    if (!dashes.runs.empty()) {
        // Qt counts dashes in pen widths, GDI in device units.
        QList<qreal> pattern;
        for (double run : dashes.runs)
            pattern.append(run / width);
        pen.setDashPattern(pattern);
        pen.setDashOffset((dashes.offset + dashStart) / width);
    }
    return pen;
}

// The parametric angle (degrees) on an ellipse of radii a, b of the point that the ray at angle theta meets.
double EllipseAngle(double theta, double a, double b) {
    if (a <= 0 || b <= 0)
        return theta * 180.0 / std::numbers::pi;
    return std::atan2(a * std::sin(theta), b * std::cos(theta)) * 180.0 / std::numbers::pi;
}

} // namespace

QtDeviceContext::QtDeviceContext(QPaintDevice* device)
    : ownPainter(std::make_unique<QPainter>(device)), painter(ownPainter.get()) {}

QtDeviceContext::QtDeviceContext(QPainter& externalPainter) : painter(&externalPainter) {}

QtDeviceContext::QtDeviceContext(std::unique_ptr<QImage> ownImage)
    : image(std::move(ownImage)), ownPainter(std::make_unique<QPainter>(image.get())),
      painter(ownPainter.get()) {}

QtDeviceContext::~QtDeviceContext() {
    if (ownPainter && ownPainter->isActive())
        ownPainter->end();
}

bool QtDeviceContext::IsPrinting() const {
    if (printingOverride)
        return *printingOverride;
    // Printers and PDF writers are the paged devices; the device stays for the context's life.
    if (!paged)
        paged = dynamic_cast<const QPagedPaintDevice*>(painter->device()) != nullptr;
    return *paged;
}

Rect QtDeviceContext::DeviceBounds() const {
    // Every primitive and every visibility test asks; an image or a window keeps its size while it is painted
    // on, a printer's page may not.
    if (bounds)
        return *bounds;
    const QPaintDevice* d = painter->device();
    const Rect r = d ? Rect{0, 0, d->width(), d->height()} : Rect{};
    if (d && !IsPrinting())
        bounds = r;
    return r;
}

int QtDeviceContext::GetDeviceCaps(int index) const {
    QPaintDevice* d = painter->device();
    if (!d)
        return 0;
    switch (index) {
    case HORZRES:
        return d->width();
    case VERTRES:
        return d->height();
    case HORZSIZE:
        return d->widthMM();
    case VERTSIZE:
        return d->heightMM();
    case LOGPIXELSX:
        return d->logicalDpiX();
    case LOGPIXELSY:
        return d->logicalDpiY();
    case PHYSICALWIDTH:
    case PHYSICALHEIGHT:
    case PHYSICALOFFSETX:
    case PHYSICALOFFSETY: {
        auto* paged = dynamic_cast<QPagedPaintDevice*>(d);
        if (!paged)
            return 0;
        const QPageLayout layout = paged->pageLayout();
        const QRect full = layout.fullRectPixels(d->logicalDpiX());
        const QRect paint = layout.paintRectPixels(d->logicalDpiX());
        if (index == PHYSICALWIDTH)
            return full.width();
        if (index == PHYSICALHEIGHT)
            return full.height();
        return index == PHYSICALOFFSETX ? paint.left() - full.left() : paint.top() - full.top();
    }
    default:
        return 0;
    }
}

bool QtDeviceContext::Prepare() {
    if (!painter->isActive())
        return false;
    // Only what changed since the last primitive is given to the painter: a drawing calls this for every
    // line of every object.
    if (!painterReady) {
        painter->resetTransform();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painterReady = true;
    }
    if (!raster)
        raster = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
    // On the raster engine a clip of the whole surface paints what no clip paints, and lets the line stroker
    // write the pixels directly instead of through clipped spans: twice as fast.
    const std::optional<Rect> clip =
        GetState().clip || *raster ? std::optional<Rect>(DeviceClip()) : std::nullopt;
    if (!appliedClip || *appliedClip != clip) {
        if (clip)
            painter->setClipRect(QRect(clip->left, clip->top, clip->Width(), clip->Height()));
        else
            painter->setClipping(false);
        appliedClip = clip;
    }
    const std::pair<int, Colour> background{GetBkMode(), GetBkColor()};
    if (!appliedBackground || *appliedBackground != background) {
        painter->setBackgroundMode(background.first == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
        painter->setBackground(QBrush(ToQColor(background.second)));
        appliedBackground = background;
    }
    return true;
}

bool QtDeviceContext::TrackPen() {
    if (pens[currentPen].pen && *pens[currentPen].pen == GetPen())
        return true;
    // Objects of two kinds in turn switch between two pens: the other slot may hold the one wanted.
    currentPen = 1 - currentPen;
    PenSlot& slot = pens[currentPen];
    if (!slot.pen || !(*slot.pen == GetPen())) {
        slot.pen = GetPen();
        slot.dashes = slot.pen->Dashes();
        slot.period = 0.0;
        for (double run : slot.dashes.runs)
            slot.period += run;
        slot.painterPen.reset();
    }
    penApplied = false;
    return false;
}

void QtDeviceContext::ApplyPen(double dashStart) {
    PenSlot& slot = pens[currentPen];
    const bool dashed = !slot.dashes.runs.empty();
    if (penApplied && (!dashed || appliedDashStart == dashStart))
        return;
    penApplied = true;
    appliedDashStart = dashStart;
    if (!slot.painterPen || (dashed && slot.painterDashStart != dashStart)) {
        slot.painterPen = MakeQPen(*slot.pen, slot.dashes, dashStart);
        slot.painterDashStart = dashStart;
    }
    painter->setPen(*slot.painterPen);
}

void QtDeviceContext::ApplyBrush() {
    const Brush& b = GetBrush();
    if (b.GetStyle() == BS_NULL)
        painter->setBrush(Qt::NoBrush);
    else if (b.GetStyle() == BS_HATCHED)
        painter->setBrush(QBrush(ToQColor(b.GetColour()), HatchPattern(b.GetHatch())));
    else
        painter->setBrush(QBrush(ToQColor(b.GetColour())));
}

void QtDeviceContext::PaintLine(Point from, Point to) {
    const Point a = LPtoDP(from), b = LPtoDP(to);
    // The previous line ended here with this pen (any other primitive with a pen ends the run).
    const bool continues = TrackPen() && dashEnd && *dashEnd == a;
    if (!continues)
        dashRun = 0.0;
    if (!Prepare())
        return;
    ApplyPen(dashRun);
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, length = std::hypot(dx, dy);
    const QPointF back = length == 0.0 ? QPointF() : QPointF(dx, dy) * (0.5 / length);
    painter->drawLine(QLineF(Centre(a) - back, Centre(b) - back));
    if (const double period = pens[currentPen].period; period > 0.0)
        dashRun = std::fmod(dashRun + length, period);
    dashEnd = b;
}

void QtDeviceContext::PaintPolyline(std::span<const Point> points) {
    if (!Prepare())
        return;
    TrackPen();
    ApplyPen(0.0);
    const std::size_t n = points.size();
    QVarLengthArray<QPointF, 128> line(static_cast<qsizetype>(n));
    line[0] = OpenStart(LPtoDP(points[0]), LPtoDP(points[1]));
    for (std::size_t i = 1; i + 1 < n; ++i)
        line[qsizetype(i)] = Centre(LPtoDP(points[i]));
    line[qsizetype(n - 1)] = OpenEnd(LPtoDP(points[n - 2]), LPtoDP(points[n - 1]));
    if (pens[currentPen].dashes.runs.empty() && pens[currentPen].pen->GetDeviceWidth() <= 1) {
        // A thin solid line (flat ends) strokes as the path would, without building one.
        painter->drawPolyline(line.data(), int(n));
    } else {
        QPainterPath path(line[0]);
        path.reserve(int(n));
        for (qsizetype i = 1; i < line.size(); ++i)
            path.lineTo(line[i]);
        painter->strokePath(path, painter->pen());
    }
    dashEnd.reset();
}

void QtDeviceContext::PaintPolygon(std::span<const Point> points) {
    if (!Prepare())
        return;
    QPolygon area;
    QPainterPath outline;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point d = LPtoDP(points[i]);
        area << QPoint(d.x, d.y);
        if (i == 0)
            outline.moveTo(Centre(d));
        else
            outline.lineTo(Centre(d));
    }
    outline.closeSubpath();
    QPainterPath fill;
    fill.addPolygon(area);
    fill.closeSubpath();
    fill.setFillRule(GetPolyFillMode() == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    ApplyBrush();
    painter->fillPath(fill, painter->brush());
    TrackPen();
    ApplyPen(0.0);
    painter->strokePath(outline, painter->pen());
    dashEnd.reset();
}

// The outline runs through the centres of the box's edge pixels, as the fill covers whole pixels.
void QtDeviceContext::PaintBoxShape(const Rect& box, bool ellipse) {
    const Rect d = LPtoDP(box);
    if (d.IsEmpty())
        return;
    if (!Prepare())
        return;
    ApplyBrush();
    painter->setPen(Qt::NoPen);
    penApplied = false;
    const QRectF area(d.left, d.top, d.Width(), d.Height());
    if (ellipse)
        painter->drawEllipse(area);
    else
        painter->drawRect(area);
    TrackPen();
    ApplyPen(0.0);
    if (painter->pen().style() != Qt::NoPen) {
        QPainterPath outline;
        const QRectF edge(d.left + 0.5, d.top + 0.5, d.Width() - 1, d.Height() - 1);
        if (ellipse)
            outline.addEllipse(edge);
        else
            outline.addRect(edge);
        painter->strokePath(outline, painter->pen());
    }
    dashEnd.reset();
}

void QtDeviceContext::PaintRectangle(const Rect& box) {
    PaintBoxShape(box, false);
}

void QtDeviceContext::PaintEllipse(const Rect& box) {
    PaintBoxShape(box, true);
}

void QtDeviceContext::PaintArc(const Rect& box, Point start, Point end) {
    const Rect d = LPtoDP(box);
    const QRectF r(d.left + 0.5, d.top + 0.5, std::max(0, d.Width() - 1), std::max(0, d.Height() - 1));
    const Point s = LPtoDP(start), e = LPtoDP(end);
    const QPointF c = r.center();
    // Angles of the rays as seen on the screen (y up), counter-clockwise.
    const double a0 = std::atan2(c.y() - (s.y + 0.5), (s.x + 0.5) - c.x());
    const double a1 = std::atan2(c.y() - (e.y + 0.5), (e.x + 0.5) - c.x());
    const double t0 = EllipseAngle(a0, r.width() / 2, r.height() / 2);
    const double t1 = EllipseAngle(a1, r.width() / 2, r.height() / 2);
    double sweep = std::fmod(t1 - t0 + 720.0, 360.0);
    if (sweep == 0.0)
        sweep = 360.0; // coinciding rays: the whole ellipse
    if (!Prepare())
        return;
    TrackPen();
    ApplyPen(0.0);
    QPainterPath path;
    path.arcMoveTo(r, t0);
    path.arcTo(r, t0, sweep);
    painter->strokePath(path, painter->pen());
    dashEnd.reset();
}

void QtDeviceContext::PaintBezier(std::span<const Point> points) {
    if (!Prepare())
        return;
    TrackPen();
    ApplyPen(0.0);
    QPainterPath path(Centre(LPtoDP(points[0])));
    for (std::size_t i = 1; i + 2 < points.size(); i += 3)
        path.cubicTo(Centre(LPtoDP(points[i])), Centre(LPtoDP(points[i + 1])), Centre(LPtoDP(points[i + 2])));
    painter->strokePath(path, painter->pen());
    dashEnd.reset();
}

void QtDeviceContext::PaintGradient(std::span<const TriVertex> vertices,
                                    std::span<const GradientTriangle> triangles) {
    if (!Prepare())
        return;
    const Rect clip = DeviceClip();
    for (const GradientTriangle& t : triangles) {
        const TriVertex* v[3] = {&vertices[t.vertex1], &vertices[t.vertex2], &vertices[t.vertex3]};
        double x[3], y[3];
        for (int i = 0; i < 3; ++i) {
            const Point d = LPtoDP(Point{v[i]->x, v[i]->y});
            x[i] = d.x;
            y[i] = d.y;
        }
        const double area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
        if (area == 0.0)
            continue;
        const Rect box =
            Rect{int(std::floor(std::min({x[0], x[1], x[2]}))), int(std::floor(std::min({y[0], y[1], y[2]}))),
                 int(std::ceil(std::max({x[0], x[1], x[2]}))), int(std::ceil(std::max({y[0], y[1], y[2]})))}
                .Intersected(clip);
        if (box.IsEmpty())
            continue;
        QImage patch(box.Width(), box.Height(), QImage::Format_ARGB32);
        patch.fill(Qt::transparent);
        for (int py = 0; py < box.Height(); ++py) {
            auto* line = reinterpret_cast<QRgb*>(patch.scanLine(py));
            const double cy = box.top + py + 0.5;
            for (int px = 0; px < box.Width(); ++px) {
                const double cx = box.left + px + 0.5;
                // Barycentric weights of the pixel centre.
                const double w0 = ((x[1] - cx) * (y[2] - cy) - (y[1] - cy) * (x[2] - cx)) / area;
                const double w1 = ((x[2] - cx) * (y[0] - cy) - (y[2] - cy) * (x[0] - cx)) / area;
                const double w2 = 1.0 - w0 - w1;
                if (w0 < 0 || w1 < 0 || w2 < 0)
                    continue;
                auto channel = [&](std::uint16_t TriVertex::*c) {
                    const double value = w0 * (v[0]->*c) + w1 * (v[1]->*c) + w2 * (v[2]->*c);
                    return std::clamp(int(value) >> 8, 0, 255);
                };
                line[px] =
                    qRgb(channel(&TriVertex::red), channel(&TriVertex::green), channel(&TriVertex::blue));
            }
        }
        painter->drawImage(QPoint(box.left, box.top), patch);
    }
}

void QtDeviceContext::PaintSolidRect(const Rect& box, Colour colour) {
    const Rect d = LPtoDP(box).Intersected(DeviceClip());
    if (d.IsEmpty())
        return;
    if (!Prepare())
        return;
    painter->fillRect(QRect(d.left, d.top, d.Width(), d.Height()), ToQColor(colour));
}

QtFonts::Face& QtDeviceContext::CurrentFace() const {
    const LogFont& request = GetFont().GetLogFont();
    FaceSlot& current = faces[currentFace];
    if (current.face && current.request == request)
        return *current.face;
    currentFace = 1 - currentFace;
    FaceSlot& other = faces[currentFace];
    if (!other.face || !(other.request == request))
        other = {request, QtFonts::MakeFace(request, painter->device())};
    return *other.face;
}

TextMetrics QtDeviceContext::GetTextMetrics() const {
    return CurrentFace().Metrics();
}

Size QtDeviceContext::MeasureText(const std::wstring& text) const {
    QtFonts::Face& f = CurrentFace();
    return {int(std::lround(f.Advance(f.Entry(text)))), f.Metrics().tmHeight};
}

void QtDeviceContext::PaintText(Point reference, const std::wstring& text) {
    if (text.empty())
        return;
    QtFonts::Face& f = CurrentFace();
    QtFonts::Face::Shaped& shaped = f.Entry(text);
    const TextMetrics& t = f.Metrics();
    const double width = f.Advance(shaped);
    // Offsets of the baseline start from the reference point in the text's own frame (y down).
    const unsigned align = GetTextAlign();
    const unsigned horizontal = align & TA_HORIZONTAL_MASK;
    const unsigned vertical = align & TA_VERTICAL_MASK;
    const double dx = horizontal == TA_CENTER ? -width / 2 : horizontal == TA_RIGHT ? -width : 0.0;
    const double dy = vertical == TA_BASELINE ? 0.0
                      : vertical == TA_BOTTOM ? -double(t.tmDescent)
                                              : double(t.tmAscent);

    if (!Prepare())
        return;
    const Point r = LPtoDP(reference);
    painter->translate(r.x, r.y);
    // Escapement turns counter-clockwise on the screen; Qt's y points down.
    painter->rotate(-GetFont().GetLogFont().escapement / 10.0);
    if (GetBkMode() == OPAQUE)
        painter->fillRect(QRectF(dx, dy - t.tmAscent, width, t.tmHeight), ToQColor(GetBkColor()));
    painter->setBackgroundMode(Qt::TransparentMode);
    appliedBackground.reset();
    painter->setPen(ToQColor(GetTextColor()));
    penApplied = false;
    // On the raster engine the glyphs shaped once are drawn where drawText puts them, which starts the line
    // at the start point's x cut to 1/64 pixel. Shaping is the better part of drawText's cost.
    const QList<QGlyphRun>* runs = *raster ? f.GlyphRuns(shaped, painter->layoutDirection()) : nullptr;
    if (runs) {
        const QPointF start(std::trunc(dx * 64.0) / 64.0, dy);
        for (const QGlyphRun& run : *runs)
            painter->drawGlyphRun(start, run);
    } else {
        painter->setFont(f.Font());
        painter->drawText(QPointF(dx, dy), shaped.Text());
    }
    painter->resetTransform();
}

std::unique_ptr<DeviceContext> QtDeviceContext::MakeImageContext(int width, int height) const {
    auto img = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
    if (img->isNull())
        return nullptr;
    img->setDotsPerMeterX(int(std::lround(GetDeviceCaps(LOGPIXELSX) / 0.0254)));
    img->setDotsPerMeterY(int(std::lround(GetDeviceCaps(LOGPIXELSY) / 0.0254)));
    img->fill(Qt::white);
    return std::unique_ptr<DeviceContext>(new QtDeviceContext(std::move(img)));
}

bool QtDeviceContext::PaintImage(const DeviceContext& source, const Rect& rect, Point destination) {
    const auto* src = dynamic_cast<const QtDeviceContext*>(&source);
    if (!src || !src->Image())
        return false;
    const Rect s = src->LPtoDP(rect);
    const QRect part(s.left, s.top, s.Width(), s.Height());
    const Point d = LPtoDP(destination);
    if (!Prepare())
        return false;
    if (src == this) // a copy within the image reads the pixels before they change
        painter->drawImage(QPoint(d.x, d.y), image->copy(part));
    else
        painter->drawImage(QPoint(d.x, d.y), *src->Image(), part);
    return true;
}

void QtDeviceContext::PaintRubberBand(const Rect& box) {
    const Rect d = LPtoDP(box);
    if (d.IsEmpty() || !painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster)
        return;
    if (!Prepare())
        return;
    painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // Four strips that never overlap, so every outline pixel is inverted exactly once.
    const QColor white(255, 255, 255);
    painter->fillRect(QRect(d.left, d.top, d.Width(), 1), white);
    if (d.Height() > 1)
        painter->fillRect(QRect(d.left, d.bottom - 1, d.Width(), 1), white);
    if (d.Height() > 2) {
        painter->fillRect(QRect(d.left, d.top + 1, 1, d.Height() - 2), white);
        if (d.Width() > 1)
            painter->fillRect(QRect(d.right - 1, d.top + 1, 1, d.Height() - 2), white);
    }
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
}
