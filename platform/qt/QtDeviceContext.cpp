#include "platform/qt/QtDeviceContext.h"

#include "platform/qt/QtFonts.h"

#include <QGlyphRun>
#include <QHash>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QCoreApplication>
#include <QPainterPath>
#include <QThread>
#include <QThreadPool>
#include <QRawFont>
#include <QVarLengthArray>

#include <algorithm>
#include <chrono>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <cmath>
#include <numbers>
#include <unordered_map>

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

// How far beyond its points a stroke of the pen may mark pixels: half the width for the ends, at most twice
// the width for a mitre, a pixel for the half-pixel shifts.
long long PenReach(const Pen& pen) {
    return 2LL * pen.GetDeviceWidth() + 2;
}

// A copy of the font that shares nothing with it. A font finds its engine when first used and keeps it in
// what its copies share, so a thread must not use a copy of another thread's font.
QFont Unshared(const QFont& font) {
    QFont copy(font);
    if (font.pixelSize() > 0)
        copy.setPixelSize(font.pixelSize());
    else
        copy.setPointSizeF(font.pointSizeF());
    return copy;
}

// The threads that paint bands, at most one band each at a time.
int BandThreadCount() {
    static const int count = std::clamp(QThread::idealThreadCount() - 1, 1, 8);
    return count;
}

QThreadPool* bandPool = nullptr;

QThreadPool& BandPool() {
    if (!bandPool) {
        bandPool = new QThreadPool;
        bandPool->setMaxThreadCount(BandThreadCount());
        // The threads keep their fonts and glyphs from paint to paint; they belong to the application's font
        // database and end with the application.
        bandPool->setExpiryTimeout(-1);
        qAddPostRoutine([] {
            delete bandPool;
            bandPool = nullptr;
        });
    }
    return *bandPool;
}

// A band's surface of the image's size: the thread keeps one of a screen's size from paint to paint, else
// own holds it for this band.
QImage& BandSurface(QSize size, QImage::Format format, std::optional<QImage>& own) {
    constexpr qint64 KeptPixels = 4096LL * 2160;
    if (qint64(size.width()) * size.height() > KeptPixels)
        return own.emplace(size, format);
    thread_local QImage kept;
    if (kept.size() != size || kept.format() != format)
        kept = QImage(size, format);
    return kept;
}

} // namespace

// The state a primitive is painted with, as a band takes it up again.
struct QtDeviceContext::PaintState {
    Pen pen;
    Brush brush;
    Colour textColour = 0;
    Colour bkColour = 0;
    int bkMode = OPAQUE;
    int polyFillMode = ALTERNATE;
    std::optional<Rect> clip;

    friend bool operator==(const PaintState&, const PaintState&) = default;
};

// One primitive in device units: its kind and figures, the state it was made in and the rows it may mark.
struct QtDeviceContext::Primitive {
    enum class Kind : std::uint8_t { Line, Polyline, Polygon, Rectangle, Ellipse, Arc, Bezier, SolidRect, Text };
    Kind kind = Kind::Line;
    int top = 0, bottom = 0;
    const PaintState* state = nullptr;
    const Point* points = nullptr; // Polyline, Polygon, Bezier
    std::uint32_t count = 0;
    const PreparedText* text = nullptr;
    Rect box{};             // Rectangle, Ellipse, Arc, SolidRect
    Point a{}, b{};         // Line: the ends; Arc: the start and end points
    double dashStart = 0.0; // Line
    Colour colour = 0;      // SolidRect
};

// A text measured, shaped and placed on the user-interface thread: what painting it needs, on any thread.
struct QtDeviceContext::PreparedText {
    std::shared_ptr<QtFonts::Face> face;
    QString text;
    QList<QGlyphRun> runs{};   // none: drawn by drawText
    bool ownFont = false;      // the runs are all in the face's device font
    Point reference{};         // device units
    double rotation = 0.0;     // degrees, clockwise on the screen
    double dx = 0.0, dy = 0.0; // start of the baseline from the reference point, in the text's frame
    double width = 0.0;
    int ascent = 0, height = 0;
};

