// CadPropertySheet: the drawing sheet, the modeless sheet through which the eight draw commands take their
// input. The view owns one for its whole life and opens it for a draw kind; the sheet then holds the common
// page and the kind's entry page (and the style page for dimensions), whose Apply, or a right click in the
// view, makes the object. Closing hides the window and stops the view's rubber band; the pages keep their
// values for the next opening.
#pragma once

#include "dialogs/drafting/ArcPage.h"
#include "dialogs/drafting/CirclePage.h"
#include "dialogs/drafting/LineDlg.h"
#include "dialogs/drafting/LinearDimensionPg.h"
#include "dialogs/drafting/PointProp.h"
#include "dialogs/drafting/Properties.h"
#include "dialogs/drafting/RectPage.h"
#include "dialogs/drafting/StylePage.h"
#include "dialogs/drafting/TextProp.h"
#include "dialogs/drafting/TextPropDlg.h"
#include "platform/ui/PropertySheet.h"

class CDravDoc;
class DrawDragLine;
class DrawView;

// The draw kinds and the commands that choose them.
enum DrawKind {
    DrawLineKind = 0,      // 130 "&Line..."
    DrawPolyLineKind = 1,  // 32899 "Polyline..."
    DrawPointKind = 2,     // 32772 "&Point..."
    DrawTextKind = 3,      // 32828 "&Text..."
    DrawCircleKind = 4,    // 268 "&Circle..."
    DrawArcKind = 5,       // 32905 "&Arc..."
    DrawDimensionKind = 6, // 32906 "Linear &Dimension..."
    DrawRectangleKind = 7, // 32908 "&Rectangle..."
};
// The draw kind of a command id; -1 for another command.
int DrawKindOfCommand(int commandId);

// What the sheet changes in its view besides drawing: the first-click toggle of two-point entry, the rubber
// band flag and the rubber-band line. Pointers into the view, which outlives the sheet; any may be null.
struct DrawSheetViewState {
    bool* firstClick = nullptr;
    bool* rubberBand = nullptr;
    DrawDragLine* dragLine = nullptr;
};

class CadPropertySheet : public PropertySheet {
    Q_OBJECT
public:
    explicit CadPropertySheet(const QString& caption = QStringLiteral("Lines"), QWidget* parent = nullptr);
    ~CadPropertySheet() override;

    // The view that owns the sheet, set right after constructing it.
    void SetView(DrawView* drawView, DrawSheetViewState state = {});
    DrawView* GetView() const { return view; }
    CDravDoc* GetDocument() const;

    // A kind outside 0 to 7 is ignored; otherwise the kind is stored and the pages rebuilt.
    void SetCommand(int kind);
    int GetKind() const { return kind; }
    // Nothing without a view and a document. The pages of the kind in order, with their modes and the view,
    // the caption by GUI text, the pages activated so that the entry page is shown.
    void RebuildPages();
    // The view's draw command: nothing without a document or while the window is open (a further draw
    // command waits until the sheet is closed); otherwise SetCommand, the window created and shown. True when
    // it opened.
    bool OpenForCommand(int drawKind);
    // After the window is created: the next click in the view is a first point.
    void OnInitDialog();
    // The close box, and Escape: the rubber band stops and its line moves out of sight, the window goes.
    void OnClose();

    bool IsOpen() const { return isVisible(); }
    // The page that takes the view's clicks and makes the object.
    PropertyPage* GetEntryPage();
    void reject() override { OnClose(); }

    // A right click in the view (after the view has moved its rubber-band line away): the pages are activated
    // as the kind needs (the common and style pages store the current entries when they are left), then the
    // entry page's Apply runs. A value refused on the way stops it.
    void ApplyEntry();
    // The document's layers or styles changed while the sheet is open (a table manager ended): the lists of
    // its pages are filled again and show the document's current entries.
    void OnTablesChanged();

    Properties properties;
    LineDlg lineDlg;
    PointProp pointProp;
    TextPropDlg textPropDlg;
    TextProp textProp;
    CirclePage circlePage;
    ArcPage arcPage;
    LinearDimensionPg linearDimensionPg;
    StylePage stylePage;
    RectPage rectPage;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void HideDragLine();

    int kind = DrawLineKind;
    DrawView* view = nullptr; // not owned
    DrawSheetViewState viewState;
};
