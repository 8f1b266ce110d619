// FrameModel: the structural model of one document and the single store of structural data: frame elements,
// nodes (with their supports and node loads), load cases, combinations, the model's materials and sections,
// the libraries read from the catalogue files, the analysis options, the analysis matrices and the record of
// its report. Objects refer to each other by name, found here; elements and loads remember what they found
// while the model's revision stays (CachedReference), and an analysis works the references out once. Lengths
// in m, forces in kN. Split by concern over FrameModel.cpp and the FrameModel_*.cpp files, each opening with
// what it holds.
#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/ObjectVector.h"
#include "element/ElementModel.h"
#include "element/VexaBeam.h"
#include "element/LoadCase.h"
#include "model/LoadCombGeneratorSettings.h"
#include "element/LoadCombination.h"
#include "sections/Material.h"
#include "model/Node.h"
#include "model/ReportSettings.h"
#include "sections/Section.h"

class FileRealCheck;

// What the reading of the model's sections found damaged: empty for an intact model. stopped: the damage
// stopped the reading; otherwise it was passed over and the rest was read.
struct ModelReadDamage {
    std::wstring what;
    bool stopped = false;
};

class FrameModel final : public ElementModel {
public:
    FrameModel();
    ~FrameModel();
    FrameModel(const FrameModel&) = delete;
    FrameModel& operator=(const FrameModel&) = delete;

    // Lifecycle.
    void Reset();
    void Clear();
    // Clearing the flag counts as a change of the model (GetRevision).
    void SetResultsValid(bool valid) override {
        ResultsValid = valid;
        if (!valid)
            ++Revision;
    }
    // Change tracking: the count of changes made through the model's editing operations and SetResultsValid
    // (false), which an edit that writes fields directly (a rename, a moved node) calls as for the results.
    // Remembered lookups by name (CachedReference) hold while it stays the same.
    std::uint64_t GetRevision() const override { return Revision; }

    // While a scope lives, the element ends at every node, their hinges and the index of the first node at
    // every node's position are worked out once (one pass over nodes and elements) and every element and load
    // has its nodes and element found; Node::CountBeams, Node::HasOnlyHingedBeams and GetNodeIndex then
    // answer from that. The analysis holds one; the model must not change while it lives (a change makes
    // those queries search again). Scopes nest: an inner one works out nothing.
    class ResolvedScope {
    public:
        explicit ResolvedScope(const FrameModel& model);
        ~ResolvedScope();
        ResolvedScope(const ResolvedScope&) = delete;
        ResolvedScope& operator=(const ResolvedScope&) = delete;

    private:
        const FrameModel& model;
        bool opened = false;
    };
    // Whether a node's worked-out values of the given scope stamp are those of the living scope.
    bool IsResolvedScope(std::uint64_t stamp) const {
        return stamp != 0 && stamp == activeScope && Revision == scopeRevision;
    }
    // The stamp of the living scope, 0 when none lives (or the model changed since it began).
    std::uint64_t GetResolvedScope() const override { return IsResolvedScope(activeScope) ? activeScope : 0; }
    void SetProjectElement(const std::wstring& text) { Element = text; }
    void SetProjectDescription(const std::wstring& text) { Description = text; }
    std::wstring GetProjectElement() const;
    // The program's rights notice (symbol, years, OwnerText), which the banner and the welcome window show.
    std::wstring GetRightsNotice() const;
    double GetSnapDistance() const override { return snap; }
    void SetSnapDistance(double distance) { snap = distance; }
    int GetCurrentLoadCase() const;
    void SetCurrentLoadCase(int i);
    int GetResultKind() const { return ResultKind; }
    void SetResultKind(int kind) { ResultKind = kind; }
    int GetSelectedResult() const { return SelectedResult; }
    void SetSelectedResult(int entry) { SelectedResult = entry; }

    // Adding: each takes the object, sets its owner, appends it and clears ResultsValid. The result is the
    // object now owned by the model, or null when the list is full (the object is then destroyed).
    Node* AddNode(std::unique_ptr<Node> node);
    VexaBeam* AddBeam(std::unique_ptr<VexaBeam> beam);
    LoadCase* AddLoadCase(std::unique_ptr<LoadCase> loadCase);
    LoadCombination* AddLoadCombination(std::unique_ptr<LoadCombination> combination);
    Material* AddMaterial(std::unique_ptr<Material> material);
    Section* AddSection(std::unique_ptr<Section> section);
    Material* AddLibraryMaterial(std::unique_ptr<Material> material);
    Section* AddLibrarySection(std::unique_ptr<Section> section);

