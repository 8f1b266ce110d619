// The structural drawing settings' apply operation.
#include "dialogs/structural/DrawSettingRules.h"

#include "document/CDravDoc.h"
#include "core/Globals.h"
#include "drafting/DraftingSettings.h"
#include "graphics/StructureDrawSettings.h"

namespace {
std::function<void()>& ScaleListsRefresher() {
    static std::function<void()> refresh;
    return refresh;
}

int Millimetres(double metres) {
    return static_cast<int>(metres * 1000);
}
} // namespace

DrawSettingValues DrawSettingValuesFromSettings() {
    namespace S = StructureDrawSettings;
    DrawSettingValues v;
    v.elementNames = S::AnnotateElementNames;
    v.nodeNames = S::AnnotateNodeNames;
    v.underlined = S::ElementsUnderlined;
    v.hingeSizeMm = Millimetres(S::HingeSize);
    v.deflectionScale = S::DeflectionScale;
    v.forceValue = S::AnnotateForces;
    v.forceSizeMm = Millimetres(S::ForceSize);
    v.decimals = DraftingSettings::ValuePrecision;
    v.diagramScale = DraftingSettings::DiagramScale * 1e5;
    v.annotationMode = DraftingSettings::AnnotateDiagramsAtMarkedPoints ? 0
                       : DraftingSettings::AnnotateDiagramsAtAllPoints  ? 1
                                                                        : 2;
    v.forceDistanceMm = Millimetres(S::ForceDistance);
    v.materials = S::AnnotateMaterials;
    v.sections = S::AnnotateSections;
    v.offset = S::OffsetDistributedLoads;
    v.newtons = !Globals.kN;
    v.hatched = DraftingSettings::HatchDiagrams;
    return v;
}

DrawSettingOutcome ApplyDrawSettings(const DrawSettingValues& v, bool changed, CDravDoc* doc) {
    namespace S = StructureDrawSettings;
    DrawSettingOutcome outcome;
    if (!changed)
        return outcome;
    outcome.applied = true;
    S::AnnotateNodeNames = v.nodeNames;
    S::AnnotateElementNames = v.elementNames;
    S::AnnotateMaterials = v.materials;
    S::AnnotateSections = v.sections;
    S::ElementsUnderlined = v.underlined;
    S::AnnotateForces = v.forceValue;
    DraftingSettings::AnnotateDiagramsAtMarkedPoints = v.annotationMode == 0;
    DraftingSettings::AnnotateDiagramsAtAllPoints = v.annotationMode == 1;
    DraftingSettings::HatchDiagrams = v.hatched;
    S::OffsetDistributedLoads = v.offset;
    outcome.forceUnitChanged = (v.newtons != 0) == Globals.kN;
    Globals.kN = v.newtons == 0;
    S::HingeSize = v.hingeSizeMm / 1000.0;
    S::ForceSize = v.forceSizeMm / 1000.0;
    S::ForceDistance = v.forceDistanceMm / 1000.0;
    if (v.deflectionScale > 0)
        S::DeflectionScale = v.deflectionScale;
    if (!doc)
        return outcome;
    doc->ScaleGraphs(v.diagramScale);
    if (v.decimals != DraftingSettings::ValuePrecision && v.decimals >= DraftingSettings::MinValuePrecision &&
        v.decimals <= DraftingSettings::MaxValuePrecision) {
        DraftingSettings::ValuePrecision = v.decimals;
        doc->model.SetResultsValid(false);
        outcome.precisionChanged = true;
    }
    if (outcome.forceUnitChanged) {
        doc->model.SetResultsValid(false);
        doc->ResetResultView();
    }
    doc->SetModifiedFlag(true);
    doc->UpdateAllViews(nullptr);
    if (ScaleListsRefresher())
        ScaleListsRefresher()();
    return outcome;
}

void SetScaleListsRefresher(std::function<void()> refresh) {
    ScaleListsRefresher() = std::move(refresh);
}
