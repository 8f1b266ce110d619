// Node: construction, position, per-row tables and node loads.
#include "model/Node.h"

#include <cmath>

#include "core/Globals.h"
#include "core/DefaultNames.h"
#include "model/FrameModel.h"

namespace {
bool InTable(const std::vector<Triple>& table, int row) {
    return row >= 0 && static_cast<std::size_t>(row) < table.size();
}
} // namespace

Node::Node() {
    Init();
}

Node::Node(double x, double z) : OrgX(x), OrgZ(z), CurrentX(x), CurrentZ(z) {
    Init();
}

Node::Node(const Node& other) {
    Init();
    CopyFrom(other);
}

Node& Node::operator=(const Node& other) {
    if (this != &other)
        CopyFrom(other);
    return *this;
}

Node::~Node() = default;

void Node::Init() {
    LoadTotals.assign(1, Triple{});
    AppliedLoads.assign(1, Triple{});
    Displacements.assign(1, Triple{});
}

void Node::CopyFrom(const Node& other) {
    resolved = Resolved{};
    Name = other.Name;
    OrgX = other.OrgX;
    OrgZ = other.OrgZ;
    Model = other.Model;
    CurrentX = OrgX;
    CurrentZ = OrgZ;
    if (other.NodeSupport) {
        auto support = std::make_unique<Support>(Model);
        *support = *other.NodeSupport;
        NodeSupport = std::move(support);
    } else {
        NodeSupport.reset();
    }
    NodeLoads = other.NodeLoads;
    LoadTotals = other.LoadTotals;
    Displacements = other.Displacements;
}

Pt Node::GetPosition() const {
    Pt p;
    p.x = OrgX;
    p.y = OrgZ;
    p.z = 0.0;
    return p;
}

void Node::SetPosition(double x, double z) {
    OrgX = CurrentX = x;
    OrgZ = CurrentZ = z;
}

void Node::ResetPosition() {
    CurrentX = OrgX;
    CurrentZ = OrgZ;
}

void Node::SetDisplacedPosition(int row) {
    ResetPosition();
    if (!Model || row < 0 || row >= Model->GetResultRowCount())
        return;
    CurrentX += GetDisplacement(row, 0);
    CurrentZ += GetDisplacement(row, 1);
}

double Node::GetLoadTotal(int row, int c) const {
    return InTable(LoadTotals, row) && c >= 0 && c < 3 ? LoadTotals[static_cast<std::size_t>(row)][c] : 0.0;
}

void Node::SetLoadTotalX(int row, double v) {
    if (InTable(LoadTotals, row))
        LoadTotals[static_cast<std::size_t>(row)][0] = v;
}

void Node::SetLoadTotalZ(int row, double v) {
    if (InTable(LoadTotals, row))
        LoadTotals[static_cast<std::size_t>(row)][1] = v;
}

void Node::SetLoadTotalYY(int row, double v) {
    if (InTable(LoadTotals, row))
        LoadTotals[static_cast<std::size_t>(row)][2] = v;
}

double Node::GetAppliedLoad(int row, int c) const {
    return InTable(AppliedLoads, row) && c >= 0 && c < 3 ? AppliedLoads[static_cast<std::size_t>(row)][c]
                                                         : 0.0;
}

void Node::SetAppliedLoad(int row, int c, double v) {
    if (InTable(AppliedLoads, row) && c >= 0 && c < 3)
        AppliedLoads[static_cast<std::size_t>(row)][c] = v;
}

double Node::GetDisplacement(int row, int c) const {
    return InTable(Displacements, row) && c >= 0 && c < 3 ? Displacements[static_cast<std::size_t>(row)][c]
                                                          : 0.0;
}

void Node::SetDisplacement(int row, int c, double v) {
    if (InTable(Displacements, row) && c >= 0 && c < 3)
        Displacements[static_cast<std::size_t>(row)][c] = v;
}

void Node::AppendResultRow() {
    LoadTotals.push_back(Triple{});
    AppliedLoads.push_back(Triple{});
}

void Node::AppendDisplacementRow() {
    Displacements.push_back(Triple{});
}

