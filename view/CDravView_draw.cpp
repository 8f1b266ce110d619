// CDravView: the double-buffered paint, the drawing pass, invalidation after a change, the coordinate-system
// icons, the grid, and the colour, pen and dash rules with the grip and arc primitives of every drawing
// object.
#include "view/CDravView.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "drafting/Attribute.h"
#include "drafting/Layer.h"
#include "drafting/TextStyle.h"
#include "platform/qt/QtDeviceContext.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {
// Paints the window through an off-screen image and draws the document in one pass. paintEvent
// sets the scroll origin and the clip, OnDraw picks banded or direct painting, and DrawObjects
// clears the background, then draws icons, grid and visible objects, with the drag line and magnet
// last. During the object pass drawingPass points to a cache of layers, attributes and arc angles,
// which the colour, pen and arc helpers share; outside it they work out their results anew. World
// points are converted without taking off the scroll, so a screen context needs OnPrepareDC first.
constexpr gfx::Colour Red = 0x0000FF;
constexpr gfx::Colour Black = 0x000000;
constexpr gfx::Colour White = 0xFFFFFF;
constexpr double Pi = 3.14159265358979323846;

// Pen widths of the thickness classes 0 to 13 in metres on paper; any other class draws 0.25 mm.
double ThicknessWidth(int thickness) {
    // The widths do not rise with the class: class 8 is 2 mm, class 9 falls back to 0.1 mm and
    // class 13 is 0.01 mm.
    static constexpr std::array<double, 14> widths = {0.00013, 0.00018, 0.00025, 0.00035, 0.0005,
                                                      0.0007,  0.001,   0.0014,  0.002,   0.0001,
                                                      0.00007, 0.00005, 0.00003, 0.00001};
    return thickness >= 0 && thickness < static_cast<int>(widths.size()) ? widths[thickness] : 0.00025;
}

// Shows the wait cursor for the life of the object.
class WaitCursor {
public:
    // The flag is kept so that the destructor restores the cursor just when this object has set
    // one. Qt stacks override cursors, so each set needs its own restore.
    explicit WaitCursor(bool on) : on(on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor() {
        if (on)
            QApplication::restoreOverrideCursor();
    }
    // A copy would restore the cursor a second time.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool on;
};

// The cosines and sines of the arc angles a0, a0 + step, ... up to a1, then of a1, as CDravView::DrawArc
// visits them for a number of steps.
struct ArcDirections {
    double a0 = 0.0, a1 = 0.0;
    int steps = 0;
    std::vector<std::array<double, 2>> directions;

    // Compares the doubles exactly: callers with the same span pass identical values, and a near
    // miss merely costs a new calculation.
    bool Matches(double start, double end, int n) const { return a0 == start && a1 == end && steps == n; }
    // Needs n above zero. The exact end is added after the loop, so the arc meets its end point
    // even when the span is no multiple of the step: with n = 4, from 0 to 135 degrees gives 0, 90
    // and 135.
    void Fill(double start, double end, int n) {
        a0 = start;
        a1 = end;
        steps = n;
        directions.clear();
        directions.push_back({std::cos(a0), std::sin(a0)});
        const double step = 2.0 * Pi / n;
        double a = a0;
        for (int i = 0; i < n; ++i) {
            a += step;
            if (a > a1)
                break;
            directions.push_back({std::cos(a), std::sin(a)});
        }
        directions.push_back({std::cos(a1), std::sin(a1)});
    }
};

// One icon path as offsets from its origin, screen y downwards.
struct IconPath {
    std::vector<std::array<int, 2>> points;
};

// One arrow to the right and one upwards, in pixels. The tail edge stays open, as no path returns
// to its first point.
const std::array<IconPath, 2> ArrowOutlines = {{
    {{{-9, 9}, {21, 9}, {21, 14}, {35, 0}, {21, -14}, {21, -9}, {-9, -9}}},
    {{{-9, 9}, {-9, -21}, {-14, -21}, {0, -35}, {14, -21}, {9, -21}, {9, 9}}},
}};
const IconPath OriginDot = {{{0, 0}, {1, 0}, {1, -1}, {0, -1}}};
// The first two strokes cross to form an X inside the right arrow; the third is a Z inside the
// upward one.
const std::array<IconPath, 3> Letters = {{
    {{{17, 5}, {27, -5}}},
    {{{17, -5}, {27, 5}}},
    {{{-5, -27}, {5, -27}, {-5, -17}, {5, -17}}},
}};

void DrawPath(gfx::DeviceContext& dc, gfx::Point origin, const IconPath& path) {
    dc.MoveTo({origin.x + path.points[0][0], origin.y + path.points[0][1]});
    for (std::size_t i = 1; i < path.points.size(); ++i)
        dc.LineTo({origin.x + path.points[i][0], origin.y + path.points[i][1]});
}

// The path turned by angle a about origin, each step's offset truncated on its own.
void DrawTurnedPath(gfx::DeviceContext& dc, gfx::Point origin, const IconPath& path, double a) {
    const double c = std::cos(a);
    const double s = std::sin(a);
    auto turn = [&](int dx, int dy) {
        // The signs suit a screen whose y runs downwards, so a positive angle turns anticlockwise
        // to the eye: at 90 degrees the offset (10, 0) becomes (0, -10), which points up.
        return gfx::Point{static_cast<int>(dx * c + dy * s), static_cast<int>(-dx * s + dy * c)};
    };
    const gfx::Point first = turn(path.points[0][0], path.points[0][1]);
    gfx::Point p{origin.x + first.x, origin.y + first.y};
    dc.MoveTo(p);
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        const gfx::Point step =
            turn(path.points[i][0] - path.points[i - 1][0], path.points[i][1] - path.points[i - 1][1]);
        p = {p.x + step.x, p.y + step.y};
        dc.LineTo(p);
    }
}
} // namespace

