// FrameModel: adding and removing model objects, lookups by name and position, counts and default names.
#include <cmath>

#include "core/DefaultNames.h"
#include "model/FrameModel.h"
#include "sections/SteelSectionHollowRect.h"

namespace {
// Appends to an owning list; a refused object is destroyed and null returned.
template <class T, class U> T* Adopt(ObjectPtrVector<T>& list, std::unique_ptr<U> object) {
    if (!object || !list.Add(object.get()))
        return nullptr;
    // Ownership passes only after the list has accepted the pointer. Releasing earlier would leak
    // a refused object.
    return object.release();
}

// The loads of an element resolve their element and load case through the model that owns the element.
template <class T> void SetLoadOwners(const ObjectPtrVector<T>& loads, FrameModel* model) {
    for (T* load : loads)
        load->SetModel(model);
}

// Both bounds are inclusive, and they are the numeric values of Section::Type, so renumbering the
// types changes the counts further down.
int CountSectionsOfType(const ObjectPtrVector<Section>& sections, int first, int last) {
    int count = 0;
    for (const Section* section : sections)
        count += section->Type >= first && section->Type <= last;
    return count;
}
} // namespace

// The node is completed before the list takes it over. If the list refuses it, the node is
// destroyed, null is returned and the results are invalid all the same.
Node* FrameModel::AddNode(std::unique_ptr<Node> node) {
    if (!node)
        return nullptr;
    // What the node owns belongs to the model too: a support or node load without its model resolves nothing.
    node->Model = this;
    if (node->NodeSupport)
        node->NodeSupport->Model = this;
    for (NodeLoad& load : node->NodeLoads)
        load.Model = this;
    // The name is sought while the node is still outside the list, so the search sees only the
    // names of the other nodes.
    if (node->Name.empty())
        node->Name = MakeNodeName();
    SetResultsValid(false);
    return Adopt(Nodes, std::move(node));
}

// The element and its loads get this model before the list takes them. Unlike a node or load case,
// an element with an empty name does not get a default one here, so the caller has to name it, for
// instance with MakeBeamName.
VexaBeam* FrameModel::AddBeam(std::unique_ptr<VexaBeam> beam) {
    if (!beam)
        return nullptr;
    beam->Model = this;
    SetLoadOwners(beam->PointLoads, this);
    SetLoadOwners(beam->DistributedLoads, this);
    SetLoadOwners(beam->TemperatureLoads, this);
    SetLoadOwners(beam->Imperfections, this);
    SetResultsValid(false);
    return Adopt(Beams, std::move(beam));
}

LoadCase* FrameModel::AddLoadCase(std::unique_ptr<LoadCase> loadCase) {
    if (!loadCase)
        return nullptr;
    loadCase->Model = this;
    if (loadCase->Name.empty())
        loadCase->Name = MakeLoadCaseName();
    SetResultsValid(false);
    return Adopt(LoadCases, std::move(loadCase));
}

// An empty name stays empty here; MakeLoadCombinationName has to be called beforehand if one is
// wanted.
LoadCombination* FrameModel::AddLoadCombination(std::unique_ptr<LoadCombination> combination) {
    if (!combination)
        return nullptr;
    combination->Model = this;
    SetResultsValid(false);
    return Adopt(LoadCombinations, std::move(combination));
}

Material* FrameModel::AddMaterial(std::unique_ptr<Material> material) {
    if (!material)
        return nullptr;
    material->Model = this;
    SetResultsValid(false);
    return Adopt(Materials, std::move(material));
}

// Sections get no model pointer, unlike the other objects added here. The results become invalid
// even when null is passed.
Section* FrameModel::AddSection(std::unique_ptr<Section> section) {
    SetResultsValid(false);
    return Adopt(Sections, std::move(section));
}

// Library entries are kept apart from the model's own materials, and adding one leaves the
// validity of the results alone.
Material* FrameModel::AddLibraryMaterial(std::unique_ptr<Material> material) {
    if (!material)
        return nullptr;
    material->Model = this;
    return Adopt(LibraryMaterials, std::move(material));
}

Section* FrameModel::AddLibrarySection(std::unique_ptr<Section> section) {
    return Adopt(LibrarySections, std::move(section));
}

