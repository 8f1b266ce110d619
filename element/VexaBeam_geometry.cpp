// VexaBeam: length and inclination from the nodes, self-weight, bedding resultant, imposed axial
// displacement, the extremes of a result row and the cleaning of tiny results.
#include <algorithm>
#include <cmath>

#include "core/Pi.h"
#include "element/VexaBeam.h"
#include "element/ElementModel.h"
#include "element/LoadCase.h"
#include "element/LoadCombination.h"
#include "sections/Material.h"
#include "sections/Section.h"

namespace {

// Guards reads of column 0, so a matrix with rows but no columns fails as well.
bool HasRow(const Matrix& m, int row) {
    return row >= 0 && row < m.rows && m.cols > 0;
}

// Entries of magnitude below 1e-9 become 0, within rows x cols and the matrix's own size.
void CleanMatrix(Matrix& m, int rows, int cols) {
    const int r = std::min(rows, m.rows);
    const int c = std::min(cols, m.cols);
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < c; ++j)
            if (std::fabs(m[i][j]) < 1e-9)
                m[i][j] = 0.0;
}

// The most positive (largest) or most negative entry of the row over columns 0..last, starting from 0.
double ExtremeFromZero(const Matrix& m, int row, int last, bool largest) {
    // Starting from 0 means a row without entries of the wanted sign gives 0: the smallest of 2
    // and 5 is 0 here, where RowExtreme would give 2.
    double value = 0.0;
    for (int i = 0; i <= last; ++i)
        value = largest ? std::max(value, m[row][i]) : std::min(value, m[row][i]);
    return value;
}
} // namespace

// Straight distance between the nodes at their undisplaced positions; 0 when a node is missing, so
// callers that divide by it must test it.
double VexaBeam::GetLength() const {
    const Node* start = GetStartNode();
    const Node* end = GetEndNode();
    if (!start || !end)
        return 0.0;
    const NodePosition from = Model->GetNodePosition(*start), to = Model->GetNodePosition(*end);
    const double dx = to.x - from.x;
    const double dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz);
}

// The angle is measured from the global x axis towards positive z. The arc cosine alone covers
// only the half with dz >= 0, so the sign of dz decides how it is carried on.
double VexaBeam::GetAngle() const {
    const Node* start = GetStartNode();
    const Node* end = GetEndNode();
    if (!start || !end)
        return 0.0;
    const NodePosition from = Model->GetNodePosition(*start), to = Model->GetNodePosition(*end);
    const double dx = to.x - from.x;
    const double dz = to.z - from.z;
    const double d = std::sqrt(dx * dx + dz * dz);
    // Nodes at the same position have no direction, and dx / d would divide by zero.
    if (d == 0.0)
        return 0.0;
    // Rounding can push dx / d just beyond 1, where acos would return NaN.
    const double a = std::acos(std::clamp(dx / d, -1.0, 1.0));
    // For dx = 3 and dz = -4, a is acos(0.6) = 0.927 and the result -0.927.
    if (dz < 0.0 && dx >= 0.0)
        return -a;
    // For dx = -1 and dz = -1, a is 2.356 and the result is twice Pi13 less 2.356, not a negative
    // angle.
    if (dz < 0.0 && dx < 0.0)
        return Pi13 + (Pi13 - a);
    return a;
}

// Same distance as GetLength, but between the node positions displaced by the results of the given
// row.
double VexaBeam::GetDeformedLength(int row) const {
    Node* start = GetStartNode();
    Node* end = GetEndNode();
    if (!start || !end)
        return 0.0;
    const NodePosition from = Model->GetDisplacedNodePosition(*start, row);
    const NodePosition to = Model->GetDisplacedNodePosition(*end, row);
    const double dx = to.x - from.x;
    const double dz = to.z - from.z;
    return std::sqrt(dx * dx + dz * dz);
}

// Weight per length, negative by convention, and 0 when the model leaves self-weight out or a
// section or material is missing. The axial and transverse parts inherit both the sign and the
// zero.
double VexaBeam::GetSelfWeight() const {
    if (!Model || IsSpecialMember() || !Model->WithSelfWeight())
        return 0.0;
    Section* section = GetSection();
    const Material* material = GetMaterial();
    if (!section || !material)
        return 0.0;
    // An area of 50 and Rho = 78.5 give -39.25.
    return -section->GetA() * material->Rho * 0.01;
}

// A level element has no axial part; an upright one carries its whole weight axially.
double VexaBeam::GetSelfWeightAxial() const {
    return std::sin(GetAngle()) * GetSelfWeight();
}

double VexaBeam::GetSelfWeightTransverse() const {
    return std::cos(GetAngle()) * GetSelfWeight();
}

double VexaBeam::GetFoundationReaction(int row) const {
    const Section* section = GetSection();
    const int n = Tiles.GetCount();
    // The bedding table must have exactly one column more than there are tiles, so a table from
    // another division of the element gives 0 instead of a wrong sum.
    if (!HasElasticFoundation() || !section || ResultBedding.cols != n + 1 || row < 0 ||
        row >= ResultBedding.rows)
        return 0.0;
    const double b = section->b;
    double sum = 0.0;
    // Trapezoidal rule over each tile, times the width b: values -10 and -20 over a length of 2
    // with b = 0.5 add -15.
    for (int i = 0; i < n; ++i)
        sum += b * Tiles.GetAt(i)->Length * (ResultBedding[row][i] + ResultBedding[row][i + 1]) / 2.0;
    return sum;
}

