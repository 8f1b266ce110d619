// Driving the real forms in GUI tests: controls found by ctrlId, typing as a user types, clicks on buttons
// and indicators, and running a modal dialog while a step works on it or answering the modal window a command
// opens.
#pragma once

#include "platform/ui/Forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <type_traits>
#include <gtest/gtest.h>

// The control of id and type; a failed expectation when it is missing.
template <class T> T* Control(QWidget* form, int id) {
    T* control = FindControlAs<T>(form, id);
    EXPECT_NE(control, nullptr) << "control " << id;
    return control;
}

// Replaces the text of an edit as typed.
inline void Type(QWidget* form, int id, const QString& text) {
    auto* edit = Control<QLineEdit>(form, id);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Check boxes and radio buttons are clicked on their indicator, which a layout may put far from the middle.
inline void Click(QWidget* form, int id) {
    auto* button = Control<QAbstractButton>(form, id);
    if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

// Runs a dialog command; drive works on the modal dialog the command opens and must end it. A dialog still
// open afterwards is cancelled, so that a failed step cannot hang the test. A command that opens no dialog of
// its own fails the test at the caller's line.
template <class Command>
auto WhileModal(Command command, std::function<void(QWidget*)> drive,
                const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    // A dialog that was up before the command (the caller's own, when runs nest) is not the command's.
    QWidget* const before = QApplication::activeModalWidget();
    bool opened = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == before)
            return;
        poll.stop();
        opened = true;
        QApplication::setActiveWindow(dialog);
        drive(dialog);
        if (QApplication::activeModalWidget() == dialog)
            Click(dialog, 2);
    });
    poll.start();
    const auto finish = [&] {
        poll.stop();
        if (!opened)
            ADD_FAILURE_AT(file, line) << "no dialog opened";
    };
    if constexpr (std::is_void_v<decltype(command())>) {
        command();
        finish();
    } else {
        auto result = command();
        finish();
        return result;
    }
}

// Runs a command; action works on the first modal window of class className (by inheritance) that comes up
// while the command runs, looked for every 20 ms, and ends it or leaves it to end on its own. A command
// during which no such window opens fails the test at the caller's line.
inline void WhenModalWidgetDuring(const char* className, const std::function<void(QWidget*)>& action,
                                  const std::function<void()>& command, const char* file, int line) {
    // A window that was up before the command (the caller's own, when runs nest) is not the command's.
    QWidget* const before = QApplication::activeModalWidget();
    bool opened = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || window == before || !window->inherits(className))
            return;
        poll.stop();
        opened = true;
        action(window);
    });
    poll.start();
    command();
    poll.stop();
    if (!opened)
        ADD_FAILURE_AT(file, line) << "no " << className << " opened";
}

template <class Command>
auto WhenModalWidget(const char* className, std::function<void(QWidget*)> action, Command command,
                     const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if constexpr (std::is_void_v<decltype(command())>) {
        WhenModalWidgetDuring(className, action, command, file, line);
    } else {
        decltype(command()) result{};
        WhenModalWidgetDuring(
            className, action, [&] { result = command(); }, file, line);
        return result;
    }
}

// The same for the first modal window of type T.
template <class T, class Command>
auto WhenModal(std::function<void(T*)> action, Command command, const char* file = __builtin_FILE(),
               int line = __builtin_LINE()) {
    return WhenModalWidget(
        T::staticMetaObject.className(), [action](QWidget* window) { action(static_cast<T*>(window)); },
        command, file, line);
}
