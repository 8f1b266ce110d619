// ModelessSheetWindow: the window of a modeless structural sheet: no buttons of its own (the pages bring
// theirs), and closing it, by its close box or Escape, hands over to its owner, which destroys it.
#pragma once

#include "platform/ui/PropertySheet.h"

#include <functional>

class ModelessSheetWindow : public PropertySheet {
    Q_OBJECT
public:
    ModelessSheetWindow(const QString& caption, QWidget* parent, std::function<void()> onClose);

    void reject() override { onClose(); }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> onClose;
};
