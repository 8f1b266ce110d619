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