// What one drawing pass keeps for the objects that ask the same again: the drawing tables do not change while
// the objects draw, and most neighbours in the list share their layer and attribute. The table sizes guard
// against a table that changes all the same.
struct CDravView::DrawingPass {
    explicit DrawingPass(CDravDoc& doc)
        : document(doc), layerCount(doc.GetLayerCount()), attributeCount(doc.GetAttributeCount()) {}

    // False (and everything kept dropped) when a table has grown or shrunk since.
    bool TablesUnchanged() {
        if (document.GetLayerCount() == layerCount && document.GetAttributeCount() == attributeCount)
            return true;
        // The new counts are stored before the cache is dropped, so the next call finds them equal
        // and the cache can fill again.
        layerCount = document.GetLayerCount();
        attributeCount = document.GetAttributeCount();
        layers.Reset();
        attribute.reset();
        return false;
    }

    CDravDoc& document;
    int layerCount, attributeCount;
    LayerLookup layers;
    // The attribute last resolved, by attribute index and layer name.
    struct Resolved {
        int index;
        std::wstring layerName;
        Attribute value;
    };
    std::optional<Resolved> attribute;
    // The angles of the last few spans drawn (circles and arcs alternate in a drawing), replaced in turn.
    std::array<ArcDirections, 4> arcs;
    std::size_t nextArc = 0;
    std::vector<gfx::Point> arcPoints;

    // Looks for the span in the four slots and on a miss overwrites the one whose turn it is. The
    // reference holds until a later miss refills that slot, so use it at once. Unused slots have
    // zero steps and cannot match, as DrawArc asks for at least one.
    const ArcDirections& Directions(double a0, double a1, int steps) {
        for (const ArcDirections& d : arcs)
            if (d.Matches(a0, a1, steps))
                return d;
        ArcDirections& d = arcs[nextArc];
        nextArc = (nextArc + 1) % arcs.size();
        d.Fill(a0, a1, steps);
        return d;
    }
};

