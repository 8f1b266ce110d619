// Protocol: the steel section table of the structural model chapter: per steel section the stacked
// dimensions, radii, centroid, areas, moduli, radii of gyration with buckling curves, slenderness, torsion
// and warping constants, shape ratios and cross-section classes, the values of the bending axis in bold.
#include <algorithm>
#include <vector>

#include "core/Escape.h"
#include "core/Globals.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/Protocol.h"
#include "report/ReportCells.h"
#include "sections/SteelSectionHollowRect.h"
#include "sections/SteelSectionI.h"
#include "sections/SteelSectionIPN.h"
#include "sections/SteelSectionO.h"
#include "sections/SteelSectionT.h"

namespace {
// The lines of a heading stack, separated by line breaks.
void StackHead(std::wostream& out, std::initializer_list<std::wstring> lines) {
    // Lines are written as markup, without escaping. An empty line still takes its break, so
    // callers pass empty strings to keep the lines below level with those of the neighbouring
    // stacks.
    out << HtmlHeadCellCenter;
    bool first = true;
    for (const std::wstring& line : lines) {
        // The break goes before each line but the first, so a stack of one line has none.
        if (!first)
            out << HtmlBreak;
        out << line;
        first = false;
    }
    out << HtmlHeadCellEnd;
}

// The dimension and radius lines that depend on the section class, in m; an empty radius line is a
// non-breaking space.
struct ClassLines {
    // The lines below h and b in the dimension stack: web and flange thickness, or the wall
    // thickness twice for hollow sections.
    double third = 0.0;
    double fourth = 0.0;
    std::vector<double> radii;
    int emptyRadii = 0; // non-breaking spaces after the radii
};

ClassLines LinesOf(Section& section) {
    // The first cast that fits decides, so a class derived from another one tested here has to
    // come before its base. A section that fits none keeps zero thicknesses and no radius lines.
    ClassLines lines;
    if (auto* t = dynamic_cast<SteelSectionT*>(&section)) {
        lines = {t->tw, t->tf, {t->r1, t->r2, t->r3}, 0};
    } else if (auto* ipn = dynamic_cast<SteelSectionIPN*>(&section)) { // IPN and U
        lines = {ipn->tw, ipn->tf, {ipn->r, ipn->r2}, 0};
    } else if (auto* i = dynamic_cast<SteelSectionI*>(&section)) { // I and UPE
        // There is just one radius, so a blank line stands in for the second and the centroid
        // distances keep their lines beside the heading.
        lines = {i->tw, i->tf, {i->r}, 1};
    } else if (auto* o = dynamic_cast<SteelSectionO*>(&section)) {
        // For a round tube the centroid lies one outer radius from the edge, so that distance
        // serves as the radius: 0.05 m with a wall of 0.004 m gives radii of 50 and 46 mm.
        const double outer = o->GetZs();
        lines = {o->t, o->t, {outer, outer - o->t}, 0};
    } else if (auto* hollow = dynamic_cast<SteelSectionHollowRect*>(&section)) { // rectangle and square
        lines = {hollow->t, hollow->t, {hollow->GetOuterRadius(), hollow->GetInnerRadius()}, 0};
    }
    return lines;
}

const wchar_t* CurveLetter(int curve) {
    static const wchar_t* const letters[] = {L"a", L"b", L"c", L"d"};
    // Curves 1 to 4 become a to d. Other numbers give an empty text, and the line in the stack
    // stays blank.
    return curve >= 1 && curve <= 4 ? letters[curve - 1] : L"";
}
} // namespace

