// The view's transforms and zoom commands on a client area of 800 x 500 pixels. Expected values are worked
// out by hand from the view's rules: s = min(W / w, H / h) x 0.666667, the world origin at (trunc(0.2 W z),
// trunc(0.95 H z)), the scroll offset trunc(0.2 s w), trunc(0.2 s h), the scroll total at least 1.5 times the
// client.
#include "ViewTestSupport.h"

#include "drafting/DrawLine.h"
#include "platform/qt/QtDeviceContext.h"

#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Lines from the origin to (10, 0) and to (0, 5): the drawing box is 10 m x 5 m.
class ViewZoomTest : public ::testing::Test {
protected:
    void SetUp() override {
        AddLine(Pt(0, 0, 0), Pt(10, 0, 0));
        AddLine(Pt(0, 0, 0), Pt(0, 5, 0));
        f.ShowClient(800, 500);
        ASSERT_EQ(f.view->viewport()->size(), QSize(800, 500));
        f.view->OnZoomAll();
    }

    void AddLine(const Pt& a, const Pt& b) {
        auto line = std::make_unique<DrawLine>(&f.doc, a, b);
        line->SetLayerName(f.doc.GetLayer(0)->GetName());
        f.doc.AddObject(std::move(line));
    }

    // The zoom state: view matrix scale and translation, zoom factor, scroll offset and total.
    void ExpectState(double s, double tx, double ty, double zoom, QPoint offset, QSize total) {
        const Matrix& m = f.view->GetViewMatrix();
        EXPECT_NEAR(m[0][0], s, 1e-9);
        EXPECT_NEAR(m[1][1], -s, 1e-9);
        EXPECT_EQ(m[2][0], tx);
        EXPECT_EQ(m[2][1], ty);
        EXPECT_NEAR(f.view->GetZoomFactor(), zoom, 1e-12);
        EXPECT_EQ(f.view->GetScrollOffset(), offset);
        EXPECT_EQ(f.view->GetScrollTotal(), total);
    }

    DocumentWithView f;
};

constexpr double S0 = 80 * 0.666667; // min(800 / 10, 500 / 5) x 0.666667 = 53.33336

TEST_F(ViewZoomTest, ZoomAllFitsTheDrawingBox) {
    // Offset (trunc(53.33336 x 2), trunc(53.33336 x 1)) = (106, 53); total (1200, 750).
    ExpectState(S0, 160, 475, 1.0, QPoint(106, 53), QSize(1200, 750));
    EXPECT_EQ(f.view->GetScrollPosition(), (gfx::Point{106, 53}));
    // (10, 5): (10 x 53.33336 + 160, -5 x 53.33336 + 475) = (693.33, 208.33).
    EXPECT_EQ(f.view->WorldToScreen(Pt(10, 5, 0)), (gfx::Point{693, 208}));
    EXPECT_EQ(f.view->WorldToScreen(Pt(0, 0, 0)), (gfx::Point{160, 475}));
    // Client (587, 155) is logical (693, 208): (533 / s, (475 - 208) / s).
    const Pt w = f.view->ClientToWorld({587, 155});
    EXPECT_NEAR(w.x, 533 / S0, 1e-9);
    EXPECT_NEAR(w.y, 267 / S0, 1e-9);
    const Pt back = f.view->ScreenToWorld({693, 208});
    EXPECT_NEAR(back.x, w.x, 1e-12);
    EXPECT_NEAR(back.y, w.y, 1e-12);
    // 16 pixels span 16 / s metres.
    EXPECT_NEAR(f.view->PixelsToMetres(16.9), 16 / S0, 1e-9);
}

TEST_F(ViewZoomTest, EnlargeThenShrinkIsNotQuiteTheStartAgain) {
    f.view->OnZoomEnlarge();
    // Offset + (trunc(1200 / 32), trunc(750 / 32)) = + (37, 23); tx = trunc(800 x 0.225), ty = trunc(500 x
    // 1.06875); total (max(900, 1200), max(562, 750)).
    ExpectState(S0 * 1.125, 180, 534, 1.125, QPoint(143, 76), QSize(1200, 750));
    f.view->OnZoomShrink();
    // Offset - (trunc(1200 x 0.027778), trunc(750 x 0.027778)) = - (33, 20); zoom 1.000000125.
    ExpectState(S0 * 1.125 * 0.888889, 160, 475, 1.000000125, QPoint(110, 56), QSize(1200, 750));
}

