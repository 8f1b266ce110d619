// VexaBeam: the global 6 x 6 stiffness of the element for one result row and pass, from the closed-form
// transfer matrix of the whole member with its end connections; and the row quantities the load vector and
// the internal forces share with it.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "element/VexaBeam_analysis.h"
#include "element/ElementModel.h"
#include "element/LoadCase.h"
#include "element/LoadCombination.h"
#include "sections/Material.h"
#include "element/VexaBeam.h"
#include "sections/Section.h"
#include "sections/SteelSectionI.h"

// Returns the divisor for the stiffness moduli of a row. Load case and envelope rows use 1; a
// combination with gammaM = 1.3 and kmod = 0.8 gives 1.625. A missing combination or a zero factor
// also falls back to 1.
double RowMaterialFactor(const ElementModel& model, int row) {
    const int nLC = model.GetLoadCaseCount();
    if (row < nLC + 2)
        return 1.0;
    const LoadCombination* combination = model.GetLoadCombination(row - nLC - 2);
    if (!combination || combination->kmod == 0.0 || combination->gammaM == 0.0)
        return 1.0;
    return combination->gammaM / combination->kmod;
}

// Collects the stiffnesses, the second-order force and the foundation terms of one row, and
// returns false if the model, section or material is absent. A zero EI or GAv is not refused here,
// so callers that divide by them must test for it.
bool ComputeRowValues(const VexaBeam& beam, int row, ElementRowValues& v) {
    const ElementModel* model = beam.Model;
    Section* section = beam.GetSection();
    const Material* material = beam.GetMaterial();
    if (!model || !section || !material)
        return false;
    const double d = RowMaterialFactor(*model, row);
    // Within an analysis the section, the material and the geometry stand still: the values depend on the
    // row's material factor and the compression of the previous pass alone, and the last ones serve again.
    const bool secondOrder = model->GetIterationCount() > 1;
    const double P = secondOrder ? -beam.GetMaxCompression(row) : 0.0;
    const std::uint64_t scope = model->GetResolvedScope();
    VexaBeam::RowValuesMemo& memo = beam.rowValuesMemo;
    // Factor and compression are compared bit by bit, without a tolerance, so reuse returns
    // exactly what a new computation would. A scope of zero switches reuse off.
    if (scope != 0 && memo.scope == scope && std::memcmp(&memo.factor, &d, sizeof d) == 0 &&
        std::memcmp(&memo.compression, &P, sizeof P) == 0) {
        v = memo.values;
        return true;
    }
    v.E = material->E / d;
    v.G = material->GetShearModulus() / d;
    const bool rotated = section->IsRotated();
    const double I = rotated ? section->GetIz() : section->GetIy();
    double Av = rotated ? section->GetAvy() : section->GetAvz();
    // Without shear deformation s removes the explicit shear terms, and the huge shear area makes
    // GAv practically rigid while still allowing division by it.
    v.s = model->WithShearDeformation() ? 1.0 : 0.0;
    if (!model->WithShearDeformation())
        Av *= 1e12;
    v.EI = v.E * I;
    v.EA = v.E * section->GetA();
    v.GAv = v.G * Av;
    v.L = beam.GetLength();
    v.P = P;
    // P / GAv = 0.1 gives 1 / 0.9 = 1.11. In the first pass, or without shear deformation, the
    // factor is 1.
    v.kappa = secondOrder && model->WithShearDeformation() && v.GAv != 0.0 ? 1.0 / (1.0 - v.P / v.GAv) : 1.0;
    v.Q = v.kappa * v.P;
    v.k = section->b * beam.FoundationModulus;
    // Both coefficients combine the axial force and the foundation with the stiffnesses. In a
    // first-order pass without a foundation they are zero.
    v.a = (v.EI != 0.0 ? -v.Q / v.EI : 0.0) + (v.GAv != 0.0 ? v.s * v.kappa * v.k / v.GAv : 0.0);
    v.beta = v.EI != 0.0 ? -v.kappa * v.k / v.EI : 0.0;
    memo.scope = scope;
    memo.factor = d;
    memo.compression = P;
    memo.values = v;
    return true;
}

