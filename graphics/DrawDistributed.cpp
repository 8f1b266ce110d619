// DrawDistributed: lookups, the model-side base line with its extents, key points, hit test and rectangles,
// the region, the edit sheet and the model side of a deletion.
#include "graphics/DrawDistributed.h"

#include "core/Format.h"
#include "core/MessageDlg.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "drafting/EditSheet.h"
#include "element/VexaBeam.h"
#include "graphics/LoadSymbol.h"
#include "graphics/SymbolPainting.h"
#include "model/FrameModel.h"

#include <algorithm>
#include <cmath>

DrawDistributed::DrawDistributed(DrawDocument* doc) : ElementLoadSymbol(doc) {
    loadName = L"DL";
    beamName = L"B";
}

DistributedLoad* DrawDistributed::GetLoad() const {
    const VexaBeam* beam = GetBeam();
    return beam ? beam->FindDistributedLoad(loadName) : nullptr;
}

bool DrawDistributed::Lookup(VexaBeam*& beam, const Node*& start, const Node*& end,
                             DistributedLoad*& load) const {
    beam = GetBeam();
    start = beam ? beam->GetStartNode() : nullptr;
    end = beam ? beam->GetEndNode() : nullptr;
    load = beam ? beam->FindDistributedLoad(loadName) : nullptr;
    return start && end && load;
}

bool DrawDistributed::BaseLine(Pt& S, Pt& E) const {
    VexaBeam* beam;
    const Node *start, *end;
    DistributedLoad* load;
    if (!Lookup(beam, start, end, load))
        return false;
    const double off = baseOffset;
    const double a = beam->GetAngle();
    const double c = std::cos(a), s = std::sin(a);
    const Pt P = start->GetPosition();
    S = Pt(P.x + load->distleft * c - off * s, P.y + load->distleft * s + off * c, 0);
    const double far = load->distleft + load->distl;
    E = Pt(P.x + far * c - off * s, P.y + far * s + off * c, 0);
    return true;
}

double DrawDistributed::GetMaxX() {
    Pt S, E;
    return BaseLine(S, E) ? std::max(S.x, E.x) : 0.0;
}
double DrawDistributed::GetMaxY() {
    Pt S, E;
    return BaseLine(S, E) ? std::max(S.y, E.y) : 0.0;
}
double DrawDistributed::GetMinX() {
    Pt S, E;
    return BaseLine(S, E) ? std::min(S.x, E.x) : 0.0;
}
double DrawDistributed::GetMinY() {
    Pt S, E;
    return BaseLine(S, E) ? std::min(S.y, E.y) : 0.0;
}

Pt DrawDistributed::GetNearestKeyPoint(const Pt& p) {
    Pt S, E;
    if (!BaseLine(S, E))
        return Pt(0, 0, 0);
    return p.DistanceTo(E) > p.DistanceTo(S) ? S : E;
}

double DrawDistributed::DistanceTo(const Pt& q) {
    Pt S, E;
    if (!BaseLine(S, E))
        return NoHitDistance;
    const double half = S.DistanceTo(E) / 2;
    const Pt M = S.PointAtFraction(E, 0.5);
    if (q.DistanceTo(M) <= half)
        return std::fabs(std::sin(GetBeam()->GetAngle() - S.AngleTo(q))) * q.DistanceTo(S);
    return q.DistanceTo(GetNearestKeyPoint(q));
}

gfx::Rect DrawDistributed::GetSelectionRect(DrawView& view) {
    Pt S, E;
    if (!BaseLine(S, E))
        return {};
    const gfx::Point s = view.WorldToScreen(S), e = view.WorldToScreen(E);
    const gfx::Rect r = gfx::Rect{s.x, s.y, e.x, e.y}.Normalized();
    const int g = view.GetGripSize();
    return r.Inflated(g);
}

gfx::Rect DrawDistributed::GetInvalidateRect(DrawView& view) {
    Pt S, E;
    std::unique_ptr<gfx::DeviceContext> dc = view.CreateWindowDC();
    if (!dc || !BaseLine(S, E))
        return {};
    const gfx::Point s = view.WorldToScreen(S), e = view.WorldToScreen(E);
    const gfx::Rect r = gfx::Rect{s.x, s.y, e.x, e.y}.Normalized();
    const int mx = gfx::ToDeviceUnits(3 * Unit * view.GetUnitsPerMetreX(*dc));
    const int my = gfx::ToDeviceUnits(3 * Unit * view.GetUnitsPerMetreY(*dc));
    const int m = GetEffectiveThickness() + view.GetGripSize();
    return r.Inflated(mx + m, my + m);
}

