// DrawBeam: the geometric transforms of the end nodes, the copy of the element with its nodes and supports,
// and the edit sheet of the element.
#include "graphics/DrawBeam.h"

#include "core/MessageDlg.h"
#include "drafting/DrawDocument.h"
#include "drafting/DrawView.h"
#include "drafting/EditSheet.h"
#include "graphics/DrawNode.h"
#include "graphics/DrawSupport.h"
#include "graphics/LoadSymbol.h"
#include "graphics/StructureDrawSettings.h"
#include "model/FrameModel.h"

#include <cmath>

bool MaterialFitsSection(int materialType, int sectionType) {
    switch (materialType) {
    case 0:
        return sectionType == 0;
    case 1:
        return sectionType >= 0 && sectionType < 10;
    case 2:
        return (sectionType >= 20 && sectionType < 30) || sectionType == 0;
    case 3:
        return (sectionType >= 10 && sectionType < 20) || sectionType == 0;
    default:
        return false;
    }
}

void WriteElementPage(const ElementPage& page, VexaBeam& beam) {
    beam.no_places = page.resultPoints - 1;
    for (std::size_t i = 0; i < page.offsets.size(); ++i)
        beam.Offsets[i] = page.additionalResults ? page.offsets[i] : 0.0;
    beam.N1 = page.releaseN1 ? 0.0 : 1.0;
    beam.N2 = page.releaseN2 ? 0.0 : 1.0;
    beam.Q1 = page.releaseQ1 ? 0.0 : 1.0;
    beam.Q2 = page.releaseQ2 ? 0.0 : 1.0;
    beam.M1 = page.releaseM1 ? 0.0 : 1.0;
    beam.M2 = page.releaseM2 ? 0.0 : 1.0;
    // Each option call may set the truss flag; the last one decides it.
    beam.SetCompressionOnly(page.compressionOnly);
    beam.SetTensionOnly(page.tensionOnly);
    beam.SetTruss(page.truss);
}

void DrawBeam::TransformEnds(const std::function<void(Pt&)>& op, bool clampLoads) {
    VexaBeam* beam;
    Node *start, *end;
    if (!Lookup(beam, start, end))
        return;
    Node* const nodes[] = {start, end};
    TransformNodes(*this, *ModelOf(*this), nodes, op, clampLoads);
}

std::vector<const Node*> DrawBeam::GetTransformedNodes() const {
    VexaBeam* beam;
    Node *start, *end;
    if (!Lookup(beam, start, end))
        return {};
    return {start, end};
}

void DrawBeam::Move(Pt offset) {
    TransformEnds([&](Pt& p) { p.Move(offset); }, true);
}

void DrawBeam::Rotate(Pt centre, double angle) {
    TransformEnds([&](Pt& p) { p.Rotate(centre, angle); }, false);
}

void DrawBeam::Scale(Pt centre, double factor) {
    TransformEnds([&](Pt& p) { p.Scale(centre, factor); }, false);
}

void DrawBeam::Mirror(Pt a, Pt b) {
    TransformEnds([&](Pt& p) { p.Mirror(a, b); }, false);
}

namespace {
std::vector<Load*> LoadsOf(VexaBeam& beam) {
    std::vector<Load*> loads;
    for (PointLoad* load : beam.PointLoads)
        loads.push_back(load);
    for (DistributedLoad* load : beam.DistributedLoads)
        loads.push_back(load);
    for (TemperatureLoad* load : beam.TemperatureLoads)
        loads.push_back(load);
    for (Imperfection* load : beam.Imperfections)
        loads.push_back(load);
    return loads;
}
} // namespace