// Tells whether a load acts in a row and with which factor. A load case row takes just its own
// loads with factor 1, a combination row takes the combination's factor, and envelope rows take
// none. The factor is 0 whenever the result is false.
bool LoadBelongsToRow(const ElementModel& model, const std::wstring& loadCaseName, int row, bool imperfection,
                      double& factor) {
    const int nLC = model.GetLoadCaseCount();
    factor = 0.0;
    if (row >= 0 && row < nLC) {
        const LoadCase* loadCase = model.FindLoadCase(loadCaseName);
        if (!loadCase || loadCase->GetIndex() != row)
            return false;
        factor = 1.0;
        return true;
    }
    const LoadCombination* combination = model.GetLoadCombination(row - nLC - 2);
    if (row < nLC + 2 || !combination || !model.FindLoadCase(loadCaseName))
        return false;
    // An imperfection must be listed in the combination to act. Other loads pass with whatever
    // factor the combination returns for them.
    if (imperfection && combination->IndexOf(loadCaseName) == -1)
        return false;
    factor = combination->GetFactor(loadCaseName);
    return true;
}

// Self-weight is tied to the first load case: it acts fully in row 0 and in combinations with that
// case's factor. The remaining load case rows and the envelopes get none.
bool SelfWeightBelongsToRow(const ElementModel& model, int row, double& factor) {
    factor = 0.0;
    const LoadCase* first = model.GetLoadCase(0);
    if (!model.WithSelfWeight() || !first)
        return false;
    if (row == 0) {
        factor = 1.0;
        return true;
    }
    const int nLC = model.GetLoadCaseCount();
    const LoadCombination* combination = model.GetLoadCombination(row - nLC - 2);
    if (row < nLC + 2 || !combination)
        return false;
    factor = combination->GetFactor(first->Name);
    return true;
}

// Supplies the depth over which a temperature difference acts and the centroid distance in the
// same direction, which is why rotation switches both together. A half section counts with half
// its height, so 300 becomes 150.
void TemperatureDepth(Section& section, double& hT, double& zs) {
    if (section.IsRotated()) {
        hT = section.GetWidth();
        zs = section.GetYs();
        return;
    }
    hT = section.GetHeight();
    if (section.GetType() == Section::TypeSteelI)
        if (const auto* i = dynamic_cast<const SteelSectionI*>(&section); i && i->IsHalfSection())
            hT *= 0.5;
    zs = section.GetZs();
}

bool IsInactiveSpecialMember(const VexaBeam& beam, int row) {
    if (!beam.TensionOnly && !beam.CompressionOnly)
        return false;
    // Subtracting the imposed displacement leaves the length change that strains the member. With
    // length 5.000, deformed length 4.998 and imposed -0.003, d is +0.001, so a tension-only
    // member stays active although it became shorter. At d = 0 both kinds remain active.
    const double d = beam.GetDeformedLength(row) - beam.GetImposedAxialDisplacement(row) - beam.GetLength();
    return (beam.TensionOnly && d < 0.0) || (beam.CompressionOnly && d > 0.0);
}

bool VexaBeam::HasResolvedProperties() const {
    return GetSection() && GetMaterial();
}

