// CMainFrame: the calculate command and the result drawing it builds — one diagram per frame element, result
// column and diagram kind, one reaction symbol per support and result column and six reaction-envelope
// symbols per support, each on the result layer of its kind and column — and the two commands that discard
// the results.
//
// Result columns are result rows: the load cases, the minimum and the maximum envelope (rows L and L + 1),
// then the combinations. They are told apart by index, never by name, so that a load case named "Min" keeps
// its own diagrams and layers (CDravDoc::GetResultRowLayerCase).
#include "view/CMainFrame.h"

#include "document/CDravDoc.h"
#include "core/Globals.h"
#include "core/MessageDlg.h"
#include "drafting/DraftingSettings.h"
#include "drafting/DrawGraph.h"
#include "graphics/DrawForce.h"
#include "platform/ui/CommandTarget.h"
#include "platform/ui/Cursors.h"
#include "view/CDravView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {
using Table = const Matrix& (*)(const VexaBeam&);

// One kind of result diagram: where its values come from and how it is drawn.
struct DiagramKind {
    const wchar_t* prefix = L""; // of the layer name
    const wchar_t* textStyle = L"";
    Table table = nullptr;    // one row per result row, one column per place
    Table second = nullptr;   // with it the value is the larger magnitude of the two tables
    Table envelope = nullptr; // the tables of the envelope columns; null: those rows of the table
    Table envelopeSecond = nullptr;
    int minRow = 0, maxRow = 1; // of the envelope tables
    Table columns = nullptr;    // the table whose column count is the number of places; null: table
    double factor = 1.0;        // times the value (1000: m to mm, rad to mrad)
    bool forceUnit = false;     // times the force unit factor
    double scale = 1.0;         // times the graph size
    bool positiveUp = false;
    bool caption = false; // the element's utilisation text along the base line
    bool foundationOnly = false;
};

#define VELMORA_TABLE(member) [](const VexaBeam& b) -> const Matrix& { return b.member; }

// In the order in which the diagrams of one element and column are built.
const std::array<DiagramKind, 20> DiagramKinds = {{
    {.prefix = L"Moment", .textStyle = L"Moment", .table = VELMORA_TABLE(ResultM), .forceUnit = true},
    {.prefix = L"RCSteelTop",
     .textStyle = L"RCSteel",
     .table = VELMORA_TABLE(DesignAsTop),
     .scale = 10,
     .positiveUp = true},
    {.prefix = L"RCSteelBottom",
     .textStyle = L"RCSteel",
     .table = VELMORA_TABLE(DesignAsBottom),
     .scale = 10},
    {.prefix = L"RCShearSteel",
     .textStyle = L"RCShearSteel",
     .table = VELMORA_TABLE(DesignAsw),
     .scale = 10,
     .positiveUp = true},
    {.prefix = L"SigmaMTop",
     .textStyle = L"Stress",
     .table = VELMORA_TABLE(DesignSigmaMTop),
     .envelope = VELMORA_TABLE(EnvelopeSigmaMTop),
     .minRow = 2,
     .maxRow = 5},
    {.prefix = L"SigmaMBottom",
     .textStyle = L"Stress",
     .table = VELMORA_TABLE(DesignSigmaMBottom),
     .envelope = VELMORA_TABLE(EnvelopeSigmaMBottom),
     .minRow = 2,
     .maxRow = 5},
    {.prefix = L"Shear", .textStyle = L"Shear", .table = VELMORA_TABLE(ResultV), .forceUnit = true},
    {.prefix = L"TauS", .textStyle = L"Stress", .table = VELMORA_TABLE(DesignTau)},
    {.prefix = L"TauSRatio", .textStyle = L"Stress", .table = VELMORA_TABLE(DesignTauRatio)},
    {.prefix = L"Axial", .textStyle = L"Axial", .table = VELMORA_TABLE(ResultN), .forceUnit = true},
    {.prefix = L"SigmaN", .textStyle = L"Stress", .table = VELMORA_TABLE(DesignSigmaN)},
    {.prefix = L"SigmaNMTop",
     .textStyle = L"Stress",
     .table = VELMORA_TABLE(DesignSigmaNMTop),
     .envelope = VELMORA_TABLE(EnvelopeSigmaNMTop),
     .columns = VELMORA_TABLE(DesignSigmaN),
     .caption = true},
    {.prefix = L"SigmaNMBottom",
     .textStyle = L"Stress",
     .table = VELMORA_TABLE(DesignSigmaNMBottom),
     .envelope = VELMORA_TABLE(EnvelopeSigmaNMBottom),
     .columns = VELMORA_TABLE(DesignSigmaN),
     .caption = true},
    {.prefix = L"SigmaNMTopRatio",
     .textStyle = L"Stress",
     .table = VELMORA_TABLE(DesignSigmaNMTopRatio),
     .envelope = VELMORA_TABLE(EnvelopeSigmaNMTopRatio),
     .columns = VELMORA_TABLE(DesignSigmaN),
     .caption = true},
    {.prefix = L"SigmaNMBottomRatio",
     .textStyle = L"Stress",
     .table = VELMORA_TABLE(DesignSigmaNMBottomRatio),
     .envelope = VELMORA_TABLE(EnvelopeSigmaNMBottomRatio),
     .columns = VELMORA_TABLE(DesignSigmaN),
     .caption = true},
    {.prefix = L"SigmaNMS",
     .textStyle = L"Stress",
     .table = VELMORA_TABLE(DesignSigmaEqTop),
     .second = VELMORA_TABLE(DesignSigmaEqBottom),
     .envelope = VELMORA_TABLE(EnvelopeSigmaEqTop),
     .envelopeSecond = VELMORA_TABLE(EnvelopeSigmaEqBottom),
     .columns = VELMORA_TABLE(DesignSigmaN),
     .positiveUp = true},
    {.prefix = L"Disp",
     .textStyle = L"Disp",
     .table = VELMORA_TABLE(ResultW),
     .factor = 1000,
     .scale = 10,
     .positiveUp = true},
    {.prefix = L"Reaction",
     .textStyle = L"Disp",
     .table = VELMORA_TABLE(ResultBedding),
     .foundationOnly = true},
    {.prefix = L"xDisp",
     .textStyle = L"xDisp",
     .table = VELMORA_TABLE(ResultU),
     .factor = 1000,
     .scale = 10,
     .positiveUp = true},
    {.prefix = L"LocPhi",
     .textStyle = L"LocPhi",
     .table = VELMORA_TABLE(ResultPhi),
     .factor = 1000,
     .scale = 10,
     .positiveUp = true},
}};

