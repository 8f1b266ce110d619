// EditSheet: the values that a drawing object's property edit hands to its edit sheet and takes back on OK.
// Each page is present only when the object's sheet shows it; the view's dialogs show the pages and fill in
// the user's values. Numbers are single precision, as the pages hold them; points are in user coordinates.
#pragma once

#include "drafting/StructuralPages.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The common object-properties page: line type list position 5 and thickness slider position 6 mean "by
// layer".
struct PropertiesPage {
    std::wstring layerName;
    int colour = 0;
    int lineType = 0;
    int thickness = 1;
};

struct LinePage {
    float startX = 0, startY = 0, endX = 0, endY = 0;
};

struct PointPage {
    float x = 0, y = 0;
    int markerStyle = 3;
};

struct ArcPageValues {
    float centreX = 0, centreY = 0, radius = 1, startAngle = 0, endAngle = 360;
    int radiusChoice = 0; // 0 radius, 1 diameter
};

struct CirclePageValues {
    float centreX = 0, centreY = 0, radius = 1;
    int radiusChoice = 0;
};

struct RectPageValues {
    bool cornerMode = false;
    float lowerLeftX = 0, lowerLeftY = 0, upperRightX = 0, upperRightY = 0;
    float centreX = 0, centreY = 0, length = 0, height = 0, angle = 0;
};

// The vertices in user coordinates, in order; on OK they replace the polyline's.
struct PolyLinePage {
    std::vector<std::pair<double, double>> vertices;
    int vertex = 0; // the current one
    bool closed = false, solid = false, hatched = false, hidden = false;
    int hatchStyle = 0; // list position 0 to 5
};

struct TextPage {
    std::wstring text; // CR LF line breaks
    float x = 0, y = 0, angle = 0;
};

struct TextPropPage {
    std::wstring layerName;
    std::wstring textStyleName;
};

struct LinearDimensionPage {
    float firstX = 0, firstY = 0, secondX = 0, secondY = 0;
    float lineX = 0, lineY = 0, textX = 0, textY = 0;
    int orientation = 0;
    float angle = 0;
    bool centered = true;
    bool automaticText = true;
    std::wstring text;
};

struct StylePageValues {
    std::wstring textStyleName;
    std::wstring dimensionStyleName;
};

struct GraphPage {
    float startX = 0, startY = 0, endX = 0, endY = 0;
    std::vector<std::pair<double, double>> points; // (distance, value)
    int annotation = 0;                            // 0 marked points, 1 all points, 2 none
    bool drawAxis = true, positiveUp = true, hatching = true;
};

class EditSheet {
public:
    enum class Page {
        Properties,
        Line,
        Point,
        Arc,
        Circle,
        Rect,
        PolyLine,
        Text,
        TextProp,
        LinearDimension,
        Style,
        Graph,
        Element,
        Support,
        NodePoint,
        NodeLoad,
        PointLoad,
        DistributedLoad,
        TemperatureLoad,
        Imperfection,
        LoadCase,
        ForceDrawing,
        Material,
        Section,
        Stability,
        Matrices,
        StructureDrawing
    };

    std::wstring caption = L"Edit";
    Page firstPage = Page::Properties; // the page the sheet opens on
    std::optional<PropertiesPage> properties;
    std::optional<LinePage> line;
    std::optional<PointPage> point;
    std::optional<ArcPageValues> arc;
    std::optional<CirclePageValues> circle;
    std::optional<RectPageValues> rect;
    std::optional<PolyLinePage> polyLine;
    std::optional<TextPage> text;
    std::optional<TextPropPage> textProp;
    std::optional<LinearDimensionPage> linearDimension;
    std::optional<StylePageValues> style;
    std::optional<GraphPage> graph;
    // The structural pages (drafting/StructuralPages.h).
    std::optional<ElementPage> element;
    std::optional<MaterialChoicePage> material;
    std::optional<SectionChoicePage> section;
    std::optional<StabilityValuesPage> stability;
    std::optional<MatricesPage> matrices;
    std::optional<StructureDrawingPage> structureDrawing;
    std::optional<SupportPage> support;
    std::optional<NodePointPage> nodePoint;
    std::optional<NodeLoadPage> nodeLoad;
    std::optional<PointLoadValues> pointLoad;
    std::optional<DistributedLoadValues> distributedLoad;
    std::optional<TemperatureLoadPage> temperatureLoad;
    std::optional<ImperfectionValues> imperfection;
    std::optional<LoadCasePage> loadCase;
    std::optional<ForceDrawingPage> forceDrawing;
};
