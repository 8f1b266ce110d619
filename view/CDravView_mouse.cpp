// CDravView: the mouse handlers. A left click is a step of a zoom window or dynamic zoom, an entry handed to
// the first open tool window that takes points, or a selection click; moving the mouse pans, drags the
// selection, draws the rubber rectangle and line, moves the snap marker and shows the cursor position; the
// right button applies the open tool window, ends a dynamic zoom or opens the context menu.
#include "view/CDravView.h"

#include "document/CDravDoc.h"
#include "drafting/Layer.h"
#include "graphics/DrawBeam.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Forms.h"
#include "platform/ui/PropertySheet.h"
#include "view/CMainFrame.h"
#include "view/ToolRouting.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cwchar>

namespace {
gfx::Point PointOf(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

// The form's data exchange: its controls into its values (saving) or back; true for a form without one.
bool ExchangeForm(QWidget* form, bool saving) {
    if (auto* dialog = qobject_cast<Dialog*>(form))
        return dialog->UpdateData(saving);
    if (auto* page = qobject_cast<PropertyPage*>(form))
        return page->UpdateData(saving);
    return true;
}

bool IsChecked(const QWidget* form, int id) {
    const auto* button = FindControlAs<QAbstractButton>(form, id);
    return button && button->isChecked();
}

// Selects the entry of a list or combo box that equals name; an empty name or one the list lacks leaves the
// selection as it is.
void SelectListEntry(const QWidget* form, int id, const std::wstring& name) {
    if (name.empty())
        return;
    const QString text = QString::fromStdWString(name);
    if (auto* combo = FindControlAs<QComboBox>(form, id)) {
        const int i = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (i >= 0)
            combo->setCurrentIndex(i);
    } else if (auto* list = FindControlAs<QListWidget>(form, id)) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text() == text) {
                list->setCurrentRow(i);
                break;
            }
    }
}

// The four one-pixel strips of a rectangle's outline.
QRegion OutlineRegion(const gfx::Rect& r) {
    if (r.IsEmpty())
        return {};
    QRegion region(r.left, r.top, r.Width(), 1);
    region += QRect(r.left, r.bottom - 1, r.Width(), 1);
    region += QRect(r.left, r.top, 1, r.Height());
    region += QRect(r.right - 1, r.top, 1, r.Height());
    return region;
}

// The context menu's items: command and GUI text, 0 for a separator.
struct MenuItem {
    int command;
    int text;
};
const std::vector<MenuItem> EmptySpaceMenu = {
    {32787, 211}, {32790, 212}, {32977, 248}, {0, 0}, {32834, 52}, {32835, 53}, {32875, 54}, {32838, 55},
    {32839, 56},  {32841, 57},  {32837, 58},  {0, 0}, {32874, 59}, {32884, 60}, {0, 0},      {32872, 61},
};
const std::vector<MenuItem> ObjectMenu = {
    {32787, 211}, {32790, 212}, {32977, 248}, {0, 0},      {32806, 42}, {32836, 43}, {32927, 176},
    {32807, 44},  {0, 0},       {32774, 45},  {32775, 46}, {32800, 47}, {32776, 48},
};
} // namespace

int CDravView::KeyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    int keys = 0;
    if (buttons & Qt::LeftButton)
        keys |= LeftButton;
    if (buttons & Qt::RightButton)
        keys |= RightButton;
    if (buttons & Qt::MiddleButton)
        keys |= MiddleButton;
    if (modifiers & Qt::ShiftModifier)
        keys |= ShiftKey;
    if (modifiers & Qt::ControlModifier)
        keys |= ControlKey;
    return keys;
}

void CDravView::mousePressEvent(QMouseEvent* event) {
    const int keys = KeyStateOf(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(keys, PointOf(event));
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(keys, PointOf(event));
    event->accept();
}

void CDravView::mouseMoveEvent(QMouseEvent* event) {
    OnMouseMove(KeyStateOf(event->buttons(), event->modifiers()), PointOf(event));
    event->accept();
}

void CDravView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        OnLButtonUp(KeyStateOf(event->buttons(), event->modifiers()), PointOf(event));
    event->accept();
}

