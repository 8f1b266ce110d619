// CDravView: render mode — the two commands that switch it, the shaded scene painted farthest first, and the
// face painter of every DrawFace: a gradient mesh lit from a fixed light point, shaded by the angle of the
// face to the light and by the distance of each corner from it, with the outline on top.
#include "view/CDravView.h"

#include "document/CDravDoc.h"
#include "core/Pi.h"
#include "drafting/Triangle.h"
#include "platform/gfx/DeviceContext.h"
#include "platform/ui/Cursors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {
const Pt EyePoint(0, 0, -1000);
// The light shines along (-1, -1, 1); its point lies 20 times that direction from the origin.
const Pt LightPoint(-20, -20, 20);

// The angle between the light and the face's normal, folded into 0 to pi/2 so that the sense of the normal
// does not matter.
double LightAngle(const Pt& normal) {
    double theta = Triangle(Pt(0, 0, 0), LightPoint, normal).GetAngle(0);
    if (theta > Pi13)
        theta -= Pi13;
    if (theta < 0)
        theta += Pi13;
    if (theta > Pi13 / 2)
        theta = Pi13 - theta;
    return theta;
}

// A squared 8-bit channel of a Windows RGB value, scaled by f and truncated.
std::uint16_t Channel(gfx::Colour colour, int shift, double f) {
    const unsigned c = (colour >> shift) & 0xFFu;
    return static_cast<std::uint16_t>(static_cast<double>(c * c) * f);
}
} // namespace

void CDravView::OnModelView() {
    projectionMode = 1;
    if (!document)
        return;
    document->drawOptions.renderMode = false;
    OnRedraw();
}

void CDravView::OnRender() {
    projectionMode = 1;
    if (!document)
        return;
    document->drawOptions.renderMode = !document->drawOptions.renderMode;
    OnRedraw();
}

void CDravView::RegisterRenderCommands() {
    OnCommand(32973, [this] { OnModelView(); });
    OnUpdateCommand(32973,
                    [this](CommandUpdate& u) { u.SetCheck(document && !document->drawOptions.renderMode); });
    OnCommand(32975, [this] { OnRender(); });
    OnUpdateCommand(32975,
                    [this](CommandUpdate& u) { u.SetCheck(document && document->drawOptions.renderMode); });
}

void CDravView::DrawRenderScene(gfx::DeviceContext& dc) {
    const WaitCursor wait;
    if (!document)
        return;
    document->PrepareRender(EyePoint, *this, dc);
    const int count = document->GetRenderCount();
    for (int i = 0; i < count; ++i) {
        DrawObj* object = document->GetRenderObject(i);
        if (!object)
            break;
        object->Draw(*this, dc);
    }
}

void CDravView::RenderFace(gfx::DeviceContext& dc, const FaceRenderRequest& face) {
    if (!document)
        return;
    const DocDrawOptions& options = document->drawOptions;
    const bool oneMesh = face.wholeQuad || (!face.triangle && !options.splitQuads);
    const int n = face.triangle ? 3 : 4;
    const int passes = face.triangle || oneMesh ? 1 : 2;
    std::array<gfx::Point, 4> device;
    for (int i = 0; i < 4; ++i)
        device[i] = WorldToScreen(face.corners[i]);

    int width = face.edgePenWidth;
    int lineType = face.edgeLineType;
    if (options.renderMode) {
        width = 1;
        lineType = 0;
        // Distance shading: the corner nearest the light keeps its brightness, the farthest loses the most.
        const auto& c = face.corners;
        std::array<double, 4> distance{};
        double nearest = LightPoint.DistanceTo(face.centroid);
        for (int i = 0; i < 4; ++i) {
            distance[i] = LightPoint.DistanceTo(c[i]);
            nearest = std::min(nearest, distance[i]);
        }
        std::array<double, 4> q{};
        double qmax = 0.01;
        for (int i = 0; i < 4; ++i) {
            q[i] = distance[i] > 0 ? 1 - nearest / distance[i] : 0.0;
            qmax = std::max(qmax, q[i]);
        }
        for (int k = 0; k < passes; ++k) {
            const int third = k == 0 ? 1 : 2;
            const Pt normal = Triangle(c[0], c[third], c[third + 1]).GetNormal();
            const double angleLoss =
                2 * (1 - options.ambient) * std::sqrt(LightAngle(normal)) / std::sqrt(Pi13);
            std::array<gfx::TriVertex, 4> vertices{};
            for (int i = 0; i < 4; ++i) {
                gfx::TriVertex& v = vertices[static_cast<std::size_t>(i)];
                v.x = device[static_cast<std::size_t>(i)].x;
                v.y = device[static_cast<std::size_t>(i)].y;
                if (face.selected) {
                    v.red = 0xff00;
                    continue;
                }
                const double f =
                    face.flatColour
                        ? 1.0
                        : std::max(0.0, 1 - options.distanceShading * std::sqrt(q[i]) / std::sqrt(qmax) -
                                            angleLoss);
                v.red = Channel(face.fillColour, 0, f);
                v.green = Channel(face.fillColour, 8, f);
                v.blue = Channel(face.fillColour, 16, f);
            }
            std::array<gfx::GradientTriangle, 2> mesh = {gfx::GradientTriangle{0, 1, 2},
                                                         gfx::GradientTriangle{0, 2, 3}};
            if (oneMesh)
                dc.GradientFill(vertices, mesh);
            else
                dc.GradientFill(vertices, std::span(&mesh[static_cast<std::size_t>(k)], 1));
        }
    }
    if (!options.drawEdges)
        return;
    const gfx::Colour edge = options.renderMode && options.blackEdges ? gfx::Colour(0) : face.fillColour;
    for (int i = 0; i < n; ++i)
        DrawWorldLine(dc, face.corners[static_cast<std::size_t>(i)],
                      face.corners[static_cast<std::size_t>((i + 1) % n)], width, lineType, edge,
                      face.selected);
}