// Two heading rows and each data row have eleven cells, nine of them stacks whose lines correspond
// by position. A value added to or moved within one stack needs the same change in its heading
// stacks.
void Protocol::WriteSteelSectionTable(std::wostream& out) {
    const auto T = [this](int n) { return GetText(n); };
    const std::wstring& BR = HtmlBreak;
    // Changes only the symbols in the second heading row; the values are the same either way.
    const bool eurocode = IsEurocode();
    out << L"<table cellspacing=0>" << HtmlNewLine << HtmlRowBegin;
    // Spans the two cells for series and name.
    HeadCell(out, L"<th colspan=2 align=left>", T(32), L":");
    StackHead(out, {T(25), T(41), T(38) + L"/" + T(285), T(286)});
    StackHead(out, {T(287), L"", T(290), T(291)});
    StackHead(out, {T(26), T(27), L"", T(28), T(29)});
    StackHead(out, {T(33), T(34), T(405)});
    StackHead(out, {T(30), T(31), T(406)});
    StackHead(out, {T(288), T(289), T(379), T(380)});
    StackHead(out, {T(385), T(386), T(387), T(388)});
    StackHead(out, {HtmlNbsp});
    StackHead(out, {T(378), L"S235", HtmlNbsp, HtmlNbsp});
    out << HtmlRowEnd << HtmlNewLine;

    out << HtmlRowBegin;
    HeadCell(out, HtmlHeadCell, HtmlNbsp);
    HeadCell(out, HtmlHeadCell, HtmlNbsp);
    if (eurocode)
        StackHead(out, {L"h", L"b", L"t<sub>w</sub>", L"t<sub>f</sub>", L"[mm]"});
    else
        StackHead(out, {L"h", L"b", L"s", L"t", L"[mm]"});
    StackHead(out, {L"r<sub>1</sub>", L"r<sub>2</sub>", L"z<sub>s</sub>", L"y<sub>s</sub>", L"[mm]"});
    StackHead(out, {L"A<sub>x</sub>", L"A<sub>L</sub>", L"A<sub>vy</sub>", L"A<sub>vz</sub>",
                    L"[cm<sup>2</sup>];[m<sup>2</sup>/m]"});
    StackHead(out, {L"S<sub>yy</sub>", L"S<sub>zz</sub>", L"W<sub>pl.yy</sub>", L"W<sub>pl.zz</sub>",
                    L"[cm<sup>3</sup>]"});
    StackHead(out, {L"I<sub>yy</sub>", L"I<sub>zz</sub>", L"W<sub>yy</sub>", L"W<sub>zz</sub>",
                    L"[cm<sup>4</sup>];[cm<sup>3</sup>]" + BR});
    StackHead(out, {L"i<sub>yy</sub>", L"", L"i<sub>zz</sub>", L"", L"[cm]"});
    if (eurocode)
        StackHead(out, {L"d/t<sub>w</sub>", L"c/t<sub>f</sub>", L"I<sub>xx</sub>",
                        L"I<sub>w</sub>/10<sup>3</sup>", L"[cm<sup>4</sup>];[cm<sup>6</sup>]"});
    else
        StackHead(out, {L"h/s", L"b/t", L"I<sub>xx</sub>", L"I<sub>w</sub>/10<sup>3</sup>",
                        L"[cm<sup>4</sup>];[cm<sup>6</sup>]"});
    StackHead(out, {L"a", L"a<sub>Vy</sub>", L"a<sub>Vz</sub>", L"k<sub>M</sub>", HtmlNbsp});
    StackHead(out, {L"N<sub>x</sub>", L"M<sub>yy</sub>", L"M<sub>zz</sub>", L"d", HtmlNbsp});
    out << HtmlRowEnd;

    // The usual number of decimals. Stacks that need another precision set it and return to this
    // one, because the setting stays on the stream.
    const int P = Settings.Precision;
    out.precision(P);
    for (Section* section : Model.Sections) {
        // Selects by a range of type numbers, so it depends on the steel types lying together
        // between these two constants.
        if (section->GetType() < Section::TypeSteelI || section->GetType() > Section::TypeSteelT)
            continue;
        Section& s = *section;
        // Rotation only moves the bold marks from the y values to the z values. Numbers and their
        // lines stay where they are.
        const bool rotated = s.IsRotated();
        // Bold marks the values of the section's bending axis.
        const auto bold = [&out](bool on, double value) {
            if (on)
                out << HtmlBold << value << HtmlBoldEnd;
            else
                out << value;
        };
        const ClassLines lines = LinesOf(s);
        const auto* i = dynamic_cast<const SteelSectionI*>(&s);
        // The pointer is tested before the call because the cast gives null for other classes. For
        // a half section half of h is shown, so 0.3 m reads 150.0 mm.
        const bool half = s.GetType() == Section::TypeSteelI && i && i->IsHalfSection();

        out << HtmlRowBegin;
        DataCell(out, HtmlCellLeft, EscapeMarkup(s.GetSeries()));
        DataCell(out, HtmlCellCenter, EscapeMarkup(s.GetName()));

        // One decimal for the millimetre values of this stack and the next.
        out.precision(1);
        DataCell(out, HtmlCellCenter, (half ? s.h / 2.0 : s.h) * 1000.0, BR, s.b * 1000.0, BR,
                 lines.third * 1000.0, BR, lines.fourth * 1000.0);

        out << HtmlCellCenter;
        // Each radius brings its own break, so the centroid distances can follow directly.
        for (const double radius : lines.radii)
            out << radius * 1000.0 << BR;
        for (int k = 0; k < lines.emptyRadii; ++k)
            out << HtmlNbsp << BR;
        bold(!rotated, s.GetZs() * 1000.0);
        out << BR;
        bold(rotated, s.GetYs() * 1000.0);
        out << HtmlCellEnd;

        out.precision(P);
        out << HtmlCellCenter;
        // The area does not depend on the bending axis and is bold in either case. The factor
        // turns m² into cm²: 0.00538 gives 53.8.
        bold(true, s.GetA() * 1e4);
        // The perimeter stays in m²/m and is a small number, so it gets at least three decimals;
        // it is not bold.
        out.precision(std::max(P, 3));
        out << BR << s.GetPerimeter();
        out.precision(P);
        out << BR;
        bold(rotated, s.GetAvy() * 1e4);
        out << BR;
        bold(!rotated, s.GetAvz() * 1e4);
        out << HtmlCellEnd;

        out << HtmlCellCenter;
        // From m³ to cm³, as for all four moduli in this stack.
        bold(!rotated, s.GetSy() * 1e6);
        out << BR;
        bold(rotated, s.GetSz() * 1e6);
        out.precision(std::max(P, 3));
        // The bold mark of a plastic modulus opens before its line break.
        out << (rotated ? L"" : HtmlBold.c_str()) << BR << s.GetWply() * 1e6
            << (rotated ? L"" : HtmlBoldEnd.c_str());
        // The z axis reverses the test, so exactly one of the two plastic moduli is bold.
        out << (rotated ? HtmlBold.c_str() : L"") << BR << s.GetWplz() * 1e6
            << (rotated ? HtmlBoldEnd.c_str() : L"");
        out.precision(P);
        out << HtmlCellEnd;

        out << HtmlCellCenter;
        // Second moments of area go from m⁴ to cm⁴ with 1e8, while the elastic moduli below them
        // need 1e6.
        bold(!rotated, s.GetIy() * 1e8);
        out << BR;
        bold(rotated, s.GetIz() * 1e8);
        out << BR;
        bold(!rotated, s.GetWy() * 1e6);
        out << BR;
        bold(rotated, s.GetWz() * 1e6);
        out << HtmlCellEnd;

        out.precision(std::max(P, 3));
        // The buckling curve letter stands under the radius of gyration of its axis: the argument
        // true belongs to y, false to z.
        out << HtmlCellCenter << s.GetRadiusY() * 100.0 << BR << CurveLetter(s.GetBucklingCurve(true)) << BR
            << s.GetRadiusZ() * 100.0 << BR;
        out.precision(P);
        out << CurveLetter(s.GetBucklingCurve(false)) << HtmlCellEnd;

        // The warping constant is headed in thousands of cm⁶: m⁶ to cm⁶ is 1e12, divided by 10³
        // leaves 1e9. A value of 1.26e-7 m⁶ reads as 126.
        DataCell(out, HtmlCellCenter, s.GetWebSlenderness(), BR, s.GetFlangeSlenderness(), BR,
                 s.GetIt() * 1e8, BR, s.GetIw() * 1e9);

        // Ratios of the section's parts are small numbers, so at least four decimals are kept.
        out.precision(std::max(P, 4));
        DataCell(out, HtmlCellCenter, HtmlNbsp, s.GetWebAreaRatio(), BR, s.GetAvyRatio(), BR, s.GetAvzRatio(),
                 BR, s.GetWebPlasticRatio());
        out.precision(P);

        // Classes for S235 (epsilon 1, fy 235 N/mm²) in pure compression, pure bending about y and about z.
        out << HtmlCellCenter << s.GetSectionClass(1.0, -1.0, 0.0, 0.0, 235.0) << BR
            << s.GetSectionClass(1.0, 0.0, 1.0, 0.0, 235.0) << BR
            << s.GetSectionClass(1.0, 0.0, 0.0, 1.0, 235.0) << BR;
        // The web depth closes the stack of classes, in mm with one decimal; the usual precision
        // is restored for the next section.
        out.precision(1);
        out << s.GetWebDepth() * 1000.0 << HtmlCellEnd;
        out.precision(P);
        out << HtmlRowEnd << HtmlNewLine;
    }
    out << HtmlTableEnd << HtmlBreak << HtmlNewLine;
}