// What PaintInBands keeps: the primitives in blocks, their points, states and texts, all where they were put
// while the bands read them.
struct QtDeviceContext::Recording {
    struct Block {
        static constexpr std::size_t Size = 1024;
        std::array<Primitive, Size> items;
        std::unique_ptr<Block> next;
    };
    // A drawing of fewer primitives is painted on the calling thread before band threads would be under way.
    static constexpr std::size_t StartBands = 2048;

    int bands = 1;
    std::unique_ptr<Block> first;
    Block* last = nullptr;
    std::size_t count = 0;
    int top = INT_MAX, bottom = INT_MIN; // rows of the primitives
    std::deque<PaintState> states;
    std::deque<PreparedText> texts;
    std::vector<std::unique_ptr<Point[]>> pointBlocks;
    Point* freePoints = nullptr;
    std::size_t freePointCount = 0;
    std::shared_ptr<Bands> running; // the bands painting the primitives, once started

    void Add(const Primitive& p) {
        if (!last || count % Block::Size == 0) {
            auto block = std::make_unique<Block>();
            Block* added = block.get();
            (last ? last->next : first) = std::move(block);
            last = added;
        }
        last->items[count % Block::Size] = p;
        ++count;
        top = std::min(top, p.top);
        bottom = std::max(bottom, p.bottom);
    }
    const Point* KeepPoints(std::span<const Point> points) {
        if (freePointCount < points.size()) {
            const std::size_t size = std::max<std::size_t>(points.size(), 16384);
            pointBlocks.push_back(std::make_unique<Point[]>(size));
            freePoints = pointBlocks.back().get();
            freePointCount = size;
        }
        Point* kept = freePoints;
        std::copy(points.begin(), points.end(), kept);
        freePoints += points.size();
        freePointCount -= points.size();
        return kept;
    }
    void Clear() {
        first.reset();
        last = nullptr;
        count = 0;
        top = INT_MAX;
        bottom = INT_MIN;
        states.clear();
        texts.clear();
        pointBlocks.clear();
        freePoints = nullptr;
        freePointCount = 0;
    }
};

// The bands painting a recording while it grows: which rows, how many primitives they may paint so far, and
// when the last has come. Each band's thread holds it until it is done.
struct QtDeviceContext::Bands {
    int top = 0, bottom = 0, count = 0;
    const Recording::Block* first = nullptr;
    uchar* target = nullptr; // the image's pixels
    qsizetype stride = 0;
    QSize size;
    QImage::Format format = QImage::Format_RGB32;
    int dotsX = 0, dotsY = 0;
    std::optional<bool> printing;

    std::atomic<std::size_t> published{0};
    std::atomic<bool> finished{false};
    std::atomic<unsigned> signal{0}; // changes with every publication
    std::atomic<int> next{0};        // the first band that no thread has taken yet
    std::atomic<int> running{0};     // bands not yet done

    // The band that the calling thread is to paint; none when all are taken.
    std::optional<int> Take() {
        const int k = next.fetch_add(1, std::memory_order_relaxed);
        return k < count ? std::optional<int>(k) : std::nullopt;
    }

    void Publish(std::size_t count, bool last) {
        published.store(count, std::memory_order_release);
        if (last)
            finished.store(true, std::memory_order_release);
        signal.fetch_add(1, std::memory_order_release);
        signal.notify_all();
    }
};

// The fonts of the faces that a band's texts use, made for the thread that paints the band: the shaped glyph
// runs are drawn with the raw font of this thread's copy of the device font.
// The thread keeps them from paint to paint, found by the font they copy.
struct QtDeviceContext::BandFonts {
    struct Made {
        std::optional<QFont> font;
        std::optional<QRawFont> raw;
    };
    std::unordered_map<const QtFonts::Face*, Made> made;