void CDravView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    QtDeviceContext paintDC(painter);
    OnPrepareDC(paintDC);
    const QRect r = event->rect();
    // QRect::right() and bottom() name the last pixel inside, hence the 1 added: an update 100
    // pixels wide from 0 has right() 99 and is clipped at 100.
    paintDC.IntersectClipRect(paintDC.DPtoLP(gfx::Rect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}));
    const gfx::Rect clip = paintDC.GetClipBox();
    std::unique_ptr<gfx::DeviceContext> memory;
    // The image reaches from the origin to the far edges of the clip, not just over its width and
    // height, so clip coordinates can be used in it unchanged. If an edge is too large or no image
    // is made, the picture is drawn straight to the window.
    if (clip.right <= gfx::MaxImageSide && clip.bottom <= gfx::MaxImageSide)
        memory = paintDC.CreateImageContext(clip.right, clip.bottom);
    if (!memory) {
        OnDraw(paintDC);
        return;
    }
    OnPrepareDC(*memory);
    // Intersecting can only narrow a clip, so the one the image came with is removed before the
    // window's is set.
    memory->RemoveClip();
    memory->IntersectClipRect(clip);
    // Without a document OnDraw returns at once, and this fill is then what the window shows.
    memory->FillSolidRect(clip, display.background);
    OnDraw(*memory);
    paintDC.DrawImage(*memory, clip, {clip.left, clip.top});
    // The rubber rectangle of the mouse input, inverted over the picture.
    if (!bandOutline.IsEmpty()) {
        // The band is held in client coordinates, while this context has its origin moved by the
        // scroll, so the scroll is added to bring it back to the same pixels.
        const gfx::Point scroll = GetScrollPosition();
        paintDC.DrawRubberBand(bandOutline.Offset(scroll.x, scroll.y));
    }
}

void CDravView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Setting a range can pull the bar's value back and signal a change. The flag is up meanwhile
    // to mark such changes as the view's own.
    settingScrollBars = true;
    // A drawing 1000 pixels wide in a viewport of 800 can scroll from 0 to 200; in a wider
    // viewport than the drawing the range is 0 to 0.
    horizontalScrollBar()->setRange(0, std::max(0, scrollTotal.width() - viewport()->width()));
    horizontalScrollBar()->setPageStep(std::max(1, viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, scrollTotal.height() - viewport()->height()));
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height()));
    settingScrollBars = false;
}

void CDravView::OnDraw(gfx::DeviceContext& dc) {
    if (!document)
        return;
    // An image of the screen is painted in bands at once; its pixels are those of the pass painted as it goes.
    auto* image = dynamic_cast<QtDeviceContext*>(&dc);
    // The cast gives null for a context of another class. That case, a context without an image,
    // printing and render mode all take the direct call below.
    if (image && image->Image() && !dc.IsPrinting() && !document->IsRenderMode()) {
        image->PaintInBands(QtDeviceContext::BandCount(image->Image()->height()), [&] { DrawObjects(dc); });
        return;
    }
    DrawObjects(dc);
}

void CDravView::DrawObjects(gfx::DeviceContext& dc) {
    // The render list and the fitted page scale belong to a single pass, so both are dropped
    // before anything draws.
    document->ClearRenderList();
    document->pageSettings.InvalidateFittedScale();
    const bool printing = dc.IsPrinting();
    const gfx::Colour oldBackground = dc.SetBkColor(printing ? White : display.background);
    const gfx::Rect clip = dc.GetClipBox().Normalized();
    if (!printing) {
        // The pen has the background colour too, so the cleared rectangle shows no outline.
        const gfx::Pen oldPen = dc.SelectPen(gfx::Pen::Standard(gfx::PS_SOLID, 1, display.background));
        const gfx::Brush oldBrush = dc.SelectBrush(gfx::Brush::Solid(display.background));
        dc.Rectangle({clip.left, clip.top, clip.right + 1, clip.bottom + 1});
        dc.SelectBrush(oldBrush);
        dc.SelectPen(oldPen);
    }
    // Render mode leaves before the object pass is set up, so drawingPass stays null while the
    // scene draws. It has to restore the background colour itself.
    if (document->IsRenderMode()) {
        DrawRenderScene(dc);
        dc.SetBkColor(oldBackground);
        return;
    }
    const WaitCursor wait(document->GetObjectCount() > 100);
    DrawingPass pass(*document);
    drawingPass = &pass;
    // The pass is a local object, so the pointer must not outlive it. The destructor clears it on
    // a normal exit and on an exception alike, and it runs before the pass is destroyed because it
    // was declared later.
    struct PassEnd {
        DrawingPass*& current;
        ~PassEnd() { current = nullptr; }
    } passEnd{drawingPass};
    // Icons and grid are left off paper, and are drawn before the objects so that these lie over
    // them.
    if (!printing) {
        const DravViewSettings& s = Settings();
        if (s.RCS)
            DrawUcsIcon(dc);
        if (s.GCS)
            DrawGcsIcon(dc);
        if (s.grid)
            DrawGrid(dc, clip);
    }
    // Runs from the last object to the first, so where objects overlap the one with index 0 ends
    // up on top.
    for (int i = document->GetObjectCount() - 1; i >= 0; --i) {
        DrawObj* object = document->GetObject(i);
        if (!object)
            continue;
        // Called for its side effect: if a table has changed size, the cached layers are dropped
        // before the lookup below uses them.
        pass.TablesUnchanged();
        const Layer* layer = pass.layers.Of(*object);
        if (!layer || !layer->visible)
            continue;
        // An object is skipped when its rectangle is outside the clip, so GetInvalidateRect must
        // cover everything the object draws, or parts go missing at the edge of an update.
        if (!dc.RectVisible(object->GetInvalidateRect(*this)))
            continue;
        object->Draw(*this, dc);
    }
    dc.SetBkColor(oldBackground);
    dragLine->Draw(*this, dc);
    magnet.Draw(*this, dc);
}

