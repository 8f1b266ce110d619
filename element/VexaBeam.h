// VexaBeam: one frame element, a straight member between two nodes in the x-z plane. It names its nodes,
// section and material and finds them through its model, remembering what it found while the model is
// unchanged (CachedReference); it owns its element loads, its tiles and every matrix of its stiffness, load
// vector, results and design. Lengths in m, forces in kN, moments kNm. Split by concern over VexaBeam.cpp and
// the VexaBeam_*.cpp files, each opening with what it holds.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/ObjectVector.h"
#include "element/ElementRowValues.h"
#include "element/TiledVexaBeam.h"
#include "core/CachedReference.h"
#include "element/DistributedLoad.h"
#include "element/Imperfection.h"
#include "element/PointLoad.h"
#include "element/TemperatureLoad.h"

class ElementModel;
class FrameModel;
class Material;
class Section;
class Node;

class VexaBeam {
public:
    VexaBeam();
    VexaBeam(const VexaBeam& other);
    VexaBeam& operator=(const VexaBeam& other);
    ~VexaBeam();

    void Clear();

    // Lookups through the model; null without a model or when the name is not found.
    Material* GetMaterial() const;
    Section* GetSection() const;
    Node* GetStartNode() const;
    Node* GetEndNode() const;

    const std::wstring& GetName() const { return Name; }
    const std::wstring& GetStartNodeName() const { return StartNodeName; }
    const std::wstring& GetEndNodeName() const { return EndNodeName; }
    std::wstring GetSectionName() const { return SectionName; }
    const std::wstring& GetMaterialName() const { return MaterialName; }
    std::wstring GetSectionSeries() const { return SectionSeries; }
    // Connection factor i in declaration order: N1, Q1, M1, N2, Q2, M2; 0 for any other i.
    double GetEndReleaseValue(int i) const;
    void SetSection(const std::wstring& series, const std::wstring& name);
    double GetFoundationModulus() const { return FoundationModulus; }
    void SetFoundationModulus(double c);
    double GetAxialFoundationModulus() const { return AxialFoundationModulus; }
    bool HasElasticFoundation() const { return FoundationModulus > 0.0 || AxialFoundationModulus > 0.0; }
    bool IsCompressionOnly() const { return CompressionOnly; }
    bool IsTensionOnly() const { return TensionOnly; }
    void SetCompressionOnly(bool v);
    void SetTensionOnly(bool v);
    bool IsSpecialMember() const { return Truss || TensionOnly || CompressionOnly; }
    void SetTruss(bool v);
    void SetBetaY(double x) { beta = x; }
    void SetBetaZ(double x) { betaz = x; }
    double GetBetaY() const { return beta; }
    bool HasStabilityReport() const { return StabilityReport; }
    int GetResultPointCount() const { return Tiles.GetCount() + 1; }

    // Loads of the element.
    std::wstring NewDistributedLoadName() const;
    std::wstring NewPointLoadName() const;
    std::wstring NewImperfectionName() const;
    std::wstring NewTemperatureLoadName() const;
    bool HasDistributedLoad(const std::wstring& name) const { return DistributedLoads.ContainsName(name); }
    bool HasPointLoad(const std::wstring& name) const { return PointLoads.ContainsName(name); }
    bool HasImperfection(const std::wstring& name) const { return Imperfections.ContainsName(name); }
    bool HasTemperatureLoad(const std::wstring& name) const { return TemperatureLoads.ContainsName(name); }
    PointLoad* FindPointLoad(const std::wstring& name) const { return PointLoads.FindByName(name); }
    DistributedLoad* FindDistributedLoad(const std::wstring& name) const {
        return DistributedLoads.FindByName(name);
    }
    Imperfection* FindImperfection(const std::wstring& name) const { return Imperfections.FindByName(name); }
    TemperatureLoad* FindTemperatureLoad(const std::wstring& name) const {
        return TemperatureLoads.FindByName(name);
    }
    bool HasLoads() const;
    int GetDistributedLoadIndex(const std::wstring& name, const std::wstring& loadCaseName) const;
    int GetPointLoadIndex(const std::wstring& name, const std::wstring& loadCaseName) const;
    // Each takes the load and gives the load now owned by the element, or null when it was refused (no model,
    // a full list); a refused load is destroyed.
    PointLoad* AddPointLoad(std::unique_ptr<PointLoad> load);
    DistributedLoad* AddDistributedLoad(std::unique_ptr<DistributedLoad> load);
    TemperatureLoad* AddTemperatureLoad(std::unique_ptr<TemperatureLoad> load);
    Imperfection* AddImperfection(std::unique_ptr<Imperfection> load);
    void RemovePointLoad(const std::wstring& name);
    void RemoveDistributedLoad(const std::wstring& name);
    void RemoveImperfection(const std::wstring& name);
    void RemoveTemperatureLoad(const std::wstring& name);
    void FitLoadsToLength();
    void SnapLoadPositions();

