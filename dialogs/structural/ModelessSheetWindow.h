// ModelessSheetWindow: the window of a modeless structural sheet: no buttons of its own (the pages bring
// theirs), and closing it, by its close box or Escape, hands over to its owner, which destroys it.
#pragma once

#include "platform/ui/PropertySheet.h"

#include <QPointer>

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

// A modeless sheet's hold on its window: made by Make, destroyed by Destroy or with the holder.
class ModelessSheetHold {
public:
    ModelessSheetHold() = default;
    ModelessSheetHold(const ModelessSheetHold&) = delete;
    ModelessSheetHold& operator=(const ModelessSheetHold&) = delete;
    ~ModelessSheetHold() { delete window.data(); }

    ModelessSheetWindow* Make(const QString& caption, QWidget* parent, std::function<void()> onClose);
    // Hides the window there is and destroys it once control is back in the event loop.
    void Destroy();

    bool IsOpen() const { return window && window->isVisible(); }
    PropertySheet* Get() const { return window.data(); }
    explicit operator bool() const { return !window.isNull(); }
    PropertySheet* operator->() const { return window.data(); }
    // Raises and activates the window there is.
    void Focus() const;

private:
    QPointer<ModelessSheetWindow> window;
};

// The page at index of a sheet as its class; null without the sheet or for a page of another class.
template <class Page> Page* PageAt(const PropertySheet* sheet, int index) {
    return sheet ? dynamic_cast<Page*>(sheet->GetPage(index)) : nullptr;
}
