// The page setup's values without the dialog: filling and writing back with the scale rule, the standard
// scale steps, the defaults with the fit that follows them, and the geometry of the page picture.
#include "view/PageSetup.h"

#include <gtest/gtest.h>

namespace {
class BoxDocument : public PageDocument {
public:
    BoxDocument(double w, double h) : w(w), h(h) {}
    Pt GetExtentsMax() override { return Pt(w, h, 0); }
    Pt GetExtentsMin() override { return Pt(0, 0, 0); }
    std::pair<double, double> GetDrawingExtents(bool) override { return {w, h}; }
    double w, h;
};
} // namespace

TEST(PageSetupTest, ScaleSpinStepsThroughTheStandardScales) {
    const struct {
        int from;
        int up, down;
    } cases[] = {
        {30, 50, 25},  {1, 2, 1},          {0, 1, 1},          {-5, 1, 1},         {2, 5, 1},
        {75, 100, 50}, {2500, 2500, 2000}, {2600, 2500, 2500}, {2499, 2500, 2000}, {151, 250, 150},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StepStandardScale(c.from, true), c.up) << c.from;
        EXPECT_EQ(StepStandardScale(c.from, false), c.down) << c.from;
    }
}

TEST(PageSetupTest, ValuesComeInMillimetresAndGoBackWithTheScaleRule) {
    BoxDocument drawing(3.0, 2.0); // fitted 1 : 25 in portrait
    PageSettings layout;
    layout.document = &drawing;
    layout.origin = Pt(0.0205, -0.0031, 0);
    layout.bigTitleBlock = 1;
    layout.headerText = L"Head";
    layout.pageNumber = 4;
    PageSetupValues v = PageSetupFromLayout(layout, true);
    EXPECT_EQ(v.printScale, 25);
    EXPECT_FLOAT_EQ(v.leftMargin, 15.0f);
    EXPECT_FLOAT_EQ(v.rightMargin, 10.0f);
    EXPECT_FLOAT_EQ(v.footerDistance, 10.0f);
    EXPECT_EQ(v.titleBlock, 0);
    EXPECT_EQ(v.originX, 20); // whole millimetres, cut towards 0
    EXPECT_EQ(v.originZ, -3);
    EXPECT_EQ(v.plotBlackAndWhite, 1);
    EXPECT_EQ(v.headerText, L"Head");

    // Unchanged: the scale is stored as shown and fitting stays on; the origin is cut to millimetres.
    ApplyPageSetup(v, layout.GetPrintScale(), layout);
    EXPECT_TRUE(layout.fitted);
    EXPECT_EQ(layout.printScale, 25.0);
    EXPECT_DOUBLE_EQ(layout.origin.x, 0.020);
    EXPECT_DOUBLE_EQ(layout.origin.y, -0.003);
    EXPECT_EQ(layout.bigTitleBlock, 1);
    EXPECT_EQ(layout.smallTitleBlock, 0);
    EXPECT_DOUBLE_EQ(layout.leftMargin, 0.015);
    EXPECT_EQ(layout.pageNumber, 4);

    // A fixed scale of 33.7 shows as 33; written back it differs from 33.7 and fixes the scale at 33.
    layout.SetScale(33.7);
    v = PageSetupFromLayout(layout, false);
    EXPECT_EQ(v.printScale, 33);
    v.titleBlock = 2;
    v.leftMargin = 12.5f;
    ApplyPageSetup(v, layout.GetPrintScale(), layout);
    EXPECT_FALSE(layout.fitted);
    EXPECT_EQ(layout.printScale, 33.0);
    EXPECT_EQ(layout.bigTitleBlock + layout.smallTitleBlock, 0);
    EXPECT_DOUBLE_EQ(layout.leftMargin, 0.0125);

    // Written at once: only the edit that was left.
    PageSettings other;
    v.topMargin = 30.0f;
    EXPECT_TRUE(WriteMargin(TopMarginId, v, other));
    EXPECT_DOUBLE_EQ(other.topMargin, 0.03);
    EXPECT_DOUBLE_EQ(other.leftMargin, 0.015);
    EXPECT_FALSE(WriteMargin(1071, v, other));
}

