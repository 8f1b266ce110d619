// The update rules of the view's drafting, selection, snap and edit commands (and of a few commands handled
// by the document, frame or application) as one pure function of the view's state: which command is enabled
// and which is checked. The view gathers the state before a menu opens and on idle.
#pragma once

#include "toolwindow/ToolWindow.h"

#include <array>
#include <optional>
#include <vector>

// What the rules read of the view, its document and its tool windows.
struct ViewCommandState {
    bool document = false;
    bool zoom = false;             // Z: a zoom window or dynamic zoom is in progress
    bool toolOpen = false;         // T: a tool window of the view is open
    bool selection = false;        // S: the view's has-selection flag
    bool oneLoadSymbol = false;    // L1: exactly one object selected, and it is a load symbol
    bool oneNode = false;          // N1: exactly one object selected, and it is a DrawNode
    bool oneNodeOrSupport = false; // NS1: exactly one object selected, a DrawNode or a DrawSupport
    bool bothPicked = false;       // P2: both picked objects of the document are set
    bool loadSymbolSelected = false;
    bool applicationObjectSelected = false; // a selected object lies on an application layer
    int objects = 0;                        // drawing objects of the document
    // Selected objects of exactly these classes.
    int lines = 0, polyLines = 0, texts = 0, dimensions = 0;
    // Per tool-window slot: the window has landed in its slot, and it is open.
    std::array<bool, ToolSlotCount> landed{};
    std::array<bool, ToolSlotCount> open{};
    int drawKind = -1; // of the drawing sheet
    bool windowSelection = false, crossing = false, dragMode = false;
    int snapMode = 0; // 0 off, 1 to 10
    bool snap = false, snapToGrips = false, grid = false, rays = false;

    bool IsOpen(ToolSlot slot) const { return open[static_cast<std::size_t>(slot)]; }
    bool HasLanded(ToolSlot slot) const { return landed[static_cast<std::size_t>(slot)]; }
};

struct CommandRule {
    bool enabled = false;
    bool checkable = false;
    bool checked = false;
};

// The rule of a command; none for a command these rules do not cover. A command that opens a tool window is
// disabled while its window has not landed in its slot.
std::optional<CommandRule> ViewCommandRule(int id, const ViewCommandState& state);
// Every command that ViewCommandRule covers.
const std::vector<int>& ViewRuledCommands();

// The object-snap commands in the order of their modes 1 to 10.
inline constexpr std::array<int, 10> ObjectSnapCommands = {32911, 32912, 32914, 32925, 32919,
                                                           32913, 32921, 32920, 32924, 32926};
// The draw commands in the order of their draw kinds 0 to 7.
inline constexpr std::array<int, 8> DrawCommands = {130, 32899, 32772, 32828, 268, 32905, 32906, 32908};
