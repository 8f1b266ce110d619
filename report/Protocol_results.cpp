// Protocol: the three structural-response chapters: one section per load case and per combination, and the
// envelope section, each calling the table writers of its row as the report settings ask.
#include "core/Escape.h"
#include "core/Format.h"
#include "model/FrameModel.h"
#include "report/HtmlFragments.h"
#include "report/Protocol.h"
#include "report/ReportAnchors.h"
#include "report/ReportStream.h"
#include "report/ResultTables.h"

std::wstring Protocol::RowLabel(int row, const std::wstring& lead, const std::wstring& minimum,
                                const std::wstring& maximum) const {
    switch (KindOfRow(Model, row)) {
    case RowKind::LoadCase:
        return lead + GetText(81) + L": " + EscapeMarkup(RowName(Model, row));
    case RowKind::Minimum:
        return minimum;
    case RowKind::Maximum:
        return maximum;
    case RowKind::Combination:
        return lead + GetText(114) + L": " + EscapeMarkup(RowName(Model, row));
    }
    return {};
}

namespace {
// The tables of one load case or combination, by its four switches and the choice of places.
struct RowTables {
    bool reactions, internalForces, beamDisplacements, nodeDisplacements;
};

void WriteRowTables(Protocol& report, int row, const RowTables& tables, bool specificPoints) {
    if (tables.reactions) {
        report.WriteReactions(row);
        report.WriteFoundations(row);
    }
    if (tables.internalForces) {
        if (specificPoints)
            report.WriteInternalForcesAtSpecificPoints(row);
        else
            report.WriteInternalForces(row);
    }
    if (tables.beamDisplacements) {
        if (specificPoints)
            report.WriteBeamDisplacementsAtSpecificPoints(row);
        else
            report.WriteBeamDisplacements(row);
    }
    if (tables.nodeDisplacements)
        report.WriteNodeDisplacements(row);
}

std::wstring HeadingAnchor(const std::wstring& name) {
    return L"<a name=\"" + EscapeMarkup(name) + L"\"><h4>";
}
} // namespace

void Protocol::WriteLoadCaseResponses() {
    const RowTables tables{Settings.LCaseReac, Settings.LCaseMom, Settings.LCaseBdisp, Settings.LCaseNdisp};
    for (int i = 0; i < Model.GetLoadCaseCount(); ++i) {
        const LoadCase* loadCase = Model.GetLoadCase(i);
        Settings.DocumentText += HeadingAnchor(ReportAnchor::LoadCaseResponse + loadCase->Name) +
                                 GetText(108) + L" - " + loadCase->GetTypeLabel() + L"</h4></a>";
        WriteRowTables(*this, i, tables, Settings.SpecificPoints);
        Settings.DocumentText += HtmlRule;
    }
}

void Protocol::WriteCombinationResponses() {
    const RowTables tables{Settings.LCombReac, Settings.LCombMom, Settings.LCombBdisp, Settings.LCombNdisp};
    const int nLC = Model.GetLoadCaseCount();
    for (int k = 0; k < Model.GetLoadCombinationCount(); ++k) {
        const LoadCombination* combination = Model.GetLoadCombination(k);
        Settings.DocumentText += HeadingAnchor(ReportAnchor::CombinationResponse + combination->Name) +
                                 GetText(108) + L" - " + EscapeMarkup(combination->Name) +
                                 L" <sub>d</sub> = " + EscapeMarkup(combination->GetFormula()) + L"</h4></a>";
        WriteRowTables(*this, nLC + 2 + k, tables, Settings.SpecificPoints);
        Settings.DocumentText += HtmlRule;
    }
}

std::wstring Protocol::PartialFactorLine() const {
    const DesignFactorSettings& d = Globals.Factors;
    const auto v = [](double factor) { return FormatNumber(factor, 3); };
    const std::wstring g = L"\u03B3<sub>";
    std::wstring line = GetText(71) + HtmlNewLine + L": \u03C8<sub>0</sub> = 1 ";
    line += L", " + g + L"G</sub> = " + v(d.gammaG_sup) + HtmlNewLine;
    if (d.StaticEquilibrium)
        line += L", " + g + L"G,sup</sub> = " + v(d.G_sup) + L", " + g + L"G,inf</sub> = " + v(d.G_inf);
    line += HtmlNewLine;
    line += L", " + g + L"Q</sub> = " + v(d.Q) + L", " + g + L"W</sub> = " + v(d.W) + L", " + g +
            L"S</sub> = " + HtmlNewLine + v(d.S) + L", " + g + L"A</sub> = " + v(d.A) + L", " + g +
            L"T</sub> = " + v(d.T) + L", " + g + L"Settl</sub> = " + v(d.Settl) + HtmlNewLine;
    line += L", " + g + L"O</sub> = " + v(d.O) + L", " + g + L"Ms</sub> = " + v(d.gammaMs) + L", " + g +
            L"Mt</sub> = " + HtmlNewLine + v(d.gammaMt);
    line += L", k<sub>mod,g</sub> = " + v(d.kmod_G) + L", k<sub>mod,q</sub> = " + v(d.kmod_Q) +
            L", k<sub>mod,s</sub> = " + v(d.kmod_S);
    return line;
}

void Protocol::WriteEnvelopeResponses() {
    const int nLC = Model.GetLoadCaseCount();
    std::wstring& text = Settings.DocumentText;
    text += HeadingAnchor(ReportAnchor::EnvelopeResponse) + GetText(108) + L" - " + GetText(109) +
            L"<sub> d</sub></h4></a>";
    text += L"<p>" + GetText(109) + L" - ";
    text += Globals.Factors.LCEnvelopes || Model.GetLoadCombinationCount() == 0 ? PartialFactorLine()
                                                                                : GetText(83);
    text += L"</p>" + HtmlBreak;
    if (Settings.MinMaxReac) {
        WriteReactionEnvelope(true);
        WriteReactionEnvelope(false);
        if (Globals.Factors.LCEnvelopes && Globals.Factors.StaticEquilibrium) {
            WriteReactions(nLC);
            WriteReactions(nLC + 1);
        }
    }
    if (Settings.MinMaxMom) {
        WriteInternalForceEnvelope(true);
        WriteInternalForceEnvelope(false);
    }
    if (Settings.MinMaxStress)
        WriteStressEnvelope();
    if (Settings.MinMaxAs)
        WriteReinforcementEnvelope();
    if (Settings.MinMaxBdisp) {
        WriteBeamDisplacements(nLC);
        WriteBeamDisplacements(nLC + 1);
    }
    if (Settings.MinMaxNdisp) {
        WriteNodeDisplacements(nLC);
        WriteNodeDisplacements(nLC + 1);
    }
}
