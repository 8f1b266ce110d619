// The support dialog's presets and Apply.
#include "dialogs/structural/SupportRules.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "core/Pi.h"
#include "graphics/DrawSupport.h"
#include "model/FrameModel.h"

#include <cmath>
#include <memory>

void ApplySupportPreset(SupportValues& v, SupportPreset preset) {
    switch (preset) {
    case SupportPreset::RollerZ:
        v = {0, -1, 0, v.angle};
        break;
    case SupportPreset::RollerX:
        v = {-1, 0, 0, v.angle};
        break;
    case SupportPreset::Pinned:
        v = {-1, -1, 0, v.angle};
        break;
    case SupportPreset::Clamped:
        v = {-1, -1, -1, v.angle};
        break;
    }
}

StoredSupport StoredSupportValues(const SupportValues& values) {
    StoredSupport stored{values.stiffnessX, values.stiffnessZ, values.stiffnessYY,
                         static_cast<double>(values.angle) / 180.0 * Pi13};
    // A turned support cannot be rigid: it becomes a very stiff spring.
    if (std::fabs(values.angle) > 1e-9)
        for (double* k : {&stored.stiffnessX, &stored.stiffnessZ, &stored.stiffnessYY})
            if (*k < 0)
                *k = 1e12;
    return stored;
}

SupportApplyResult ApplySupport(CDravDoc& doc, int nodeIndex, const SupportValues& values,
                                DrawSupport** made) {
    FrameModel& model = doc.model;
    Node* node = model.GetNode(nodeIndex);
    if (!node)
        return SupportApplyResult::NoNode;
    if (node->GetSupport()) {
        ShowMessage(SupportPresentText(doc, *node));
        return SupportApplyResult::HasSupport;
    }
    auto support = std::make_unique<Support>(&model);
    support->Name = node->Name;
    const StoredSupport stored = StoredSupportValues(values);
    support->Angle = stored.angle;
    support->StiffnessX = stored.stiffnessX;
    support->StiffnessZ = stored.stiffnessZ;
    support->StiffnessYY = stored.stiffnessYY;
    node->SetSupport(std::move(support));
    auto symbol = std::make_unique<DrawSupport>(&doc);
    symbol->SetLayerName(L"Supports");
    symbol->attributeIndex = doc.GetCurrentAttributeIndex();
    symbol->SetName(node->Name);
    DrawSupport* drawn = symbol.get();
    const int before = doc.GetObjectCount();
    doc.AddObject(std::move(symbol));
    if (doc.GetObjectCount() == before)
        drawn = nullptr;
    doc.SetModifiedFlag(true);
    model.SetResultsValid(false);
    doc.UpdateAllViews(drawn);
    if (made)
        *made = drawn;
    return SupportApplyResult::Created;
}
