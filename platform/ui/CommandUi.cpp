// Building menus, toolbars and dialog bars from the command table and running their update handlers.
#include "platform/ui/CommandUi.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QToolBar>

#include "platform/ui/Forms.h"

CommandUi::CommandUi(const CommandTable& table, CommandRouter& router, QObject* parent)
    : QObject(parent), table_(table), router_(router) {
    qApp->installEventFilter(this);
}

CommandUi::~CommandUi() {
    if (qApp)
        qApp->removeEventFilter(this);
}

QAction* CommandUi::Action(int id) {
    auto it = actions_.find(id);
    if (it != actions_.end())
        return it->second;
    const CommandInfo* info = table_.Command(id);
    if (!info)
        return nullptr;
    auto* action = new QAction(TranslatedCommandText(info->text), this);
    action->setData(id);
    action->setStatusTip(info->StatusTip());
    const QString tip = info->ToolTip();
    action->setToolTip(tip.isEmpty() ? QString(action->text()).remove(QChar('&')) : tip);
    action->setShortcuts(info->shortcuts);
    if (!info->icon.isEmpty())
        action->setIcon(QIcon(info->icon));
    connect(action, &QAction::triggered, this, [this, id] {
        router_.Execute(id);
        ScheduleIdleUpdate();
    });
    actions_.emplace(id, action);
    return action;
}

void CommandUi::FillMenu(QMenu* menu, const std::vector<MenuNode>& items) {
    for (const MenuNode& node : items) {
        switch (node.kind) {
        case MenuNode::Kind::Separator:
            menu->addSeparator();
            break;
        case MenuNode::Kind::Command:
            menu->addAction(Action(node.id));
            break;
        case MenuNode::Kind::Popup: {
            QMenu* sub = menu->addMenu(TranslatedCommandText(node.text));
            sub->setEnabled(!node.disabled);
            FillMenu(sub, node.items);
            break;
        }
        }
    }
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateActions(menu->actions()); });
}

bool CommandUi::BuildMenuBar(QMenuBar* menuBar, int menuId) {
    const std::vector<MenuNode>* popups = table_.Menu(menuId);
    if (!popups)
        return false;
    for (const MenuNode& node : *popups) {
        if (node.kind == MenuNode::Kind::Popup) {
            QMenu* menu = menuBar->addMenu(TranslatedCommandText(node.text));
            menu->menuAction()->setEnabled(!node.disabled);
            FillMenu(menu, node.items);
        } else if (node.kind == MenuNode::Kind::Command) {
            menuBar->addAction(Action(node.id));
        }
    }
    return true;
}

QMenu* CommandUi::BuildPopup(int menuId, int popupIndex, QWidget* parent) {
    const std::vector<MenuNode>* popups = table_.Menu(menuId);
    if (!popups || popupIndex < 0 || popupIndex >= static_cast<int>(popups->size()) ||
        (*popups)[popupIndex].kind != MenuNode::Kind::Popup)
        return nullptr;
    auto* menu = new QMenu(parent);
    FillMenu(menu, (*popups)[popupIndex].items);
    return menu;
}

int CommandUi::TrackPopupMenu(int menuId, int popupIndex, const QPoint& screenPos, QWidget* parent) {
    QMenu* menu = BuildPopup(menuId, popupIndex, parent);
    if (!menu)
        return 0;
    // The chosen action runs its command through its own triggered connection.
    QAction* chosen = menu->exec(screenPos);
    const int id = chosen ? chosen->data().toInt() : 0;
    menu->deleteLater();
    return id;
}

QToolBar* CommandUi::AddToolBar(QMainWindow* window, int toolbarId, Qt::ToolBarArea area) {
    const std::vector<int>* buttons = table_.Toolbar(toolbarId);
    if (!buttons)
        return nullptr;
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("toolbar%1").arg(toolbarId));
    bar->setIconSize(QSize(16, 16));
    for (int id : *buttons) {
        if (id == 0)
            bar->addSeparator();
        else
            bar->addAction(Action(id));
    }
    window->addToolBar(area, bar);
    toolBars_.emplace_back(bar);
    ScheduleIdleUpdate();
    return bar;
}

