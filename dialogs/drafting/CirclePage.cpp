// The circle page.
#include "dialogs/drafting/CirclePage.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/DraftingRules.h"
#include "dialogs/drafting/EntryApply.h"
#include "drafting/DrawCircle.h"
#include "drafting/DrawView.h"
#include "drafting/EditSheet.h"
#include "platform/ui/DataExchange.h"
#include "ui_CirclePage.h"

#include <QAbstractButton>
#include <cfloat>

void CircleFields::Exchange(DataExchange& dx) {
    dx.Float(1004, centreX);
    dx.Float(1005, centreY);
    dx.Float(1176, size);
    dx.MinMax(1176, size, FLT_MIN, FLT_MAX);
    dx.Radio(1421, sizeKind);
}

CirclePage::CirclePage() : ui(std::make_unique<Ui::CirclePage>()) {
    ui->setupUi(this);
    connect(Control<QAbstractButton>(1166), &QAbstractButton::clicked, this, [this] { OnApply(); });
}

CirclePage::~CirclePage() = default;

void CirclePage::DoDataExchange(DataExchange& dx) {
    circle.Exchange(dx);
}

void CirclePage::OnInitDialog() {
    Control<QWidget>(1166)->setVisible(view != nullptr);
    UpdateData(false);
}

bool CirclePage::OnApply() {
    if (!view)
        return DraftingPage::OnApply();
    ApplyEntryPage(*this, [this](CDravDoc& doc, DrawView& drawView) {
        const Pt c = drawView.UcsToWorld(Pt(circle.centreX, circle.centreY, 0));
        return EntryObject{std::make_unique<DrawCircle>(&doc, c, RadiusOfSize(circle.size, circle.sizeKind)),
                           nullptr};
    });
    return true;
}

void CirclePage::Edit(CirclePageValues& values) {
    edited = &values;
    circle = {values.centreX, values.centreY, values.radius, values.radiusChoice};
}

void CirclePage::OnOK() {
    if (!edited)
        return;
    edited->centreX = circle.centreX;
    edited->centreY = circle.centreY;
    edited->radius = circle.size;
    edited->radiusChoice = circle.sizeKind;
}
