// The point page.
#include "dialogs/drafting/PointProp.h"

#include "document/CDravDoc.h"
#include "dialogs/drafting/EntryApply.h"
#include "drafting/DrawPoint.h"
#include "drafting/DrawView.h"
#include "drafting/EditSheet.h"
#include "platform/ui/DataExchange.h"
#include "ui_PointProp.h"

#include <QAbstractButton>

PointProp::PointProp() : ui(std::make_unique<Ui::PointProp>()) {
    ui->setupUi(this);
    connect(Control<QAbstractButton>(1166), &QAbstractButton::clicked, this, [this] { OnApply(); });
}

PointProp::~PointProp() = default;

void PointProp::DoDataExchange(DataExchange& dx) {
    dx.Float(1004, x);
    dx.Float(1005, y);
    dx.Radio(1413, marker);
}

void PointProp::OnInitDialog() {
    Control<QWidget>(1166)->setVisible(view != nullptr);
    UpdateData(false);
}

bool PointProp::OnApply() {
    if (!view)
        return DraftingPage::OnApply();
    ApplyEntryPage(*this, [this](CDravDoc& doc, DrawView& drawView) {
        const Pt w = drawView.UcsToWorld(Pt(x, y, 0));
        auto point = std::make_unique<DrawPoint>(&doc, w.x, w.y, doc.GetCurrentAttributeIndex());
        point->markerStyle = marker;
        return EntryObject{std::move(point), nullptr};
    });
    return true;
}

void PointProp::Edit(PointPage& values) {
    edited = &values;
    x = values.x;
    y = values.y;
    marker = values.markerStyle;
}

void PointProp::OnOK() {
    if (!edited)
        return;
    edited->x = x;
    edited->y = y;
    edited->markerStyle = marker;
}
