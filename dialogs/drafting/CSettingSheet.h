// CSettingSheet: the modeless drawing settings sheet ("Settings"): the structural drawing settings page as
// page 0 when the structural dialogs give one, and the extents page, which sets the document's minimum
// drawing size. The view makes it once and opens it with the Drawing command (32869); a click in the view
// writes its world point into the extents page's upper-right corner; the page's "&Apply" or a right click
// applies it. Closing only hides the window.
#pragma once

#include "dialogs/drafting/DrawSettingPage.h"
#include "platform/ui/PropertySheet.h"
#include "toolwindow/ToolWindow.h"

class CDravDoc;
class DrawView;

class CSettingSheet : public PropertySheet, public ToolWindow {
    Q_OBJECT
public:
    // structuralPage: the structural drawing settings page, made page 0 (the sheet becomes its parent); null
    // leaves the extents page alone.
    CSettingSheet(const QString& caption, DrawView* view, QWidget* parent = nullptr,
                  PropertyPage* structuralPage = nullptr);

    // The extents page gets the lower-left corner (0, 0) and the document's minimum drawing size.
    void OnInitDialog();
    // The extents page becomes active and is read (a refused value stops here); an upper-right corner with
    // both coordinates above 0 becomes the document's minimum drawing size and the document is modified,
    // otherwise GUI text 103 is shown and page 0 becomes active.
    void OnApply();

    // ToolWindow. Show opens the window with the caption GUI text 67; Form makes the extents page active and
    // gives it, so that a click fills its upper-right corner.
    bool IsOpen() const override { return isVisible(); }
    void Show() override;
    QWidget* Form() override;
    void Apply() override { OnApply(); }
    void Focus() override;

    CDravDoc* GetDocument() const;
    int ExtentsPageIndex() const;

    DrawSettingPage drawSettingPage;

private:
    DrawView* view; // not owned
};