TEST_F(ViewZoomTest, ShrinkingBelowHalfResetsTheScrollOffset) {
    for (int i = 0; i < 5; ++i)
        f.view->OnZoomShrink();
    EXPECT_GT(f.view->GetZoomFactor(), 0.5); // 0.888889^5 = 0.555
    EXPECT_NE(f.view->GetScrollOffset(), QPoint(0, 0));
    f.view->OnZoomShrink(); // 0.493
    EXPECT_EQ(f.view->GetScrollOffset(), QPoint(0, 0));
    f.view->OnZoomEnlarge(); // 0.555: the offset grows again from (0, 0) by (37, 23)
    EXPECT_EQ(f.view->GetScrollOffset(), QPoint(37, 23));
}

TEST_F(ViewZoomTest, PreviousRestoresOneLevel) {
    f.view->OnZoomEnlarge();
    f.view->OnZoomEnlarge();
    f.view->OnZoomPrevious();
    ExpectState(S0 * 1.125, 180, 534, 1.125, QPoint(143, 76), QSize(1200, 750));
    CommandUpdate previous;
    previous.id = 32802;
    ASSERT_TRUE(f.view->RunUpdate(previous));
    EXPECT_FALSE(previous.enabled);
    f.view->OnZoomEnlarge();
    previous.enabled = true;
    f.view->RunUpdate(previous);
    EXPECT_TRUE(previous.enabled);
}

TEST_F(ViewZoomTest, ZoomWindowKeepsTheClientAspect) {
    f.view->OnZoomWindow();
    EXPECT_TRUE(f.view->IsZoomWindow());
    f.view->bandStart = {0, 0};
    // dy = trunc(400 x 500 / 800) = 250; f = 0.7 x min(750 / 250, 1200 / 400) = 2.1.
    f.view->FinishZoomWindow({400, 240});
    EXPECT_FALSE(f.view->IsZoomWindow());
    // f is 0.7 x 3, which in doubles lies just below 2.1: offset (trunc(106 f), trunc(53 f)) = (222, 111),
    // tx = trunc(800 x 0.2 f) = 335, ty = trunc(500 x 0.95 f) = 997, total (trunc(800 f), trunc(500 f)) =
    // (1679, 1049).
    const double factor = 0.7 * 3.0;
    ExpectState(S0 * factor, 335, 997, factor, QPoint(222, 111), QSize(1679, 1049));
    f.view->OnZoomPrevious();
    ExpectState(S0, 160, 475, 1.0, QPoint(106, 53), QSize(1200, 750));
}

