// The view and document stand-ins of the drafting tests.
#include "DraftingFixtures.h"

#include <cmath>
#include <numbers>
#include <iomanip>

TestDocument::TestDocument() {
    attributes = {Attribute(0, 0, 1.0, 1), Attribute(255, 0, 1.0, 3), Attribute(-1, -1, 1.0, -1)};
    layers = {Layer(L"Layer1", 1, true), Layer(L"Beams", 2, true)};
    for (Layer& layer : layers)
        layer.document = this;
    textStyles.emplace_back();
    dimensionStyles.emplace_back(this);
}

Attribute* TestDocument::GetAttribute(int index) {
    if (attributes.empty())
        return nullptr;
    if (index < 0 || index >= static_cast<int>(attributes.size()))
        index = 0;
    return &attributes[index];
}

int TestDocument::FindOrAddAttribute(const Attribute& attribute) {
    for (std::size_t i = 0; i < attributes.size(); ++i)
        if (attributes[i] == attribute)
            return static_cast<int>(i);
    attributes.push_back(attribute);
    return static_cast<int>(attributes.size()) - 1;
}

Layer* TestDocument::GetLayer(int index) {
    if (layers.empty())
        return nullptr;
    if (index < 0 || index >= static_cast<int>(layers.size()))
        index = 0;
    return &layers[index];
}

TextStyle* TestDocument::GetTextStyle(int index) {
    if (textStyles.empty())
        return nullptr;
    if (index < 0 || index >= static_cast<int>(textStyles.size()))
        index = 0;
    return &textStyles[index];
}

DimensionStyle* TestDocument::GetDimensionStyle(int index) {
    if (dimensionStyles.empty())
        return nullptr;
    if (index < 0 || index >= static_cast<int>(dimensionStyles.size()))
        index = 0;
    return &dimensionStyles[index];
}

TestView::TestView(DrawDocument* doc) : document(doc) {}

gfx::Point TestView::WorldToScreen(const Pt& world) {
    auto clamp = [](double v) { return static_cast<int>(std::lround(std::clamp(v, -65536.0, 65536.0))); };
    return {clamp(originX + zoom * world.x), clamp(originY - zoom * world.y)};
}

Pt TestView::ScreenToWorld(gfx::Point device) {
    return Pt((device.x - originX) / zoom, (originY - device.y) / zoom, 0);
}

Pt TestView::ClientToWorld(gfx::Point client) {
    return ScreenToWorld({client.x + scroll.x, client.y + scroll.y});
}

double TestView::GetUnitsPerMetreX(gfx::DeviceContext&) {
    const double scale = document ? document->GetPrintScale() : 1.0;
    return std::abs(WorldToScreen(Pt(2, 2, 0)).x - WorldToScreen(Pt(1, 1, 0)).x) * scale;
}

Attribute TestView::Effective(int attributeIndex, const std::wstring& layerName) {
    return ResolveAttribute(*document, attributeIndex, layerName);
}

gfx::Colour TestView::GetDrawColor(gfx::DeviceContext& dc, int attributeIndex, const std::wstring& layerName,
                                   bool selected, bool colourWanted) {
    if ((selected && !dc.IsPrinting()) || !colourWanted)
        return gfx::RGB(255, 0, 0);
    return static_cast<gfx::Colour>(Effective(attributeIndex, layerName).Color);
}

int TestView::GetPenStyle(gfx::DeviceContext& dc, int attributeIndex, const std::wstring& layerName,
                          bool selected) {
    if (selected && !dc.IsPrinting())
        return gfx::PS_DOT;
    return Effective(attributeIndex, layerName).LType;
}

int TestView::GetPenWidth(gfx::DeviceContext& dc, int attributeIndex, const std::wstring& layerName,
                          bool selected) {
    if (selected)
        return 1;
    static const double widths[] = {0.00018, 0.00018, 0.00025, 0.00035, 0.0005,  0.0007,  0.001,
                                    0.0014,  0.002,   0.0001,  0.00007, 0.00005, 0.00003, 0.00001};
    const int t = Effective(attributeIndex, layerName).Thickness;
    const double w = (t >= 0 && t <= 13) ? widths[t] : 0.00025;
    return static_cast<int>(w * GetUnitsPerMetreX(dc));
}

gfx::Colour TestView::GetTextColor(gfx::DeviceContext& dc, TextStyle* style, int attributeIndex,
                                   const std::wstring& layerName, bool selected, bool normal) {
    style->CreateFont(*this, dc);
    if (selected && !dc.IsPrinting())
        return gfx::RGB(255, 0, 0);
    if (!normal)
        return gfx::RGB(128, 0, 0); // the view's dark red of negative values
    if (style->colour != -1)
        return static_cast<gfx::Colour>(style->colour);
    return static_cast<gfx::Colour>(Effective(attributeIndex, layerName).Color);
}

void TestView::GetLineTypePattern(gfx::DeviceContext&, int lineType, LineTypePattern& pattern) {
    pattern.fill(0);
    if (lineType == 1) {
        pattern[0] = 12;
        pattern[1] = 6;
    } else if (lineType == 2) {
        pattern[0] = 3;
        pattern[1] = 3;
    } else {
        pattern[0] = 1;
    }
}

void TestView::DrawGrip(gfx::DeviceContext& dc, const Pt& world) {
    grips.push_back(world);
    const gfx::Point p = WorldToScreen(world);
    dc.FillSolidRect({p.x - gripSize / 2, p.y - gripSize / 2, p.x + gripSize / 2, p.y + gripSize / 2},
                     gfx::RGB(0, 0, 255));
}

void TestView::DrawArc(gfx::DeviceContext& dc, const Pt& centre, double radius, double startAngle,
                       double endAngle) {
    arcs.push_back({centre, radius, startAngle, endAngle, arcVertices});
    if (startAngle > endAngle)
        endAngle += 360;
    const int n = std::max(arcVertices, 1);
    const double step = 2 * std::numbers::pi / n;
    double a = startAngle * std::numbers::pi / 180;
    const double end = endAngle * std::numbers::pi / 180;
    dc.MoveTo(WorldToScreen(Pt(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0)));
    while (a < end) {
        a = std::min(a + step, end);
        dc.LineTo(WorldToScreen(Pt(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0)));
    }
}

DraftingTest::DraftingTest() : view(&doc) {
    doc.view = &view;
}

DraftingTest::~DraftingTest() = default;

std::wstring WriteRecord(DrawObj& object) {
    std::wostringstream out;
    out << std::fixed << std::setprecision(6);
    object.Write(out);
    return out.str();
}

bool Hits(const gfx::Region* region, int x, int y) {
    return region && region->Contains({x, y});
}
