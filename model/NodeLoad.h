// NodeLoad: one node load of one load case: forces X, Z (kN) and moment YY (kNm) on the node, and prescribed
// displacements x, z (m) and rotation yy (rad), which act as a support settlement or as a plain imposed
// displacement.
#pragma once

#include <string>
#include <iosfwd>

class FrameModel;
class Node;
class LoadCase;

class NodeLoad {
public:
    void SetModel(FrameModel* model) { Model = model; }
    void SetName(const std::wstring& name) { Name = name; }
    void SetNodeName(const std::wstring& name) { NodeName = name; }
    void SetLoadCaseName(const std::wstring& name) { LoadCaseName = name; }
    const std::wstring& GetName() const { return Name; }
    const std::wstring& GetLoadCaseName() const { return LoadCaseName; }
    Node* GetNode() const;
    LoadCase* GetLoadCase() const;
    // A prescribed value is present when its magnitude exceeds 1e-9.
    bool PrescribesDisplacement() const;
    double GetPrescribed(int component) const;
    bool IsSettlement() const;
    // The [NODE_LOADS] record; ReadText reads from the forces on and needs the model.
    void WriteText(std::wostream& out) const;
    void ReadText(std::wistream& in);

    double X = 0.0;
    double Z = 0.0;
    double YY = 0.0;
    FrameModel* Model = nullptr;
    std::wstring Name;
    std::wstring NodeName;
    std::wstring LoadCaseName;
    double x = 0.0;
    double z = 0.0;
    double yy = 0.0;
    bool bSettlement = true;
};