    const QFont& Font(const QtFonts::Face& face) {
        Made& m = made[&face];
        if (!m.font)
            m.font = KeptFor(face.Font()).font;
        return *m.font;
    }
    const QRawFont& Raw(const QtFonts::Face& face) {
        Made& m = made[&face];
        if (!m.raw) {
            Kept& kept = KeptFor(face.DeviceFont());
            if (!kept.raw)
                kept.raw = QRawFont::fromFont(kept.font);
            m.raw = *kept.raw;
        }
        return *m.raw;
    }

private:
    struct Kept {
        QFont font;
        std::optional<QRawFont> raw;
    };
    static Kept& KeptFor(const QFont& font) {
        thread_local QHash<QFont, Kept> kept;
        auto found = kept.find(font);
        if (found == kept.end()) {
            const QFont own = Unshared(font);
            found = kept.insert(own, {own, std::nullopt});
        }
        return *found;
    }
};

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

std::span<const Point> QtDeviceContext::DevicePoints(std::span<const Point> points) {
    devicePoints.resize(points.size());
    std::transform(points.begin(), points.end(), devicePoints.begin(), [this](Point p) { return LPtoDP(p); });
    return devicePoints;
}

void QtDeviceContext::PaintLine(Point from, Point to) {
    const Point a = LPtoDP(from), b = LPtoDP(to);
    // The previous line ended here with this pen (any other primitive with a pen ends the run).
    const bool continues = TrackPen() && dashEnd && *dashEnd == a;
    if (!continues)
        dashRun = 0.0;
    const double dashStart = dashRun;
    if (const double period = pens[currentPen].period; period > 0.0)
        dashRun = std::fmod(dashRun + std::hypot(double(b.x) - a.x, double(b.y) - a.y), period);
    dashEnd = b;
    if (recording) {
        const long long reach = PenReach(GetPen());
        Primitive line{.kind = Primitive::Kind::Line, .a = a, .b = b, .dashStart = dashStart};
        Record(line, std::min(a.y, b.y) - reach, std::max(a.y, b.y) + 1 + reach);
    } else {
        StrokeLine(a, b, dashStart);
    }
}

void QtDeviceContext::StrokeLine(Point a, Point b, double dashStart) {
    if (!Prepare())
        return;
    ApplyPen(dashStart);
    const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, length = std::hypot(dx, dy);
    const QPointF back = length == 0.0 ? QPointF() : QPointF(dx, dy) * (0.5 / length);
    painter->drawLine(QLineF(Centre(a) - back, Centre(b) - back));
}

void QtDeviceContext::RecordPoints(Primitive primitive, std::span<const Point> device) {
    const auto [low, high] =
        std::minmax_element(device.begin(), device.end(), [](Point p, Point q) { return p.y < q.y; });
    const long long reach = PenReach(GetPen());
    Record(primitive, low->y - reach, high->y + 1 + reach, device);
}

void QtDeviceContext::PaintPolyline(std::span<const Point> points) {
    dashEnd.reset();
    const std::span<const Point> device = DevicePoints(points);
    if (!recording) {
        StrokePolyline(device);
        return;
    }
    RecordPoints({.kind = Primitive::Kind::Polyline}, device);
}

void QtDeviceContext::StrokePolyline(std::span<const Point> points) {
    if (!Prepare())
        return;
    TrackPen();
    ApplyPen(0.0);
    const std::size_t n = points.size();
    QVarLengthArray<QPointF, 128> line(static_cast<qsizetype>(n));
    line[0] = OpenStart(points[0], points[1]);
    for (std::size_t i = 1; i + 1 < n; ++i)
        line[qsizetype(i)] = Centre(points[i]);
    line[qsizetype(n - 1)] = OpenEnd(points[n - 2], points[n - 1]);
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
}

void QtDeviceContext::PaintPolygon(std::span<const Point> points) {
    dashEnd.reset();
    const std::span<const Point> device = DevicePoints(points);
    if (!recording) {
        FillPolygon(device);
        return;
    }
    RecordPoints({.kind = Primitive::Kind::Polygon}, device);
}

void QtDeviceContext::FillPolygon(std::span<const Point> points) {
    if (!Prepare())
        return;
    QPolygon area;
    QPainterPath outline;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point d = points[i];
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
}

