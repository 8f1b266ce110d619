// The view's drawing rules: colours, line types, pen widths and dash patterns on screen and printer, the arc
// and grip primitives, the coordinate-system icons, the grid with its density guard, the order and skip rules
// of the drawing pass and the wait cursor. The view shows a 10 m x 5 m drawing on an 800 x 500 client
// (s = 53.33336 pixels per metre, world origin at logical (160, 475), scroll position (106, 53)).
#include "ViewTestSupport.h"

#include "drafting/Attribute.h"
#include "drafting/DrawLine.h"
#include "drafting/Layer.h"
#include "drafting/TextStyle.h"
#include "platform/gfx/RecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

constexpr gfx::Colour Black = 0x000000, White = 0xFFFFFF, Red = 0x0000FF, Green = 0x00FF00, Grey = 0x808080;

gfx::RecordingDC::Device Screen() {
    gfx::RecordingDC::Device d;
    d.width = 800;
    d.height = 500;
    return d;
}

// A printer of 600 dots per inch: 23622 device units per metre.
gfx::RecordingDC::Device Printer600() {
    gfx::RecordingDC::Device d;
    d.width = 4960;
    d.height = 7016;
    d.dpiX = d.dpiY = 600;
    d.printing = true;
    return d;
}

class ViewDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        layer = f.doc.GetLayer(0)->GetName();
        AddLine(Pt(0, 0, 0), Pt(10, 0, 0));
        AddLine(Pt(0, 0, 0), Pt(0, 5, 0));
        f.ShowClient(800, 500);
        f.view->OnZoomAll();
    }

    DrawLine* AddLine(const Pt& a, const Pt& b, int attribute = 1) {
        auto line = std::make_unique<DrawLine>(&f.doc, a, b);
        line->SetLayerName(layer);
        line->attributeIndex = attribute;
        DrawLine* raw = line.get();
        f.doc.AddObject(std::move(line));
        return raw;
    }

    int AttributeOf(int colour, int lineType, double scale, int thickness) {
        const Attribute* a = f.doc.FindOrAddAttribute(colour, lineType, scale, thickness);
        return f.doc.FindAttributeIndex(*a);
    }

    DocumentWithView f;
    std::wstring layer;
};

TEST_F(ViewDrawingTest, ColourRulesOnScreenAndPrinter) {
    const int black = AttributeOf(0x000000, 0, 1.0, 1);
    const int white = AttributeOf(0xFFFFFF, 0, 1.0, 1);
    const int red = AttributeOf(0x0000FF, 0, 1.0, 1);
    f.doc.GetLayer(0)->attributeIndex = AttributeOf(Green, 0, 1.0, 1);
    struct Case {
        const char* what;
        int attribute;
        gfx::Colour background;
        bool printing, blackAndWhite, selected, colourWanted;
        gfx::Colour expected;
    };
    const Case cases[] = {
        {"black on white", black, White, false, false, false, true, Black},
        {"black on a black screen turns white", black, Black, false, false, false, true, White},
        {"black on paper stays black", black, Black, true, false, false, true, Black},
        {"white on a white screen turns black", white, White, false, false, false, true, Black},
        {"white on a grey screen turns black", white, Grey, false, false, false, true, Black},
        {"white on a black screen stays white", white, Black, false, false, false, true, White},
        {"white prints black", white, White, true, false, false, true, Black},
        {"red prints red", red, White, true, false, false, true, Red},
        {"black and white plotting prints red black", red, White, true, true, false, true, Black},
        {"selected on screen is red", black, White, false, false, true, true, Red},
        {"selected on paper keeps its colour", black, White, true, false, true, true, Black},
        {"a part that wants no object colour is red", black, White, false, false, false, false, Red},
        {"by layer takes the layer's colour", 1, White, false, false, false, true, Green},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.view->GetDisplay().background = c.background;
        f.view->Settings().plotBlackAndWhite = c.blackAndWhite;
        gfx::RecordingDC::Device d = Screen();
        d.printing = c.printing;
        gfx::RecordingDC dc(d);
        EXPECT_EQ(f.view->GetDrawColor(dc, c.attribute, layer, c.selected, c.colourWanted), c.expected);
    }
}

