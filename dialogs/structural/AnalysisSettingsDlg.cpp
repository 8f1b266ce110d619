// The analysis settings dialog.
#include "dialogs/structural/AnalysisSettingsDlg.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SpinButton.h"
#include "ui_AnalysisSettingsDlg.h"

#include <QAbstractButton>
#include <QLineEdit>

AnalysisSettingsDlg::AnalysisSettingsDlg(QWidget* parent) : Dialog(parent) {
    Ui::AnalysisSettingsDlg().setupUi(this);
    if (auto* spin = FindControlAs<SpinButton>(this, 1217))
        spin->SetBuddy(FindControlAs<QLineEdit>(this, 1228), 5, 31);
    if (auto* defaults = FindControlAs<QAbstractButton>(this, 1028))
        connect(defaults, &QAbstractButton::clicked, this, [this] { OnDefault(); });
}

void AnalysisSettingsDlg::DoDataExchange(DataExchange& dx) {
    dx.Check(1370, secondOrder);
    dx.Check(1312, neglectShear);
    dx.Check(1358, selfWeight);
    dx.Check(1359, trussNodes);
    dx.Float(1368, snapDistance);
    dx.MinMaxFloat(1368, snapDistance, 0.0001f, 1.0f);
    dx.Int(1228, diagramPoints);
    dx.MinMax(1228, diagramPoints, 5, 31);
    dx.Float(1465, maxDisplacement);
    dx.Float(1466, maxRotation);
    dx.Check(1462, matrixChecks);
}

void AnalysisSettingsDlg::OnDefault() {
    secondOrder = 0;
    neglectShear = 1;
    selfWeight = 0;
    trussNodes = 1;
    snapDistance = 0.005f;
    diagramPoints = 11;
    maxDisplacement = 0.1f;
    maxRotation = 0.1f;
    matrixChecks = 1;
    UpdateData(false);
}