    // Geometry, self-weight and result queries.
    double GetLength() const;
    double GetAngle() const;
    double GetDeformedLength(int row) const;
    double GetSelfWeight() const;
    double GetSelfWeightAxial() const;
    double GetSelfWeightTransverse() const;
    double GetFoundationReaction(int row) const;
    double GetImposedAxialDisplacement(int row) const;
    double GetMaxMoment(int row, int& index, double& x) const;
    double GetMinMoment(int row, int& index, double& x) const;
    double GetMaxShear(int row, int& index, double& x) const;
    double GetMinShear(int row, int& index, double& x) const;
    double GetMaxNormalForce(int row, int& index, double& x) const;
    double GetMinNormalForce(int row, int& index, double& x) const;
    double GetMaxDeflection(int row, int& index, double& x) const;
    double GetMinDeflection(int row, int& index, double& x) const;
    double GetMaxAxialDisplacement(int row, int& index, double& x) const;
    double GetMinAxialDisplacement(int row, int& index, double& x) const;
    double GetMaxCompression(int row) const;
    double GetMaxTension(int row) const;
    void CleanResults();

    // Tiles.
    void BuildTiles(int row, bool useGraficsPlaces);
    void CreateEqualTiles(bool useGraficsPlaces);
    void InitTiles(int row);
    double GetTileStart(int n) const;
    int GetTileIndexAt(double x) const;
    bool IsTileBoundary(double x) const;
    void SplitInnerTileAt(double x);
    void SplitTileAt(double x);
    void SplitTilesForDistributedLoad(const DistributedLoad& load);

    // The two-line [BEAMS] record; ReadText reads from the section on and needs the model.
    void WriteText(std::wostream& out) const;
    void ReadText(std::wistream& in);

    // Analysis of one result row: stiffness, load vector, second-order parameters, internal forces.
    void ComputeGlobalStiffness(int row);
    // Whether the last ComputeGlobalStiffness found its matrices made already (the same inputs, bit for bit).
    bool StiffnessReused() const { return stiffnessReused; }
    void ComputeLoadVector(int row);
    void ComputeSecondOrderParameters(int row);
    void ComputeInternalForces(int row);
    // Whether the section and the material of the element are found.
    bool HasResolvedProperties() const;

    // Envelopes.
    void BuildEnvelopes();
    void BuildLoadCaseEnvelope();
    void BuildStressEnvelopes();
    void BuildLoadCaseStressEnvelope();
    void BuildCombinationEnvelope();
    void BuildSpecialMemberLoadCaseEnvelope();

    // Design after the analysis.
    void ComputeSteelTimberDesign();
    void ComputeConcreteDesign();
    void ComputeStabilityChecks();
    void CheckSteelCrossSection();
    void BuildReinforcementEnvelope();
    void ApplyPartialFixityReinforcement();
    void OrderReinforcementEnvelope();
    void ComputeConcreteShearDesign();
    void ApplyMinimumShearReinforcement();
    void OrderShearEnvelope();
    void ComputeTensileForceShift();

    // Member stability: strongAxis true is the bending axis y (factor beta), false the weak axis z (betaz).
    double GetBucklingLength(bool strongAxis) const;
    double GetSlenderness(bool strongAxis) const;
    double GetNcr(bool strongAxis) const;
    double GetRelativeSlenderness(bool strongAxis) const;
    double GetRelativeSlendernessLT(int row) const;
    double GetImperfectionFactor(bool strongAxis) const;
    double GetPhi(int row, bool strongAxis, bool lateral) const;
    double GetChi(int row, bool strongAxis, bool lateral) const;
    double GetNbRd(int row, bool strongAxis) const;
    double GetMbRd(int row) const;
    double GetEffectiveIt(bool strongAxis) const;
    double GetRestraintTorsionTerm(bool strongAxis) const;
    double GetMcr(int row, bool strongAxis) const;
    double GetC1(int row, bool strongAxis) const;
    double GetC2(int row) const;
    double GetMidspanMoment(int row) const;
    double GetBetaM(int row, bool strongAxis) const;
    double GetMu(int row, bool strongAxis, bool lateral) const;
    double GetBucklingK(int row, bool strongAxis, bool lateral) const;
    double GetTimberBucklingFactor(bool strongAxis, bool tipping) const;
    double GetTimberRelativeSlendernessM() const;
    double GetTimberCriticalBendingStress() const;
    bool HasDistributedLoadInRow(int row) const;
    bool HasPointLoadInRow(int row) const;
    double GetConcreteSlendernessLimit(int row) const;
    void ComputeSteelStability(int row);
    void ComputeTimberStability(int row);
    std::wstring GetUtilisationText(int row) const;

