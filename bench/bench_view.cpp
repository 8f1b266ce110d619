// Painting a drawing of 10,000 objects (lines, rectangles, circles, arcs and texts over 100 m x 60 m) through
// the view into an image context of its client size: at Zoom All, after a pan, and a fine grid at high zoom,
// whose loop visits only the crosses of the client; and the bundled example (examples/portal.vmd) at Zoom
// All.
#include "document/CDravDoc.h"
#include "core/ProgramPaths.h"
#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawRect.h"
#include "drafting/DrawTxt.h"
#include "platform/sys/Prompt.h"
#include "view/CDravView.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
class QuietPrompt : public Prompt {
public:
    PromptAnswer Ask(const std::wstring&, const std::wstring&, PromptButtons buttons) override {
        return DefaultAnswer(buttons);
    }
};

struct Scene {
    Scene() {
        static int argc = 1;
        static char name[] = "bench_view";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QApplication>(argc, argv);
        InstallPrompt(&prompt);
        GetProgramPaths().SetProgramFolder(QStringLiteral(VELMORA_PROGRAM_DIR).toStdWString());
        view = std::make_unique<CDravView>();
        view->SetDocument(&doc);
        doc.OnNewDocument();
        const std::wstring layer = doc.GetLayer(0)->name;
        for (int i = 0; i < 10000; ++i) {
            const double x = (i * 37 % 1000) * 0.1, y = (i * 53 % 600) * 0.1;
            std::unique_ptr<DrawObj> object;
            switch (i % 10) {
            case 0:
                object = std::make_unique<DrawTxt>(&doc, Pt(x, y, 0), L"Label " + std::to_wstring(i));
                break;
            case 1: {
                auto rect = std::make_unique<DrawRect>(&doc);
                rect->midPt = Pt(x, y, 0);
                rect->SetWidth(1.5);
                rect->SetHeight(0.8);
                rect->UpdateCorners();
                object = std::move(rect);
                break;
            }
            case 2:
                object = std::make_unique<DrawCircle>(&doc, Pt(x, y, 0), 0.6);
                break;
            case 3:
                object = std::make_unique<DrawArc>(&doc, Pt(x, y, 0), 0.9, 30.0, 210.0);
                break;
            default:
                object = std::make_unique<DrawLine>(&doc, Pt(x, y, 0), Pt(x + 1.2, y + 0.7, 0));
                break;
            }
            object->SetLayerName(layer);
            object->attributeIndex = 1;
            doc.AddObject(std::move(object));
        }
        view->resize(1240, 840);
        view->show();
        QApplication::processEvents();
        view->OnZoomAll();
    }

    // One full paint of the client through an image context, as the view paints its window.
    void Paint() { PaintView(*view); }
    static void PaintView(CDravView& view) {
        std::unique_ptr<gfx::DeviceContext> window = view.CreateWindowDC();
        const QSize client = view.viewport()->size();
        std::unique_ptr<gfx::DeviceContext> image =
            window->CreateImageContext(client.width(), client.height());
        view.OnPrepareDC(*image);
        image->FillSolidRect(image->GetClipBox(), view.GetBackgroundColor());
        view.OnDraw(*image);
        benchmark::DoNotOptimize(image.get());
    }

    std::unique_ptr<QApplication> application;
    QuietPrompt prompt;
    CDravDoc doc;
    std::unique_ptr<CDravView> view;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_PaintAtZoomAll(benchmark::State& state) {
    Scene& scene = TheScene();
    scene.view->Settings().grid = 0;
    scene.view->OnZoomAll();
    for (auto _ : state)
        scene.Paint();
}
BENCHMARK(BM_PaintAtZoomAll)->Unit(benchmark::kMillisecond);

void BM_PaintAfterPan(benchmark::State& state) {
    Scene& scene = TheScene();
    scene.view->Settings().grid = 0;
    scene.view->OnZoomAll();
    for (int i = 0; i < 4; ++i)
        scene.view->OnZoomEnlarge();
    scene.view->OnScrollBy(150, 90);
    for (auto _ : state)
        scene.Paint();
}
BENCHMARK(BM_PaintAfterPan)->Unit(benchmark::kMillisecond);

void BM_PaintFineGridAtHighZoom(benchmark::State& state) {
    Scene& scene = TheScene();
    scene.view->OnZoomAll();
    scene.view->Settings().grid = 1;
    scene.view->Settings().gridSpacing = Pt(0.01, 0.01, 0);
    // A zoom window 10 pixels wide: a zoom factor of about 90, so that 1 cm passes the density guard while
    // the limits hold 10^4 x 6 x 10^3 points.
    scene.view->OnZoomWindow();
    scene.view->bandStart = {300, 300};
    scene.view->FinishZoomWindow({310, 305});
    for (auto _ : state)
        scene.Paint();
    scene.view->Settings().grid = 0;
    scene.view->Settings().gridSpacing = Pt(1, 1, 0);
}
BENCHMARK(BM_PaintFineGridAtHighZoom)->Unit(benchmark::kMillisecond);

// The example's structural model, loads and drafting objects in a view of the same client size.
void BM_PaintExample(benchmark::State& state) {
    Scene& scene = TheScene();
    CDravDoc doc;
    CDravView view;
    view.SetDocument(&doc);
    if (!doc.OnOpenDocument(QStringLiteral(VELMORA_SOURCE_DIR "/examples/portal.vmd").toStdWString())) {
        state.SkipWithError("the example does not open");
        return;
    }
    view.resize(scene.view->size());
    view.show();
    QApplication::processEvents();
    view.OnZoomAll();
    for (auto _ : state)
        Scene::PaintView(view);
    state.counters["objects"] = doc.GetObjectCount();
}
BENCHMARK(BM_PaintExample)->Unit(benchmark::kMillisecond);
} // namespace
