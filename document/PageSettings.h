// PageSettings: the page layout of a document — paper size and printer resolution, margins, header and
// footer, frame and title block with their texts, the drawing's offset on the page, and the print scale 1 :
// n, fixed or fitted to the drawing. Lengths are metres on paper; printer units are device units. Stored in
// the document file's [PAGESETTINGS] section. Qt-free; the page decorations of a printed page are drawn
// through the view's drawing interface (PageSettings_decorations.cpp, with the document).
#pragma once
#include "core/Pt.h"

#include <iosfwd>
#include <string>
#include <utility>

class DrawView;
namespace gfx {
class DeviceContext;
}

// What the page layout needs of its document: the extents of the drawing on visible layers.
class PageDocument {
public:
    virtual ~PageDocument() = default;
    virtual Pt GetExtentsMax() = 0;
    virtual Pt GetExtentsMin() = 0;
    // GetExtentsMin and GetExtentsMax together, which a document may find in one pass over its objects.
    virtual std::pair<Pt, Pt> GetExtentsMinMax() { return {GetExtentsMin(), GetExtentsMax()}; }
    // Width and height of the drawing box without limits (each at least 0.3 times the other).
    virtual std::pair<double, double> GetDrawingExtents(bool limits) = 0;
};

// A rectangle in printer device units.
struct PrintableRect {
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;
};

class PageSettings {
public:
    PageSettings();

    void SetDefaults();
    PrintableRect GetPrintableRect() const;
    double GetPrintScale();
    void SetScale(double n);
    void FitToPage(PageDocument& doc);
    void CenterDrawing(PageDocument& doc);
    Pt GetOrigin() const { return origin; }
    std::wstring GetElementText() const;
    std::wstring GetEngineerText() const { return engineer; }
    std::wstring GetHeaderText() const { return headerText; }
    std::wstring GetFooterText() const { return footerText; }
    void SetContentTitle(const std::wstring& text) { contentTitle = text; }
    std::wstring GetContentTitle() const { return contentTitle; }
    // Frame, footer, header, signature and title blocks of a printed page, in the printer units of the
    // layout.
    void DrawDecorations(DrawView& view, gfx::DeviceContext& dc);
    // The fitted scale is recomputed at the next GetPrintScale (each drawing pass).
    void InvalidateFittedScale() { fittedScaleValid = false; }

    // The value line and the six text lines of [PAGESETTINGS]; the caller writes the section header and
    // legend.
    void WriteText(std::wostream& out) const;
    // Fields newer than the file version being read (ProgramPaths) keep or take their old-file values. A
    // value that cannot be read takes its default and the others are read; gives that damage, empty for an
    // intact line. A text line beyond the reader's limit is cut and the cut noted on the stream
    // (ReadLineCut).
    std::wstring ReadText(std::wistream& in);

    static constexpr double StandardScales[] = {1,   2,   5,   10,  20,  25,   50,   75,  100,
                                                125, 150, 250, 500, 750, 1000, 2000, 2500};

    PageDocument* document = nullptr; // not owned
    std::wstring signature;
    std::wstring company;
    std::wstring engineer;
    std::wstring project;
    std::wstring element;
    std::wstring contentTitle;
    std::wstring headerText;
    std::wstring footerText;
    bool PSCompatible = false;
    int bigTitleBlock = 0;
    int smallTitleBlock = 1;
    int border = 1;
    int footer = 0;
    int header = 0;
    int pageNumberInFooter = 0;
    int pageNumberInHeader = 0;
    double pageWidth = 0.21;
    double pageHeight = 0.297;
    double leftMargin = 0.015;
    double rightMargin = 0.01;
    double topMargin = 0.015;
    double bottomMargin = 0.015;
    double footerDistance = 0.01;
    double headerDistance = 0.01;
    double offsetX = 0.003;
    double offsetY = 0.003;
    Pt origin;
    int orientation = 1; // 1 portrait, 2 landscape
    double unitsPerMetreX = 300.0 / 0.0254;
    double unitsPerMetreY = 300.0 / 0.0254;
    double printScale = 100.0;
    bool fitted = true;
    double fittedScale = 1.0;
    bool fittedScaleValid = false;
    int pageNumber = 0;

private:
    // Width and height of the printable area in metres, less the title blocks that are on.
    std::pair<double, double> UsableArea() const;
};
