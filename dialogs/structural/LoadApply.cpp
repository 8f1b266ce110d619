// The load sheets' Apply: model records and their drawing objects from the pages' values.
#include "dialogs/structural/LoadApply.h"

#include "document/CDravDoc.h"
#include "core/Format.h"
#include "core/MessageDlg.h"
#include "element/VexaBeam.h"
#include "graphics/DrawDistributed.h"
#include "graphics/DrawImperfection.h"
#include "graphics/DrawNodeLoad.h"
#include "graphics/DrawPointLoad.h"
#include "graphics/DrawTLoad.h"
#include "graphics/LoadSymbol.h"
#include "element/DistributedLoad.h"
#include "element/Imperfection.h"
#include "model/NodeLoad.h"
#include "element/PointLoad.h"
#include "element/TemperatureLoad.h"

#include <cmath>
#include <initializer_list>
#include <memory>

namespace {
// The bound itself counts as a load: 1e-9 returns false, 9e-10 is still zero. The sign is ignored,
// and a single value at or above the bound is enough to go on.
bool AllZero(std::initializer_list<double> values) {
    for (double v : values)
        if (std::fabs(v) >= LoadTiny)
            return false;
    return true;
}

// Common exit for a refusal. The result carries the notice but no symbol, so Added() is false for
// the caller. The callers must reach it before they have stored anything, because nothing is
// rolled back here. With dialog set the text comes in a MessageDlg, otherwise through ShowMessage.
LoadApplyResult Refused(CDravDoc& doc, int notice, bool dialog) {
    if (dialog)
        MessageDlg(doc.GetGuiText(notice), 0).DoModal();
    else
        ShowMessage(doc.GetGuiText(notice));
    LoadApplyResult result;
    result.notice = notice;
    return result;
}

// The symbol on the layer of its load case, appended to the drawing list.
template <class Symbol>
Symbol* AddSymbol(CDravDoc& doc, std::unique_ptr<Symbol> symbol, const std::wstring& layer) {
    symbol->SetAttributeIndex(1);
    symbol->SetLayerName(layer);
    // The plain pointer is taken before the move, since the unique_ptr is empty afterwards. It may
    // be used only if the document kept the object.
    Symbol* added = symbol.get();
    const int before = doc.GetObjectCount();
    doc.AddObject(std::move(symbol));
    // An unchanged object count means that the document did not append the symbol, so the pointer
    // must not be handed on and null is returned instead.
    return doc.GetObjectCount() == before ? nullptr : added;
}

// After an addition: the drawing page into the settings, the document modified, the results invalid and the
// display back on the model.
LoadApplyResult Added(CDravDoc& doc, DrawObj* symbol, const ForceDrawingPage* drawing) {
    if (drawing)
        ApplyForceDrawingPage(*drawing, true);
    doc.SetModifiedFlag(true);
    // Any computed results belong to the loads as they were before the addition.
    doc.model.SetResultsValid(false);
    doc.ResetResultView();
    LoadApplyResult result;
    result.symbol = symbol;
    return result;
}

// Gives null for an index outside the list: with 3 load cases 0 to 2 are accepted, while -1 and 3
// give null. The callers treat null as a missing load case and add nothing.
const LoadCase* CaseAt(const CDravDoc& doc, int index) {
    return index >= 0 && index < doc.model.GetLoadCaseCount() ? doc.model.GetLoadCase(index) : nullptr;
}

// The element and the load case that an element load goes to; either null when not found.
struct ElementLoadTarget {
    VexaBeam* beam = nullptr;
    const LoadCase* loadCase = nullptr;
    explicit operator bool() const { return beam && loadCase; }
};

ElementLoadTarget FindElementLoadTarget(CDravDoc& doc, const std::wstring& elementName, int loadCaseIndex) {
    return {doc.model.FindBeam(elementName), CaseAt(doc, loadCaseIndex)};
}

// The load, given the names of its element and load case, handed to the element by add; null when refused.
template <class Load>
Load* AddElementLoad(const ElementLoadTarget& target, std::unique_ptr<Load> load,
                     Load* (VexaBeam::*add)(std::unique_ptr<Load>)) {
    // The load refers to its element and its load case by name only, so both names are set while
    // load is still owned here. The member pointer lets the same steps serve point, temperature,
    // distributed and imperfection loads. The target must have been tested, as both of its
    // pointers are used unchecked.
    load->SetBeamName(target.beam->Name);
    load->SetLoadCaseName(target.loadCase->Name);
    return (target.beam->*add)(std::move(load));
}
} // namespace

