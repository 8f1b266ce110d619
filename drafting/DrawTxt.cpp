// DrawTxt: line breaks, transforms, drawing with the style's font, the text box and hit region, the property
// edit and the [TEXT] record.
#include "drafting/DrawTxt.h"

#include "drafting/DraftingSettings.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "drafting/Layer.h"
#include "drafting/RecordIO.h"
#include "drafting/TextStyle.h"
#include "platform/gfx/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

namespace {
const std::wstring Escape = L"\\n";

// Restores the style's angle and font when drawing or measuring ends.
class StyleAngleScope {
public:
    StyleAngleScope(TextStyle& style, double angle, DrawView& view, gfx::DeviceContext& dc)
        : style(style), saved(style.angle), view(view), dc(dc) {
        style.angle = angle;
        style.CreateFont(view, dc);
    }
    ~StyleAngleScope() {
        style.angle = saved;
        style.CreateFont(view, dc);
    }
    StyleAngleScope(const StyleAngleScope&) = delete;
    StyleAngleScope& operator=(const StyleAngleScope&) = delete;

private:
    TextStyle& style;
    double saved;
    DrawView& view;
    gfx::DeviceContext& dc;
};
} // namespace

std::wstring EscapeLineBreaks(const std::wstring& typed) {
    std::wstring out;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        if (typed[i] == L'\r' && i + 1 < typed.size() && typed[i + 1] == L'\n') {
            out += Escape;
            ++i;
        } else if (typed[i] == L'\r' || typed[i] == L'\n') {
            out += Escape;
        } else {
            out += typed[i];
        }
    }
    return out;
}

std::wstring UnescapeLineBreaks(const std::wstring& stored) {
    std::wstring out;
    std::size_t start = 0;
    for (std::size_t at = stored.find(Escape); at != std::wstring::npos; at = stored.find(Escape, start)) {
        out += stored.substr(start, at - start) + L"\r\n";
        start = at + Escape.size();
    }
    return out + stored.substr(start);
}

DrawTxt::DrawTxt(DrawDocument* doc, const Pt& point, const std::wstring& contents)
    : DrawObj(doc), insertionPoint(point), text(contents) {}

std::vector<std::wstring> DrawTxt::GetLines() const {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find(Escape); at != std::wstring::npos; at = text.find(Escape, start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + Escape.size();
    }
    if (start < text.size() || lines.empty())
        lines.push_back(text.substr(start));
    return lines;
}

std::unique_ptr<DrawObj> DrawTxt::Clone(Pt offset) {
    auto copy = std::make_unique<DrawTxt>();
    *copy = *this;
    copy->Move(offset);
    return copy;
}

void DrawTxt::Rotate(Pt centre, double turn) {
    insertionPoint.Rotate(centre, turn);
    angle -= RadToDeg(turn);
}

double DrawTxt::DistanceTo(const Pt& p) {
    return std::hypot(p.x - insertionPoint.x, p.y - insertionPoint.y);
}

Pt DrawTxt::SnapNode(const Pt& cursor) {
    return insertionPoint.DistanceTo(cursor) < GetSnapTolerance() ? insertionPoint : cursor;
}

double DrawTxt::LineStep(DrawView& view, gfx::DeviceContext& dc, const TextStyle& style) {
    const double f = style.modelSpace ? DraftingSettings::TxtStyleScale : 1.0;
    return 1.5 * style.height * f * view.GetUnitsPerMetreY(dc);
}

