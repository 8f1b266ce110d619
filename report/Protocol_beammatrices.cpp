// Protocol: the beam matrices chapter: per element its end displacements in local axes and, per tile, the
// values of the transfer-matrix calculation of the last analysed row. Fixed English words, kN and m.
#include "core/Escape.h"
#include "element/PowerSeries.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/Protocol.h"
#include "report/ReportAnchors.h"
#include "report/ReportStream.h"
#include "report/ResultTables.h"

void Protocol::WriteBeamMatrices() {
    ReportStream out;
    SetNumberFormat(out, Settings.GetDecimals());
    out << HtmlNewLine << HtmlNewLine << L"<a name=\"" << ReportAnchor::BeamMatrices
        << L"\"><h4>Beam Matrices:</h4></a>" << HtmlNewLine << HtmlNewLine;
    for (const VexaBeam* beam : Model.Beams) {
        const std::wstring name = EscapeMarkup(beam->Name);
        out << L"<a name=\"" << EscapeMarkup(ReportAnchor::BeamMatrices + beam->Name) << L"\">Element: "
            << name << L"</a>" << HtmlNewLine << L"<br>" << HtmlNewLine;
        out << L"Element end displacements (in local coordinates) [mm],[mrad]:<br>" << HtmlNewLine;
        const wchar_t* const ends[] = {L"x1: ", L"z1: ", L"yy1: ", L"x2: ", L"z2: ", L"yy2: "};
        for (int i = 0; i < 6; ++i)
            out << ends[i] << beam->LocalEndDisplacements.Get(i, 0) * 1000.0 << L" ";
        for (int t = 0; t < beam->Tiles.GetCount(); ++t) {
            const TiledVexaBeam& tile = *beam->Tiles.GetAt(t);
            const double l = tile.Length, N2 = tile.Compression;
            const double B = tile.E * tile.I, D = tile.E * tile.A, S = tile.G * tile.Av;
            const double gamma = 1.0 / (1.0 - N2 / S);
            const double K = -gamma * N2 / B;
            double b[5];
            for (int j = 0; j < 5; ++j)
                b[j] = PowerSeriesSum(K, l, j);
            const double a1 = PowerOverFactorial(l, 1);
            out << L"<br>" << HtmlNewLine << L"<table cellspacing=0>" << HtmlNewLine << L"<tr>"
                << L"<td colspan=5 rowspan=7>";
            out << L"E = " << tile.E << L" kN/m<sup>2</sup>, " << L"I = " << tile.I * 1e8
                << L" cm<sup>4</sup>, " << L"B = E*I = " << B << L" kNm<sup>2</sup>,<br>" << L"A = "
                << tile.A * 1e4 << L" cm<sup>2</sup>, " << L"D = E*A = " << D << L" kN, " << L"G = " << tile.G
                << L" kN/m<sup>2</sup>,<br>" << L"A<sub>(shear)</sub> = " << tile.Av * 1e4
                << L" cm<sup>2</sup>, " << L"S = G*A<sub>(shear)</sub> = " << S << L" kN, " << L"length = "
                << l << L" m,<br>" << L"N2 = " << N2 << L" kN, " << L"gamma = 1/(1-N2/S) = " << gamma << L", "
                << L"K = -gamma*N2/B = " << K << L"<br>";
            for (int j = 0; j < 5; ++j)
                out << L"b<sub>" << j << L"</sub>: " << b[j] << L" ";
            out << L"<br>";
            out << L"b<sub>2</sub>/B: " << b[2] / B * 1e6 << L", " << L"gamma*b<sub>2</sub>/B: "
                << gamma * b[2] / B * 1e6 << L", " << L"b<sub>1</sub>/B: " << b[1] / B * 1e6 << L"<br>"
                << L"b<sub>3</sub>/B-b<sub>1</sub>/S: " << (b[3] / B - b[1] / S) * 1e6 << L", " << L"K*b1: "
                << K * b[1] * 1e6 << L", " << L"a1/D: " << a1 / D * 1e6 << L"</td>";
            out << L"<th>" << L"S<sub>" << t << L"</sub>:" << L"</th>" << L"<th>" << L"z<sub>" << t
                << L",l</sub> =<br>" << L"z<sub>" << t - 1 << L",r</sub> + " << L"S<sub>" << t << L"</sub>"
                << L"<br>[1.0E-3]" << L"</th>" << HtmlNewLine << L"<th>" << L"L<sub>" << t << L"</sub>:"
                << L"<br>[1.0E-3]" << L"</th>" << HtmlNewLine << L"</tr>" << HtmlNewLine;
            for (int k = 0; k < 6; ++k)
                out << L"<tr>" << L"<td align=right>" << tile.JumpVector.Get(k, 0) << L"</td>"
                    << L"<td align=right>" << tile.StartState.Get(k, 0) * 1000.0 << L"</td>"
                    << L"<td align=right>" << tile.TileLoadVector.Get(k, 0) * 1000.0 << L"</td>" << L"</tr>"
                    << HtmlNewLine;
            out << L"<tr>" << L"<th colspan=6>" << L"A<sub>" << t << L"</sub> [1.0E-6]:" << HtmlNewLine
                << L"</th>" << L"<th colspan=2>" << L"z<sub>" << t << L",r</sub> = " << L"A<sub>" << t
                << L"</sub> * " << L"z<sub>" << t << L",l</sub> + " << L"L<sub>" << t << L"</sub>"
                << L" [1.0E-3]" << L"</th>" << L"</tr>";
            out << L"<tr>" << L"<th>z</th><th>yy</th><th>M</th><th>V</th><th>N</th><th>x</th>"
                << HtmlEmptyCell << HtmlEmptyCell << L"</tr>";
            for (int k = 0; k < 6; ++k) {
                out << L"<tr>" << HtmlNewLine;
                for (int j = 0; j < 6; ++j)
                    out << L"<td align=right>" << tile.TransferMatrix.Get(k, j) * 1e6 << L"</td>";
                out << HtmlEmptyCell << L"<td align=right>" << tile.EndState.Get(k, 0) * 1000.0 << L"</td>"
                    << L"</tr>" << HtmlNewLine;
            }
            out << L"</table><br>" << HtmlNewLine;
        }
    }
    Settings.DocumentText += out.str();
}