TEST_F(ViewDrawingTest, TextColourRules) {
    TextStyle& style = *f.doc.GetTextStyle(0);
    struct Case {
        const char* what;
        int colour;
        gfx::Colour background;
        bool printing, blackAndWhite, normal;
        gfx::Colour expected;
    };
    const Case cases[] = {
        {"white text on a white screen turns black", 0xFFFFFF, White, false, false, true, Black},
        {"white text on a grey screen stays white", 0xFFFFFF, Grey, false, false, true, White},
        {"white text prints black", 0xFFFFFF, Grey, true, false, true, Black},
        {"black text on a black screen turns white", 0x000000, Black, false, false, true, White},
        {"a text that wants no object colour is dark red", 0x00FF00, White, false, false, false, 0x000080},
        {"black and white plotting prints green black", 0x00FF00, White, true, true, true, Black},
        {"by layer takes the layer's colour", -1, White, false, false, true, Black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        style.colour = c.colour;
        f.view->GetDisplay().background = c.background;
        f.view->Settings().plotBlackAndWhite = c.blackAndWhite;
        gfx::RecordingDC::Device d = Screen();
        d.printing = c.printing;
        gfx::RecordingDC dc(d);
        EXPECT_EQ(f.view->GetTextColor(dc, &style, 1, layer, false, c.normal), c.expected);
        EXPECT_NE(style.GetFont(), nullptr); // the style's font was made for this context
    }
}

TEST_F(ViewDrawingTest, LineTypeAndWidthOnScreenAndPrinter) {
    const int dashed = AttributeOf(0, 3, 1.0, 4); // dash-dot, 0.5 mm
    f.doc.GetLayer(0)->attributeIndex = AttributeOf(0, 1, 1.0, 1);
    gfx::RecordingDC screen(Screen());
    gfx::RecordingDC printer(Printer600());
    EXPECT_EQ(f.view->GetPenStyle(screen, dashed, layer, false), 3);
    EXPECT_EQ(f.view->GetPenStyle(screen, dashed, layer, true), gfx::PS_DOT);
    EXPECT_EQ(f.view->GetPenStyle(printer, dashed, layer, true), 3);
    EXPECT_EQ(f.view->GetPenStyle(screen, 1, layer, false), 1); // by layer
    // 0.5 mm on a 600 dpi printer: trunc(0.0005 x 23622) = 11; selected: 1 unit on paper too.
    EXPECT_EQ(f.view->GetPenWidth(printer, dashed, layer, false), 11);
    EXPECT_EQ(f.view->GetPenWidth(printer, dashed, layer, true), 1);
    // On screen: 53 pixels per metre times the print scale 50: trunc(0.0005 x 2650) = 1.
    f.doc.pageSettings.SetScale(50);
    EXPECT_EQ(f.view->GetPenWidth(screen, dashed, layer, false), 1);
    // Class 8 (2.0 mm): trunc(0.002 x 2650) = 5.
    EXPECT_EQ(f.view->GetPenWidth(screen, AttributeOf(0, 0, 1.0, 8), layer, false), 5);
}

TEST_F(ViewDrawingTest, DashPatternsInDeviceUnits) {
    gfx::RecordingDC printer(Printer600());
    LineTypePattern p{};
    // Dots: 0.5 mm and 1.5 mm at 23622 units per metre: 11 and 35.
    f.view->GetLineTypePattern(printer, 2, p);
    for (std::size_t i = 0; i < p.size(); ++i)
        EXPECT_EQ(p[i], i % 2 ? 35u : 11u) << i;
    // Dashes 3 mm, 4 mm, 3 mm, 0: 70, 94, 70, 0.
    f.view->GetLineTypePattern(printer, 1, p);
    EXPECT_EQ((std::vector<std::uint32_t>(p.begin(), p.begin() + 4)),
              (std::vector<std::uint32_t>{70, 94, 70, 0}));
    // A line-type scale of 2.7 doubles the dashes (truncated to 2).
    f.doc.LTScale = 2.7;
    f.view->GetLineTypePattern(printer, 2, p);
    EXPECT_EQ(p[0], 22u);
    EXPECT_EQ(p[1], 70u);
    // Below 1300 units per metre every type draws solid: six pairs (100, 0).
    gfx::RecordingDC screen(Screen());
    f.doc.pageSettings.SetScale(20); // 53 x 20 = 1060
    f.view->GetLineTypePattern(screen, 2, p);
    for (std::size_t i = 0; i < p.size(); ++i)
        EXPECT_EQ(p[i], i % 2 ? 0u : 100u) << i;
}

TEST_F(ViewDrawingTest, ArcsFollowTheCircleVertices) {
    gfx::RecordingDC dc(Screen());
    f.view->SetArcVertices(8);
    f.view->DrawArc(dc, Pt(5, 2, 0), 2.0, 0.0, 360.0);
    const auto strokes = dc.CallsNamed("Polyline");
    ASSERT_EQ(strokes.size(), 1u);
    const std::set<std::pair<int, int>> vertices = [&] {
        std::set<std::pair<int, int>> v;
        for (const gfx::Point& p : strokes[0].points)
            v.insert({p.x, p.y});
        return v;
    }();
    EXPECT_EQ(vertices.size(), 8u); // an octagon
    EXPECT_EQ(dc.GetCurrentPosition(), strokes[0].points.back());
    // 350 to 10 degrees runs through 0: every vertex right of the centre, on both sides of its height.
    dc.Clear();
    f.view->SetArcVertices(64);
    f.view->DrawArc(dc, Pt(5, 2, 0), 2.0, 350.0, 10.0);
    const gfx::Point c = f.view->WorldToScreen(Pt(5, 2, 0));
    bool above = false, below = false;
    const auto arc = dc.CallsNamed("Polyline");
    ASSERT_EQ(arc.size(), 1u);
    EXPECT_EQ(arc[0].points.size(), 2u + 3u); // 20 degrees: three steps of 5.625 degrees and the end
    for (const gfx::Point& p : arc[0].points) {
        EXPECT_GT(p.x, c.x + 100);
        above = above || p.y < c.y;
        below = below || p.y > c.y;
    }
    EXPECT_TRUE(above && below);
}

TEST_F(ViewDrawingTest, GripsAreSquaresOfTheGripSize) {
    gfx::RecordingDC dc(Screen());
    f.view->DrawGrip(dc, Pt(10, 5, 0)); // at logical (693, 208)
    const auto fills = dc.CallsNamed("FillSolidRect");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, (gfx::Rect{690, 205, 696, 211}));
    EXPECT_EQ(fills[0].colour, 0xFF0000u);
}