TEST_F(ViewZoomTest, ZoomRectangleWithoutSizeLeavesTheZoom) {
    struct Case {
        const char* what;
        bool dynamic;
        gfx::Point start, end;
    };
    const Case cases[] = {
        {"zoom window without width", false, {100, 100}, {100, 300}},
        {"dynamic zoom without width and height", true, {50, 60}, {50, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.view->OnZoomAll();
        c.dynamic ? f.view->OnZoomDynamic() : f.view->OnZoomWindow();
        f.view->bandStart = c.start;
        c.dynamic ? f.view->FinishDynamicZoom(c.end) : f.view->FinishZoomWindow(c.end);
        ExpectState(S0, 160, 475, 1.0, QPoint(106, 53), QSize(1200, 750));
        EXPECT_FALSE(f.view->IsZoomWindow());
        EXPECT_FALSE(f.view->IsDynamicZoom());
        EXPECT_FALSE(f.view->IsRubberBandOn());
        EXPECT_TRUE(std::isfinite(f.view->ClientToWorld({10, 10}).x));
    }
}

TEST_F(ViewZoomTest, DynamicZoomStartsWithHalfTheClient) {
    f.view->OnZoomDynamic();
    EXPECT_TRUE(f.view->IsDynamicZoom());
    EXPECT_EQ(f.view->bandStart, (gfx::Point{-200, -125}));
    EXPECT_EQ(f.view->bandEnd, (gfx::Point{-600, -375}));
    EXPECT_TRUE(f.view->IsRubberBandOn());
    // A rectangle of height 0 but some width still zooms: f = 0.7 x (1200 / 400) = 2.1.
    f.view->bandStart = {0, 100};
    f.view->FinishDynamicZoom({400, 100});
    EXPECT_NEAR(f.view->GetZoomFactor(), 2.1, 1e-12);
}

TEST_F(ViewZoomTest, ZoomAllOfAnEmptyDocumentUsesTheDrawingLimits) {
    DocumentWithView empty;
    empty.ShowClient(800, 500);
    empty.view->OnZoomAll();
    // Limits 10 x 6: s = min(80, 83.3) x 0.666667; offset (trunc(106.67), trunc(64.00)).
    EXPECT_NEAR(empty.view->GetViewMatrix()[0][0], S0, 1e-9);
    EXPECT_EQ(empty.view->GetScrollOffset(), QPoint(106, 64));
}

TEST_F(ViewZoomTest, ADrawingAtNegativeCoordinatesIsSizedFromTheOrigin) {
    DocumentWithView negative;
    auto line = std::make_unique<DrawLine>(&negative.doc, Pt(-10, -5, 0), Pt(-2, -1, 0));
    line->SetLayerName(negative.doc.GetLayer(0)->GetName());
    negative.doc.AddObject(std::move(line));
    negative.ShowClient(800, 500);
    negative.view->OnZoomAll();
    // Box from (-10, -5) to (0.01, 0.01): 10.01 x 5.01.
    EXPECT_NEAR(negative.view->GetViewMatrix()[0][0], std::min(800 / 10.01, 500 / 5.01) * 0.666667, 1e-9);
}

TEST_F(ViewZoomTest, FarPointsAreClampedToTheDeviceRange) {
    EXPECT_EQ(f.view->WorldToScreen(Pt(1e7, -1e7, 0)), (gfx::Point{65536, 65536}));
    EXPECT_EQ(f.view->WorldToScreen(Pt(-1e7, 1e7, 0)), (gfx::Point{-65536, -65536}));
}

TEST_F(ViewZoomTest, UnitsPerMetreFollowThePrintScaleOnScreenOnly) {
    f.doc.pageSettings.SetScale(50);
    // Screen: |X(2, 2) - X(1, 1)| = trunc(266.67) - trunc(213.33) = 53, times 50.
    std::unique_ptr<gfx::DeviceContext> screen = f.view->CreateWindowDC();
    EXPECT_EQ(f.view->GetUnitsPerMetreX(*screen), 53 * 50);
    EXPECT_EQ(f.view->GetUnitsPerMetreY(*screen), 53 * 50);
    EXPECT_NEAR(f.view->MetresToPixels(0.002), 0.002 * 53 * 50, 1e-9);
    // Printer at 600 dots per inch: 1 m = 100000 HIMETRIC = round(100000 x 600 / 2540) = 23622 units.
    const QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("units.pdf"));
    printer.setResolution(600);
    {
        QtDeviceContext dc(&printer);
        EXPECT_EQ(f.view->GetUnitsPerMetreX(dc), 23622);
        f.doc.pageSettings.SetScale(100);
        EXPECT_EQ(f.view->GetUnitsPerMetreX(dc), 23622);
    }
}

TEST_F(ViewZoomTest, UserCoordinatesRoundTrip) {
    f.view->SetUcs(2.0, 1.0, 0.5);
    const Pt u = f.view->UcsToWorld(Pt(1, 0, 0));
    EXPECT_NEAR(u.x, 2 + std::cos(0.5), 1e-12);
    EXPECT_NEAR(u.y, 1 + std::sin(0.5), 1e-12);
    for (const Pt& p : {Pt(0, 0, 0), Pt(3.5, -2.25, 0), Pt(-100, 40, 0)}) {
        const Pt back = f.view->WorldToUcs(f.view->UcsToWorld(p));
        EXPECT_NEAR(back.x, p.x, 1e-9);
        EXPECT_NEAR(back.y, p.y, 1e-9);
    }
}

TEST_F(ViewZoomTest, DisplayScaleFollowsTheScreenAndTheCalibration) {
    std::unique_ptr<gfx::DeviceContext> screen = f.view->CreateWindowDC();
    const double pixelsPerMetre = 1000.0 / screen->GetDeviceCaps(gfx::HORZSIZE) * 800;
    f.view->UpdateScaleStatus();
    EXPECT_NEAR(f.view->GetDisplayScale(), pixelsPerMetre / S0, 1e-9);
    // Shown as 1 : n after SetDisplayScale(n), with the calibration applied.
    f.view->SetCalibrationFactor(1.25);
    f.view->SetDisplayScale(200);
    EXPECT_NEAR(f.view->GetDisplayScale() * 1.25, 200, 1e-6);
    EXPECT_TRUE(f.view->IsPreviousAvailable());
}

TEST_F(ViewZoomTest, TheWheelEnlargesBackwardsAndShrinksForwards) {
    const QPointF at(100, 100);
    QWheelEvent back(at, f.view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.view->viewport(), &back);
    EXPECT_NEAR(f.view->GetZoomFactor(), 1.125, 1e-12);
    QWheelEvent forward(at, f.view->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.view->viewport(), &forward);
    EXPECT_NEAR(f.view->GetZoomFactor(), 1.000000125, 1e-12);
}

} // namespace
