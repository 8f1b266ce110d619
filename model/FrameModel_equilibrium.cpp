// FrameModel: the sums of the applied loads and of the support reactions of a result row in global x and z,
// for the equilibrium check of the report.

#include "element/VexaBeam_analysis.h"
#include "model/FrameModel.h"

namespace {
// The weight of a load of the named load case in a row; false when it does not count there.
bool RowFactor(const FrameModel& model, const std::wstring& loadCaseName, int row, double& f) {
    const int nLC = model.GetLoadCaseCount();
    f = 0.0;
    if (row == nLC || row == nLC + 1 || row < 0)
        return false;
    if (row < nLC) {
        const LoadCase* loadCase = model.GetLoadCase(row);
        if (!loadCase || loadCase->Name != loadCaseName)
            return false;
        f = 1.0;
        return true;
    }
    const LoadCombination* combination = model.GetLoadCombination(row - nLC - 2);
    if (!combination || !model.FindLoadCase(loadCaseName))
        return false;
    f = combination->GetFactor(loadCaseName);
    return true;
}

double SumLoads(const FrameModel& model, int row, bool z) {
    double sum = 0.0;
    double f = 0.0;
    for (int i = 0; i < model.GetBeamCount(); ++i) {
        const VexaBeam* beam = model.GetBeam(i);
        for (const DistributedLoad* load : beam->DistributedLoads)
            if (RowFactor(model, load->LoadCaseName, row, f))
                sum += f * (z ? load->GetResultantZ() : load->GetResultantX());
        // The self-weight belongs to the first load case, by position rather than by name.
        if (z && SelfWeightBelongsToRow(model, row, f))
            sum += f * beam->GetSelfWeight() * beam->GetLength();
        for (const PointLoad* load : beam->PointLoads)
            if (RowFactor(model, load->LoadCaseName, row, f))
                sum += f * (z ? load->GetGlobalZ() : load->GetGlobalX());
    }
    for (int i = 0; i < model.GetNodeCount(); ++i)
        for (const NodeLoad& load : model.GetNode(i)->NodeLoads)
            if (RowFactor(model, load.LoadCaseName, row, f))
                sum += f * (z ? load.Z : load.X);
    return sum;
}

// Rigid components act in global axes (the numbering does not turn them); springs in the support's axes.
double SumReactions(const FrameModel& model, int row, bool z) {
    if (row < 0 || row >= model.GetResultRowCount())
        return 0.0;
    double sum = 0.0;
    for (int i = 0; i < model.GetNodeCount(); ++i) {
        const Support* support = model.GetNode(i)->GetSupport();
        if (!support || support->Reactions.rows <= row || support->Reactions.cols < 3)
            continue;
        const double* R = support->Reactions[row];
        sum += support->GetGlobalReaction(R[0], R[1])[z ? 1 : 0];
    }
    return sum;
}
} // namespace

double FrameModel::SumLoadsX(int row) const {
    return SumLoads(*this, row, false);
}

double FrameModel::SumLoadsZ(int row) const {
    return SumLoads(*this, row, true);
}

double FrameModel::SumReactionsX(int row) const {
    return SumReactions(*this, row, false);
}

double FrameModel::SumReactionsZ(int row) const {
    return SumReactions(*this, row, true);
}