#undef VELMORA_TABLE

// The reaction envelopes in the order of the rows of a support's envelope table.
constexpr std::array<const wchar_t*, 6> ReactionEnvelopes = {L"MinX", L"MinZ", L"MinYY",
                                                             L"MaxX", L"MaxZ", L"MaxYY"};

// The value of kind at (column j, place k); envelope is 0 for a row column, -1 for the minimum and +1 for
// the maximum envelope column.
double DiagramValue(const DiagramKind& kind, const VexaBeam& beam, int j, int k, int envelope) {
    Table table = kind.table;
    Table second = kind.second;
    int row = j;
    if (envelope != 0 && kind.envelope) {
        table = kind.envelope;
        second = kind.envelopeSecond;
        row = envelope < 0 ? kind.minRow : kind.maxRow;
    }
    double value = table(beam).Get(row, k);
    if (second)
        value = std::max(std::fabs(value), std::fabs(second(beam).Get(row, k)));
    return value;
}

void AddDiagrams(CDravDoc& doc, const VexaBeam& beam, int j, double unitFactor) {
    const Node* start = beam.GetStartNode();
    const Node* end = beam.GetEndNode();
    if (!start || !end)
        return;
    const FrameModel& m = doc.model;
    const int L = m.GetLoadCaseCount();
    const int envelope = j == L ? -1 : j == L + 1 ? 1 : 0;
    const std::wstring caseName = doc.GetResultRowLayerCase(j);
    for (const DiagramKind& kind : DiagramKinds) {
        if (kind.foundationOnly && !beam.HasElasticFoundation())
            continue;
        auto graph = std::make_unique<DrawGraph>(&doc);
        graph->attributeIndex = 1;
        graph->SetLayerName(kind.prefix + caseName);
        graph->SetTextStyleName(kind.textStyle);
        graph->SetStartPoint(start->GetPosition());
        graph->SetEndPoint(end->GetPosition());
        graph->SetScale(DraftingSettings::DiagramScale * kind.scale);
        const int n = (kind.columns ? kind.columns : kind.table)(beam).GetColumnCount();
        graph->distances.Resize(1, n);
        graph->values.Resize(1, n);
        const double factor = kind.factor * (kind.forceUnit ? unitFactor : 1.0);
        for (int k = 0; k < n; ++k) {
            graph->values[0][k] = DiagramValue(kind, beam, j, k, envelope) * factor;
            graph->distances[0][k] = beam.Places.Get(0, k);
        }
        if (kind.positiveUp)
            graph->SetPositiveUpwards();
        else
            graph->ClearPositiveUpwards();
        if (kind.caption)
            graph->name = beam.GetUtilisationText(j);
        doc.AddObject(std::move(graph));
    }
}

