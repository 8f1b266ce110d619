// CDravView: the structural input commands — the frame element sheet and the support dialog opened once per
// window from their tool-window slots — and the main frame's scale lists after the structural drawing
// settings changed.
#include "view/CDravView.h"

#include "app/CDravDoc.h"
#include "dialogs/structural/DrawSettingRules.h"
#include "view/CMainFrame.h"

#include <QPointer>

void CDravView::RegisterStructuralCommands() {
    const auto open = [this](ToolSlot slot) {
        return [this, slot] {
            ToolWindow* window = GetToolWindow(slot);
            if (document && window && !window->IsOpen())
                window->Show();
        };
    };
    const auto isOpen = [this](ToolSlot slot) {
        const ToolWindow* window = GetToolWindow(slot);
        return window && window->IsOpen();
    };
    OnCommand(32834, open(ToolSlot::FrameElements));
    OnUpdateCommand(32834, [this, isOpen](CommandUpdate& u) {
        u.Enable(document && GetToolWindow(ToolSlot::FrameElements) && !zoomWindow && !dynamicZoom);
        u.SetCheck(isOpen(ToolSlot::FrameElements));
    });
    OnCommand(32835, open(ToolSlot::Support));
    OnUpdateCommand(32835, [this, isOpen](CommandUpdate& u) {
        u.Enable(document && GetToolWindow(ToolSlot::Support) && document->model.GetBeamCount() > 0);
        u.SetCheck(isOpen(ToolSlot::Support));
    });

    SetScaleListsRefresher([view = QPointer<CDravView>(this)] {
        if (view && view->GetMainFrame()) {
            view->GetMainFrame()->FillGraphScaleCombo();
            view->GetMainFrame()->FillDeflectionScaleCombo();
        }
    });
}
