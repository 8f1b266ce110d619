// The load symbols' display factor, label format and label pass, the pages their edit sheets share, and the
// update rules' test of a selected load symbol.
#include "graphics/LoadSymbol.h"

#include "drafting/DraftingSettings.h"
#include "drafting/DrawTxt.h"
#include "drafting/DrawView.h"
#include "drafting/StructuralPages.h"
#include "drafting/TextStyle.h"
#include "graphics/DrawDistributed.h"
#include "graphics/DrawImperfection.h"
#include "graphics/DrawNodeLoad.h"
#include "graphics/DrawPointLoad.h"
#include "graphics/DrawTLoad.h"
#include "graphics/StructureDrawSettings.h"
#include "element/VexaBeam.h"
#include "model/FrameModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <typeinfo>

double LoadDisplayFactor(const FrameModel* model, const std::wstring& layerName) {
    if (!model || layerName == L"Reaction")
        return 1.0;
    const int kind = model->GetResultKind();
    const int entry = model->GetSelectedResult();
    const int cases = model->GetLoadCaseCount();
    if ((kind != 0 && kind != 1) || entry < cases)
        return 1.0;
    const LoadCombination* combination = model->GetLoadCombination(entry - cases);
    if (!combination)
        return 1.0;
    const double g = combination->GetFactor(layerName);
    return std::fabs(g) > 1e-9 ? g : 1.0;
}

int LabelPrecision() {
    return std::clamp(DraftingSettings::ValuePrecision, 0, 9);
}

std::wstring FormatLoadLabel(double value, int precision) {
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, " %.*f ", std::clamp(precision, 0, 9), value);
    if (n < 0 || n >= static_cast<int>(sizeof buffer))
        return {};
    return std::wstring(buffer, buffer + n);
}

LabelPass::LabelPass(const DrawObj& symbol, DrawView& view, gfx::DeviceContext& dc,
                     std::optional<double> styleDegrees)
    : symbol(symbol), view(view), dc(dc), style(symbol.GetTextStyle()) {
    if (!style)
        return;
    savedAngle = style->angle;
    savedColour = style->colour;
    if (styleDegrees) {
        style->angle = *styleDegrees;
        style->CreateFont(view, dc);
        turned = true;
    }
    const std::wstring layer = symbol.GetLayerName();
    positive = view.GetTextColor(dc, style, symbol.attributeIndex, layer, symbol.selected, true);
    negative = view.GetTextColor(dc, style, symbol.attributeIndex, layer, symbol.selected, false);
}

LabelPass::~LabelPass() {
    if (!style)
        return;
    style->angle = savedAngle;
    style->colour = savedColour;
    if (turned)
        style->CreateFont(view, dc);
}

void LabelPass::Draw(DrawTxt& label, const Pt& at, const std::wstring& text, double degrees, int horizontal,
                     int vertical, double offset, bool isNegative) {
    if (!style)
        return;
    label.CopyAttributes(symbol);
    label.insertionPoint = at;
    label.text = text;
    label.angle = degrees;
    label.horizontalAlignment = horizontal;
    label.verticalAlignment = vertical;
    label.perpendicularOffset = offset;
    label.transparentBackground = true;
    style->colour = static_cast<int>(isNegative ? negative : positive);
    label.Draw(view, dc);
}

LoadCasePage MakeLoadCasePage(const FrameModel& model, const std::wstring& loadCaseName) {
    LoadCasePage page;
    for (int i = 0; i < model.GetLoadCaseCount(); ++i)
        page.loadCases.push_back(model.GetLoadCase(i)->Name);
    page.currentIndex = std::max(0, model.GetLoadCaseIndex(loadCaseName));
    return page;
}

std::wstring ChosenLoadCase(const FrameModel& model, const LoadCasePage& page) {
    const LoadCase* chosen = model.GetLoadCase(page.currentIndex);
    return chosen ? chosen->Name : std::wstring();
}

ForceDrawingPage MakeForceDrawingPage() {
    ForceDrawingPage page;
    page.annotate = StructureDrawSettings::AnnotateForces;
    page.forceSizeMm = static_cast<int>(StructureDrawSettings::ForceSize * 1000);
    page.forceDistanceMm = static_cast<int>(StructureDrawSettings::ForceDistance * 1000);
    return page;
}

