// The force-drawing page.
#include "dialogs/structural/DrawForceSettingPage.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/FormControls.h"
#include "graphics/LoadSymbol.h"
#include "graphics/StructureDrawSettings.h"
#include "platform/ui/DataExchange.h"
#include "ui_DrawForceSettingPage.h"

namespace {
constexpr int AnnotateBox = 1227;
constexpr int SizeField = 1225;
constexpr int DistanceField = 1226;
} // namespace

DrawForceSettingPage::DrawForceSettingPage()
    : LoadPage(1166), ui(std::make_unique<Ui::DrawForceSettingPage>()) {
    ui->setupUi(this);
    namespace S = StructureDrawSettings;
    ConnectSpin(this, this, 1210, SizeField, S::MinForceSizeMm, S::MaxForceSizeMm);
    ConnectSpin(this, this, 1211, DistanceField, S::MinForceDistanceMm, S::MaxForceDistanceMm);
    const auto touched = [this] { values.changed = true; };
    OnClicked(this, this, AnnotateBox, touched);
    OnEdited(this, this, SizeField, touched);
    OnEdited(this, this, DistanceField, touched);
    OnClicked(this, this, 1166, [this] { OnApplyButton(); });
}

DrawForceSettingPage::~DrawForceSettingPage() = default;

void DrawForceSettingPage::DoDataExchange(DataExchange& dx) {
    int annotate = values.annotate ? 1 : 0;
    dx.Check(AnnotateBox, annotate);
    values.annotate = annotate != 0;
    dx.Int(SizeField, values.forceSizeMm);
    namespace S = StructureDrawSettings;
    dx.MinMax(SizeField, values.forceSizeMm, S::MinForceSizeMm, S::MaxForceSizeMm);
    dx.Int(DistanceField, values.forceDistanceMm);
    dx.MinMax(DistanceField, values.forceDistanceMm, S::MinForceDistanceMm, S::MaxForceDistanceMm);
}

void DrawForceSettingPage::OnInitDialog() {
    LoadPage::OnInitDialog();
    values.changed = false;
}

void DrawForceSettingPage::OnApplyButton() {
    if (!values.changed || !UpdateData(true))
        return;
    ApplyForceDrawingPage(values, true);
    if (CDravDoc* doc = GetDocument()) {
        doc->UpdateAllViews(nullptr);
        doc->SetModifiedFlag(true);
        doc->model.SetResultsValid(false);
        values.changed = false;
    }
}

void DrawForceSettingPage::Edit(ForceDrawingPage& page) {
    edited = &page;
    values = page;
}

void DrawForceSettingPage::OnOK() {
    if (edited)
        *edited = values;
}