void CDravView::OnUpdate(DrawObj* hint) {
    if (hint) {
        // The rectangle is in device points with the scroll still in them. Taking the scroll off
        // gives viewport pixels, which is what update() expects; without a hint the whole viewport
        // is marked.
        const gfx::Rect r = hint->GetInvalidateRect(*this).Normalized();
        const gfx::Point scroll = GetScrollPosition();
        viewport()->update(QRect(QPoint(r.left - scroll.x, r.top - scroll.y),
                                 QPoint(r.right - scroll.x, r.bottom - scroll.y)));
    } else {
        viewport()->update();
    }
    UpdateStatusPanes();
}

void CDravView::DrawGcsIcon(gfx::DeviceContext& dc) {
    const gfx::Pen old = dc.SelectPen(gfx::Pen::Standard(gfx::PS_SOLID, 1, display.gcsColour));
    // The origin moves with the drawing, but the path offsets are plain pixels, so the icon keeps
    // its size at any zoom.
    const gfx::Point o = WorldToScreen(Pt(0, 0, 0));
    for (const IconPath& path : ArrowOutlines)
        DrawPath(dc, o, path);
    for (const IconPath& path : Letters)
        DrawPath(dc, o, path);
    DrawPath(dc, o, OriginDot);
    dc.SelectPen(old);
}

void CDravView::DrawUcsIcon(gfx::DeviceContext& dc) {
    const gfx::Pen old = dc.SelectPen(gfx::Pen::Standard(gfx::PS_DOT, 1, display.ucsColour));
    const gfx::Point o = WorldToScreen(ucsOrigin);
    // Each path turns about the origin of the user system by its angle. The letters are left out
    // and the pen is dotted, which tells this icon from the fixed one.
    for (const IconPath& path : ArrowOutlines)
        DrawTurnedPath(dc, o, path, ucsAngle);
    DrawTurnedPath(dc, o, OriginDot, ucsAngle);
    dc.SelectPen(old);
}