    ElementModel* Model = nullptr;
    std::wstring MaterialName;
    std::wstring SectionSeries;
    std::wstring SectionName;
    std::wstring Name;
    double N1 = 1.0, Q1 = 1.0, M1 = 1.0; // connection factors at the start: 1 connected, 0 released
    double N2 = 1.0, Q2 = 1.0, M2 = 1.0;
    int no_places = 11;
    double AxisSin = 0.0;
    double AxisCos = 1.0;
    double SecondOrderTerm = 0.0; // 1/m²
    double ShearFactor = 0.0;
    std::wstring StartNodeName;
    std::wstring EndNodeName;
    bool CompressionOnly = false;
    bool TensionOnly = false;
    bool Truss = false;
    double AxialFoundationModulus = 0.0; // kN/m³
    double FoundationModulus = 0.0;      // kN/m³
    double beta = 1.0;
    double betaz = 1.0;
    double betaLT = 1.0;
    double cThetak = 0.0; // kNm/m
    bool StabilityReport = false;
    ObjectPtrVector<TiledVexaBeam> Tiles;
    ObjectPtrVector<PointLoad> PointLoads;
    ObjectPtrVector<DistributedLoad> DistributedLoads;
    ObjectPtrVector<TemperatureLoad> TemperatureLoads;
    ObjectPtrVector<Imperfection> Imperfections;
    Matrix FieldTransfer;
    Matrix ConnectedTransfer;
    Matrix StartConnection;
    Matrix EndConnection;
    Matrix StartConnectionTransfer;
    Matrix EndConnectionTransfer;
    Matrix Block11;
    Matrix Block12;
    Matrix Block12Inverse;
    Matrix Block21;
    Matrix Block22;
    Matrix StartForceMatrix;
    Matrix EndForceMatrix;
    Matrix RowLoadVector;
    Matrix ConnectedLoadVector;
    Matrix StartFixedEndForces;
    Matrix EndFixedEndForces;
    // The fixed-end forces under the names that the report reads.
    Matrix& FixedEndForcesStart = StartFixedEndForces;
    Matrix& FixedEndForcesEnd = EndFixedEndForces;
    std::array<double, 4> Offsets{}; // additional result positions from the start node, m; 0 none
    Matrix LocalStiffness;
    Matrix GlobalStiffness;
    Matrix Transformation;
    Matrix TransformationTransposed;
    Matrix LocalEndDisplacements;
    Matrix Places;
    Matrix ResultW, ResultU, ResultGlobalZ, ResultGlobalX, ResultPhi, ResultV, ResultN, ResultM;
    Matrix DesignClass, DesignAs1, DesignAs2, DesignX, DesignEpsC1, DesignEpsC2, DesignEpsS1, DesignEpsS2;
    Matrix DesignOmega, DesignNu, DesignMu, DesignNuRelative, DesignMuRelative, DesignColumnEccentricity;
    Matrix DesignMSd, DesignNSd, DesignColumnK1, DesignColumnCurvature, DesignColumnOmega;
    // The largest compression and moment magnitude of each row under the names that the report reads.
    Matrix& DesignCompression = DesignNSd;
    Matrix& DesignMoment = DesignMSd;
    Matrix DesignAsw, DesignVRd1, DesignVRd2, DesignVRd3, DesignCotTheta, DesignAl1, DesignAl2;
    Matrix DesignSigmaN, DesignSigmaM1, DesignSigmaM2, DesignSigmaNM1, DesignSigmaNM2, DesignTau;
    Matrix DesignRatioNM1, DesignRatioNM2, DesignRatioTau;
    Matrix DesignRho, DesignFyReduced, DesignMplV, DesignNplV, DesignNRd, DesignA, DesignN, DesignMNRd,
        DesignMNVRd;
    Matrix DesignMRd, DesignCheck, DesignBuckling, DesignLateralBuckling, DesignSigmaV, DesignUtilisation;
    // The design values under the names that the drawing and the report read (top fibre 1, bottom fibre 2;
    // reinforcement layer 1 bottom, layer 2 top).
    Matrix& DesignSigmaMTop = DesignSigmaM1;
    Matrix& DesignSigmaMBottom = DesignSigmaM2;
    Matrix& DesignSigmaNMTop = DesignSigmaNM1;
    Matrix& DesignSigmaNMBottom = DesignSigmaNM2;
    Matrix& DesignSigmaTop = DesignSigmaNM1;
    Matrix& DesignSigmaBottom = DesignSigmaNM2;
    Matrix& DesignSigmaNMTopRatio = DesignRatioNM1;
    Matrix& DesignSigmaNMBottomRatio = DesignRatioNM2;
    Matrix& DesignRatioTop = DesignRatioNM1;
    Matrix& DesignRatioBottom = DesignRatioNM2;
    Matrix& DesignTauRatio = DesignRatioTau;
    Matrix& DesignSigmaEqTop = DesignSigmaV;
    Matrix& DesignEquivalentTop = DesignSigmaV;
    Matrix& DesignSigmaEqBottom = DesignUtilisation;
    Matrix& DesignAsBottom = DesignAs1;
    Matrix& DesignAsTop = DesignAs2;
    Matrix& DesignAslBottom = DesignAs1;
    Matrix& DesignAslTop = DesignAs2;
    Matrix& DesignAlBottom = DesignAl1;
    Matrix& DesignAlTop = DesignAl2;
    Matrix& DesignCompressionZone = DesignX;
    Matrix& DesignEccentricity = DesignColumnEccentricity;
    Matrix& DesignK1 = DesignColumnK1;
    Matrix& DesignCurvature = DesignColumnCurvature;
    Matrix ResultBedding;
    Matrix EnvelopeV, EnvelopeTau, EnvelopeRatioTau, EnvelopeN, EnvelopeSigmaN, EnvelopeM, EnvelopeSigmaM1;
    Matrix EnvelopeSigmaM2, EnvelopeSigmaNM1, EnvelopeSigmaNM2, EnvelopeRatioNM1, EnvelopeRatioNM2,
        EnvelopeSigmaV;
    Matrix EnvelopeUtilisation;
    // The stress envelopes under the names that the drawing and the report read (top fibre 1, bottom fibre
    // 2).
    Matrix& EnvelopeSigmaMTop = EnvelopeSigmaM1;
    Matrix& EnvelopeSigmaMBottom = EnvelopeSigmaM2;
    Matrix& EnvelopeSigmaNMTop = EnvelopeSigmaNM1;
    Matrix& EnvelopeSigmaNMBottom = EnvelopeSigmaNM2;
    Matrix& EnvelopeSigmaTop = EnvelopeSigmaNM1;
    Matrix& EnvelopeSigmaBottom = EnvelopeSigmaNM2;
    Matrix& EnvelopeSigmaNMTopRatio = EnvelopeRatioNM1;
    Matrix& EnvelopeSigmaNMBottomRatio = EnvelopeRatioNM2;
    Matrix& EnvelopeRatioTop = EnvelopeRatioNM1;
    Matrix& EnvelopeRatioBottom = EnvelopeRatioNM2;
    Matrix& EnvelopeTauRatio = EnvelopeRatioTau;
    Matrix& EnvelopeSigmaEqTop = EnvelopeSigmaV;
    Matrix& EnvelopeSigmaEqBottom = EnvelopeUtilisation;
    Matrix RowLoadVectors;

private:
    friend class FrameModel; // fills the references of a FrameModel::ResolvedScope

