// DrawGraph: drawing the axis, the curves with their sign colours and hatching, constant diagrams, value
// labels and the caption.
#include "drafting/DrawGraph.h"

#include "core/Format.h"
#include "drafting/DraftingSettings.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawTxt.h"
#include "drafting/DrawView.h"
#include "drafting/TextStyle.h"
#include "platform/gfx/DeviceContext.h"

#include <algorithm>
#include <cmath>

gfx::Pen DrawGraph::MakePen(DrawView& view, gfx::DeviceContext& dc, bool negative) {
    const int style = view.GetPenStyle(dc, attributeIndex, layerName, selected);
    const int width = view.GetPenWidth(dc, attributeIndex, layerName, selected);
    gfx::Colour colour = view.GetDrawColor(dc, attributeIndex, layerName, selected, true);
    if (negative)
        colour = (view.IsPlotBlackAndWhite() && dc.IsPrinting()) ? gfx::RGB(0, 0, 0) : gfx::RGB(255, 0, 0);
    return gfx::Pen::Standard(style, width, colour);
}

void DrawGraph::Draw(DrawView& view, gfx::DeviceContext& dc) {
    if (!IsZero()) {
        if (IsConstant()) {
            if (DraftingSettings::DrawDiagramAxis)
                DrawAxis(view, dc);
            DrawConstant(view, dc);
        } else {
            for (int k = 0; k < values.GetRowCount(); ++k)
                DrawRow(view, dc, k);
        }
    }
    if (!name.empty()) {
        DrawTxt caption;
        caption.CopyAttributes(*this);
        caption.horizontalAlignment = 1;
        caption.verticalAlignment = 3;
        caption.insertionPoint = startPoint.Midpoint(endPoint);
        caption.angle = RadToDeg(startPoint.AngleTo(endPoint));
        caption.text = name;
        caption.Draw(view, dc);
    }
    if (selected || view.GetSnapMode() != 0) {
        view.DrawGrip(dc, startPoint);
        view.DrawGrip(dc, endPoint);
    }
}

void DrawGraph::DrawAxis(DrawView& view, gfx::DeviceContext& dc) {
    const gfx::Pen old = dc.SelectPen(MakePen(view, dc, false));
    dc.MoveTo(view.WorldToScreen(endPoint));
    dc.LineTo(view.WorldToScreen(startPoint));
    dc.SelectPen(old);
}

void DrawGraph::DrawConstant(DrawView& view, gfx::DeviceContext& dc) {
    if (values.GetRowCount() == 0 || values.GetColumnCount() == 0)
        return;
    const gfx::Point mid = view.WorldToScreen(startPoint.Midpoint(endPoint));
    const int placement = layerName.find(L"Min") != std::wstring::npos   ? 0
                          : layerName.find(L"Max") != std::wstring::npos ? 2
                                                                         : 1;
    DrawValueLabel(view, dc, mid, values[0][0], false, placement);
    if (values.GetRowCount() > 1)
        DrawValueLabel(view, dc, mid, values[1][0], false, 1);
}

