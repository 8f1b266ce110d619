// The page setup dialog's values and what its controls do to the page layout, without the dialog: filling
// from the layout, writing back on OK, the fields written at once, Fit, Center, Default, the scale spin's
// standard steps and the geometry of the page picture.
#pragma once

#include "document/PageSettings.h"

#include <string>

// The dialog's members in its units: margins, distances and the origin in millimetres, the scale n of 1 : n.
struct PageSetupValues {
    int printScale = 100;
    int border = 1;
    int footer = 0;
    int header = 0;
    int titleBlock = 1; // 0 big, 1 small, 2 none
    std::wstring footerText;
    std::wstring headerText;
    int originX = 0;
    int originZ = 0;
    int pageNumberInFooter = 0;
    int pageNumberInHeader = 0;
    float bottomMargin = 0.0f;
    float footerDistance = 0.0f;
    float headerDistance = 0.0f;
    float leftMargin = 0.0f;
    float rightMargin = 0.0f;
    float topMargin = 0.0f;
    int pageNumber = 0;
    int plotBlackAndWhite = 0;
    int psCompatible = 0;
};

// The control ids of the margin and distance edits.
enum PageSetupMarginId {
    LeftMarginId = 1067,
    TopMarginId = 1068,
    BottomMarginId = 1069,
    RightMarginId = 1070,
    HeaderDistanceId = 1098,
    FooterDistanceId = 1100,
};

constexpr int MinPrintScale = 1;
constexpr int MaxPrintScale = 2500;

// The dialog's values from the layout; the scale is the whole part of the effective scale.
PageSetupValues PageSetupFromLayout(PageSettings& layout, bool plotBlackAndWhite);
// OK: every value back into the layout. The stored scale becomes the dialog's; fitting is switched off only
// when it differs from scaleAtOpen, the effective scale the dialog was filled with.
void ApplyPageSetup(const PageSetupValues& values, double scaleAtOpen, PageSettings& layout);
// The values written while the dialog is open: one margin or distance by its control id (false for another
// id), the origin, the title-block flags.
bool WriteMargin(int controlId, const PageSetupValues& values, PageSettings& layout);
void WriteOrigin(const PageSetupValues& values, PageSettings& layout);
void WriteTitleBlock(const PageSetupValues& values, PageSettings& layout);
// "Fit": the fixed scale that fits the drawing, the drawing centred; the fields follow the layout, the origin
// fields become 0. Nothing without the layout's document.
void FitPageSetup(PageSetupValues& values, PageSettings& layout);
// "Center": the dialog's scale stored as it is (fitting untouched), the drawing centred, the origin fields 0.
void CenterPageSetup(PageSetupValues& values, PageSettings& layout);
// "&Default": the dialog's own defaults into layout and fields, then "Fit".
void DefaultPageSetup(PageSetupValues& values, PageSettings& layout);
// The scale spin: the next standard scale above (up) or below value, within 1 .. 2500.
int StepStandardScale(int value, bool up);

// A rectangle in pixels, right and bottom exclusive.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The page picture in a control of width x height pixels: the paper size and orientation of the layout, the
// margins, distances and flags of the dialog.
struct PagePicture {
    bool drawn = false; // false for a paper width or height of 0
    PixelRect page;
    PixelRect printable;
    bool border = true;
    bool hasTitleBlock = false;
    PixelRect titleBlock;
    bool header = false;
    PixelRect headerBand;
    bool footer = false;
    PixelRect footerBand;
};

PagePicture ComputePagePicture(const PageSettings& layout, const PageSetupValues& values, int width,
                               int height);
