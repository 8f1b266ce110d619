// FrameModel: the degree of static indeterminacy, the numbering of the degrees of freedom into free and
// constrained ones, the partition of the system matrices, and the counts of loads and supports.

#include "model/FrameModel.h"
#include "model/FrameModel_analysis.h"

// A support value below -1e-9 marks a rigidly held component; zero and positive values leave it
// free. NumberDofs applies the same test, so change both together or the counts no longer match
// the indices.
int FrameModel::CountFixedDofs() const {
    const ResolvedScope scope(*this);
    int count = 0;
    for (const Node* node : Nodes)
        for (int c = 0; c < 3; ++c)
            count += node->GetSupportValue(c) < -1e-9;
    return count;
}

// Also stores DofCount, the bound of the numbering and partition loops below, so call it again
// after the node list changes. With 4 nodes and 3 held components it stores 12 and returns 9.
int FrameModel::CountFreeDofs() {
    DofCount = 3 * GetNodeCount();
    return DofCount - CountFixedDofs();
}

namespace {
// Released connections at one element end: 1 per factor that is exactly 0, at a node where a single element
// ends only when the support holds that kind of movement.
int CountReleases(const Node* node, double n, double q, double m) {
    if (!node)
        return 0;
    const double factors[3] = {n, q, m};
    const Support* support = node->GetSupport();
    const double stiffness[3] = {support ? support->StiffnessX : 0.0, support ? support->StiffnessZ : 0.0,
                                 support ? support->StiffnessYY : 0.0};
    const bool joined = node->CountBeams() >= 2;
    int count = 0;
    // The comparison is exact: a factor of 0.001 is still a connection. With m = 0 at a lone
    // element's end, the result is 0 without a support and 1 when StiffnessYY is not zero.
    for (int i = 0; i < 3; ++i)
        if (factors[i] == 0.0 && (joined || (support && stiffness[i] != 0.0)))
            ++count;
    return count;
}
} // namespace

// Zero means the unknowns balance the equations, a positive result counts redundants. One element
// on a pin and a roller gives 3 + 0 - 0 - 0 - 3 = 0; clamped at both ends, F is 6 and the result
// 3.
int FrameModel::CheckDeterminacy() const {
    const ResolvedScope scope(*this);
    const int F = CountFixedDofs();
    const int S = CountSpringDofs();
    int N = 0;
    // The first element at a node adds nothing, each further one adds 3. Two spans over three
    // supports with F = 4 get N = 3 from the middle node: 4 + 3 - 6 = 1. A node without elements
    // or springs contributes -3.
    for (const Node* node : Nodes)
        N += 3 * (node->CountBeams() + node->CountSprings() - 1);
    int H = 0;
    for (const VexaBeam* beam : Beams) {
        const Node* start = beam->GetStartNode();
        const Node* end = beam->GetEndNode();
        // Such an element adds no releases but still counts in GetBeamCount below.
        if (!start || !end)
            continue;
        H += CountReleases(start, beam->N1, beam->Q1, beam->M1) +
             CountReleases(end, beam->N2, beam->Q2, beam->M2);
    }
    return F + N - H - 2 * S - 3 * GetBeamCount();
}

// Free components get 0, 1, 2... in FreeIndex; held ones get -2, -3... there and their own 0, 1,
// 2... in ConstrainedIndex. A first node held in x and z but free to rotate gives FreeIndex -2,
// -3, 0 and ConstrainedIndex 0, 1, -1.
void FrameModel::NumberDofs() {
    if (!FreeIndex || !ConstrainedIndex)
        return;
    int a = -1, b = -1, c = 0;
    for (int i = 0; i < GetNodeCount(); ++i) {
        const Node* node = Nodes.GetAt(i);
        for (int j = 0; j < 3; ++j) {
            const int d = 3 * i + j;
            if (d >= DofCount)
                return;
            if (node->GetSupportValue(j) < -1e-9) {
                FreeIndex[d] = --b;
                ConstrainedIndex[d] = c++;
            } else {
                FreeIndex[d] = ++a;
                ConstrainedIndex[d] = -1;
            }
        }
    }
}

