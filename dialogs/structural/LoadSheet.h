// LoadSheet: the common part of the modeless load sheets that the view creates once and owns
// (CLoadPropertySheet in its four modes, CDLoadPropertySheet): the window, made by Show with new pages over
// the values the sheet keeps and destroyed on close while the values stay; the input page first, then the
// load-case page, then the sheet's other pages. The load-case page is made by the load-case dialogs through
// the maker they register; until one is registered the sheet has none and the load goes to the model's
// current load case.
#pragma once

#include "dialogs/structural/ModelessSheetWindow.h"
#include "toolwindow/ToolWindow.h"

#include <QObject>
#include <QPointer>

#include "platform/ui/PropertySheet.h"
#include <QString>

#include <functional>
#include <vector>

class CDravDoc;
class DrawView;
class LoadCaseDlg;
class FrameModel;
class Pt;
class QWidget;

// The index of the model's node nearest to a world point; -1 without nodes.
int NearestNodeIndex(const FrameModel& model, const Pt& world);

class LoadSheet : public QObject, public ToolWindow {
    Q_OBJECT
public:
    LoadSheet(const QString& caption, QWidget* parent, int firstPage, DrawView* view);
    ~LoadSheet() override;

    CDravDoc* GetDocument() const;
    DrawView* GetView() const { return view; }
    void SetView(DrawView* owner) { view = owner; }

    // ToolWindow. Form is the input page, which takes the clicked node or element.
    bool IsOpen() const override;
    void Show() override;
    QWidget* Form() override;
    void Focus() override;
    // The window's close box: the pages' values kept, the window destroyed.
    void OnClose();

    // The open window; null while it is closed.
    PropertySheet* Window() const;
    // The load-case page of the open window; null while it is closed.
    LoadCaseDlg* GetLoadCasePage() const;

protected:
    // New pages for a new window, in the sheet's order from page 0; the load-case page is put after the
    // first.
    virtual std::vector<PropertyPage*> MakePages() = 0;
    // The open pages' values into the kept ones.
    virtual void StoreValues() = 0;
    // Every page made current from the last to the first, so that each has exchanged its values; false when
    // a page refused a typed value (it stays current).
    bool ActivateAll();
    // The position of the load case that receives the load, chosen on the load-case page.
    int ChosenLoadCase() const;
    // Without a load case in the model: GUI text 82 and the load-case page current; gives the notice, else 0.
    int NoLoadCaseNotice();

private:
    QString caption;
    QWidget* parent; // not owned
    int firstPage;
    DrawView* view;                 // not owned
    ModelessSheetHold window; // owned while open
    QPointer<LoadCaseDlg> loadCasePage;
};