// The axes a reaction symbol is drawn in, with its x and z values. Rigid components are stored in global
// axes, springs in the support's turned axes: a turned support with a rigid component is drawn in global
// axes, its spring components turned back.
struct ReactionAxes {
    double angle, x, z;
};
ReactionAxes ReactionInSymbolAxes(const Support& support, double rx, double rz) {
    const double a = support.GetAngle();
    if (std::fabs(a) < 1e-9 || (support.StiffnessX >= -1e-9 && support.StiffnessZ >= -1e-9))
        return {a, rx, rz};
    const std::array<double, 2> global = support.GetGlobalReaction(rx, rz);
    return {0.0, global[0], global[1]};
}

void AddReaction(CDravDoc& doc, const Node& node, const Support& support, const std::wstring& caseName,
                 const Matrix& table, int row) {
    const ReactionAxes axes = ReactionInSymbolAxes(support, table.Get(row, 0), table.Get(row, 1));
    auto force = std::make_unique<DrawForce>(&doc);
    force->attributeIndex = 1;
    force->SetLayerName(L"Reaction" + caseName);
    force->SetTextStyleName(L"Reaction");
    force->SetPosition(node.GetPosition());
    force->SetAngle(axes.angle);
    force->ClearUpperSide();
    force->SetX(axes.x);
    force->SetZ(axes.z);
    force->SetYY(table.Get(row, 2));
    doc.AddObject(std::move(force));
}

// Steps 9 to 11 of the calculation: the result drawing of the analysed model, appended to the drawing.
void BuildResultDrawing(CDravDoc& doc) {
    const FrameModel& m = doc.model;
    const int columns = m.GetResultRowCount();
    const double unitFactor = Globals.kN ? 1.0 : 1000.0;
    for (int e = 0; e < m.GetBeamCount(); ++e)
        for (int j = 0; j < columns; ++j)
            AddDiagrams(doc, *m.GetBeam(e), j, unitFactor);
    for (int i = 0; i < m.GetNodeCount(); ++i) {
        const Node& node = *m.GetNode(i);
        const Support* support = node.GetSupport();
        if (!support)
            continue;
        for (int j = 0; j < columns; ++j)
            AddReaction(doc, node, *support, doc.GetResultRowLayerCase(j), support->Reactions, j);
        for (int k = 0; k < static_cast<int>(ReactionEnvelopes.size()); ++k)
            AddReaction(doc, node, *support, ReactionEnvelopes[static_cast<std::size_t>(k)],
                        support->ReactionEnvelope, k);
    }
}
} // namespace

int CMainFrame::ConfirmModelSize(FrameModel& m) {
    const int freeDofs = m.CountFreeDofs();
    return ConfirmReportSize(freeDofs, m.CheckDeterminacy(), m.GetNodeCount(), m.GetBeamCount(),
                             m.CountFixedDofs(), m.GetLoadCaseCount(), m.GetLoadCombinationCount(),
                             m.NumIt <= 1, m.CalcWithShearDisp, m.AutoSelfWeight);
}

int CMainFrame::OnCalculate() {
    CDravDoc* doc = GetActiveDocument();
    if (!view || !doc)
        return 0;
    const WaitCursor wait;
    FrameModel& m = doc->model;
    if (ConfirmModelSize(m) != 1)
        return 0;
    doc->OnFileSave();
    doc->RemoveResultGraphics();
    if (m.CheckDiagonal && m.CheckDeterminacy() < 0) {
        ShowKinematicSystemMessage();
        return 0;
    }
    if (!m.Analyse(true)) {
        ShowKinematicSystemMessage();
        return 0;
    }
    if (m.ExceedsDisplacementLimits())
        ShowMessage(doc->GetGuiText(208));
    doc->CreateResultLayers();
    BuildResultDrawing(*doc);
    return 1;
}

void CMainFrame::OnDeleteResults() {
    CDravDoc* doc = GetActiveDocument();
    if (!doc)
        return;
    doc->RemoveResultGraphics();
    doc->model.SetResultsValid(false);
    doc->ResetResultView();
    doc->UpdateAllViews(nullptr);
}

void CMainFrame::OnDiscardResults() {
    CDravDoc* doc = GetActiveDocument();
    if (!view || !doc)
        return;
    doc->RemoveResultGraphics();
    doc->SetModifiedFlag(true);
    doc->model.SetResultsValid(false);
    doc->ResetResultView();
    doc->UpdateAllViews(nullptr);
}

void CMainFrame::OnUpdateDeleteResults(CommandUpdate& u) const {
    u.Enable(GetActiveDocument() && ViewIsIdle());
}

void CMainFrame::RegisterCalculateCommands() {
    OnCommand(32870, [this] { OnCalculate(); });
    OnCommand(32871, [this] { OnDiscardResults(); });
    OnCommand(312, [this] { OnDeleteResults(); });
    OnUpdateCommand(312, [this](CommandUpdate& u) { OnUpdateDeleteResults(u); });
}
