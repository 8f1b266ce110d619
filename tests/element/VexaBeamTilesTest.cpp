// The tiles of an element: equal tiles, the place at mid-length, the places of load ends, point loads and
// additional result positions, and the stiffness of every tile for a result row.
#include <gtest/gtest.h>

#include <vector>

#include "core/Globals.h"
#include "tests/element/ElementTestSupport.h"
#include "tests/support/ProgramSettingsGuard.h"

namespace {
std::vector<double> PlacesOf(const VexaBeam& beam) {
    std::vector<double> places;
    for (int i = 0; i < beam.Places.cols; ++i)
        places.push_back(beam.Places[0][i]);
    return places;
}

void ExpectPlaces(const VexaBeam& beam, const std::vector<double>& expected) {
    const std::vector<double> places = PlacesOf(beam);
    ASSERT_EQ(places.size(), expected.size());
    for (std::size_t i = 0; i < places.size(); ++i)
        EXPECT_NEAR(places[i], expected[i], 1e-12) << "place " << i;
    for (const TiledVexaBeam* tile : beam.Tiles)
        EXPECT_GT(tile->Length, 0.0);
}
} // namespace

TEST(VexaBeamTiles, EqualTilesAndMidLength) {
    ProgramSettingsGuard settings;
    OneElementModel m(0, 0, 4, 0);
    m.beam->BuildTiles(0, false); // 11 tiles, the sixth split at 2 m
    EXPECT_EQ(m.beam->Tiles.GetCount(), 12);
    EXPECT_EQ(m.beam->GetResultPointCount(), 13);
    EXPECT_NEAR(m.beam->Places[0][6], 2.0, 1e-12);
    EXPECT_NEAR(m.beam->Places[0][12], 4.0, 1e-12);

    m.beam->no_places = 10; // 2 m is a place already
    m.beam->BuildTiles(0, false);
    EXPECT_EQ(m.beam->Tiles.GetCount(), 10);

    Globals.GraficsPlaces = 4;
    m.beam->BuildTiles(0, true);
    ExpectPlaces(*m.beam, {0, 1, 2, 3, 4});

    m.beam->no_places = 0; // below 1 counts as 1
    m.beam->BuildTiles(0, false);
    ExpectPlaces(*m.beam, {0, 4});

    m.beam->no_places = 2000000000; // a damaged document: held to 1000 tiles
    m.beam->BuildTiles(0, false);
    EXPECT_EQ(m.beam->Tiles.GetCount(), 1000);
}

TEST(VexaBeamTiles, PointLoadsGetAShortTileBeforeThem) {
    // snap 0.005, short tile 1.05 x 0.005 = 0.00525.
    OneElementModel m(0, 0, 4, 0);
    m.beam->no_places = 4;
    m.AddPointLoad(1.0);
    m.beam->BuildTiles(0, false);
    ExpectPlaces(*m.beam, {0, 0.99475, 1, 2, 3, 4});

    OneElementModel inside(0, 0, 4, 0);
    inside.beam->no_places = 4;
    inside.AddPointLoad(1.5);
    inside.beam->BuildTiles(0, false);
    ExpectPlaces(*inside.beam, {0, 1, 1.49475, 1.5, 2, 3, 4});
}

TEST(VexaBeamTiles, TrussMembersAndOffsets) {
    OneElementModel m(0, 0, 4, 0);
    m.beam->SetTruss(true);
    m.AddPointLoad(1.5);
    m.beam->Offsets = {0.0, 4.0, 6.0, 3.0}; // 0 and anything at or beyond L add nothing
    m.beam->BuildTiles(0, false);
    ExpectPlaces(*m.beam, {0, 1.49475, 1.5, 2.99475, 3, 4});
}