void ApplyForceDrawingPage(const ForceDrawingPage& page, bool withDistance) {
    StructureDrawSettings::AnnotateForces = page.annotate;
    StructureDrawSettings::ForceSize = page.forceSizeMm / 1000.0;
    if (withDistance)
        StructureDrawSettings::ForceDistance = page.forceDistanceMm / 1000.0;
}

std::vector<std::wstring> ElementNames(const FrameModel& model) {
    std::vector<std::wstring> names;
    for (int i = 0; i < model.GetBeamCount(); ++i)
        names.push_back(model.GetBeam(i)->Name);
    return names;
}

namespace {
template <class Symbol> std::unique_ptr<Symbol> NewSymbol(DrawDocument& doc, const std::wstring& loadCase) {
    auto symbol = std::make_unique<Symbol>(&doc);
    symbol->attributeIndex = 1;
    symbol->SetLayerName(loadCase);
    return symbol;
}
} // namespace

std::vector<std::unique_ptr<DrawObj>> MakeNodeLoadSymbols(DrawDocument& doc, const Node& node) {
    std::vector<std::unique_ptr<DrawObj>> symbols;
    for (const NodeLoad& load : node.GetNodeLoads()) {
        auto symbol = NewSymbol<DrawNodeLoad>(doc, load.LoadCaseName);
        symbol->SetLoadName(load.Name);
        symbol->SetNodeName(node.Name);
        symbol->UpdateFromModel();
        symbols.push_back(std::move(symbol));
    }
    return symbols;
}

std::vector<std::unique_ptr<DrawObj>> MakeElementLoadSymbols(DrawDocument& doc, const VexaBeam& beam,
                                                             const std::wstring& elementName,
                                                             ElementLoadKind kind) {
    std::vector<std::unique_ptr<DrawObj>> symbols;
    switch (kind) {
    case ElementLoadKind::Distributed:
        for (const DistributedLoad* load : beam.DistributedLoads) {
            auto symbol = NewSymbol<DrawDistributed>(doc, load->LoadCaseName);
            symbol->SetLoadName(load->Name);
            symbol->SetBeamName(elementName);
            symbols.push_back(std::move(symbol));
        }
        break;
    case ElementLoadKind::Point:
        for (const PointLoad* load : beam.PointLoads) {
            auto symbol = NewSymbol<DrawPointLoad>(doc, load->LoadCaseName);
            symbol->SetLoadName(load->Name);
            symbol->SetBeamName(elementName);
            symbol->SetAngle(beam.GetAngle());
            symbol->UpdateFromModel();
            symbols.push_back(std::move(symbol));
        }
        break;
    case ElementLoadKind::Temperature:
        for (const TemperatureLoad* load : beam.TemperatureLoads) {
            auto symbol = NewSymbol<DrawTLoad>(doc, load->LoadCaseName);
            symbol->SetLoadName(load->Name);
            symbol->SetBeamName(elementName);
            symbols.push_back(std::move(symbol));
        }
        break;
    case ElementLoadKind::Imperfection:
        for (const Imperfection* load : beam.Imperfections) {
            auto symbol = NewSymbol<DrawImperfection>(doc, load->LoadCaseName);
            symbol->SetImperfectionName(load->Name);
            symbol->SetBeamName(elementName);
            symbols.push_back(std::move(symbol));
        }
        break;
    }
    return symbols;
}

bool IsLoadSymbol(const DrawObj& object) {
    const std::type_info& type = typeid(object);
    return type == typeid(DrawNodeLoad) || type == typeid(DrawPointLoad) || type == typeid(DrawDistributed) ||
           type == typeid(DrawTLoad) || type == typeid(DrawImperfection);
}

bool IsSingleLoadSymbolSelected(std::span<DrawObj* const> drawing) {
    const DrawObj* only = nullptr;
    int count = 0;
    for (const DrawObj* object : drawing)
        if (object && object->selected) {
            only = object;
            ++count;
        }
    return count == 1 && IsLoadSymbol(*only);
}