double VexaBeam::GetImposedAxialDisplacement(int row) const {
    if (!Model)
        return 0.0;
    const int nLC = Model->GetLoadCaseCount();
    double sum = 0.0;
    // A load case row adds its own loads unfactored, while a combination row weights each load
    // with its case's factor. With 3 load cases, row 6 is combination 1; rows 3 and 4 give 0.
    if (row >= 0 && row < nLC) {
        for (const PointLoad* load : PointLoads)
            if (const LoadCase* loadCase = load->GetLoadCase(); loadCase && loadCase->GetIndex() == row)
                sum += load->x;
    } else if (const LoadCombination* combination = Model->GetLoadCombination(row - nLC - 2);
               row > nLC + 1 && combination) {
        for (const PointLoad* load : PointLoads)
            sum += combination->GetFactor(load->LoadCaseName) * load->x;
    }
    return sum;
}

// Signed extreme of the row, starting from its first entry. A missing row returns 0 with index 0
// and x 0, which looks the same as a zero at the first place.
double VexaBeam::RowExtreme(const Matrix& m, int row, bool largest, int& index, double& x) const {
    index = 0;
    x = 0.0;
    if (!HasRow(m, row))
        return 0.0;
    double value = m[row][0];
    for (int i = 1; i < m.cols; ++i) {
        const double v = m[row][i];
        // The strict comparison keeps the first of equal values: the largest of 2, 7, 7 is
        // reported at index 1.
        if (largest ? v > value : v < value) {
            value = v;
            index = i;
            // Column i of Places belongs to column i of the result table; for column 0, x keeps
            // its initial 0.
            x = Places.Get(0, i);
        }
    }
    return value;
}

// The maximum is by sign, not by magnitude: a row of -9 and -4 gives -4. The getters below follow
// the same rule.
double VexaBeam::GetMaxMoment(int row, int& index, double& x) const {
    return RowExtreme(ResultM, row, true, index, x);
}
double VexaBeam::GetMinMoment(int row, int& index, double& x) const {
    return RowExtreme(ResultM, row, false, index, x);
}
double VexaBeam::GetMaxShear(int row, int& index, double& x) const {
    return RowExtreme(ResultV, row, true, index, x);
}
double VexaBeam::GetMinShear(int row, int& index, double& x) const {
    return RowExtreme(ResultV, row, false, index, x);
}
double VexaBeam::GetMaxNormalForce(int row, int& index, double& x) const {
    return RowExtreme(ResultN, row, true, index, x);
}
double VexaBeam::GetMinNormalForce(int row, int& index, double& x) const {
    return RowExtreme(ResultN, row, false, index, x);
}
double VexaBeam::GetMaxDeflection(int row, int& index, double& x) const {
    return RowExtreme(ResultW, row, true, index, x);
}
double VexaBeam::GetMinDeflection(int row, int& index, double& x) const {
    return RowExtreme(ResultW, row, false, index, x);
}
double VexaBeam::GetMaxAxialDisplacement(int row, int& index, double& x) const {
    return RowExtreme(ResultU, row, true, index, x);
}
double VexaBeam::GetMinAxialDisplacement(int row, int& index, double& x) const {
    return RowExtreme(ResultU, row, false, index, x);
}

// Compression is negative in ResultN, so the result is never above 0: -3, -8 and 2 give -8.
// ComputeInternalForces stores it as the design force.
double VexaBeam::GetMaxCompression(int row) const {
    if (!HasRow(ResultN, row))
        return 0.0;
    // The last place has the number of tiles as its index; columns beyond it in a wider table are
    // not read.
    return ExtremeFromZero(ResultN, row, std::min(Tiles.GetCount(), ResultN.cols - 1), false);
}

// Counterpart for positive normal forces; a row entirely in compression gives 0.
double VexaBeam::GetMaxTension(int row) const {
    if (!HasRow(ResultN, row))
        return 0.0;
    return ExtremeFromZero(ResultN, row, std::min(Tiles.GetCount(), ResultN.cols - 1), true);
}

// Every matrix is cleaned within its own size as well: design tables a section type does not fill stay empty.
void VexaBeam::CleanResults() {
    // ResultN sets the limits for all result tables, so while it is empty none of them is cleaned.
    const int rows = ResultN.rows;
    const int cols = ResultN.cols;
    for (Matrix* m : {&ResultN, &ResultV, &ResultM, &DesignSigmaN, &DesignTau, &DesignSigmaM1, &DesignSigmaM2,
                      &DesignSigmaNM1, &DesignSigmaNM2, &DesignSigmaV, &DesignUtilisation, &ResultW, &ResultU,
                      &ResultGlobalZ, &ResultGlobalX, &ResultPhi, &DesignAs1, &DesignAs2})
        CleanMatrix(*m, rows, cols);
    // EnvelopeN sets the column limit for both envelope groups; the first is cleaned over up to 6
    // rows, the second over up to 2.
    const int envelopeCols = EnvelopeN.cols;
    for (Matrix* m : {&EnvelopeN, &EnvelopeV, &EnvelopeM, &EnvelopeSigmaN, &EnvelopeTau, &EnvelopeSigmaM1,
                      &EnvelopeSigmaM2})
        CleanMatrix(*m, 6, envelopeCols);
    for (Matrix* m : {&EnvelopeRatioTau, &EnvelopeSigmaNM2, &EnvelopeRatioNM2, &EnvelopeSigmaNM1,
                      &EnvelopeRatioNM1, &EnvelopeUtilisation, &EnvelopeSigmaV})
        CleanMatrix(*m, 2, envelopeCols);
}
