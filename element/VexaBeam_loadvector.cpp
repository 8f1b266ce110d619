// VexaBeam: the element load vector of one result row (the end state its own loads produce from a zero start
// state), the fixed-end forces of both ends and the equivalent node loads of the end nodes.
#include "element/VexaBeam_analysis.h"
#include "element/ElementModel.h"
#include "sections/Material.h"
#include "element/VexaBeam.h"
#include "sections/Section.h"

void VexaBeam::ComputeLoadVector(int row) {
    if (!Model)
        return;
    const int nLC = Model->GetLoadCaseCount();
    if (row == nLC || row == nLC + 1 || row < 0 || row >= Model->GetResultRowCount())
        return;
    if (StartFixedEndForces.rows <= row || StartFixedEndForces.cols < 3)
        return;
    for (int c = 0; c < 3; ++c)
        StartFixedEndForces[row][c] = EndFixedEndForces[row][c] = 0.0;
    if (RowLoadVectors.rows < 6 || RowLoadVectors.cols <= row)
        return;
    for (int i = 0; i < 6; ++i)
        RowLoadVectors[i][row] = 0.0;
    RowLoadVector.Resize(6, 1);
    ConnectedLoadVector.Resize(6, 1);

    ElementRowValues v;
    Section* section = GetSection();
    const Material* material = GetMaterial();
    // Without its properties (or with a degenerate section) the element has no stiffness of this row either,
    // so it passes no load into the system.
    if (!ComputeRowValues(*this, row, v) || v.EI == 0.0 || v.EA == 0.0 || v.GAv == 0.0 || v.L == 0.0 ||
        StartForceMatrix.rows != 3 || EndForceMatrix.rows != 3 || EndConnectionTransfer.rows != 6 ||
        IsInactiveSpecialMember(*this, row))
        return;
    ShearFactor = v.kappa;
    SecondOrderTerm = -v.Q / v.EI;
    const double EI = v.EI, EA = v.EA, GAv = v.GAv, s = v.s, kap = v.kappa, Q = v.Q, P = v.P, k = v.k;
    const double L = v.L;
    double e[6] = {};
    const bool ordinary = !IsSpecialMember();

    for (const PointLoad* load : PointLoads) {
        double f = 0.0;
        if (!LoadBelongsToRow(*Model, load->LoadCaseName, row, false, f))
            continue;
        const double xi = L - load->dist;
        const double ux = load->x * f;
        if (!ordinary) {
            e[0] += ux;
            continue;
        }
        const double Px = load->GetLocalX() * f, Pz = load->GetLocalZ() * f, Y = load->YY * f;
        const double uz = load->z * f * kap, r = load->yy * f;
        const double H0 = v.H(xi, 0), H1 = v.H(xi, 1), H2 = v.H(xi, 2), H3 = v.H(xi, 3);
        e[0] += -Px * xi / EA + ux;
        e[1] += kap * H3 * Pz / EI - kap * H2 * Y / EI + kap * H1 * r + H0 * uz - s * kap * H1 * Pz / GAv;
        e[2] += kap * H2 * Pz / EI - H1 * Y / EI + H0 * r - P * H1 * uz / EI - k * H3 * uz / EI +
                s * (kap * k * H3 * Y / (EI * GAv) - kap * k * H2 * r / GAv);
        e[3] += Px;
        e[4] += -(Q * H2 / EI + H0) * Pz - kap * k * H3 * Y / EI + kap * k * H2 * r + k * H1 * uz;
        e[5] += -kap * H1 * Pz + (H0 - kap * k * H2 / GAv) * Y + kap * P * H1 * r + kap * k * H3 * r +
                (P * H0 + k * H2) * uz;
    }

    if (ordinary) {
        for (const DistributedLoad* load : DistributedLoads) {
            double f = 0.0;
            if (!LoadBelongsToRow(*Model, load->LoadCaseName, row, false, f) || load->distl <= 0.0)
                continue;
            const double l = load->distl;
            const double xs = L - load->distleft, xe = xs - l;
            const double qzs = load->GetStartZ() * f, qze = load->GetEndZ() * f;
            const double qxs = load->GetStartX() * f, qxe = load->GetEndX() * f;
            const double sz = (qze - qzs) / l;
            auto D = [&](int n) { return v.H(xs, n) - v.H(xe, n); };
            auto Lam = [&](int n) { return D(n + 1) - l * v.H(xe, n); };
            e[0] += -l * (6 * qxs * xe + 3 * (qxe - qxs) * xe + 3 * qxs * l + (qxe - qxs) * l) / (6 * EA);
            e[1] += kap * (D(4) * qzs + Lam(4) * sz) / EI - s * kap * (D(2) * qzs + Lam(2) * sz) / GAv;
            e[2] += kap * (D(3) * qzs + Lam(3) * sz) / EI;
            e[3] += (qxs + qxe) * l / 2;
            e[4] += -(D(1) + Q * D(3) / EI) * qzs - (Lam(1) + Q * Lam(3) / EI) * sz;
            e[5] += -kap * (D(2) * qzs + Lam(2) * sz);
        }

        const double H1 = v.H(L, 1), H2 = v.H(L, 2), H3 = v.H(L, 3), H4 = v.H(L, 4), H5 = v.H(L, 5);
        if (double f = 0.0; SelfWeightBelongsToRow(*Model, row, f)) {
            const double qz = GetSelfWeightTransverse() * f, qx = GetSelfWeightAxial() * f;
            e[0] += -qx * L * L / (2 * EA);
            e[1] += kap * H4 * qz / EI - s * kap * H2 * qz / GAv;
            e[2] += kap * H3 * qz / EI;
            e[3] += qx * L;
            e[4] += -(Q * H3 / EI + H1) * qz;
            e[5] += -kap * H2 * qz;
        }

        for (const Imperfection* load : Imperfections) {
            double f = 0.0;
            if (!LoadBelongsToRow(*Model, load->LoadCaseName, row, true, f))
                continue;
            const double phi0 = load->Inclination;
            e[1] += -kap * H3 * P * phi0 / EI + s * kap * H1 * P * phi0 / GAv;
            e[2] += -kap * H2 * P * phi0 / EI;
            e[4] += -kap * k * H4 * P * phi0 / EI + s * kap * k * H2 * P * phi0 / GAv;
            e[5] += kap * H1 * P * phi0;
            const double ecc = load->Eccentricity;
            const double A = 4 * ecc / L, B = -8 * ecc / (L * L), q = 8 * ecc * P / (L * L);
            e[1] += -kap * H3 * P * A / EI + kap * H4 * q / EI + s * (kap * H1 * P * A - kap * H2 * q) / GAv;
            e[2] += -kap * H2 * P * A / EI + kap * H3 * q / EI;
            e[4] += -kap * k * (H4 * A + H5 * B) * P / EI + s * kap * k * (H2 * A + H3 * B) * P / GAv;
            e[5] += kap * H1 * P * A - kap * H2 * q;
        }

        double hT = 0.0, zs = 0.0;
        TemperatureDepth(*section, hT, zs);
        const double alphaT = material->AlphaT;
        for (const TemperatureLoad* load : TemperatureLoads) {
            double f = 0.0;
            if (!LoadBelongsToRow(*Model, load->LoadCaseName, row, false, f) || hT == 0.0)
                continue;
            const double dT = load->T_bottom - load->T_top;
            const double Tc = load->T_top + dT * zs / hT;
            const double theta = alphaT * dT * f / hT;
            e[0] += alphaT * Tc * f * L;
            e[1] += kap * H2 * theta;
            e[2] += H1 * theta - s * kap * k * H3 * theta / GAv;
            e[4] += kap * k * H3 * theta;
            e[5] += (kap * P * H2 + kap * k * H4) * theta;
        }
    }

    for (int i = 0; i < 6; ++i)
        RowLoadVectors[i][row] = RowLoadVector[i][0] = e[i];
    EndConnectionTransfer.MultiplyInto(RowLoadVector, ConnectedLoadVector);
    thread_local Matrix B, R;
    B.Resize(6, 6);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            B[i][j] = StartForceMatrix[i][j];
            B[i + 3][j] = EndForceMatrix[i][j];
        }
        B[i + 3][i + 3] = -1.0;
    }
    B.MultiplyInto(ConnectedLoadVector, R);
    const double start[3] = {-R[0][0], R[1][0], -R[2][0]};
    const double finish[3] = {R[3][0], -R[4][0], R[5][0]};
    for (int c = 0; c < 3; ++c) {
        StartFixedEndForces[row][c] = start[c];
        EndFixedEndForces[row][c] = finish[c];
    }
    const double c = AxisCos, sn = AxisSin;
    Node* nodes[2] = {GetStartNode(), GetEndNode()};
    const double* forces[2] = {start, finish};
    for (int n = 0; n < 2; ++n) {
        Node* node = nodes[n];
        if (!node)
            continue;
        const double* F = forces[n];
        Model->SubtractFromNodeLoadTotals(*node, row, F[0] * c - F[1] * sn, F[0] * sn + F[1] * c, F[2]);
    }
}