TEST(PageSetupTest, DefaultsAreTheDialogsOwnThenTheDrawingIsFitted) {
    BoxDocument drawing(10.0, 6.0);
    PageSettings layout;
    layout.document = &drawing;
    layout.header = layout.footer = 1;
    layout.bigTitleBlock = 1;
    layout.PSCompatible = true;
    PageSetupValues v = PageSetupFromLayout(layout, false);
    DefaultPageSetup(v, layout);
    EXPECT_DOUBLE_EQ(layout.topMargin, 0.02);
    EXPECT_DOUBLE_EQ(layout.bottomMargin, 0.02);
    EXPECT_DOUBLE_EQ(layout.leftMargin, 0.015);
    EXPECT_DOUBLE_EQ(layout.rightMargin, 0.015);
    EXPECT_FLOAT_EQ(v.topMargin, 20.0f);
    EXPECT_FLOAT_EQ(v.leftMargin, 15.0f);
    EXPECT_EQ(v.header + v.footer + layout.header + layout.footer, 0);
    EXPECT_EQ(v.titleBlock, 1);
    EXPECT_EQ(layout.smallTitleBlock, 1);
    EXPECT_EQ(layout.bigTitleBlock, 0);
    EXPECT_EQ(v.pageNumber, 1);
    EXPECT_FALSE(layout.PSCompatible);
    // Printable area at 300 dpi: x from trunc(0.015 u) - trunc(0.003 u) = 142 to trunc(0.195 u) - 35 = 2268,
    // W = 2126 / u = 0.18 m; y from 201 to 3236, H = 3035 / u - 0.025 (small block) = 0.23196 m. With the
    // 10 x 6 m drawing k = min(H / 6, W / 10) = 0.018, f = (1 / k) (0.21 / W) = 64.8: the scale is 1 : 75.
    EXPECT_EQ(v.printScale, 75);
    EXPECT_FALSE(layout.fitted);
    EXPECT_EQ(layout.printScale, 75.0);
    // Centred: ((W - 10 / 75) / 2, (H - 6 / 75) / 2); the dialog's origin fields are 0.
    const double u = 300.0 / 0.0254;
    const double W = 2126 / u, H = 3035 / u - 0.025;
    EXPECT_NEAR(layout.origin.x, (W - 10.0 / 75) / 2, 1e-12);
    EXPECT_NEAR(layout.origin.y, (H - 6.0 / 75) / 2, 1e-12);
    EXPECT_EQ(v.originX, 0);
    EXPECT_EQ(v.originZ, 0);

    // "Center" stores the dialog's scale as it is and leaves fitting alone.
    layout.fitted = true;
    v.printScale = 100;
    CenterPageSetup(v, layout);
    EXPECT_EQ(layout.printScale, 100.0);
    EXPECT_TRUE(layout.fitted);
    EXPECT_NEAR(layout.origin.x, (W - 0.1) / 2, 1e-12);
}

TEST(PageSetupTest, PagePictureFollowsPaperOrientationMarginsAndFlags) {
    PageSettings layout; // A4, 0.21 x 0.297 m
    PageSetupValues v = PageSetupFromLayout(layout, false);
    v.header = 1;
    v.footer = 1;
    // Landscape in a 160 x 160 control: 160 wide, trunc(160 x 0.21 / 0.297) = 113 high, from y = 23.
    layout.orientation = 2;
    PagePicture p = ComputePagePicture(layout, v, 160, 160);
    ASSERT_TRUE(p.drawn);
    EXPECT_EQ(p.page.left, 0);
    EXPECT_EQ(p.page.right, 160);
    EXPECT_EQ(p.page.top, 23);
    EXPECT_EQ(p.page.bottom, 136);
    // Margins 15, 10, 15, 15 mm over 297 mm across and 210 mm down: 8, 5, 8 and 8 pixels.
    EXPECT_EQ(p.printable.left, 8);
    EXPECT_EQ(p.printable.right, 155);
    EXPECT_EQ(p.printable.top, 31);
    EXPECT_EQ(p.printable.bottom, 128);
    // The small title block: 90 mm = 48 pixels wide, 25 mm = 13 pixels high.
    ASSERT_TRUE(p.hasTitleBlock);
    EXPECT_EQ(p.titleBlock.left, 107);
    EXPECT_EQ(p.titleBlock.top, 115);
    EXPECT_EQ(p.titleBlock.right, 155);
    // Header 10 mm below the top (5 pixels), footer 10 mm above the bottom; two pixels each.
    EXPECT_EQ(p.headerBand.top, 28);
    EXPECT_EQ(p.headerBand.bottom, 30);
    EXPECT_EQ(p.footerBand.bottom, 131);
    EXPECT_EQ(p.footerBand.top, 129);

    // Portrait, big block across the printable width, in a 200 x 100 control: 100 high, 70 wide, centred.
    layout.orientation = 1;
    v.titleBlock = 0;
    p = ComputePagePicture(layout, v, 200, 100);
    EXPECT_EQ(p.page.left, 65);
    EXPECT_EQ(p.page.right, 135);
    EXPECT_EQ(p.page.top, 0);
    EXPECT_EQ(p.titleBlock.left, p.printable.left);
    EXPECT_EQ(p.titleBlock.right, p.printable.right);
    v.titleBlock = 2;
    EXPECT_FALSE(ComputePagePicture(layout, v, 200, 100).hasTitleBlock);

    layout.pageWidth = 0;
    EXPECT_FALSE(ComputePagePicture(layout, v, 160, 160).drawn);
}