void CDravView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click arrives as the double click alone.
    const int keys = KeyStateOf(event->buttons(), event->modifiers());
    if (event->button() == Qt::LeftButton)
        OnLButtonDblClk(keys, PointOf(event));
    else if (event->button() == Qt::RightButton)
        OnRButtonDown(keys, PointOf(event));
    event->accept();
}

void CDravView::OnLButtonDown(int keyState, gfx::Point p) {
    if (!document || !viewport()->rect().contains(p.x, p.y))
        return;
    lastPress = p;
    if (!dragging)
        buttonDown = true;
    // With every snap off no earlier snap holds, even when the mouse has not moved since.
    const bool snapping = IsSnapOn();
    if (!snapping)
        snapped = false;
    previousSnapped = snapped;
    previousSnappedPoint = snappedPoint;
    snapped = false;
    const Pt snap = SnapPoint(p);
    const Pt world = ClientToWorld(p);
    if (snap.x != world.x && snap.y != world.y) {
        snapped = true;
        snappedPoint = snap;
    }
    if (dragMode)
        dragging = true;
    const Pt entry = snapping ? snap : world;
    bool selectionClick = false;
    if (zoomWindow) {
        ZoomWindowStep(p);
    } else if (dynamicZoom) {
        DynamicZoomStep(p);
    } else if (!RouteEntry(p, entry, WorldToUcs(entry))) {
        SelectionClick(keyState, p);
        selectionClick = true;
    }
    if (selectionClick)
        SyncScrollPosition();
    UpdateCursor();
}

void CDravView::StartBand(gfx::Point p) {
    rubberBand = true;
    SetCapture(true);
    bandStart = bandEnd = p;
    bandDrawn = false;
}

void CDravView::ZoomWindowStep(gfx::Point p) {
    secondPoint = !secondPoint;
    if (secondPoint) {
        StartBand(p);
    } else {
        ShowBand(false);
        FinishZoomWindow(p);
        SetCapture(false);
    }
    UpdateScaleStatus();
}

void CDravView::DynamicZoomStep(gfx::Point p) {
    secondPoint = !secondPoint;
    if (secondPoint) {
        // Anchored: from now on the mouse resizes the rectangle.
        rubberBand = true;
        SetCapture(true);
        bandEnd = p;
    } else {
        // The size is fixed: the rectangle moves with the mouse again.
        bandEnd = AspectCorner(p);
        rubberBand = true;
    }
    ShowBand(true);
    UpdateScaleStatus();
}

gfx::Point CDravView::AspectCorner(gfx::Point p) const {
    const double w = viewport()->width();
    const double h = viewport()->height();
    const int dy = w > 0 ? static_cast<int>(std::abs(p.x - bandStart.x) * h / w) : 0;
    return {p.x, p.y > bandStart.y ? bandStart.y + dy : bandStart.y - dy};
}

void CDravView::ShowBand(bool on) {
    const gfx::Rect old = bandOutline;
    bandOutline = on ? gfx::Rect{bandStart.x, bandStart.y, bandEnd.x, bandEnd.y}.Normalized() : gfx::Rect{};
    bandDrawn = on;
    viewport()->update(OutlineRegion(old) + OutlineRegion(bandOutline));
}

gfx::Rect CDravView::GetBandOutline() const {
    return bandOutline;
}

void CDravView::SetCapture(bool on) {
    if (on)
        viewport()->grabMouse();
    else if (IsMouseCaptured())
        viewport()->releaseMouse();
}

bool CDravView::IsMouseCaptured() const {
    return QWidget::mouseGrabber() == viewport();
}

