// Protocol: the material table, the last table of the structural model chapter: elastic constants, thermal
// expansion, Poisson's ratio, density and the strengths by material type.
#include <algorithm>
#include <ios>

#include "core/DesignTables.h"
#include "core/Escape.h"
#include "core/Globals.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/Protocol.h"
#include "report/ReportAnchors.h"
#include "report/ReportCells.h"
#include "sections/ConcreteSection.h"

namespace {
// Whether name is one of the concrete classes of the design tables; every other name would read class 0.
bool IsConcreteClass(const std::wstring& name) {
    return ConcreteClassIndex(name) != 0 || name == L"C12/15";
}

// The report text that says a concrete material's name is no known concrete class.
constexpr int UnknownConcreteClassText = 399;
} // namespace

void Protocol::WriteMaterialTable(std::wostream& out) {
    const int P = Settings.Precision;
    out << HtmlNewLine << L"<a name=\"" << ReportAnchor::Materials << L"\"></a>" << HtmlNewLine
        << L"<table cellspacing=0>" << HtmlNewLine;
    out << HtmlRowBegin;
    HeadCell(out, HtmlHeadCellLeft, GetText(59), L":");
    for (const auto& [first, second] : {std::pair{60, 61}, {62, 63}, {64, 65}, {66, 67}})
        HeadCell(out, HtmlHeadCellCenter, GetText(first), HtmlBreak, GetText(second));
    HeadCell(out, HtmlHeadCellCenter, GetText(68));
    HeadCell(out, L"<th colspan=4 align=center>", GetText(69), HtmlBreak, L"[MN/m<sup>2</sup>]");
    out << HtmlRowEnd << HtmlNewLine;
    out << HtmlRowBegin << HtmlEmptyHeadCell;
    for (const wchar_t* heading : {L"E [kN/m<sup>2</sup>]", L"G [kN/m<sup>2</sup>]", L"\u03B1 T [1/K]",
                                   L"\u03BD", L"\u03C1 kg/m<sup>3</sup>", L"f<sub>yk</sub> ; f<sub>mk</sub>",
                                   L"f<sub>vk</sub>", L"f<sub>tk</sub>", L"f<sub>ck</sub>"})
        HeadCell(out, HtmlHeadCellCenter, heading);
    out << HtmlRowEnd << HtmlNewLine;

    for (const Material* material : Model.Materials) {
        const int type = material->Type;
        out << HtmlRowBegin << HtmlNewLine;
        DataCell(out, HtmlCellLeft, EscapeMarkup(material->Name));
        out.precision(std::max(P, 2));
        DataCell(out, HtmlCellCenter, material->E);
        DataCell(out, HtmlCellCenter, material->GetShearModulus());
        out.precision(8);
        DataCell(out, HtmlCellCenter, material->AlphaT);
        out << std::showpoint;
        out.precision(std::max(P, 2));
        DataCell(out, HtmlCellCenter, material->nue);
        DataCell(out, HtmlCellCenter, material->Rho);

        if (type == Material::TypeSteel || type == Material::TypeTimber) {
            DataCell(out, HtmlCellCenter, material->fyk);
            DataCell(out, HtmlCellCenter, material->fvk);
        } else if (type == Material::TypeConcrete) {
            DataCell(out, HtmlCellCenter, L"f<sub>yk</sub>=", Globals.RC.fyk);
            DataCell(out, HtmlCellCenter, L"f<sub>yd</sub>=", GetReinforcementFyd());
        } else {
            out << HtmlEmptyCell << HtmlEmptyCell;
        }

        if (type == Material::TypeTimber) {
            DataCell(out, HtmlCellCenter, material->ftk);
            DataCell(out, HtmlCellCenter, material->fck);
        } else if (type == Material::TypeConcrete && IsConcreteClass(material->Name)) {
            const int cls = ConcreteClassIndex(material->Name);
            const double fck = DesignTables.ConcreteClasses.Get(0, cls);
            DataCell(out, HtmlCellCenter, L"f<sub>ck</sub>=", fck, L"; ", L"f<sub>cd</sub>=",
                     fck * Globals.RC.Alpha / Globals.RC.gammaConcrete);
            DataCell(out, HtmlCellCenter, L"\u03C4<sub>rd</sub>=", DesignTables.ConcreteClasses.Get(1, cls));
        } else if (type == Material::TypeConcrete) {
            // No class of the design tables: its values would be another class's.
            DataCell(out, HtmlCellCenter, GetText(UnknownConcreteClassText));
            out << HtmlEmptyCell;
        } else if (type == Material::TypeSteel) {
            out.precision(std::max(P, 4));
            DataCell(out, HtmlCellCenter, HtmlEpsilon, L"=", material->GetEpsilon());
            out.precision(P);
            out << HtmlEmptyCell;
        } else {
            out << HtmlEmptyCell << HtmlEmptyCell;
        }
        out << HtmlRowEnd;
    }
    out << HtmlTableEnd << HtmlBreak << HtmlNewLine;
}
