// The settings dialogs over the values the view's commands hand them.
#include "view/SettingsDialogHooks.h"

#include "document/CDravDoc.h"
#include "dialogs/structural/AnalysisSettingsDlg.h"
#include "dialogs/structural/DesignSettings.h"
#include "dialogs/structural/DevelopmentDlg.h"
#include "dialogs/structural/ObjectSelectionDlg.h"
#include "dialogs/structural/ReportSettingsPages.h"
#include "view/CDravView.h"
#include "view/CMainFrame.h"
#include "view/StructuralSettings.h"

namespace {

bool RunAnalysisSettings(QWidget* parent, AnalysisSettingsValues& v) {
    AnalysisSettingsDlg dialog(parent);
    dialog.secondOrder = v.secondOrder;
    dialog.neglectShear = v.neglectShear;
    dialog.selfWeight = v.selfWeight;
    dialog.trussNodes = v.trussNodes;
    dialog.snapDistance = v.snapDistance;
    dialog.diagramPoints = v.diagramPoints;
    dialog.maxDisplacement = v.maxDisplacement;
    dialog.maxRotation = v.maxRotation;
    dialog.matrixChecks = v.matrixChecks;
    if (dialog.DoModal() != 1)
        return false;
    v.secondOrder = dialog.secondOrder != 0;
    v.neglectShear = dialog.neglectShear != 0;
    v.selfWeight = dialog.selfWeight != 0;
    v.trussNodes = dialog.trussNodes != 0;
    v.snapDistance = dialog.snapDistance;
    v.diagramPoints = dialog.diagramPoints;
    v.maxDisplacement = dialog.maxDisplacement;
    v.maxRotation = dialog.maxRotation;
    v.matrixChecks = dialog.matrixChecks != 0;
    return true;
}

bool RunDesignSettings(QWidget* parent, CDravDoc* document, DesignSettingsValues& v) {
    ProgramSettings settings = Globals;
    v.ToSettings(settings);
    DesignSettings dialog(parent);
    dialog.document = document;
    dialog.Fill(settings);
    if (dialog.DoModal() != 1)
        return false;
    // "&Default" and "Save as Default" change the settings at once: OK stores the fields over the settings as
    // they are now, so that those the dialog does not show keep what the defaults file gave them.
    settings = Globals;
    dialog.Store(settings);
    v = DesignSettingsValues::FromSettings(settings);
    return true;
}

// The position among the selected objects of the object chosen, -1 when cancelled: the dialog lists only
// the objects of its kinds, so its line is not the object's position.
int ChooseSelectedObject(CDravView& view) {
    CDravDoc* document = view.Document();
    if (!document)
        return -1;
    ObjectSelectionDlg dialog(document, &view);
    if (dialog.DoModal() != 1)
        return -1;
    const DrawObj* chosen = dialog.GetChosenObject();
    for (int i = 0; const DrawObj* object = document->GetSelectedObject(i); ++i)
        if (object == chosen)
            return i;
    return -1;
}

} // namespace

void InstallSettingsDialogs(CDravView& view) {
    view.structuralDialogs.analysisSettings = [&view](AnalysisSettingsValues& v) {
        return RunAnalysisSettings(&view, v);
    };
    view.structuralDialogs.designSettings = [&view](DesignSettingsValues& v) {
        return RunDesignSettings(&view, view.Document(), v);
    };
    view.developmentDialog = [&view](CDravDoc& document) {
        return DevelopmentDlg(&document, &view).DoModal() == 1;
    };
    view.objectChooser = [&view] { return ChooseSelectedObject(view); };
}

void InstallReportSettingsSheet(CMainFrame& frame) {
    frame.reportSettingsSheet = [&frame](CDravDoc& document) {
        return RunReportSettingsSheet(document, &frame);
    };
}
