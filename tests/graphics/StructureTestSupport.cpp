// The fixture of the structural drawing tests.
#include "tests/graphics/StructureTestSupport.h"

#include "drafting/DraftingSettings.h"
#include "graphics/DrawBeam.h"
#include "graphics/DrawDistributed.h"
#include "graphics/DrawImperfection.h"
#include "graphics/DrawNode.h"
#include "graphics/DrawNodeLoad.h"
#include "graphics/DrawPointLoad.h"
#include "graphics/DrawSupport.h"
#include "graphics/DrawTLoad.h"
#include "graphics/ResultDisplayState.h"
#include "graphics/StructuralObject.h"

struct StructureTest::Saved {
    bool underlined = StructureDrawSettings::ElementsUnderlined;
    bool elementNames = StructureDrawSettings::AnnotateElementNames;
    bool sections = StructureDrawSettings::AnnotateSections;
    bool materials = StructureDrawSettings::AnnotateMaterials;
    bool nodeNames = StructureDrawSettings::AnnotateNodeNames;
    double hinge = StructureDrawSettings::HingeSize;
    double forceSize = StructureDrawSettings::ForceSize;
    double forceDistance = StructureDrawSettings::ForceDistance;
    bool forces = StructureDrawSettings::AnnotateForces;
    bool stacked = StructureDrawSettings::OffsetDistributedLoads;
    double deflection = StructureDrawSettings::DeflectionScale;
    int precision = DraftingSettings::ValuePrecision;
    bool displaced = ResultDisplayState::ShowDisplacedShape;
    int shown = ResultDisplayState::ShownResultIndex;

    void Restore() const {
        StructureDrawSettings::ElementsUnderlined = underlined;
        StructureDrawSettings::AnnotateElementNames = elementNames;
        StructureDrawSettings::AnnotateSections = sections;
        StructureDrawSettings::AnnotateMaterials = materials;
        StructureDrawSettings::AnnotateNodeNames = nodeNames;
        StructureDrawSettings::HingeSize = hinge;
        StructureDrawSettings::ForceSize = forceSize;
        StructureDrawSettings::ForceDistance = forceDistance;
        StructureDrawSettings::AnnotateForces = forces;
        StructureDrawSettings::OffsetDistributedLoads = stacked;
        StructureDrawSettings::DeflectionScale = deflection;
        DraftingSettings::ValuePrecision = precision;
        ResultDisplayState::ShowDisplacedShape = displaced;
        ResultDisplayState::ShownResultIndex = shown;
    }
};

void StructureTest::SetUp() {
    DocumentTest::SetUp();
    saved = std::make_shared<Saved>();
    NewModel();
}

void StructureTest::EmptyDocument() {
    dc.Clear();
    doc.reset();
    doc = NewDocument();
    view = std::make_unique<TestView>(doc.get());
    doc->SetFirstView(view.get());
}

void StructureTest::NewModel() {
    EmptyDocument();
    doc->pageSettings.SetScale(100);
    auto material = std::make_unique<Material>();
    material->Name = L"S235";
    material->Type = Material::TypeSteel;
    Model().AddMaterial(std::move(material));
    auto section = std::make_unique<Section>();
    section->Series = L"SE";
    section->Name = L"G1";
    section->h = 0.3;
    section->b = 0.2;
    Model().AddSection(std::move(section));
}

void StructureTest::TearDown() {
    doc.reset();
    view.reset();
    saved->Restore();
    DocumentTest::TearDown();
}

Node* StructureTest::AddNode(double x, double z) {
    return Model().AddNode(std::make_unique<Node>(x, z));
}

VexaBeam* StructureTest::AddBeam(const std::wstring& start, const std::wstring& end) {
    auto beam = std::make_unique<VexaBeam>();
    beam->Name = Model().MakeBeamName();
    beam->StartNodeName = start;
    beam->EndNodeName = end;
    beam->MaterialName = L"S235";
    beam->SetSection(L"SE", L"G1");
    return Model().AddBeam(std::move(beam));
}

Support* StructureTest::AddSupport(const std::wstring& node, double x, double z, double yy, double angle) {
    Node* n = Model().FindNode(node);
    auto support = std::make_unique<Support>(&Model());
    support->Name = node;
    support->StiffnessX = x;
    support->StiffnessZ = z;
    support->StiffnessYY = yy;
    support->Angle = angle;
    n->SetSupport(std::move(support));
    return n->GetSupport();
}

int StructureTest::IndexOf(const DrawObj* object) const {
    for (int i = 0; i < doc->GetObjectCount(); ++i)
        if (doc->GetObject(i) == object)
            return i;
    return -1;
}

std::vector<std::wstring> StructureTest::StructureObjects() const {
    std::vector<std::wstring> list;
    for (int i = 0; i < doc->GetObjectCount(); ++i) {
        DrawObj* object = doc->GetObject(i);
        const auto* structural = dynamic_cast<const StructuralObject*>(object);
        if (!structural)
            continue;
        const std::type_info& type = typeid(*object);
        const std::wstring kind = type == typeid(DrawBeam)           ? L"Beam "
                                  : type == typeid(DrawNode)         ? L"Node "
                                  : type == typeid(DrawSupport)      ? L"Support "
                                  : type == typeid(DrawNodeLoad)     ? L"NodeLoad "
                                  : type == typeid(DrawPointLoad)    ? L"PointLoad "
                                  : type == typeid(DrawDistributed)  ? L"Distributed "
                                  : type == typeid(DrawTLoad)        ? L"TLoad "
                                  : type == typeid(DrawImperfection) ? L"Imperfection "
                                                                     : L"Other ";
        list.push_back(kind + structural->GetName());
    }
    return list;
}

std::vector<std::wstring> StructureTest::NodeNames() {
    std::vector<std::wstring> names;
    for (int i = 0; i < Model().GetNodeCount(); ++i)
        names.push_back(Model().GetNode(i)->Name);
    return names;
}

void StructureTest::ClearMarks() {
    for (int i = 0; i < Model().GetNodeCount(); ++i)
        Model().GetNode(i)->movedMark = false;
}

bool HasLine(const gfx::RecordingDC& dc, gfx::Point a, gfx::Point b) {
    for (const gfx::RecordedCall& call : dc.CallsNamed("LineTo"))
        if ((call.points[0] == a && call.points[1] == b) || (call.points[0] == b && call.points[1] == a))
            return true;
    return false;
}

int CountPolylines(const gfx::RecordingDC& dc, std::size_t n) {
    int count = 0;
    for (const gfx::RecordedCall& call : dc.CallsNamed("Polyline"))
        count += call.points.size() == n;
    return count;
}
