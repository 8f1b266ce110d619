// DrawView: the transforms that follow from the view's own.
#include "drafting/DrawView.h"

#include <cmath>

double DrawView::PixelsToMetres(double n) {
    const int pixels = gfx::ToDeviceUnits(n);
    const Pt a = ClientToWorld({0, 0});
    const Pt b = ClientToWorld({pixels, 0});
    return std::fabs(b.x - a.x);
}

double DrawView::MetresToPixels(double m) {
    const std::unique_ptr<gfx::DeviceContext> dc = CreateWindowDC();
    return dc ? m * GetUnitsPerMetreX(*dc) : 0.0;
}
