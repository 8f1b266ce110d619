// ElementModel: the frame element's view of the model that owns it and its loads, load cases and
// combinations: the revision its remembered lookups hold under, the lists its names are found in, the load
// cases and combinations of the result rows, the analysis options it reads and the values it takes from and
// gives to its end nodes. FrameModel implements it and keeps owning and driving its elements. Lengths in m,
// forces in kN, moments kNm.
#pragma once

#include <cstdint>
#include <string>

#include "core/CachedReference.h"
#include "core/ObjectVector.h"

class LoadCase;
class LoadCombination;
class Material;
class Node;
class Section;
class VexaBeam;

// A node's place in the x-z plane, m.
struct NodePosition {
    double x = 0.0;
    double z = 0.0;
};

class ElementModel {
public:
    // Change tracking: remembered lookups by name (CachedReference) hold while the revision stays the same;
    // clearing the results counts as a change.
    virtual std::uint64_t GetRevision() const = 0;
    virtual void SetResultsValid(bool valid) = 0;
    // The stamp of the living resolved scope, 0 when none lives.
    virtual std::uint64_t GetResolvedScope() const = 0;

    // The lists that names are found in, and the first node of a name, remembered in reference.
    virtual const ObjectPtrVector<VexaBeam>& GetBeamList() const = 0;
    virtual const ObjectPtrVector<Material>& GetMaterialList() const = 0;
    virtual const ObjectPtrVector<Section>& GetSectionList() const = 0;
    virtual Node* ResolveNode(const CachedReference<Node>& reference, const std::wstring& name) const = 0;

    // Load cases and combinations; result rows: the load cases, the minimum and maximum envelope, the
    // combinations. Lookups give null outside the range or when the name is not found.
    virtual int GetLoadCaseCount() const = 0;
    virtual int GetLoadCombinationCount() const = 0;
    virtual int GetResultRowCount() const = 0;
    virtual LoadCase* GetLoadCase(int i) const = 0;
    virtual LoadCombination* GetLoadCombination(int i) const = 0;
    virtual LoadCase* FindLoadCase(const std::wstring& name) const = 0;
    virtual int GetLoadCaseIndex(const std::wstring& name) const = 0;
    // The partial factor and the modification factor of a result row.
    virtual double GetGammaM(int row) const = 0;
    virtual double GetKmod(int row) const = 0;

    // The analysis options and the report texts of the model's language.
    virtual double GetSnapDistance() const = 0;
    // The number of analysis passes: more than 1 for a second-order analysis.
    virtual int GetIterationCount() const = 0;
    virtual bool WithShearDeformation() const = 0;
    virtual bool WithSelfWeight() const = 0;
    virtual std::wstring GetReportText(int number) const = 0;

    // An end node's place as entered, its place displaced under a result row (which the node keeps as its
    // current place), whether it is supported, and the element's share taken off its load totals of a row.
    virtual NodePosition GetNodePosition(const Node& node) const = 0;
    virtual NodePosition GetDisplacedNodePosition(Node& node, int row) const = 0;
    virtual bool IsSupported(const Node& node) const = 0;
    virtual void SubtractFromNodeLoadTotals(Node& node, int row, double x, double z, double yy) const = 0;

protected:
    ElementModel() = default;
    ElementModel(const ElementModel&) = default;
    ElementModel& operator=(const ElementModel&) = default;
    ~ElementModel() = default;
};
