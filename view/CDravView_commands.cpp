// CDravView: the handlers of the input, snap, selection and edit commands, the text and dimension commands
// on the selection, Color BYLAYER, and the update rules of the view's commands over the state they read.
#include "view/CDravView.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "drafting/DrawLine.h"
#include "drafting/DrawLinearDimension.h"
#include "drafting/DrawPolyLine.h"
#include "drafting/DrawTxt.h"
#include "graphics/DrawNode.h"
#include "graphics/DrawSupport.h"
#include "graphics/StructuralObject.h"
#include "platform/ui/CommandUi.h"
#include "view/CMainFrame.h"

#include <algorithm>
#include <typeinfo>

namespace {
// A node-load, point-load, distributed-load, temperature-load or imperfection symbol: a load with a carrier.
bool IsLoadSymbol(DrawObj& object) {
    // The pointer form of dynamic_cast gives null for an object that is not structural, so plain
    // drafting objects end as false here without an exception.
    const auto* structural = dynamic_cast<const StructuralObject*>(&object);
    return structural && structural->GetCarrierKind() != LoadCarrier::None;
}

// The selected objects of exactly class T.
template <class T> std::vector<T*> SelectedOfClass(const CDravDoc& doc) {
    // The typeid test compares the dynamic type, so an object of a class derived from T is left
    // out, and the match is what makes the static_cast valid. The pointers come in document order
    // and still belong to the document.
    std::vector<T*> found;
    for (int i = 0; i < doc.GetObjectCount(); ++i)
        if (DrawObj* object = doc.GetObject(i); object->selected && typeid(*object) == typeid(T))
            found.push_back(static_cast<T*>(object));
    return found;
}
} // namespace

void CDravView::RegisterInputCommands() {
    // The rules are registered first, so that they decide for their commands.
    for (int id : ViewRuledCommands())
        OnUpdateCommand(id, [this](CommandUpdate& u) { ApplyCommandRule(u); });

    OnCommand(32942, [this] { OnDrag(); });
    // Modes count from 1 and the array from 0, so mode 1 takes ObjectSnapCommands[0]. The lambda
    // copies mode; a reference would dangle once the loop ends.
    for (int mode = 1; mode <= static_cast<int>(ObjectSnapCommands.size()); ++mode)
        OnCommand(ObjectSnapCommands[static_cast<std::size_t>(mode - 1)],
                  [this, mode] { OnObjectSnap(mode); });
    OnCommand(32856, [this] { OnSnap(); });
    OnCommand(32857, [this] { OnSnapToGrips(); });
    OnCommand(32855, [this] { OnGrid(); });
    OnCommand(32976, [this] { OnRays(); });

    OnCommand(32804, [this] { OnSelectOneByOne(); });
    OnCommand(32940, [this] { OnSelectWindow(); });
    OnCommand(32939, [this] { OnWindowSelectionMode(); });
    OnCommand(32821, [this] { DeselectAll(); });
    OnCommand(32822, [this] { OnSelectAll(); });
    OnCommand(32953, [this] { OnInvertSelection(); });
    OnCommand(314, [this] { OnSelectFrameElements(); });
    OnCommand(32807, [this] { OnDelete(); });
    OnCommand(32930, [this] { OnExplode(); });
    OnCommand(57634, [this] { OnCopyClipboard(); });

    OnCommand(32806, [this] { OnEdit(); });
    OnCommand(32937, [this] { OnAlignLeft(); });
    OnCommand(32938, [this] { OnAlignBottom(); });
    OnCommand(283, [this] { OnCenteredText(); });
    OnCommand(284, [this] { OnAutomaticText(); });
    OnCommand(32814, [this] { OnColorByLayer(); });
}

// Takes a fresh snapshot of what the command rules read. ApplyCommandRule calls it for each
// command it updates, and each call walks all objects of the document, so costly work added here
// is multiplied.
ViewCommandState CDravView::GetCommandState() {
    ViewCommandState s;
    s.document = document != nullptr;
    s.zoom = zoomWindow || dynamicZoom;
    s.toolOpen = IsToolWindowOpen();
    s.selection = hasSelection;
    // A slot without a window counts as neither landed nor open; a created but closed window is
    // landed only.
    for (std::size_t i = 0; i < ToolSlotCount; ++i) {
        const ToolWindow* window = toolWindows[i].get();
        s.landed[i] = window != nullptr;
        s.open[i] = window && window->IsOpen();
    }
    if (const ToolWindow* draw = GetToolWindow(ToolSlot::Draw); draw && draw->IsOpen())
        s.drawKind = draw->DrawKind();
    s.windowSelection = windowSelection;
    s.crossing = crossing;
    s.dragMode = dragMode;
    s.snapMode = snapMode;
    const DravViewSettings& settings = Settings();
    s.snap = settings.snap != 0;
    s.snapToGrips = settings.gripSnap != 0;
    s.grid = settings.grid != 0;
    s.rays = display.gridRays;
    // What comes before this needs no document, as Settings() then gives the view's own copy. The
    // counts and picks below keep their initial values when there is none.
    if (!document)
        return s;
    s.objects = document->GetObjectCount();
    // The pointer ends up on the last selected object, which is the sole one only when the count
    // is 1; it is not read otherwise.
    int selected = 0;
    DrawObj* only = nullptr;
    for (int i = 0; i < s.objects; ++i) {
        DrawObj* object = document->GetObject(i);
        if (!object->selected)
            continue;
        ++selected;
        only = object;
        const std::type_info& type = typeid(*object);
        // Each comparison adds 0 or 1. With two DrawLine objects and one DrawTxt selected, lines
        // is 2, texts is 1 and selected is 3.
        s.lines += type == typeid(DrawLine);
        s.polyLines += type == typeid(DrawPolyLine);
        s.texts += type == typeid(DrawTxt);
        s.dimensions += type == typeid(DrawLinearDimension);
        s.loadSymbolSelected = s.loadSymbolSelected || IsLoadSymbol(*object);
    }
    // With a single selected object, loadSymbolSelected can only stem from that object, so it can
    // be taken over as it is. The dynamic_casts also accept derived classes, unlike the exact
    // counts above.
    if (selected == 1) {
        const bool node = dynamic_cast<DrawNode*>(only) != nullptr;
        s.oneLoadSymbol = s.loadSymbolSelected;
        s.oneNode = node;
        s.oneNodeOrSupport = node || dynamic_cast<DrawSupport*>(only) != nullptr;
    }
    s.bothPicked = document->GetPickedFirst() && document->GetPickedSecond();
    s.applicationObjectSelected = selected > 0 && document->IsApplicationObjectSelected();
    return s;
}

