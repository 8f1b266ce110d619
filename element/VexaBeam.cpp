// VexaBeam: construction, copying, the lookups of nodes, section and material, and the member flags.
#include "element/VexaBeam.h"

#include <cmath>

#include "element/ElementModel.h"
#include "sections/Material.h"
#include "sections/Section.h"

VexaBeam::VexaBeam() {
    Clear();
    FieldTransfer.Resize(6, 6);
    StartConnection.Resize(3, 3);
    EndConnection.Resize(3, 3);
    StartConnectionTransfer.Resize(6, 6);
    EndConnectionTransfer.Resize(6, 6);
    Block11.Resize(3, 3);
    Block12.Resize(3, 3);
    Block21.Resize(3, 3);
    Block22.Resize(3, 3);
    RowLoadVector.Resize(6, 1);
    ConnectedLoadVector.Resize(6, 1);
}

VexaBeam::VexaBeam(const VexaBeam& other) : VexaBeam() {
    CopyFrom(other);
}

VexaBeam& VexaBeam::operator=(const VexaBeam& other) {
    if (this == &other)
        return *this;
    Clear();
    // The loads of other replace this element's own, so that assigning to an element that has loads does not
    // keep them next to the copies.
    ClearLoads();
    CopyFrom(other);
    return *this;
}

VexaBeam::~VexaBeam() {
    ClearLoads();
    Tiles.Clear(true);
}

void VexaBeam::ClearLoads() {
    PointLoads.Clear(true);
    DistributedLoads.Clear(true);
    Imperfections.Clear(true);
    TemperatureLoads.Clear(true);
}

void VexaBeam::Clear() {
    Model = nullptr;
    MaterialName.clear();
    SectionSeries.clear();
    SectionName.clear();
    Name.clear();
    no_places = 11;
    CompressionOnly = TensionOnly = Truss = false;
    AxialFoundationModulus = FoundationModulus = 0.0;
    beta = betaz = betaLT = 1.0;
    cThetak = 0.0;
    StabilityReport = false;
    N1 = Q1 = M1 = N2 = Q2 = M2 = 1.0;
    SecondOrderTerm = ShearFactor = 0.0;
    LocalEndDisplacements.Resize(6, 1);
    AxisCos = 1.0;
    AxisSin = 0.0;
    LocalStiffness.Resize(6, 6);
    Transformation.Resize(6, 6);
    Offsets.fill(0.0);
    stiffnessScope = 0;
    rowValuesMemo = RowValuesMemo{};
    startNodeReference.Forget();
    endNodeReference.Forget();
    materialReference.Forget();
    sectionReference.Forget();
}

namespace {
// Appends a copy of every load of source to target, in order; a full target takes no more.
template <class T> void CopyLoads(const ObjectPtrVector<T>& source, ObjectPtrVector<T>& target) {
    for (const T* load : source) {
        auto copy = std::make_unique<T>();
        *copy = *load;
        if (target.Add(copy.get()))
            copy.release();
    }
}
} // namespace

// Assignment applies this to an element whose load lists are empty; the loads of the copy are its own.
void VexaBeam::CopyFrom(const VexaBeam& other) {
    Model = other.Model;
    MaterialName = other.MaterialName;
    SectionSeries = other.SectionSeries;
    SectionName = other.SectionName;
    Name = other.Name;
    AxialFoundationModulus = other.AxialFoundationModulus;
    FoundationModulus = other.FoundationModulus;
    N1 = other.N1, Q1 = other.Q1, M1 = other.M1;
    N2 = other.N2, Q2 = other.Q2, M2 = other.M2;
    no_places = other.no_places;
    StartNodeName = other.StartNodeName;
    EndNodeName = other.EndNodeName;
    CompressionOnly = other.CompressionOnly;
    TensionOnly = other.TensionOnly;
    Truss = other.Truss;
    beta = other.beta;
    betaz = other.betaz;
    betaLT = other.betaLT;
    cThetak = other.cThetak;
    StabilityReport = other.StabilityReport;
    CopyLoads(other.PointLoads, PointLoads);
    CopyLoads(other.DistributedLoads, DistributedLoads);
    CopyLoads(other.TemperatureLoads, TemperatureLoads);
    CopyLoads(other.Imperfections, Imperfections);
    Offsets = other.Offsets;
}

Material* VexaBeam::GetMaterial() const {
    if (!Model)
        return nullptr;
    return materialReference.Find(Model->GetMaterialList(), Model->GetRevision(),
                                  [this](const Material& m) { return m.Name == MaterialName; });
}

// The matching rule of FrameModel::FindSection: series code and name.
Section* VexaBeam::GetSection() const {
    if (!Model)
        return nullptr;
    return sectionReference.Find(Model->GetSectionList(), Model->GetRevision(), [this](const Section& s) {
        return s.Series == SectionSeries && s.Name == SectionName;
    });
}

Node* VexaBeam::GetStartNode() const {
    if (!Model)
        return nullptr;
    return Model->ResolveNode(startNodeReference, StartNodeName);
}

Node* VexaBeam::GetEndNode() const {
    if (!Model)
        return nullptr;
    return Model->ResolveNode(endNodeReference, EndNodeName);
}

void VexaBeam::SetSection(const std::wstring& series, const std::wstring& name) {
    SectionSeries = series;
    SectionName = name;
}

double VexaBeam::GetEndReleaseValue(int i) const {
    switch (i) {
    case 0:
        return N1;
    case 1:
        return Q1;
    case 2:
        return M1;
    case 3:
        return N2;
    case 4:
        return Q2;
    case 5:
        return M2;
    default:
        return 0.0;
    }
}

void VexaBeam::SetFoundationModulus(double c) {
    FoundationModulus = std::fabs(c);
}

void VexaBeam::SetCompressionOnly(bool v) {
    if (v)
        Truss = true;
    CompressionOnly = v;
}

void VexaBeam::SetTensionOnly(bool v) {
    if (v)
        Truss = true;
    TensionOnly = v;
}

void VexaBeam::SetTruss(bool v) {
    Truss = v;
    if (v) {
        N1 = N2 = Q1 = Q2 = 1.0;
        M1 = M2 = 0.0;
    }
}
