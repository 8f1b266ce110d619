// PageSettings: the page decorations of a printed page — the white masks over the margins, the frame, header
// and footer, the signature and the big and small title blocks — drawn in printer units after the drawing.
#include "document/PageSettings.h"

#include "document/CDravDoc.h"
#include "drafting/DrawView.h"
#include "drafting/TextStyle.h"
#include "platform/gfx/DeviceContext.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr gfx::Colour Black = 0x000000;
constexpr gfx::Colour White = 0xFFFFFF;

// v device units, truncated and saturated, plus a whole number of units, the sum saturated.
int Units(double v, long long plus = 0) {
    return gfx::ClampToInt(gfx::ToDeviceUnits(v) + plus);
}

std::wstring Format(const wchar_t* format, const std::wstring& text, double value, bool integer) {
    wchar_t buffer[512];
    const int n = integer ? std::swprintf(buffer, 512, format, text.c_str(), static_cast<int>(value))
                          : std::swprintf(buffer, 512, format, text.c_str(), value);
    return n < 0 ? std::wstring() : std::wstring(buffer, static_cast<std::size_t>(n));
}

// Text of the decorations: a non-model-space style of the given height in metres on paper, one third as
// wide, made for the view and the printing context and selected; restores the context when it ends.
class DecorationText {
public:
    DecorationText(DrawView& view, gfx::DeviceContext& dc, double height) : dc(dc) {
        style.modelSpace = false;
        style.height = height;
        style.width = height / 3.0;
        style.colour = static_cast<int>(Black);
        style.logFont.faceName = L"Arial";
        saved = dc.SaveDC();
        selected = style.CreateFont(view, dc) && style.GetFont() && style.GetFont()->IsCreated();
        if (selected)
            dc.SelectFont(*style.GetFont());
        dc.SetTextColor(Black);
    }
    ~DecorationText() { dc.RestoreDC(saved); }
    DecorationText(const DecorationText&) = delete;
    DecorationText& operator=(const DecorationText&) = delete;

    bool Selected() const { return selected; }
    void Out(gfx::Point p, unsigned align, int bkMode, const std::wstring& text) {
        dc.SetTextAlign(align);
        dc.SetBkMode(bkMode);
        dc.TextOut(p, text);
    }

private:
    gfx::DeviceContext& dc;
    TextStyle style;
    int saved = 0;
    bool selected = false;
};
} // namespace