TEST_F(ViewDrawingTest, CoordinateSystemIcons) {
    gfx::RecordingDC dc(Screen());
    f.view->DrawGcsIcon(dc);
    const auto lines = dc.CallsNamed("LineTo");
    // Arrows of 6 segments each, the letters x (2) and z (3), the origin dot (3).
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0].points[0], (gfx::Point{160 - 9, 475 + 9}));
    EXPECT_EQ(lines[0].points[1], (gfx::Point{160 + 21, 475 + 9}));
    EXPECT_EQ(lines[2].points[1], (gfx::Point{160 + 35, 475})); // the tip of the x arrow
    EXPECT_EQ(lines[8].points[1], (gfx::Point{160, 475 - 35})); // the tip of the z arrow
    EXPECT_EQ(lines[0].state.pen.GetColour(), 0x646464u);
    // Turned by 90 degrees about the UCS origin (2, 1) at logical (266, 421): (dx, dy) becomes (dy, -dx).
    dc.Clear();
    f.view->SetUcs(2.0, 1.0, std::acos(0.0));
    f.view->DrawUcsIcon(dc);
    const auto turned = dc.CallsNamed("LineTo");
    ASSERT_EQ(turned.size(), 15u); // no letters
    // Each step is truncated on its own, and cos 90 degrees is not exactly 0: a pixel may go.
    const gfx::Point o = f.view->WorldToScreen(Pt(2, 1, 0));
    EXPECT_NEAR(turned[0].points[0].x, o.x + 9, 1);
    EXPECT_NEAR(turned[0].points[0].y, o.y + 9, 1);
    EXPECT_NEAR(turned[2].points[1].x, o.x, 2); // the x arrow points up
    EXPECT_NEAR(turned[2].points[1].y, o.y - 35, 2);
    EXPECT_EQ(turned[0].state.pen.GetStyle(), gfx::PS_DOT);
}

