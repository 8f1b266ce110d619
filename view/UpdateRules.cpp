// The update rules of the view's commands.
#include "view/UpdateRules.h"

#include <algorithm>
#include <map>

namespace {
enum class Rule {
    Idle,           // not Z and not T
    Never,          // never enabled
    NotZoom,        // not Z
    Draw,           // a draw command: its kind's sheet, or no tool window
    Measure,        // its own window, or none
    Transform,      // S, not L1, its own window or none
    CopyLike,       // as Transform, and not NS1
    Chamfer,        // two lines or a polyline, P2, not L1, its own window or none
    Fillet,         // as Chamfer without L1
    ExtendTrim,     // S, no load symbol, P2, with a tool window only the extend dialog
    Delete,         // S, not N1
    Explode,        // S, not T, not L1
    Selection,      // S
    EditProperties, // S, nothing on an application layer
    SelectAll,      // objects, not T
    Texts,          // two texts
    Dimensions,     // a dimension
    ObjectSnap,     // not Z, checked in its mode
    Always,
};

struct Entry {
    Rule rule;
    // The window the command opens (or, for Extend and Trim, the one it allows); Count for none.
    ToolSlot slot = ToolSlot::Count;
};

const std::map<int, Entry>& Entries() {
    static const std::map<int, Entry> entries = [] {
        std::map<int, Entry> e;
        for (int id : {57634, 57600, 57601, 57603, 57604, 57606, 57607, 57609, 32808, 32868, 32886, 32894,
                       32909, 333, 32804, 32940, 32939, 32942})
            e[id] = {Rule::Idle};
        e[32869] = {Rule::Idle, ToolSlot::Settings};
        for (int id : {57635, 57637, 57643, 32903})
            e[id] = {Rule::Never};
        for (int id :
             {57664, 57680, 59392, 32777, 32778, 32779, 32803, 32814, 32810, 32826, 32907, 32845, 32829,
              32787, 32786, 32780, 32832, 32799, 32801, 32824, 32844, 285,   32898, 32856, 32857})
            e[id] = {Rule::NotZoom};
        e[32798] = {Rule::NotZoom, ToolSlot::Origin};
        for (int id : DrawCommands)
            e[id] = {Rule::Draw, ToolSlot::Draw};
        e[32858] = {Rule::Measure, ToolSlot::Measure};
        e[32774] = {Rule::Transform, ToolSlot::Move};
        e[32775] = {Rule::Transform, ToolSlot::Rotation};
        e[32776] = {Rule::Transform, ToolSlot::Scale};
        e[32928] = {Rule::Transform, ToolSlot::Offset};
        e[32800] = {Rule::Transform, ToolSlot::Mirror};
        e[32836] = {Rule::CopyLike, ToolSlot::Copy};
        e[32927] = {Rule::CopyLike, ToolSlot::Array};
        e[32929] = {Rule::CopyLike, ToolSlot::Break};
        e[32932] = {Rule::Chamfer, ToolSlot::Chamfer};
        e[32933] = {Rule::Fillet, ToolSlot::Fillet};
        e[32931] = {Rule::ExtendTrim, ToolSlot::Extend};
        e[32980] = {Rule::ExtendTrim, ToolSlot::Extend};
        e[32807] = {Rule::Delete};
        e[32930] = {Rule::Explode};
        for (int id : {32806, 32821})
            e[id] = {Rule::Selection};
        e[32882] = {Rule::EditProperties};
        for (int id : {32822, 32953, 314})
            e[id] = {Rule::SelectAll};
        for (int id : {32937, 32938})
            e[id] = {Rule::Texts};
        for (int id : {283, 284})
            e[id] = {Rule::Dimensions};
        for (int id : ObjectSnapCommands)
            e[id] = {Rule::ObjectSnap};
        for (int id : {32855, 32976})
            e[id] = {Rule::Always};
        return e;
    }();
    return entries;
}

int DrawKindOf(int id) {
    const auto* at = std::find(DrawCommands.begin(), DrawCommands.end(), id);
    return at == DrawCommands.end() ? -1 : static_cast<int>(at - DrawCommands.begin());
}

int SnapModeOf(int id) {
    const auto* at = std::find(ObjectSnapCommands.begin(), ObjectSnapCommands.end(), id);
    return at == ObjectSnapCommands.end() ? 0 : static_cast<int>(at - ObjectSnapCommands.begin()) + 1;
}

// The checked state of the commands whose check does not follow their window.
std::optional<bool> CheckOf(int id, const ViewCommandState& s) {
    switch (id) {
    case 32804:
        return !s.zoom && !s.toolOpen && !s.windowSelection;
    case 32940:
        return s.windowSelection;
    case 32939:
        return s.crossing;
    case 32942:
        return s.dragMode;
    case 32856:
        return s.snap;
    case 32857:
        return s.snapToGrips;
    case 32855:
        return s.grid;
    case 32976:
        return s.rays && s.grid;
    default:
        if (const int mode = SnapModeOf(id))
            return s.snapMode == mode;
        return std::nullopt;
    }
}
} // namespace

