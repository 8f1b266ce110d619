// StructuralObject: the deletion cascade, the model of an object and the moved-mark protocol of node
// transforms.
#include "graphics/StructuralObject.h"

#include "drafting/DrawDocument.h"
#include "drafting/DrawObj.h"
#include "model/FrameModel.h"

#include <algorithm>

void StructuralObject::CollectCompanions(const std::vector<DrawObj*>&, std::vector<DrawObj*>&) const {}

std::vector<DrawObj*> RunDeletionCascade(DrawObj& object, const std::vector<DrawObj*>& drawing) {
    std::vector<DrawObj*> victims{&object};
    // Breadth first: every victim is asked once for its companions; one found twice is kept once.
    for (std::size_t i = 0; i < victims.size(); ++i) {
        const auto* structural = dynamic_cast<const StructuralObject*>(victims[i]);
        if (!structural)
            continue;
        std::vector<DrawObj*> found;
        structural->CollectCompanions(drawing, found);
        for (DrawObj* companion : found)
            if (std::find(victims.begin(), victims.end(), companion) == victims.end())
                victims.push_back(companion);
    }
    for (DrawObj* victim : victims)
        if (auto* structural = dynamic_cast<StructuralObject*>(victim))
            structural->RemoveFromModel();
    return victims;
}

FrameModel* ModelOf(const DrawObj& object) {
    DrawDocument* document = object.GetDocument();
    return document ? document->GetModel() : nullptr;
}

bool TransformNodes(DrawObj& object, FrameModel& model, std::span<Node* const> nodes,
                    const std::function<void(Pt&)>& op, bool clampLoads) {
    std::vector<Pt> targets;
    std::vector<Node*> markedHere;
    for (Node* node : nodes) {
        Pt p = node->GetPosition();
        if (!node->movedMark) {
            op(p);
            node->movedMark = true;
            markedHere.push_back(node);
        }
        targets.push_back(p);
    }
    // One test decides whether a node is there: the node that FindNodeAt gives.
    for (const Pt& p : targets) {
        const Node* there = model.FindNodeAt(p.x, p.y);
        if (there && !there->movedMark) {
            for (Node* node : markedHere)
                node->movedMark = false;
            object.ReportNodeCollision(p);
            return false;
        }
    }
    if (DrawDocument* document = object.GetDocument())
        document->SetModifiedFlag();
    model.SetResultsValid(false);
    if (clampLoads)
        model.ClampAllLoads();
    for (std::size_t i = 0; i < targets.size(); ++i)
        nodes[i]->SetPosition(targets[i].x, targets[i].y);
    return true;
}

void TransformNode(DrawObj& object, Node* node, const std::function<void(Pt&)>& op) {
    FrameModel* model = ModelOf(object);
    if (!node || !model)
        return;
    Node* const nodes[] = {node};
    TransformNodes(object, *model, nodes, op, false);
}