std::unique_ptr<DrawObj> DrawBeam::Clone(Pt offset) {
    if (std::fabs(offset.x) <= 1e-9 && std::fabs(offset.y) <= 1e-9)
        return nullptr;
    VexaBeam* beam;
    Node *start, *end;
    if (!Lookup(beam, start, end))
        return nullptr;
    FrameModel& model = *ModelOf(*this);
    auto copy = std::make_unique<VexaBeam>(*beam);
    copy->Name = model.MakeBeamName();
    // The copied loads belong to the copy: their element lookups (axis, length) must find it.
    for (Load* load : LoadsOf(*copy))
        load->BeamName = copy->Name;
    std::wstring endNames[2];
    const Node* sources[2] = {start, end};
    for (int k = 0; k < 2; ++k) {
        const Pt p(sources[k]->OrgX + offset.x, sources[k]->OrgZ + offset.y, 0);
        if (!model.FindNodeAt(p.x, p.y)) {
            // A new node carries no node loads; it takes a copy of the source node's support.
            auto node = std::make_unique<Node>(*sources[k]);
            node->SetPosition(p.x, p.y);
            node->NodeLoads.clear();
            node->movedMark = false;
            node->Name = model.MakeNodeName();
            std::unique_ptr<DrawSupport> supportSymbol;
            if (const Support* source = sources[k]->GetSupport()) {
                auto support = std::make_unique<Support>(*source);
                support->Name = node->Name;
                node->SetSupport(std::move(support));
                supportSymbol = std::make_unique<DrawSupport>(document);
                supportSymbol->attributeIndex = document->GetCurrentAttributeIndex();
                supportSymbol->SetLayerName(L"Supports");
                supportSymbol->SetName(node->Name);
            }
            const Node* added = model.AddNode(std::move(node));
            if (!added)
                return nullptr;
            if (supportSymbol)
                document->AddObject(std::move(supportSymbol));
            auto nodeSymbol = std::make_unique<DrawNode>(document);
            nodeSymbol->attributeIndex = 1;
            nodeSymbol->SetLayerName(L"Nodes");
            nodeSymbol->SetName(added->Name);
            document->AddObject(std::move(nodeSymbol));
        }
        const Node* there = model.FindNodeAt(p.x, p.y);
        if (!there)
            return nullptr;
        endNames[k] = there->Name;
    }
    copy->StartNodeName = endNames[0];
    copy->EndNodeName = endNames[1];
    if (model.IsDuplicateBeam(*copy))
        return nullptr;
    auto symbol = std::make_unique<DrawBeam>(document);
    symbol->layerName = layerName;
    symbol->attributeIndex = attributeIndex;
    symbol->textStyleName = textStyleName;
    const VexaBeam* added = model.AddBeam(std::move(copy));
    if (!added)
        return nullptr;
    // The symbols of the copied loads, kind by kind; they stand before the element's own in the list.
    for (ElementLoadKind kind : {ElementLoadKind::Distributed, ElementLoadKind::Point,
                                 ElementLoadKind::Temperature, ElementLoadKind::Imperfection})
        for (std::unique_ptr<DrawObj>& load : MakeElementLoadSymbols(*document, *added, added->Name, kind))
            document->AddObject(std::move(load));
    symbol->name = added->Name;
    return symbol;
}

