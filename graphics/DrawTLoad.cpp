// DrawTLoad: lookups, the position, the two labels, rectangles, the edit sheet and the model side of a
// deletion.
#include "graphics/DrawTLoad.h"

#include "core/Format.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "drafting/EditSheet.h"
#include "element/VexaBeam.h"
#include "graphics/LoadSymbol.h"
#include "graphics/SymbolPainting.h"
#include "model/FrameModel.h"

#include <cmath>

DrawTLoad::DrawTLoad(DrawDocument* doc) : ElementLoadSymbol(doc) {}

TemperatureLoad* DrawTLoad::GetLoad() const {
    const VexaBeam* beam = GetBeam();
    return beam ? beam->FindTemperatureLoad(loadName) : nullptr;
}

Pt DrawTLoad::GetPosition() const {
    const VexaBeam* beam = GetBeam();
    const Node* start = beam ? beam->GetStartNode() : nullptr;
    const Node* end = beam ? beam->GetEndNode() : nullptr;
    if (!start || !end || !GetLoad())
        return Pt(0, 0, 0);
    return start->GetPosition().PointAtFraction(end->GetPosition(), 0.25);
}

double DrawTLoad::DistanceTo(const Pt& p) {
    return GetLoad() ? p.DistanceTo(GetPosition()) : NoHitDistance;
}

gfx::Rect DrawTLoad::GetSelectionRect(DrawView& view) {
    const gfx::Point p = view.WorldToScreen(GetPosition());
    const int g = view.GetGripSize();
    return {p.x - g, p.y - g, p.x + g, p.y + g};
}

gfx::Rect DrawTLoad::GetInvalidateRect(DrawView& view) {
    if (!document)
        return {};
    const gfx::Point p = view.WorldToScreen(GetPosition());
    const int m = gfx::ToDeviceUnits(view.MetresToPixels(0.007));
    const gfx::Rect r = gfx::Rect{p.x - m, p.y - m, p.x + m, p.y + m}.Normalized();
    if (!GetAttribute())
        return r;
    const int grow = 20 * (GetEffectiveThickness() + view.GetGripSize());
    return r.Inflated(grow);
}

std::unique_ptr<gfx::Region> DrawTLoad::CreateSelectionRegion(DrawView& view, int mode) {
    auto region = std::make_unique<gfx::Region>();
    if (!drawn || !GetLoad())
        return region;
    for (DrawTxt* label : {&topLabel, &bottomLabel})
        if (std::unique_ptr<gfx::Region> part = label->CreateSelectionRegion(view, mode))
            region->Union(*part);
    return region;
}

void DrawTLoad::Draw(DrawView& view, gfx::DeviceContext& dc) {
    drawn = false;
    const VexaBeam* beam = GetBeam();
    const TemperatureLoad* load = GetLoad();
    if (!document || !beam || !load)
        return;
    const double f = LoadDisplayFactor(document->GetModel(), layerName);
    const double degrees = RadToDeg(beam->GetAngle());
    const Pt p = GetPosition();
    {
        LabelPass pass(*this, view, dc, degrees);
        if (!pass)
            return;
        const double top = load->T_top * f, bottom = load->T_bottom * f;
        const int precision = LabelPrecision();
        // The top fibre's value stands above the element, 1 mm off it; the bottom one hangs below.
        pass.Draw(topLabel, p, FormatScreenNumber(top, precision) + L" K", degrees, 1, 2, 0.001, top < 0);
        pass.Draw(bottomLabel, p, FormatScreenNumber(bottom, precision) + L" K", degrees, 1, 0, 0.0, bottom < 0);
        drawn = true;
    }
    if (WantsGrips(view))
        view.DrawGrip(dc, p);
}

void DrawTLoad::EditProperties(DrawView& view) {
    TemperatureLoad* load = GetLoad();
    if (!document || !load)
        return;
    FrameModel& model = *ModelOf(*this);
    EditSheet sheet;
    sheet.firstPage = EditSheet::Page::TemperatureLoad;
    TemperatureLoadPage& page = sheet.temperatureLoad.emplace();
    page.elements = ElementNames(model);
    page.elementName = beamName;
    page.top = static_cast<float>(load->T_top);
    page.bottom = static_cast<float>(load->T_bottom);
    LoadCasePage& cases = sheet.loadCase.emplace(MakeLoadCasePage(model, load->LoadCaseName));
    ForceDrawingPage& drawing = sheet.forceDrawing.emplace(MakeForceDrawingPage());
    if (!view.RunEditSheet(sheet))
        return;
    if (std::fabs(page.top) < 1e-9 && std::fabs(page.bottom) < 1e-9)
        return;
    document->UpdateAllViews(this);
    load->T_top = page.top;
    load->UpdateDerivedValues();
    load->T_bottom = page.bottom;
    load->UpdateDerivedValues();
    const std::wstring loadCase = ChosenLoadCase(model, cases);
    if (!loadCase.empty()) {
        load->LoadCaseName = loadCase;
        layerName = loadCase;
    }
    ApplyForceDrawingPage(drawing, true);
    document->SetModifiedFlag();
    document->SetResultsValid(false);
    selected = false;
    view.ClearPickFlag();
    document->UpdateAllViews(this);
}

void DrawTLoad::RemoveFromModel() {
    if (VexaBeam* beam = GetBeam())
        beam->RemoveTemperatureLoad(loadName);
}
