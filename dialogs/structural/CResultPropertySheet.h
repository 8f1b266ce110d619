// CResultPropertySheet: the modeless sheet "Structural Response" with which the user chooses the result the
// drawing shows: the result page (LoadCaseResultPage) and the structural drawing settings page, in this
// order. The view makes it once, in its tool-window slot, and owns it; "Structural Response..." (32872) makes
// its window, whose pages are new each time; closing destroys the window. The sheet has no buttons of its
// own: each choice is shown at once.
#pragma once

#include "dialogs/structural/ModelessSheetWindow.h"
#include "toolwindow/ToolWindow.h"

#include <QObject>
#include <QString>

#include <functional>

class CDravDoc;
class DrawView;
class LoadCaseResultPage;
class PropertyPage;
class PropertySheet;
class QWidget;

class CResultPropertySheet : public QObject, public ToolWindow {
    Q_OBJECT
public:
    CResultPropertySheet(const QString& caption, DrawView* view, QWidget* parent);
    ~CResultPropertySheet() override;

    CDravDoc* GetDocument() const;

    // ToolWindow. The form is the result page; Apply shows its choice again.
    bool IsOpen() const override;
    void Show() override;
    QWidget* Form() override;
    void Apply() override;
    void Focus() override;
    // The close box or Escape.
    void OnClose();

    // The open window and its result page; null while closed.
    PropertySheet* Window() const;
    LoadCaseResultPage* GetResultPage() const;

    // Told after each result the page shows: the main frame refills its result kinds.
    std::function<void()> onResultShown;
    // Makes the second page, the structural drawing settings, for each new window; none without it.
    std::function<PropertyPage*(PropertySheet&)> makeDrawingPage;
    void ResultShown() {
        if (onResultShown)
            onResultShown();
    }

private:

    QString caption;
    DrawView* view;  // not owned
    QWidget* parent; // not owned
    ModelessSheetHold window;
};
