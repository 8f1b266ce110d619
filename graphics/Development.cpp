// The development drawing: the result rows of a case name, the chain's section tests, and the rows of
// diagrams with their labels and the names row.
#include "graphics/Development.h"

#include "core/Globals.h"
#include "drafting/DraftingSettings.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawGraph.h"
#include "drafting/DrawTxt.h"
#include "element/VexaBeam.h"
#include "model/FrameModel.h"

#include <functional>

namespace {

// FindDevelopmentCase turns the case name into row numbers of the result matrices, and
// BuildDevelopment hands these to a local table whose lambdas pick the matrix, factor, sense and
// scale for one element. For a row that is switched on, the chain is walked from left to right,
// MakeDiagram copies the chosen values into a DrawGraph, and the labels go where the walk ended. A
// last walk over the chain writes the names. The value rows merely point into the elements'
// matrices, so the model must stay unchanged until BuildDevelopment returns.
constexpr const wchar_t* Layer = L"Development";

// One row of a diagram's value table: a row of a result matrix times a factor; no matrix: zeros.
struct ValueRow {
    // Borrowed from the element. Null is allowed from the second row on; the first row needs a
    // matrix because MakeDiagram takes the number of places from it.
    const Matrix* matrix;
    int row;
    double factor;
};

// The diagram of one element in one row: the value table's rows, the sense, and the scale's multiple of the
// graph size.
struct DiagramSpec {
    // Must hold at least one row, since MakeDiagram reads the front one without a test.
    std::vector<ValueRow> rows;
    bool positiveUp = false;
    double scale = 1.0;
};

// A reinforced-concrete element of the development: section types 20 and 22.
bool IsConcreteElement(const VexaBeam& beam) {
    // Asked per element, so a mixed chain shows reinforcement for some elements and stresses for
    // others within the same row.
    const Section* section = beam.GetSection();
    return section && (section->GetType() == 20 || section->GetType() == 22);
}

// Stops at the first element that passes the test. Names without an element are passed over, and
// an empty chain gives false.
bool ChainHas(const FrameModel& model, const std::vector<std::wstring>& chain,
              const std::function<bool(const VexaBeam&)>& test) {
    for (const std::wstring& name : chain)
        if (const VexaBeam* beam = model.FindBeam(name); beam && test(*beam))
            return true;
    return false;
}

// Each entry keeps the address of the matrix, not its values, so pass a matrix that outlives the
// list, such as a member of the element, and never a temporary.
std::vector<ValueRow> Rows(const Matrix& matrix, const std::vector<int>& rows, double factor) {
    std::vector<ValueRow> out;
    for (int row : rows)
        out.push_back({&matrix, row, factor});
    return out;
}

// The base line is always level and L long, whatever the slope of the element in the model. The
// values are copied here, so the graph does not depend on the spec afterwards.
std::unique_ptr<DrawGraph> MakeDiagram(DrawDocument& doc, const VexaBeam& beam, double x, double y, double L,
                                       const DiagramSpec& spec) {
    auto graph = std::make_unique<DrawGraph>(&doc);
    graph->attributeIndex = 1;
    graph->SetLayerName(Layer);
    graph->SetTextStyleName(L"DevelopmentSmall");
    graph->SetStartPoint(x, y);
    graph->SetEndPoint(x + L, y);
    // As many places as the source matrix has columns.
    const int places = spec.rows.front().matrix->GetColumnCount();
    graph->distances.Resize(1, places);
    for (int j = 0; j < places; ++j)
        graph->distances[0][j] = beam.Places.Get(0, j);
    graph->values.Resize(static_cast<int>(spec.rows.size()), places);
    for (std::size_t i = 0; i < spec.rows.size(); ++i) {
        const ValueRow& row = spec.rows[i];
        // A row without a matrix is written as zeros rather than left out, which keeps the rows
        // after it at their numbers.
        for (int j = 0; j < places; ++j)
            graph->values[static_cast<int>(i)][j] =
                row.matrix ? row.matrix->Get(row.row, j) * row.factor : 0.0;
    }
    // Both senses are set explicitly, so the result does not hang on the state a new graph starts
    // with.
    if (spec.positiveUp)
        graph->SetPositiveUpwards();
    else
        graph->ClearPositiveUpwards();
    graph->SetScale(DraftingSettings::DiagramScale * spec.scale);
    return graph;
}

std::unique_ptr<DrawTxt> MakeLabel(DrawDocument& doc, double x, double y, const std::wstring& text,
                                   const wchar_t* style) {
    auto label = std::make_unique<DrawTxt>(&doc, Pt(x, y, 0), text);
    label->attributeIndex = 1;
    label->SetLayerName(Layer);
    label->SetTextStyleName(style);
    return label;
}

} // namespace

