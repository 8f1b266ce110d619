// FrameModel: the questions the analysis, the design, the report and the result bar ask of the model.
#include <cmath>

#include "core/Globals.h"
#include "model/FrameModel.h"

double FrameModel::GetGammaM(int row) const {
    const LoadCombination* combination = GetLoadCombination(row - GetLoadCaseCount() - 2);
    return row > GetLoadCaseCount() + 1 && combination ? combination->gammaM : 1.0;
}

double FrameModel::GetKmod(int row) const {
    const LoadCombination* combination = GetLoadCombination(row - GetLoadCaseCount() - 2);
    return row > GetLoadCaseCount() + 1 && combination ? combination->kmod : 1.0;
}

std::wstring FrameModel::GetResultName(int entry) const {
    const int nLC = GetLoadCaseCount();
    const int nComb = GetLoadCombinationCount();
    if (entry < 0)
        return {};
    if (entry < nLC)
        return GetLoadCase(entry)->Name;
    if (entry < nLC + nComb)
        return GetLoadCombination(entry - nLC)->Name;
    if (entry == nLC + nComb)
        return L"Min";
    if (entry == nLC + nComb + 1)
        return L"Max";
    if (entry == nLC + nComb + 2)
        return L"MinMax";
    return {};
}

bool FrameModel::HasSettlements() const {
    for (const Node* node : Nodes)
        if (node->HasSettlement())
            return true;
    return false;
}

bool FrameModel::HasPrescribedDisplacements() const {
    for (const Node* node : Nodes)
        if (node->HasPrescribedDisplacement())
            return true;
    return false;
}

int FrameModel::CountSpringDofs() const {
    int count = 0;
    for (const Node* node : Nodes)
        if (const Support* support = node->GetSupport())
            count += (support->StiffnessX > 0.0) + (support->StiffnessZ > 0.0) + (support->StiffnessYY > 0.0);
    return count;
}

int FrameModel::CountSpecialMembers() const {
    int count = 0;
    for (const VexaBeam* beam : Beams)
        count += beam->IsSpecialMember();
    return count;
}

bool FrameModel::AllBeamsSpecial() const {
    return CountSpecialMembers() == GetBeamCount();
}

void FrameModel::ClampAllLoads() {
    for (VexaBeam* beam : Beams)
        beam->FitLoadsToLength();
}

// Magnitudes are compared: z points up, so a sagging deflection is negative and must count as well.
bool FrameModel::ExceedsDisplacementLimits() const {
    for (const Node* node : Nodes)
        for (int row = 0; row < GetLoadCaseCount(); ++row) {
            if (std::fabs(node->GetDisplacement(row, 0)) > MaxDisp ||
                std::fabs(node->GetDisplacement(row, 1)) > MaxDisp)
                return true;
            if (std::fabs(node->GetDisplacement(row, 2)) > MaxRot)
                return true;
        }
    return false;
}

std::wstring FrameModel::DesignCodeLabel() const {
    return Globals.Eurocode ? L"(EC2)" : L"(DIN)";
}