bool CDravView::RouteEntry(gfx::Point p, const Pt& world, const Pt& ucs) {
    std::vector<ToolSlot> considered;
    for (const PointRoute& candidate : PointRoutes()) {
        if (std::find(considered.begin(), considered.end(), candidate.slot) != considered.end())
            continue;
        considered.push_back(candidate.slot);
        ToolWindow* window = GetToolWindow(candidate.slot);
        if (!window || !window->IsOpen())
            continue;
        QWidget* form = window->Form();
        const PointRoute* route = form ? FindPointRoute(candidate.slot, TemplateNumber(form)) : nullptr;
        if (!route)
            continue;
        // The user's typing is taken first; a value the form refuses has been shown and ends the entry.
        if (!ExchangeForm(form, true))
            return true;
        EntryTarget target = route->first;
        if (route->twoPoint) {
            secondPoint = !secondPoint;
            if (route->mode == PointRoute::Mode::AlwaysFirst && IsChecked(form, route->modeControl))
                secondPoint = true;
            if (!secondPoint || !window->TakesFirstPoint())
                target = route->second;
            if (route->mode == PointRoute::Mode::EveryClick && IsChecked(form, route->modeControl))
                target = route->modeTarget;
        }
        DataExchange entry(form, false);
        switch (route->value) {
        case EntryValue::Ucs:
        case EntryValue::World: {
            const Pt& point = route->value == EntryValue::World ? world : ucs;
            float x = static_cast<float>(point.x);
            float y = static_cast<float>(point.y);
            entry.Float(target.x, x);
            entry.Float(target.y, y);
            break;
        }
        case EntryValue::NodeIndex: {
            int node = NearestNodeIndex(p);
            entry.ComboIndex(target.x, node);
            break;
        }
        case EntryValue::ElementName:
            SelectListEntry(form, target.x, NearestElementName(p));
            break;
        }
        // The entry becomes one of the form's values, which it then shows.
        if (ExchangeForm(form, true))
            ExchangeForm(form, false);
        if (target.actions & BandOn) {
            bandStart = bandEnd = WorldToScreen(world);
            bandDrawn = false;
            rubberBand = true;
        }
        if (target.actions & BandOff) {
            rubberBand = false;
            bandStart = bandEnd = {0, 0};
        }
        if (target.actions & SetReference)
            referencePoint = world;
        if (target.actions & ClearReference)
            referencePoint = Pt(-1, -1, 0);
        if (target.actions & CaptureMouse)
            SetCapture(true);
        if (target.actions & ReleaseMouse)
            SetCapture(false);
        if (target.actions & FocusWindow)
            window->Focus();
        return true;
    }
    return false;
}

bool CDravView::SelectionClick(int keyState, gfx::Point p) {
    if (keyState != (LeftButton | ControlKey))
        DeselectAll();
    if (!windowSelection) {
        DrawObj* picked = PickAt(p);
        pickPoint = ClientToWorld(p);
        pickPoint.z = 0.0;
        if (picked) {
            hasSelection = true;
            document->PickObject(picked);
        }
        return picked != nullptr;
    }
    document->ClearPickedObjects();
    secondPoint = !secondPoint;
    if (secondPoint) {
        StartBand(p);
        hasSelection = false;
        return false;
    }
    rubberBand = false;
    ShowBand(false);
    const gfx::Rect window =
        gfx::Rect{bandStart.x, bandStart.y, p.x, p.y}.Normalized().Offset(scrollOffset.x(), scrollOffset.y());
    const bool selected = SelectInWindow(keyState, window);
    SetCapture(false);
    bandStart = bandEnd = {0, 0};
    OnSelectOneByOne();
    hasSelection = selected;
    return selected;
}