void DrawTxt::Draw(DrawView& view, gfx::DeviceContext& dc) {
    TextStyle* style = GetTextStyle();
    if (!document || !style)
        return;
    view.OnPrepareDC(dc);
    StyleAngleScope scope(*style, angle, view, dc);
    const gfx::Colour colour = view.GetTextColor(dc, style, attributeIndex, layerName, selected, true);

    const double a = DegToRad(WithinTurn(angle));
    const double dX = std::cos(a), dY = -std::sin(a); // along the lines
    const double nX = std::sin(a), nY = std::cos(a);  // from the top of the text toward its bottom
    gfx::Point r = view.WorldToScreen(insertionPoint);
    const gfx::Font oldFont = style->GetFont() ? dc.SelectFont(*style->GetFont()) : dc.GetFont();
    const gfx::TextMetrics tm = dc.GetTextMetrics();
    if (verticalAlignment != 3)
        r = gfx::Moved(r, tm.tmDescent * nX, tm.tmDescent * nY);
    r = gfx::Moved(r, -perpendicularOffset * view.GetUnitsPerMetreX(dc) * std::sin(a),
                   -perpendicularOffset * view.GetUnitsPerMetreY(dc) * std::cos(a));

    unsigned align = verticalAlignment == 0 ? gfx::TA_TOP : gfx::TA_BOTTOM;
    align |= horizontalAlignment == 1   ? gfx::TA_CENTER
             : horizontalAlignment == 2 ? gfx::TA_RIGHT
                                        : gfx::TA_LEFT;
    const unsigned oldAlign = dc.SetTextAlign(align);
    const int oldMode = dc.SetBkMode(transparentBackground ? gfx::TRANSPARENT : gfx::OPAQUE);
    const gfx::Colour oldColour = dc.SetTextColor(colour);

    const std::vector<std::wstring> lines = GetLines();
    if (tm.tmHeight < 5) {
        // Too small to read: one stroke per line.
        const bool red = selected && !dc.IsPrinting();
        const gfx::Pen oldPen = dc.SelectPen(
            gfx::Pen::Standard(red ? gfx::PS_DOT : gfx::PS_DASHDOT, 1, red ? gfx::RGB(255, 0, 0) : colour));
        const double h = tm.tmHeight;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const gfx::Point p = gfx::Moved(r, k * h * nX, k * h * nY);
            dc.MoveTo(p);
            dc.LineTo(gfx::Moved(p, h * dX, h * dY));
        }
        dc.SelectPen(oldPen);
    } else if (lines.size() == 1) {
        dc.TextOut(r, lines[0]);
    } else {
        const double step = LineStep(view, dc, *style);
        gfx::Point p = r;
        for (const std::wstring& line : lines) {
            dc.TextOut(p, line);
            p = gfx::Moved(p, step * nX, step * nY);
        }
    }
    dc.SetTextAlign(oldAlign);
    dc.SetBkMode(oldMode);
    dc.SelectFont(oldFont);
    dc.SetTextColor(oldColour);
    if (WantsGrips(view))
        view.DrawGrip(dc, insertionPoint);
}

std::array<gfx::Point, 4> DrawTxt::FirstLineBox(DrawView& view, gfx::DeviceContext& dc, TextStyle& style,
                                                double& step) {
    double w = 0;
    double h = 0;
    {
        StyleAngleScope scope(style, angle, view, dc);
        const gfx::Font oldFont = style.GetFont() ? dc.SelectFont(*style.GetFont()) : dc.GetFont();
        for (const std::wstring& line : GetLines()) {
            const gfx::Size extent = dc.GetTextExtent(line);
            w = std::max(w, static_cast<double>(extent.cx));
            h = std::max(h, static_cast<double>(extent.cy));
        }
        dc.SelectFont(oldFont);
    }
    step = LineStep(view, dc, style);
    const double a = DegToRad(WithinTurn(angle));
    const double dX = std::cos(a), dY = -std::sin(a);
    const double nX = std::sin(a), nY = std::cos(a);
    const gfx::Point r0 = view.WorldToScreen(insertionPoint);
    double cx = r0.x;
    double cy = r0.y;
    if (horizontalAlignment == 0) {
        cx += w / 2 * dX;
        cy += w / 2 * dY;
    } else if (horizontalAlignment == 2) {
        cx -= w / 2 * dX;
        cy -= w / 2 * dY;
    }
    if (verticalAlignment == 0) {
        cx += h / 2 * nX;
        cy += h / 2 * nY;
    } else if (verticalAlignment == 2 || verticalAlignment == 3) {
        cx -= h / 2 * nX;
        cy -= h / 2 * nY;
    }
    const double q0x = cx - 0.55 * w * dX + 0.55 * h * nX;
    const double q0y = cy - 0.55 * w * dY + 0.55 * h * nY;
    using gfx::ToDevicePoint;
    return {ToDevicePoint(q0x, q0y), ToDevicePoint(q0x + 1.1 * w * dX, q0y + 1.1 * w * dY),
            ToDevicePoint(q0x + 1.1 * w * dX - 1.1 * h * nX, q0y + 1.1 * w * dY - 1.1 * h * nY),
            ToDevicePoint(q0x - 1.1 * h * nX, q0y - 1.1 * h * nY)};
}

