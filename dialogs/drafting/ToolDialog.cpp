// The frame of the modeless tool windows: the window made per opening, the object kept.
#include "dialogs/drafting/ToolDialog.h"

#include "document/CDravDoc.h"
#include "drafting/DrawView.h"
#include "platform/ui/DataExchange.h"

#include <QAbstractButton>
#include <QPushButton>

ToolDialogWindow::ToolDialogWindow(ToolDialog& owner, QWidget* parent) : Dialog(parent), owner(owner) {}

void ToolDialogWindow::DoDataExchange(DataExchange& dx) {
    owner.DoDataExchange(dx);
}

bool ToolDialogWindow::OnInitDialog() {
    return owner.OnInitDialog();
}

void ToolDialogWindow::OnOK() {
    owner.OnApply();
}

void ToolDialogWindow::OnCancel() {
    owner.OnCancel();
}

ToolDialog::ToolDialog(DrawView& view, QWidget* parent) : view(view), parent(parent) {}

ToolDialog::~ToolDialog() {
    delete window.data();
}

bool ToolDialog::IsOpen() const {
    return window && window->isVisible();
}

void ToolDialog::Show() {
    if (!window && !Create())
        return;
    window->show();
}

void ToolDialog::Focus() {
    if (!window)
        return;
    window->raise();
    window->activateWindow();
    window->setFocus(Qt::OtherFocusReason);
}

bool ToolDialog::Create() {
    if (window)
        return true;
    window = new ToolDialogWindow(*this, parent);
    SetupForm(*window);
    if (auto* apply = Control<QPushButton>(ApplyButtonId())) {
        apply->setDefault(true);
        QObject::connect(apply, &QAbstractButton::clicked, window, [this] { OnApply(); });
    }
    if (!window->CreateModeless()) {
        delete window.data();
        return false;
    }
    return true;
}

void ToolDialog::OnCancel() {
    if (!window)
        return;
    ToolDialogWindow* closing = window;
    window = nullptr;
    closing->hide();
    // The window may be inside one of its own handlers (the Escape key): it goes once that returns.
    closing->deleteLater();
}

bool ToolDialog::UpdateData(bool saving) {
    if (!window)
        return !saving;
    return window->UpdateData(saving);
}

CDravDoc* ToolDialog::GetDocument() const {
    return dynamic_cast<CDravDoc*>(view.GetDocument());
}

CDravDoc* ToolDialog::ReadValues() {
    return UpdateData(true) ? GetDocument() : nullptr;
}

bool ToolDialog::InitControls() {
    return window && window->BaseInitDialog();
}

void ToolDialog::OnClicked(int id, std::function<void()> handler) {
    if (auto* button = Control<QAbstractButton>(id))
        QObject::connect(button, &QAbstractButton::clicked, window,
                         [handler = std::move(handler)] { handler(); });
}
