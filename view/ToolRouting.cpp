// The routing table of the clicks and the apply order of the right click.
#include "view/ToolRouting.h"

namespace {
using Mode = PointRoute::Mode;
using S = ToolSlot;

// A window that takes one point, then the focus.
PointRoute One(S slot, int form, int x, int y, unsigned actions = FocusWindow,
               EntryValue value = EntryValue::Ucs) {
    return {slot, form, value, false, {x, y, actions}, {}, 0, Mode::None, {}};
}

// A window that takes a first and a second point.
PointRoute Two(S slot, int form, EntryTarget first, EntryTarget second) {
    return {slot, form, EntryValue::Ucs, true, first, second, 0, Mode::None, {}};
}

// A list of a structural window that takes the node or element at the click.
PointRoute List(S slot, int form, int list, EntryValue value, unsigned actions) {
    return {slot, form, value, false, {list, 0, actions}, {}, 0, Mode::None, {}};
}
} // namespace

const std::vector<PointRoute>& PointRoutes() {
    static const std::vector<PointRoute> routes = [] {
        std::vector<PointRoute> r;
        // The drawing sheet's entry pages: LineDlg, PointProp, TextProp, CirclePage, ArcPage,
        // LinearDimensionPg, RectPage.
        r.push_back(Two(S::Draw, 130, {1000, 1001, BandOn | SetReference},
                        {1002, 1003, FocusWindow | BandOff | ClearReference}));
        r.push_back(One(S::Draw, 197, 1004, 1005));
        r.push_back(One(S::Draw, 166, 1007, 1008, 0));
        r.push_back(One(S::Draw, 268, 1004, 1005, 0));
        r.push_back(One(S::Draw, 269, 1004, 1005, 0));
        const EntryTarget corner1{1000, 1001, BandOn | CaptureMouse};
        const EntryTarget corner2{1002, 1003, ReleaseMouse | FocusWindow | BandOff};
        r.push_back(Two(S::Draw, 270, {1423, 1424, BandOn | CaptureMouse},
                        {1425, 1426, ReleaseMouse | FocusWindow | BandOff}));
        PointRoute rectangle = Two(S::Draw, 273, corner1, corner2);
        rectangle.modeControl = 1435; // "Enter Length/Height"
        rectangle.mode = Mode::EveryClick;
        rectangle.modeTarget = {1006, 1007, 0};
        r.push_back(rectangle);

        r.push_back(Two(S::Measure, 200, {1000, 1001, 0}, {1002, 1003, FocusWindow}));
        r.push_back(Two(S::Move, 135, {1000, 1001, BandOn}, {1002, 1003, FocusWindow | BandOff}));
        r.push_back(Two(S::Copy, 189, {1000, 1001, 0}, {1002, 1003, FocusWindow}));
        r.push_back(Two(S::Break, 278, {1000, 1001, 0}, {1002, 1003, FocusWindow}));
        r.push_back(One(S::Offset, 277, 1004, 1005));
        r.push_back(One(S::Extend, 279, 1007, 1129));
        r.push_back(One(S::Array, 276, 1004, 1005));
        PointRoute mirror = Two(S::Mirror, 191, {1000, 1001, 0}, {1002, 1003, FocusWindow});
        mirror.modeControl = 1462; // "Point reflection"
        mirror.mode = Mode::AlwaysFirst;
        r.push_back(mirror);
        r.push_back(One(S::Rotation, 132, 1009, 1010));
        r.push_back(One(S::Scale, 134, 1009, 1010));
        r.push_back(One(S::Origin, 133, 1007, 1008));
        // The extents page of the drawing settings sheet takes the world point.
        r.push_back(One(S::Settings, 208, 1205, 1206, FocusWindow, EntryValue::World));

        // The structural windows: the element sheet's page BeamPropDlg, SupportDlg and the load pages.
        r.push_back(Two(S::FrameElements, 187, {1000, 1001, 0}, {1002, 1003, FocusWindow}));
        r.push_back(List(S::Support, 188, 1202, EntryValue::NodeIndex, FocusWindow));
        r.push_back(List(S::NodeLoads, 211, 1202, EntryValue::NodeIndex, FocusWindow));
        r.push_back(List(S::ConcentratedLoads, 220, 1237, EntryValue::ElementName, FocusWindow));
        r.push_back(List(S::TemperatureLoads, 193, 1237, EntryValue::ElementName, 0));
        r.push_back(List(S::Imperfections, 194, 1237, EntryValue::ElementName, 0));
        r.push_back(List(S::DistributedLoads, 219, 1237, EntryValue::ElementName, 0));
        return r;
    }();
    return routes;
}

const PointRoute* FindPointRoute(ToolSlot slot, int templateId) {
    for (const PointRoute& route : PointRoutes())
        if (route.slot == slot && route.templateId == templateId)
            return &route;
    return nullptr;
}

const std::vector<ToolSlot>& RightClickApplyOrder() {
    static const std::vector<ToolSlot> order = {
        S::Draw,
        S::Measure,
        S::Move,
        S::Copy,
        S::Break,
        S::Chamfer,
        S::Fillet,
        S::Offset,
        S::Extend,
        S::Array,
        S::Mirror,
        S::Rotation,
        S::Scale,
        S::Origin,
        S::Settings,
        S::Support,
        S::FrameElements,
        S::NodeLoads,
        S::ConcentratedLoads,
        S::TemperatureLoads,
        S::Imperfections,
        S::DistributedLoads,
    };
    return order;
}
