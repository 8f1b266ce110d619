// Node: a joint of the plane frame with three degrees of freedom (x, z, rotation yy: components 0, 1, 2). It
// owns its optional support, its node loads and three per-row tables the analysis fills: load totals, their
// copy before settlements, and displacements (m, rad, global axes). It answers the support value of each
// degree of freedom, including the rule that holds the rotation where every element is hinged.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/Pt.h"
#include "model/NodeLoad.h"
#include "model/Support.h"

class FrameModel;

// One (x, z, yy) value per row of a node table.
using Triple = std::array<double, 3>;

class Node {
public:
    Node();
    Node(double x, double z);
    Node(const Node& other);
    Node& operator=(const Node& other);
    ~Node();

    const std::wstring& GetName() const { return Name; }
    void SetModel(FrameModel* model) { Model = model; }

    Pt GetPosition() const;
    void SetPosition(double x, double z);
    void ResetPosition();
    void SetDisplacedPosition(int row);

    double GetLoadTotal(int row, int c) const;
    void SetLoadTotalX(int row, double v);
    void SetLoadTotalZ(int row, double v);
    void SetLoadTotalYY(int row, double v);
    double GetAppliedLoad(int row, int c) const;
    void SetAppliedLoad(int row, int c, double v);
    double GetDisplacement(int row, int c) const;
    void SetDisplacement(int row, int c, double v);
    void AppendResultRow();
    void AppendDisplacementRow();
    void ComputeLoadTotals(int row);

    // The [NODES] record.
    void WriteText(std::wostream& out) const;
    void ReadText(std::wistream& in);

    double GetSupportValue(int c) const;
    int CountBeams() const;
    int CountSprings() const;
    bool HasOnlyHingedBeams() const;
    Support* GetSupport() const { return NodeSupport.get(); }
    // Takes the support over (replacing any previous one); null removes it.
    void SetSupport(std::unique_ptr<Support> support) { NodeSupport = std::move(support); }

    bool AddNodeLoad(const NodeLoad& load);
    std::wstring NewNodeLoadName() const;
    bool HasNodeLoadNamed(const std::wstring& name) const;
    NodeLoad* FindNodeLoad(const std::wstring& name);
    void RemoveNodeLoad(const std::wstring& name);
    int GetNodeLoadIndexInLoadCase(const std::wstring& name, const std::wstring& loadCaseName) const;
    // The name the drawing of node loads uses for GetNodeLoadIndexInLoadCase.
    int HasNodeLoad(const std::wstring& name, const std::wstring& loadCaseName) const {
        return GetNodeLoadIndexInLoadCase(name, loadCaseName);
    }
    std::vector<NodeLoad>& GetNodeLoads() { return NodeLoads; }
    const std::vector<NodeLoad>& GetNodeLoads() const { return NodeLoads; }
    int GetNodeLoadCount() const { return static_cast<int>(NodeLoads.size()); }
    bool HasSettlement() const;
    bool HasPrescribedDisplacement() const;
    bool HasSettlementInRow(int row, int c) const;

    void UpdateDisplacementEnvelope();
    void UpdateLoadCaseDisplacementEnvelope();

    std::wstring Name;
    double OrgX = 0.0; // m
    double OrgZ = 0.0;
    double CurrentX = 0.0;
    double CurrentZ = 0.0;
    std::unique_ptr<Support> NodeSupport;
    FrameModel* Model = nullptr;
    std::vector<Triple> LoadTotals;
    std::vector<Triple> AppliedLoads;
    std::vector<NodeLoad> NodeLoads;
    std::vector<Triple> Displacements;
    // What a FrameModel::ResolvedScope worked out for the node: the element ends at it, whether every
    // element that is no special member is hinged there, and the index of the first node at its position.
    struct Resolved {
        std::uint64_t scope = 0;
        int beamEnds = 0;
        bool onlyHinged = true;
        int positionIndex = 0;
    };
    Resolved resolved;
    // Set by a structural drawing object that has transformed the node in the running edit command, so that a
    // node shared by several selected objects moves once; the command clears every mark after its loop.
    bool movedMark = false;

private:
    void Init();
    void CopyFrom(const Node& other);
};
