// Status bar panes.
#include "platform/ui/StatusPanes.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>

StatusPanes::StatusPanes(QStatusBar* bar, const std::vector<int>& paneWidths, Unit unit) : bar_(bar) {
    const QFontMetrics metrics(bar->font());
    auto* message = new QLabel(bar);
    if (!paneWidths.empty())
        message->setMinimumWidth(unit == Unit::Pixels ? paneWidths[0]
                                                      : metrics.averageCharWidth() * paneWidths[0]);
    bar->addWidget(message, 1);
    panes_.push_back(message);
    for (std::size_t i = 1; i < paneWidths.size(); ++i) {
        auto* pane = new QLabel(bar);
        pane->setFrameShape(QFrame::Panel);
        pane->setFrameShadow(QFrame::Sunken);
        // A width in pixels is the whole pane's; one in characters is the text's.
        pane->setFixedWidth(unit == Unit::Pixels
                                ? paneWidths[i]
                                : metrics.averageCharWidth() * paneWidths[i] + 2 * pane->frameWidth() + 4);
        bar->addPermanentWidget(pane);
        panes_.push_back(pane);
    }
}

bool StatusPanes::SetPaneText(int index, const QString& text) {
    if (index < 0 || index >= PaneCount())
        return false;
    panes_[index]->setText(text);
    return true;
}

QString StatusPanes::PaneText(int index) const {
    return index >= 0 && index < PaneCount() ? panes_[index]->text() : QString();
}
