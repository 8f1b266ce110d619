// DrawObj: copying, lookups through the document, the base operations, the shared snap and pen helpers and
// the node-collision message of the structural edits.
#include "drafting/DrawObj.h"

#include "core/MessageDlg.h"
#include "drafting/Attribute.h"
#include "drafting/DimensionStyle.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "drafting/Layer.h"
#include "drafting/TextStyle.h"
#include "platform/gfx/DeviceContext.h"

#include <cstdio>

DrawObj::DrawObj(const DrawObj& other)
    : selected(other.selected), attributeIndex(other.attributeIndex), document(other.document),
      layerName(other.layerName), textStyleName(other.textStyleName),
      dimensionStyleName(other.dimensionStyleName) {}

DrawObj& DrawObj::operator=(const DrawObj& other) {
    CopyAttributes(other);
    return *this;
}

void DrawObj::CopyAttributes(const DrawObj& other) {
    document = other.document;
    selected = other.selected;
    layerName = other.layerName;
    textStyleName = other.textStyleName;
    dimensionStyleName = other.dimensionStyleName;
    attributeIndex = other.attributeIndex;
}

DrawView* DrawObj::GetView() const {
    return document ? document->GetFirstView() : nullptr;
}

Layer* DrawObj::GetLayer() {
    if (!document || document->GetLayerCount() <= 0)
        return nullptr;
    const int count = document->GetLayerCount();
    for (int i = 0; i < count; ++i) {
        Layer* layer = document->GetLayer(i);
        if (layer && layer->name == layerName)
            return layer;
    }
    Layer* first = document->GetLayer(0);
    if (first)
        layerName = first->name;
    return first;
}

TextStyle* DrawObj::GetTextStyle() const {
    if (!document || document->GetTextStyleCount() <= 0)
        return nullptr;
    for (int i = 0; i < document->GetTextStyleCount(); ++i) {
        TextStyle* style = document->GetTextStyle(i);
        if (style && style->name == textStyleName)
            return style;
    }
    return document->GetTextStyle(0);
}

DimensionStyle* DrawObj::GetDimensionStyle() const {
    if (!document || document->GetDimensionStyleCount() <= 0)
        return nullptr;
    for (int i = 0; i < document->GetDimensionStyleCount(); ++i) {
        DimensionStyle* style = document->GetDimensionStyle(i);
        if (style && style->Name == dimensionStyleName)
            return style;
    }
    return document->GetDimensionStyle(0);
}

Attribute* DrawObj::GetAttribute() const {
    return document ? document->GetAttribute(attributeIndex) : nullptr;
}

int DrawObj::GetThickness() const {
    const Attribute* attribute = GetAttribute();
    return attribute ? attribute->Thickness : 0;
}

double DrawObj::GetSnapTolerance() const {
    DrawView* view = GetView();
    return view ? view->PixelsToMetres(view->GetSelectDistance()) : 0.0;
}

int DrawObj::GetEffectiveThickness() {
    int thickness = GetThickness();
    if (thickness == -1) {
        const Layer* layer = GetLayer();
        thickness = layer ? layer->GetThickness() : 0;
    }
    return thickness;
}

Pt DrawObj::GetNearestKeyPoint(const Pt&) {
    return Pt(0, 0, 0);
}
void DrawObj::EditProperties(DrawView&) {}
std::unique_ptr<DrawObj> DrawObj::Clone(Pt) {
    return nullptr;
}
void DrawObj::Move(Pt) {}
void DrawObj::Rotate(Pt, double) {}
void DrawObj::Mirror(Pt, Pt) {}
void DrawObj::Reflect(Pt) {}
void DrawObj::Scale(Pt, double) {}
std::unique_ptr<DrawObj> DrawObj::Offset(double, const Pt&) {
    return nullptr;
}
std::unique_ptr<DrawObj> DrawObj::Break(const Pt&, const Pt&) {
    return nullptr;
}
bool DrawObj::Trim(DrawObj*, Pt) {
    return false;
}
bool DrawObj::Extend(DrawObj*) {
    return false;
}
bool DrawObj::Explode() {
    return false;
}
bool DrawObj::Chamfer(DrawObj*, double, double) {
    return false;
}
bool DrawObj::Fillet(DrawObj*, double) {
    return false;
}
double DrawObj::DistanceTo(const Pt&) {
    return 0.0;
}
gfx::Rect DrawObj::GetInvalidateRect(DrawView&) {
    return {0, 0, 2, 2};
}
std::unique_ptr<gfx::Region> DrawObj::CreateSelectionRegion(DrawView&, int) {
    return std::make_unique<gfx::Region>();
}
gfx::Rect DrawObj::GetSelectionRect(DrawView&) {
    return {0, 0, 2, 2};
}
void DrawObj::Draw(DrawView&, gfx::DeviceContext&) {}
void DrawObj::SetDepthKey(Pt) {}
Pt DrawObj::SnapEndpoint(const Pt& cursor) {
    return cursor;
}
Pt DrawObj::SnapMidpoint(const Pt& cursor) {
    return cursor;
}
Pt DrawObj::SnapCenter(const Pt& cursor) {
    return cursor;
}
Pt DrawObj::SnapNode(const Pt& cursor) {
    return cursor;
}
Pt DrawObj::SnapQuadrant(const Pt& cursor) {
    return cursor;
}
Pt DrawObj::SnapIntersection(const Pt& cursor, DrawObj*) {
    return cursor;
}
Pt DrawObj::SnapInsertionPoint(const Pt& cursor) {
    return cursor;
}
Pt DrawObj::SnapPerpendicular(const Pt& cursor, const Pt&) {
    return cursor;
}
Pt DrawObj::SnapTangent(const Pt& cursor, const Pt&) {
    return cursor;
}
Pt DrawObj::SnapNearest(const Pt& cursor) {
    return cursor;
}