    // Removing deletes what it removes.
    void RemoveBeam(const std::wstring& name);
    void RemoveNode(const std::wstring& name);
    void RemoveLoadCase(const std::wstring& name);
    // Every node load and element load of the named load case.
    void RemoveLoadsOfLoadCase(const std::wstring& name);
    void RemoveLoadCombination(const std::wstring& name);
    void ClearLoadCombinations();
    void RemoveMaterial(const std::wstring& name);
    // Refused (false, nothing changes) while an element uses the section or when there is none.
    bool RemoveSection(const std::wstring& series, const std::wstring& name);

    // Lookups by index: null outside the range.
    VexaBeam* GetBeam(int i) const { return Beams.GetAt(i); }
    Node* GetNode(int i) const { return Nodes.GetAt(i); }
    LoadCase* GetLoadCase(int i) const override { return LoadCases.GetAt(i); }
    LoadCombination* GetLoadCombination(int i) const override { return LoadCombinations.GetAt(i); }
    Material* GetMaterial(int i) const { return Materials.GetAt(i); }
    Material* GetLibraryMaterial(int i) const { return LibraryMaterials.GetAt(i); }
    Section* GetSection(int i) const { return Sections.GetAt(i); }
    Section* GetLibrarySection(int i) const { return LibrarySections.GetAt(i); }

    // Lookups by name: exact, the first match in list order.
    VexaBeam* FindBeam(const std::wstring& name) const { return Beams.FindByName(name); }
    Node* FindNode(const std::wstring& name) const { return Nodes.FindByName(name); }
    LoadCase* FindLoadCase(const std::wstring& name) const override { return LoadCases.FindByName(name); }
    LoadCombination* FindLoadCombination(const std::wstring& name) const {
        return LoadCombinations.FindByName(name);
    }
    Material* FindMaterial(const std::wstring& name) const { return Materials.FindByName(name); }
    Material* FindLibraryMaterial(const std::wstring& name) const {
        return LibraryMaterials.FindByName(name);
    }
    bool HasBeam(const std::wstring& name) const { return Beams.ContainsName(name); }
    bool HasNode(const std::wstring& name) const { return Nodes.ContainsName(name); }
    bool HasLoadCase(const std::wstring& name) const { return LoadCases.ContainsName(name); }
    bool HasLoadCombination(const std::wstring& name) const { return LoadCombinations.ContainsName(name); }
    int GetLoadCaseIndex(const std::wstring& name) const override { return LoadCases.IndexOfName(name); }
    int GetLoadCombinationIndex(const std::wstring& name) const { return LoadCombinations.IndexOfName(name); }
    // 0 both for the first node and for no match, as the callers expect.
    int GetNodeIndexByName(const std::wstring& name) const;
    Section* FindSection(const std::wstring& series, const std::wstring& name) const;
    bool HasSection(const std::wstring& series, const std::wstring& name) const {
        return FindSection(series, name);
    }
    // A hollow section (type 4 or 5) matches only with the given cold-formed flag.
    Section* FindLibrarySection(const std::wstring& series, const std::wstring& name, bool coldFormed) const;
    // Index of the first section equal field by field; 0 both for the first and for no match.
    int GetSectionIndex(const Section& section) const;

    // Counts.
    int GetBeamCount() const { return Beams.GetCount(); }
    int GetNodeCount() const { return Nodes.GetCount(); }
    int GetLoadCaseCount() const override { return LoadCases.GetCount(); }
    int GetLoadCombinationCount() const override { return LoadCombinations.GetCount(); }
    int GetMaterialCount() const { return Materials.GetCount(); }
    int GetLibraryMaterialCount() const { return LibraryMaterials.GetCount(); }
    int GetSectionCount() const { return Sections.GetCount(); }
    int GetLibrarySectionCount() const { return LibrarySections.GetCount(); }
    // Result rows: the load cases, the minimum and maximum envelope, the combinations.
    int GetResultRowCount() const override { return GetLoadCaseCount() + GetLoadCombinationCount() + 2; }
    int CountGenericSections() const;
    int CountSteelSections() const;
    int CountTimberSections() const;
    int CountConcreteRectSections() const;
    int CountConcreteTSections() const;
    int CountConcreteSections() const;

    // Positions (input coordinates, m).
    Node* FindNodeAt(double x, double z) const;
    bool HasNodeAt(double x, double z) const;
    int GetNodeIndex(const Node& node) const;

