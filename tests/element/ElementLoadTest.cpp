// Element loads in element and global axes, clamping to the member, default names and snapping of load ends.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/element/ElementTestSupport.h"

namespace {
using std::numbers::pi;
}

TEST(PointLoad, ComponentsOnAnInclinedElement) {
    // 30 degrees: cos = 0.866025, sin = 0.5. A local z load of 10 is (-10 sin, 10 cos) in global axes.
    OneElementModel m(0, 0, std::cos(pi / 6) * 4, std::sin(pi / 6) * 4);
    PointLoad* load = m.AddPointLoad(1.0);
    load->Z = 10.0;
    EXPECT_NEAR(load->GetGlobalX(), -5.0, 1e-12);
    EXPECT_NEAR(load->GetGlobalZ(), 8.660254, 1e-6);
    load->local = false;
    EXPECT_EQ(load->GetGlobalX(), 0.0);
    EXPECT_EQ(load->GetGlobalZ(), 10.0);
    EXPECT_NEAR(load->GetLocalX(), 5.0, 1e-12);
    EXPECT_NEAR(load->GetLocalZ(), 8.660254, 1e-6);
    load->BeamName = L"missing";
    EXPECT_EQ(load->GetLocalZ(), 0.0);
}

TEST(DistributedLoad, IntensitiesByDirectionMode) {
    struct Case {
        double x2, z2; // end node, start at the origin
        int direction;
        double vz, vx; // stored z and x intensity
        double ez, ex; // expected element z and x
        const char* why;
    };
    const Case cases[] = {
        {4, 0, 0, 5, 0, 5, 0, "horizontal, element axes"},
        {4, 0, 1, 5, 0, 5, 0, "horizontal, element global"},
        {4, 0, 2, 5, 0, 5, 0, "horizontal, system global z"},
        {4, 0, 2, 0, 5, 0, 0, "x load per vertical projection on a horizontal element"},
        {3, 4, 2, 5, 0, 1.8, 2.4, "5 c|c|, 5 s|c| with c 0.6, s 0.8"},
        {-3, -4, 2, 5, 0, -1.8, -2.4, "the same element drawn the other way"},
        {0, 4, 1, 10, 0, 0, 10, "vertical element, element global: 10 c, 10 s"},
    };
    for (const Case& c : cases) {
        OneElementModel m(0, 0, c.x2, c.z2);
        DistributedLoad* load = m.AddDistributedLoad(0, 1);
        load->Direction = c.direction;
        load->lleft = load->lright = c.vz;
        load->xldleft = load->xldright = c.vx;
        EXPECT_NEAR(load->GetStartZ(), c.ez, 1e-12) << c.why;
        EXPECT_NEAR(load->GetEndX(), c.ex, 1e-12) << c.why;
    }
}

TEST(DistributedLoad, ResultantsAreTheSameGlobalLoad) {
    // The angle uses pi to 13 decimals, so the two directions agree to about 1e-12, not to the last bit.
    // Mode 2, 5 kN/m per metre of horizontal projection over 5 m of a (3, 4) element: 5 x 5 x 0.6 = 15 kN in
    // Z, whichever end is the start; in element axes the same load is 1.8 across and 2.4 along the axis.
    for (const double sign : {1.0, -1.0}) {
        OneElementModel m(0, 0, 3 * sign, 4 * sign);
        DistributedLoad* load = m.AddDistributedLoad(0, 5);
        load->Direction = DistributedLoad::SystemGlobal;
        load->lleft = load->lright = 5.0;
        EXPECT_NEAR(load->GetResultantZ(), 15.0, 1e-9);
        EXPECT_NEAR(load->GetResultantX(), 0.0, 1e-9);
        // Element-axis intensities back in global axes: ex (c, s) + ez (-s, c) per metre of element.
        const double c = 0.6 * sign, s = 0.8 * sign;
        const double gx = load->GetStartX() * c - load->GetStartZ() * s;
        const double gz = load->GetStartX() * s + load->GetStartZ() * c;
        EXPECT_NEAR(gx, 0.0, 1e-9);
        EXPECT_NEAR(gz, 3.0, 1e-9);
    }
    OneElementModel vertical(0, 0, 0, 4);
    DistributedLoad* load = vertical.AddDistributedLoad(0, 4);
    load->Direction = DistributedLoad::ElementGlobal;
    load->lleft = load->lright = 10.0;
    EXPECT_EQ(load->GetResultantX(), 0.0);
    EXPECT_EQ(load->GetResultantZ(), 40.0);
    // Element axes on a 30 degree member: a trapezoid 2..4 across over 3 m gives 9 kN at (-s, c).
    OneElementModel inclined(0, 0, std::cos(pi / 6), std::sin(pi / 6));
    DistributedLoad* trapezoid = inclined.AddDistributedLoad(0, 3);
    trapezoid->lleft = 2.0;
    trapezoid->lright = 4.0;
    EXPECT_NEAR(trapezoid->GetResultantX(), -4.5, 1e-9);
    EXPECT_NEAR(trapezoid->GetResultantZ(), 9.0 * std::cos(pi / 6), 1e-9);
}