Pt DrawObj::NodeSnap(const Pt& cursor) {
    const Pt key = GetNearestKeyPoint(cursor);
    return key.DistanceTo(cursor) < GetSnapTolerance() ? key : cursor;
}

Pt DrawObj::SnapWithin(const Pt& candidate, const Pt& cursor) const {
    return candidate.DistanceTo(cursor) > GetSnapTolerance() ? cursor : candidate;
}

bool DrawObj::WantsGrips(DrawView& view) const {
    return selected || view.IsSnapToGrips();
}

gfx::Pen DrawObj::MakeLinePen(DrawView& view, gfx::DeviceContext& dc, const gfx::Colour* colour) {
    const gfx::Colour c = colour ? *colour : view.GetDrawColor(dc, attributeIndex, layerName, selected, true);
    const int style = view.GetPenStyle(dc, attributeIndex, layerName, selected);
    const int width = view.GetPenWidth(dc, attributeIndex, layerName, selected);
    if (dc.IsPrinting() && document && document->IsPSCompatible())
        return gfx::Pen::Standard(style, width, c);
    LineTypePattern pattern{};
    view.GetLineTypePattern(dc, style, pattern);
    return gfx::Pen::Geometric(width, c, pattern);
}

PropertiesPage DrawObj::MakePropertiesPage() const {
    PropertiesPage page;
    page.layerName = layerName;
    if (const Attribute* attribute = GetAttribute()) {
        page.colour = attribute->Color;
        page.lineType = attribute->LType == -1 ? 5 : attribute->LType;
        page.thickness = attribute->Thickness == -1 ? 6 : attribute->Thickness;
    }
    return page;
}

void DrawObj::ApplyPropertiesPage(const PropertiesPage& page) {
    layerName = page.layerName;
    if (!document)
        return;
    const Attribute attribute(page.colour, page.lineType == 5 ? -1 : page.lineType, 1.0,
                              page.thickness == 6 ? -1 : page.thickness);
    attributeIndex = document->FindOrAddAttribute(attribute);
}

void DrawObj::FinishEdit(DrawView& view) {
    if (document)
        document->SetModifiedFlag();
    view.ClearPickFlag();
    selected = false;
    if (document)
        document->UpdateAllViews(this);
}

namespace {
// "%.2f" in the current numeric locale, as the message's format writes it.
std::wstring TwoDecimals(double value) {
    char buffer[400];
    const int n = std::snprintf(buffer, sizeof buffer, "%.2f", value);
    if (n < 0 || n >= static_cast<int>(sizeof buffer))
        return {};
    return std::wstring(buffer, buffer + n);
}
} // namespace

void ShowNodeCollision(DrawDocument* document, const Pt& p) {
    const std::wstring before = document ? document->GetGuiText(93) : std::wstring();
    const std::wstring after = document ? document->GetGuiText(94) : std::wstring();
    ShowMessage(before + L" x = " + TwoDecimals(p.x) + L", z = " + TwoDecimals(p.y) + L" " + after);
}

void DrawObj::ReportNodeCollision(const Pt& p) const {
    ShowNodeCollision(document, p);
}

bool DrawObjDepthGreater(const DrawObj* a, const DrawObj* b) {
    return a->GetDepthKey() > b->GetDepthKey();
}

double GetPenWidthForThickness(int thickness) {
    switch (thickness) {
    case 1:
        return 0.00018;
    case 2:
        return 0.00025;
    case 3:
        return 0.00035;
    case 4:
        return 0.0005;
    case 5:
        return 0.0007;
    default:
        return 0.00035;
    }
}