void QtDeviceContext::PaintRectangle(const Rect& box) {
    PaintBoxShape(box, false);
}

void QtDeviceContext::PaintEllipse(const Rect& box) {
    PaintBoxShape(box, true);
}

void QtDeviceContext::PaintBoxShape(const Rect& box, bool ellipse) {
    const Rect d = LPtoDP(box);
    if (d.IsEmpty())
        return;
    dashEnd.reset();
    if (!recording) {
        FillBoxShape(d, ellipse);
        return;
    }
    const long long reach = PenReach(GetPen());
    Record({.kind = ellipse ? Primitive::Kind::Ellipse : Primitive::Kind::Rectangle, .box = d}, d.top - reach,
           d.bottom + reach);
}

// The outline runs through the centres of the box's edge pixels, as the fill covers whole pixels.
void QtDeviceContext::FillBoxShape(const Rect& d, bool ellipse) {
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
}

void QtDeviceContext::PaintArc(const Rect& box, Point start, Point end) {
    dashEnd.reset();
    const Rect d = LPtoDP(box);
    const Point s = LPtoDP(start), e = LPtoDP(end);
    if (!recording) {
        StrokeArc(d, s, e);
        return;
    }
    const long long reach = PenReach(GetPen());
    Record({.kind = Primitive::Kind::Arc, .box = d, .a = s, .b = e}, d.top - reach, d.bottom + 1 + reach);
}

void QtDeviceContext::StrokeArc(const Rect& d, Point s, Point e) {
    const QRectF r(d.left + 0.5, d.top + 0.5, std::max(0, d.Width() - 1), std::max(0, d.Height() - 1));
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
}

void QtDeviceContext::PaintBezier(std::span<const Point> points) {
    dashEnd.reset();
    const std::span<const Point> device = DevicePoints(points);
    if (!recording) {
        StrokeBezier(device);
        return;
    }
    // The curves lie inside the hull of their points.
    RecordPoints({.kind = Primitive::Kind::Bezier}, device);
}

void QtDeviceContext::StrokeBezier(std::span<const Point> points) {
    if (!Prepare())
        return;
    TrackPen();
    ApplyPen(0.0);
    QPainterPath path(Centre(points[0]));
    for (std::size_t i = 1; i + 2 < points.size(); i += 3)
        path.cubicTo(Centre(points[i]), Centre(points[i + 1]), Centre(points[i + 2]));
    painter->strokePath(path, painter->pen());
}

void QtDeviceContext::PaintGradient(std::span<const TriVertex> vertices,
                                    std::span<const GradientTriangle> triangles) {
    // The triangles are painted where they are: what was kept before them first.
    if (recording)
        FinishBands();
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
    if (recording)
        Record({.kind = Primitive::Kind::SolidRect, .box = d, .colour = colour}, d.top, d.bottom);
    else
        FillRect(d, colour);
}