// Grid crosses drawn by the drawing pass: two strokes per cross.
int CountGridStrokes(const gfx::RecordingDC& dc) {
    int n = 0;
    for (const auto& call : dc.CallsNamed("LineTo"))
        if (call.state.pen.GetColour() == 0x646464u)
            ++n;
    return n;
}

TEST_F(ViewDrawingTest, GridCrossesCoverTheLimitsWhereVisible) {
    f.view->Settings().GCS = 0;
    f.view->Settings().RCS = 0;
    gfx::RecordingDC dc(Screen());
    f.view->OnPrepareDC(dc);
    f.view->OnDraw(dc);
    // Limits 10 x 6 at 1 m: 11 x 7 crosses, all inside the client.
    EXPECT_EQ(CountGridStrokes(dc), 2 * 77);
    // Zoomed by 2.1 into the top left: x = 0 .. 6 and y = 4 .. 6 lie in the client (7 x 3 crosses).
    f.view->OnZoomWindow();
    f.view->bandStart = {0, 0};
    f.view->FinishZoomWindow({400, 250});
    gfx::RecordingDC zoomed(Screen());
    f.view->OnPrepareDC(zoomed);
    f.view->OnDraw(zoomed);
    EXPECT_EQ(CountGridStrokes(zoomed), 2 * 21);
    // Rays: 7 rows and 11 columns of lines over the limits.
    f.view->OnZoomAll();
    f.view->GetDisplay().gridRays = true;
    gfx::RecordingDC rays(Screen());
    f.view->OnPrepareDC(rays);
    f.view->OnDraw(rays);
    EXPECT_EQ(CountGridStrokes(rays), 18);
}

TEST_F(ViewDrawingTest, ATooDenseGridIsSwitchedOffWithAMessage) {
    f.prompt.Clear();
    f.view->Settings().GCS = 0;
    f.view->Settings().RCS = 0;
    f.view->Settings().gridSpacing = Pt(0.001, 0.001, 0);
    gfx::RecordingDC dc(Screen());
    f.view->OnPrepareDC(dc);
    f.view->OnDraw(dc);
    EXPECT_EQ(CountGridStrokes(dc), 0);
    EXPECT_EQ(f.view->Settings().grid, 0);
    ProcessEvents();
    ASSERT_EQ(f.prompt.Records().size(), 1u);
    EXPECT_EQ(f.prompt.Records()[0].text, f.doc.GetGuiText(120));
    EXPECT_EQ(f.prompt.Records()[0].caption, L"Velmora");
}

TEST_F(ViewDrawingTest, ASpacingOfZeroOrBelowIsTooDense) {
    for (double spacing : {0.0, -1.0}) {
        f.view->Settings().grid = 1;
        f.view->Settings().gridSpacing = Pt(spacing, 1.0, 0);
        gfx::RecordingDC dc(Screen());
        f.view->OnPrepareDC(dc);
        f.view->OnDraw(dc);
        EXPECT_EQ(f.view->Settings().grid, 0) << spacing;
    }
}

TEST_F(ViewDrawingTest, AFineGridAtHighZoomDrawsOnlyTheVisibleCrosses) {
    // A zoom window 8 pixels wide at client (50, 300): f = 0.7 x min(750 / 5, 1200 / 8) = 105, so 1 mm on
    // 10 m passes the density guard (10 / 0.001 / 105 = 95 lines) while the limits hold 10001 x 6001 points.
    f.view->Settings().gridSpacing = Pt(0.001, 0.001, 0);
    f.view->Settings().GCS = 0;
    f.view->Settings().RCS = 0;
    f.view->OnZoomWindow();
    f.view->bandStart = {50, 300};
    f.view->FinishZoomWindow({58, 305});
    ASSERT_NEAR(f.view->GetZoomFactor(), 105, 1e-9);
    gfx::RecordingDC dc(Screen());
    f.view->OnPrepareDC(dc);
    f.view->OnDraw(dc);
    EXPECT_EQ(f.view->Settings().grid, 1);
    // 5.6 pixels a millimetre; the world origin at client x 420: x = 0 .. 67 mm; world y 2.199 .. 2.287 m in
    // the client's height: 68 x 89 crosses (one more or less at an edge for the truncations).
    const int strokes = CountGridStrokes(dc);
    EXPECT_GE(strokes, 2 * 67 * 88);
    EXPECT_LE(strokes, 2 * 69 * 90);
    const gfx::Point scroll = f.view->GetScrollPosition();
    for (const auto& call : dc.CallsNamed("LineTo")) {
        if (call.state.pen.GetColour() != 0x646464u)
            continue;
        const int x = call.points[0].x - scroll.x, y = call.points[0].y - scroll.y;
        ASSERT_TRUE(x >= -4 && x < 804 && y >= -4 && y < 504) << x << ", " << y;
    }
}