void CDravView::OnMouseMove(int, gfx::Point p) {
    if (!document || !viewport()->rect().contains(p.x, p.y))
        return;
    const bool zooming = zoomWindow || dynamicZoom;
    const bool toolOpen = IsToolWindowOpen();
    const ToolWindow* draw = GetToolWindow(ToolSlot::Draw);
    const ToolWindow* elements = GetToolWindow(ToolSlot::FrameElements);
    const bool drawOpen = draw && draw->IsOpen();
    const bool elementsOpen = elements && elements->IsOpen();

    // Panning with the button held over nothing selected.
    if (buttonDown && !zooming && !hasSelection && !toolOpen) {
        OnScrollBy(lastPress.x - p.x, lastPress.y - p.y, true);
        lastPress = p;
    }
    // The rubber rectangle of a zoom window or a window selection, after its first corner.
    if (rubberBand && secondPoint && (zoomWindow || (windowSelection && !hasSelection && !drawOpen))) {
        bandEnd = zoomWindow ? AspectCorner(p) : p;
        ShowBand(true);
    }
    if (dynamicZoom && rubberBand) {
        if (!secondPoint) {
            bandStart = {bandStart.x + p.x - bandEnd.x, bandStart.y + p.y - bandEnd.y};
            bandEnd = p;
        } else {
            bandEnd = AspectCorner(p);
        }
        ShowBand(true);
    }
    // Dragging the selection by the world vector of the mouse step.
    if (dragMode && dragging && !toolOpen) {
        const Pt from = ClientToWorld(lastPress);
        const Pt to = ClientToWorld(p);
        const Pt step(to.x - from.x, to.y - from.y, 0.0);
        bool moved = false;
        for (int i = 0; i < document->GetObjectCount(); ++i) {
            DrawObj* object = document->GetObject(i);
            const Layer* layer = object->selected ? object->GetLayer() : nullptr;
            if (!layer || layer->application)
                continue;
            document->UpdateAllViews(object);
            object->Move(step);
            document->UpdateAllViews(object);
            moved = true;
        }
        // One step of one edit: a node shared by several objects has moved once.
        for (int n = 0; n < document->model.GetNodeCount(); ++n)
            document->model.GetNode(n)->movedMark = false;
        if (moved) {
            document->SetModifiedFlag(true);
            document->model.SetResultsValid(false);
        }
        lastPress = p;
    }
    // The snap marker at the snapped point.
    const DravViewSettings& s = Settings();
    const bool snapping = IsSnapOn();
    if (!zooming && snapping) {
        snapped = false;
        const Pt snap = SnapPoint(p);
        const Pt world = ClientToWorld(p);
        OnUpdate(&magnet);
        if (snap.x != world.x && snap.y != world.y) {
            snapped = true;
            snappedPoint = snap;
        }
        magnet.point = snappedPoint;
        magnet.visible = snapped;
        OnUpdate(&magnet);
    } else if (!snapping) {
        // With every snap off no earlier snap holds: the cursor and the next click are the points themselves.
        snapped = false;
        if (magnet.visible) {
            OnUpdate(&magnet);
            magnet.visible = false;
        }
    }
    // The rubber line from the first point of a line or frame element.
    if ((elementsOpen || drawOpen) && !zooming) {
        const Pt start = previousSnapped ? previousSnappedPoint : ClientToWorld(lastPress);
        OnUpdate(dragLine.get());
        if (secondPoint) {
            dragLine->SetStartPoint(start);
            dragLine->SetEndPoint(snapped ? snappedPoint : ClientToWorld(p));
        }
        OnUpdate(dragLine.get());
    }
    // The cursor position in user coordinates.
    if (mainFrame && mainFrame->Panes()) {
        Pt at = s.snap || s.gripSnap ? SnapPoint(p) : ClientToWorld(p);
        if (snapped)
            at = snappedPoint;
        const Pt u = WorldToUcs(at);
        wchar_t text[64];
        int n = std::swprintf(text, 64, L"x = %.3f", u.x);
        SetStatusText(6, n < 0 ? QString() : QString::fromWCharArray(text, n));
        n = std::swprintf(text, 64, L"z = %.3f", u.y);
        SetStatusText(7, n < 0 ? QString() : QString::fromWCharArray(text, n));
    }
    UpdateCursor();
}