TEST(ElementLoads, ClampingToTheMember) {
    OneElementModel m(0, 0, 3, 0);
    PointLoad* start = m.AddPointLoad(0.0);
    PointLoad* beyond = m.AddPointLoad(5.0);
    DistributedLoad* part = m.AddDistributedLoad(2.0, 5.0);
    m.beam->FitLoadsToLength();
    EXPECT_DOUBLE_EQ(start->dist, 0.01);
    EXPECT_DOUBLE_EQ(beyond->dist, 2.99);
    EXPECT_EQ(part->distleft, 0.0);
    EXPECT_EQ(part->distl, 3.0);

    OneElementModel tiny(0, 0, 0.01, 0); // shorter than 4 snap: the load sits at 2 snap
    PointLoad* load = tiny.AddPointLoad(0.005);
    tiny.model.ClampAllLoads();
    EXPECT_DOUBLE_EQ(load->dist, 0.01);
}

TEST(TemperatureLoad, DerivedValuesAndSectionHeight) {
    OneElementModel m(0, 0, 3, 0);
    auto load = std::make_unique<TemperatureLoad>();
    load->T_top = 10.0;
    load->T_bottom = -20.0;
    load->UpdateDerivedValues();
    EXPECT_EQ(load->Tm, -5.0);
    EXPECT_EQ(load->dT, 30.0);
    TemperatureLoad* added = m.beam->AddTemperatureLoad(std::move(load));
    EXPECT_EQ(added->Name, L"TL01");
    EXPECT_EQ(added->GetSectionHeight(), 0.3);
    TemperatureLoad copy(*added);
    EXPECT_EQ(copy.dT, 30.0);
    added->BeamName = L"none";
    EXPECT_EQ(added->GetSectionHeight(), 0.0);
}

TEST(ElementLoads, DefaultNamesPerKind) {
    OneElementModel m(0, 0, 4, 0);
    m.AddDistributedLoad(0, 1);
    m.AddDistributedLoad(1, 1);
    m.AddDistributedLoad(2, 1);
    m.beam->RemoveDistributedLoad(L"DL02");
    EXPECT_EQ(m.beam->NewDistributedLoadName(), L"DL02");
    EXPECT_EQ(m.beam->DistributedLoads.GetAt(1)->Name, L"DL03"); // the others keep their order
    for (int i = 0; i < 7; ++i)
        m.AddDistributedLoad(0, 1);
    EXPECT_EQ(m.beam->NewDistributedLoadName(), L"DL10");
    PointLoad* point = m.AddPointLoad(1.0);
    point->Name = L"DL01"; // another kind does not block the name
    EXPECT_EQ(m.beam->NewPointLoadName(), L"PL01");
    EXPECT_EQ(m.beam->NewImperfectionName(), L"IM01");
    auto imperfection = std::make_unique<Imperfection>();
    imperfection->Name = L"IM07";
    EXPECT_EQ(m.beam->AddImperfection(std::move(imperfection))->Name, L"IM07");
    EXPECT_TRUE(m.beam->HasLoads());
}

TEST(ElementLoads, IndexAmongTheLoadsOfALoadCase) {
    OneElementModel m(0, 0, 4, 0);
    m.AddPointLoad(1.0, L"LC02");
    m.AddPointLoad(2.0, L"LC01");
    m.AddPointLoad(3.0, L"LC02");
    EXPECT_EQ(m.beam->GetPointLoadIndex(L"PL03", L"LC02"), 1);
    EXPECT_EQ(m.beam->GetPointLoadIndex(L"PL02", L"LC01"), 0);
    EXPECT_EQ(m.beam->GetPointLoadIndex(L"PL09", L"LC01"), 0);
}

TEST(ElementLoads, AddingWithoutAModelIsRefused) {
    VexaBeam loose;
    EXPECT_EQ(loose.AddPointLoad(std::make_unique<PointLoad>()), nullptr);
    EXPECT_EQ(loose.PointLoads.GetCount(), 0);
    loose.SnapLoadPositions();
}

TEST(ElementLoads, SnappingLoadEnds) {
    OneElementModel m(0, 0, 6, 0);
    m.AddDistributedLoad(0.0, 2.0);
    DistributedLoad* second = m.AddDistributedLoad(2.003, 1.997); // 2.003 .. 4.000
    m.beam->SnapLoadPositions();
    EXPECT_DOUBLE_EQ(second->distleft, 2.0);
    EXPECT_DOUBLE_EQ(second->distleft + second->distl, 3.997); // moved with its length

    OneElementModel ends(0, 0, 6, 0);
    ends.AddDistributedLoad(1.0, 2.0);                            // ends at 3.000
    DistributedLoad* later = ends.AddDistributedLoad(0.5, 2.504); // ends at 3.004
    ends.beam->SnapLoadPositions();
    EXPECT_DOUBLE_EQ(later->distleft, 0.5);
    EXPECT_DOUBLE_EQ(later->distleft + later->distl, 3.0);
}
