// The drawing sheet: its pages by draw kind, opening, closing and the entry Apply.
#include "dialogs/drafting/CadPropertySheet.h"

#include "document/CDravDoc.h"
#include "drafting/DrawDragLine.h"
#include "drafting/DrawView.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {
constexpr int CaptionTexts[] = {49, 124, 50, 51, 146, 147, 149, 174};
constexpr int KindCommands[] = {130, 32899, 32772, 32828, 268, 32905, 32906, 32908};
} // namespace

int DrawKindOfCommand(int commandId) {
    for (int k = 0; k < 8; ++k)
        if (KindCommands[k] == commandId)
            return k;
    return -1;
}

CadPropertySheet::CadPropertySheet(const QString& caption, QWidget* parent) : PropertySheet(caption, parent) {
    // A modeless sheet: each entry page has its own Apply, the close box closes it.
    for (QPushButton* button : {OkButton(), CancelButton(), ApplyButton(), HelpButton()})
        button->hide();
}

CadPropertySheet::~CadPropertySheet() {
    while (GetPageCount() > 0)
        RemovePage(0);
}

void CadPropertySheet::SetView(DrawView* drawView, DrawSheetViewState state) {
    view = drawView;
    viewState = state;
}

CDravDoc* CadPropertySheet::GetDocument() const {
    return view ? dynamic_cast<CDravDoc*>(view->GetDocument()) : nullptr;
}

void CadPropertySheet::SetCommand(int drawKind) {
    if (drawKind < 0 || drawKind > 7)
        return;
    kind = drawKind;
    RebuildPages();
}

PropertyPage* CadPropertySheet::GetEntryPage() {
    switch (kind) {
    case DrawLineKind:
    case DrawPolyLineKind:
        return &lineDlg;
    case DrawPointKind:
        return &pointProp;
    case DrawTextKind:
        return &textProp;
    case DrawCircleKind:
        return &circlePage;
    case DrawArcKind:
        return &arcPage;
    case DrawDimensionKind:
        return &linearDimensionPg;
    default:
        return &rectPage;
    }
}

void CadPropertySheet::RebuildPages() {
    CDravDoc* doc = GetDocument();
    if (!view || !doc)
        return;
    while (GetPageCount() > 0)
        RemovePage(0);
    if (kind == DrawTextKind) {
        textPropDlg.newTextMode = 1;
        textProp.newTextMode = true;
        AddPage(&textPropDlg);
    } else {
        properties.currentEntries = true;
        AddPage(&properties);
    }
    if (kind == DrawLineKind || kind == DrawPolyLineKind)
        lineDlg.mode = kind == DrawPolyLineKind ? LineDlg::PolyLineMode : LineDlg::LineMode;
    auto* entry = dynamic_cast<DraftingPage*>(GetEntryPage());
    AddPage(entry);
    entry->SetView(view);
    if (kind == DrawDimensionKind) {
        AddPage(&stylePage);
        stylePage.SetView(view);
    }
    setWindowTitle(QString::fromStdWString(doc->GetGuiText(CaptionTexts[kind])));
    SetActivePage(0);
    if (kind == DrawDimensionKind)
        SetActivePage(2);
    SetActivePage(1);
    if (kind == DrawLineKind || kind == DrawPolyLineKind)
        lineDlg.firstPoint = true;
}

bool CadPropertySheet::OpenForCommand(int drawKind) {
    if (!GetDocument() || IsOpen())
        return false;
    SetCommand(drawKind);
    CreateModeless();
    OnInitDialog();
    if (kind >= DrawCircleKind)
        setWindowTitle(QString::fromStdWString(GetDocument()->GetGuiText(CaptionTexts[kind])));
    return true;
}

void CadPropertySheet::OnInitDialog() {
    if (viewState.firstClick)
        *viewState.firstClick = false;
}

void CadPropertySheet::HideDragLine() {
    DrawDragLine* line = viewState.dragLine;
    CDravDoc* doc = GetDocument();
    if (!line)
        return;
    if (doc)
        doc->UpdateAllViews(line);
    line->SetStartPoint(-1000, -1000);
    line->SetEndPoint(-1000, -1000);
    if (doc)
        doc->UpdateAllViews(line);
}

void CadPropertySheet::OnClose() {
    if (viewState.rubberBand)
        *viewState.rubberBand = false;
    HideDragLine();
    hide();
}

void CadPropertySheet::closeEvent(QCloseEvent* event) {
    OnClose();
    event->accept();
}

void CadPropertySheet::OnTablesChanged() {
    if (!IsOpen() || !GetDocument())
        return;
    if (kind == DrawTextKind) {
        textPropDlg.FillTableLists();
        return;
    }
    properties.FillLayerList();
    if (kind == DrawDimensionKind)
        stylePage.FillTableLists();
}

void CadPropertySheet::ApplyEntry() {
    if (!IsOpen() || !SetActivePage(0) || !SetActivePage(1))
        return;
    if (kind == DrawDimensionKind && (!SetActivePage(2) || !SetActivePage(1)))
        return;
    GetEntryPage()->OnApply();
}
