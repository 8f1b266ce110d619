// PageSettings: defaults, printable area, fixed and fitted print scale, fitting and centring, and the
// [PAGESETTINGS] record.
#include "document/PageSettings.h"

#include "core/ProgramPaths.h"
#include "core/SettingsLine.h"
#include "core/TextStream.h"
#include "platform/gfx/GfxTypes.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>

namespace {
// A4 height over width as the fitting has always used it (0.297 / 0.21, not the square root of 2).
constexpr double A4Ratio = 1.4142857142857144;
// In metres, taken off the usable height once for each title block that is switched on.
constexpr double TitleBlockHeight = 0.025;
} // namespace

PageSettings::PageSettings() {
    SetDefaults();
}

// ReadText takes its fallback values from a newly built object, so a default changed here also
// changes what an unreadable value in a file becomes. Lengths are in metres.
void PageSettings::SetDefaults() {
    std::wostringstream version;
    // The classic locale keeps the decimal point whatever the global locale is.
    version.imbue(std::locale::classic());
    version << GetProgramPaths().GetProgramVersion();
    signature = L"Velmora " + version.str() + L" \u00A9 OrvaneSoftware";
    company.clear();
    engineer.clear();
    project.clear();
    element.clear();
    contentTitle = L"System";
    headerText.clear();
    footerText.clear();
    PSCompatible = false;
    bigTitleBlock = 0;
    smallTitleBlock = 1;
    border = 1;
    footer = 0;
    header = 0;
    pageNumberInFooter = 0;
    pageNumberInHeader = 0;
    pageWidth = 0.21;
    pageHeight = 0.297;
    leftMargin = 0.015;
    rightMargin = 0.01;
    topMargin = 0.015;
    bottomMargin = 0.015;
    footerDistance = 0.01;
    headerDistance = 0.01;
    offsetX = 0.003;
    offsetY = 0.003;
    origin = Pt();
    orientation = 1;
    // 300 dots per inch, with an inch of 0.0254 m: about 11811 units per metre.
    unitsPerMetreX = unitsPerMetreY = 300.0 / 0.0254;
    printScale = 100.0;
    fitted = true;
    fittedScale = 1.0;
    fittedScaleValid = false;
    pageNumber = 0;
}

// The edges are in device units, measured from the printer's offset. With the defaults the left
// edge is 177 - 35 = 142 units, about 0.012 m.
PrintableRect PageSettings::GetPrintableRect() const {
    const auto t = [](double v) { return long(gfx::ToDeviceUnits(v)); };
    PrintableRect r;
    r.left = t(leftMargin * unitsPerMetreX) - t(offsetX * unitsPerMetreX);
    r.right = t((pageWidth - rightMargin) * unitsPerMetreX) - t(offsetX * unitsPerMetreX);
    r.top = t(topMargin * unitsPerMetreY) - t(offsetY * unitsPerMetreY);
    r.bottom = t((pageHeight - bottomMargin) * unitsPerMetreY) - t(offsetY * unitsPerMetreY);
    // Margins that overlap would turn the rectangle round; swapping keeps its width and height
    // from going negative.
    if (r.left > r.right)
        std::swap(r.left, r.right);
    if (r.top > r.bottom)
        std::swap(r.top, r.bottom);
    return r;
}

double PageSettings::GetPrintScale() {
    if (!fitted) {
        // The limited value is stored back, so a scale of 0.5 becomes 1 in the field as well.
        printScale = std::clamp(printScale, 1.0, 2500.0);
        return printScale;
    }
    if (!document)
        return printScale;
    // A change of the extents or the orientation has no effect here until fittedScaleValid is
    // cleared.
    if (fittedScaleValid)
        return fittedScale;
    const auto [min, max] = document->GetExtentsMinMax();
    const double w = max.x - min.x;
    const double h = max.y - min.y;
    double d;
    // d is the extent that decides along the short side of the page. For an upright page and a
    // drawing 10 wide and 20 high, 20 exceeds 14.14, so the height decides and d = 20 / 1.4143 =
    // 14.14.
    if (orientation == 1)
        d = h > A4Ratio * w ? h / A4Ratio : w;
    else
        d = A4Ratio * h < w ? w / A4Ratio : h;
    // Stays at 2500 when no smaller standard scale fits. For d = 14.14 the scale must exceed 14.14
    // / 0.15 = 94.3. The first hit is taken, so StandardScales has to ascend for it to be the
    // smallest.
    fittedScale = 2500.0;
    for (double n : StandardScales) {
        if (n < 2500.0 && d < 0.15 * n) {
            fittedScale = n;
            break;
        }
    }
    fittedScaleValid = true;
    return fittedScale;
}

// Ends the fitted mode, so GetPrintScale uses this number from now on and limits it there, not
// here.
void PageSettings::SetScale(double n) {
    printScale = n;
    fitted = false;
}

// Turns the printable rectangle back into metres. The defaults give a width of about 0.185 and,
// with the small title block taken off, a height of about 0.242.
std::pair<double, double> PageSettings::UsableArea() const {
    const PrintableRect r = GetPrintableRect();
    const double w = static_cast<double>(r.right - r.left) / unitsPerMetreX;
    double h = static_cast<double>(r.bottom - r.top) / unitsPerMetreY;
    if (bigTitleBlock)
        h -= TitleBlockHeight;
    if (smallTitleBlock)
        h -= TitleBlockHeight;
    return {w, h};
}