// Removes the element and then each end node that no other element uses. With elements N1-N2 and
// N2-N3, removing the first takes N1 along, while N2 stays because its count is still 1. An
// unknown name changes nothing.
void FrameModel::RemoveBeam(const std::wstring& name) {
    const int index = Beams.IndexOfName(name);
    if (index < 0)
        return;
    const VexaBeam* beam = Beams.GetAt(index);
    const bool hasStart = beam->GetStartNode() != nullptr;
    const bool hasEnd = beam->GetEndNode() != nullptr;
    // These have to be copies: the element that holds the names is destroyed by RemoveAt, and they
    // are needed after it.
    const std::wstring startName = beam->StartNodeName;
    const std::wstring endName = beam->EndNodeName;
    // The removal comes before the counting below, otherwise the element would still count at its
    // own nodes and neither would ever be removed.
    Beams.RemoveAt(index, true);
    SetResultsValid(false);
    // A node whose last element went is removed with it; the end node may be the same node.
    if (hasStart) {
        const Node* start = FindNode(startName);
        if (start && start->CountBeams() == 0)
            RemoveNode(startName);
    }
    if (hasEnd) {
        // The node is looked up again by name because the block above may have destroyed it; for
        // an element that starts and ends at one node this gives null.
        const Node* end = FindNode(endName);
        if (end && end->CountBeams() == 0)
            RemoveNode(endName);
    }
}

// Does not check for elements that still name the node; RemoveBeam calls it only once CountBeams
// is 0.
void FrameModel::RemoveNode(const std::wstring& name) {
    Nodes.RemoveByName(name, true);
    SetResultsValid(false);
}

// Removes the load case alone. Loads that name it are taken out by RemoveLoadsOfLoadCase.
void FrameModel::RemoveLoadCase(const std::wstring& name) {
    LoadCases.RemoveByName(name, true);
    SetResultsValid(false);
}

void FrameModel::RemoveLoadsOfLoadCase(const std::wstring& name) {
    const auto ofCase = [&name](const auto* load) { return load->LoadCaseName == name; };
    const auto removeFrom = [&ofCase](auto& loads) {
        // Runs backwards because a removal shifts the later entries down. If entries 1 and 2 both
        // match, a forward loop would remove 1, move on to index 2 and miss the entry that slid
        // into place 1.
        for (int i = loads.GetCount() - 1; i >= 0; --i)
            if (ofCase(loads.GetAt(i)))
                loads.RemoveAt(i, true);
    };
    for (VexaBeam* beam : Beams) {
        removeFrom(beam->DistributedLoads);
        removeFrom(beam->PointLoads);
        removeFrom(beam->TemperatureLoads);
        removeFrom(beam->Imperfections);
    }
    for (Node* node : Nodes)
        std::erase_if(node->NodeLoads, [&name](const NodeLoad& load) { return load.LoadCaseName == name; });
    SetResultsValid(false);
}

void FrameModel::RemoveLoadCombination(const std::wstring& name) {
    LoadCombinations.RemoveByName(name, true);
    SetResultsValid(false);
}

void FrameModel::ClearLoadCombinations() {
    LoadCombinations.Clear(true);
    SetResultsValid(false);
}

void FrameModel::RemoveMaterial(const std::wstring& name) {
    Materials.RemoveByName(name, true);
    SetResultsValid(false);
}

// False means either that an element still uses the section or that no section has this series and
// name.
bool FrameModel::RemoveSection(const std::wstring& series, const std::wstring& name) {
    if (IsSectionUsed(series, name))
        return false;
    for (int i = 0; i < Sections.GetCount(); ++i) {
        const Section* section = Sections.GetAt(i);
        if (section->Series == series && section->Name == name) {
            Sections.RemoveAt(i, true);
            SetResultsValid(false);
            return true;
        }
    }
    return false;
}

// An unknown name also gives 0, the index of the first node, so check with HasNode first where the
// difference matters.
int FrameModel::GetNodeIndexByName(const std::wstring& name) const {
    const int i = Nodes.IndexOfName(name);
    return i < 0 ? 0 : i;
}

Section* FrameModel::FindSection(const std::wstring& series, const std::wstring& name) const {
    for (Section* section : Sections)
        if (section->Series == series && section->Name == name)
            return section;
    return nullptr;
}

// Hot-formed and cold-formed hollow sections can share series and name, so coldFormed decides
// between them. For other section types the flag is ignored and the first match is returned.
Section* FrameModel::FindLibrarySection(const std::wstring& series, const std::wstring& name,
                                        bool coldFormed) const {
    for (Section* section : LibrarySections) {
        if (section->Series != series || section->Name != name)
            continue;
        if (section->Type == Section::TypeSteelHollowRect ||
            section->Type == Section::TypeSteelHollowSquare) {
            const auto* hollow = dynamic_cast<const SteelSectionHollowRect*>(section);
            if (!hollow || hollow->IsColdFormed() != coldFormed)
                continue;
        }
        return section;
    }
    return nullptr;
}

// Compares by value, so a copy of a section finds its original. No match gives 0, the same as a
// match at the first place.
int FrameModel::GetSectionIndex(const Section& section) const {
    for (int i = 0; i < Sections.GetCount(); ++i)
        if (*Sections.GetAt(i) == section)
            return i;
    return 0;
}

