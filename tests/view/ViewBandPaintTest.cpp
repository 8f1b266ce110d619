// The view's paint into an image context, painted in horizontal bands on the worker threads, against the same
// drawing pass painted at once on a plain image: every pixel the same, for a large drawing of every kind of
// primitive (wide and dashed pens, long lines across many bands, turned and opaque texts, texts in a
// fallback font, filled and hatched shapes) at several zooms and band counts, and for the paint reference
// scene at each of its steps.
#include "PaintScene.h"
#include "ViewTestSupport.h"

#include "drafting/Attribute.h"
#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawRect.h"
#include "drafting/DrawTxt.h"
#include "drafting/TextStyle.h"
#include "platform/qt/QtDeviceContext.h"

#include <gtest/gtest.h>

namespace {

void FillDrawing(CDravDoc& doc) {
    const std::wstring layer = doc.GetLayer(0)->name;
    TextStyle turned;
    turned.name = L"Turned";
    turned.height = 0.004;
    turned.width = 0.0014;
    turned.angle = 25.0;
    turned.underline = true;
    doc.AddTextStyle(turned);
    const int attributes[] = {1, doc.FindOrAddAttribute(Attribute(0x0000C0, 1, 1.0, 6)),
                              doc.FindOrAddAttribute(Attribute(0x008000, 3, 2.0, 4)),
                              doc.FindOrAddAttribute(Attribute(0xC00000, 0, 1.0, 8)),
                              doc.FindOrAddAttribute(Attribute(0x404040, 2, 1.0, 0))};
    for (int i = 0; i < 10000; ++i) {
        const double x = (i * 37 % 1000) * 0.1, y = (i * 53 % 600) * 0.1;
        std::unique_ptr<DrawObj> object;
        switch (i % 12) {
        case 0: {
            auto text = std::make_unique<DrawTxt>(&doc, Pt(x, y, 0), L"Label " + std::to_wstring(i));
            text->angle = (i / 12) % 4 * 35.0;
            text->transparentBackground = i % 24 != 0;
            object = std::move(text);
            break;
        }
        case 1: {
            auto rect = std::make_unique<DrawRect>(&doc);
            rect->midPt = Pt(x, y, 0);
            rect->SetWidth(1.5);
            rect->SetHeight(0.8);
            rect->SetAngle(i % 5 * 20.0);
            rect->UpdateCorners();
            object = std::move(rect);
            break;
        }
        case 2:
            object = std::make_unique<DrawCircle>(&doc, Pt(x, y, 0), 0.6 + i % 3);
            break;
        case 3:
            object = std::make_unique<DrawArc>(&doc, Pt(x, y, 0), 0.9, 30.0, 210.0 + i % 90);
            break;
        case 4:
            if (i % 100 == 4) {
                // Across the whole drawing, through every band.
                object = std::make_unique<DrawLine>(&doc, Pt(x * 0.1, 0, 0), Pt(100 - x * 0.1, 60, 0));
                break;
            }
            [[fallthrough]];
        case 5: {
            auto text = std::make_unique<DrawTxt>(&doc, Pt(x, y, 0),
                                                  i % 2 ? L"\u0402\u0443\u0440\u0452\u0435\u0432" : L"\u4E2D\u6587 m");
            text->SetTextStyleName(L"Turned");
            object = std::move(text);
            break;
        }
        case 6: {
            auto polyline = std::make_unique<DrawPolyLine>(&doc, Pt(x, y, 0), Pt(x + 2, y + 3, 0));
            polyline->AddVertex(Pt(x + 4, y + 0.5, 0));
            polyline->AddVertex(Pt(x + 1, y - 2, 0));
            polyline->SetClosed(i % 3 != 0);
            if (i % 3 == 1)
                polyline->SetFilled(true);
            else if (i % 3 == 2)
                polyline->SetHatchPattern(2 + i % 4);
            object = std::move(polyline);
            break;
        }
        default:
            object = std::make_unique<DrawLine>(&doc, Pt(x, y, 0), Pt(x + 1.2 + i % 7, y + 0.7 - i % 5, 0));
            break;
        }
        object->SetLayerName(layer);
        object->attributeIndex = attributes[i % 5];
        object->selected = i % 97 == 0;
        doc.AddObject(std::move(object));
    }
}

// The drawing pass painted primitive after primitive on a plain image, which is not painted in bands.
QImage PaintedAtOnce(CDravView& view) {
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QtDeviceContext dc(&image);
    view.OnPrepareDC(dc);
    dc.FillSolidRect(dc.GetClipBox(), view.GetBackgroundColor());
    view.OnDraw(dc);
    return image;
}

// The view's paint through an image context, in its own bands (0) or in that many.
QImage PaintedInBands(CDravView& view, int bands) {
    const std::unique_ptr<gfx::DeviceContext> window = view.CreateWindowDC();
    const QSize client = view.viewport()->size();
    const std::unique_ptr<gfx::DeviceContext> image = window->CreateImageContext(client.width(), client.height());
    view.OnPrepareDC(*image);
    image->FillSolidRect(image->GetClipBox(), view.GetBackgroundColor());
    auto& qt = dynamic_cast<QtDeviceContext&>(*image);
    if (bands == 0)
        view.OnDraw(*image);
    else
        qt.PaintInBands(bands, [&] { view.OnDraw(*image); });
    return qt.Image()->convertToFormat(QImage::Format_RGB32);
}

long DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return long(a.width()) * a.height();
    long count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            count += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return count;
}

long InkedPixels(const QImage& image) {
    long count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return count;
}

TEST(ViewBandPaintTest, ALargeDrawingInBandsHasThePixelsOfThePaintAtOnce) {
    DocumentWithView s;
    FillDrawing(s.doc);
    s.ShowClient(1200, 800);
    struct View {
        const char* name;
        void (*apply)(CDravView&);
    };
    const View views[] = {
        {"zoom all", [](CDravView& v) { v.OnZoomAll(); }},
        {"enlarged and panned",
         [](CDravView& v) {
             for (int i = 0; i < 4; ++i)
                 v.OnZoomEnlarge();
             v.OnScrollBy(150, 90);
         }},
        {"shrunk", [](CDravView& v) { v.OnZoomShrink(); }},
    };
    for (const View& view : views) {
        SCOPED_TRACE(view.name);
        view.apply(*s.view);
        const QImage expected = PaintedAtOnce(*s.view);
        // A paint that drew nothing would agree just as well.
        ASSERT_GT(InkedPixels(expected), 20000);
        for (const int bands : {0, 2, 7, 37})
            EXPECT_EQ(DifferentPixels(expected, PaintedInBands(*s.view, bands)), 0) << bands << " bands";
    }
}

TEST(ViewBandPaintTest, TheReferenceSceneInBandsHasThePixelsOfThePaintAtOnce) {
    PaintScene scene;
    for (const PaintStep& step : PaintSteps()) {
        SCOPED_TRACE(step.name);
        step.apply(scene);
        const QImage expected = PaintedAtOnce(*scene.view);
        for (const int bands : {0, 3, 16})
            EXPECT_EQ(DifferentPixels(expected, PaintedInBands(*scene.view, bands)), 0) << bands << " bands";
    }
}

} // namespace
