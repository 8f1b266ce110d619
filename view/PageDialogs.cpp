// The page setup and project information commands over the document.
#include "view/PageDialogs.h"

#include "document/CDravDoc.h"
#include "view/PrInfo.h"
#include "view/PrintSettingsDlg.h"

bool RunPageSetupDialog(CDravDoc& doc, bool& plotBlackAndWhite, QWidget* parent) {
    PageSettings& layout = doc.pageSettings;
    PrintSettingsDlg dialog(layout, parent);
    dialog.values = PageSetupFromLayout(layout, plotBlackAndWhite);
    const double scaleAtOpen = layout.GetPrintScale();
    if (dialog.DoModal() != 1)
        return false;
    ApplyPageSetup(dialog.values, scaleAtOpen, layout);
    plotBlackAndWhite = dialog.values.plotBlackAndWhite != 0;
    doc.UpdateAllViews(nullptr);
    return true;
}

bool RunProjectInformationDialog(CDravDoc& doc, QWidget* parent) {
    PageSettings& layout = doc.pageSettings;
    PrInfo dialog(parent);
    dialog.company = layout.company;
    dialog.engineer = layout.GetEngineerText();
    dialog.project = layout.project;
    dialog.element = layout.GetElementText();
    dialog.description = doc.model.Description;
    if (dialog.DoModal() != 1)
        return false;
    layout.company = dialog.company;
    layout.engineer = dialog.engineer;
    layout.project = dialog.project;
    layout.element = dialog.element;
    doc.model.SetProjectElement(dialog.element);
    doc.model.SetProjectDescription(dialog.description);
    doc.SetModifiedFlag(true);
    doc.model.SetResultsValid(false);
    return true;
}
