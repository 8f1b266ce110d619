// A status bar of panes set by index: pane 0 is the message pane (it takes the free width and shows the
// command prompts), the others have fixed widths given in average characters or in pixels.
#pragma once

#include <QString>
#include <vector>

class QLabel;
class QStatusBar;

class StatusPanes {
public:
    enum class Unit { Characters, Pixels };

    // The width of pane 0 is its least width.
    StatusPanes(QStatusBar* bar, const std::vector<int>& paneWidths, Unit unit = Unit::Characters);

    int PaneCount() const { return static_cast<int>(panes_.size()); }
    // False when there is no pane of that index.
    bool SetPaneText(int index, const QString& text);
    QString PaneText(int index) const;

private:
    QStatusBar* bar_;
    std::vector<QLabel*> panes_;
};