int FrameModel::CountGenericSections() const {
    return CountSectionsOfType(Sections, 0, 0);
}
int FrameModel::CountSteelSections() const {
    return CountSectionsOfType(Sections, 1, 9);
}
int FrameModel::CountTimberSections() const {
    return CountSectionsOfType(Sections, 10, 10);
}
int FrameModel::CountConcreteRectSections() const {
    return CountSectionsOfType(Sections, 20, 20);
}
int FrameModel::CountConcreteTSections() const {
    return CountSectionsOfType(Sections, 22, 22);
}
// Covers type 21 as well, which neither the rectangle count (20) nor the T count (22) includes, so
// it can exceed their sum.
int FrameModel::CountConcreteSections() const {
    return CountSectionsOfType(Sections, 20, 22);
}

// The tolerance applies to x and z separately, a square rather than a circle, and the first match
// in list order wins. The limit itself is excluded here but included in HasNodeAt: with snap 0.5,
// a node exactly 0.5 away is found only there.
Node* FrameModel::FindNodeAt(double x, double z) const {
    for (Node* node : Nodes)
        if (std::fabs(node->OrgX - x) < snap && std::fabs(node->OrgZ - z) < snap)
            return node;
    return nullptr;
}

bool FrameModel::HasNodeAt(double x, double z) const {
    for (const Node* node : Nodes)
        if (std::fabs(node->OrgX - x) <= snap && std::fabs(node->OrgZ - z) <= snap)
            return true;
    return false;
}

int FrameModel::GetNodeIndex(const Node& node) const {
    // The stored index is used only for a node of this model while its resolved scope is in
    // effect; otherwise the list may have changed since it was set.
    if (node.Model == this && IsResolvedScope(node.resolved.scope))
        return node.resolved.positionIndex;
    // The fallback matches by position, not identity: of two nodes within snap of each other the
    // first index is returned, and 0 if none is near.
    for (int i = 0; i < Nodes.GetCount(); ++i) {
        const Node* other = Nodes.GetAt(i);
        if (std::fabs(other->OrgX - node.OrgX) <= snap && std::fabs(other->OrgZ - node.OrgZ) <= snap)
            return i;
    }
    return 0;
}

VexaBeam* FrameModel::FindBeamAtNode(const Node& node) const {
    for (VexaBeam* beam : Beams)
        if (beam->StartNodeName == node.Name || beam->EndNodeName == node.Name)
            return beam;
    return nullptr;
}

// Direction does not matter: N1-N2 and N2-N1 are duplicates. An element already in the list
// matches itself, so ask before adding it.
bool FrameModel::IsDuplicateBeam(const VexaBeam& beam) const {
    for (const VexaBeam* other : Beams) {
        if (other->StartNodeName == beam.StartNodeName && other->EndNodeName == beam.EndNodeName)
            return true;
        if (other->StartNodeName == beam.EndNodeName && other->EndNodeName == beam.StartNodeName)
            return true;
    }
    return false;
}

// Goes by the material each element resolves to; an element without one is passed over.
bool FrameModel::IsMaterialUsed(const std::wstring& name) const {
    for (const VexaBeam* beam : Beams)
        if (const Material* material = beam->GetMaterial(); material && material->Name == name)
            return true;
    return false;
}

bool FrameModel::IsSectionUsed(const std::wstring& series, const std::wstring& name) const {
    for (const VexaBeam* beam : Beams)
        if (const Section* section = beam->GetSection();
            section && section->Series == series && section->Name == name)
            return true;
    return false;
}

// The first element's material is returned even when it is null; the material list serves only a
// model without elements.
Material* FrameModel::GetDefaultMaterial() const {
    if (const VexaBeam* first = Beams.GetAt(0))
        return first->GetMaterial();
    return Materials.GetAt(0);
}

// The name is not reserved: until a node bearing it is added, a second call finds the same name
// free.
std::wstring FrameModel::MakeNodeName() const {
    return FirstFreeName(L"N", [this](const std::wstring& n) { return HasNode(n); });
}

std::wstring FrameModel::MakeBeamName() const {
    return FirstFreeName(L"FE", [this](const std::wstring& n) { return HasBeam(n); });
}

std::wstring FrameModel::MakeLoadCaseName() const {
    return FirstFreeName(L"LC", [this](const std::wstring& n) { return HasLoadCase(n); });
}

std::wstring FrameModel::MakeLoadCombinationName() const {
    return FirstFreeName(L"LCB", [this](const std::wstring& n) { return HasLoadCombination(n); });
}

// Sections are told apart by series and name together, so this and the two methods below each
// search only their own series, and the same name may occur in all three.
std::wstring FrameModel::MakeSectionName() const {
    return FirstFreeName(L"", [this](const std::wstring& n) { return HasSection(L"SE", n); });
}

std::wstring FrameModel::MakeTimberSectionName() const {
    return FirstFreeName(L"", [this](const std::wstring& n) { return HasSection(L"TS", n); });
}

std::wstring FrameModel::MakeConcreteSectionName() const {
    return FirstFreeName(L"", [this](const std::wstring& n) { return HasSection(L"CS", n); });
}