void PageSettings::DrawDecorations(DrawView& view, gfx::DeviceContext& dc) {
    // The texts of the title block come from the document that owns the layout.
    const auto* doc = dynamic_cast<const CDravDoc*>(document);
    if (!doc)
        return;
    const double ux = unitsPerMetreX;
    const double uy = unitsPerMetreY;
    const PrintableRect R = GetPrintableRect();
    const int penWidth = Units(ux * 0.0005);
    const auto G = [&](int n) { return doc->GetGuiText(n); };
    const auto Rt = [&](int n) { return doc->model.Report.GetText(n); };
    // A point given from the bottom right corner of the printable area, metres on paper, y upwards negative.
    const auto corner = [&](double x, double y) {
        return gfx::Point{Units(x * ux, R.right), Units(y * uy, R.bottom)};
    };

    // Frame: nothing of the drawing shows in the margins.
    {
        const int saved = dc.SaveDC();
        dc.SelectPen(gfx::Pen::Standard(gfx::PS_SOLID, penWidth, White));
        dc.SelectBrush(gfx::Brush::Solid(White));
        dc.Rectangle({0, -10, Units((pageWidth - offsetX) * ux), Units((topMargin - offsetY) * uy, 1)});
        dc.Rectangle({0, Units((pageHeight - bottomMargin - offsetY) * uy, -1),
                      Units((pageWidth - offsetX) * ux), Units(pageHeight * uy, 10)});
        dc.Rectangle({-10, 0, Units((leftMargin - offsetX) * ux, 1), Units(pageHeight * uy)});
        dc.Rectangle({Units((pageWidth - rightMargin - offsetX) * ux, -1), 0, Units(pageWidth * ux, 10),
                      Units(pageHeight * uy)});
        if (border) {
            dc.SelectPen(gfx::Pen::Standard(gfx::PS_SOLID, penWidth, Black));
            dc.SelectBrush(gfx::Brush::Null());
            dc.Rectangle({gfx::ClampToInt(R.left), gfx::ClampToInt(R.top), gfx::ClampToInt(R.right),
                          gfx::ClampToInt(R.bottom)});
        }
        dc.RestoreDC(saved);
    }

    const std::wstring pageText = Format(L"%ls %d", G(142), pageNumber, true);
    if (footer) {
        DecorationText text(view, dc, 0.0035);
        const int y = Units((bottomMargin - footerDistance) * uy, R.bottom);
        text.Out({gfx::ClampToInt(R.left), y}, gfx::TA_BOTTOM | gfx::TA_LEFT, gfx::TRANSPARENT, footerText);
        if (pageNumberInFooter)
            text.Out({gfx::ClampToInt(R.right), y}, gfx::TA_BOTTOM | gfx::TA_RIGHT, gfx::TRANSPARENT,
                     pageText);
    }
    if (header) {
        DecorationText text(view, dc, 0.0035);
        const int y = Units((headerDistance - topMargin) * uy, R.top);
        text.Out({gfx::ClampToInt(R.left), y}, gfx::TA_TOP | gfx::TA_LEFT, gfx::TRANSPARENT, headerText);
        if (pageNumberInHeader)
            text.Out({gfx::ClampToInt(R.right), y}, gfx::TA_TOP | gfx::TA_RIGHT, gfx::TRANSPARENT, pageText);
    }
    {
        DecorationText text(view, dc, 0.0025);
        dc.SetBkColor(White);
        text.Out({Units(-0.003 * ux, R.right), Units(0.001 * uy, R.top)}, gfx::TA_TOP | gfx::TA_RIGHT,
                 gfx::OPAQUE, signature);
    }

    const std::wstring analysis =
        Rt(doc->model.NumIt < 2 ? 239 : 240) + L", " + Rt(doc->model.CalcWithShearDisp ? 242 : 241);
    const std::wstring scaleText = Format(L"%ls: 1 / %.0f", G(133), GetPrintScale(), false);
    const unsigned topLeft = gfx::TA_TOP | gfx::TA_LEFT;
    const auto line = [&](double x0, double y0, double x1, double y1) {
        dc.MoveTo(corner(x0, y0));
        dc.LineTo(corner(x1, y1));
    };
    const auto outline = [&](double x0, double y0, double x1, double y1) {
        const gfx::Point a = corner(x0, y0);
        const gfx::Point b = corner(x1, y1);
        dc.Rectangle(gfx::Rect{a.x, a.y, b.x, b.y}.Normalized());
    };

    if (bigTitleBlock) {
        const double b = 0.19 - leftMargin - rightMargin;
        const int saved = dc.SaveDC();
        dc.SelectPen(gfx::Pen::Standard(gfx::PS_SOLID, penWidth, Black));
        dc.SelectBrush(gfx::Brush::Null());
        outline(-b, 0.0, 0.0, -0.025);
        line(-0.08, 0.0, -0.08, -0.025);
        line(-0.08, -0.009, 0.0, -0.009);
        line(-0.025, -0.009, -0.025, -0.025);
        // The fields of the right part only: across the whole width it would strike through the project text.
        line(-0.08, -0.017, 0.0, -0.017);
        dc.RestoreDC(saved);
        {
            DecorationText large(view, dc, 0.005);
            if (large.Selected()) {
                large.Out(corner(-b + 0.0025, -0.0205), topLeft, gfx::TRANSPARENT, G(139) + L": " + project);
                large.Out(corner(-b + 0.0025, -0.012), topLeft, gfx::TRANSPARENT, company);
            }
        }
        DecorationText small(view, dc, 0.0035);
        if (small.Selected()) {
            small.Out(corner(-0.0775, -0.007), topLeft, gfx::TRANSPARENT, analysis);
            small.Out(corner(-0.0775, -0.023), topLeft, gfx::TRANSPARENT, G(141) + L": " + GetEngineerText());
            small.Out(corner(-0.05, -0.023), topLeft, gfx::TRANSPARENT, G(140) + L":  " + GetElementText());
            small.Out(corner(-0.0775, -0.015), topLeft, gfx::TRANSPARENT, contentTitle);
            small.Out(corner(-0.0225, -0.023), topLeft, gfx::TRANSPARENT, scaleText);
            small.Out(corner(-0.0225, -0.015), topLeft, gfx::TRANSPARENT,
                      Format(L"%ls: %d", G(142), pageNumber, true));
        }
    }

    if (smallTitleBlock) {
        DecorationText small(view, dc, 0.0035);
        if (!small.Selected())
            return;
        const int saved = dc.SaveDC();
        dc.SelectPen(gfx::Pen::Standard(gfx::PS_SOLID, penWidth, Black));
        dc.SelectBrush(gfx::Brush::Null());
        outline(-0.08, 0.0, 0.0, -0.025);
        line(-0.08, -0.009, 0.0, -0.009);
        line(-0.025, -0.009, -0.025, -0.025);
        line(-0.025, -0.017, -0.08, -0.017);
        dc.RestoreDC(saved);
        small.Out(corner(-0.0775, -0.007), topLeft, gfx::TRANSPARENT, analysis);
        small.Out(corner(-0.0775, -0.023), topLeft, gfx::TRANSPARENT, G(140) + L":  " + GetElementText());
        small.Out(corner(-0.0775, -0.015), topLeft, gfx::TRANSPARENT, contentTitle);
        small.Out(corner(-0.0225, -0.015), topLeft, gfx::TRANSPARENT, scaleText);
    }
}