void CDravView::OnLButtonUp(int, gfx::Point p) {
    // The release ends a pan or drag wherever it happens; a release outside the window would otherwise leave
    // the view panning without a button held.
    dragging = false;
    buttonDown = false;
    if (!document || !viewport()->rect().contains(p.x, p.y))
        return;
    if (!zoomWindow && !dynamicZoom && !IsToolWindowOpen()) {
        cursorShape = Qt::ArrowCursor;
        SetViewCursor(QCursor(Qt::ArrowCursor));
    }
}

void CDravView::OnLButtonDblClk(int, gfx::Point p) {
    if (!document || !viewport()->rect().contains(p.x, p.y))
        return;
    if (hasSelection && !IsToolWindowOpen() && !zoomWindow && !dynamicZoom)
        OnEdit();
}

void CDravView::OnRButtonDown(int, gfx::Point p) {
    if (!document || !mainFrame)
        return;
    if (dynamicZoom) {
        ShowBand(false);
        FinishDynamicZoom(p);
        SetCapture(false);
        UpdateCursor();
        return;
    }
    // The rubber line goes out of sight, its old place repainted.
    OnUpdate(dragLine.get());
    dragLine->SetStartPoint(Pt(-1000, -1000, 0));
    dragLine->SetEndPoint(Pt(-1000, -1000, 0));
    OnUpdate(dragLine.get());
    for (ToolSlot slot : RightClickApplyOrder()) {
        ToolWindow* window = GetToolWindow(slot);
        if (window && window->IsOpen()) {
            window->Apply();
            return;
        }
    }
    DeselectAll();
    const bool picked = PickAt(p) != nullptr;
    SyncScrollPosition();
    ContextMenu(p, picked);
}

void CDravView::ContextMenu(gfx::Point p, bool picked) {
    QMenu menu(this);
    for (const MenuItem& item : picked ? ObjectMenu : EmptySpaceMenu) {
        if (!item.command) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromStdWString(document->GetGuiText(item.text)));
        action->setData(item.command);
    }
    const QPoint at = viewport()->mapToGlobal(QPoint(p.x, p.y));
    const QSize size = menu.sizeHint();
    // Nothing picked: centred on the cursor; an object picked: right-aligned left of and below it.
    const QPoint corner =
        picked ? QPoint(at.x() - 30 - size.width(), at.y() + 30) : QPoint(at.x() - size.width() / 2, at.y());
    const QAction* chosen = menu.exec(corner);
    if (!chosen)
        return;
    const int command = chosen->data().toInt();
    if (mainFrame)
        mainFrame->Commands().Router().Execute(command);
    else
        RunCommand(command);
}

int CDravView::NearestNodeIndex(gfx::Point p) {
    if (!document)
        return -1;
    const Pt w = ClientToWorld(p);
    int best = -1;
    double bestDistance = 0.0;
    for (int i = 0; i < document->model.GetNodeCount(); ++i) {
        const Pt n = document->model.GetNode(i)->GetPosition();
        const double d = (n.x - w.x) * (n.x - w.x) + (n.y - w.y) * (n.y - w.y);
        if (best < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

std::wstring CDravView::NearestElementName(gfx::Point p) {
    if (!document)
        return {};
    PickAt(p);
    const Pt w = ClientToWorld(p);
    std::wstring name;
    double best = 100.0;
    for (int i = 0; i < document->GetObjectCount(); ++i) {
        auto* beam = dynamic_cast<DrawBeam*>(document->GetObject(i));
        if (!beam || !beam->selected || !beam->GetBeam())
            continue;
        const double d = beam->DistanceTo(w);
        if (d < best) {
            best = d;
            name = beam->GetName();
        }
    }
    DeselectAll();
    return name;
}

void CDravView::SyncScrollPosition() {
    const gfx::Point scroll = GetScrollPosition();
    scrollOffset = QPoint(scroll.x, scroll.y);
}

void CDravView::OnDrag() {
    dragMode = !dragMode;
    if (dragMode)
        OnSelectOneByOne();
}