std::unique_ptr<gfx::Region> DrawTxt::CreateSelectionRegion(DrawView& view, int) {
    TextStyle* style = GetTextStyle();
    if (!document || !style)
        return nullptr;
    std::unique_ptr<gfx::DeviceContext> dc = view.CreateWindowDC();
    if (!dc)
        return nullptr;
    double step = 0;
    std::array<gfx::Point, 4> box = FirstLineBox(view, *dc, *style, step);
    const gfx::Point scroll = view.GetScrollPosition();
    for (gfx::Point& p : box)
        p = {p.x - scroll.x, p.y - scroll.y};
    auto region = std::make_unique<gfx::Region>(gfx::Region::FromPolygon(box, gfx::ALTERNATE));

    const gfx::Point r0 = view.WorldToScreen(insertionPoint);
    const int g = view.GetGripSize();
    region->Union(gfx::Region::FromRect(
        {r0.x - g - scroll.x, r0.y - g - scroll.y, r0.x + g - scroll.x, r0.y + g - scroll.y}));

    const double a = DegToRad(WithinTurn(angle));
    const double nX = std::sin(a), nY = std::cos(a);
    const std::size_t lines = GetLines().size();
    for (std::size_t k = 1; k < lines; ++k) {
        std::array<gfx::Point, 4> moved = box;
        for (gfx::Point& p : moved)
            p = gfx::Moved(p, k * step * nX, k * step * nY);
        region->Union(gfx::Region::FromPolygon(moved, gfx::ALTERNATE));
    }
    return region;
}

gfx::Rect DrawTxt::GetInvalidateRect(DrawView& view) {
    std::unique_ptr<gfx::Region> region = CreateSelectionRegion(view, 0);
    if (!region)
        return {};
    const gfx::Point scroll = view.GetScrollPosition();
    return region->GetBox().Offset(scroll.x, scroll.y).Normalized().Inflated(2 * view.GetGripSize());
}

gfx::Rect DrawTxt::GetSelectionRect(DrawView& view) {
    const gfx::Point p = view.WorldToScreen(insertionPoint);
    const int g = view.GetGripSize();
    return {p.x - g, p.y - g, p.x + g, p.y + g};
}

void DrawTxt::EditProperties(DrawView& view) {
    EditSheet sheet;
    sheet.textProp = TextPropPage{layerName, GetTextStyle() ? GetTextStyle()->name : textStyleName};
    const Pt u = view.WorldToUcs(insertionPoint);
    sheet.text = TextPage{UnescapeLineBreaks(text), static_cast<float>(u.x), static_cast<float>(u.y),
                          static_cast<float>(angle)};
    sheet.firstPage = EditSheet::Page::Text;
    if (!view.RunEditSheet(sheet))
        return;
    if (document)
        document->UpdateAllViews(this);
    const TextPage& page = *sheet.text;
    insertionPoint = view.UcsToWorld(Pt(page.x, page.y, 0));
    angle = page.angle;
    text = EscapeLineBreaks(page.text);
    layerName = sheet.textProp->layerName;
    textStyleName = sheet.textProp->textStyleName;
    if (const TextStyle* style = GetTextStyle())
        textStyleName = style->name;
    FinishEdit(view);
}

void DrawTxt::Write(std::wostream& out) {
    if (const TextStyle* style = GetTextStyle(); style && textStyleName.empty())
        textStyleName = style->name;
    insertionPoint.Write(out);
    out << FileWord(textStyleName, L"_") << L"  ";
    DrawObj::Write(out);
    // The text line must read back whole: real line breaks become the escape, and the line stays within the
    // reader's limit.
    out << L" " << angle << L"\r\n" << FitToUtf16Units(EscapeLineBreaks(text)) << L"\r\n";
}

void DrawTxt::Read(std::wistream& in) {
    if (!document)
        return;
    insertionPoint.Read(in);
    if (FileVersionAbove(1.01)) {
        in >> textStyleName;
        DrawObj::Read(in);
        ReadFileReal(in, angle);
    } else {
        const TextStyle* first = document->GetTextStyle(0);
        textStyleName = first ? first->name : std::wstring();
        layerName = document->GetCurrentLayerName();
        attributeIndex = document->GetCurrentAttributeIndex();
        angle = 0;
    }
    text = ReadNextLine(in);
}
