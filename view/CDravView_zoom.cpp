// CDravView: the zoom commands, the end of a zoom window or dynamic zoom, the translation and scroll extents,
// the display scale in the status bar and scrolling.
#include "view/CDravView.h"

#include "document/CDravDoc.h"

#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace {
// Drops the fraction toward zero, so 2.7 becomes 2 and -2.7 becomes -2. The value must be finite
// and fit an int.
int Trunc(double v) {
    return static_cast<int>(v);
}

// One step is 9/8, and ShrinkFactor is its rounded reciprocal 8/9, so an enlarge followed by a
// shrink brings the zoom back almost exactly.
constexpr double EnlargeFactor = 1.125;
constexpr double ShrinkFactor = 0.888889;
} // namespace

// Keeps a single level: each call overwrites the state saved before, so commands call it before
// they change anything. One diagonal element is enough, because ApplyScale derives the other from
// it and UpdateScrollSizes derives the translation from zoomFactor.
void CDravView::SaveZoomState() {
    savedZoom = {zoomFactor, scrollOffset, viewMatrix[0][0]};
    previousAvailable = true;
}

// The negative second element turns the y axis over. The translation stays as it was until
// UpdateScrollSizes sets it.
void CDravView::ApplyScale(double s) {
    viewMatrix[0][0] = s;
    viewMatrix[1][1] = -s;
    viewMatrix[2][2] = 1.0;
}

// Derives the translation and the scroll extents from zoomFactor and the viewport, so it must run
// after zoomFactor and scrollOffset have their new values. For a viewport of 1000 x 800 and factor
// 2 the translation is (400, 1520), the total 2000 x 1600 and the bar ranges 1000 and 800.
void CDravView::UpdateScrollSizes() {
    const int w = viewport()->width();
    const int h = viewport()->height();
    viewMatrix[2][0] = Trunc(w * (zoomFactor * 0.2));
    viewMatrix[2][1] = Trunc(h * (zoomFactor * 0.95));
    viewMatrix[2][2] = 1.0;
    // The total is at least one and a half viewports, so at small factors there is still half a
    // viewport to scroll.
    scrollTotal = QSize(std::max(Trunc(w * zoomFactor), Trunc(1.5 * w)),
                        std::max(Trunc(h * zoomFactor), Trunc(1.5 * h)));
    // Changing a range or value can make the bars call scrollContentsBy, which would then alter
    // scrollOffset. The flag keeps the offset fixed meanwhile.
    settingScrollBars = true;
    horizontalScrollBar()->setRange(0, std::max(0, scrollTotal.width() - w));
    horizontalScrollBar()->setPageStep(std::max(1, w));
    horizontalScrollBar()->setSingleStep(std::max(1, w / 100));
    verticalScrollBar()->setRange(0, std::max(0, scrollTotal.height() - h));
    verticalScrollBar()->setPageStep(std::max(1, h));
    verticalScrollBar()->setSingleStep(std::max(1, h / 100));
    // The values come after the ranges because a bar clamps its value to its current range.
    horizontalScrollBar()->setValue(scrollOffset.x());
    verticalScrollBar()->setValue(scrollOffset.y());
    settingScrollBars = false;
}

// For example, 2000 pixels over 500 mm give 4000 pixels per metre. A device that reports no width
// gives 0, which UpdateScaleStatus takes as unknown.
double CDravView::ScreenPixelsPerMetre() {
    const std::unique_ptr<gfx::DeviceContext> dc = CreateWindowDC();
    const int sizeMM = dc->GetDeviceCaps(gfx::HORZSIZE);
    const int pixels = dc->GetDeviceCaps(gfx::HORZRES);
    return sizeMM > 0 ? 1000.0 / sizeMM * pixels : 0.0;
}

void CDravView::UpdateScaleStatus() {
    if (!document)
        return;
    const double pixelsPerMetre = ScreenPixelsPerMetre();
    const double s = viewMatrix[0][0];
    if (pixelsPerMetre <= 0.0 || s == 0.0)
        return;
    // With 4000 pixels per metre and a matrix scale of 40 this is 100, shown as "1 / 100.0" when
    // calibration is 1. The member is stored without calibration, so SetDisplayScale has to
    // multiply by it again.
    displayScale = pixelsPerMetre / s;
    wchar_t text[256];
    const int n = std::swprintf(text, 256, L"%ls: 1 / %.1f", document->GetGuiText(133).c_str(),
                                displayScale * calibration);
    // swprintf returns a negative number when the text does not fit the buffer or cannot be
    // converted; the pane is then emptied.
    SetStatusText(8, n < 0 ? QString() : QString::fromWCharArray(text, n));
}