void DrawBeam::EditProperties(DrawView& view) {
    VexaBeam* beam;
    Node *start, *end;
    if (!Lookup(beam, start, end))
        return;
    FrameModel& model = *ModelOf(*this);

    EditSheet sheet;
    sheet.firstPage = EditSheet::Page::Element;
    ElementPage& page = sheet.element.emplace();
    page.name = beam->GetName();
    const Pt s = view.WorldToUcs(start->GetPosition());
    const Pt e = view.WorldToUcs(end->GetPosition());
    page.startX = static_cast<float>(s.x);
    page.startY = static_cast<float>(s.y);
    page.endX = static_cast<float>(e.x);
    page.endY = static_cast<float>(e.y);
    page.releaseN1 = beam->N1 < 1.0;
    page.releaseN2 = beam->N2 < 1.0;
    page.releaseQ1 = beam->Q1 < 1.0;
    page.releaseQ2 = beam->Q2 < 1.0;
    page.releaseM1 = beam->M1 < 1.0;
    page.releaseM2 = beam->M2 < 1.0;
    page.truss = beam->IsSpecialMember();
    page.tensionOnly = beam->IsTensionOnly();
    page.compressionOnly = beam->IsCompressionOnly();
    page.resultPoints = beam->no_places + 1;
    for (std::size_t i = 0; i < page.offsets.size(); ++i) {
        page.offsets[i] = static_cast<float>(beam->Offsets[i]);
        page.additionalResults = page.additionalResults || beam->Offsets[i] > 0.0;
    }
    page.elasticFoundation = beam->GetFoundationModulus() > 0.0;
    page.foundationModulus = page.elasticFoundation ? static_cast<float>(beam->GetFoundationModulus()) : 0.0f;

    MaterialChoicePage& materials = sheet.material.emplace();
    for (int i = 0; i < model.GetMaterialCount(); ++i)
        materials.names.push_back(model.GetMaterial(i)->Name);
    materials.selected = beam->GetMaterialName();
    SectionChoicePage& sections = sheet.section.emplace();
    for (int i = 0; i < model.GetSectionCount(); ++i)
        sections.names.push_back(model.GetSection(i)->Series + L" " + model.GetSection(i)->Name);
    const Section* current = beam->GetSection();
    sections.selected = current ? model.GetSectionIndex(*current) : 0;
    StabilityValuesPage& stability = sheet.stability.emplace();
    stability.betaY = static_cast<float>(beam->beta);
    stability.betaZ = static_cast<float>(beam->betaz);
    stability.torsionalStiffness = static_cast<float>(beam->cThetak);
    stability.bucklingDesign = beam->StabilityReport;
    sheet.matrices.emplace().elementName = beam->GetName();
    StructureDrawingPage& drawing = sheet.structureDrawing.emplace();
    drawing.elementNames = StructureDrawSettings::AnnotateElementNames;
    drawing.nodeNames = StructureDrawSettings::AnnotateNodeNames;
    drawing.underlined = StructureDrawSettings::ElementsUnderlined;
    drawing.hingeSizeMm = static_cast<int>(StructureDrawSettings::HingeSize * 1000.0);
    drawing.deflectionScale = StructureDrawSettings::DeflectionScale;

    if (!view.RunEditSheet(sheet))
        return;
    const Material* material = model.FindMaterial(sheet.material->selected);
    const Section* section = model.GetSection(sheet.section->selected);
    if (!material || !section)
        return;
    if (!MaterialFitsSection(material->Type, section->Type)) {
        ShowMessage(document->GetGuiText(76));
        return;
    }
    document->UpdateAllViews(this);

    const ElementPage& in = *sheet.element;
    const Pt newStartUcs(in.startX, in.startY, 0);
    Pt newEndUcs(in.endX, in.endY, 0);
    if (in.inputMode == 1) {
        newEndUcs = Pt(newStartUcs.x + in.endX, newStartUcs.y + in.endY, 0);
    } else if (in.inputMode == 2) {
        const double a = DegToRad(in.endY);
        newEndUcs = Pt(newStartUcs.x + in.endX * std::cos(a), newStartUcs.y + in.endX * std::sin(a), 0);
    }
    const Pt newStart = view.UcsToWorld(newStartUcs);
    const Pt newEnd = view.UcsToWorld(newEndUcs);
    // Two ends at one point would make an element of no length.
    if (newStart.IsEqual(newEnd)) {
        ShowMessage(document->GetGuiText(77));
        return;
    }
    const Node* atStart = model.FindNodeAt(newStart.x, newStart.y);
    if (atStart && atStart != start && !atStart->movedMark) {
        ReportNodeCollision(newStart);
        return;
    }
    const Node* atEnd = model.FindNodeAt(newEnd.x, newEnd.y);
    if (atEnd && atEnd != end && !atEnd->movedMark) {
        ReportNodeCollision(newEnd);
        return;
    }
    start->SetPosition(newStart.x, newStart.y);
    end->SetPosition(newEnd.x, newEnd.y);

    WriteElementPage(in, *beam);
    const double modulus = std::fabs(static_cast<double>(in.foundationModulus));
    beam->SetFoundationModulus(modulus > 1e-9 ? modulus : 0.0);
    beam->SetBetaY(sheet.stability->betaY);
    beam->SetBetaZ(sheet.stability->betaZ);
    beam->cThetak = sheet.stability->torsionalStiffness;
    beam->StabilityReport = sheet.stability->bucklingDesign;
    beam->SetSection(section->Series, section->Name);
    beam->MaterialName = material->Name;

    const StructureDrawingPage& settings = *sheet.structureDrawing;
    StructureDrawSettings::AnnotateElementNames = settings.elementNames;
    StructureDrawSettings::ElementsUnderlined = settings.underlined;
    StructureDrawSettings::HingeSize = settings.hingeSizeMm / 1000.0;
    StructureDrawSettings::AnnotateNodeNames = settings.nodeNames;
    StructureDrawSettings::DeflectionScale = settings.deflectionScale;
    if (settings.changed)
        document->UpdateAllViews(nullptr);

    document->SetModifiedFlag();
    document->SetResultsValid(false);
    view.ClearPickFlag();
    selected = false;
    document->SetModifiedFlag();
    document->ResetResultView();
    document->UpdateAllViews(nullptr);
}
