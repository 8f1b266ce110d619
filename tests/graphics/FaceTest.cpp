// The frame element as a solid bar of the shaded view: faces by section type with their colours, the ring
// corners turned into the world, the trim at joints of more than two elements, and nothing without a section.
#include "tests/graphics/StructureTestSupport.h"

#include "graphics/DrawBeam.h"
#include "model/FrameModel.h"
#include "sections/ConcreteSectionT.h"
#include "sections/SteelSectionI.h"
#include "sections/SteelSectionO.h"
#include "sections/SteelSectionT.h"
#include "sections/SteelSectionU.h"
#include "sections/TimberSectionRect.h"

#include <functional>

namespace {

class FaceTest : public StructureTest {
protected:
    // Element (0, 0) to (2, 0) with the section; the document's render list holds what it lists.
    DrawBeam* Bar(std::unique_ptr<Section> section) {
        section->Series = L"X";
        section->Name = L"1";
        Model().AddSection(std::move(section));
        AddNode(0, 0);
        AddNode(2, 0);
        AddBeam(L"N01", L"N02")->SetSection(L"X", L"1");
        Rebuild();
        return Find<DrawBeam>(L"FE01");
    }
};

TEST_F(FaceTest, FacesAndColoursBySectionType) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<Section>()> make;
        int faces;
        gfx::Colour colour;
    } cases[] = {
        {"generic", [] { return std::make_unique<Section>(); }, 6, gfx::RGB(0, 255, 255)},
        {"timber rectangle", [] { return std::make_unique<TimberSectionRect>(); }, 6, gfx::RGB(255, 255, 0)},
        {"steel I, with caps", [] { return std::make_unique<SteelSectionI>(); }, 18, gfx::RGB(128, 192, 255)},
        {"circular hollow, open", [] { return std::make_unique<SteelSectionO>(); }, 12,
         gfx::RGB(128, 192, 255)},
        {"channel, open", [] { return std::make_unique<SteelSectionU>(); }, 8, gfx::RGB(128, 192, 255)},
        {"steel T", [] { return std::make_unique<SteelSectionT>(); }, 12, gfx::RGB(128, 192, 255)},
        {"concrete T", [] { return std::make_unique<ConcreteSectionT>(); }, 12, gfx::RGB(240, 240, 240)},
        {"unlisted type 21",
         [] {
             auto s = std::make_unique<Section>();
             s->Type = 21;
             return s;
         },
         2, gfx::RGB(128, 192, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewModel();
        DrawBeam* bar = Bar(c.make());
        EXPECT_TRUE(bar->AddToRenderList());
        // The axis line, then the faces in their order.
        ASSERT_EQ(doc->GetRenderCount(), c.faces + 1);
        EXPECT_EQ(doc->GetRenderObject(0), &bar->GetAxisLine());
        for (int k = 0; k < c.faces; ++k) {
            EXPECT_EQ(doc->GetRenderObject(k + 1), &bar->GetFace(k));
            EXPECT_EQ(bar->GetFace(k).GetFillColor(), c.colour);
        }
        doc->ClearRenderList();
    }
}

TEST_F(FaceTest, RingCornersInTheWorld) {
    // h 0.3, b 0.2, centroid 0.1 from the left and 0.15 below the top: the bottom face's corners S0 S1 E1 E0
    // lie 0.15 below the axis, 0.1 either side of the drawing plane.
    auto section = std::make_unique<Section>();
    section->h = 0.3;
    section->b = 0.2;
    section->ys = 0.1;
    section->zs = 0.15;
    DrawBeam* bar = Bar(std::move(section));
    ASSERT_TRUE(bar->AddToRenderList());
    const Pt expected[4] = {Pt(0, -0.15, -0.1), Pt(0, -0.15, 0.1), Pt(2, -0.15, 0.1), Pt(2, -0.15, -0.1)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(bar->GetFace(0).GetCorner(i).x, expected[i].x, 1e-12) << i;
        EXPECT_NEAR(bar->GetFace(0).GetCorner(i).y, expected[i].y, 1e-12) << i;
        EXPECT_NEAR(bar->GetFace(0).GetCorner(i).z, expected[i].z, 1e-12) << i;
    }
    doc->ClearRenderList();
    // Turned by 90 degrees about the axis: the width lies in the drawing plane, the height out of it.
    Model().GetSection(1)->SetRotated(true);
    ASSERT_TRUE(bar->AddToRenderList());
    EXPECT_NEAR(bar->GetFace(0).GetCorner(0).y, 0.1, 1e-12);
    EXPECT_NEAR(bar->GetFace(0).GetCorner(0).z, -0.15, 1e-12);
    // The axis line takes the element's attribute with pen number 0, added to the table.
    const Attribute* axis = doc->GetAttribute(bar->GetAxisLine().attributeIndex);
    EXPECT_EQ(axis->Thickness, 0);
    EXPECT_EQ(axis->Color, -1);
    doc->ClearRenderList();
}

TEST_F(FaceTest, BarsStopHalfAHeightShortOfJointsOfThreeElements) {
    auto section = std::make_unique<Section>();
    section->h = 0.3;
    DrawBeam* bar = Bar(std::move(section));
    ASSERT_TRUE(bar->AddToRenderList());
    EXPECT_NEAR(bar->GetFace(0).GetCorner(0).x, 0.0, 1e-12); // one element at the node: to the node
    doc->ClearRenderList();
    AddNode(0, 2);
    AddNode(-2, 0);
    AddBeam(L"N01", L"N03")->SetSection(L"X", L"1");
    ASSERT_TRUE(bar->AddToRenderList());
    EXPECT_NEAR(bar->GetFace(0).GetCorner(0).x, 0.0, 1e-12); // two: still to the node
    doc->ClearRenderList();
    AddBeam(L"N04", L"N01")->SetSection(L"X", L"1");
    ASSERT_TRUE(bar->AddToRenderList());
    EXPECT_NEAR(bar->GetFace(0).GetCorner(0).x, 0.15, 1e-12); // three: h / 2 short
    EXPECT_NEAR(bar->GetFace(0).GetCorner(2).x, 2.0, 1e-12);  // the far end joins one element
    doc->ClearRenderList();
}

TEST_F(FaceTest, SelectedFacesAndMissingSections) {
    DrawBeam* bar = Bar(std::make_unique<TimberSectionRect>());
    bar->selected = true;
    ASSERT_TRUE(bar->AddToRenderList());
    EXPECT_TRUE(bar->GetFace(3).selected);
    doc->ClearRenderList();
    // No section: nothing listed, not even the axis line.
    Model().FindBeam(L"FE01")->SetSection(L"X", L"gone");
    EXPECT_FALSE(bar->AddToRenderList());
    EXPECT_EQ(doc->GetRenderCount(), 0);
}

} // namespace
