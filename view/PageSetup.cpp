// The page setup's values and their effect on the page layout.
#include "view/PageSetup.h"

#include <algorithm>
#include <cmath>

namespace {
float ToMillimetres(double metres) {
    return static_cast<float>(metres * 1000.0);
}

double ToMetres(double millimetres) {
    return millimetres / 1000.0;
}

void RefreshMargins(PageSetupValues& v, const PageSettings& layout) {
    v.bottomMargin = ToMillimetres(layout.bottomMargin);
    v.footerDistance = ToMillimetres(layout.footerDistance);
    v.headerDistance = ToMillimetres(layout.headerDistance);
    v.leftMargin = ToMillimetres(layout.leftMargin);
    v.rightMargin = ToMillimetres(layout.rightMargin);
    v.topMargin = ToMillimetres(layout.topMargin);
}

int Truncated(double value) {
    return static_cast<int>(std::trunc(value));
}
} // namespace

PageSetupValues PageSetupFromLayout(PageSettings& layout, bool plotBlackAndWhite) {
    PageSetupValues v;
    RefreshMargins(v, layout);
    v.border = layout.border;
    v.footer = layout.footer;
    v.header = layout.header;
    v.pageNumberInFooter = layout.pageNumberInFooter;
    v.pageNumberInHeader = layout.pageNumberInHeader;
    v.printScale = Truncated(layout.GetPrintScale());
    v.titleBlock = layout.bigTitleBlock ? 0 : layout.smallTitleBlock ? 1 : 2;
    v.headerText = layout.headerText;
    v.footerText = layout.footerText;
    v.originX = Truncated(layout.origin.x * 1000.0);
    v.originZ = Truncated(layout.origin.y * 1000.0);
    v.pageNumber = layout.pageNumber;
    v.plotBlackAndWhite = plotBlackAndWhite ? 1 : 0;
    v.psCompatible = layout.PSCompatible ? 1 : 0;
    return v;
}

bool WriteMargin(int controlId, const PageSetupValues& v, PageSettings& layout) {
    switch (controlId) {
    case LeftMarginId:
        layout.leftMargin = ToMetres(v.leftMargin);
        return true;
    case TopMarginId:
        layout.topMargin = ToMetres(v.topMargin);
        return true;
    case BottomMarginId:
        layout.bottomMargin = ToMetres(v.bottomMargin);
        return true;
    case RightMarginId:
        layout.rightMargin = ToMetres(v.rightMargin);
        return true;
    case HeaderDistanceId:
        layout.headerDistance = ToMetres(v.headerDistance);
        return true;
    case FooterDistanceId:
        layout.footerDistance = ToMetres(v.footerDistance);
        return true;
    default:
        return false;
    }
}

void WriteOrigin(const PageSetupValues& v, PageSettings& layout) {
    layout.origin.x = ToMetres(v.originX);
    layout.origin.y = ToMetres(v.originZ);
}

void WriteTitleBlock(const PageSetupValues& v, PageSettings& layout) {
    layout.bigTitleBlock = v.titleBlock == 0 ? 1 : 0;
    layout.smallTitleBlock = v.titleBlock == 1 ? 1 : 0;
}

void ApplyPageSetup(const PageSetupValues& v, double scaleAtOpen, PageSettings& layout) {
    for (int id :
         {LeftMarginId, TopMarginId, BottomMarginId, RightMarginId, HeaderDistanceId, FooterDistanceId})
        WriteMargin(id, v, layout);
    layout.printScale = v.printScale;
    if (std::fabs(v.printScale - scaleAtOpen) > 1e-9)
        layout.SetScale(v.printScale);
    layout.border = v.border;
    layout.footer = v.footer;
    layout.header = v.header;
    layout.pageNumberInFooter = v.pageNumberInFooter;
    layout.pageNumberInHeader = v.pageNumberInHeader;
    WriteTitleBlock(v, layout);
    layout.footerText = v.footerText;
    layout.headerText = v.headerText;
    WriteOrigin(v, layout);
    layout.pageNumber = v.pageNumber;
    layout.PSCompatible = v.psCompatible != 0;
}

void FitPageSetup(PageSetupValues& v, PageSettings& layout) {
    if (!layout.document)
        return;
    layout.FitToPage(*layout.document);
    layout.CenterDrawing(*layout.document);
    v.printScale = Truncated(layout.GetPrintScale() + 0.01);
    RefreshMargins(v, layout);
    v.originX = 0;
    v.originZ = 0;
}

