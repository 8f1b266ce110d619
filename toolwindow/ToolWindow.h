// ToolWindow: one of the modeless drafting dialogs and structural sheets that the view creates once and owns,
// as the view sees it: whether its window is open, the form whose controls receive clicked points, its Apply
// (also run by a right click), showing it and the keyboard focus. A sheet's form is the page that takes the
// entries, made active when it is asked for. ToolSlot numbers the view's windows in the order of their
// creation; CDravView::CreateToolWindows (CDravView_tools.cpp) fills the slots.
#pragma once

#include <cstddef>

class QWidget;

class ToolWindow {
public:
    virtual ~ToolWindow() = default;

    // True while its window exists and is shown.
    virtual bool IsOpen() const = 0;
    // Creates its window when there is none and shows it.
    virtual void Show() = 0;
    // The form whose controls (found by ctrlId) take the entries of the mouse; nullptr while closed.
    virtual QWidget* Form() = 0;
    // As if its Apply button were pressed.
    virtual void Apply() = 0;
    virtual void Focus() = 0;

    // The drawing sheet's draw kind (0 to 7); -1 for every other window.
    virtual int DrawKind() const { return -1; }
    // False while a two-point window takes every click as its second point: the line page once a polyline
    // has its first segment.
    virtual bool TakesFirstPoint() const { return true; }
    // The document's layers or styles changed (a table manager ended): lists of them follow.
    virtual void OnTablesChanged() {}
};

enum class ToolSlot : std::size_t {
    Measure,
    Move,
    Copy,
    Break,
    Chamfer,
    Fillet,
    Extend,
    Array,
    Offset,
    Mirror,
    Rotation,
    Scale,
    Origin, // the UCS tool window
    Settings,
    Draw, // the drawing sheet
    Support,
    FrameElements,
    NodeLoads,
    ConcentratedLoads,
    TemperatureLoads,
    Imperfections,
    LoadCases,
    DistributedLoads,
    Result,
    Count
};

inline constexpr std::size_t ToolSlotCount = static_cast<std::size_t>(ToolSlot::Count);