    void CopyFrom(const VexaBeam& other);
    // Deletes the four load lists' loads, in the destructor's order.
    void ClearLoads();
    // The extreme of one row of a result matrix, with its place.
    double RowExtreme(const Matrix& m, int row, bool largest, int& index, double& x) const;
    void InsertTile(double length, int at);
    // Removes tile i; its object is kept for the next InsertTile.
    void RemoveTile(int i);
    double GetTileLength(int i) const { return Tiles.GetAt(i) ? Tiles.GetAt(i)->Length : 0.0; }

    // The last values of ComputeRowValues, by the resolved scope, the row's material factor and the
    // compression they were worked out for.
    friend bool ComputeRowValues(const VexaBeam& beam, int row, ElementRowValues& v);
    struct RowValuesMemo {
        std::uint64_t scope = 0;
        double factor = 0.0, compression = 0.0;
        ElementRowValues values;
    };
    mutable RowValuesMemo rowValuesMemo;
    // The inputs of the last complete ComputeGlobalStiffness and the resolved scope it ran in (0: none): in
    // that scope a call with the same inputs, bit for bit, finds its matrices made already.
    std::array<double, 23> stiffnessInputs{};
    std::uint64_t stiffnessScope = 0;
    bool stiffnessReused = false;
    // Tiles taken out of Tiles, reused by InsertTile so that building the tiles anew allocates nothing.
    std::vector<std::unique_ptr<TiledVexaBeam>> spareTiles;
    CachedReference<Node> startNodeReference;
    CachedReference<Node> endNodeReference;
    CachedReference<Material> materialReference;
    CachedReference<Section> sectionReference;
};