void DrawGraph::DrawRow(DrawView& view, gfx::DeviceContext& dc, int k) {
    const gfx::Pen positivePen = MakePen(view, dc, false);
    const gfx::Pen negativePen = MakePen(view, dc, true);
    const gfx::Pen old = dc.SelectPen(positivePen);
    const gfx::Point start = view.WorldToScreen(startPoint);
    dc.MoveTo(start);
    if (DraftingSettings::DrawDiagramAxis) {
        dc.MoveTo(view.WorldToScreen(endPoint));
        dc.LineTo(start);
    }
    const double rowMax = GetRowMax(k);
    const double rowMin = GetRowMin(k);
    if (std::max(std::fabs(rowMax), std::fabs(rowMin)) == 0) {
        dc.SelectPen(old);
        return;
    }
    const double ux = view.GetUnitsPerMetreX(dc);
    const double uy = view.GetUnitsPerMetreY(dc);
    const double sinT = GetDirectionSin();
    const double cosT = GetDirectionCos();
    auto basePoint = [&](double d) {
        return view.WorldToScreen(Pt(startPoint.x + d * cosT, startPoint.y + d * sinT, 0));
    };
    auto clamp = [](double v) { return std::clamp(v, -65536.0, 65536.0); };
    auto usePen = [&](bool negative) { dc.SelectPen(negative ? negativePen : positivePen); };

    double previousValue = 0;
    double previousDistance = 0;
    double lastMin = 0;
    double lastMax = 0;
    const int n = ColumnCount();
    for (int j = 0; j < n; ++j) {
        const double d = distances[0][j];
        const gfx::Point b = basePoint(d);
        const double v = values[k][j];
        const double w = j + 1 < n ? values[k][j + 1] : 0.0;
        const double shown = positiveUp ? v : -v;
        const double x = clamp(shown * scale * ux * sinT);
        const double y = clamp(shown * scale * uy * cosT);
        const gfx::Point tip{static_cast<int>(b.x - x), static_cast<int>(b.y - y)};

        const double p = previousValue;
        if (v >= 0 && p >= 0) {
            usePen(false);
            dc.LineTo(tip);
        } else if (v < 0 && p < 0) {
            usePen(true);
            dc.LineTo(tip);
        } else {
            const double crossing = previousDistance + p * (d - previousDistance) / (p - v);
            usePen(p < 0);
            dc.LineTo(basePoint(crossing));
            usePen(v < 0);
            dc.LineTo(tip);
        }
        previousValue = v;
        previousDistance = d;

        if (DraftingSettings::HatchDiagrams) {
            usePen(v < 0);
            dc.MoveTo(b);
            dc.LineTo(tip);
        }

        if (DraftingSettings::AnnotateDiagramsAtAllPoints) {
            double nextGap = 1;
            double previousGap = 1;
            if (j >= 2 && j <= n - 2) {
                nextGap = distances[0][j + 1] - distances[0][j];
                previousGap = distances[0][j] - distances[0][j - 1];
            }
            const bool sameSign = (v > 0 && w > 0) || (v < 0 && w < 0);
            if (!(sameSign && nextGap < previousGap / 10))
                DrawValueLabel(view, dc, tip, v, true, 1);
        } else if (DraftingSettings::AnnotateDiagramsAtMarkedPoints) {
            const int placement = j == 0 ? 4 : 1;
            if ((v == rowMin || v == rowMax) && std::fabs(v) > 1e-9 && v != lastMin && v != lastMax) {
                DrawValueLabel(view, dc, tip, v, true, placement);
                if (v == rowMin)
                    lastMin = v;
                if (v == rowMax)
                    lastMax = v;
            } else if ((j == 0 || j == n - 1) && std::fabs(v) > 1e-9) {
                DrawValueLabel(view, dc, tip, v, true, placement);
            }
        }
        dc.MoveTo(tip);
    }
    dc.LineTo(view.WorldToScreen(endPoint));
    dc.SelectPen(old);
}

void DrawGraph::DrawValueLabel(DrawView& view, gfx::DeviceContext& dc, gfx::Point at, double value,
                               bool alongLine, int placement) {
    const int precision = std::clamp(DraftingSettings::ValuePrecision, 0, 9);
    if (std::fabs(value) < std::pow(0.1, precision + 1))
        return;
    TextStyle* style = value < 0 ? GetNegativeTextStyle() : GetTextStyle();
    if (!style)
        return;
    const double savedAngle = style->angle;
    const double alpha = RadToDeg(startPoint.AngleTo(endPoint));
    double labelAngle = alpha;
    bool turned = false;
    if (alongLine) {
        labelAngle = alpha - 90;
        if (labelAngle < 0)
            labelAngle += 360;
        if (labelAngle >= 90 && labelAngle <= 270) {
            labelAngle += 180;
            if (labelAngle > 360)
                labelAngle -= 360;
            turned = true;
        }
    }
    style->angle = labelAngle;
    style->CreateFont(view, dc);
    const gfx::Colour colour = view.GetTextColor(dc, style, attributeIndex, layerName, selected, true);
    const gfx::Font oldFont = style->GetFont() ? dc.SelectFont(*style->GetFont()) : dc.GetFont();

    unsigned align = gfx::TA_BOTTOM | gfx::TA_CENTER;
    if (alongLine) {
        const bool top = (turned && placement > 3) || (!turned && placement <= 3);
        const int odd = (value > 0 ? 1 : 0) + (turned ? 1 : 0) + (positiveUp ? 0 : 1);
        align = (top ? gfx::TA_TOP : gfx::TA_BOTTOM) | (odd % 2 == 1 ? gfx::TA_RIGHT : gfx::TA_LEFT);
    } else {
        switch (placement) {
        case 0:
            align = gfx::TA_BOTTOM | gfx::TA_RIGHT;
            break;
        case 2:
            align = gfx::TA_BOTTOM | gfx::TA_LEFT;
            break;
        case 3:
            align = gfx::TA_TOP | gfx::TA_RIGHT;
            break;
        case 4:
            align = gfx::TA_TOP | gfx::TA_CENTER;
            break;
        case 5:
            align = gfx::TA_TOP | gfx::TA_LEFT;
            break;
        default:
            break;
        }
    }
    const unsigned oldAlign = dc.SetTextAlign(align);
    const int oldMode = dc.SetBkMode(gfx::TRANSPARENT);
    const gfx::Colour oldColour = dc.SetTextColor(colour);
    dc.TextOut(at, FormatScreenNumber(value, precision));
    dc.SetBkMode(oldMode);
    dc.SetTextAlign(oldAlign);
    dc.SetTextColor(oldColour);
    dc.SelectFont(oldFont);
    style->angle = savedAngle;
    style->CreateFont(view, dc);
}