// Fits a drawing of w by h into two thirds of the viewport by the tighter direction. For 10 x 4 in
// 1000 x 800 the scale is min(100, 200) * 0.666667 = 66.67 and the offset (133, 53). If just one
// size is 0, its quotient is infinite and the other decides. Callers must have called
// SaveZoomState and set zoomFactor to 1 first.
void CDravView::ZoomToSize(double w, double h) {
    const double W = viewport()->width();
    const double H = viewport()->height();
    const double s = std::min(W / w, H / h) * 0.666667;
    // A drawing beyond the range of the scale (a size that overflows, or none) leaves the zoom as it was
    // saved by the command.
    if (s > 0.0 && std::isfinite(s) && std::isfinite(s * w) && std::isfinite(s * h)) {
        ApplyScale(s);
        scrollOffset = QPoint(Trunc(s * 0.2 * w), Trunc(s * 0.2 * h));
    } else {
        zoomFactor = savedZoom.zoomFactor;
    }
    UpdateScrollSizes();
    UpdateScaleStatus();
    OnRedraw();
}

void CDravView::OnZoomExtents() {
    SaveZoomState();
    zoomFactor = 1.0;
    if (!document)
        return;
    const auto [w, h] = document->GetDrawingExtents(true);
    ZoomToSize(w, h);
}

void CDravView::OnZoomAll() {
    if (!document)
        return;
    // An empty drawing is handed over before anything is saved, as OnZoomExtents saves the state
    // itself.
    if (document->GetObjectCount() < 1) {
        OnZoomExtents();
        return;
    }
    SaveZoomState();
    zoomFactor = 1.0;
    const auto [w, h] = document->GetDrawingExtents(false);
    ZoomToSize(w, h);
}

void CDravView::OnZoomEnlarge() {
    SaveZoomState();
    if (!document)
        return;
    // The scroll step is 1/32 of the total before the zoom: 1600 x 1280 moves the offset by (50,
    // 40).
    const QSize total = scrollTotal;
    zoomFactor *= EnlargeFactor;
    viewMatrix[0][0] *= EnlargeFactor;
    viewMatrix[1][1] *= EnlargeFactor;
    if (zoomFactor < 0.5)
        scrollOffset = QPoint(0, 0);
    else
        scrollOffset += QPoint(Trunc(total.width() * 0.03125), Trunc(total.height() * 0.03125));
    UpdateScrollSizes();
    UpdateScaleStatus();
    OnRedraw();
}

void CDravView::OnZoomShrink() {
    SaveZoomState();
    if (!document)
        return;
    // The step is 1/36 of the total before the zoom. After an enlarge from 1600 to 1800 this is
    // again 50, so the offset returns to where it was, provided the total follows zoomFactor.
    const QSize total = scrollTotal;
    zoomFactor *= ShrinkFactor;
    viewMatrix[0][0] *= ShrinkFactor;
    viewMatrix[1][1] *= ShrinkFactor;
    if (zoomFactor < 0.5)
        scrollOffset = QPoint(0, 0);
    else
        scrollOffset -= QPoint(Trunc(total.width() * 0.027778), Trunc(total.height() * 0.027778));
    UpdateScrollSizes();
    UpdateScaleStatus();
    OnRedraw();
}

void CDravView::SetDisplayScale(double n) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(n > 0.0) || !std::isfinite(n))
        return;
    // The factor from the shown scale to the wanted one: from 1 / 100 to n = 50 it is 2. The state
    // is saved only after this factor has passed its check, so a refused value leaves the saved
    // zoom alone.
    const double c = displayScale / n * calibration;
    if (!(c > 0.0) || !std::isfinite(c))
        return;
    SaveZoomState();
    zoomFactor *= c;
    viewMatrix[0][0] *= c;
    viewMatrix[1][1] *= c;
    scrollOffset = QPoint(Trunc(c * scrollOffset.x()), Trunc(c * scrollOffset.y()));
    UpdateScrollSizes();
    UpdateScaleStatus();
    OnRedraw();
}