// The result matrices hold the load cases first, then one row of minima, one of maxima, then the
// combinations. With 3 load cases "Min" is row 3, "Max" row 4 and the second combination (index 1)
// row 3 + 2 + 1 = 6.
DevelopmentCase FindDevelopmentCase(const FrameModel& model, const std::wstring& caseName) {
    const int cases = model.GetLoadCaseCount();
    DevelopmentCase found;
    if (caseName == L"Min") {
        found.kind = DevelopmentCase::Kind::Min;
        found.rows = {cases};
    } else if (caseName == L"Max") {
        found.kind = DevelopmentCase::Kind::Max;
        found.rows = {cases + 1};
    } else if (caseName == L"MinMax") {
        found.kind = DevelopmentCase::Kind::MinMax;
        // Minimum before maximum, the same order as the rows 0 and 1 of the stress envelopes.
        found.rows = {cases, cases + 1};
    } else if (const int i = model.GetLoadCaseIndex(caseName); i >= 0) {
        found.kind = DevelopmentCase::Kind::LoadCase;
        found.rows = {i};
    } else if (const int j = model.GetLoadCombinationIndex(caseName); j >= 0) {
        found.kind = DevelopmentCase::Kind::Combination;
        found.rows = {cases + 2 + j};
    }
    // An unknown name arrives here with kind None and no rows, which BuildDevelopment takes as
    // nothing to draw.
    return found;
}

bool ChainHasConcreteElement(const FrameModel& model, const std::vector<std::wstring>& chain) {
    return ChainHas(model, chain, [](const VexaBeam& beam) {
        const Section* section = beam.GetSection();
        return section && section->IsConcrete();
    });
}

bool ChainHasStressElement(const FrameModel& model, const std::vector<std::wstring>& chain) {
    return ChainHas(model, chain, [](const VexaBeam& beam) {
        const Section* section = beam.GetSection();
        return section && section->IsStressDesignType();
    });
}

