// CLoadCasePropertySheet: the modeless sheet "Load Case" whose only page is LoadCaseDlg. The view creates it
// once and owns it; "Load Cases..." makes its window, closing destroys the window. Every change goes to the
// model at once, so the sheet has no buttons of its own and the page hides its "&Apply".
#pragma once

#include "dialogs/structural/ModelessSheetWindow.h"
#include "toolwindow/ToolWindow.h"

#include <QObject>
#include <QString>

#include <functional>

class CDravDoc;
class DrawView;
class LoadCaseDlg;
class PropertySheet;
class QWidget;

class CLoadCasePropertySheet : public QObject, public ToolWindow {
    Q_OBJECT
public:
    // The view passes the caption "Load Case", itself as parent and as the view whose document it edits.
    CLoadCasePropertySheet(const QString& caption, QWidget* parent, DrawView* view);
    ~CLoadCasePropertySheet() override;

    // Told when the page made another load case current (the view's result bar refills its cases).
    void SetCurrentCaseListener(std::function<void()> listener) { currentCaseChanged = std::move(listener); }

    // ToolWindow. Form is the page; the sheet has nothing to apply.
    bool IsOpen() const override;
    void Show() override;
    QWidget* Form() override;
    void Apply() override {}
    void Focus() override;
    // The window's close box or Escape: the window is destroyed.
    void OnClose();

    PropertySheet* Window() const;
    LoadCaseDlg* GetPage() const;

private:
    QString caption;
    QWidget* parent; // not owned
    DrawView* view;  // not owned
    ModelessSheetHold window;
    std::function<void()> currentCaseChanged;
};
