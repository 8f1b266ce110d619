// Protocol: the generic, timber, concrete rectangle and concrete T-beam section tables of the structural
// model chapter, in centimetre units: one row per section of the table's type, in the model's order.
#include <functional>

#include "core/Escape.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/Protocol.h"
#include "report/ReportCells.h"
#include "sections/ConcreteSectionRect.h"
#include "sections/ConcreteSectionT.h"

namespace {
// A heading cell of two lines.
void TwoLineHead(std::wostream& out, const std::wstring& first, const std::wstring& second) {
    HeadCell(out, HtmlHeadCellCenter, first, HtmlBreak, second);
}

// The rows of every section of one type: series code, name, then the table's value cells.
void WriteSectionRows(std::wostream& out, const FrameModel& model, int type,
                      const std::function<void(Section&)>& values) {
    out.precision(2);
    for (Section* section : model.Sections) {
        if (section->GetType() != type)
            continue;
        out << HtmlNewLine << HtmlRowBegin;
        DataCell(out, HtmlCellLeft, EscapeMarkup(section->GetSeries()));
        DataCell(out, HtmlCellCenter, EscapeMarkup(section->GetName()));
        values(*section);
        out << HtmlRowEnd << HtmlNewLine;
    }
    out << HtmlTableEnd << HtmlBreak << HtmlNewLine;
}

void ValueCells(std::wostream& out, std::initializer_list<double> values) {
    for (const double value : values)
        DataCell(out, HtmlCellCenter, value);
}
} // namespace

void Protocol::WriteGenericSectionTable(std::wostream& out) {
    out << L"<table cellspacing=0>" << HtmlNewLine << HtmlRowBegin;
    HeadCell(out, L"<th colspan=2 align=left>", GetText(24), L":");
    HeadCell(out, HtmlHeadCellCenter, GetText(25));
    for (const auto& [first, second] : {std::pair{290, 291}, {26, 27}, {28, 29}, {30, 31}})
        TwoLineHead(out, GetText(first), GetText(second));
    out << HtmlRowEnd << HtmlNewLine;
    out << HtmlRowBegin;
    HeadCell(out, HtmlHeadCell, HtmlNbsp);
    HeadCell(out, HtmlHeadCell, HtmlNbsp);
    for (const wchar_t* heading : {L"[cm]", L"z<sub>s</sub> [cm]", L"A<sub>x</sub> [cm<sup>2</sup>]",
                                   L"A<sub>vz</sub> [cm<sup>2</sup>]", L"I<sub>yy</sub> [cm<sup>4</sup>]"})
        HeadCell(out, HtmlHeadCellCenter, heading);
    out << HtmlRowEnd;
    WriteSectionRows(out, Model, Section::TypeGeneric, [&](Section& s) {
        ValueCells(out, {s.h * 100.0, s.GetZs() * 100.0, s.GetA() * 1e4, s.GetAvz() * 1e4, s.GetIy() * 1e8});
    });
}

void Protocol::WriteTimberSectionTable(std::wostream& out) {
    out << L"<table cellspacing=0>" << HtmlNewLine << HtmlRowBegin;
    HeadCell(out, L"<th colspan=2 align=left>", GetText(40), L":");
    HeadCell(out, HtmlHeadCellCenter, GetText(25));
    HeadCell(out, HtmlHeadCellCenter, GetText(41), HtmlBreak);
    for (const auto& [first, second] : {std::pair{26, 27}, {28, 29}, {33, 34}, {30, 31}})
        TwoLineHead(out, GetText(first), GetText(second));
    out << HtmlRowEnd;
    out << HtmlRowBegin << HtmlEmptyHeadCell << HtmlEmptyHeadCell;
    for (const wchar_t* heading :
         {L"[cm]", L"[cm]", L"A<sub>x</sub> [cm<sup>2</sup>]", L"A<sub>vz</sub> [cm<sup>2</sup>]",
          L"S<sub>yy</sub> [cm<sup>3</sup>]", L"I<sub>yy</sub> [cm<sup>4</sup>]"})
        HeadCell(out, HtmlHeadCellCenter, heading);
    out << HtmlRowEnd;
    WriteSectionRows(out, Model, Section::TypeTimberRect, [&](Section& s) {
        ValueCells(out, {s.h * 100.0, s.b * 100.0, s.GetA() * 1e4, s.GetAvz() * 1e4, s.GetSy() * 1e6,
                         s.GetIy() * 1e8});
    });
}