std::vector<std::unique_ptr<DrawObj>> BuildDevelopment(DrawDocument& doc, const FrameModel& model,
                                                       const DevelopmentRequest& request) {
    std::vector<std::unique_ptr<DrawObj>> objects;
    const DevelopmentCase found = FindDevelopmentCase(model, request.caseName);
    if (found.rows.empty())
        return objects;
    using Kind = DevelopmentCase::Kind;
    const std::vector<int>& rows = found.rows;
    const bool envelope = found.kind == Kind::Min || found.kind == Kind::Max || found.kind == Kind::MinMax;
    // The stress envelopes hold the minimum in row 0 and the maximum in row 1.
    const std::vector<int> envelopeRows = found.kind == Kind::Min   ? std::vector<int>{0}
                                          : found.kind == Kind::Max ? std::vector<int>{1}
                                                                    : std::vector<int>{0, 1};
    // Grows with the print scale so that the label spacing stays the same on paper: at scale 50 it
    // is 0.35 m, which is 7 mm when printed at 1:50.
    const double d = 0.7 * doc.GetPrintScale() / 100;
    // Forces and moments are taken as they are for kN and multiplied by 1000 for N. The labels
    // test the same flag, so factor and unit must be changed together.
    const double u = Globals.kN ? 1.0 : 1000.0;
    // These three flags describe the chain as a whole and decide which labels appear; the diagrams
    // are chosen per element.
    const bool concrete = ChainHasConcreteElement(model, request.chain);
    const bool stress = ChainHasStressElement(model, request.chain);
    const bool foundation =
        ChainHas(model, request.chain, [](const VexaBeam& beam) { return beam.HasElasticFoundation(); });
    const std::wstring code = model.DesignCodeLabel();
    const std::wstring reinforcement = model.Report.GetText(140);

    // Each row: its flag, the diagram of an element (concrete or not), and its labels at the right end.
    using Diagram = std::function<DiagramSpec(const VexaBeam&, bool concreteElement)>;
    using Labels = std::function<void(double x, double y)>;
    auto label = [&](double x, double y, const std::wstring& text) {
        objects.push_back(MakeLabel(doc, x, y, text, L"Development"));
    };
    // Here top is captured by value because it is a parameter that is gone once sigAs returns. The
    // other captures are locals of BuildDevelopment and live as long as the table.
    auto sigAs = [&](bool top) -> Diagram {
        return [&, top](const VexaBeam& beam, bool concreteElement) {
            // Reinforcement is drawn at ten times the scale of the stresses, the top layer upwards
            // and the bottom layer downwards, so the two rows open to opposite sides.
            if (concreteElement)
                return DiagramSpec{Rows(top ? beam.DesignAsTop : beam.DesignAsBottom, rows, 1), top, 10};
            // The envelope matrices have their own numbering, hence envelopeRows here; using rows
            // would ask for the numbers that follow the load cases.
            if (envelope)
                return DiagramSpec{
                    Rows(top ? beam.EnvelopeSigmaNMTop : beam.EnvelopeSigmaNMBottom, envelopeRows, 1), false,
                    1};
            return DiagramSpec{Rows(top ? beam.DesignSigmaNMTop : beam.DesignSigmaNMBottom, rows, 1), false,
                               1};
        };
    };
    // Here gui is captured by value for the same reason as top in sigAs. The lines stand at y + d,
    // y and y - d, so leaving one out does not shift the others.
    auto sigAsLabels = [&](int gui) -> Labels {
        return [&, gui](double x, double y) {
            if (stress)
                label(x, y + d, L"\u03C3 Nx + \u03C3 Myy [N/mm2]");
            label(x, y, doc.GetGuiText(gui));
            if (concrete)
                label(x, y - d, reinforcement + L" As " + code + L" [cm2]");
        };
    };
    struct Row {
        bool on;
        Diagram diagram;
        Labels labels;
    };
    // The order of the entries is the stacking order from the bottom up. SigAs appears twice, so
    // that one switch gives a row for the bottom and, above it, one for the top.
    const Row table[] = {
        {request.TauAsw,
         [&](const VexaBeam& beam, bool concreteElement) {
             return concreteElement ? DiagramSpec{Rows(beam.DesignAsw, rows, 1), true, 10}
                                    : DiagramSpec{Rows(beam.DesignTau, rows, 1), false, 1};
         },
         [&](double x, double y) {
             if (stress)
                 label(x, y + d, L"\u03C4 Vz [N/mm2]");
             // The middle text is written only when the lines above and below it both appear.
             if (stress && concrete)
                 label(x, y, doc.GetGuiText(203));
             if (concrete)
                 label(x, y - d, reinforcement + L" asw " + code + L" [cm2/m]");
         }},
        {request.V,
         [&](const VexaBeam& beam, bool) {
             return DiagramSpec{Rows(beam.ResultV, rows, u), false, 1};
         },
         [&](double x, double y) { label(x, y, Globals.kN ? L"Vz [kN]" : L"Vz [N]"); }},
        {request.SigAs, sigAs(false), sigAsLabels(136)},
        {request.SigAs, sigAs(true), sigAsLabels(137)},
        {request.M,
         [&](const VexaBeam& beam, bool) {
             return DiagramSpec{Rows(beam.ResultM, rows, u), false, 1};
         },
         [&](double x, double y) { label(x, y, Globals.kN ? L"Myy [kNm]" : L"Myy [Nm]"); }},
        {request.N,
         [&](const VexaBeam& beam, bool) {
             return DiagramSpec{Rows(beam.ResultN, rows, u), false, 1};
         },
         [&](double x, double y) { label(x, y, Globals.kN ? L"Nx [kN]" : L"Nx [N]"); }},
        {request.dyy,
         [&](const VexaBeam& beam, bool) {
             // Rotations are multiplied by 1000 to match the mrad of the label, as the
             // displacements below are for mm.
             return DiagramSpec{Rows(beam.ResultPhi, rows, 1000), true, 1};
         },
         [&](double x, double y) { label(x, y, L"dyy [mrad]"); }},
        {request.dz,
         [&](const VexaBeam& beam, bool) {
             DiagramSpec spec{Rows(beam.ResultW, rows, 1000), true, 1};
             // On an elastic foundation the bedding follows from row 2, unscaled; a lone row 1 stays zero.
             if (beam.HasElasticFoundation()) {
                 // For a single case the rows become displacement, zeros, bedding; for "MinMax"
                 // they are two displacements and two beddings. Either way the bedding begins at
                 // row 2.
                 if (rows.size() == 1)
                     spec.rows.push_back({nullptr, 0, 0});
                 // Rows returns a separate list, so spec.rows can grow while this loop runs.
                 for (const ValueRow& bedding : Rows(beam.ResultBedding, rows, 1))
                     spec.rows.push_back(bedding);
             }
             return spec;
         },
         [&](double x, double y) {
             label(x, y, L"dz [mm]");
             if (foundation)
                 label(x, y + d, L"\u03C3 [kN/m2]");
         }},
        {request.dx,
         [&](const VexaBeam& beam, bool) {
             return DiagramSpec{Rows(beam.ResultU, rows, 1000), true, 1};
         },
         [&](double x, double y) { label(x, y, L"dx [mm]"); }},
    };

    // The first row's axis lies half a spacing above zero: with a spacing of 3 m and three rows
    // on, the axes are at 1.5, 4.5 and 7.5 and the names at 10.5.
    double y = request.vertDist / 2;
    for (const Row& row : table) {
        if (!row.on)
            continue;
        // Starting again at 0 puts an element at the same x in each row and in the names row,
        // provided these walks skip the same names and advance by the same step.
        double x = 0;
        for (const std::wstring& name : request.chain) {
            const VexaBeam* beam = model.FindBeam(name);
            if (!beam)
                continue;
            const double L = beam->GetLength();
            objects.push_back(MakeDiagram(doc, *beam, x, y, L, row.diagram(*beam, IsConcreteElement(*beam))));
            x += L + request.horDist;
        }
        // The gap was also added after the last element, so the labels stand clear of it: lengths
        // 4 and 6 with a gap of 0.5 put the elements at 0 and 4.5 and the labels at 11. If no name
        // finds an element, the labels are still written, at x = 0.
        row.labels(x, y);
        y += request.vertDist;
    }
    // The names row: each element's name over its middle, its nodes' names at its ends.
    double x = 0;
    for (const std::wstring& name : request.chain) {
        const VexaBeam* beam = model.FindBeam(name);
        if (!beam)
            continue;
        const double L = beam->GetLength();
        // The loop below picks the horizontal alignment by position in this array, so keep the
        // order element, start node, end node.
        const std::pair<double, std::wstring> names[] = {
            {x + L / 2, beam->Name}, {x, beam->StartNodeName}, {x + L, beam->EndNodeName}};
        for (int k = 0; k < 3; ++k) {
            auto text = MakeLabel(doc, names[k].first, y, names[k].second, L"DevelopmentSmall");
            text->horizontalAlignment = k == 0 ? 1 : k == 1 ? 0 : 2;
            text->verticalAlignment = 1;
            objects.push_back(std::move(text));
        }
        x += L + request.horDist;
    }
    return objects;
}