void CDravView::OnZoomWindow() {
    if (!document)
        return;
    SetStatusText(0, QString::fromStdWString(document->GetGuiText(132)));
    // The state is saved when the command starts, because FinishZoom changes the zoom without
    // saving it.
    SaveZoomState();
    zoomWindow = true;
    dynamicZoom = false;
    // The next click is the window's first corner, whatever entry the clicks before left pending.
    secondPoint = false;
    UpdateScaleStatus();
    UpdateCursor();
}

void CDravView::OnZoomDynamic() {
    if (!document)
        return;
    SetStatusText(0, QString::fromStdWString(document->GetGuiText(132)));
    SaveZoomState();
    zoomWindow = false;
    dynamicZoom = true;
    const int w = viewport()->width();
    const int h = viewport()->height();
    // The band exists from the start, at half the viewport's width and height: for 1000 x 800 it
    // runs from (-250, -200) to (-750, -600).
    bandStart = {-(w / 4), -(h / 4)};
    bandEnd = {-3 * w / 4, -3 * h / 4};
    secondPoint = false;
    rubberBand = true;
    UpdateScaleStatus();
    UpdateCursor();
}

void CDravView::OnZoomPrevious() {
    if (!document)
        return;
    zoomFactor = savedZoom.zoomFactor;
    scrollOffset = savedZoom.scrollOffset;
    ApplyScale(savedZoom.scale);
    // There is one saved level, so going back uses it up.
    previousAvailable = false;
    UpdateScrollSizes();
    UpdateScaleStatus();
    OnRedraw();
}

void CDravView::FinishZoom(gfx::Point corner, bool keepAspect) {
    const int x0 = bandStart.x;
    const int y0 = bandStart.y;
    const int x = corner.x;
    const int y = corner.y;
    const double w = viewport()->width();
    const double h = viewport()->height();
    int y1 = y;
    if (keepAspect) {
        // The width rules and the height follows the viewport's shape: 200 pixels across in 1000 x
        // 800 give a height of 160, on the side of the start point where the corner lies.
        const int dy = static_cast<int>(std::abs(x - x0) * h / w);
        y1 = y > y0 ? y0 + dy : y0 - dy;
    }
    const double W = scrollTotal.width();
    const double H = scrollTotal.height();
    // Dividing by zoomFactor takes the growth out of the total. With factor 2, a total of 2000 x
    // 1600 and a rectangle of 200 x 160, both quotients are 5 and f is 3.5, so the rectangle
    // becomes 700 pixels wide, 70% of a 1000 pixel viewport.
    const double f =
        0.7 * std::min((H / std::abs(y0 - y1)) / zoomFactor, (W / std::abs(x0 - x)) / zoomFactor);
    // A rectangle without width (or without width and height) has no finite factor: the zoom stays.
    if (std::isfinite(f) && f > 0.0) {
        viewMatrix[0][0] *= f;
        viewMatrix[1][1] = -viewMatrix[0][0];
        zoomFactor *= f;
        // Window position plus offset is the position in the scrolled content; scaled by f, it
        // becomes the new top left. A left edge at 100 with offset 50 and f = 3.5 gives 525.
        scrollOffset = QPoint(Trunc((std::min(x, x0) + scrollOffset.x()) * f),
                              Trunc((std::min(y, y0) + scrollOffset.y()) * f));
    }
    rubberBand = false;
    UpdateScrollSizes();
    bandStart = bandEnd = {0, 0};
    OnRedraw();
    if (document)
        SetStatusText(0, QString::fromStdWString(document->GetGuiText(131)));
    UpdateScaleStatus();
}

void CDravView::FinishZoomWindow(gfx::Point corner) {
    zoomWindow = false;
    FinishZoom(corner, true);
}

void CDravView::FinishDynamicZoom(gfx::Point corner) {
    dynamicZoom = false;
    FinishZoom(corner, false);
}

// With doScroll false just the offset changes: the bars stay and no repaint is requested.
void CDravView::OnScrollBy(int dx, int dy, bool doScroll) {
    scrollOffset += QPoint(dx, dy);
    if (!doScroll)
        return;
    // Without the flag scrollContentsBy would add the same movement again, and a dx of 10 would
    // shift the offset by 20.
    settingScrollBars = true;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() + dy);
    settingScrollBars = false;
    viewport()->update();
}

void CDravView::scrollContentsBy(int dx, int dy) {
    // The scroll bars moved by the user: the view's own offset follows.
    if (!settingScrollBars)
        scrollOffset -= QPoint(dx, dy);
    viewport()->update();
}
