// The structural drawing settings page.
#include "dialogs/structural/VelmoraDrawSetting.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/FormControls.h"
#include "drafting/DraftingSettings.h"
#include "graphics/StructureDrawSettings.h"
#include "platform/ui/DataExchange.h"
#include "ui_VelmoraDrawSetting.h"

#include <QEvent>

VelmoraDrawSetting::VelmoraDrawSetting() : ui(std::make_unique<Ui::VelmoraDrawSetting>()) {
    ui->setupUi(this);
    // Every control marks the page changed, so that no change made with one of them alone is lost.
    for (int id : {1207, 1208, 1209, 1215, 1216, 1227, 1463, 1485, 1288, 1289, 1290, 1462})
        OnClicked(this, this, id, [this] { MarkChanged(); });
    for (int id : {1176, 1177, 1178, 1225, 1226, 1273})
        OnEdited(this, this, id, [this] { MarkChanged(); });
    namespace S = StructureDrawSettings;
    namespace D = DraftingSettings;
    ConnectSpin(this, this, 1210, 1176, S::MinHingeSizeMm, S::MaxHingeSizeMm);
    ConnectSpin(this, this, 1213, 1225, S::MinForceSizeMm, S::MaxForceSizeMm);
    ConnectSpin(this, this, 1214, 1226, S::MinForceDistanceMm, S::MaxForceDistanceMm);
    ConnectSpin(this, this, 1212, 1178, S::MinDeflectionScale, S::MaxDeflectionScale);
    ConnectSpin(this, this, 1211, 1177, D::MinDiagramScalePage, D::MaxDiagramScalePage);
    ConnectSpin(this, this, 1272, 1273, D::MinValuePrecision, D::MaxValuePrecision);
}

VelmoraDrawSetting::~VelmoraDrawSetting() = default;

void VelmoraDrawSetting::DoDataExchange(DataExchange& dx) {
    namespace S = StructureDrawSettings;
    namespace D = DraftingSettings;
    dx.Check(1208, values.elementNames);
    dx.Check(1463, values.newtons);
    dx.Check(1215, values.materials);
    dx.Check(1216, values.sections);
    dx.Check(1209, values.nodeNames);
    dx.Check(1207, values.underlined);
    dx.Int(1176, values.hingeSizeMm);
    dx.MinMax(1176, values.hingeSizeMm, S::MinHingeSizeMm, S::MaxHingeSizeMm);
    dx.Double(1178, values.deflectionScale);
    dx.MinMax(1178, values.deflectionScale, S::MinDeflectionScale, S::MaxDeflectionScale);
    dx.Check(1227, values.forceValue);
    dx.Check(1462, values.offset);
    dx.Int(1225, values.forceSizeMm);
    dx.MinMax(1225, values.forceSizeMm, S::MinForceSizeMm, S::MaxForceSizeMm);
    dx.Int(1273, values.decimals);
    dx.MinMax(1273, values.decimals, D::MinValuePrecision, D::MaxValuePrecision);
    dx.Double(1177, values.diagramScale);
    dx.MinMax(1177, values.diagramScale, D::MinDiagramScalePage, D::MaxDiagramScalePage);
    dx.Radio(1288, values.annotationMode);
    dx.Int(1226, values.forceDistanceMm);
    dx.MinMax(1226, values.forceDistanceMm, S::MinForceDistanceMm, S::MaxForceDistanceMm);
    dx.Check(1485, values.hatched);
}

void VelmoraDrawSetting::OnInitDialog() {
    StructuralPage::OnInitDialog();
    values = DrawSettingValuesFromSettings();
    ArrangeSheetButtons(ownerSheet || owningSheet);
    UpdateData(false);
}

void VelmoraDrawSetting::SetOwningSheet(PropertySheet* sheet) {
    if (owningSheet)
        owningSheet->removeEventFilter(this);
    owningSheet = sheet;
    if (owningSheet)
        owningSheet->installEventFilter(this);
}

// A sheet that only hides when it closes keeps its pages: the page is initialised again when it opens.
bool VelmoraDrawSetting::eventFilter(QObject* watched, QEvent* event) {
    if (watched == owningSheet && event->type() == QEvent::Show) {
        ResetInitialisation();
        if (owningSheet->GetActivePage() == this)
            OnSetActive();
    }
    return StructuralPage::eventFilter(watched, event);
}

void VelmoraDrawSetting::MarkChanged() {
    changed = 1;
    SetModified(true);
}

void VelmoraDrawSetting::ApplySettings() {
    if (!UpdateData(true))
        return;
    ApplyDrawSettings(values, changed != 0, GetDocument());
}

bool VelmoraDrawSetting::OnApply() {
    ApplySettings();
    return StructuralPage::OnApply();
}

bool VelmoraDrawSetting::OnKillActive() {
    SetModified(false);
    return StructuralPage::OnKillActive();
}

StructureDrawingPage VelmoraDrawSetting::GetDrawingValues() const {
    StructureDrawingPage page;
    page.elementNames = values.elementNames != 0;
    page.nodeNames = values.nodeNames != 0;
    page.underlined = values.underlined != 0;
    page.hingeSizeMm = values.hingeSizeMm;
    page.deflectionScale = values.deflectionScale;
    page.changed = changed != 0;
    return page;
}

void VelmoraDrawSetting::Edit(StructureDrawingPage& page) {
    edited = &page;
    changed = page.changed;
}

// The edit sheet writes its values back into the settings after OK: they are the settings as this page's
// apply left them (a refused deflection scale is not among them).
void VelmoraDrawSetting::OnOK() {
    if (!edited)
        return;
    namespace S = StructureDrawSettings;
    edited->elementNames = S::AnnotateElementNames;
    edited->nodeNames = S::AnnotateNodeNames;
    edited->underlined = S::ElementsUnderlined;
    edited->hingeSizeMm = static_cast<int>(S::HingeSize * 1000);
    edited->deflectionScale = S::DeflectionScale;
    edited->changed = changed != 0;
}
