// Render mode of the view: the two commands that switch it, the face painter painting into an image through
// the platform's Qt context (gradient channels c·c·f, shown as (c·c·f) >> 8 per 8-bit channel), and the
// shaded scene of a frame element in the real view.
#include "CalculationTestSupport.h"

#include "drafting/DrawFace.h"
#include "drafting/DrawLine.h"
#include "platform/qt/QtDeviceContext.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double Pi = 3.1415926535897;
const Pt Light(-20, -20, 20);
constexpr gfx::Colour Steel = 0xFFC080; // RGB(128, 192, 255), the colour of steel faces

Pt Add(const Pt& a, const Pt& b, double s, const Pt& c, double t) {
    return Pt(a.x + s * b.x + t * c.x, a.y + s * b.y + t * c.y, a.z + s * b.z + t * c.z);
}

// A square face of side 2 around centre with the in-plane unit axes u and v.
std::unique_ptr<DrawFace> Square(const Pt& centre, const Pt& u, const Pt& v) {
    auto face = std::make_unique<DrawFace>();
    face->SetCorner(0, Add(centre, u, -1, v, -1));
    face->SetCorner(1, Add(centre, u, 1, v, -1));
    face->SetCorner(2, Add(centre, u, 1, v, 1));
    face->SetCorner(3, Add(centre, u, -1, v, 1));
    face->UpdateTriangles();
    face->SetFillColor(Steel);
    return face;
}

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.ShowClient(800, 500);
        f.view->OnZoomAll();
    }

    // Paints face through the view into a white 400 x 400 image whose centre shows the world point at.
    QImage Paint(DrawFace& face, const Pt& at) {
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QtDeviceContext dc(&image);
            const gfx::Point p = f.view->WorldToScreen(at);
            dc.SetViewportOrg({200 - p.x, 200 - p.y});
            face.Draw(*f.view, dc);
        }
        return image;
    }

    DocumentWithView f;
};

TEST_F(RenderTest, RenderTogglesAndModelViewLeaves) {
    CDravView& view = *f.view;
    const double zoom = view.GetZoomFactor();
    const struct {
        int command;
        bool renderAfter;
    } steps[] = {{32975, true}, {32975, false}, {32975, true}, {32973, false}, {32973, false}};
    for (const auto& step : steps) {
        view.RunCommand(step.command);
        EXPECT_EQ(f.doc.drawOptions.renderMode, step.renderAfter) << step.command;
        CommandUpdate render, model;
        render.id = 32975;
        model.id = 32973;
        view.RunUpdate(render);
        view.RunUpdate(model);
        EXPECT_TRUE(render.enabled && model.enabled);
        EXPECT_EQ(render.checked, step.renderAfter);
        EXPECT_EQ(model.checked, !step.renderAfter);
        EXPECT_EQ(view.GetProjectionMode(), 1);
        EXPECT_EQ(view.GetZoomFactor(), zoom);
    }
}

TEST_F(RenderTest, AFaceIsShadedByItsAngleToTheLightAndItsCornersDistances) {
    f.doc.drawOptions.renderMode = true;
    // Each square is centred at the point of its plane nearest to the light's point, at distance D, so its
    // four corners are equally far from the light, sqrt(D² + 2), and the centroid is the nearest point: every
    // corner has q = 1 - D / sqrt(D² + 2), taken against max(q, 0.01), and loses 0.3 sqrt(q / qmax) by
    // distance. The angle loss is 2 (1 - 0.6) sqrt(θ / π).
    const double s3 = std::sqrt(3.0), s2 = std::sqrt(2.0), s6 = std::sqrt(6.0);
    struct Case {
        const char* name;
        Pt centre, u, v;
        double D;
        double theta; // between the light point's vector (-1, -1, 1) and the face normal
    };
    const Case cases[] = {
        // In the drawing plane, facing the eye: cos θ = 1 / sqrt 3.
        {"facing the eye", Pt(-20, -20, 0), Pt(1, 0, 0), Pt(0, 1, 0), 20, std::acos(1 / s3)},
        // Square to the light: no angle loss.
        {"facing the light", Pt(0, 0, 0), Pt(1 / s2, -1 / s2, 0), Pt(1 / s6, 1 / s6, 2 / s6), 20 * s3, 0.0},
        // Containing the light's point and direction: θ = π/2, 0.566 darker, and q = 1.
        {"edge-on to the light", Light, Pt(0, 1, 0), Pt(1 / s2, 0, -1 / s2), 0, Pi / 2},
    };
    for (const Case& k : cases) {
        auto face = Square(k.centre, k.u, k.v);
        const double q = 1 - k.D / std::sqrt(k.D * k.D + 2);
        const double shade = 1 - 0.3 * std::sqrt(q / std::max(q, 0.01)) - 0.8 * std::sqrt(k.theta / Pi);
        const QImage image = Paint(*face, k.centre);
        const QRgb pixel = image.pixel(200, 200);
        const std::array<int, 3> channels = {128, 192, 255};
        const std::array<int, 3> shown = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
        for (std::size_t i = 0; i < 3; ++i) {
            const int c = channels[i];
            EXPECT_EQ(shown[i], static_cast<int>(c * c * shade) >> 8) << k.name << " channel " << i;
        }
    }
}