void CenterPageSetup(PageSetupValues& v, PageSettings& layout) {
    if (!layout.document)
        return;
    layout.printScale = v.printScale;
    layout.CenterDrawing(*layout.document);
    v.originX = 0;
    v.originZ = 0;
}

void DefaultPageSetup(PageSetupValues& v, PageSettings& layout) {
    layout.topMargin = layout.bottomMargin = 0.02;
    layout.leftMargin = layout.rightMargin = 0.015;
    layout.headerDistance = layout.footerDistance = 0.01;
    layout.border = 1;
    layout.footer = layout.header = 0;
    layout.pageNumberInFooter = layout.pageNumberInHeader = 0;
    layout.pageNumber = 1;
    layout.bigTitleBlock = 0;
    layout.smallTitleBlock = 1;
    layout.PSCompatible = false;
    v.border = 1;
    v.footer = v.header = 0;
    v.pageNumberInFooter = v.pageNumberInHeader = 0;
    v.pageNumber = 1;
    v.titleBlock = 1;
    v.psCompatible = 0;
    RefreshMargins(v, layout);
    FitPageSetup(v, layout);
}

int StepStandardScale(int value, bool up) {
    const double* first = std::begin(PageSettings::StandardScales);
    const double* last = std::end(PageSettings::StandardScales);
    if (up) {
        const double* next = std::upper_bound(first, last, static_cast<double>(value));
        return next == last ? MaxPrintScale : static_cast<int>(*next);
    }
    const double* below = std::lower_bound(first, last, static_cast<double>(value));
    return below == first ? MinPrintScale : static_cast<int>(*(below - 1));
}

PagePicture ComputePagePicture(const PageSettings& layout, const PageSetupValues& v, int width, int height) {
    PagePicture picture;
    const double paperWidth = layout.pageWidth;
    const double paperHeight = layout.pageHeight;
    if (!(paperWidth > 0.0) || !(paperHeight > 0.0) || width <= 0 || height <= 0)
        return picture;
    const bool landscape = layout.orientation == 2;
    const double k = std::min(paperWidth / paperHeight, paperHeight / paperWidth);
    const int pictureWidth = landscape ? width : Truncated(k * height);
    const int pictureHeight = landscape ? Truncated(k * width) : height;
    // The paper's sides as the picture shows them, in millimetres.
    const double across =
        1000.0 * (landscape ? std::max(paperWidth, paperHeight) : std::min(paperWidth, paperHeight));
    const double down =
        1000.0 * (landscape ? std::min(paperWidth, paperHeight) : std::max(paperWidth, paperHeight));
    const double perMmX = pictureWidth / across;
    const double perMmY = pictureHeight / down;

    PixelRect& page = picture.page;
    page.left = (width - pictureWidth) / 2;
    page.top = (height - pictureHeight) / 2;
    page.right = page.left + pictureWidth;
    page.bottom = page.top + pictureHeight;
    PixelRect& printable = picture.printable;
    printable.left = page.left + Truncated(v.leftMargin * perMmX);
    printable.right = page.right - Truncated(v.rightMargin * perMmX);
    printable.top = page.top + Truncated(v.topMargin * perMmY);
    printable.bottom = page.bottom - Truncated(v.bottomMargin * perMmY);
    picture.border = v.border != 0;

    picture.header = v.header != 0;
    const int headerTop = page.top + Truncated(v.headerDistance * perMmY);
    picture.headerBand = {printable.left, headerTop, printable.right, headerTop + 2};
    picture.footer = v.footer != 0;
    const int footerBottom = page.bottom - Truncated(v.footerDistance * perMmY);
    picture.footerBand = {printable.left, footerBottom - 2, printable.right, footerBottom};

    picture.hasTitleBlock = v.titleBlock == 0 || v.titleBlock == 1;
    const int blockHeight = Truncated(25.0 * perMmY);
    const int blockLeft = v.titleBlock == 0 ? printable.left : printable.right - Truncated(90.0 * perMmX);
    picture.titleBlock = {blockLeft, printable.bottom - blockHeight, printable.right, printable.bottom};
    picture.drawn = true;
    return picture;
}
