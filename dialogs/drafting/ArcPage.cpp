// The arc page.
#include "dialogs/drafting/ArcPage.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/DraftingRules.h"
#include "dialogs/drafting/EntryApply.h"
#include "drafting/DrawArc.h"
#include "drafting/DrawView.h"
#include "drafting/EditSheet.h"
#include "platform/ui/DataExchange.h"
#include "ui_ArcPage.h"

#include <QAbstractButton>

ArcPage::ArcPage() : ui(std::make_unique<Ui::ArcPage>()) {
    ui->setupUi(this);
    connect(Control<QAbstractButton>(1166), &QAbstractButton::clicked, this, [this] { OnApply(); });
}

ArcPage::~ArcPage() = default;

void ArcPage::DoDataExchange(DataExchange& dx) {
    circle.Exchange(dx);
    dx.Float(1006, startAngle);
    dx.MinMax(1006, startAngle, -360.0, 360.0);
    dx.Float(1008, endAngle);
    dx.MinMax(1008, endAngle, -360.0, 360.0);
}

void ArcPage::OnInitDialog() {
    Control<QWidget>(1166)->setVisible(view != nullptr);
    UpdateData(false);
}

bool ArcPage::OnApply() {
    if (!view)
        return DraftingPage::OnApply();
    ApplyEntryPage(*this, [this](CDravDoc& doc, DrawView& drawView) {
        const Pt c = drawView.UcsToWorld(Pt(circle.centreX, circle.centreY, 0));
        return EntryObject{std::make_unique<DrawArc>(&doc, c, RadiusOfSize(circle.size, circle.sizeKind),
                                                     startAngle, endAngle),
                           nullptr};
    });
    return true;
}

void ArcPage::Edit(ArcPageValues& values) {
    edited = &values;
    circle = {values.centreX, values.centreY, values.radius, values.radiusChoice};
    startAngle = values.startAngle;
    endAngle = values.endAngle;
}

void ArcPage::OnOK() {
    if (!edited)
        return;
    edited->centreX = circle.centreX;
    edited->centreY = circle.centreY;
    edited->radius = circle.size;
    edited->radiusChoice = circle.sizeKind;
    edited->startAngle = startAngle;
    edited->endAngle = endAngle;
}