void Protocol::WriteConcreteRectTable(std::wostream& out) {
    out << L"<table cellspacing=0>" << HtmlNewLine << HtmlRowBegin;
    HeadCell(out, L"<th colspan=2 align=left>", GetText(42), L":");
    HeadCell(out, HtmlHeadCellCenter, GetText(43));
    HeadCell(out, HtmlHeadCellCenter, GetText(41), HtmlBreak);
    for (const auto& [first, second] :
         {std::pair{26, 27}, {28, 29}, {33, 34}, {30, 31}, {345, 346}, {44, 45}, {46, 47}, {48, 49}})
        TwoLineHead(out, GetText(first), GetText(second));
    out << HtmlRowEnd << HtmlNewLine;
    out << HtmlRowBegin << HtmlEmptyHeadCell << HtmlEmptyHeadCell;
    for (const wchar_t* heading :
         {L"[cm]", L"[cm]", L"A<sub>x</sub> [cm<sup>2</sup>]", L"A<sub>vz</sub> [cm<sup>2</sup>]",
          L"S<sub>yy</sub> [cm<sup>3</sup>]", L"I<sub>yy</sub> [cm<sup>4</sup>]", L"i<sub>yy</sub> [cm]",
          L"d<sub>2</sub> [cm]", L"d<sub>1</sub> [cm]"})
        HeadCell(out, HtmlHeadCellCenter, heading);
    out << HtmlEmptyHeadCell << HtmlRowEnd;
    WriteSectionRows(out, Model, Section::TypeConcreteRect, [&](Section& s) {
        const auto* concrete = dynamic_cast<const ConcreteSection*>(&s);
        const double d1 = concrete ? concrete->d1 : 0.0;
        const double d2 = concrete ? concrete->d2 : 0.0;
        ValueCells(out, {s.h * 100.0, s.b * 100.0, s.GetA() * 1e4, s.GetAvz() * 1e4, s.GetSy() * 1e6,
                         s.GetIy() * 1e8, s.GetRadiusY() * 100.0, d2 * 100.0, d1 * 100.0});
        std::wstring mode;
        if (concrete && concrete->IsColumn() && concrete->IsModelColumn() && concrete->IsSway())
            mode = GetText(354) + L", " + GetText(355) + L" (" + GetText(358) + L")";
        else if (concrete && concrete->IsColumn() && concrete->IsModelColumn())
            mode = GetText(354) + L", " + GetText(365) + GetText(356) + L" (" + GetText(357) + L")";
        else if (concrete && concrete->IsColumn())
            mode = GetText(51) + L" A<sub>s1</sub>=A<sub>s2</sub>";
        else if (s.IsSlab())
            mode = GetText(367);
        else
            mode = GetText(50);
        DataCell(out, HtmlCellCenter, mode);
    });
}

void Protocol::WriteConcreteTTable(std::wostream& out) {
    out << L"<table cellspacing=0>" << HtmlNewLine << HtmlRowBegin;
    HeadCell(out, L"<th colspan=2 align=left>", GetText(52), L":");
    HeadCell(out, HtmlHeadCellCenter, GetText(43));
    for (const int text : {53, 54, 55})
        HeadCell(out, HtmlHeadCellCenter, GetText(text), HtmlBreak);
    for (const auto& [first, second] :
         {std::pair{26, 27}, {28, 29}, {33, 34}, {30, 31}, {44, 45}, {46, 47}, {290, 291}})
        TwoLineHead(out, GetText(first), GetText(second));
    out << HtmlRowEnd << HtmlNewLine;
    out << HtmlRowBegin << HtmlEmptyHeadCell << HtmlEmptyHeadCell;
    for (const wchar_t* heading : {L"[cm]", L"[cm]", L"[cm]", L"[cm]", L"A<sub>x</sub> [cm<sup>2</sup>]",
                                   L"A<sub>vz</sub> [cm<sup>2</sup>]", L"S<sub>yy</sub> [cm<sup>3</sup>]",
                                   L"I<sub>yy</sub> [cm<sup>4</sup>]", L"d<sub>2</sub> [cm]",
                                   L"d<sub>1</sub> [cm]", L"e<sub>1</sub> [cm]"})
        HeadCell(out, HtmlHeadCellCenter, heading);
    out << HtmlRowEnd;
    WriteSectionRows(out, Model, Section::TypeConcreteT, [&](Section& s) {
        auto* beam = dynamic_cast<ConcreteSectionT*>(&s);
        if (!beam)
            return;
        ValueCells(out, {s.h * 100.0, beam->hf * 100.0, beam->bw * 100.0, beam->beff * 100.0, s.GetA() * 1e4,
                         s.GetAvz() * 1e4, s.GetSy() * 1e6, s.GetIy() * 1e8, beam->d2 * 100.0,
                         beam->d1 * 100.0, beam->GetCentroidDepth() * 100.0});
    });
}
