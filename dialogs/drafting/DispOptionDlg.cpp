// The view settings dialog.
#include "dialogs/drafting/DispOptionDlg.h"

#include "dialogs/drafting/ColorDlg.h"
#include "dialogs/drafting/SettingsRules.h"
#include "platform/ui/Choosers.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SpinButton.h"
#include "ui_DispOptionDlg.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>

#include <cstdint>

namespace {
constexpr int SwatchIds[] = {1187, 1188, 1189, 1190, 1192};
} // namespace

DispOptionDlg::DispOptionDlg(CDravDoc* doc, QWidget* parent) : Dialog(parent), document(doc) {
    Ui::DispOptionDlg().setupUi(this);
    auto onClick = [this](int id, auto handler) {
        if (auto* button = FindControlAs<QAbstractButton>(this, id))
            connect(button, &QAbstractButton::clicked, this, handler);
    };
    for (int id : {1021, 1022, 1023, 1193, 1024})
        onClick(id, [this] { OnCheckBox(); });
    onClick(1028, [this] { OnDefault(); });
    onClick(1072, [this] { OnFit(); });
    onClick(1183, [this] { PickColour(gcsColour); });
    onClick(1184, [this] { PickColour(ucsColour); });
    onClick(1185, [this] { PickColour(gridColour); });
    onClick(1186, [this] { PickColour(gripColour); });
    onClick(1191, [this] { PickColour(viewColour); });
    for (auto [spin, edit, minimum, maximum] :
         {std::tuple{1068, 1067, 0, 99}, {1065, 1066, 1, 10}, {1070, 1069, 8, 1024}})
        if (auto* arrows = FindControlAs<SpinButton>(this, spin))
            arrows->SetBuddy(FindControlAs<QLineEdit>(this, edit), minimum, maximum);
    for (int id : SwatchIds)
        if (QWidget* swatch = FindControl(this, id))
            swatch->installEventFilter(this);
}

bool DispOptionDlg::OnInitDialog() {
    const bool shown = Dialog::OnInitDialog();
    EnableControls();
    return shown;
}

void DispOptionDlg::DoDataExchange(DataExchange& dx) {
    dx.Check(1021, gcsIcon);
    dx.Check(1022, ucsIcon);
    dx.Check(1023, gridOn);
    dx.Check(1193, rays);
    dx.Float(1025, gridX);
    dx.Float(1026, gridZ);
    dx.Int(1067, crossSize);
    dx.MinMax(1067, crossSize, 0, 99);
    dx.Check(1024, snapOn);
    dx.Float(1027, snapX);
    dx.Float(1029, snapZ);
    dx.Check(32857, gripSnap);
    dx.Int(1066, gripSize);
    dx.MinMax(1066, gripSize, 1, 10);
    dx.Float(1162, selectDistance);
    dx.Int(1071, printScale);
    dx.MinMax(1071, printScale, 1, 1000000);
    dx.Float(1176, zoomAdjustment);
    dx.MinMax(1176, zoomAdjustment, 0.01, 10.0);
    dx.Int(1069, circleVertices);
    dx.MinMax(1069, circleVertices, 8, 1024);
}

void DispOptionDlg::EnableControls() {
    const ViewSettingsEnabling on =
        ViewSettingsEnablingOf(gcsIcon == 1, ucsIcon == 1, gridOn == 1, rays == 1, snapOn == 1);
    auto enable = [this](int id, bool enabled) {
        if (QWidget* control = FindControl(this, id))
            control->setEnabled(enabled);
    };
    enable(1183, on.gcsColour);
    enable(1184, on.ucsColour);
    for (int id : {1185, 1025, 1026, 1193})
        enable(id, on.gridControls);
    enable(1067, on.crossSize);
    enable(1068, on.crossSize);
    enable(1027, on.snapSpacing);
    enable(1029, on.snapSpacing);
}

void DispOptionDlg::OnCheckBox() {
    UpdateData(true);
    // The enabling follows the boxes even when a field before one of them was refused.
    DataExchange boxes(this, true);
    for (auto [id, field] :
         {std::pair{1021, &gcsIcon}, {1022, &ucsIcon}, {1023, &gridOn}, {1193, &rays}, {1024, &snapOn}})
        boxes.Check(id, *field);
    EnableControls();
}

void DispOptionDlg::OnDefault() {
    gcsIcon = ucsIcon = gridOn = 1;
    snapOn = gripSnap = rays = 0;
    selectDistance = 16.0f;
    gridX = gridZ = snapX = snapZ = 1.0f;
    gripSize = 6;
    crossSize = 3;
    gridColour = gcsColour = ucsColour = 0x646464;
    gripColour = 0xff0000;
    viewColour = 0xffffff;
    printScale = 100;
    circleVertices = 64;
    UpdateData(false);
    EnableControls();
    update();
}

void DispOptionDlg::OnFit() {
    if (!document)
        return;
    printScale = FitPrintScale(*document);
    UpdateData(false);
}

void DispOptionDlg::PickColour(int& colour) {
    ColorDlg chooser(this, document);
    chooser.colour = colour;
    if (chooser.DoModal() == 1) {
        colour = chooser.GetColor();
        update();
        for (int id : SwatchIds)
            if (QWidget* swatch = FindControl(this, id))
                swatch->update();
    }
}

int DispOptionDlg::SwatchColour(int id) const {
    switch (id) {
    case 1187:
        return gcsColour;
    case 1188:
        return ucsColour;
    case 1189:
        return gridColour;
    case 1190:
        return gripColour;
    case 1192:
        return viewColour;
    default:
        return -1;
    }
}

bool DispOptionDlg::eventFilter(QObject* watched, QEvent* event) {
    auto* swatch = qobject_cast<QWidget*>(watched);
    if (swatch && event->type() == QEvent::Paint) {
        const int colour = SwatchColour(ControlId(swatch));
        if (colour >= 0) {
            QPainter painter(swatch);
            painter.fillRect(swatch->rect(), ColorFromRgbValue(static_cast<std::uint32_t>(colour)));
            return true;
        }
    }
    return Dialog::eventFilter(watched, event);
}