LoadApplyResult ApplyNodeLoad(CDravDoc& doc, const NodeLoadPage& page, int loadCaseIndex,
                              const ForceDrawingPage& drawing) {
    if (AllZero({page.X, page.Z, page.YY, page.x, page.z, page.yy}))
        return {};
    FrameModel& model = doc.model;
    Node* node = page.nodeIndex >= 0 && page.nodeIndex < model.GetNodeCount() ? model.GetNode(page.nodeIndex)
                                                                              : nullptr;
    const LoadCase* loadCase = CaseAt(doc, loadCaseIndex);
    if (!node || !loadCase)
        return {};
    NodeLoad load;
    load.SetModel(&model);
    load.X = page.X;
    load.Z = page.Z;
    load.YY = page.YY;
    load.x = page.x;
    load.z = page.z;
    load.yy = page.yy;
    load.bSettlement = page.settlement;
    // A displacement cannot be prescribed where the support holds the node rigidly.
    if (const Support* support = node->GetSupport()) {
        // A negative stiffness marks a rigid direction: with StiffnessX = -1 an x of 0.01 is
        // refused, with StiffnessX = 5000 it passes. The displacements are compared with exactly
        // 0, not with LoadTiny. The test stands before AddNodeLoad, so a refusal leaves the node
        // as it was.
        if ((page.x != 0 && support->StiffnessX < 0) || (page.z != 0 && support->StiffnessZ < 0) ||
            (page.yy != 0 && support->StiffnessYY < 0))
            return Refused(doc, 115, true);
    }
    load.SetNodeName(node->Name);
    load.SetLoadCaseName(loadCase->Name);
    if (!node->AddNodeLoad(load))
        return Refused(doc, 205, true);
    auto symbol = std::make_unique<DrawNodeLoad>(&doc);
    symbol->SetNodeName(node->Name);
    // The new load is the last one in the node's list, and its name is read from there and not
    // from the local load. This holds only directly after a successful AddNodeLoad.
    symbol->SetLoadName(node->GetNodeLoads().back().Name);
    symbol->UpdateFromModel();
    DrawNodeLoad* added = AddSymbol(doc, std::move(symbol), loadCase->Name);
    return Added(doc, added, &drawing);
}

LoadApplyResult ApplyPointLoad(CDravDoc& doc, const PointLoadValues& page, int loadCaseIndex,
                               const ForceDrawingPage& drawing) {
    if (AllZero({page.X, page.Z, page.YY, page.x, page.z, page.yy}))
        return {};
    FrameModel& model = doc.model;
    const ElementLoadTarget target = FindElementLoadTarget(doc, page.elementName, loadCaseIndex);
    if (!target)
        return {};
    VexaBeam* beam = target.beam;
    auto load = std::make_unique<PointLoad>();
    load->SetModel(&model);
    load->X = page.X;
    load->Z = page.Z;
    load->YY = page.YY;
    load->x = page.x;
    load->z = page.z;
    load->yy = page.yy;
    load->dist = RoundToHundredths(page.distance);
    // The page asks for global axes but the load stores the opposite flag, hence the negation.
    load->SetLocal(!page.global);
    PointLoad* stored = AddElementLoad(target, std::move(load), &VexaBeam::AddPointLoad);
    if (!stored)
        return {};
    auto symbol = std::make_unique<DrawPointLoad>(&doc);
    symbol->SetBeamName(beam->Name);
    symbol->SetLoadName(stored->Name);
    symbol->SetAngle(beam->GetAngle());
    // The loads are fitted once the new one is in the element and before UpdateFromModel, so that
    // the symbol is brought up to date from the fitted values.
    beam->FitLoadsToLength();
    symbol->UpdateFromModel();
    DrawPointLoad* added = AddSymbol(doc, std::move(symbol), target.loadCase->Name);
    return Added(doc, added, &drawing);
}

LoadApplyResult ApplyTemperatureLoad(CDravDoc& doc, const TemperatureLoadPage& page, int loadCaseIndex,
                                     const ForceDrawingPage& drawing) {
    if (AllZero({page.top, page.bottom}))
        return {};
    FrameModel& model = doc.model;
    const ElementLoadTarget target = FindElementLoadTarget(doc, page.elementName, loadCaseIndex);
    if (!target)
        return {};
    VexaBeam* beam = target.beam;
    auto load = std::make_unique<TemperatureLoad>();
    load->SetModel(&model);
    load->T_top = page.top;
    load->T_bottom = page.bottom;
    // Has to follow both assignments, because the derived values depend on the top and the bottom
    // temperature.
    load->UpdateDerivedValues();
    TemperatureLoad* stored = AddElementLoad(target, std::move(load), &VexaBeam::AddTemperatureLoad);
    if (!stored)
        return {};
    auto symbol = std::make_unique<DrawTLoad>(&doc);
    symbol->SetLoadName(stored->Name);
    symbol->SetBeamName(beam->Name);
    DrawTLoad* added = AddSymbol(doc, std::move(symbol), target.loadCase->Name);
    return Added(doc, added, &drawing);
}

