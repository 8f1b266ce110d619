// The DXF import of files that ezdxf (a program no one here wrote) writes at test time: release 12 without
// subclass markers, release 2000 with every entity kind the import reads, release 2018 in UTF-8. Expected
// values are the drawing of tests/exchange/write_dxf.py in millimetres, divided by the unit scale 1000.
#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>

#include "drafting/DrawArc.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawPoint.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawTxt.h"
#include "exchange/DxfImport.h"
#include "tests/exchange/ExchangeTestSupport.h"

namespace {

class EzdxfImportTest : public ExchangeTest {
protected:
    void SetUp() override {
        ExchangeTest::SetUp();
        std::string why;
        if (!HasPythonModule("ezdxf", why))
            GTEST_SKIP() << why;
        std::string output;
        ASSERT_TRUE(RunPython("write_dxf.py", {folder.string()}, output)) << output;
    }

    bool Import(const char* name) {
        return ImportDxf(*doc, PathOf(File(name)), [] {
            return std::optional(DxfImportOptions{1000, 100, false});
        });
    }

    template <class T> T& Object(int i) {
        DrawObj* object = doc->GetObject(i);
        if (!object || typeid(*object) != typeid(T))
            throw std::runtime_error("object " + std::to_string(i) + " is not a " + typeid(T).name());
        return static_cast<T&>(*object);
    }
};

void ExpectPoint(const Pt& p, double x, double y) {
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
}

void ExpectVertices(DrawPolyLine& polyline, std::initializer_list<std::pair<double, double>> points) {
    ASSERT_EQ(polyline.GetVertexCount(), static_cast<int>(points.size()));
    int i = 0;
    for (const auto& [x, y] : points)
        ExpectPoint(*polyline.GetVertex(i++), x, y);
}

TEST_F(EzdxfImportTest, Release2000BringsEveryKindItReads) {
    ASSERT_TRUE(Import("r2000.dxf"));
    EXPECT_TRUE(prompt.Records().empty());
    // Layers: Wall green and dashed; Off hidden by its negative colour; Frozen hidden; Locked locked.
    const Layer* wall = doc->FindLayer(L"Wall");
    ASSERT_EQ(wall->name, L"Wall");
    EXPECT_EQ(*doc->GetAttribute(wall->attributeIndex), Attribute(0x00FF00, 1, 1.0, 0));
    ASSERT_TRUE(doc->HasLayer(L"Off") && doc->HasLayer(L"Frozen") && doc->HasLayer(L"Locked"));
    EXPECT_FALSE(doc->FindLayer(L"Off")->visible);
    EXPECT_EQ(doc->GetAttribute(doc->FindLayer(L"Off")->attributeIndex)->Color, 0xFF0000);
    EXPECT_FALSE(doc->FindLayer(L"Frozen")->visible);
    EXPECT_TRUE(doc->FindLayer(L"Locked")->locked);
    EXPECT_TRUE(doc->FindLayer(L"Locked")->visible);
    EXPECT_TRUE(doc->FindLayer(L"Wall")->visible && !doc->FindLayer(L"Wall")->locked);
    EXPECT_TRUE(doc->HasDimensionStyle(L"Standard"));

    // 13 objects: the 2-D POLYLINE (subclass AcDb2dPolyline) is not one of the kinds read.
    ASSERT_EQ(doc->GetObjectCount(), 13);
    const DrawLine& line = Object<DrawLine>(0);
    ExpectPoint(line.startPoint, 0, 0);
    ExpectPoint(line.endPoint, 4, 3);
    EXPECT_EQ(line.GetLayerName(), L"Wall");
    EXPECT_EQ(doc->GetAttribute(line.attributeIndex)->Color, 0x0000FF);
    const DrawPoint& point = Object<DrawPoint>(1);
    EXPECT_DOUBLE_EQ(point.x, 1.5);
    EXPECT_DOUBLE_EQ(point.y, 2.5);
    EXPECT_EQ(point.GetLayerName(), L"Off");
    EXPECT_EQ(doc->GetAttribute(point.attributeIndex)->Color, -1);
    const DrawCircle& circle = Object<DrawCircle>(2);
    ExpectPoint(circle.center, 2, 1);
    EXPECT_DOUBLE_EQ(circle.radius, 0.5);
    const DrawArc& arc = Object<DrawArc>(3);
    EXPECT_DOUBLE_EQ(arc.radius, 1.0);
    EXPECT_EQ(arc.startAngle, 270.0);
    EXPECT_EQ(arc.endAngle, 360.0);
    // Bulged and closed: straight segments; the open one's last vertex repeats its first.
    DrawPolyLine& bulged = Object<DrawPolyLine>(4);
    ExpectVertices(bulged, {{0, 0}, {1, 0}, {1, 1}});
    EXPECT_TRUE(bulged.IsClosed());
    DrawPolyLine& open = Object<DrawPolyLine>(5);
    ExpectVertices(open, {{0, 0}, {2, 0}, {2, 1}});
    EXPECT_FALSE(open.IsClosed());
    // Solid filled, trace outlined, both run round the unit square.
    DrawPolyLine& solid = Object<DrawPolyLine>(6);
    ExpectVertices(solid, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_TRUE(solid.IsFilled());
    EXPECT_EQ(doc->GetAttribute(solid.attributeIndex)->Color, 0xFFFF00);
    DrawPolyLine& trace = Object<DrawPolyLine>(7);
    ExpectVertices(trace, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_FALSE(trace.IsFilled());
    // Text: "%%c" removed, Windows-1252 decoded; 250 mm / 1000 / 100 high, width factor 0.8, 30 degrees.
    const DrawTxt& text = Object<DrawTxt>(8);
    EXPECT_EQ(text.GetText(), L"50 \u00d8 \u00e4");
    ExpectPoint(text.GetInsertionPoint(), 0.1, 0.2);
    EXPECT_EQ(text.angle, 30.0);
    const TextStyle* style = doc->FindTextStyle(text.GetTextStyleName());
    ASSERT_EQ(style->name, text.GetTextStyleName());
    EXPECT_DOUBLE_EQ(style->height, 0.0025);
    EXPECT_DOUBLE_EQ(style->width, 0.002);
    // Dimensions from (0, 0) to (4, 0) at 30 degrees, (3, 1) at 0 and (1, 2) at 90; "<>" is the measure.
    const double pi = std::acos(-1.0);
    const struct {
        int kind;
        double length;
    } dimensions[] = {{3, 4 * std::cos(pi / 6)}, {0, 3.0}, {1, 2.0}};
    for (int i = 0; i < 3; ++i) {
        DrawLinearDimension& dimension = Object<DrawLinearDimension>(9 + i);
        EXPECT_EQ(dimension.GetKind(), dimensions[i].kind);
        EXPECT_NEAR(dimension.GetMeasuredLength(), dimensions[i].length, 1e-9);
        EXPECT_EQ(dimension.GetOverrideText(), L"");
        EXPECT_EQ(dimension.GetDimensionStyleName(), L"Standard");
    }
    EXPECT_EQ(Object<DrawLinearDimension>(9).rotationAngle, 30.0);
    DrawPolyLine& hatch = Object<DrawPolyLine>(12);
    ExpectVertices(hatch, {{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    EXPECT_EQ(hatch.GetHatchPattern(), 1);
    EXPECT_TRUE(hatch.IsOutlineHidden());
    EXPECT_EQ(doc->pageSettings.GetPrintScale(), 100.0);
}

TEST_F(EzdxfImportTest, Release12WithoutSubclassMarkersAddsNothing) {
    const int layers = doc->GetLayerCount();
    ASSERT_TRUE(Import("r12.dxf"));
    EXPECT_TRUE(prompt.Records().empty());
    EXPECT_EQ(doc->GetObjectCount(), 0);
    EXPECT_EQ(doc->GetLayerCount(), layers);
}

TEST_F(EzdxfImportTest, Release2018IsReadAsUtf8) {
    ASSERT_TRUE(Import("r2018.dxf"));
    ASSERT_EQ(doc->GetObjectCount(), 2);
    EXPECT_EQ(Object<DrawTxt>(0).GetText(), L"Stra\u00dfe \u2300 50");
    ExpectPoint(Object<DrawLine>(1).endPoint, 1, 0);
}

} // namespace