    // Elements and their references.
    VexaBeam* FindBeamAtNode(const Node& node) const;
    bool IsDuplicateBeam(const VexaBeam& beam) const;
    bool IsMaterialUsed(const std::wstring& name) const;
    bool IsSectionUsed(const std::wstring& series, const std::wstring& name) const;
    Material* GetDefaultMaterial() const;

    // Default names: the first free name of each kind.
    std::wstring MakeNodeName() const;
    std::wstring MakeBeamName() const;
    std::wstring MakeLoadCaseName() const;
    std::wstring MakeLoadCombinationName() const;
    std::wstring MakeSectionName() const;
    std::wstring MakeTimberSectionName() const;
    std::wstring MakeConcreteSectionName() const;

    // Queries of the analysis and the report.
    double GetGammaM(int row) const override;
    double GetKmod(int row) const override;
    std::wstring GetResultName(int entry) const;
    bool HasSettlements() const;
    bool HasPrescribedDisplacements() const;
    int CountSpringDofs() const;
    int CountSpecialMembers() const;
    bool AllBeamsSpecial() const;
    void ClampAllLoads();
    bool ExceedsDisplacementLimits() const;
    std::wstring DesignCodeLabel() const;

    // The frame element's view of the model (ElementModel).
    const ObjectPtrVector<VexaBeam>& GetBeamList() const override { return Beams; }
    const ObjectPtrVector<Material>& GetMaterialList() const override { return Materials; }
    const ObjectPtrVector<Section>& GetSectionList() const override { return Sections; }
    Node* ResolveNode(const CachedReference<Node>& reference, const std::wstring& name) const override;
    int GetIterationCount() const override { return NumIt; }
    bool WithShearDeformation() const override { return CalcWithShearDisp; }
    bool WithSelfWeight() const override { return AutoSelfWeight; }
    std::wstring GetReportText(int number) const override { return Report.GetText(number); }
    NodePosition GetNodePosition(const Node& node) const override;
    NodePosition GetDisplacedNodePosition(Node& node, int row) const override;
    bool IsSupported(const Node& node) const override;
    void SubtractFromNodeLoadTotals(Node& node, int row, double x, double z, double yy) const override;

    // Determinacy check, numbering and partition of the degrees of freedom.
    int CountFixedDofs() const;
    int CountFreeDofs();
    int CheckDeterminacy() const;
    void NumberDofs();
    void PartitionStiffness();
    // PartitionStiffness over the columns first[p] to last[p] of every row p (all columns where a list is
    // null), the other entries of both targets left as they are; which of them came out other than they
    // were, bit for bit.
    struct PartitionChanges {
        bool free = false;
        bool constrained = false;
    };
    PartitionChanges PartitionStiffnessColumns(const std::vector<int>* first, const std::vector<int>* last);
    void PrepareSystem();
    void PartitionLoads(int row);
    int CountImperfections() const;
    int CountDistributedLoads() const;
    int CountPointLoads() const;
    int CountTemperatureLoads() const;
    int CountNodeLoads() const;
    int CountSupports() const;
    int CountBeddedBeams() const;
    bool HasSupports() const;
    int GetDofCount() const { return DofCount; }
    const int* GetFreeIndex() const { return FreeIndex.get(); }

    // The analysis of every load case and combination; false for a kinematic or singular frame.
    bool Analyse(bool useGraficsPlaces);
    void AddSpringSupports();
    void Assemble(const VexaBeam& beam);
    void AssembleNodeLoads(int row);
    // halfBand, when not negative, bounds |i - j| of the entries of FreeStiffness other than zero; factors,
    // when given, receives the factors the inverse was worked out from, if kept apart (see
    // SymmetricInverseInto).
    void InvertReducedStiffness(int halfBand = -1, MatrixFactors* factors = nullptr);
    bool CheckDiagonalFails() const;
    // Names of the elements whose section or material cannot be found; the analysis leaves them out.
    std::wstring ListUnresolvedBeams() const;

    // Result tables and support reactions.
    void ClearNodeResults();
    void InitNodeResults();
    void SizeResultTables();
    void StoreNodeResults(int row);
    void StoreRowResults(int row);

    // Equilibrium sums of a result row (kN).
    double SumLoadsX(int row) const;
    double SumLoadsZ(int row) const;
    double SumReactionsX(int row) const;
    double SumReactionsZ(int row) const;