TEST(VexaBeamTiles, DistributedLoadEndsBecomePlaces) {
    // Two 2.5 m tiles; a load from 1.0 to 3.0 m gives tiles 1.0, 1.5, 0.5 and 2.0 m.
    OneElementModel m(0, 0, 5, 0);
    m.beam->no_places = 2;
    m.AddDistributedLoad(1.0, 2.0);
    m.beam->BuildTiles(0, false);
    ExpectPlaces(*m.beam, {0, 1.0, 2.5, 3.0, 5.0});

    // A load not yet fitted to a shortened member ends beyond it: no tile of negative length.
    OneElementModel shortened(0, 0, 5, 0);
    shortened.beam->no_places = 2;
    shortened.AddDistributedLoad(4.0, 3.0);
    shortened.beam->BuildTiles(0, false);
    ExpectPlaces(*shortened.beam, {0, 2.5, 4.0, 5.0});
}

TEST(VexaBeamTiles, PositionsCloseToTheStartKeepPositiveTiles) {
    // 0.004 m from the start node is no boundary (more than 1e-9 from 0) but nearer than the short tile's
    // 0.00525: the piece before the position serves as the short tile.
    OneElementModel m(0, 0, 4, 0);
    m.beam->no_places = 2;
    m.beam->Offsets = {0.004, 0.0, 0.0, 0.0};
    m.beam->BuildTiles(0, false);
    ExpectPlaces(*m.beam, {0, 0.004, 2, 4});
}

TEST(VexaBeamTiles, TileIndexAndBoundaries) {
    OneElementModel m(0, 0, 4, 0);
    m.beam->no_places = 4;
    m.beam->BuildTiles(0, false);
    EXPECT_EQ(m.beam->GetTileIndexAt(0.5), 0);
    EXPECT_EQ(m.beam->GetTileIndexAt(0.997), 1); // within snap before a boundary: the next tile
    EXPECT_EQ(m.beam->GetTileIndexAt(10.0), 3);
    EXPECT_TRUE(m.beam->IsTileBoundary(0.0));
    EXPECT_TRUE(m.beam->IsTileBoundary(2.004));
    EXPECT_FALSE(m.beam->IsTileBoundary(2.006));
    EXPECT_DOUBLE_EQ(m.beam->GetTileStart(3), 3.0);
}

TEST(VexaBeamTiles, ZeroLengthElementBuildsWithoutFailing) {
    OneElementModel m(1, 1, 1, 1);
    m.AddPointLoad(0.5);
    m.AddDistributedLoad(0.0, 1.0);
    m.beam->BuildTiles(0, false);
    for (const TiledVexaBeam* tile : m.beam->Tiles)
        EXPECT_EQ(tile->Length, 0.0);
    EXPECT_EQ(m.beam->Places[0][m.beam->Places.cols - 1], 0.0);
}

TEST(VexaBeamTiles, StiffnessOfACombinationRow) {
    OneElementModel m(0, 0, 4, 0);
    auto combination = std::make_unique<LoadCombination>();
    combination->gammaM = 1.1;
    combination->kmod = 0.8;
    m.model.AddLoadCombination(std::move(combination));
    m.beam->SetFoundationModulus(1000.0);
    m.beam->no_places = 2;
    m.beam->BuildTiles(3, false); // row 3: the combination after LC01 and the two envelope rows
    for (const TiledVexaBeam* tile : m.beam->Tiles) {
        EXPECT_DOUBLE_EQ(tile->E, 2.1e8 / 1.375);
        EXPECT_DOUBLE_EQ(tile->G, 8.1e7 / 1.375);
        EXPECT_EQ(tile->I, 8e-5);
        EXPECT_EQ(tile->Av, 0.004 * 1e12);
        EXPECT_EQ(tile->FoundationStiffness, 500.0); // 1000 kN/m³ x 0.5 m
        EXPECT_FALSE(tile->ShearDeformation);
    }
    m.model.CalcWithShearDisp = true;
    m.model.GetSection(0)->Rotated = true;
    m.beam->InitTiles(0);
    EXPECT_EQ(m.beam->Tiles.GetAt(0)->E, 2.1e8);
    EXPECT_EQ(m.beam->Tiles.GetAt(0)->I, 2e-5);
    EXPECT_EQ(m.beam->Tiles.GetAt(0)->Av, 0.006);
    EXPECT_TRUE(m.beam->Tiles.GetAt(0)->ShearDeformation);
}
