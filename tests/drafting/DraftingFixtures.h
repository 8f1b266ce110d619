// Stand-ins for the view and the document of the drafting tests: a plane view with a fixed zoom whose pens
// follow the view's rules for colour, style and width, drawing into recording device contexts, and a document
// holding the four drawing tables and the objects added to it.
#pragma once

#include "core/ProgramPaths.h"
#include "drafting/Attribute.h"
#include "drafting/DimensionStyle.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawObj.h"
#include "drafting/DrawView.h"
#include "drafting/EditSheet.h"
#include "drafting/Layer.h"
#include "drafting/TextStyle.h"
#include "platform/gfx/RecordingDC.h"

#include <functional>
#include <memory>
#include <sstream>
#include <vector>

class TestDocument : public DrawDocument {
public:
    TestDocument();

    DrawView* GetFirstView() override { return view; }
    Attribute* GetAttribute(int index) override;
    int FindOrAddAttribute(const Attribute& attribute) override;
    int GetLayerCount() override { return static_cast<int>(layers.size()); }
    Layer* GetLayer(int index) override;
    int GetTextStyleCount() override { return static_cast<int>(textStyles.size()); }
    TextStyle* GetTextStyle(int index) override;
    int GetDimensionStyleCount() override { return static_cast<int>(dimensionStyles.size()); }
    DimensionStyle* GetDimensionStyle(int index) override;
    std::wstring GetGuiText(int number) const override {
        return number >= 0 && number < static_cast<int>(guiTexts.size()) ? guiTexts[number] : std::wstring();
    }
    std::wstring GetCurrentLayerName() override { return currentLayer; }
    int GetCurrentAttributeIndex() override { return currentAttribute; }
    void AddObject(std::unique_ptr<DrawObj> object) override { objects.push_back(std::move(object)); }
    bool AppendToRenderList(DrawObj* object) override {
        renderList.push_back(object);
        return true;
    }
    bool IsRenderMode() override { return renderMode; }
    double GetPrintScale() override { return printScale; }
    bool IsPSCompatible() override { return psCompatible; }
    void UpdateAllViews(DrawObj*) override { ++updates; }
    void SetModifiedFlag() override { modified = true; }
    void SetResultsValid(bool valid) override { resultsValid = valid; }

    DrawView* view = nullptr;
    std::vector<Attribute> attributes;
    std::vector<Layer> layers;
    std::vector<TextStyle> textStyles;
    std::vector<DimensionStyle> dimensionStyles;
    std::vector<std::unique_ptr<DrawObj>> objects;
    std::vector<DrawObj*> renderList;
    std::vector<std::wstring> guiTexts; // by number
    std::wstring currentLayer = L"Layer1";
    int currentAttribute = 0;
    bool renderMode = false;
    double printScale = 100.0;
    bool psCompatible = false;
    int updates = 0;
    bool modified = false;
    bool resultsValid = true;
};

// A plane view: device x = originX + zoom * x, device y = originY - zoom * y, rounded (zoom in pixels per
// drawing metre).
class TestView : public DrawView {
public:
    explicit TestView(DrawDocument* doc);