void CDravView::DrawGrid(gfx::DeviceContext& dc, const gfx::Rect& clip) {
    DravViewSettings& s = Settings();
    const double gx = s.gridSpacing.x;
    const double gy = s.gridSpacing.y;
    const auto [w, h] = document->GetDrawingExtents(true);
    // Counts the grid steps across the extents, reduced by the zoom: 100 wide at a spacing of 0.04
    // gives 2500 at zoom 1, which is too dense, but 1250 at zoom 2, which is drawn.
    const double nx = w / gx / zoomFactor;
    const double ny = h / gy / zoomFactor;
    // More than 2000 lines: trunc(n) > 2000, that is n >= 2001, compared as doubles since n may be far beyond
    // any integer. A spacing of zero, below zero or not a number is as dense as a grid can be.
    const bool dense = !(gx > 0.0) || !(gy > 0.0) || !(nx < 2001.0) || !(ny < 2001.0);
    if (dense) {
        // The settings are held by reference, so the grid stays off for later paints and the
        // message does not return with each of them.
        s.grid = 0;
        OnRedraw();
        // The message waits for the paint to end: a modal box inside a paint would paint into itself.
        QPointer<CDravView> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && self->document)
                AskUser(self->document->GetGuiText(120), kProductName, PromptButtons::Ok);
        });
        return;
    }

    // Only the grid points in the clip rectangle are visited: the UCS box of the clip box, one step wider.
    const double sc = viewMatrix[0][0];
    // The full extents serve as the box when the scale is not positive, since the corners cannot
    // be converted by dividing by it.
    double umin = 0, umax = w, vmin = 0, vmax = h;
    if (sc > 0.0) {
        umin = vmin = INFINITY;
        umax = vmax = -INFINITY;
        const double tx = viewMatrix[2][0], ty = viewMatrix[2][1];
        for (const gfx::Point corner :
             {gfx::Point{clip.left, clip.top}, gfx::Point{clip.right, clip.top},
              gfx::Point{clip.left, clip.bottom}, gfx::Point{clip.right, clip.bottom}}) {
            // Undoes WorldToScreen, with y flipped: at scale 50 and tx 100 a corner x of 600 is
            // world 10. All four corners are needed because in a turned user system any of them
            // can hold an extreme.
            const Pt u = WorldToUcs(Pt((corner.x - tx) / sc, (ty - corner.y) / sc, 0.0));
            umin = std::min(umin, u.x);
            umax = std::max(umax, u.x);
            vmin = std::min(vmin, u.y);
            vmax = std::max(vmax, u.y);
        }
    }
    // Grid indexes, saturated far beyond any grid that passes the count above.
    const auto index = [](double v) {
        // The first test catches a value that is not a number. The clamp comes before the cast
        // because casting a double outside the range of long long is undefined.
        return v != v ? 0LL : static_cast<long long>(std::clamp(std::floor(v), -1e15, 1e15));
    };
    // With a spacing of 2 and a lower edge of 7.3 the first index is 3 - 1 = 2; with an upper edge
    // of 12.5 and an extent of 20 the last is min(10, 7) = 7. The grid stays between 0 and the
    // extents, and a clip wholly beyond them leaves first above last, so nothing is drawn.
    const auto first = [&](double lo, double step) { return std::max(0LL, index(lo / step) - 1); };
    const auto last = [&](double hi, double extent, double step) {
        return std::min(index(extent / step), index(hi / step) + 1);
    };
    const long long i0 = first(umin, gx), i1 = last(umax, w, gx);
    const long long j0 = first(vmin, gy), j1 = last(vmax, h, gy);

    const gfx::Pen old = dc.SelectPen(gfx::Pen::Standard(gfx::PS_SOLID, 1, display.gridColour));
    if (!display.gridRays) {
        const int c = display.gridCrossSize;
        for (long long j = j0; j <= j1; ++j) {
            for (long long i = i0; i <= i1; ++i) {
                const gfx::Point p = WorldToScreen(UcsToWorld(Pt(i * gx, j * gy, 0.0)));
                // The box around a turned clip is larger than the clip itself, so some of its grid
                // points still fall outside and are skipped here.
                if (!clip.Contains(p))
                    continue;
                dc.MoveTo({p.x - c, p.y});
                dc.LineTo({p.x + c + 1, p.y});
                dc.MoveTo({p.x, p.y + c});
                dc.LineTo({p.x, p.y - c - 1});
            }
        }
    } else {
        for (long long j = j0; j <= j1; ++j) {
            // The clip limits how many lines are drawn, not their length: each runs across the
            // full extents.
            dc.MoveTo(WorldToScreen(UcsToWorld(Pt(0.0, j * gy, 0.0))));
            dc.LineTo(WorldToScreen(UcsToWorld(Pt(w, j * gy, 0.0))));
        }
        for (long long i = i0; i <= i1; ++i) {
            dc.MoveTo(WorldToScreen(UcsToWorld(Pt(i * gx, 0.0, 0.0))));
            dc.LineTo(WorldToScreen(UcsToWorld(Pt(i * gx, h, 0.0))));
        }
    }
    dc.SelectPen(old);
}

// Needs a document, which the callers test for first. In a pass it keeps just the last attribute
// resolved, and hands out a copy, so a later call cannot change what a caller holds.
Attribute CDravView::EffectiveAttribute(int attributeIndex, const std::wstring& layerName) {
    if (!drawingPass)
        return ResolveAttribute(*document, attributeIndex, layerName);
    DrawingPass& pass = *drawingPass;
    // TablesUnchanged has to be asked first, as it may empty the attribute; the test for an empty
    // one then guards the two comparisons after it.
    if (!pass.TablesUnchanged() || !pass.attribute || pass.attribute->index != attributeIndex ||
        pass.attribute->layerName != layerName)
        pass.attribute = {attributeIndex, layerName, ResolveAttribute(*document, attributeIndex, layerName)};
    return pass.attribute->value;
}