void Node::ComputeLoadTotals(int row) {
    if (!Model || !InTable(LoadTotals, row))
        return;
    const int nLC = Model->GetLoadCaseCount();
    if (row == nLC || row == nLC + 1)
        return;
    Triple& total = LoadTotals[static_cast<std::size_t>(row)];
    total = Triple{};
    const LoadCombination* combination = row > nLC + 1 ? Model->GetLoadCombination(row - nLC - 2) : nullptr;
    for (const NodeLoad& load : NodeLoads) {
        const LoadCase* loadCase = Model->FindLoadCase(load.LoadCaseName);
        if (!loadCase)
            continue;
        double f = 0.0;
        if (row > nLC + 1)
            f = combination ? combination->GetFactor(load.LoadCaseName) : 0.0;
        else
            f = loadCase->GetIndex() == row ? 1.0 : 0.0;
        total[0] += f * load.X;
        total[1] += f * load.Z;
        total[2] += f * load.YY;
    }
}

double Node::GetSupportValue(int c) const {
    if (!Model)
        return 0.0;
    const Support* support = NodeSupport.get();
    switch (c) {
    case 0:
        return support ? support->StiffnessX : 0.0;
    case 1:
        return support ? support->StiffnessZ : 0.0;
    case 2:
        if (!Model->HoldRotation)
            return support ? support->StiffnessYY : 0.0;
        if (!support || support->StiffnessYY == 0.0)
            return HasOnlyHingedBeams() ? -1.0 : 0.0;
        return support->StiffnessYY;
    default:
        return 0.0;
    }
}

int Node::CountBeams() const {
    if (!Model)
        return 0;
    if (Model->IsResolvedScope(resolved.scope))
        return resolved.beamEnds;
    int count = 0;
    for (int i = 0; i < Model->GetBeamCount(); ++i) {
        const VexaBeam* beam = Model->GetBeam(i);
        count += (beam->StartNodeName == Name) + (beam->EndNodeName == Name);
    }
    return count;
}

int Node::CountSprings() const {
    if (!NodeSupport)
        return 0;
    return (NodeSupport->StiffnessX > 1e-9) + (NodeSupport->StiffnessZ > 1e-9) +
           (NodeSupport->StiffnessYY > 1e-9);
}

bool Node::HasOnlyHingedBeams() const {
    if (!Model)
        return false;
    if (Model->IsResolvedScope(resolved.scope))
        return resolved.onlyHinged;
    for (int i = 0; i < Model->GetBeamCount(); ++i) {
        const VexaBeam* beam = Model->GetBeam(i);
        if (beam->IsSpecialMember())
            continue;
        if ((beam->StartNodeName == Name && beam->M1 != 0.0) ||
            (beam->EndNodeName == Name && beam->M2 != 0.0))
            return false;
    }
    return true;
}

bool Node::AddNodeLoad(const NodeLoad& load) {
    NodeLoad added = load;
    added.Name = NewNodeLoadName();
    // The file writer stores a node load under the name of its node.
    added.NodeName = Name;
    added.Model = Model;
    if (added.PrescribesDisplacement())
        for (const NodeLoad& existing : NodeLoads)
            if (existing.LoadCaseName == added.LoadCaseName && existing.PrescribesDisplacement())
                return false;
    NodeLoads.push_back(added);
    if (Model)
        Model->SetResultsValid(false);
    return true;
}

std::wstring Node::NewNodeLoadName() const {
    return FirstFreeName(L"NL", [this](const std::wstring& name) { return HasNodeLoadNamed(name); });
}

bool Node::HasNodeLoadNamed(const std::wstring& name) const {
    for (const NodeLoad& load : NodeLoads)
        if (load.Name == name)
            return true;
    return false;
}

NodeLoad* Node::FindNodeLoad(const std::wstring& name) {
    for (NodeLoad& load : NodeLoads)
        if (load.Name == name)
            return &load;
    return nullptr;
}

void Node::RemoveNodeLoad(const std::wstring& name) {
    for (auto it = NodeLoads.begin(); it != NodeLoads.end(); ++it)
        if (it->Name == name) {
            NodeLoads.erase(it);
            return;
        }
}

int Node::GetNodeLoadIndexInLoadCase(const std::wstring& name, const std::wstring& loadCaseName) const {
    int index = 0;
    for (const NodeLoad& load : NodeLoads) {
        if (load.LoadCaseName != loadCaseName)
            continue;
        if (load.Name == name)
            return index;
        ++index;
    }
    return 0;
}

