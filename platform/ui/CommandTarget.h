// A receiver of commands by numeric id: handlers and update handlers registered per id or id range, as a
// message map would declare them. Views, documents, frames and the application each hold one.
#pragma once

#include <QString>
#include <functional>
#include <vector>

// The state an update handler gives a command before its menu item, button or control is shown.
struct CommandUpdate {
    int id = 0;
    bool enabled = true;
    bool checkable = false; // set when a handler called SetCheck
    bool checked = false;
    bool hasText = false; // set when a handler called SetText
    QString text;
    bool visible = true; // menu entries and buttons of a hidden command are not shown

    void Enable(bool on = true) { enabled = on; }
    void SetCheck(bool on = true) {
        checkable = true;
        checked = on;
    }
    void SetText(const QString& t) {
        hasText = true;
        text = t;
    }
    void SetVisible(bool on = true) { visible = on; }
};

class CommandTarget {
public:
    using Handler = std::function<void(int id)>;
    using UpdateHandler = std::function<void(CommandUpdate&)>;

    virtual ~CommandTarget() = default;

    void OnCommand(int id, std::function<void()> handler);
    void OnCommandRange(int first, int last, Handler handler);
    void OnUpdateCommand(int id, UpdateHandler handler);
    void OnUpdateCommandRange(int first, int last, UpdateHandler handler);

    bool HandlesCommand(int id) const;
    // Runs the handler of id; false when this target has none.
    bool RunCommand(int id) const;
    // Runs the update handler of update.id; false when this target has none.
    bool RunUpdate(CommandUpdate& update) const;

private:
    struct Entry {
        int first, last;
        Handler handler;
    };
    struct UpdateEntry {
        int first, last;
        UpdateHandler handler;
    };
    std::vector<Entry> handlers_;
    std::vector<UpdateEntry> updaters_;
};

// The route of a command: view, then document, then frame, then application (absent targets are skipped).
// The first target with a handler runs it; the first with an update handler sets the state, and a command
// without any update handler is enabled exactly when some target handles it.
class CommandRouter {
public:
    void SetRoute(std::vector<CommandTarget*> targets);
    const std::vector<CommandTarget*>& Route() const { return route_; }

    bool Execute(int id) const;
    CommandUpdate Update(int id) const;
    bool IsHandled(int id) const;

private:
    std::vector<CommandTarget*> route_;
};
