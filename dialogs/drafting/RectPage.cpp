// The rectangle page.
#include "dialogs/drafting/RectPage.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/DraftingRules.h"
#include "dialogs/drafting/EntryApply.h"
#include "drafting/DrawRect.h"
#include "drafting/EditSheet.h"
#include "platform/ui/DataExchange.h"
#include "ui_RectPage.h"

#include <QAbstractButton>

RectPage::RectPage() : ui(std::make_unique<Ui::RectPage>()) {
    ui->setupUi(this);
    connect(Control<QAbstractButton>(1434), &QAbstractButton::clicked, this, [this] { OnModeClicked(true); });
    connect(Control<QAbstractButton>(1435), &QAbstractButton::clicked, this,
            [this] { OnModeClicked(false); });
    connect(Control<QAbstractButton>(1157), &QAbstractButton::clicked, this, [this] { OnApply(); });
}

RectPage::~RectPage() = default;

void RectPage::DoDataExchange(DataExchange& dx) {
    dx.Radio(1434, cornersChosen);
    dx.Radio(1435, lengthChosen);
    dx.Float(1000, corner1X);
    dx.Float(1001, corner1Y);
    dx.Float(1002, corner2X);
    dx.Float(1003, corner2Y);
    dx.Float(1006, centreX);
    dx.Float(1007, centreY);
    dx.Float(1004, length);
    dx.Float(1299, height);
    dx.Float(1005, angle);
}

void RectPage::OnInitDialog() {
    UpdateData(false);
    UpdateControls();
    Control<QWidget>(1157)->setVisible(view != nullptr);
}

// The typed fields are read before the mode changes, so that switching modes keeps what was typed.
void RectPage::OnModeClicked(bool corners) {
    UpdateData(true);
    cornersChosen = corners ? 0 : -1;
    lengthChosen = corners ? -1 : 0;
    UpdateControls();
    UpdateData(false);
}

void RectPage::UpdateControls() {
    const bool lengthMode = !IsCornersMode();
    for (int id : {1006, 1007, 1004, 1299})
        Control<QWidget>(id)->setEnabled(lengthMode);
    for (int id : {1000, 1001, 1002, 1003})
        Control<QWidget>(id)->setEnabled(!lengthMode);
}

bool RectPage::OnApply() {
    if (!view)
        return DraftingPage::OnApply();
    ApplyEntryPage(*this, [this](CDravDoc& doc, DrawView& drawView) {
        const RectGeometry g = IsCornersMode()
                                   ? RectOfCorners(drawView, corner1X, corner1Y, corner2X, corner2Y)
                                   : RectOfCentre(drawView, centreX, centreY, length, height);
        auto rect = std::make_unique<DrawRect>(&doc);
        rect->SetWidth(g.width);
        rect->SetHeight(g.height);
        rect->midPt = g.centre;
        rect->SetAngle(angle);
        return EntryObject{std::move(rect), nullptr};
    });
    return true;
}

void RectPage::Edit(RectPageValues& values) {
    edited = &values;
    cornersChosen = values.cornerMode ? 0 : -1;
    lengthChosen = values.cornerMode ? -1 : 0;
    corner1X = values.lowerLeftX;
    corner1Y = values.lowerLeftY;
    corner2X = values.upperRightX;
    corner2Y = values.upperRightY;
    centreX = values.centreX;
    centreY = values.centreY;
    length = values.length;
    height = values.height;
    angle = values.angle;
}

void RectPage::OnOK() {
    if (!edited)
        return;
    edited->cornerMode = IsCornersMode();
    edited->lowerLeftX = corner1X;
    edited->lowerLeftY = corner1Y;
    edited->upperRightX = corner2X;
    edited->upperRightY = corner2Y;
    edited->centreX = centreX;
    edited->centreY = centreY;
    edited->length = length;
    edited->height = height;
    edited->angle = angle;
}
