// The timber and concrete section values and the new concrete sections.
#include "dialogs/structural/SolidSections.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/SectionRules.h"
#include "model/FrameModel.h"
#include "sections/ConcreteSectionRect.h"
#include "sections/ConcreteSectionT.h"

#include <memory>

int ComputeTimberValues(TimberValues& v) {
    if (v.b <= 0)
        return 106;
    if (v.h <= 0)
        return 99;
    const SolidValues solid = RectangleValues(v.h, v.b);
    v.Ax = solid.Ax;
    v.Avz = solid.Avz;
    v.Iyy = solid.Iyy;
    v.Syy = v.Ax * v.h / 8;
    v.halfHeight = v.h / 2;
    return 0;
}

int ComputeConcreteRectValues(ConcreteRectValues& v) {
    if (v.b <= 0)
        return 106;
    if (v.h <= 0)
        return 109;
    const SolidValues solid = RectangleValues(v.h, v.b);
    v.Ax = solid.Ax;
    v.Avz = solid.Avz;
    v.Iyy = solid.Iyy;
    v.Syy = v.b * v.h * v.h / 8;
    if (v.design == 1)
        v.d2 = v.d1;
    return 0;
}

ConcreteRectEnabling ConcreteRectEnablingOf(const ConcreteRectValues& v) {
    return {v.design == 1, v.design != 1, v.modelColumn != 0};
}

int ComputeConcreteTValues(ConcreteTValues& v) {
    if (v.beff <= 0)
        return 108;
    if (v.h <= 0)
        return 109;
    if (v.bw <= 0)
        return 110;
    if (v.hf <= 0)
        return 111;
    ConcreteSectionT t;
    t.hf = v.hf;
    t.beff = v.beff;
    t.bw = v.bw;
    t.h = v.h;
    v.Ax = static_cast<float>(t.GetA());
    v.Avz = static_cast<float>(t.GetAvz());
    v.Syy = static_cast<float>(t.GetSy());
    v.Iyy = static_cast<float>(t.GetIy());
    v.zs = static_cast<float>(t.GetCentroidDepth());
    return 0;
}

namespace {
bool AddConcrete(CDravDoc& doc, std::unique_ptr<ConcreteSection> section) {
    section->Series = L"CS";
    section->Name = doc.model.MakeConcreteSectionName();
    if (!doc.model.AddSection(std::move(section)))
        return false;
    doc.SetModifiedFlag(true);
    doc.model.SetResultsValid(false);
    return true;
}
} // namespace

bool AddConcreteRectSection(CDravDoc& doc, const ConcreteRectValues& v) {
    auto section = std::make_unique<ConcreteSectionRect>();
    section->d1 = v.d1 * 0.01;
    section->d2 = v.d2 * 0.01;
    section->h = v.h * 0.01;
    section->b = v.b * 0.01;
    if (v.design == 1) {
        section->SetColumn(true);
        section->SetModelColumn(v.modelColumn != 0);
        section->SetSway(v.sway != 0);
    } else {
        section->SetColumn(false);
        section->SetModelColumn(false);
    }
    section->UpdateProperties();
    return AddConcrete(doc, std::move(section));
}

bool AddConcreteTSection(CDravDoc& doc, const ConcreteTValues& v) {
    auto section = std::make_unique<ConcreteSectionT>();
    section->d1 = v.d1 * 0.01;
    section->d2 = v.d2 * 0.01;
    section->h = v.h * 0.01;
    section->beff = v.beff * 0.01;
    section->hf = v.hf * 0.01;
    section->bw = v.bw * 0.01;
    section->UpdateBendingProperties();
    return AddConcrete(doc, std::move(section));
}