gfx::Colour CDravView::GetDrawColor(gfx::DeviceContext& dc, int attributeIndex, const std::wstring& layerName,
                                    bool selected, bool colourWanted) {
    const bool printing = dc.IsPrinting();
    if (selected && !printing)
        return Red;
    if (!document)
        return Black;
    gfx::Colour c = static_cast<gfx::Colour>(EffectiveAttribute(attributeIndex, layerName).Color);
    if (!colourWanted)
        c = Red;
    // The order matters. Black on a black screen turns white here, and the next rule leaves it so;
    // white on any other background turns black.
    if (!printing && c == Black && display.background == Black)
        c = White;
    if (c == White && display.background != Black)
        c = Black;
    // With a black screen background the rule above lets white pass, so white is caught again for
    // paper, where it would not show.
    if (printing && (IsPlotBlackAndWhite() || c == White))
        c = Black;
    return c;
}

gfx::Colour CDravView::GetTextColor(gfx::DeviceContext& dc, TextStyle* style, int,
                                    const std::wstring& layerName, bool selected, bool normal) {
    const bool printing = dc.IsPrinting();
    if (selected && !printing)
        return Red;
    if (!document)
        return Black;
    if (style)
        style->CreateFont(*this, dc);
    int colour = style ? style->colour : -1;
    // A colour of -1, or no style at all, means the colour of the layer. A missing layer or
    // attribute gives 0, black, which the rules below may still change.
    if (colour == -1) {
        const Layer* layer = document->FindLayer(layerName);
        const Attribute* attribute = layer ? layer->GetAttribute() : nullptr;
        colour = attribute ? attribute->Color : 0;
    }
    gfx::Colour c = static_cast<gfx::Colour>(colour);
    if (!normal)
        c = 0x000080;
    if (!printing && c == Black && display.background == Black)
        c = White;
    // Unlike GetDrawColor, this changes white on screen for an exactly white background only, so
    // on grey the text stays white.
    if (c == White && (display.background == White || printing))
        c = Black;
    if (printing && IsPlotBlackAndWhite())
        c = Black;
    return c;
}

int CDravView::GetPenStyle(gfx::DeviceContext& dc, int attributeIndex, const std::wstring& layerName,
                           bool selected) {
    if (selected && !dc.IsPrinting())
        return gfx::PS_DOT;
    if (!document)
        return gfx::PS_SOLID;
    return EffectiveAttribute(attributeIndex, layerName).LType;
}

int CDravView::GetPenWidth(gfx::DeviceContext& dc, int attributeIndex, const std::wstring& layerName,
                           bool selected) {
    // A selected object gets width 1 on paper too, while its colour and pen style are special on
    // screen only.
    if (selected || !document)
        return 1;
    const int thickness = EffectiveAttribute(attributeIndex, layerName).Thickness;
    // At 4000 units per metre class 4 gives 0.0005 * 4000 = 2. Thin classes can come out as 0,
    // which DrawWorldLine raises to 1.
    return gfx::ToDeviceUnits(ThicknessWidth(thickness) * GetUnitsPerMetreX(dc));
}

void CDravView::GetLineTypePattern(gfx::DeviceContext& dc, int lineType, LineTypePattern& pattern) {
    const double u = GetUnitsPerMetreX(dc);
    pattern.fill(0);
    // At a coarse scale or for a type outside 1 to 4 the pattern is 100, 0, 100, 0 and so on:
    // dashes with no gap between them, which is a solid line.
    if (u < 1300.0 || lineType <= 0 || lineType > 4) {
        for (std::size_t i = 0; i < pattern.size(); i += 2)
            pattern[i] = 100;
        return;
    }
    std::array<double, 12> mm{};
    switch (lineType) {
    case 1:
        mm = {3, 4, 3, 0, 3, 4, 3, 0, 3, 4, 3, 0};
        break;
    case 2:
        mm = {0.5, 1.5, 0.5, 1.5, 0.5, 1.5, 0.5, 1.5, 0.5, 1.5, 0.5, 1.5};
        break;
    case 3:
        mm = {2.4, 2.4, 0.4, 2.4, 2.4, 0, 2.4, 2.4, 0.4, 2.4, 2.4, 0};
        break;
    default:
        mm = {3, 2, 1, 2, 1, 2, 3, 0, 0, 0, 0, 0};
        break;
    }
    const double scale = document ? std::trunc(document->LTScale) : 1.0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // The length is cut to whole units before scaling: at 4000 units per metre 3 mm gives 12,
        // and an LTScale of 2.7 counts as 2, so the entry is 24.
        const double entry = std::trunc(u * mm[i] / 1000.0) * scale;
        // The cap keeps the value within 32 bits. A negative entry or one that is not a number
        // fails the comparison and becomes 0.
        pattern[i] = entry > 0.0 ? static_cast<std::uint32_t>(std::min(entry, 4.0e9)) : 0;
    }
}