    // The structural sections of the document file. ReadText is true when the whole file was read intact; a
    // damaged file tells the user what it keeps. With a check, the reals written are checked as the readers
    // will take them, each under its section's header.
    void WriteText(FileRealCheck* check = nullptr);
    bool ReadText(const std::wstring& path);
    // Reads the sections from the stream's position on, under the file version in effect: the document reader
    // hands over its own text where its sections end, so that nothing of the drawing is taken for a header.
    // modelExpected: the document says it holds a model, so a missing one is damage. Gives what is damaged;
    // shows nothing. afterDrawing: the stream stands where the drawing's sections, read in order, end, so
    // that a header line before "[PROJECT]" opens a section that the reader does not know. Damage of a record
    // or a section stops the reading and keeps what was read before; a value of a settings line ([PROTOCOL],
    // [GLOBALS], the partial factors of [LOADCASES]) that cannot be read takes its default, and a section
    // that the reader does not know, a text cut to a line's length and values left on a record's line are
    // told, and the reading goes on.
    ModelReadDamage ReadSections(std::wistream& in, bool modelExpected, bool afterDrawing);
    // The counts of the model's objects, as messages list them ("4 nodes, 2 supports, ...").
    std::wstring DescribeContents() const;
    // What the model keeps after the damage, for the message that tells it: "keeps what was read before the
    // damage: ..." or "was read apart from that: ..." with the model's contents.
    std::wstring DescribeKept(const ModelReadDamage& damage) const;
    // Moves in past the header line of the section name (a line whose first word it is) and its legend lines.
    static bool SeekSection(std::wistream& in, const std::wstring& name, int legendLines);
    // Whether the text from the stream's position on holds the model's sections: a line "[PROJECT]" followed
    // by the section's legend, as the writer puts it. The stream is left anywhere.
    static bool HoldsSections(std::wistream& in);

    // Catalogue and report language files; true when the file was read completely.
    bool ReadMaterialLibrary();
    bool ReadSectionLibrary();
    bool ReadLanguageFile(int language);
    void ReadDesignDefaults();
    void WriteDesignDefaults();
    void ReadDesignTables();

    // Default load combinations from the load cases grouped by load type.
    void GenerateDefaultCombinations();
    bool HasEqualCombination(const LoadCombination& combination) const;

    // XML export of the nodes.
    void WriteXml();
    bool SaveXml(const std::wstring& path);

    std::wstring Element;
    std::wstring Description;
    bool ResultsValid = false;
    int NumIt = 1;
    double MaxDisp = 0.1; // m
    double MaxRot = 0.1;  // rad
    bool CheckDiagonal = true;
    bool CalcWithShearDisp = false;
    bool AutoSelfWeight = false;
    bool HoldRotation = true;
    ReportSettings Report;
    std::unique_ptr<int[]> FreeIndex;
    std::unique_ptr<int[]> ConstrainedIndex;
    std::wstring OwnerText;
    int DofCount = 0;
    double snap = 0.005; // m
    double ElapsedSeconds = 0.0;
    int CurrentLoadCase = 0;
    int ResultKind = 0;
    int SelectedResult = 0;
    std::unique_ptr<LoadCombGeneratorSettings> GeneratorSettings;
    ObjectPtrVector<VexaBeam> Beams;
    ObjectPtrVector<Node> Nodes;
    ObjectPtrVector<LoadCase> LoadCases;
    ObjectPtrVector<LoadCombination> LoadCombinations;
    ObjectPtrVector<Material> Materials;
    ObjectPtrVector<Material> LibraryMaterials;
    ObjectPtrVector<Section> Sections;
    ObjectPtrVector<Section> LibrarySections;
    std::wostringstream HeaderText;
    std::wstring WriteBuffer;
    std::wstring XmlBuffer;
    Matrix SystemLoads;
    Matrix FreeLoads;
    Matrix ConstrainedForces;
    Matrix FreeDisplacements;
    Matrix SystemDisplacements;
    Matrix SystemStiffness;
    Matrix StiffnessCopy;
    Matrix FreeStiffness;
    Matrix ConstrainedStiffness;
    Matrix FreeStiffnessInverse;
    // The same matrices under the names that the matrix chapters of the report read.
    Matrix& LoadVectors = SystemLoads;
    Matrix& Displacements = SystemDisplacements;
    Matrix& ReducedStiffness = FreeStiffness;
    Matrix& ReducedLoadVectors = FreeLoads;
    Matrix& ReducedDisplacements = FreeDisplacements;
    Matrix& CouplingStiffness = ConstrainedStiffness;
    Matrix& ReducedStiffnessInverse = FreeStiffnessInverse;

private:
    void ResolveReferences(std::uint64_t stamp) const;

    std::uint64_t Revision = 1;
    mutable std::uint64_t activeScope = 0;
    mutable std::uint64_t scopeRevision = 0;
    mutable std::uint64_t scopeCount = 0;
};