TEST_F(RenderTest, SelectedFacesAreRedFlatFacesUnshadedOutsideRenderModeOnlyTheOutline) {
    auto face = Square(Pt(-20, -20, 0), Pt(1, 0, 0), Pt(0, 1, 0));
    f.doc.drawOptions.renderMode = true;
    face->selected = true;
    EXPECT_EQ(PixelRgb(Paint(*face, Pt(-20, -20, 0)), 200, 200), 0x0000FFu);
    face->selected = false;
    face->SetFlat(true);
    // Flat: the squared channels unshaded.
    const QRgb flat = Paint(*face, Pt(-20, -20, 0)).pixel(200, 200);
    EXPECT_EQ(qRed(flat), 128 * 128 >> 8);
    EXPECT_EQ(qGreen(flat), 192 * 192 >> 8);
    EXPECT_EQ(qBlue(flat), 255 * 255 >> 8);
    // Outside render mode the face is its outline in its fill colour: the inside stays white.
    f.doc.drawOptions.renderMode = false;
    const QImage outline = Paint(*face, Pt(-20, -20, 0));
    EXPECT_EQ(PixelRgb(outline, 200, 200), 0xFFFFFFu);
    const gfx::Point centre = f.view->WorldToScreen(Pt(-20, -20, 0));
    const gfx::Point corner = f.view->WorldToScreen(Pt(-21, -20, 0));
    EXPECT_EQ(PixelRgb(outline, 200 + corner.x - centre.x, 200), Steel);
}

TEST(RenderViewTest, TheViewShowsOnlyTheShadedFrame) {
    CantileverProgram c;
    ASSERT_TRUE(c.program.started && c.doc);
    CDravView& view = *c.view;
    // A drafting line beside the frame, which render mode leaves out.
    auto line = std::make_unique<DrawLine>(c.doc, Pt(0, 0.5, 0), Pt(2, 0.5, 0));
    line->SetLayerName(c.doc->GetLayer(0)->GetName());
    line->attributeIndex = 1;
    c.doc->AddObject(std::move(line));
    c.frame->resize(1000, 800);
    ProcessEvents();
    view.OnZoomAll();
    const auto client = [&](const Pt& world) {
        const gfx::Point p = view.WorldToScreen(world);
        const gfx::Point scroll = view.GetScrollPosition();
        return QPoint(p.x - scroll.x, p.y - scroll.y);
    };
    const auto shot = [&] {
        view.viewport()->repaint();
        return view.viewport()->grab().toImage();
    };
    const QPoint bar = client(Pt(1.0, 0.05, 0));
    const QPoint drafted = client(Pt(1.0, 0.5, 0));
    const unsigned background = view.GetDisplay().background;
    EXPECT_NE(PixelRgb(shot(), drafted.x(), drafted.y()), background);

    c.program.app->Router().Execute(32975);
    QImage image = shot();
    EXPECT_EQ(PixelRgb(image, drafted.x(), drafted.y()), background);
    // The generic section's bar: cyan (0, 255, 255) shaded, so no red and a darker green and blue.
    const QRgb shaded = image.pixel(bar);
    EXPECT_EQ(qRed(shaded), 0);
    EXPECT_GT(qGreen(shaded), 0);
    EXPECT_LT(qGreen(shaded), 255);
    // Selected: pure red faces.
    for (int i = 0; i < c.doc->GetObjectCount(); ++i)
        c.doc->GetObject(i)->selected = true;
    EXPECT_EQ(PixelRgb(shot(), bar.x(), bar.y()), 0x0000FFu);
    c.program.app->Router().Execute(32973);
    EXPECT_NE(PixelRgb(shot(), drafted.x(), drafted.y()), background);
}

} // namespace