void CDravView::ApplyCommandRule(CommandUpdate& update) {
    // An id without a rule leaves the update untouched.
    const std::optional<CommandRule> rule = ViewCommandRule(update.id, GetCommandState());
    if (!rule)
        return;
    // A command that nothing handles yet (its dialog has not landed) stays disabled, and so does "&Design..."
    // until its dialog is installed.
    const bool handled =
        mainFrame ? mainFrame->Commands().Router().IsHandled(update.id) : HandlesCommand(update.id);
    // Only 32894 depends on the installed dialog; for other ids this is true.
    const bool dialog = update.id != 32894 || static_cast<bool>(structuralDialogs.designSettings);
    update.Enable(rule->enabled && handled && dialog);
    // The check mark follows the rule even when the line above has disabled the command.
    if (rule->checkable)
        update.SetCheck(rule->checked);
}

void CDravView::OnEdit() {
    if (!document)
        return;
    DrawObj* object = document->GetSelectedObject(0);
    // The flag can still be set when no object is selected; clearing it brings the command state
    // back in line.
    if (!object) {
        AskUser(document->GetGuiText(40), kProductName, PromptButtons::Ok);
        hasSelection = false;
        return;
    }
    // A second selected object makes the target ambiguous, so the user chooses. The index counts
    // selected objects, not document objects: 2 means the third selected one. A negative index
    // ends the command without a change.
    if (document->GetSelectedObject(1)) {
        const int chosen = objectChooser ? objectChooser() : -1;
        object = chosen >= 0 ? document->GetSelectedObject(chosen) : nullptr;
        if (!object)
            return;
    }
    object->EditProperties(*this);
}

// Moves the selected texts along one axis to the smallest insertion coordinate. With x at 2, 5 and
// 3 the least is 2 and the steps are 0, -3 and -1. The minimum is complete before the first text
// moves.
void CDravView::AlignTexts(int axis) {
    if (!document)
        return;
    const auto coordinate = [axis](const Pt& p) { return axis == 0 ? p.x : p.y; };
    const std::vector<DrawTxt*> texts = SelectedOfClass<DrawTxt>(*document);
    const auto [width, height] = document->GetDrawingExtents(false);
    double least = axis == 0 ? width : height;
    for (const DrawTxt* text : texts)
        least = std::min(least, coordinate(text->GetInsertionPoint()));
    for (DrawTxt* text : texts) {
        const double step = least - coordinate(text->GetInsertionPoint());
        // The first update repaints the rectangle the text still occupies, the second the one it
        // has moved to; without the first, the old picture would stay on screen.
        document->UpdateAllViews(text);
        text->Move(axis == 0 ? Pt(step, 0.0, 0.0) : Pt(0.0, step, 0.0));
        document->UpdateAllViews(text);
    }
    document->SetModifiedFlag(true);
}

void CDravView::OnAlignLeft() {
    AlignTexts(0);
}

void CDravView::OnAlignBottom() {
    AlignTexts(1);
}

void CDravView::OnCenteredText() {
    if (!document)
        return;
    // As in AlignTexts, the views are updated on both sides of the change, because the text leaves
    // one place and appears in another.
    for (DrawLinearDimension* dimension : SelectedOfClass<DrawLinearDimension>(*document)) {
        document->UpdateAllViews(dimension);
        dimension->ResetTextPosition();
        document->UpdateAllViews(dimension);
    }
    document->SetModifiedFlag(true);
}

void CDravView::OnAutomaticText() {
    if (!document)
        return;
    for (DrawLinearDimension* dimension : SelectedOfClass<DrawLinearDimension>(*document)) {
        document->UpdateAllViews(dimension);
        dimension->SetText(L"");
        document->UpdateAllViews(dimension);
    }
    document->SetModifiedFlag(true);
}

// Changes the current attribute of the document; the selected objects keep theirs.
void CDravView::OnColorByLayer() {
    if (!document)
        return;
    const Attribute* current = document->GetAttribute(document->currentAttribute);
    // Works on a copy, since objects refer to attributes by index and a change in place would
    // recolour those sharing it. Without a current attribute a default one is the start.
    Attribute changed = current ? *current : Attribute();
    // -1 stands for the layer's own value.
    changed.Color = -1;
    document->currentAttribute = document->FindOrAddAttribute(changed);
}
