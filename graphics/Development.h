// The development drawing: a chain of frame elements laid out side by side along a straight line, with one
// row of result diagrams per quantity asked for (internal forces, stresses or required reinforcement,
// rotations, displacements) for one result case, each row labelled with its quantity and unit at its right
// end, and on top a row of element and node names. Built as ordinary drawing objects (DrawGraph diagrams and
// DrawTxt labels) on the layer "Development"; drawing coordinates in metres.
#pragma once

#include <memory>
#include <string>
#include <vector>

class DrawDocument;
class DrawObj;
class FrameModel;

// What a development is built from: the chain in drawing order, the rows wanted (named as in the document's
// [DEVELOPMENT] legend), the result case and the spacings between rows and between elements (m).
struct DevelopmentRequest {
    std::vector<std::wstring> chain;
    bool N = true, V = true, M = true, dx = false, dz = false, dyy = false, SigAs = false, TauAsw = false;
    std::wstring caseName;
    double vertDist = 3.0;
    double horDist = 0.5;
};

// How a case name was found: the result rows it names (load cases, the minimum and maximum envelopes, then
// the combinations) and whether it is an envelope.
struct DevelopmentCase {
    enum class Kind { None, LoadCase, Combination, Min, Max, MinMax };
    Kind kind = Kind::None;
    std::vector<int> rows; // one row, two for "MinMax"; none when the name names no result
};

// "Min", "Max" and "MinMax" name the envelopes, also when a load case or combination has that name; any other
// name is looked up among the load cases, then the combinations.
DevelopmentCase FindDevelopmentCase(const FrameModel& model, const std::wstring& caseName);

// Whether some element of the chain has a reinforced-concrete section (types 20 to 22), or a section designed
// by stresses (types 0 and 2 to 10); names that find no element or no section are passed over.
bool ChainHasConcreteElement(const FrameModel& model, const std::vector<std::wstring>& chain);
bool ChainHasStressElement(const FrameModel& model, const std::vector<std::wstring>& chain);

// The objects of the development in the order they join the drawing list, each for the document, with
// attribute index 1 and the layer "Development": per row the diagrams of the chain's elements (names that
// find no element are skipped and take no space), then the row's labels; last the names row. Nothing when the
// case names no result. Labels stand 0.7 x print scale / 100 above and below a row's middle.
std::vector<std::unique_ptr<DrawObj>> BuildDevelopment(DrawDocument& doc, const FrameModel& model,
                                                       const DevelopmentRequest& request);
