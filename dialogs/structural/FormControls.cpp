// Control helpers of the structural forms.
#include "dialogs/structural/FormControls.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/Forms.h"
#include "platform/ui/SpinButton.h"
#include "platform/ui/UiStrings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <algorithm>
#include <cfloat>

namespace {

// Calls its action when the watched widget, shown, loses the focus to another widget of its window (not to a
// message box or another window, nor to a Cancel button).
class FocusOutWatcher : public QObject {
public:
    FocusOutWatcher(QObject* parent, std::function<void()> action)
        : QObject(parent), action(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            const auto* widget = qobject_cast<QWidget*>(watched);
            // Cancel taking the focus leaves the dialog: nothing is computed or reported then.
            const bool toCancel = ControlId(QApplication::focusWidget()) == 2;
            if (widget && widget->isVisible() && reason != Qt::ActiveWindowFocusReason &&
                reason != Qt::PopupFocusReason && !toCancel)
                action();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> action;
};

} // namespace

void ShowControl(const QWidget* form, int id, bool show) {
    QWidget* control = FindControl(form, id);
    if (!control)
        return;
    control->setVisible(show);
    for (QLabel* label : form->findChildren<QLabel*>())
        if (label->buddy() == control)
            label->setVisible(show);
}

void EnableControl(const QWidget* form, int id, bool enable) {
    if (QWidget* control = FindControl(form, id))
        control->setEnabled(enable);
}

void OnClicked(QObject* receiver, const QWidget* form, int id, std::function<void()> action) {
    if (auto* button = FindControlAs<QAbstractButton>(form, id))
        QObject::connect(button, &QAbstractButton::clicked, receiver,
                         [action = std::move(action)] { action(); });
}

void OnFocusLeft(QObject* receiver, const QWidget* form, int id, std::function<void()> action) {
    if (QWidget* control = FindControl(form, id))
        control->installEventFilter(new FocusOutWatcher(receiver, std::move(action)));
}

void StopFocusWatching(QObject* receiver) {
    const QObjectList children = receiver->children();
    for (QObject* child : children)
        if (auto* watcher = dynamic_cast<FocusOutWatcher*>(child))
            delete watcher;
}

void OnEdited(QObject* receiver, const QWidget* form, int id, std::function<void()> action) {
    if (auto* edit = FindControlAs<QLineEdit>(form, id))
        QObject::connect(edit, &QLineEdit::textEdited, receiver, [action = std::move(action)] { action(); });
}

void ConnectSpin(QObject* receiver, const QWidget* form, int spinId, int editId, double minimum,
                 double maximum, double step) {
    auto* spin = FindControlAs<SpinButton>(form, spinId);
    auto* edit = FindControlAs<QLineEdit>(form, editId);
    if (!spin || !edit)
        return;
    QObject::connect(spin, &SpinButton::stepped, receiver, [edit, minimum, maximum, step](int delta) {
        double value = minimum;
        if (ParseDouble(edit->text(), value))
            value = std::clamp(value + delta * step, minimum, maximum);
        edit->setText(FormatDouble(value, FLT_DIG));
        emit edit->textEdited(edit->text());
    });
}

bool SelectListEntry(QListWidget* list, const std::wstring& text) {
    if (!list)
        return false;
    const QString wanted = ToQString(text);
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == wanted) {
            list->setCurrentRow(i);
            return true;
        }
    list->setCurrentRow(-1);
    return false;
}

std::wstring SelectedListText(const QListWidget* list) {
    const QListWidgetItem* item = list ? list->currentItem() : nullptr;
    return item && item->isSelected() ? ToWString(item->text()) : std::wstring();
}

void SetNumberText(const QWidget* form, int id, double value) {
    if (auto* edit = FindControlAs<QLineEdit>(form, id))
        edit->setText(FormatDouble(value, FLT_DIG));
}

void SetControlText(const QWidget* form, int id, const std::wstring& text) {
    QWidget* control = FindControl(form, id);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(ToQString(text));
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(ToQString(text));
}