LoadApplyResult ApplyImperfection(CDravDoc& doc, const ImperfectionValues& page, int loadCaseIndex,
                                  const ForceDrawingPage& drawing) {
    if (AllZero({page.inclination, page.eccentricity}))
        return {};
    FrameModel& model = doc.model;
    const ElementLoadTarget target = FindElementLoadTarget(doc, page.elementName, loadCaseIndex);
    if (!target)
        return {};
    VexaBeam* beam = target.beam;
    auto load = std::make_unique<Imperfection>(&model);
    // The page holds denominators, the record holds the quotients. For an element of 5 m, n = 200
    // gives an eccentricity of 0.025 m and an inclination of 0.005. AllZero lets the page through
    // when just one of the two is given, so the other can be 0 here and must not be divided by.
    load->Eccentricity = page.eccentricity == 0 ? 0.0 : beam->GetLength() / page.eccentricity;
    load->Inclination = page.inclination == 0 ? 0.0 : 1.0 / page.inclination;
    load->SetName(beam->NewImperfectionName());
    Imperfection* stored = AddElementLoad(target, std::move(load), &VexaBeam::AddImperfection);
    if (!stored)
        return {};
    auto symbol = std::make_unique<DrawImperfection>(&doc);
    symbol->SetImperfectionName(stored->Name);
    symbol->SetBeamName(beam->Name);
    DrawImperfection* added = AddSymbol(doc, std::move(symbol), target.loadCase->Name);
    return Added(doc, added, &drawing);
}

LoadApplyResult ApplyDistributedLoad(CDravDoc& doc, const DistributedLoadValues& page, int loadCaseIndex) {
    if (AllZero({page.left, page.right}))
        return {};
    FrameModel& model = doc.model;
    const ElementLoadTarget target = FindElementLoadTarget(doc, page.elementName, loadCaseIndex);
    if (!target)
        return {};
    VexaBeam* beam = target.beam;
    const double a = beam->GetAngle();
    const double cs = std::cos(a), sn = std::sin(a);
    // Direction 1 is the load along x, any other value the load along z. The flag picks sine or
    // cosine for the projection and later decides which pair of end values is filled: xldleft and
    // xldright, or lleft and lright.
    const bool along = page.direction == 1;
    const bool projected = page.elementGlobal || page.systemGlobal;
    // A global z load cannot stand on a vertical element, an x load not on a horizontal one.
    if (projected && std::fabs(along ? sn : cs) < 0.001)
        return Refused(doc, 83, false);
    auto load = std::make_unique<DistributedLoad>();
    load->SetModel(&model);
    load->Name = beam->NewDistributedLoadName();
    // systemGlobal takes precedence if both flags are set; with neither the load acts in the
    // element's own axes.
    load->Direction = page.systemGlobal    ? DistributedLoad::SystemGlobal
                      : page.elementGlobal ? DistributedLoad::ElementGlobal
                                           : DistributedLoad::ElementAxes;
    // With the full length chosen, the typed distance and length are not read at all.
    if (page.fullLength) {
        load->distleft = 0.0;
        load->distl = beam->GetLength();
    } else {
        // The typed stretch runs along the global axis; by the magnitude of the projection, so that an
        // element running against the axis keeps it positive.
        const double projection = projected ? std::fabs(along ? sn : cs) : 1.0;
        load->distleft = RoundToHundredths(static_cast<float>(page.distance / projection));
        load->distl = RoundToHundredths(static_cast<float>(page.length / projection));
    }
    (along ? load->xldleft : load->lleft) = page.left;
    (along ? load->xldright : load->lright) = page.right;
    DistributedLoad* stored = AddElementLoad(target, std::move(load), &VexaBeam::AddDistributedLoad);
    if (!stored)
        return {};
    auto symbol = std::make_unique<DrawDistributed>(&doc);
    symbol->SetBeamName(beam->Name);
    symbol->SetLoadName(stored->Name);
    DrawDistributed* added = AddSymbol(doc, std::move(symbol), target.loadCase->Name);
    beam->FitLoadsToLength();
    LoadApplyResult result = Added(doc, added, nullptr);
    // Comes last, so that the views are updated with the loads fitted and the result view already
    // reset.
    doc.UpdateAllViews(nullptr);
    return result;
}

// For a length of 4 m and n = 200 the result is 20 mm. When n is 0, millimetres keeps its old
// value, so the caller has to test the return value before using it.
bool EccentricityMillimetres(double length, double n, float& millimetres) {
    if (n == 0)
        return false;
    millimetres = static_cast<float>(length / n * 1000.0);
    return true;
}