gfx::Brush CDravView::MakeSolidBrush(gfx::Colour colour) {
    return gfx::Brush::Solid(colour);
}

void CDravView::DrawWorldLine(gfx::DeviceContext& dc, const Pt& a, const Pt& b, int width, int lineType,
                              gfx::Colour colour, bool selected) {
    if (!document)
        return;
    width = std::max(width, 1);
    const bool printing = dc.IsPrinting();
    gfx::Pen pen;
    // A selected line on screen is dashed and one unit wide, whatever width and type were passed
    // in. A PS-compatible print hands the line type over as a standard pen style; the rest get
    // their dashes from the computed pattern.
    if (!printing && selected) {
        pen = gfx::Pen::Standard(gfx::PS_DASH, 1, colour);
    } else if (printing && document->IsPSCompatible()) {
        pen = gfx::Pen::Standard(lineType, width, colour);
    } else {
        LineTypePattern pattern{};
        GetLineTypePattern(dc, lineType, pattern);
        pen = gfx::Pen::Geometric(width, colour, pattern);
    }
    const gfx::Colour oldBackground = dc.SetBkColor(printing ? White : display.background);
    const gfx::Pen old = dc.SelectPen(pen);
    dc.MoveTo(WorldToScreen(a));
    dc.LineTo(WorldToScreen(b));
    dc.SelectPen(old);
    dc.SetBkColor(oldBackground);
}

void CDravView::DrawGrip(gfx::DeviceContext& dc, const Pt& world) {
    const int g = display.gripSize;
    const gfx::Point p = WorldToScreen(world);
    // Centres the square with whole numbers: size 5 at x 100 covers 98 up to 103. The size is in
    // device units and does not follow the zoom.
    const int x0 = p.x - g / 2;
    const int y0 = p.y - g / 2;
    dc.FillSolidRect({x0, y0, x0 + g, y0 + g}, display.gripColour);
}

void CDravView::DrawArc(gfx::DeviceContext& dc, const Pt& centre, double radius, double startAngle,
                        double endAngle) {
    // An arc over the zero direction gets one full turn added: 270 to 90 becomes 270 to 450, a
    // span of 180 degrees.
    if (startAngle > endAngle)
        endAngle += 360.0;
    const double a0 = startAngle * Pi / 180.0;
    const double a1 = endAngle * Pi / 180.0;
    // Fill divides the full turn by this count, so it must be at least 1. The correction is stored
    // in the member and holds for later arcs.
    if (ArcVertices <= 0)
        ArcVertices = 1;
    // The segments from the start to the end point as one stroke, as if drawn line by line from the current
    // position, which ends at the end point. A drawing pass keeps the angles of the last spans: the circles
    // and the arcs of one span share them.
    ArcDirections own;
    if (!drawingPass)
        own.Fill(a0, a1, ArcVertices);
    const ArcDirections& directions = drawingPass ? drawingPass->Directions(a0, a1, ArcVertices) : own;
    std::vector<gfx::Point> ownPoints;
    // In a pass the point buffer is shared, and clearing a vector keeps its memory, so further
    // arcs seldom have to allocate.
    std::vector<gfx::Point>& points = drawingPass ? drawingPass->arcPoints : ownPoints;
    points.clear();
    for (const auto& [c, s] : directions.directions)
        points.push_back(WorldToScreen(Pt(centre.x + radius * c, centre.y + radius * s, 0.0)));
    dc.Polyline(points);
    // The stroke itself is not relied on to move the current position. There is a last point to
    // move to, since Fill adds both the start and the end.
    dc.MoveTo(points.back());
}