void QtDeviceContext::FillRect(const Rect& d, Colour colour) {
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
    PreparedText prepared{.face = faces[currentFace].face, .text = shaped.Text()};
    prepared.width = f.Advance(shaped);
    prepared.ascent = t.tmAscent;
    prepared.height = t.tmHeight;
    // Offsets of the baseline start from the reference point in the text's own frame (y down).
    const unsigned align = GetTextAlign();
    const unsigned horizontal = align & TA_HORIZONTAL_MASK;
    const unsigned vertical = align & TA_VERTICAL_MASK;
    prepared.dx = horizontal == TA_CENTER ? -prepared.width / 2 : horizontal == TA_RIGHT ? -prepared.width : 0.0;
    prepared.dy = vertical == TA_BASELINE ? 0.0 : vertical == TA_BOTTOM ? -double(t.tmDescent) : double(t.tmAscent);
    prepared.reference = LPtoDP(reference);
    // Escapement turns counter-clockwise on the screen; Qt's y points down.
    prepared.rotation = -GetFont().GetLogFont().escapement / 10.0;
    // On the raster engine the glyphs shaped once are drawn where drawText puts them. Shaping is the better
    // part of drawText's cost.
    if (!raster)
        raster = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Raster;
    if (const QList<QGlyphRun>* runs = *raster ? f.GlyphRuns(shaped, painter->layoutDirection()) : nullptr) {
        prepared.runs = *runs;
        prepared.ownFont = shaped.InOwnFont();
    }
    if (!recording) {
        DrawText(prepared);
        return;
    }
    // The rows of the turned cell, widened by a cell's height for the glyphs that reach beyond it.
    const double a = prepared.rotation * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    const double margin = prepared.height + 2.0;
    const double x0 = prepared.dx - margin, x1 = prepared.dx + prepared.width + margin;
    const double y0 = prepared.dy - prepared.ascent - margin, y1 = prepared.dy - prepared.ascent + prepared.height + margin;
    double low = INFINITY, high = -INFINITY;
    for (const double x : {x0, x1}) {
        for (const double y : {y0, y1}) {
            low = std::min(low, x * s + y * c);
            high = std::max(high, x * s + y * c);
        }
    }
    const double top = std::floor(prepared.reference.y + low), bottom = std::ceil(prepared.reference.y + high) + 1;
    Record({.kind = Primitive::Kind::Text}, (long long)std::clamp(top, -4.0e18, 4.0e18),
           (long long)std::clamp(bottom, -4.0e18, 4.0e18), {}, &prepared);
}

