// What the load symbols share: the display factor of their value labels under a load combination, the label
// format and the label pass over the symbol's text style, and the test of the view's update rules for a
// selection that is one load symbol.
#pragma once

#include "core/Pt.h"
#include "platform/gfx/GfxTypes.h"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class DrawDocument;
class DrawObj;
class DrawTxt;
class Node;
class VexaBeam;
struct ForceDrawingPage;
struct LoadCasePage;
class DrawView;
class FrameModel;
class TextStyle;
namespace gfx {
class DeviceContext;
}

// The factor by which a load symbol on the layer of its load case shows its value: while the result display
// shows the loads or the reactions (result kind 0 or 1) of a load combination, the combination's factor for
// the load case named by the layer, unless that factor is 0 (within 1e-9: the case is not part of it) or the
// layer is exactly "Reaction"; 1 otherwise and without a model. Imperfections are never factored.
double LoadDisplayFactor(const FrameModel* model, const std::wstring& layerName);

// The decimals of value labels: the value precision held to one digit, 0 to 9.
int LabelPrecision();

// " %.<precision>f ": the value with a blank on either side.
std::wstring FormatLoadLabel(double value, int precision);

// One pass of value labels over the symbol's text style (its own, else the document's first): the style's
// angle and colour are saved, the angle optionally turned (degrees, the font made anew), and put back at the
// end. Without a style the pass draws nothing.
class LabelPass {
public:
    LabelPass(const DrawObj& symbol, DrawView& view, gfx::DeviceContext& dc,
              std::optional<double> styleDegrees = std::nullopt);
    ~LabelPass();
    LabelPass(const LabelPass&) = delete;
    LabelPass& operator=(const LabelPass&) = delete;
    explicit operator bool() const { return style != nullptr; }

    // The label takes the symbol's attributes, stands at the world point turned by degrees with the
    // alignments and the offset (metres on paper across its baseline) given, and draws itself in the
    // negative text colour for a negative value, else in the positive one.
    void Draw(DrawTxt& label, const Pt& at, const std::wstring& text, double degrees, int horizontal,
              int vertical, double offset, bool negative);

    gfx::Colour positive = 0;
    gfx::Colour negative = 0;

private:
    const DrawObj& symbol;
    DrawView& view;
    gfx::DeviceContext& dc;
    TextStyle* style;
    double savedAngle = 0.0;
    int savedColour = -1;
    bool turned = false;
};

// The pages that every load's edit sheet shares: the load case of the load chosen among the model's, and
// the force-drawing settings with their sizes in whole millimetres (cut toward zero).
LoadCasePage MakeLoadCasePage(const FrameModel& model, const std::wstring& loadCaseName);
// The name of the load case chosen on the page; empty when the index names none.
std::wstring ChosenLoadCase(const FrameModel& model, const LoadCasePage& page);
ForceDrawingPage MakeForceDrawingPage();
// Writes force value and force size back (millimetres / 1000) and, when asked, the force distance.
void ApplyForceDrawingPage(const ForceDrawingPage& page, bool withDistance);
// The names of the model's frame elements in model order.
std::vector<std::wstring> ElementNames(const FrameModel& model);

// The symbols of a node's loads, and of one kind of an element's loads, in the model's order: each for the
// document, with attribute index 1, the layer of its load case and the names of its load and of the node or
// element named; the node-load and point-load symbols refreshed once, the point-load symbols also turned by
// the element's angle.
enum class ElementLoadKind { Distributed, Point, Temperature, Imperfection };
std::vector<std::unique_ptr<DrawObj>> MakeNodeLoadSymbols(DrawDocument& doc, const Node& node);
std::vector<std::unique_ptr<DrawObj>> MakeElementLoadSymbols(DrawDocument& doc, const VexaBeam& beam,
                                                             const std::wstring& elementName,
                                                             ElementLoadKind kind);

// A symbol of a load of the model: node load, point load, distributed load, temperature load, imperfection.
bool IsLoadSymbol(const DrawObj& object);

// The update rules' L1 over the drawing list: exactly one object is selected and it is a load symbol. The
// commands that would move, copy, break, chamfer or explode it stay disabled: its model load cannot follow.
bool IsSingleLoadSymbolSelected(std::span<DrawObj* const> drawing);
