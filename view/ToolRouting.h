// Where a click in the view goes: the tool windows that take points, in their fixed order, with the form
// (template) of each, the controls (ctrlIds) its first and second point fill and what the view does besides
// (rubber band, mouse capture, keyboard focus, the reference point of perpendicular and tangent snap); and
// the order in which a right click applies the first open tool window.
#pragma once

#include "toolwindow/ToolWindow.h"

#include <vector>

// What a click hands to the window.
enum class EntryValue {
    Ucs,         // the entry point in user coordinates, two single-precision fields
    World,       // the entry point in world coordinates
    NodeIndex,   // the index of the model node nearest to the click, in a list
    ElementName, // the name of the frame element picked at the click, in a list
};

// What the view does after the fields are filled.
enum EntryAction : unsigned {
    BandOn = 1,          // band corners at the entry, the band not drawn yet, the rubber-band flag set
    BandOff = 2,         // rubber-band flag cleared, both band corners (0, 0)
    CaptureMouse = 4,    // until the entry completes
    ReleaseMouse = 8,    //
    FocusWindow = 16,    // the window (dialog, sheet or page) gets the keyboard focus
    SetReference = 32,   // the entry becomes the reference point of perpendicular and tangent snap
    ClearReference = 64, // the reference point becomes (-1, -1, 0)
};

// The fields of one entry: x and y, or for a list entry x alone; and the actions that follow.
struct EntryTarget {
    int x = 0;
    int y = 0;
    unsigned actions = 0;
};

struct PointRoute {
    // A check control of the form that changes where the clicks go.
    enum class Mode {
        None,
        EveryClick,  // while checked every click fills modeTarget
        AlwaysFirst, // while checked the second-point flag is forced on: every click is a first point
    };

    ToolSlot slot;
    int templateId; // the form that takes the points
    EntryValue value = EntryValue::Ucs;
    // Toggles the second-point flag: on after a first point, off after a second.
    bool twoPoint = false;
    EntryTarget first; // the first point, or the only entry
    EntryTarget second;
    int modeControl = 0;
    Mode mode = Mode::None;
    EntryTarget modeTarget;
};

// In routing order; a slot may have several forms (the drawing sheet's entry pages).
const std::vector<PointRoute>& PointRoutes();
// The route of a window's form; null when the form takes no points there.
const PointRoute* FindPointRoute(ToolSlot slot, int templateId);
// The windows a right click applies, in its order.
const std::vector<ToolSlot>& RightClickApplyOrder();