bool Node::HasSettlement() const {
    for (const NodeLoad& load : NodeLoads)
        if (load.IsSettlement() && load.PrescribesDisplacement())
            return true;
    return false;
}

bool Node::HasPrescribedDisplacement() const {
    for (const NodeLoad& load : NodeLoads)
        if (load.PrescribesDisplacement())
            return true;
    return false;
}

bool Node::HasSettlementInRow(int row, int c) const {
    if (!Model || c < 0 || c > 2)
        return false;
    const int nLC = Model->GetLoadCaseCount();
    if (row < 0 || row == nLC || row == nLC + 1)
        return false;
    const bool combinationRow = row > nLC + 1;
    if (combinationRow ? !Model->GetLoadCombination(row - nLC - 2) : !Model->GetLoadCase(row))
        return false;
    for (const NodeLoad& load : NodeLoads) {
        if (!load.IsSettlement() || std::fabs(load.GetPrescribed(c)) <= 1e-9)
            continue;
        const LoadCase* loadCase = Model->FindLoadCase(load.LoadCaseName);
        if (loadCase && (combinationRow || loadCase->GetIndex() == row))
            return true;
    }
    return false;
}

void Node::UpdateDisplacementEnvelope() {
    if (!Model)
        return;
    const int nLC = Model->GetLoadCaseCount();
    const int nComb = Model->GetLoadCombinationCount();
    if (nComb == 0 || Globals.Factors.LCEnvelopes) {
        UpdateLoadCaseDisplacementEnvelope();
        return;
    }
    if (!InTable(Displacements, nLC + 1 + nComb))
        return;
    Triple& minimum = Displacements[static_cast<std::size_t>(nLC)];
    Triple& maximum = Displacements[static_cast<std::size_t>(nLC + 1)];
    minimum = maximum = Displacements[static_cast<std::size_t>(nLC + 2)];
    for (int row = nLC + 3; row <= nLC + 1 + nComb; ++row) {
        const Triple& value = Displacements[static_cast<std::size_t>(row)];
        for (int c = 0; c < 3; ++c) {
            if (value[c] > maximum[c])
                maximum[c] = value[c];
            if (value[c] < minimum[c])
                minimum[c] = value[c];
        }
    }
}

void Node::UpdateLoadCaseDisplacementEnvelope() {
    if (!Model)
        return;
    const int nLC = Model->GetLoadCaseCount();
    if (!InTable(Displacements, nLC + 1))
        return;
    double d = 1.0;
    bool timber = false;
    double m = 1.0; // kmod divisor of timber
    if (const Material* material = Model->GetDefaultMaterial()) {
        if (material->Type == Material::TypeSteel) {
            d = Globals.Factors.gammaMs;
        } else if (material->Type == Material::TypeTimber) {
            d = Globals.Factors.gammaMt;
            timber = true;
            m = Globals.Factors.kmod_G;
            for (int i = 0; i < nLC; ++i) {
                const int type = Model->GetLoadCase(i)->LoadType;
                if (type == LoadCase::Imposed && Globals.Factors.kmod_Q > m)
                    m = Globals.Factors.kmod_Q;
                if (type == LoadCase::Wind || type == LoadCase::Snow)
                    m = Globals.Factors.kmod_S;
            }
        }
    }
    Triple& minimum = Displacements[static_cast<std::size_t>(nLC)];
    Triple& maximum = Displacements[static_cast<std::size_t>(nLC + 1)];
    minimum = maximum = Triple{};
    for (int i = 0; i < nLC; ++i) {
        const LoadCase* loadCase = Model->GetLoadCase(i);
        double w = loadCase->GetPartialFactor() * d;
        if (timber && m > 0.0) // a kmod of 0 from a settings file must not divide by zero
            w /= m;
        const Triple& value = Displacements[static_cast<std::size_t>(i)];
        for (int c = 0; c < 3; ++c) {
            if (loadCase->LoadType == LoadCase::Permanent) {
                minimum[c] += w * value[c];
                maximum[c] += w * value[c];
            } else if (value[c] < -1e-9) {
                minimum[c] += w * value[c];
            } else if (value[c] > 1e-9) {
                maximum[c] += w * value[c];
            }
        }
    }
}