// Fixes a standard scale and resets the origin, so CenterDrawing has to come after it.
void PageSettings::FitToPage(PageDocument& doc) {
    origin = Pt();
    const auto [W, H] = UsableArea();
    const auto [w, h] = doc.GetDrawingExtents(false);
    // k is paper length per drawing length, and the tighter direction decides. A 10 by 10 drawing
    // on 0.185 by 0.242 gives k = 0.0185, so 1 / k = 54.1, and the factor 0.21 / 0.185 raises f to
    // 61.4. The first standard scale above that is taken.
    const double k = std::min(H / h, W / w);
    const double f = (1.0 / k) * (0.21 / std::min(W, H));
    double n = 2500.0;
    for (double s : StandardScales) {
        if (s < 2500.0 && f < s) {
            n = s;
            break;
        }
    }
    SetScale(n);
}

void PageSettings::CenterDrawing(PageDocument& doc) {
    const auto [W, H] = UsableArea();
    const auto [w, h] = doc.GetDrawingExtents(false);
    // Half of the space left over, so the scale must be set first. At scale 100 a width of 10
    // takes 0.1 of 0.185, which gives 0.0425. A drawing larger than the area starts at 0.
    origin.x = std::max(0.0, (W - w / printScale) / 2.0);
    origin.y = std::max(0.0, (H - h / printScale) / 2.0);
}

std::wstring PageSettings::GetElementText() const {
    if (!element.empty() && element != L"DEFAULT")
        return element;
    std::wstring path = GetProgramPaths().GetDocumentPath();
    // Without a document path there is no name to derive, so the text stays empty or "DEFAULT".
    if (path.empty())
        return element;
    if (path.size() > 4)
        path.erase(path.size() - 4);
    const std::size_t slash = path.find_last_of(L"/\\");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

// ReadText takes the values by position, so a change of order or number here needs the same change
// there, with a version test for older files.
void PageSettings::WriteText(std::wostream& out) const {
    const wchar_t* sep = L"  ";
    out << leftMargin << sep << rightMargin << sep << topMargin << sep << bottomMargin << sep
        << headerDistance << sep << footerDistance << sep << pageNumberInHeader << sep << pageNumberInFooter
        << sep << origin.x << sep << origin.y << sep << border << sep << footer << sep << header << sep
        << smallTitleBlock << sep << bigTitleBlock << sep << printScale << sep << (fitted ? 1 : 0) << sep
        << orientation << sep << (PSCompatible ? 1 : 0) << L"\r\n";
    // Each text on a line of its own: a line break inside it becomes a blank, so that the six text lines of
    // the record never shift.
    for (const std::wstring* text : {&company, &engineer, &project, &element, &footerText, &headerText})
        out << LineText(*text) << L"\r\n";
}

std::wstring PageSettings::ReadText(std::wistream& in) {
    const double version = GetProgramPaths().GetFileVersion();
    // A value that cannot be read takes the layout's default.
    const PageSettings d;
    SettingsLine line(in, L"[PAGESETTINGS]");
    const auto real = [&line](const wchar_t* name, double& field, double fallback) {
        line.Real(name, field, fallback, FileRealRule::Finite);
    };
    real(L"LeftMargin", leftMargin, d.leftMargin);
    real(L"RightMargin", rightMargin, d.rightMargin);
    real(L"TopMargin", topMargin, d.topMargin);
    real(L"BottomMargin", bottomMargin, d.bottomMargin);
    real(L"HeaderDistance", headerDistance, d.headerDistance);
    real(L"FooterDistance", footerDistance, d.footerDistance);
    line.Whole(L"PageInHeader", pageNumberInHeader, d.pageNumberInHeader);
    line.Whole(L"PageInFooter", pageNumberInFooter, d.pageNumberInFooter);
    real(L"OriginX", origin.x, d.origin.x);
    real(L"OriginY", origin.y, d.origin.y);
    line.Whole(L"Border", border, d.border);
    line.Whole(L"Footer", footer, d.footer);
    line.Whole(L"Header", header, d.header);
    line.Whole(L"SmallTitleBlock", smallTitleBlock, d.smallTitleBlock);
    line.Whole(L"BigTitleBlock", bigTitleBlock, d.bigTitleBlock);
    real(L"Scale", printScale, d.printScale);
    // Files up to 1.9 are read without this value; asking for it would take the orientation in its
    // place. Their scale counts as fixed.
    if (version > 1.9)
        line.Flag(L"Fitted", fitted, d.fitted);
    else
        fitted = false;
    line.Whole(L"Orientation", orientation, d.orientation);
    if (version > 1.33)
        line.Flag(L"PSCompatible", PSCompatible, d.PSCompatible);
    const std::wstring damage = line.Finish(version > 2.16);
    // The same order of texts as in WriteText, one line each.
    for (std::wstring* text : {&company, &engineer, &project, &element, &footerText, &headerText})
        *text = ReadLineCut(in);
    // The orientation may have changed, so the fitted scale has to be worked out again.
    fittedScaleValid = false;
    return damage;
}
