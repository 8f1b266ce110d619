// FrameModel: the frame element's view of the model (ElementModel), the node lookups and node values an
// element asks for.
#include "model/FrameModel.h"

Node* FrameModel::ResolveNode(const CachedReference<Node>& reference, const std::wstring& name) const {
    return reference.Find(Nodes, Revision, [&name](const Node& n) { return n.Name == name; });
}

NodePosition FrameModel::GetNodePosition(const Node& node) const {
    return {node.OrgX, node.OrgZ};
}

NodePosition FrameModel::GetDisplacedNodePosition(Node& node, int row) const {
    node.SetDisplacedPosition(row);
    return {node.CurrentX, node.CurrentZ};
}

bool FrameModel::IsSupported(const Node& node) const {
    return node.GetSupport() != nullptr;
}

void FrameModel::SubtractFromNodeLoadTotals(Node& node, int row, double x, double z, double yy) const {
    node.SetLoadTotalX(row, node.GetLoadTotal(row, 0) - x);
    node.SetLoadTotalZ(row, node.GetLoadTotal(row, 1) - z);
    node.SetLoadTotalYY(row, node.GetLoadTotal(row, 2) - yy);
}
