// The modeless sheets' window.
#include "dialogs/structural/ModelessSheetWindow.h"

#include <QCloseEvent>
#include <QPushButton>

ModelessSheetWindow::ModelessSheetWindow(const QString& caption, QWidget* parent,
                                         std::function<void()> onClose)
    : PropertySheet(caption, parent), onClose(std::move(onClose)) {
    for (QPushButton* button : {OkButton(), CancelButton(), ApplyButton(), HelpButton()})
        button->setVisible(false);
}

void ModelessSheetWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    onClose();
}

ModelessSheetWindow* ModelessSheetHold::Make(const QString& caption, QWidget* parent,
                                             std::function<void()> onClose) {
    auto* made = new ModelessSheetWindow(caption, parent, std::move(onClose));
    window = made;
    return made;
}

void ModelessSheetHold::Destroy() {
    if (!window)
        return;
    ModelessSheetWindow* closing = window;
    window = nullptr;
    closing->hide();
    closing->deleteLater();
}

void ModelessSheetHold::Focus() const {
    if (!window)
        return;
    window->raise();
    window->activateWindow();
}
