// The frame element sheet's Apply: checks, end nodes, the new element and its drawing objects.
#include "dialogs/structural/FrameElementApply.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "dialogs/structural/ElementRules.h"
#include "drafting/DrawView.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawNode.h"
#include "graphics/StructureDrawSettings.h"
#include "model/FrameModel.h"

#include <cmath>
#include <memory>

namespace {

constexpr int NameControl = 1176;
constexpr int MaterialListControl = 1174;
constexpr int SectionListControl = 1175;

FrameElementResult Refuse(CDravDoc& doc, int notice, int page, int focus = 0) {
    ShowMessage(doc.GetGuiText(notice));
    FrameElementResult result;
    result.notice = notice;
    result.page = page;
    result.focus = focus;
    return result;
}

bool WithinSnap(const FrameModel& model, const Pt& a, const Pt& b) {
    return std::fabs(a.x - b.x) < model.GetSnapDistance() && std::fabs(a.y - b.y) < model.GetSnapDistance();
}

// The node at p, made with its drawing object when none lies within the snap distance.
Node* FindOrAddNode(CDravDoc& doc, const Pt& p) {
    FrameModel& model = doc.model;
    if (Node* node = model.FindNodeAt(p.x, p.y))
        return node;
    auto node = std::make_unique<Node>(p.x, p.y);
    node->Name = model.MakeNodeName();
    Node* added = model.AddNode(std::move(node));
    if (!added)
        return nullptr;
    auto symbol = std::make_unique<DrawNode>(&doc);
    symbol->attributeIndex = 1;
    symbol->SetLayerName(L"Nodes");
    symbol->SetName(added->Name);
    doc.AddObject(std::move(symbol));
    return added;
}

} // namespace

FrameElementResult ApplyFrameElement(FrameElementEntry& entry, CDravDoc& doc, DrawView& view) {
    FrameModel& model = doc.model;
    ElementPage& page = entry.element;

    if (page.name.empty() || model.HasBeam(page.name)) {
        page.name = model.MakeBeamName();
        return Refuse(doc, 75, ElementPageIndex, NameControl);
    }
    if (model.GetSectionCount() == 0 || entry.sectionIndex < 0 ||
        entry.sectionIndex >= model.GetSectionCount())
        return Refuse(doc, 73, SectionPageIndex, SectionListControl);
    if (entry.materialName.empty() || model.GetMaterialCount() == 0)
        return Refuse(doc, 72, MaterialPageIndex, MaterialListControl);
    const Material* material = model.FindMaterial(entry.materialName);
    const Section* section = model.GetSection(entry.sectionIndex);
    if (!material || !section)
        return {};
    if (!MaterialFitsSection(material->Type, section->Type))
        return Refuse(doc, 76, MaterialPageIndex, MaterialListControl);

    const Pt startUcs(page.startX, page.startY, 0);
    const Pt endUcs = ElementEndPoint(page);
    const Pt start = view.UcsToWorld(startUcs);
    const Pt end = view.UcsToWorld(endUcs);
    if (start.IsEqual(end))
        return Refuse(doc, 77, ElementPageIndex);
    if (start.x < 0 || start.y < 0 || end.x < 0 || end.y < 0)
        return Refuse(doc, 78, ElementPageIndex);

    // Both ends resolving to one node would join the node to itself: refused like equal points.
    Node* startNode = model.FindNodeAt(start.x, start.y);
    Node* endNode = model.FindNodeAt(end.x, end.y);
    if ((startNode && startNode == endNode) || (!startNode && !endNode && WithinSnap(model, start, end)))
        return Refuse(doc, 77, ElementPageIndex);

    auto beam = std::make_unique<VexaBeam>();
    beam->Model = &model;
    beam->Name = page.name;
    beam->SetSection(section->Series, section->Name);
    beam->MaterialName = material->Name;
    beam->SetBetaY(entry.stability.betaY);
    beam->SetBetaZ(entry.stability.betaZ);
    beam->cThetak = entry.stability.torsionalStiffness;
    beam->StabilityReport = entry.stability.bucklingDesign;
    if (startNode && endNode) {
        beam->StartNodeName = startNode->Name;
        beam->EndNodeName = endNode->Name;
        if (model.IsDuplicateBeam(*beam))
            return Refuse(doc, 79, ElementPageIndex);
    }

    startNode = FindOrAddNode(doc, start);
    endNode = FindOrAddNode(doc, end);
    if (!startNode || !endNode)
        return {};
    beam->StartNodeName = startNode->Name;
    beam->EndNodeName = endNode->Name;
    // A node found within the snap distance moves onto the entered point.
    startNode->SetPosition(start.x, start.y);
    endNode->SetPosition(end.x, end.y);

    WriteElementPage(page, *beam);
    const double modulus = std::fabs(static_cast<double>(page.foundationModulus));
    beam->SetFoundationModulus(page.elasticFoundation && modulus > 1e-9 ? modulus : 0.0);
    beam->ComputeGlobalStiffness(0);
    VexaBeam* added = model.AddBeam(std::move(beam));
    if (!added)
        return {};

    auto symbol = std::make_unique<DrawBeam>(&doc);
    symbol->SetLayerName(L"Beams");
    symbol->attributeIndex = 1;
    symbol->SetName(added->Name);
    DrawBeam* drawn = symbol.get();
    const int before = doc.GetObjectCount();
    doc.AddObject(std::move(symbol));
    if (doc.GetObjectCount() == before)
        drawn = nullptr;

    page.name = model.MakeBeamName();
    StructureDrawSettings::AnnotateNodeNames = entry.drawing.nodeNames;
    StructureDrawSettings::AnnotateElementNames = entry.drawing.elementNames;
    StructureDrawSettings::ElementsUnderlined = entry.drawing.underlined;
    StructureDrawSettings::HingeSize = entry.drawing.hingeSizeMm / 1000.0;
    doc.SetModifiedFlag(true);
    model.SetResultsValid(false);
    doc.UpdateAllViews(entry.drawing.changed ? nullptr : drawn);

    page.startX = static_cast<float>(endUcs.x);
    page.startY = static_cast<float>(endUcs.y);
    FrameElementResult result;
    result.beam = added;
    result.symbol = drawn;
    return result;
}