std::optional<CommandRule> ViewCommandRule(int id, const ViewCommandState& s) {
    const auto found = Entries().find(id);
    if (found == Entries().end())
        return std::nullopt;
    const Entry& entry = found->second;
    const bool hasWindow = entry.slot != ToolSlot::Count;
    const bool own = hasWindow && s.IsOpen(entry.slot);
    // With a tool window open, only the command of that window stays enabled.
    const bool ownOrNone = !s.toolOpen || own;
    CommandRule rule;
    switch (entry.rule) {
    case Rule::Idle:
        rule.enabled = !s.zoom && !s.toolOpen;
        break;
    case Rule::Never:
        break;
    case Rule::NotZoom:
    case Rule::ObjectSnap:
        rule.enabled = !s.zoom;
        break;
    case Rule::Draw: {
        const bool kindOpen = own && s.drawKind == DrawKindOf(id);
        rule.enabled = !s.zoom && (!s.toolOpen || kindOpen);
        rule.checkable = true;
        rule.checked = kindOpen;
        break;
    }
    case Rule::Measure:
        rule.enabled = !s.zoom && ownOrNone;
        break;
    case Rule::Transform:
        rule.enabled = s.selection && !s.zoom && !s.oneLoadSymbol && ownOrNone;
        break;
    case Rule::CopyLike:
        rule.enabled = s.selection && !s.zoom && !s.oneNodeOrSupport && !s.oneLoadSymbol && ownOrNone;
        break;
    case Rule::Chamfer:
    case Rule::Fillet:
        rule.enabled = (s.lines == 2 || s.polyLines >= 1) && !s.zoom && s.bothPicked && ownOrNone &&
                       (entry.rule == Rule::Fillet || !s.oneLoadSymbol);
        break;
    case Rule::ExtendTrim:
        rule.enabled =
            s.document && s.selection && !s.zoom && !s.loadSymbolSelected && s.bothPicked && ownOrNone;
        break;
    case Rule::Delete:
        rule.enabled = s.selection && !s.zoom && !s.oneNode;
        break;
    case Rule::Explode:
        rule.enabled = s.selection && !s.zoom && !s.toolOpen && !s.oneLoadSymbol;
        break;
    case Rule::Selection:
        rule.enabled = s.selection && !s.zoom;
        break;
    case Rule::EditProperties:
        rule.enabled = s.document && s.selection && !s.zoom && !s.applicationObjectSelected;
        break;
    case Rule::SelectAll:
        rule.enabled = s.objects >= 1 && !s.zoom && !s.toolOpen;
        break;
    case Rule::Texts:
        rule.enabled = !s.zoom && s.texts >= 2;
        break;
    case Rule::Dimensions:
        rule.enabled = !s.zoom && s.dimensions >= 1;
        break;
    case Rule::Always:
        rule.enabled = true;
        break;
    }
    // The windows' own commands carry their window's check; Extend and Trim only borrow the extend dialog.
    if (hasWindow && entry.rule != Rule::Draw && entry.rule != Rule::ExtendTrim && entry.rule != Rule::Idle &&
        entry.rule != Rule::NotZoom) {
        rule.checkable = true;
        rule.checked = own;
    }
    if (const std::optional<bool> check = CheckOf(id, s)) {
        rule.checkable = true;
        rule.checked = *check;
    }
    if (hasWindow && entry.rule != Rule::ExtendTrim && !s.HasLanded(entry.slot))
        rule.enabled = false;
    return rule;
}

const std::vector<int>& ViewRuledCommands() {
    static const std::vector<int> ids = [] {
        std::vector<int> all;
        for (const auto& [id, entry] : Entries())
            all.push_back(id);
        return all;
    }();
    return ids;
}
