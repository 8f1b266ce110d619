// CDravView: world, user, logical and client coordinates, units per metre on paper, the user coordinate
// system, the device-context preparation and the measuring context of the window.
#include "view/CDravView.h"

#include "document/CDravDoc.h"
#include "platform/qt/QtDeviceContext.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace {
int ClampTruncate(double v) {
    return gfx::ToDeviceUnits(std::clamp(v, -65536.0, 65536.0));
}

// A device context of the view's window for measuring: text metrics and extents of the screen fonts, and the
// window's size and resolution as its device capabilities. It paints on the view's one-pixel measuring
// surface, which every such context shares.
class WindowMeasureDC : public QtDeviceContext {
public:
    WindowMeasureDC(QPainter& surface, const QWidget* window)
        : QtDeviceContext(surface), width(window->width()), height(window->height()),
          widthMM(window->widthMM()), heightMM(window->heightMM()) {}

    int GetDeviceCaps(int index) const override {
        switch (index) {
        case gfx::HORZRES:
            return width;
        case gfx::VERTRES:
            return height;
        case gfx::HORZSIZE:
            return widthMM;
        case gfx::VERTSIZE:
            return heightMM;
        default:
            return QtDeviceContext::GetDeviceCaps(index);
        }
    }

private:
    int width, height, widthMM, heightMM;
};
} // namespace

gfx::Point CDravView::WorldToScreen(const Pt& world) {
    const Matrix& m = viewMatrix;
    const double x = world.x * m[0][0] + world.y * m[1][0] + m[2][0];
    const double y = world.x * m[0][1] + world.y * m[1][1] + m[2][1];
    return {ClampTruncate(x), ClampTruncate(y)};
}

gfx::Point CDravView::GetScrollPosition() {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

namespace {
// The world point of a logical device point, taken as doubles so that no device point is out of range.
Pt DeviceToWorld(const Matrix& m, double x, double y) {
    const double s = m[0][0];
    if (s == 0.0)
        return Pt();
    const double tx = m[2][0];
    const double ty = m[2][1];
    return Pt(x / s - tx / s, -y / s + ty / s, 0.0);
}
} // namespace

Pt CDravView::ClientToWorld(gfx::Point client) {
    const gfx::Point scroll = GetScrollPosition();
    return DeviceToWorld(viewMatrix, double(client.x) + scroll.x, double(client.y) + scroll.y);
}

// The client point of a device point plus the scroll position is the device point itself.
Pt CDravView::ScreenToWorld(gfx::Point device) {
    return DeviceToWorld(viewMatrix, device.x, device.y);
}

double CDravView::GetUnitsPerMetreX(gfx::DeviceContext& dc) {
    if (!document)
        return 1.0;
    if (dc.IsPrinting())
        return dc.HIMETRICtoDP({100000, 100000}).cx;
    const int a = WorldToScreen(Pt(1, 1, 0)).x;
    const int b = WorldToScreen(Pt(2, 2, 0)).x;
    return std::abs(b - a) * document->GetPrintScale();
}

double CDravView::GetUnitsPerMetreY(gfx::DeviceContext& dc) {
    if (!document)
        return 1.0;
    if (dc.IsPrinting())
        return dc.HIMETRICtoDP({100000, 100000}).cy;
    const int a = WorldToScreen(Pt(1, 1, 0)).y;
    const int b = WorldToScreen(Pt(2, 2, 0)).y;
    return std::abs(b - a) * document->GetPrintScale();
}

double CDravView::MetresToPixels(double metres) {
    const std::unique_ptr<gfx::DeviceContext> dc = CreateWindowDC();
    return metres * GetUnitsPerMetreX(*dc);
}

void CDravView::SetUcs(double x0, double y0, double angle) {
    ucsOrigin = Pt(x0, y0, 0.0);
    ucsAngle = angle;
    ucsMatrix.Resize(3, 3);
    ucsMatrix[0][0] = std::cos(angle);
    ucsMatrix[0][1] = std::sin(angle);
    ucsMatrix[1][0] = -std::sin(angle);
    ucsMatrix[1][1] = std::cos(angle);
    ucsMatrix[2][0] = x0;
    ucsMatrix[2][1] = y0;
    ucsMatrix[2][2] = 1.0;
}

Pt CDravView::UcsToWorld(const Pt& u) {
    const Matrix& m = ucsMatrix;
    return Pt(u.x * m[0][0] + u.y * m[1][0] + m[2][0], u.x * m[0][1] + u.y * m[1][1] + m[2][1], 0.0);
}

Pt CDravView::WorldToUcs(const Pt& w) {
    const Matrix inverse = ucsMatrix.Inverse();
    return Pt(w.x * inverse[0][0] + w.y * inverse[1][0] + inverse[2][0],
              w.x * inverse[0][1] + w.y * inverse[1][1] + inverse[2][1], 0.0);
}

void CDravView::OnPrepareDC(gfx::DeviceContext& dc) {
    if (dc.IsPrinting()) {
        dc.SetViewportOrg({0, 0});
        return;
    }
    const gfx::Point scroll = GetScrollPosition();
    dc.SetViewportOrg({-scroll.x, -scroll.y});
}

std::unique_ptr<gfx::DeviceContext> CDravView::CreateWindowDC() {
    // Made once: the objects measure through it at every paint.
    if (!measurePainter) {
        measureSurface = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
        measureSurface->setDotsPerMeterX(static_cast<int>(std::lround(viewport()->logicalDpiX() / 0.0254)));
        measureSurface->setDotsPerMeterY(static_cast<int>(std::lround(viewport()->logicalDpiY() / 0.0254)));
        measurePainter = std::make_unique<QPainter>(measureSurface.get());
    }
    return std::make_unique<WindowMeasureDC>(*measurePainter, viewport());
}
