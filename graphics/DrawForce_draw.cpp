// DrawForce: the arrows with their filled heads, the moment symbol, the value labels and the leader of a
// turned symbol. Everything is computed in device units of the context and truncated as it is computed.
#include "graphics/DrawForce.h"

#include "core/Globals.h"
#include "drafting/Attribute.h"
#include "drafting/DraftingSettings.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "drafting/TextStyle.h"
#include "graphics/LoadSymbol.h"
#include "graphics/StructureDrawSettings.h"
#include "graphics/SymbolPainting.h"
#include "model/FrameModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using symbol::Line;
using symbol::PenScope;
using symbol::Toward;

namespace {
constexpr double Tiny = 1e-9;
} // namespace

gfx::Point DrawForce::Frame::Along(gfx::Point from, double a, double b) const {
    return gfx::ToDevicePoint(from.x + a * ux * c + b * ux * s, from.y - a * uy * s + b * uy * c);
}

DrawForce::Frame DrawForce::MakeFrame(DrawView& view, gfx::DeviceContext& dc) const {
    const double size = StructureDrawSettings::ForceSize;
    return {view.WorldToScreen(position), size * view.GetUnitsPerMetreX(dc),
            size * view.GetUnitsPerMetreY(dc), std::sin(angle), std::cos(angle)};
}

void DrawForce::ForgetParts() {
    lineSet.fill(false);
    labelSet.fill(false);
}

void DrawForce::SetLine(DrawView& view, int i, gfx::Point a, gfx::Point b) {
    DrawLine& line = lines[static_cast<std::size_t>(i)];
    line.CopyAttributes(*this);
    line.SetStartPoint(view.ScreenToWorld(a));
    line.SetEndPoint(view.ScreenToWorld(b));
    lineSet[static_cast<std::size_t>(i)] = true;
}

bool DrawForce::DrawHead(DrawView& view, gfx::DeviceContext& dc, int i, gfx::Point b1, gfx::Point b2,
                         gfx::Point tip, double value) {
    DrawPolyLine& head = heads[static_cast<std::size_t>(i)];
    head.ClearVertices();
    head.CopyAttributes(*this);
    head.SetClosed(true);
    head.SetFilled(true);
    for (const gfx::Point& p : {b1, b2, tip})
        head.AddVertex(view.ScreenToWorld(p));
    Attribute* attribute = document ? document->GetAttribute(attributeIndex) : nullptr;
    if (!attribute)
        return false;
    const int colour = attribute->Color;
    const int thickness = attribute->Thickness;
    attribute->Color = static_cast<int>(value < 0 ? gfx::RGB(255, 0, 0) : gfx::RGB(0, 0, 255));
    attribute->Thickness = 13;
    head.Draw(view, dc);
    attribute->Color = colour;
    attribute->Thickness = thickness;
    return true;
}

void DrawForce::DrawZArrow(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                           gfx::Colour colour) {
    view.OnPrepareDC(dc);
    const Frame f = MakeFrame(view, dc);
    const gfx::Point A = upperSide ? f.p : f.Along(f.p, 0, 1);
    const gfx::Point B = upperSide ? f.Along(f.p, 0, -1) : f.p;
    // A positive component points along -z, up the page at angle 0.
    const gfx::Point tip = z > 0 ? B : A;
    const gfx::Point tail = z > 0 ? A : B;
    SetLine(view, 1, A, B);
    const gfx::Point centre = Toward(tip, tail, 0.2);
    const gfx::Point b1 = f.Along(centre, 0.1, 0);
    const gfx::Point b2 = f.Along(centre, -0.1, 0);
    if (!DrawHead(view, dc, 1, b1, b2, tip, z))
        return;
    PenScope pen(dc, penStyle, penWidth, colour);
    if (!pen)
        return;
    Line(dc, A, B);
    dc.MoveTo(b1);
    dc.LineTo(tip);
    dc.LineTo(b2);
}

void DrawForce::DrawXArrow(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                           gfx::Colour colour) {
    view.OnPrepareDC(dc);
    const Frame f = MakeFrame(view, dc);
    const gfx::Point tip = f.p;
    const gfx::Point tail = x > 0 ? f.Along(f.p, -1, 0) : f.Along(f.p, 1, 0);
    const gfx::Point centre = Toward(tip, tail, 0.2);
    const gfx::Point b1 = f.Along(centre, 0, 0.1);
    const gfx::Point b2 = f.Along(centre, 0, -0.1);
    if (!DrawHead(view, dc, 0, b1, b2, tip, x))
        return;
    PenScope pen(dc, penStyle, penWidth, colour);
    if (!pen)
        return;
    Line(dc, tail, tip);
    dc.MoveTo(b1);
    dc.LineTo(tip);
    dc.LineTo(b2);
    SetLine(view, 0, tip, tail);
}