QToolBar* CommandUi::AddDialogBar(QMainWindow* window, QWidget* form, Qt::ToolBarArea area) {
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("dialogbar%1").arg(TemplateNumber(form)));
    bar->addWidget(form);
    window->addToolBar(area, bar);
    for (QWidget* control : form->findChildren<QWidget*>()) {
        const int id = ControlId(control);
        if (id == 0)
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            connect(button, &QAbstractButton::clicked, this, [this, id] {
                router_.Execute(id);
                ScheduleIdleUpdate();
            });
        } else if (qobject_cast<QLabel*>(control) && control->property("notify").toBool()) {
            control->setCursor(Qt::PointingHandCursor);
        }
    }
    dialogBars_.emplace_back(form);
    ScheduleIdleUpdate();
    return bar;
}

void CommandUi::AddShortcuts(QWidget* window) {
    for (int id : table_.CommandIds()) {
        const CommandInfo* info = table_.Command(id);
        if (!info->shortcuts.isEmpty()) {
            QAction* action = Action(id);
            action->setShortcutContext(Qt::WindowShortcut);
            window->addAction(action);
        }
    }
}

void CommandUi::Apply(QAction* action, const CommandUpdate& update) {
    action->setEnabled(update.enabled);
    action->setVisible(update.visible);
    if (update.checkable) {
        action->setCheckable(true);
        action->setChecked(update.checked);
    }
    if (update.hasText)
        action->setText(update.text);
}

void CommandUi::UpdateActions(const QList<QAction*>& actions) {
    for (QAction* action : actions) {
        bool ok = false;
        const int id = action->data().toInt(&ok);
        if (ok && id != 0 && actions_.count(id))
            Apply(action, router_.Update(id));
    }
}

void CommandUi::UpdateIdle() {
    idlePending_ = false;
    for (const QPointer<QToolBar>& bar : toolBars_)
        if (bar && bar->isVisible())
            UpdateActions(bar->actions());
    for (const QPointer<QWidget>& form : dialogBars_) {
        if (!form || !form->isVisible())
            continue;
        for (QWidget* control : form->findChildren<QWidget*>()) {
            const int id = ControlId(control);
            if (id == 0)
                continue;
            CommandUpdate update;
            update.id = id;
            bool hasUpdater = false;
            for (const CommandTarget* target : router_.Route())
                if ((hasUpdater = target->RunUpdate(update)))
                    break;
            auto* button = qobject_cast<QAbstractButton*>(control);
            if (!hasUpdater) {
                // Without an update handler only buttons follow their command handler; other controls keep
                // the state their dialog gave them.
                if (button)
                    button->setEnabled(router_.IsHandled(id));
                continue;
            }
            control->setEnabled(update.enabled);
            if (button && update.checkable) {
                button->setCheckable(true);
                button->setChecked(update.checked);
            }
            if (update.hasText) {
                if (button)
                    button->setText(update.text);
                else if (auto* label = qobject_cast<QLabel*>(control))
                    label->setText(update.text);
            }
        }
    }
}

bool CommandUi::IsNotifyLabel(const QLabel* label) const {
    if (!label->property("notify").toBool())
        return false;
    for (const QPointer<QWidget>& form : dialogBars_)
        if (form && form->isAncestorOf(label))
            return true;
    return false;
}

void CommandUi::ScheduleIdleUpdate() {
    if (idlePending_)
        return;
    idlePending_ = true;
    QTimer::singleShot(0, this, &CommandUi::UpdateIdle);
}

bool CommandUi::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (auto* label = qobject_cast<QLabel*>(watched); label && IsNotifyLabel(label)) {
            const int id = ControlId(label);
            if (id != 0 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                router_.Execute(id);
                ScheduleIdleUpdate();
                return true;
            }
        }
        ScheduleIdleUpdate();
        break;
    case QEvent::KeyRelease:
    case QEvent::WindowActivate:
    case QEvent::Show:
        ScheduleIdleUpdate();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
