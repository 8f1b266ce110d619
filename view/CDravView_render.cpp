// CDravView: the render mode's shaded scene and face painter. The Render and Model View commands, which
// switch the mode, come with the view's input commands; until then the document never enters render mode and
// these draw nothing.
#include "view/CDravView.h"

void CDravView::DrawRenderScene(gfx::DeviceContext&) {}

void CDravView::RenderFace(gfx::DeviceContext&, const FaceRenderRequest&) {}