void DrawForce::DrawMomentSymbol(DrawView& view, gfx::DeviceContext& dc, int penWidth, int penStyle,
                                 gfx::Colour colour) {
    view.OnPrepareDC(dc);
    const Frame f = MakeFrame(view, dc);
    // (a, b) is p + a dx - b dz: b counts up the page at angle 0.
    auto at = [&](double a, double b) { return f.Along(f.p, a, -b); };
    const double sign = yy > 0 ? 1.0 : -1.0;
    const gfx::Point tip = at(0.25, sign * 0.433);
    const gfx::Point b1 = at(0.45, sign * 0.433);
    const gfx::Point b2 = at(0.25, sign * 0.233);
    if (!DrawHead(view, dc, 2, b1, b2, tip, yy))
        return;
    PenScope pen(dc, penStyle, penWidth, colour);
    if (!pen)
        return;
    dc.MoveTo(b1);
    dc.LineTo(tip);
    dc.LineTo(b2);
    const double degrees = RadToDeg(angle);
    view.DrawArc(dc, position, view.PixelsToMetres(0.5 * f.ux), degrees - 50, degrees + 50);
    SetLine(view, 2, gfx::ToDevicePoint(f.p.x + 0.5 * f.ux, f.p.y + 0.5 * f.uy), at(0.25, 0.433));
}

DrawForce::Pens DrawForce::ChoosePens(DrawView& view, gfx::DeviceContext& dc) const {
    Pens pens{view.GetDrawColor(dc, attributeIndex, layerName, selected, true),
              view.GetDrawColor(dc, attributeIndex, layerName, selected, false),
              view.GetPenStyle(dc, attributeIndex, layerName, selected),
              view.GetPenWidth(dc, attributeIndex, layerName, selected)};
    if (pens.style != gfx::PS_SOLID)
        pens.width = 1;
    return pens;
}

void DrawForce::Draw(DrawView& view, gfx::DeviceContext& dc) {
    ForgetParts();
    view.OnPrepareDC(dc);
    if (!Refresh())
        return;
    const auto [normal, negative, style, width] = ChoosePens(view, dc);
    if (StructureDrawSettings::AnnotateForces)
        DrawLabels(view, dc);
    {
        PenScope pen(dc, style, width, normal);
        if (!pen)
            return;
        if (std::fabs(z) >= Tiny)
            DrawZArrow(view, dc, width, style, z < 0 ? negative : normal);
        if (std::fabs(x) >= Tiny)
            DrawXArrow(view, dc, width, style, x < 0 ? negative : normal);
        if (std::fabs(yy) >= Tiny)
            DrawMomentSymbol(view, dc, width, style, yy < 0 ? negative : normal);
    }
    if (angle != 0) {
        PenScope dotted(dc, gfx::PS_DOT, 0, normal);
        if (dotted) {
            const gfx::Point p = view.WorldToScreen(position);
            Line(dc, p,
                 gfx::ToDevicePoint(p.x + offset * view.GetUnitsPerMetreX(dc) * std::sin(angle),
                                    p.y + offset * view.GetUnitsPerMetreY(dc) * std::cos(angle)));
        }
    }
    if (WantsGrips(view))
        view.DrawGrip(dc, position);
}

void DrawForce::DrawLabels(DrawView& view, gfx::DeviceContext& dc) {
    if (!document)
        return;
    // Under a load combination shown as loads or reactions, a load symbol shows its case's share.
    const double factor = LoadDisplayFactor(document->GetModel(), layerName);
    const Frame f = MakeFrame(view, dc);
    const gfx::Point points[3] = {f.Along(f.p, x > 0 ? -0.6 : 0.6, 0), f.Along(f.p, 0, upperSide ? -1 : 1),
                                  f.Along(f.p, 0.6, 0)};
    LabelPass pass(*this, view, dc, RadToDeg(angle));
    if (!pass)
        return;
    const int precision = LabelPrecision();
    const double threshold = std::pow(0.1, precision + 1);
    const double values[3] = {x, z, yy};
    for (int i = 0; i < 3; ++i) {
        double v = values[i] * factor;
        if (!Globals.kN)
            v *= 1000.0;
        if (std::fabs(v) < threshold)
            continue;
        // x: bottom, ending at its point when positive; z: centred over or under the shaft; moment: left,
        // top.
        const int horizontal = i == 0 ? (v > 0 ? 2 : 0) : i == 1 ? 1 : 0;
        const int vertical = i == 0 ? 3 : i == 1 ? (upperSide ? 3 : 0) : 0;
        pass.Draw(labels[static_cast<std::size_t>(i)], view.ScreenToWorld(points[i]),
                  FormatLoadLabel(v, precision), RadToDeg(angle), horizontal, vertical, 0.001, v < 0);
        labelSet[static_cast<std::size_t>(i)] = true;
    }
}
