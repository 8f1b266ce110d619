// VexaBeam: the internal forces and displacements of one result row at every place along the element, carried
// along the tiles from the state at the start that the end displacements and the load vector give.
#include <cmath>

#include "element/VexaBeam_analysis.h"
#include "element/ElementModel.h"
#include "sections/Material.h"
#include "element/VexaBeam.h"
#include "sections/Section.h"

namespace {
using T = TiledVexaBeam;

// A row outside the matrix is skipped, so result tables that were not sized for it can be passed
// as well.
void ZeroRow(Matrix& m, int row) {
    if (row < 0 || row >= m.rows)
        return;
    for (int j = 0; j < m.cols; ++j)
        m[row][j] = 0.0;
}

// When this holds, columns 0 to places - 1 of the row can be written; a wider matrix passes too.
bool HasPlaces(const Matrix& m, int row, int places) {
    return row >= 0 && row < m.rows && m.cols >= places;
}
} // namespace

// Loads are first gathered on the tiles, as a jump at a tile's start or a load state over its
// length. The state at the element's start is then solved from the end displacements, and each
// tile hands its end state to the next. A return for missing input leaves the row's earlier forces
// and displacements in place.
void VexaBeam::ComputeInternalForces(int row) {
    if (!Model)
        return;
    // Places are the tile boundaries, so 4 tiles need columns 0 to 4.
    const int places = Tiles.GetCount() + 1;
    if (!HasPlaces(ResultN, row, places) || Tiles.GetCount() == 0)
        return;
    // Cleared ahead of the returns below, so that a row left uncomputed there does not keep an old
    // design force.
    if (row < DesignNSd.rows && DesignNSd.cols > 0)
        DesignNSd[row][0] = 0.0;
    if (IsInactiveSpecialMember(*this, row)) {
        for (Matrix* m :
             {&ResultW, &ResultU, &ResultGlobalX, &ResultGlobalZ, &ResultPhi, &ResultN, &ResultM, &ResultV})
            ZeroRow(*m, row);
        return;
    }
    const int nLC = Model->GetLoadCaseCount();
    // With 3 load cases, rows 3 and 4 are passed over; combinations start at row 5, as
    // GetImposedAxialDisplacement counts them.
    if (row == nLC || row == nLC + 1)
        return;
    // Jumps and load states are summed with += and stay on the tiles between calls, so each row
    // has to start from zero.
    for (TiledVexaBeam* tile : Tiles)
        tile->StartJump.SetZero();
    ElementRowValues v;
    Section* section = GetSection();
    const Material* material = GetMaterial();
    // EI, GAv and L are divisors below, and the solve for the start state needs the 3-row blocks
    // and this row's column of load vectors.
    if (!ComputeRowValues(*this, row, v) || v.EI == 0.0 || v.EA == 0.0 || v.GAv == 0.0 || v.L == 0.0 ||
        Block12Inverse.rows != 3 || Block11.rows != 3 || EndConnection.rows != 3 || RowLoadVectors.rows < 6 ||
        RowLoadVectors.cols <= row || LocalEndDisplacements.rows < 6)
        return;
    const double EI = v.EI, GAv = v.GAv, s = v.s, kap = v.kappa, Q = v.Q, P = v.P, k = v.k, L = v.L;
    SecondOrderTerm = -Q / EI;
    // P belongs to the row, so the transfer matrices are rebuilt before a state is carried through
    // them.
    for (TiledVexaBeam* tile : Tiles) {
        tile->Compression = P;
        tile->ComputeTransferMatrix();
        tile->LoadState.SetZero();
    }
    const bool ordinary = !IsSpecialMember();

    for (const PointLoad* load : PointLoads) {
        double f = 0.0;
        if (!LoadBelongsToRow(*Model, load->LoadCaseName, row, false, f))
            continue;
        Matrix& jump = Tiles.GetAt(GetTileIndexAt(load->dist))->StartJump;
        // Special members take this axial displacement as well; the remaining load effects are for
        // ordinary elements only.
        jump[T::U][0] += load->x * f;
        if (!ordinary)
            continue;
        jump[T::W][0] += load->z * f * kap;
        jump[T::Phi][0] += load->yy * f;
        jump[T::N][0] += -load->GetLocalX() * f;
        jump[T::V][0] += load->GetLocalZ() * f;
        jump[T::M][0] += -load->YY * f;
        // A jump in deflection offsets the line of P and so adds a moment: z = 0.01 and P = 100,
        // with f and kap 1, give -1.
        jump[T::M][0] -= load->z * f * P * kap;
    }

    double sumA = 0.0;
    if (ordinary) {
        for (const DistributedLoad* load : DistributedLoads) {
            double f = 0.0;
            if (!LoadBelongsToRow(*Model, load->LoadCaseName, row, false, f) || load->distl <= 0.0)
                continue;
            const double a = load->distleft, l = load->distl;
            const double qzs = load->GetStartZ() * f, qze = load->GetEndZ() * f;
            const double qxs = load->GetStartX() * f, qxe = load->GetEndX() * f;
            double x = 0.0;
            for (TiledVexaBeam* tile : Tiles) {
                const double lj = tile->Length;
                x += lj;
                const double x0 = x - lj;
                // A tile counts as loaded by where its end x lies. For a = 1, l = 2 and tiles of
                // length 1, the ends 2 and 3 pass, 1 and 4 do not. The tile is then loaded over
                // its full length, so load ends have to fall on tile boundaries.
                if (!(a + 0.0001 < x && x <= a + l + 0.001) || lj <= 0.0)
                    continue;
                // Load values at both tile ends, on the straight line from start to end value: 2
                // to 6 over l = 2 gives a tile covering the second half, of length 1, q1 = 4 and
                // q2 = 6, hence sg = 2.
                const double q1 = qzs + (qze - qzs) * (x0 - a) / l, q2 = q1 + (qze - qzs) * lj / l;
                const double p1 = qxs + (qxe - qxs) * (x0 - a) / l, p2 = p1 + (qxe - qxs) * lj / l;
                const double sg = (q2 - q1) / lj;
                const double EAj = tile->E * tile->A;
                const double G1 = v.H(lj, 1), G2 = v.H(lj, 2), G3 = v.H(lj, 3), G4 = v.H(lj, 4),
                             G5 = v.H(lj, 5);
                Matrix& ls = tile->LoadState;
                // The constant part q1 goes with one order of H and the slope sg with the next
                // higher one, here and in the lines below.
                ls[T::W][0] += kap * (G4 * q1 + G5 * sg) / EI - s * kap * (G2 * q1 + G3 * sg) / GAv;
                ls[T::Phi][0] += kap * (G3 * q1 + G4 * sg) / EI;
                ls[T::M][0] += kap * (G2 * q1 + G3 * sg);
                ls[T::V][0] += (Q * G3 / EI + G1) * q1 + (Q * G4 / EI + G2) * sg;
                ls[T::N][0] += -(p1 + p2) * lj * 0.5;
                // The constant part p1 stretches the tile by half p1 lj² / EAj, the triangle on
                // top of it by a sixth.
                ls[T::U][0] -= 0.5 * p1 * lj * lj / EAj + (p2 - p1) * lj * lj / (6 * EAj);
            }
        }

        // Uniform over all tiles, so the terms are those of the distributed load without the
        // slope.
        if (double f = 0.0; SelfWeightBelongsToRow(*Model, row, f)) {
            const double qz = GetSelfWeightTransverse() * f, qx = GetSelfWeightAxial() * f;
            for (TiledVexaBeam* tile : Tiles) {
                const double lj = tile->Length, EAj = tile->E * tile->A;
                const double G1 = v.H(lj, 1), G2 = v.H(lj, 2), G3 = v.H(lj, 3), G4 = v.H(lj, 4);
                Matrix& ls = tile->LoadState;
                ls[T::W][0] += kap * G4 * qz / EI - s * kap * G2 * qz / GAv;
                ls[T::Phi][0] += kap * G3 * qz / EI;
                ls[T::M][0] += kap * G2 * qz;
                ls[T::V][0] += (Q * G3 / EI + G1) * qz;
                ls[T::N][0] += -qx * lj;
                ls[T::U][0] += -0.5 * qx * lj * lj / EAj;
            }
        }

        for (const Imperfection* load : Imperfections) {
            double f = 0.0;
            if (!LoadBelongsToRow(*Model, load->LoadCaseName, row, true, f))
                continue;
            const double ecc = load->Eccentricity;
            // Slope of the bowed and tilted axis at the start: ecc = 0.02, L = 4 and inclination
            // 0.005 give 0.025. The sum over all imperfections is needed again for the shear at
            // the end.
            const double A = 4 * ecc / L + load->Inclination;
            sumA += A;
            // Uniform load equivalent to P acting on the bow: P = 100 with the same numbers gives
            // q = 1.
            const double q = 8 * P * ecc / (L * L);
            for (TiledVexaBeam* tile : Tiles) {
                const double lj = tile->Length;
                const double G1 = v.H(lj, 1), G2 = v.H(lj, 2), G3 = v.H(lj, 3), G4 = v.H(lj, 4);
                Matrix& ls = tile->LoadState;
                ls[T::W][0] += kap * G4 * q / EI - s * kap * G2 * q / GAv - kap * G3 * P * A / EI +
                               s * kap * G1 * P * A / GAv;
                ls[T::Phi][0] += kap * G3 * q / EI - kap * G2 * P * A / EI;
                ls[T::M][0] += kap * G2 * q - kap * G1 * P * A;
                ls[T::V][0] +=
                    (Q * G3 / EI + G1) * q + kap * k * G4 * P * A / EI - s * kap * k * G2 * P * A / GAv;
            }
        }

        double hT = 0.0, zs = 0.0;
        TemperatureDepth(*section, hT, zs);
        const double alphaT = material->AlphaT;
        for (const TemperatureLoad* load : TemperatureLoads) {
            double f = 0.0;
            if (!LoadBelongsToRow(*Model, load->LoadCaseName, row, false, f) || hT == 0.0)
                continue;
            // Curvature from the temperature difference over the depth, then the temperature at
            // zs. With 10 at the top, 30 at the bottom, hT = 0.4, zs = 0.1 and f = 1, theta is 50
            // alphaT and Tc is 15.
            const double theta = alphaT * (load->T_bottom - load->T_top) * f / hT;
            const double Tc = (load->T_top + (load->T_bottom - load->T_top) * zs / hT) * f;
            for (TiledVexaBeam* tile : Tiles) {
                const double lj = tile->Length;
                const double G1 = v.H(lj, 1), G2 = v.H(lj, 2), G3 = v.H(lj, 3), G4 = v.H(lj, 4);
                Matrix& ls = tile->LoadState;
                ls[T::W][0] += kap * G2 * theta;
                ls[T::Phi][0] += G1 * theta - s * kap * k * G3 * theta / GAv;
                ls[T::M][0] += -(kap * P * G2 + kap * k * G4) * theta;
                ls[T::V][0] += -kap * k * G3 * theta;
                ls[T::U][0] += alphaT * Tc * lj;
            }
        }
    }

    // The state at the start from the end displacements and the load vector of the row.
    thread_local Matrix load, z, ds, de, zz, endPart, startPart, r;
    load.Resize(6, 1);
    // Load vectors hold one result row per column, unlike the result tables.
    for (int i = 0; i < 6; ++i)
        load[i][0] = RowLoadVectors[i][row];
    EndConnectionTransfer.MultiplyInto(load, z);
    for (Matrix* m : {&ds, &de, &zz})
        m->Resize(3, 1);
    // Entries 0 to 2 belong to the start and 3 to 5 to the end, in the order U, W, Phi. They carry
    // no row index, so they must be those of this row when the method is called.
    for (int i = 0; i < 3; ++i) {
        ds[i][0] = LocalEndDisplacements.Get(i, 0);
        de[i][0] = LocalEndDisplacements.Get(i + 3, 0);
        zz[i][0] = z.Get(i, 0);
    }
    EndConnection.MultiplyInto(de, endPart);
    Block11.MultiplyInto(ds, startPart);
    // (EndConnection de - Block11 ds) - zz
    for (int i = 0; i < 3; ++i)
        endPart[i][0] = (endPart[i][0] - startPart[i][0]) - zz[i][0];
    // The three unknowns at the start, one for each of U, W and Phi: a force where the end is
    // connected, a displacement where it is released.
    Block12Inverse.MultiplyInto(endPart, r);
    TiledVexaBeam* first = Tiles.GetAt(0);
    Matrix& st = first->StartState;
    // M1 = 1 takes the node's rotation and makes r the moment; M1 = 0 takes the rotation from r
    // and leaves the moment 0. Q1 and N1 do the same for W with V and U with N.
    st[T::W][0] = Q1 * ds[1][0] + (1 - Q1) * r[1][0];
    st[T::Phi][0] = M1 * ds[2][0] + (1 - M1) * r[2][0];
    st[T::U][0] = N1 * ds[0][0] + (1 - N1) * r[0][0];
    st[T::M][0] = -M1 * r[2][0];
    // The loop below adds jumps from the second tile on, so the transverse force of a load at the
    // very start has to enter here.
    st[T::V][0] = -Q1 * r[1][0] + Q1 * first->StartJump[T::V][0];
    st[T::N][0] = -N1 * r[0][0];

    const bool bedded = HasElasticFoundation() && HasPlaces(ResultBedding, row, places);
    auto write = [&](int place, const Matrix& state) {
        const double w = state[T::W][0], u = state[T::U][0];
        ResultW[row][place] = w;
        ResultU[row][place] = u;
        if (bedded)
            ResultBedding[row][place] = -w * FoundationModulus;
        // Local to global axes: with AxisSin = 1 and AxisCos = 0, global Z is u and global X is
        // -w.
        ResultGlobalZ[row][place] = u * AxisSin + w * AxisCos;
        ResultGlobalX[row][place] = u * AxisCos - w * AxisSin;
        ResultPhi[row][place] = state[T::Phi][0];
        ResultN[row][place] = state[T::N][0];
        ResultM[row][place] = state[T::M][0];
        ResultV[row][place] = state[T::V][0];
    };
    write(0, st);
    // Past the last tile no jump follows: the state there is the last tile's end state plus 0.
    thread_local Matrix beyond;
    beyond.Resize(6, 1);
    const int n = Tiles.GetCount();
    // The order matters: a tile's start state exists only once the tile before it has been
    // propagated.
    for (int i = 0; i < n; ++i) {
        TiledVexaBeam* tile = Tiles.GetAt(i);
        tile->PropagateState();
        TiledVexaBeam* next = i + 1 < n ? Tiles.GetAt(i + 1) : nullptr;
        Matrix& state = next ? next->StartState : beyond;
        for (int j = 0; j < 6; ++j)
            state[j][0] = tile->EndState[j][0] + (next ? next->StartJump[j][0] : 0.0);
        write(i + 1, state);
    }

    // From the second iteration on, the part of P due to the rotated and imperfect axis is taken
    // out of V: V = 10, P = 100, Phi = 0.01, sumA = 0.005 and kap = 1 give 8.5.
    if (Model->GetIterationCount() > 1)
        for (int j = 0; j < places; ++j)
            ResultV[row][j] = (ResultV[row][j] - P * (ResultPhi[row][j] + sumA)) * kap;

    // Reads ResultN, so it has to follow the loop that fills the row; the value is zero or
    // negative.
    if (row < DesignNSd.rows && DesignNSd.cols > 0)
        DesignNSd[row][0] = GetMaxCompression(row);
    if (row < DesignMSd.rows && DesignMSd.cols > 0) {
        // The larger magnitude counts, without its sign: a row between -5 and 3 gives 5.
        const double high = ResultM.RowMax(row), low = ResultM.RowMin(row);
        DesignMSd[row][0] = high > std::fabs(low) ? high : std::fabs(low);
    }
}
