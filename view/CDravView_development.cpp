// CDravView: the development drawing of a chain of elements, shown in place of the model, and its commands.
#include "view/CDravView.h"

#include "document/CDravDoc.h"
#include "core/Globals.h"
#include "view/CMainFrame.h"

// Switches the view between the structure and its development drawing, and applies changed
// development settings. The flag development says which of the two is shown, and both handlers go
// by it. Switching on needs valid results, so it may calculate before building the drawing and
// showing its layers; switching off brings back the structure layers, the current load case and
// the page title.
void CDravView::BuildDevelopment() {
    if (!document || !document->GetFirstView())
        return;
    document->BuildDevelopment();
}

void CDravView::OnDevelopment() {
    if (!mainFrame || !document)
        return;
    development = !development;
    document->OnFileSave();
    FrameModel& model = document->model;
    if (development) {
        // Results that are still valid skip the calculation. A return of 0 clears the flag again
        // and leaves before layers, combo or zoom are touched.
        if (!model.ResultsValid && mainFrame->OnCalculate() == 0) {
            development = false;
            return;
        }
        BuildDevelopment();
        document->ShowDevelopmentLayers();
    } else {
        document->HideLayer(L"Development");
        document->ShowStructureLayers(true);
        const LoadCase* current = model.GetLoadCase(model.GetCurrentLoadCase());
        const std::wstring name = current ? current->Name : std::wstring();
        document->ShowLayer(name);
        model.SetResultKind(0);
        document->pageSettings.SetContentTitle(document->GetGuiText(143) +
                                               (Globals.kN ? L" [kN] - " : L" [N] - ") + name);
    }
    mainFrame->FillResultKindCombo();
    OnZoomExtents();
}

void CDravView::OnDevelopmentSettings() {
    if (!document || !mainFrame || !developmentDialog)
        return;
    if (!developmentDialog(*document))
        return;
    document->SetModifiedFlag(true);
    // With the structure on show nothing is rebuilt here; the new settings take effect when
    // OnDevelopment next builds the drawing.
    if (development) {
        BuildDevelopment();
        document->ShowDevelopmentLayers();
        mainFrame->FillResultKindCombo();
    }
    document->UpdateAllViews(nullptr);
}

void CDravView::RegisterDevelopmentCommands() {
    OnCommand(286, [this] { OnDevelopment(); });
    OnUpdateCommand(286, [this](CommandUpdate& u) {
        u.Enable(!zoomWindow && !dynamicZoom && !IsToolWindowOpen());
        u.SetCheck(development);
    });
    OnCommand(288, [this] { OnDevelopmentSettings(); });
    OnUpdateCommand(288, [this](CommandUpdate& u) {
        u.Enable(developmentDialog && document && document->model.GetBeamCount() > 0 && !zoomWindow &&
                 !dynamicZoom);
    });
}