// A drawing object that notes when it is drawn and whether the wait cursor is shown meanwhile.
class ProbeObject : public DrawLine {
public:
    using DrawLine::DrawLine;
    void Draw(DrawView& view, gfx::DeviceContext& dc) override {
        waitCursor =
            QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        order->push_back(tag);
        DrawLine::Draw(view, dc);
    }
    bool waitCursor = false;
    int tag = 0;
    std::vector<int>* order = nullptr;
};

TEST_F(ViewDrawingTest, TheDrawingPassRunsFromTheLastObjectAndSkipsHiddenOnes) {
    std::vector<int> order;
    Layer hidden(L"Hidden", 0, false);
    f.doc.AddLayer(hidden);
    for (int tag : {1, 2, 3}) {
        auto probe = std::make_unique<ProbeObject>(&f.doc, Pt(1, 1, 0), Pt(2, 2, 0));
        probe->SetLayerName(tag == 2 ? L"Hidden" : layer);
        probe->tag = tag;
        probe->order = &order;
        f.doc.AddObject(std::move(probe));
    }
    auto outside = std::make_unique<ProbeObject>(&f.doc, Pt(100, 100, 0), Pt(101, 100, 0));
    outside->SetLayerName(layer);
    outside->tag = 4;
    outside->order = &order;
    f.doc.AddObject(std::move(outside));
    gfx::RecordingDC dc(Screen());
    f.view->OnPrepareDC(dc);
    f.view->OnDraw(dc);
    EXPECT_EQ(order, (std::vector<int>{3, 1})); // last first; hidden layer and outside the clip left out
}

TEST_F(ViewDrawingTest, TheWaitCursorShowsForMoreThanAHundredObjects) {
    std::vector<int> order;
    auto* probe = new ProbeObject(&f.doc, Pt(1, 1, 0), Pt(2, 2, 0));
    probe->SetLayerName(layer);
    probe->order = &order;
    f.doc.AddObject(std::unique_ptr<DrawObj>(probe));
    while (f.doc.GetObjectCount() < 100)
        AddLine(Pt(3, 3, 0), Pt(4, 4, 0));
    gfx::RecordingDC dc(Screen());
    f.view->OnPrepareDC(dc);
    f.view->OnDraw(dc);
    EXPECT_FALSE(probe->waitCursor);
    AddLine(Pt(3, 3, 0), Pt(4, 4, 0)); // 101
    f.view->OnDraw(dc);
    EXPECT_TRUE(probe->waitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ViewDrawingTest, TheSnapMarkerIsABlueCircleAroundItsPoint) {
    gfx::RecordingDC dc(Screen());
    f.view->Magnet().point = Pt(10, 5, 0);
    f.view->Magnet().visible = true;
    f.view->OnPrepareDC(dc);
    f.view->OnDraw(dc);
    const auto ellipses = dc.CallsNamed("Ellipse");
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].rect, (gfx::Rect{687, 202, 699, 214}));
    EXPECT_EQ(ellipses[0].state.pen.GetColour(), 0xFF0000u);
    EXPECT_EQ(ellipses[0].state.pen.GetWidth(), 2);
}

TEST_F(ViewDrawingTest, APaintShowsALineAtItsPixels) {
    // The line (0, 0)-(10, 0) at logical y 475, client y 475 - 53 = 422, from client x 54 to 587.
    f.view->Settings().GCS = 0;
    f.view->Settings().RCS = 0;
    f.view->Settings().grid = 0;
    f.view->viewport()->repaint();
    const QImage image = f.view->viewport()->grab().toImage();
    for (int x : {60, 200, 400, 580})
        EXPECT_EQ(PixelRgb(image, x, 422), Black) << x;
    EXPECT_EQ(PixelRgb(image, 595, 422), White);
    EXPECT_EQ(PixelRgb(image, 300, 424), White);
}

} // namespace