void QtDeviceContext::DrawText(const PreparedText& text) {
    if (!Prepare())
        return;
    painter->translate(text.reference.x, text.reference.y);
    painter->rotate(text.rotation);
    if (GetBkMode() == OPAQUE)
        painter->fillRect(QRectF(text.dx, text.dy - text.ascent, text.width, text.height), ToQColor(GetBkColor()));
    painter->setBackgroundMode(Qt::TransparentMode);
    appliedBackground.reset();
    painter->setPen(ToQColor(GetTextColor()));
    penApplied = false;
    // drawText starts the line at the start point's x cut to 1/64 pixel. A band draws the runs with its own
    // thread's font; runs in a fallback font it leaves to drawText.
    if (!text.runs.isEmpty() && (!bandFonts || text.ownFont)) {
        const QPointF start(std::trunc(text.dx * 64.0) / 64.0, text.dy);
        if (bandFonts) {
            const QRawFont& raw = bandFonts->Raw(*text.face);
            for (QGlyphRun run : text.runs) {
                run.setRawFont(raw);
                painter->drawGlyphRun(start, run);
            }
        } else {
            for (const QGlyphRun& run : text.runs)
                painter->drawGlyphRun(start, run);
        }
    } else {
        painter->setFont(bandFonts ? bandFonts->Font(*text.face) : text.face->Font());
        painter->drawText(QPointF(text.dx, text.dy), text.text);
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
    if (recording)
        FinishBands();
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
    if (recording)
        FinishBands();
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

int QtDeviceContext::BandCount(int rows) {
    constexpr int MinRows = 32;
    // Bands only for the cores that other work leaves free: on a busy machine the threads would take their
    // time from the thread that draws, and the paint waits for them.
    int free = BandThreadCount();
#if defined(__unix__) || defined(__APPLE__)
    // Read at most once a second: the figure is a one-minute average, and BandCount runs at every paint.
    static std::optional<double> load;
    static std::chrono::steady_clock::time_point sampled;
    if (const auto now = std::chrono::steady_clock::now(); !load || now - sampled > std::chrono::seconds(1)) {
        double value = 0.0;
        load = getloadavg(&value, 1) == 1 ? std::optional<double>(value) : std::nullopt;
        sampled = now;
    }
    if (load)
        free = std::min(free, QThread::idealThreadCount() - int(std::ceil(*load)));
#endif
    return std::clamp(std::min(rows / MinRows, free), 1, BandThreadCount());
}

void QtDeviceContext::PaintInBands(int bands, const std::function<void()>& draw) {
    if (recording || !image || !painter->isActive() || bands <= 1) {
        draw();
        return;
    }
    recording = std::make_unique<Recording>();
    recording->bands = bands;
    // Whatever ends the drawing, no band reads the recording after it.
    struct End {
        QtDeviceContext& dc;
        ~End() {
            dc.FinishBands();
            dc.recording.reset();
        }
    } end{*this};
    draw();
}

void QtDeviceContext::Record(Primitive primitive, long long top, long long bottom, std::span<const Point> points,
                             PreparedText* text) {
    const Rect clip = DeviceClip();
    top = std::max<long long>(top, clip.top);
    bottom = std::min<long long>(bottom, clip.bottom);
    if (top >= bottom)
        return;
    Recording& r = *recording;
    // The running bands cover the rows of the clip they started with; a primitive beyond them waits for
    // bands of its own.
    if (r.running && (top < r.running->top || bottom > r.running->bottom))
        FinishBands();
    const State& state = GetState();
    PaintState paint{state.pen,    state.brush,        state.textColour, state.bkColour,
                     state.bkMode, state.polyFillMode, state.clip};
    if (r.states.empty() || !(r.states.back() == paint))
        r.states.push_back(std::move(paint));
    primitive.state = &r.states.back();
    primitive.top = int(top);
    primitive.bottom = int(bottom);
    if (!points.empty()) {
        primitive.points = r.KeepPoints(points);
        primitive.count = std::uint32_t(points.size());
    }
    if (text) {
        r.texts.push_back(std::move(*text));
        primitive.text = &r.texts.back();
    }
    r.Add(primitive);
    if (r.running) {
        // The bands are woken for a batch of primitives at a time.
        constexpr std::size_t Batch = 512;
        if (r.count - r.running->published.load(std::memory_order_relaxed) >= Batch)
            r.running->Publish(r.count, false);
    } else if (r.bands > 1 && r.count >= Recording::StartBands) {
        StartBands(DeviceClip());
    }
}

void QtDeviceContext::StartBands(const Rect& clip) {
    Recording& r = *recording;
    auto bands = std::make_shared<Bands>();
    bands->top = std::min(r.top, clip.top);
    bands->bottom = std::max(r.bottom, clip.bottom);
    bands->count = int(std::min<long long>(r.bands, (long long)bands->bottom - bands->top));
    bands->first = r.first.get();
    bands->target = image->bits();
    bands->stride = image->bytesPerLine();
    bands->size = image->size();
    bands->format = image->format();
    bands->dotsX = image->dotsPerMeterX();
    bands->dotsY = image->dotsPerMeterY();
    bands->printing = printingOverride;
    bands->running.store(bands->count, std::memory_order_relaxed);
    bands->published.store(r.count, std::memory_order_release);
    r.running = bands;
    QThreadPool& pool = BandPool();
    for (int k = 0; k < bands->count; ++k) {
        pool.start([bands] {
            if (const std::optional<int> band = bands->Take())
                PaintBand(*bands, *band, true);
        });
    }
}

void QtDeviceContext::FinishBands() {
    Recording& r = *recording;
    if (r.count == 0)
        return;
    if (r.running) {
        Bands& bands = *r.running;
        bands.Publish(r.count, true);
        // The bands that no thread has begun yet (the threads may be busy elsewhere) are painted here.
        while (const std::optional<int> band = bands.Take())
            PaintBand(bands, *band, false);
        for (int left = bands.running.load(std::memory_order_acquire); left != 0;
             left = bands.running.load(std::memory_order_acquire))
            bands.running.wait(left, std::memory_order_acquire);
        r.running.reset();
    } else {
        // Too few primitives for threads: painted here, in one band.
        Bands bands;
        bands.top = r.top;
        bands.bottom = r.bottom;
        bands.count = 1;
        bands.first = r.first.get();
        bands.target = image->bits();
        bands.stride = image->bytesPerLine();
        bands.size = image->size();
        bands.format = image->format();
        bands.dotsX = image->dotsPerMeterX();
        bands.dotsY = image->dotsPerMeterY();
        bands.printing = printingOverride;
        bands.running.store(1, std::memory_order_relaxed);
        bands.published.store(r.count, std::memory_order_relaxed);
        bands.finished.store(true, std::memory_order_relaxed);
        PaintBand(bands, 0, false);
    }
    r.Clear();
}

void QtDeviceContext::PaintBand(Bands& bands, int k, bool poolThread) {
    const long long rows = (long long)bands.bottom - bands.top;
    const int top = int(bands.top + rows * k / bands.count), bottom = int(bands.top + rows * (k + 1) / bands.count);
    const qsizetype first = top * bands.stride, length = (bottom - top) * bands.stride;
    // A band paints on a surface of the image's size, with the clip the primitive was made with: Qt clips a
    // line to the surface and the clip before it strokes it, so that a smaller surface or the band's own
    // clip would move its pixels. Only a band alone paints on the image itself; the others give back their
    // rows.
    const bool alone = bands.count == 1;
    std::optional<QImage> own;
    if (alone)
        own.emplace(bands.target, bands.size.width(), bands.size.height(), bands.stride, bands.format);
    QImage& surface = alone ? *own : BandSurface(bands.size, bands.format, own);
    surface.setDotsPerMeterX(bands.dotsX);
    surface.setDotsPerMeterY(bands.dotsY);
    if (!alone)
        std::memcpy(surface.bits() + first, bands.target + first, std::size_t(length));
    {
        QtDeviceContext band(&surface);
        band.printingOverride = bands.printing;
        if (poolThread)
            band.bandFonts = std::make_unique<BandFonts>();
        band.PaintRows(bands, top, bottom);
    }
    if (!alone)
        std::memcpy(bands.target + first, surface.constBits() + first, std::size_t(length));
    if (bands.running.fetch_sub(1, std::memory_order_acq_rel) == 1)
        bands.running.notify_all();
}

void QtDeviceContext::PaintRows(Bands& bands, int top, int bottom) {
    const PaintState* applied = nullptr;
    bool visible = false;
    const Recording::Block* block = bands.first;
    std::size_t index = 0, offset = 0;
    for (;;) {
        const unsigned seen = bands.signal.load(std::memory_order_acquire);
        const bool last = bands.finished.load(std::memory_order_acquire);
        const std::size_t available = bands.published.load(std::memory_order_acquire);
        for (; index < available; ++index, ++offset) {
            if (offset == Recording::Block::Size) {
                block = block->next.get();
                offset = 0;
            }
            const Primitive& p = block->items[offset];
            if (p.bottom <= top || p.top >= bottom)
                continue;
            if (p.state != applied) {
                applied = p.state;
                const PaintState& s = *p.state;
                SelectPen(s.pen);
                SelectBrush(s.brush);
                SetTextColor(s.textColour);
                SetBkColor(s.bkColour);
                SetBkMode(s.bkMode);
                SetPolyFillMode(s.polyFillMode);
                RemoveClip();
                if (s.clip)
                    IntersectClipRect(*s.clip);
                visible = !DeviceClip().IsEmpty();
            }
            if (visible)
                PaintPrimitive(p);
        }
        if (last)
            return;
        bands.signal.wait(seen, std::memory_order_acquire);
    }
}

void QtDeviceContext::PaintPrimitive(const Primitive& p) {
    const std::span<const Point> points(p.points, p.count);
    switch (p.kind) {
    case Primitive::Kind::Line:
        TrackPen();
        StrokeLine(p.a, p.b, p.dashStart);
        break;
    case Primitive::Kind::Polyline:
        StrokePolyline(points);
        break;
    case Primitive::Kind::Polygon:
        FillPolygon(points);
        break;
    case Primitive::Kind::Rectangle:
        FillBoxShape(p.box, false);
        break;
    case Primitive::Kind::Ellipse:
        FillBoxShape(p.box, true);
        break;
    case Primitive::Kind::Arc:
        StrokeArc(p.box, p.a, p.b);
        break;
    case Primitive::Kind::Bezier:
        StrokeBezier(points);
        break;
    case Primitive::Kind::SolidRect:
        FillRect(p.box, p.colour);
        break;
    case Primitive::Kind::Text:
        DrawText(*p.text);
        break;
    }
}
