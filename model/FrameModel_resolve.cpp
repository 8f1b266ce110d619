// FrameModel: the resolved scope, in which the references by name of elements and loads and the per-node
// queries of the analysis (element ends, hinges, the first node at a position) are worked out once.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/FrameModel.h"

FrameModel::ResolvedScope::ResolvedScope(const FrameModel& owner) : model(owner) {
    if (model.IsResolvedScope(model.activeScope))
        return;
    opened = true;
    model.activeScope = 0;
    model.ResolveReferences(++model.scopeCount);
    model.activeScope = model.scopeCount;
    model.scopeRevision = model.Revision;
}

FrameModel::ResolvedScope::~ResolvedScope() {
    if (opened)
        model.activeScope = 0;
}

namespace {
// The first object of each name: the answer of the list's own search by name.
template <class T>
std::unordered_map<std::wstring_view, int> FirstOfEachName(const ObjectPtrVector<T>& list) {
    std::unordered_map<std::wstring_view, int> first;
    first.reserve(static_cast<std::size_t>(list.GetCount()));
    for (int i = 0; i < list.GetCount(); ++i)
        if (const T* object = list.GetAt(i))
            first.emplace(object->Name, i);
    return first;
}

template <class T>
void ResolveReference(const CachedReference<T>& reference, const ObjectPtrVector<T>& list,
                      const std::unordered_map<std::wstring_view, int>& first, const std::wstring& name,
                      std::uint64_t revision) {
    const auto found = first.find(name);
    if (found == first.end())
        reference.Forget();
    else
        reference.Remember(list.GetAt(found->second), found->second, revision);
}

// For every node the index of the first node (in list order) within snap of it in x and in z, 0 when none,
// as GetNodeIndex searches it. The nodes are ordered by x: since the computed |x_j - x_i| grows with the
// distance of x_j from x_i, the candidates of a node lie next to it in that order.
std::vector<int> FirstNodesAtPositions(const ObjectPtrVector<Node>& nodes, double snap) {
    const int n = nodes.GetCount();
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    auto x = [&](int i) { return nodes.GetAt(i)->OrgX; };
    // NaN last: it lies within snap of nothing.
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return !std::isnan(x(a)) && (std::isnan(x(b)) || x(a) < x(b)); });
    std::vector<int> result(static_cast<std::size_t>(n), 0);
    for (int k = 0; k < n; ++k) {
        const Node& node = *nodes.GetAt(order[k]);
        int first = n;
        auto visit = [&](int j) {
            const Node& other = *nodes.GetAt(order[j]);
            if (!(std::fabs(other.OrgX - node.OrgX) <= snap))
                return false;
            if (std::fabs(other.OrgZ - node.OrgZ) <= snap)
                first = std::min(first, order[j]);
            return true;
        };
        for (int j = k; j >= 0 && visit(j); --j) {
        }
        for (int j = k + 1; j < n && visit(j); ++j) {
        }
        result[static_cast<std::size_t>(order[k])] = first < n ? first : 0;
    }
    return result;
}
} // namespace

void FrameModel::ResolveReferences(std::uint64_t stamp) const {
    const auto nodeOfName = FirstOfEachName(Nodes);
    const auto beamOfName = FirstOfEachName(Beams);
    // Per node name: the element ends there, and whether an element that is no special member is connected
    // there in rotation.
    struct Use {
        int ends = 0;
        bool held = false;
    };
    std::unordered_map<std::wstring_view, Use> uses;
    uses.reserve(static_cast<std::size_t>(Nodes.GetCount()));
    auto resolveLoads = [&](const auto& loads) {
        for (const Load* load : loads)
            ResolveReference(load->beamReference, Beams, beamOfName, load->BeamName, Revision);
    };
    for (const VexaBeam* beam : Beams) {
        ResolveReference(beam->startNodeReference, Nodes, nodeOfName, beam->StartNodeName, Revision);
        ResolveReference(beam->endNodeReference, Nodes, nodeOfName, beam->EndNodeName, Revision);
        Use& start = uses[beam->StartNodeName];
        ++start.ends;
        if (!beam->IsSpecialMember() && beam->M1 != 0.0)
            start.held = true;
        Use& end = uses[beam->EndNodeName];
        ++end.ends;
        if (!beam->IsSpecialMember() && beam->M2 != 0.0)
            end.held = true;
        resolveLoads(beam->PointLoads);
        resolveLoads(beam->DistributedLoads);
        resolveLoads(beam->TemperatureLoads);
        resolveLoads(beam->Imperfections);
    }
    const std::vector<int> positions = FirstNodesAtPositions(Nodes, snap);
    for (int i = 0; i < Nodes.GetCount(); ++i) {
        Node* node = Nodes.GetAt(i);
        const auto use = uses.find(node->Name);
        node->resolved.scope = stamp;
        node->resolved.beamEnds = use == uses.end() ? 0 : use->second.ends;
        node->resolved.onlyHinged = use == uses.end() || !use->second.held;
        node->resolved.positionIndex = positions[static_cast<std::size_t>(i)];
    }
}
