// What the document does for its view: the render list of the shaded view and the report picture.
#include "tests/document/DocumentTestSupport.h"
#include "tests/drafting/DraftingFixtures.h"

#include "document/ImageWriter.h"
#include "drafting/DrawGraph.h"
#include "drafting/DrawLine.h"

class DocumentViewTest : public DocumentTest {};

TEST_F(DocumentViewTest, RenderListHoldsRenderableObjectsOfVisibleLayers) {
    auto doc = NewDocument();
    TestView view(nullptr);
    gfx::RecordingDC dc;
    doc->AddLayer(Layer(L"Hidden", 0, false));
    auto add = [&](std::unique_ptr<DrawObj> object, const std::wstring& layer) {
        object->SetLayerName(layer);
        doc->AddObject(std::move(object));
    };
    auto graph = std::make_unique<DrawGraph>(doc.get());
    graph->startPoint = Pt(0, 0, 0);
    graph->endPoint = Pt(2, 0, 0);
    add(std::move(graph), doc->GetLayer(0)->name);
    add(std::make_unique<DrawGraph>(doc.get()), L"Hidden");
    add(std::make_unique<DrawLine>(doc.get(), Pt(0, 0, 0), Pt(1, 1, 0)), doc->GetLayer(0)->name);
    doc->PrepareRender(Pt(0, 0, -1000), view, dc);
    EXPECT_EQ(doc->GetRenderCount(), 0) << "render mode off";
    doc->drawOptions.renderMode = true;
    doc->PrepareRender(Pt(0, 0, -1000), view, dc);
    ASSERT_EQ(doc->GetRenderCount(), 1); // the visible diagram; lines are not renderable
    EXPECT_EQ(doc->GetRenderObject(0), doc->GetObject(0));
    EXPECT_EQ(doc->GetRenderObject(0)->GetDepthKey(), 0.0);
    doc->ClearRenderList();
}

TEST_F(DocumentViewTest, ReportPictureIsNamedAfterTheDocumentAndSetsTheImageWidth) {
    struct Case {
        Pt a, b;
        int imageWidth;
    } cases[] = {
        // Device x = 500 + 32 x, y = 400 - 32 y: corners (10, 1) and (0, 0) give 820 x 400, r = 2.05
        // > 1.66667.
        {Pt(0, 0, 0), Pt(10, 1, 0), 600},
        // Both corners at x = -3.125: 400 x 400, r = 1: 360 x 1.
        {Pt(-3.125, 0, 0), Pt(-3.125, 1, 0), 360},
    };
    for (const Case& c : cases) {
        auto doc = NewDocument();
        TestDocument viewTables; // the stand-in view resolves pens through a document of its own
        TestView view(&viewTables);
        auto line = std::make_unique<DrawLine>(doc.get(), c.a, c.b);
        line->SetLayerName(doc->GetLayer(0)->name);
        doc->AddObject(std::move(line));
        GetProgramPaths().SetDocumentPath(L"/work/frame.vmd");
        std::wstring saved;
        InstallImageWriter([&saved](const gfx::DeviceContext&, const std::wstring& path) {
            saved = path;
            return true;
        });
        EXPECT_TRUE(doc->SavePicture(view));
        InstallImageWriter({});
        EXPECT_EQ(saved, L"/work/frame.1.jpg");
        EXPECT_EQ(doc->model.Report.ImageWidth, c.imageWidth);
    }
    // Without a writer nothing is saved and the width stays.
    auto doc = NewDocument();
    TestView view(nullptr);
    doc->model.Report.ImageWidth = 123;
    EXPECT_FALSE(doc->SavePicture(view));
    EXPECT_EQ(doc->model.Report.ImageWidth, 123);
}

// A view whose projection the test sets.
class ProjectedView : public TestView {
public:
    using TestView::TestView;
    int GetProjectionMode() override { return mode; }
    int mode = 1;
};

TEST_F(DocumentViewTest, DrawingExtentsFollowTheViewsProjection) {
    auto doc = NewDocument();
    doc->AddObject(std::make_unique<DrawLine>(doc.get(), Pt(0, 0, 0), Pt(4, 2, 0)));
    doc->GetObject(0)->SetLayerName(doc->GetLayer(0)->name);
    ProjectedView view(nullptr);
    doc->SetFirstView(&view);
    // Plane: the box from the origin to (4, 2), h raised to 0.3 w = 1.2 only when smaller.
    EXPECT_EQ(doc->GetDrawingExtents(false), (std::pair<double, double>{4.0, 2.0}));
    // Isometric: x = 4 x 0.8660254 = 3.4641016, y = 3.4641016 x 0.57735 + 2 = 4.0000...; the limits are not
    // grown.
    view.mode = 4;
    const auto [w, h] = doc->GetDrawingExtents(false);
    EXPECT_NEAR(w, 4 * 0.8660254, 1e-12);
    EXPECT_NEAR(h, 4 * 0.8660254 * 0.57735 + 2, 1e-12);
    const Pt limits = doc->MinDocSize;
    doc->GetDrawingExtents(true);
    EXPECT_EQ(doc->MinDocSize.x, limits.x);
    doc->SetFirstView(nullptr);
}
