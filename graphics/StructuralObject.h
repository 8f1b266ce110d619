// StructuralObject: what the drawing objects of the structural model share besides DrawObj. Each shows one
// model object, holds only its name and looks it up in its document's model at every use; a load symbol also
// names the node or element that carries its load. Deleting such an object from the drawing changes the
// model: RunDeletionCascade, run by the document before it deletes objects, finds what goes with the object
// and removes the model side. Destroying an object (clearing the document) touches no model.
#pragma once

#include "core/Pt.h"

#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

class DrawObj;
class FrameModel;
class Node;

// What a load symbol's load is attached to.
enum class LoadCarrier { None, Node, Element };

class StructuralObject {
public:
    virtual ~StructuralObject() = default;

    // The name of the model object shown: element, node (also for a support), or load.
    virtual std::wstring GetName() const = 0;
    // The kind and name of the node or element that carries a load symbol's load; none for other objects.
    virtual LoadCarrier GetCarrierKind() const { return LoadCarrier::None; }
    virtual std::wstring GetCarrierName() const { return {}; }
    // Appends to victims the objects of the drawing list that go with this one, walking the list from its
    // last object to its first. Runs before anything of the model has changed.
    virtual void CollectCompanions(const std::vector<DrawObj*>& drawing,
                                   std::vector<DrawObj*>& victims) const;
    // Removes from the model what this object shows; nothing when it is gone already.
    virtual void RemoveFromModel() {}
    // The model nodes that the object's Move, Rotate, Scale and Mirror transform and its Clone copies
    // displaced: a frame element's end nodes, the node of a node or support symbol; none for a load symbol
    // or when the model object is gone.
    virtual std::vector<const Node*> GetTransformedNodes() const { return {}; }
};

// The model side of deleting object from the drawing list: the object and, transitively, every companion
// are collected first, each once, before anything changes; then their model objects are removed in that
// order, each object before the companions it brought (which mostly find theirs gone with it). Returns the
// objects to delete, object first. A drafting object takes nothing with it.
std::vector<DrawObj*> RunDeletionCascade(DrawObj& object, const std::vector<DrawObj*>& drawing);

// The model of the object's document; null without document or model.
FrameModel* ModelOf(const DrawObj& object);

// The distance that an object whose model object is gone answers: it is never within a pick distance.
inline constexpr double NoHitDistance = std::numeric_limits<double>::max();

// Transforms nodes of the model with op under the moved-mark protocol: a node not yet marked in the running
// edit command is transformed and marked, a marked one keeps its place. When a new position lies on a node
// that is not marked (FrameModel::FindNodeAt), the collision message names that position, the marks set here
// are cleared again and nothing moves: false. Otherwise the document is modified, the results invalid, the
// loads clamped to their elements when asked (before the nodes move) and the nodes take their positions.
bool TransformNodes(DrawObj& object, FrameModel& model, std::span<Node* const> nodes,
                    const std::function<void(Pt&)>& op, bool clampLoads);
// The same for one node, without load clamping; nothing without a node or its model.
void TransformNode(DrawObj& object, Node* node, const std::function<void(Pt&)>& op);