std::unique_ptr<gfx::Region> DrawDistributed::CreateSelectionRegion(DrawView& view, int mode) {
    if (!painted || !GetLoad())
        return nullptr;
    std::unique_ptr<gfx::Region> region = outline.CreateSelectionRegion(view, mode);
    std::unique_ptr<gfx::Region> start = startLabel.CreateSelectionRegion(view, mode);
    std::unique_ptr<gfx::Region> end = endLabel.CreateSelectionRegion(view, mode);
    if (!region || !start || !end)
        return nullptr;
    region->Union(*start);
    region->Union(*end);
    return region;
}

void DrawDistributed::EditProperties(DrawView& view) {
    VexaBeam* beam = GetBeam();
    DistributedLoad* load = GetLoad();
    if (!document || !beam || !load)
        return;
    FrameModel& model = *ModelOf(*this);
    const double a = beam->GetAngle();
    const double sn = std::sin(a), cs = std::cos(a);
    EditSheet sheet;
    sheet.firstPage = EditSheet::Page::DistributedLoad;
    DistributedLoadValues& page = sheet.distributedLoad.emplace();
    page.elements = ElementNames(model);
    page.elementName = beamName;
    const bool along = load->xldleft != 0 || load->xldright != 0;
    // A projected load shows its extent along the global axis of its direction.
    const double projection = load->Direction == DistributedLoad::ElementAxes ? 1.0 : (along ? sn : cs);
    page.distance = static_cast<float>(load->distleft * projection);
    page.length = static_cast<float>(load->distl * projection);
    page.direction = along ? 1 : 0;
    page.left = static_cast<float>(along ? load->xldleft : load->lleft);
    page.right = static_cast<float>(along ? load->xldright : load->lright);
    page.elementGlobal = load->Direction == DistributedLoad::ElementGlobal;
    page.systemGlobal = load->Direction == DistributedLoad::SystemGlobal;
    LoadCasePage& cases = sheet.loadCase.emplace(MakeLoadCasePage(model, load->LoadCaseName));
    if (!view.RunEditSheet(sheet))
        return;
    const bool projected = page.elementGlobal || page.systemGlobal;
    const bool alongNow = page.direction == 1;
    // A global load cannot act along a horizontal element nor across a vertical one.
    if (projected && ((alongNow && std::fabs(sn) < 0.001) || (!alongNow && std::fabs(cs) < 0.001))) {
        ShowMessage(document->GetGuiText(83));
        return;
    }
    if (std::fabs(page.left) < 1e-9 && std::fabs(page.right) < 1e-9)
        return;
    document->UpdateAllViews(this);
    if (page.fullLength) {
        load->distleft = 0.0;
        load->distl = beam->GetLength();
    } else {
        float distance = page.distance, length = page.length;
        const double divisor = alongNow ? sn : cs;
        if (projected && std::fabs(divisor) > 1e-9) {
            distance = static_cast<float>(distance / divisor);
            length = static_cast<float>(length / divisor);
        }
        load->distleft = RoundToHundredths(distance);
        load->distl = RoundToHundredths(length);
    }
    load->SetModel(&model);
    if (alongNow) {
        load->xldleft = page.left;
        load->xldright = page.right;
        load->lleft = load->lright = 0.0;
    } else {
        load->lleft = page.left;
        load->lright = page.right;
        load->xldleft = load->xldright = 0.0;
    }
    load->Direction = page.elementGlobal  ? DistributedLoad::ElementGlobal
                      : page.systemGlobal ? DistributedLoad::SystemGlobal
                                          : DistributedLoad::ElementAxes;
    const std::wstring loadCase = ChosenLoadCase(model, cases);
    if (!loadCase.empty()) {
        load->LoadCaseName = loadCase;
        layerName = loadCase;
    }
    // The element of the load is not changed here: the page's list is disabled.
    document->SetModifiedFlag();
    document->SetResultsValid(false);
    beam->FitLoadsToLength();
    selected = false;
    view.ClearPickFlag();
    document->ResetResultView();
    document->UpdateAllViews(this);
}

void DrawDistributed::RemoveFromModel() {
    if (VexaBeam* beam = GetBeam())
        beam->RemoveDistributedLoad(loadName);
}