namespace {
// The 3 x 3 block of a 6 x 6 matrix at block row br and block column bc.
void CopyBlock(const Matrix& m, int br, int bc, Matrix& b) {
    b.Resize(3, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            b[i][j] = m.Get(3 * br + i, 3 * bc + j);
}

// Working matrices of the stiffness, kept from call to call.
struct StiffnessScratch {
    Matrix transfer, upperLeft, upperRight, lowerLeft, lowerRight, product, rotated;
};
// Each thread has its own set, so elements can be computed in parallel. Within a thread every call
// overwrites the same matrices, so nothing may be kept here between calls.
StiffnessScratch& Scratch() {
    thread_local StiffnessScratch scratch;
    return scratch;
}

// A factor of 1 gives identity rows. A factor of 0 stops the force from passing and puts it in the
// displacement's slot instead, as the unknown at the released joint. Values between mix the two:
// 0.25 gives 0.25 on the diagonal and 0.75 beside it.
void SetConnectionTransfer(Matrix& c, double n, double q, double m) {
    c.Resize(6, 6);
    const double f[3] = {n, q, m};
    for (int i = 0; i < 3; ++i) {
        c[i][i] = c[i + 3][i + 3] = f[i];
        c[i][i + 3] = 1.0 - f[i];
    }
}
} // namespace

namespace {
// Everything the matrices of a complete stiffness computation depend on: the undeformed end positions, the
// connection factors and the row values.
std::array<double, 23> StiffnessInputs(const VexaBeam& beam, NodePosition start, NodePosition end,
                                       const ElementRowValues& v) {
    // Anything new that influences the matrices has to be added here and the array enlarged.
    // Otherwise a changed element would be taken for an unchanged one and keep its old stiffness.
    return {start.x, start.z, end.x, end.z, beam.N1, beam.Q1, beam.M1, beam.N2, beam.Q2, beam.M2, v.E,   v.G,
            v.EI,    v.EA,    v.GAv, v.s,   v.L,     v.P,     v.kappa, v.Q,     v.k,     v.a,     v.beta};
}
} // namespace

// Works in three steps: the transfer matrix of the bare member, the end connections multiplied
// onto it, and the conversion from transfer form to a stiffness in global axes.
void VexaBeam::ComputeGlobalStiffness(int row) {
    // Within an analysis the rows and passes of a first-order element mostly repeat the same inputs: their
    // matrices stand as the last complete call left them.
    const std::uint64_t scope = Model ? Model->GetResolvedScope() : 0;
    std::array<double, 23> inputs{};
    if (scope != 0) {
        const Node* start = GetStartNode();
        const Node* end = GetEndNode();
        ElementRowValues v;
        // The conditions match the early exits further down, so an element that must end with zero
        // stiffness never reaches the comparison.
        if (start && end && GetLength() != 0.0 && !IsInactiveSpecialMember(*this, row) &&
            ComputeRowValues(*this, row, v) && v.EI != 0.0 && v.GAv != 0.0) {
            inputs = StiffnessInputs(*this, Model->GetNodePosition(*start), Model->GetNodePosition(*end), v);
            if (stiffnessScope == scope &&
                std::memcmp(inputs.data(), stiffnessInputs.data(), sizeof(double) * inputs.size()) == 0) {
                ShearFactor = v.kappa;
                SecondOrderTerm = -v.Q / v.EI;
                stiffnessReused = true;
                return;
            }
        }
    }
    // The scope is cleared before any matrix changes and set again at the very end. A call that
    // leaves early therefore cannot be mistaken for a complete one later.
    stiffnessScope = 0;
    stiffnessReused = false;

    // Every way out before the end leaves a zero stiffness: an element that cannot be computed contributes
    // nothing to this row and pass instead of the matrices of an earlier one.
    LocalStiffness.Resize(6, 6);
    GlobalStiffness.Resize(6, 6);
    const Node* start = GetStartNode();
    const Node* end = GetEndNode();
    if (!start || !end)
        return;
    const double L = GetLength();
    if (L == 0.0)
        return;
    const NodePosition from = Model->GetNodePosition(*start), to = Model->GetNodePosition(*end);
    AxisCos = (to.x - from.x) / L;
    AxisSin = (to.z - from.z) / L;
    Transformation.Resize(6, 6);
    for (int i = 0; i < 2; ++i) {
        const int o = 3 * i;
        // Each node's block turns global x and z into the member's axial and transverse directions
        // and leaves the rotation as it is. For a member along z, cosine 0 and sine 1 make the
        // global z displacement the axial one.
        Transformation[o][o] = Transformation[o + 1][o + 1] = AxisCos;
        Transformation[o][o + 1] = AxisSin;
        Transformation[o + 1][o] = -AxisSin;
        Transformation[o + 2][o + 2] = 1.0;
    }
    Transformation.TransposeInto(TransformationTransposed);
    // Axes and transformation are already set at this point, so an inactive member still has valid
    // geometry along with its zero stiffness.
    if (IsInactiveSpecialMember(*this, row))
        return;

    ElementRowValues v;
    if (!ComputeRowValues(*this, row, v) || v.EI == 0.0 || v.GAv == 0.0)
        return;
    ShearFactor = v.kappa;
    SecondOrderTerm = -v.Q / v.EI;
    const double EI = v.EI, GAv = v.GAv, EA = v.EA, s = v.s, kap = v.kappa, Q = v.Q, k = v.k;
    const double F0 = v.H(L, 0), F1 = v.H(L, 1), F2 = v.H(L, 2), F3 = v.H(L, 3);

    // U carries the state at the start of the member to its end: three displacements first, then
    // the three forces, each in the order axial, transverse, rotation. The axial entries stay
    // apart from the bending ones.
    Matrix& U = FieldTransfer;
    U.Resize(6, 6);
    U[0][0] = 1.0;
    U[3][3] = 1.0;
    U[0][3] = -L / EA;
    U[1][1] = U[4][4] = F0 + Q * F2 / EI;
    U[1][2] = U[5][4] = kap * F1;
    // The first part is the bending flexibility, the second the shear flexibility, which
    // disappears with s = 0.
    U[1][4] = -kap * F3 / EI + s * kap * F1 / GAv;
    U[1][5] = U[2][4] = -kap * F2 / EI;
    U[2][1] = U[4][5] = -kap * k * F3 / EI;
    U[2][2] = U[5][5] = F0 - s * kap * k * F2 / GAv;
    U[2][5] = -F1 / EI + s * kap * k * F3 / (GAv * EI);
    // Forces arise from displacements along the member only through the foundation k or the axial
    // term Q. Without both, this and the following entries are zero.
    U[4][1] = (Q * F3 / EI + F1) * k;
    U[4][2] = U[5][1] = kap * k * F2;
    U[5][2] = Q * F1 + kap * k * F3;

    StartConnection.Resize(3, 3);
    EndConnection.Resize(3, 3);
    StartConnection[0][0] = N1, StartConnection[1][1] = Q1, StartConnection[2][2] = M1;
    EndConnection[0][0] = N2, EndConnection[1][1] = Q2, EndConnection[2][2] = M2;
    SetConnectionTransfer(StartConnectionTransfer, N1, Q1, M1);
    SetConnectionTransfer(EndConnectionTransfer, N2, Q2, M2);

    StiffnessScratch& t = Scratch();
    // The rightmost factor acts first, so the state passes the start connection, then the member,
    // then the end connection. Swapping the products would exchange the two ends.
    EndConnectionTransfer.MultiplyInto(U, t.transfer);
    t.transfer.MultiplyInto(StartConnectionTransfer, ConnectedTransfer);
    CopyBlock(ConnectedTransfer, 0, 0, Block11);
    CopyBlock(ConnectedTransfer, 0, 1, Block12);
    CopyBlock(ConnectedTransfer, 1, 0, Block21);
    CopyBlock(ConnectedTransfer, 1, 1, Block22);
    // Solving the displacement rows for the start forces needs this inverse. A release at one end
    // keeps it solvable in the axial direction: with N1 = 0 and N2 = 1 the axial entry is 1
    // instead of -L / EA.
    Block12.InverseInto(Block12Inverse);
    StartConnection.MultiplyInto(Block12Inverse, StartForceMatrix);
    Block22.MultiplyInto(Block12Inverse, EndForceMatrix);

    Block12Inverse.MultiplyInto(Block11, t.product);
    StartConnection.MultiplyInto(t.product, t.upperLeft);
    StartForceMatrix.MultiplyInto(EndConnection, t.upperRight);
    EndForceMatrix.MultiplyInto(Block11, t.product);
    t.lowerLeft.Resize(3, 3);
    // The end forces depend on the start displacements directly and through the start forces; the
    // product removes the second part.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            t.lowerLeft[i][j] = Block21[i][j] - t.product[i][j];
    EndForceMatrix.MultiplyInto(EndConnection, t.lowerRight);
    const Matrix &upperLeft = t.upperLeft, &upperRight = t.upperRight, &lowerLeft = t.lowerLeft,
                 &lowerRight = t.lowerRight;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            LocalStiffness[i][j] = -upperLeft[i][j];
            LocalStiffness[i][j + 3] = upperRight[i][j];
            LocalStiffness[i + 3][j] = lowerLeft[i][j];
            LocalStiffness[i + 3][j + 3] = lowerRight[i][j];
        }
    // Transfer forces follow the member's internal sign convention, and these rows are turned to
    // match nodal forces. For a rigidly connected member the axial terms become EA / L on the
    // diagonal and -EA / L beside it, as equilibrium requires.
    for (const int i : {1, 3, 5})
        for (int j = 0; j < 6; ++j)
            LocalStiffness[i][j] = -LocalStiffness[i][j];
    // The transformation is orthogonal, so its transpose serves as the inverse that brings the
    // forces back to global axes.
    TransformationTransposed.MultiplyInto(LocalStiffness, t.rotated);
    t.rotated.MultiplyInto(Transformation, GlobalStiffness);
    if (scope != 0) {
        // The inputs are recorded only now that every matrix is complete, which is what allows the
        // next call to reuse them.
        stiffnessInputs = StiffnessInputs(*this, from, to, v);
        stiffnessScope = scope;
    }
}
