// DrawMagnet: drawing with its own fixed pen and the square it covers.
#include "view/DrawMagnet.h"

#include "drafting/DrawView.h"
#include "platform/gfx/DeviceContext.h"

void DrawMagnet::Draw(DrawView& view, gfx::DeviceContext& dc) {
    if (!visible)
        return;
    const gfx::Pen old = dc.SelectPen(gfx::Pen::Standard(gfx::PS_SOLID, 2, 0xFF0000));
    dc.Ellipse(GetInvalidateRect(view));
    dc.SelectPen(old);
}

gfx::Rect DrawMagnet::GetInvalidateRect(DrawView& view) {
    const gfx::Point p = view.WorldToScreen(point);
    const int g = view.GetGripSize();
    return {p.x - g, p.y - g, p.x + g, p.y + g};
}
