// What the document does with the structural objects: it rebuilds them from the model after reading, in the
// rebuild table's order, and it keeps the decimals of value labels to one digit when a file holds more.
#include "tests/graphics/StructureTestSupport.h"

#include "drafting/DraftingSettings.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawSupport.h"
#include "model/FrameModel.h"

namespace {

class DocumentHooksTest : public StructureTest {};

TEST_F(DocumentHooksTest, ReadingRebuildsElementsNodesAndSupportsInOrder) {
    for (double x : {0.0, 3.0, 6.0})
        AddNode(x, 0);
    AddBeam(L"N01", L"N02");
    AddBeam(L"N02", L"N03");
    AddSupport(L"N03", -1, -1, 0);
    AddSupport(L"N01", -1, -1, -1);
    auto lc02 = std::make_unique<LoadCase>();
    lc02->Name = L"LC02";
    Model().AddLoadCase(std::move(lc02));
    const std::wstring path = PathOf(TempPath("frame.vmd"));
    ASSERT_TRUE(doc->WriteDocument(path));

    NewModel();
    ASSERT_EQ(doc->ReadDocument(path), CDravDoc::ReadResult::Read);
    // Elements, then nodes, then the supported nodes in node order.
    EXPECT_EQ(StructureObjects(),
              (std::vector<std::wstring>{L"Beam FE01", L"Beam FE02", L"Node N01", L"Node N02", L"Node N03",
                                         L"Support N01", L"Support N03"}));
    const DrawSupport* support = Find<DrawSupport>(L"N03");
    EXPECT_EQ(support->GetLayerName(), L"Supports");
    EXPECT_EQ(support->attributeIndex, 1);
    EXPECT_EQ(Find<DrawBeam>(L"FE02")->GetLayerName(), L"Beams");
    EXPECT_EQ(Find<DrawBeam>(L"FE02")->GetTextStyleName(), L"Beams");
    EXPECT_TRUE(doc->HasLayer(L"LC02")); // the load cases' layers
    EXPECT_DOUBLE_EQ(Find<DrawBeam>(L"FE02")->GetMaxX(), 6.0);
}

TEST_F(DocumentHooksTest, ValuePrecisionReadFromAFileIsOneDigit) {
    AddNode(0, 0);
    AddNode(1, 0);
    AddBeam(L"N01", L"N02");
    DraftingSettings::ValuePrecision = 12;
    const std::wstring path = PathOf(TempPath("precision.vmd"));
    ASSERT_TRUE(doc->WriteDocument(path));
    DraftingSettings::ValuePrecision = 2;
    NewModel();
    ASSERT_EQ(doc->ReadDocument(path), CDravDoc::ReadResult::Read);
    EXPECT_EQ(DraftingSettings::ValuePrecision, 9);
}

} // namespace
