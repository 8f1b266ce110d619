// The load-case sheet and its window.
#include "dialogs/structural/CLoadCasePropertySheet.h"

#include "dialogs/structural/LoadCaseDlg.h"
#include "platform/ui/PropertySheet.h"

#include <QCloseEvent>
#include <QPushButton>

// The sheet's window without buttons; closing it, by its close box or Escape, destroys it.
class CLoadCasePropertySheet::SheetWindow : public PropertySheet {
public:
    SheetWindow(CLoadCasePropertySheet& owner, const QString& caption, QWidget* parent)
        : PropertySheet(caption, parent), owner(owner) {
        for (QPushButton* button : {OkButton(), CancelButton(), ApplyButton(), HelpButton()})
            button->setVisible(false);
    }
    void reject() override { owner.OnClose(); }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        owner.OnClose();
    }

private:
    CLoadCasePropertySheet& owner;
};

CLoadCasePropertySheet::CLoadCasePropertySheet(const QString& caption, QWidget* parent, DrawView* view)
    : caption(caption), parent(parent), view(view) {}

CLoadCasePropertySheet::~CLoadCasePropertySheet() {
    delete window.data();
}

bool CLoadCasePropertySheet::IsOpen() const {
    return window && window->isVisible();
}

PropertySheet* CLoadCasePropertySheet::Window() const {
    return window.data();
}

LoadCaseDlg* CLoadCasePropertySheet::GetPage() const {
    return window ? dynamic_cast<LoadCaseDlg*>(window->GetPage(0)) : nullptr;
}

QWidget* CLoadCasePropertySheet::Form() {
    return GetPage();
}

void CLoadCasePropertySheet::Show() {
    if (IsOpen())
        return;
    auto* sheet = new SheetWindow(*this, caption, parent);
    window = sheet;
    auto* page = new LoadCaseDlg;
    page->SetView(view);
    page->SetCurrentCaseListener([this] {
        if (currentCaseChanged)
            currentCaseChanged();
    });
    sheet->AddPage(page);
    sheet->CreateModeless();
}

void CLoadCasePropertySheet::Focus() {
    if (!window)
        return;
    window->raise();
    window->activateWindow();
}

void CLoadCasePropertySheet::OnClose() {
    if (!window)
        return;
    PropertySheet* closing = window;
    window = nullptr;
    closing->hide();
    closing->deleteLater();
}
