// The force-drawing page.
#include "dialogs/structural/DrawForceSettingPage.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/FormControls.h"
#include "graphics/LoadSymbol.h"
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
    ConnectSpin(this, this, 1210, SizeField, 1, 100);
    ConnectSpin(this, this, 1211, DistanceField, 0, 100);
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
    dx.MinMax(SizeField, values.forceSizeMm, 1, 100);
    dx.Int(DistanceField, values.forceDistanceMm);
    dx.MinMax(DistanceField, values.forceDistanceMm, 0, 100);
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
