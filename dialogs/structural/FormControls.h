// Small helpers of the structural forms over their controls by id: showing, enabling, clicks, spins beside
// edits, lists chosen by their entries' text, and numbers written as the data exchange writes them.
#pragma once

#include <functional>
#include <string>
#include <vector>

class QListWidget;
class QObject;
class QWidget;

// Shows or hides control id and the labels whose buddy it is.
void ShowControl(const QWidget* form, int id, bool show);
void EnableControl(const QWidget* form, int id, bool enable);
// Runs action when the button id is clicked (a check box or radio button after it changed its state).
void OnClicked(QObject* receiver, const QWidget* form, int id, std::function<void()> action);
// Runs action when the edit id loses the focus.
void OnFocusLeft(QObject* receiver, const QWidget* form, int id, std::function<void()> action);
// Ends every focus watch of receiver: called before the receiver's own part is destroyed.
void StopFocusWatching(QObject* receiver);
// Runs action when the text of edit id is changed by the user.
void OnEdited(QObject* receiver, const QWidget* form, int id, std::function<void()> action);
// A spin control beside an edit: each step adds the step times the delta to the edit's number, kept within
// minimum to maximum; a text that is no number becomes the minimum.
void ConnectSpin(QObject* receiver, const QWidget* form, int spinId, int editId, double minimum,
                 double maximum, double step = 1.0);

// Selects the entry of exactly that text; false, selecting nothing, when there is none.
bool SelectListEntry(QListWidget* list, const std::wstring& text);
// The text of the selected entry; empty when none is selected.
std::wstring SelectedListText(const QListWidget* list);

// Writes a number into control id as the data exchange writes a single-precision field.
void SetNumberText(const QWidget* form, int id, double value);
void SetControlText(const QWidget* form, int id, const std::wstring& text);

// While it lives, flag is set: a form changes its own lists, whose selection signals are not the user's.
class UpdatingScope {
public:
    explicit UpdatingScope(bool& flag) : flag(flag), old(flag) { flag = true; }
    ~UpdatingScope() { flag = old; }
    UpdatingScope(const UpdatingScope&) = delete;
    UpdatingScope& operator=(const UpdatingScope&) = delete;

private:
    bool& flag;
    bool old;
};
