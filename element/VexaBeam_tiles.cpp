// VexaBeam: the tiles of the element: equal tiles, then boundaries at mid-length, at the ends of distributed
// loads, at point loads (with a short tile just before each, so both sides of a jump appear) and at the
// additional result positions; the stiffness of every tile for a result row.
#include <algorithm>
#include <cmath>

#include "core/Globals.h"
#include "element/VexaBeam.h"
#include "element/ElementModel.h"
#include "element/LoadCombination.h"
#include "sections/Material.h"
#include "sections/Section.h"

namespace {
// A tile count read from a damaged document must not exhaust memory; no drawing or report uses more places.
constexpr int MaxEqualTiles = 1000;

} // namespace

// Tiles are cut as unit beams; InitTiles gives them their stiffness.
void VexaBeam::InsertTile(double length, int at) {
    std::unique_ptr<TiledVexaBeam> tile;
    if (spareTiles.empty()) {
        tile = std::make_unique<TiledVexaBeam>(length, 1.0, 1.0, 1.0, 1.0, 1.0);
    } else {
        tile = std::move(spareTiles.back());
        spareTiles.pop_back();
        tile->Init(length, 1.0, 1.0, 1.0, 1.0, 1.0);
    }
    const bool added = at >= Tiles.GetCount() ? Tiles.Add(tile.get()) : Tiles.InsertAt(tile.get(), at);
    if (added)
        tile.release();
}

void VexaBeam::RemoveTile(int i) {
    if (TiledVexaBeam* tile = Tiles.GetAt(i)) {
        Tiles.RemoveAt(i, false);
        spareTiles.emplace_back(tile);
    }
}

void VexaBeam::BuildTiles(int row, bool useGraficsPlaces) {
    for (int i = Tiles.GetCount() - 1; i >= 0; --i)
        RemoveTile(i);
    CreateEqualTiles(useGraficsPlaces);
    const double L = GetLength();
    SplitInnerTileAt(L * 0.5);
    for (const DistributedLoad* load : DistributedLoads)
        SplitTilesForDistributedLoad(*load);
    for (const PointLoad* load : PointLoads)
        SplitTileAt(load->dist);
    for (const double d : Offsets)
        if (d > 0.0 && L > d)
            SplitTileAt(d);
    spareTiles.clear();
    const int n = Tiles.GetCount();
    Places.Resize(1, n + 1);
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        sum += Tiles.GetAt(i)->Length;
        Places[0][i + 1] = sum;
    }
    InitTiles(row);
}

void VexaBeam::CreateEqualTiles(bool useGraficsPlaces) {
    int n = useGraficsPlaces ? Globals.GraficsPlaces : no_places;
    if (IsSpecialMember() || n < 1)
        n = 1;
    n = std::min(n, MaxEqualTiles);
    const double length = GetLength() / n;
    for (int i = 0; i < n; ++i)
        InsertTile(length, Tiles.GetCount());
}

void VexaBeam::InitTiles(int row) {
    const Material* material = GetMaterial();
    Section* section = GetSection();
    if (!Model || !material || !section)
        return;
    double f = 1.0;
    const int nLC = Model->GetLoadCaseCount();
    if (const LoadCombination* combination = Model->GetLoadCombination(row - nLC - 2);
        row >= nLC + 2 && combination && combination->kmod != 0.0)
        f = combination->gammaM / combination->kmod;
    // A zero gammaM would give infinite moduli; such a combination keeps the material's own values.
    if (f == 0.0)
        f = 1.0;
    const double E = material->E / f;
    const double G = material->GetShearModulus() / f;
    const bool rotated = section->IsRotated();
    const double I = rotated ? section->GetIz() : section->GetIy();
    const double A = section->GetA();
    double Av = rotated ? section->GetAvy() : section->GetAvz();
    if (!Model->WithShearDeformation())
        Av *= 1e12;
    const double b = section->b;
    for (TiledVexaBeam* tile : Tiles) {
        tile->SetStiffness(E, G, I, A, Av, b * FoundationModulus, b * AxialFoundationModulus);
        tile->ShearDeformation = Model->WithShearDeformation();
    }
}

double VexaBeam::GetTileStart(int n) const {
    double sum = 0.0;
    for (int i = 0; i < n && i < Tiles.GetCount(); ++i)
        sum += Tiles.GetAt(i)->Length;
    return sum;
}

int VexaBeam::GetTileIndexAt(double x) const {
    if (!Model)
        return 0;
    const double snap = Model->GetSnapDistance();
    double sum = 0.0;
    for (int i = 0; i < Tiles.GetCount(); ++i) {
        sum += Tiles.GetAt(i)->Length;
        if (x < sum - snap)
            return i;
    }
    return Tiles.GetCount() - 1;
}

bool VexaBeam::IsTileBoundary(double x) const {
    if (std::fabs(x) < 1e-9)
        return true;
    if (!Model)
        return false;
    const double snap = Model->GetSnapDistance();
    double end = 0.0;
    for (const TiledVexaBeam* tile : Tiles) {
        end += tile->Length;
        if (std::fabs(x - end) < snap)
            return true;
    }
    return false;
}

void VexaBeam::SplitInnerTileAt(double x) {
    if (IsTileBoundary(x) || x <= 0.0 || x >= GetLength())
        return;
    const int i = GetTileIndexAt(x);
    if (i < 1 || i > Tiles.GetCount() - 2)
        return;
    TiledVexaBeam* tile = Tiles.GetAt(i);
    const double r = tile->Length - (x - GetTileStart(i));
    InsertTile(r, i + 1);
    tile->Length -= r;
    tile->ComputeTransferMatrix();
}

void VexaBeam::SplitTileAt(double x) {
    if (!Model || x <= 0.0 || x >= GetLength())
        return;
    const double b = 1.05 * Model->GetSnapDistance();
    const int i = GetTileIndexAt(x);
    if (!Tiles.IsValidIndex(i))
        return;
    if (IsTileBoundary(x)) {
        // The short tile is cut from the tile before the place; a tile too short to give it is left whole.
        if (IsTileBoundary(x - b) || i == 0 || GetTileLength(i - 1) <= b)
            return;
        InsertTile(b, i);
        TiledVexaBeam* before = Tiles.GetAt(i - 1);
        before->Length -= b;
        before->ComputeTransferMatrix();
        return;
    }
    const double s = GetTileStart(i);
    const double e = GetTileLength(i);
    const double a = x - s;
    if (a > b) {
        InsertTile(e - a, i);
        InsertTile(b, i);
        InsertTile(a - b, i);
        RemoveTile(i + 3);
        return;
    }
    // x lies closer than the short tile's length behind the start of its tile: the piece before x serves as
    // the short tile, so no tile gets a negative length.
    InsertTile(e - a, i);
    InsertTile(a, i);
    RemoveTile(i + 2);
}

void VexaBeam::SplitTilesForDistributedLoad(const DistributedLoad& load) {
    const double L = GetLength();
    for (const double x : {load.distleft, load.distleft + load.distl}) {
        // A position outside the member (a load not yet fitted to a shortened member) is no place of it.
        if (IsTileBoundary(x) || x <= 0.0 || x >= L)
            continue;
        const int m = GetTileIndexAt(x);
        if (!Tiles.IsValidIndex(m))
            continue;
        const double delta = x - GetTileStart(m);
        const double rest = GetTileLength(m) - delta;
        if (delta <= 0.0 || rest <= 0.0)
            continue;
        InsertTile(rest, m);
        InsertTile(delta, m);
        RemoveTile(m + 2);
    }
}