void FrameModel::PartitionStiffness() {
    PartitionStiffnessColumns(nullptr, nullptr);
}

// Copies only the free columns of each row, within the inclusive range first[p] to last[p]; target
// entries outside it keep their old values. The result tells which of the two matrices received a
// different value.
FrameModel::PartitionChanges FrameModel::PartitionStiffnessColumns(const std::vector<int>* first,
                                                                    const std::vector<int>* last) {
    PartitionChanges changed;
    // Nothing is copied here, yet both parts are reported as changed so that the caller does not
    // take them for unchanged.
    if (!FreeIndex || !ConstrainedIndex || SystemStiffness.rows < DofCount) {
        changed.free = changed.constrained = true;
        return changed;
    }
    for (int p = 0; p < DofCount; ++p) {
        const double* K = SystemStiffness[p];
        const int q0 = first ? (*first)[p] : 0, q1 = last ? (*last)[p] : DofCount - 1;
        const int fp = FreeIndex[p];
        if (fp >= 0) {
            if (fp >= FreeStiffness.rows)
                continue;
            double* target = FreeStiffness[fp];
            for (int q = q0; q <= q1; ++q)
                if (const int fq = FreeIndex[q]; fq >= 0 && fq < FreeStiffness.cols) {
                    // Compare before the next line overwrites the old value; once set, the flag
                    // stays set.
                    changed.free = changed.free || !SameBits(target[fq], K[q]);
                    target[fq] = K[q];
                }
        } else if (const int cp = ConstrainedIndex[p]; cp >= 0 && cp < ConstrainedStiffness.rows) {
            double* target = ConstrainedStiffness[cp];
            for (int q = q0; q <= q1; ++q)
                if (const int fq = FreeIndex[q]; fq >= 0 && fq < ConstrainedStiffness.cols) {
                    changed.constrained = changed.constrained || !SameBits(target[fq], K[q]);
                    target[fq] = K[q];
                }
        }
    }
    return changed;
}

// The order matters: the partition reads the indices that the numbering writes.
void FrameModel::PrepareSystem() {
    NumberDofs();
    PartitionStiffness();
}

// Loads on held components have a negative index and are left out of the free vector.
void FrameModel::PartitionLoads(int row) {
    if (!FreeIndex || row < 0 || row >= SystemLoads.rows || row >= FreeLoads.rows)
        return;
    for (int d = 0; d < DofCount && d < SystemLoads.cols; ++d)
        if (const int f = FreeIndex[d]; f >= 0 && f < FreeLoads.cols)
            FreeLoads[row][f] = SystemLoads[row][d];
}

int FrameModel::CountImperfections() const {
    int count = 0;
    for (const VexaBeam* beam : Beams)
        count += beam->Imperfections.GetCount();
    return count;
}

int FrameModel::CountDistributedLoads() const {
    int count = 0;
    for (const VexaBeam* beam : Beams)
        count += beam->DistributedLoads.GetCount();
    return count;
}

int FrameModel::CountPointLoads() const {
    int count = 0;
    for (const VexaBeam* beam : Beams)
        count += beam->PointLoads.GetCount();
    return count;
}

int FrameModel::CountTemperatureLoads() const {
    int count = 0;
    for (const VexaBeam* beam : Beams)
        count += beam->TemperatureLoads.GetCount();
    return count;
}

int FrameModel::CountNodeLoads() const {
    int count = 0;
    for (const Node* node : Nodes)
        count += static_cast<int>(node->NodeLoads.size());
    return count;
}

int FrameModel::CountSupports() const {
    int count = 0;
    for (const Node* node : Nodes)
        count += node->GetSupport() != nullptr;
    return count;
}

// An element bedded in both directions counts once.
int FrameModel::CountBeddedBeams() const {
    int count = 0;
    for (const VexaBeam* beam : Beams)
        count += beam->FoundationModulus > 0.0 || beam->AxialFoundationModulus > 0.0;
    return count;
}

bool FrameModel::HasSupports() const {
    return CountSupports() + CountBeddedBeams() > 0;
}