    DrawDocument* GetDocument() override { return document; }
    gfx::Point WorldToScreen(const Pt& world) override;
    Pt ScreenToWorld(gfx::Point device) override;
    Pt ClientToWorld(gfx::Point client) override;
    Pt WorldToUcs(const Pt& world) override { return Pt(world.x - ucsOrigin.x, world.y - ucsOrigin.y, 0); }
    Pt UcsToWorld(const Pt& ucs) override { return Pt(ucs.x + ucsOrigin.x, ucs.y + ucsOrigin.y, 0); }
    double GetUnitsPerMetreX(gfx::DeviceContext& dc) override;
    double GetUnitsPerMetreY(gfx::DeviceContext& dc) override { return GetUnitsPerMetreX(dc); }
    gfx::Colour GetDrawColor(gfx::DeviceContext& dc, int attributeIndex, const std::wstring& layerName,
                             bool selected, bool colourWanted) override;
    int GetPenStyle(gfx::DeviceContext& dc, int attributeIndex, const std::wstring& layerName,
                    bool selected) override;
    int GetPenWidth(gfx::DeviceContext& dc, int attributeIndex, const std::wstring& layerName,
                    bool selected) override;
    gfx::Colour GetTextColor(gfx::DeviceContext& dc, TextStyle* style, int attributeIndex,
                             const std::wstring& layerName, bool selected, bool normal) override;
    void GetLineTypePattern(gfx::DeviceContext& dc, int lineType, LineTypePattern& pattern) override;
    void DrawGrip(gfx::DeviceContext& dc, const Pt& world) override;
    void DrawArc(gfx::DeviceContext& dc, const Pt& centre, double radius, double startAngle,
                 double endAngle) override;
    void RenderFace(gfx::DeviceContext&, const FaceRenderRequest& face) override { faces.push_back(face); }
    void OnPrepareDC(gfx::DeviceContext&) override { ++prepared; }
    std::unique_ptr<gfx::DeviceContext> CreateWindowDC() override {
        return std::make_unique<gfx::RecordingDC>();
    }
    bool RunEditSheet(EditSheet& sheet) override { return editSheet ? editSheet(sheet) : false; }
    double GetSelectDistance() override { return selectDistance; }
    int GetGripSize() override { return gripSize; }
    bool IsSnapToGrips() override { return snapToGrips; }
    int GetSnapMode() override { return snapMode; }
    bool IsPlotBlackAndWhite() override { return blackAndWhite; }
    gfx::Colour GetBackgroundColor() override { return background; }
    gfx::Point GetScrollPosition() override { return scroll; }
    bool IsRubberBandOn() override { return rubberBand; }
    void ClearPickFlag() override { picked = false; }
    Pt GetPickPoint() override { return pickPoint; }
    int CountSelected() override { return selectedCount; }
    double GetPointSize() override { return pointSize; }
    int GetArcVertices() override { return arcVertices; }
    void SetArcVertices(int n) override { arcVertices = n; }

    // The attribute that the view's rules use for an object: its own, -1 fields from its layer.
    Attribute Effective(int attributeIndex, const std::wstring& layerName);

    DrawDocument* document;
    double zoom = 32.0; // pixels per drawing metre: 16 pixels span 0.5 m
    int originX = 500;
    int originY = 400;
    Pt ucsOrigin{0, 0, 0};
    gfx::Point scroll{0, 0};
    double selectDistance = 16;
    int gripSize = 6;
    bool snapToGrips = false;
    int snapMode = 0;
    bool blackAndWhite = false;
    gfx::Colour background = gfx::RGB(255, 255, 255);
    bool rubberBand = false;
    bool picked = true;
    Pt pickPoint{0, 0, 0};
    int selectedCount = 1;
    double pointSize = 0.002;
    int arcVertices = 64;
    int prepared = 0;
    std::vector<Pt> grips;
    struct ArcCall {
        Pt centre;
        double radius, start, end;
        int vertices;
    };
    std::vector<ArcCall> arcs;
    std::vector<FaceRenderRequest> faces;
    std::function<bool(EditSheet&)> editSheet;
};

// A document with two layers ("Layer1" on attribute 1, "Beams" on attribute 2), three attributes, a text
// style and a dimension style, wired to a view.
struct DraftingTest {
    DraftingTest();
    ~DraftingTest();

    TestDocument doc;
    TestView view;
    gfx::RecordingDC dc;
};

// Sets the version of the file being read for one scope.
class FileVersionScope {
public:
    explicit FileVersionScope(double version) : saved(GetProgramPaths().GetFileVersion()) {
        GetProgramPaths().SetFileVersion(version);
    }
    ~FileVersionScope() { GetProgramPaths().SetFileVersion(saved); }

private:
    double saved;
};

// The record an object writes, through a stream set up as the document writer sets it up.
std::wstring WriteRecord(DrawObj& object);

// Whether a region holds the client pixel.
bool Hits(const gfx::Region* region, int x, int y);
