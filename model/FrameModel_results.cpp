// FrameModel: sizing and clearing of the result tables of elements, supports and nodes, and the results of a
// solved row: node displacements, support reactions (from the forces at the constrained degrees of freedom
// that the solve leaves) and the element end displacements.
#include <cmath>

#include "model/FrameModel.h"
#include "model/FrameModel_analysis.h"

void FrameModel::ClearNodeResults() {
    for (Node* node : Nodes) {
        for (std::size_t i = 0; i < node->Displacements.size(); ++i) {
            node->Displacements[i] = Triple{};
            if (i < node->LoadTotals.size())
                node->LoadTotals[i] = Triple{};
        }
    }
}

void FrameModel::InitNodeResults() {
    const int R = GetResultRowCount();
    for (Node* node : Nodes)
        for (int n = R - static_cast<int>(node->Displacements.size()); n > 0; --n) {
            node->AppendResultRow();
            node->AppendDisplacementRow();
        }
}

void FrameModel::SizeResultTables() {
    const int R = GetResultRowCount();
    for (VexaBeam* beam : Beams) {
        if (!beam->GetSection())
            continue;
        const int P = beam->Tiles.GetCount() + 1;
        for (Matrix* m : {&beam->ResultW,        &beam->ResultU,          &beam->ResultGlobalX,
                          &beam->ResultGlobalZ,  &beam->ResultPhi,        &beam->ResultN,
                          &beam->ResultV,        &beam->ResultM,          &beam->DesignClass,
                          &beam->DesignAs1,      &beam->DesignAs2,        &beam->DesignX,
                          &beam->DesignEpsC1,    &beam->DesignEpsC2,      &beam->DesignEpsS1,
                          &beam->DesignEpsS2,    &beam->DesignOmega,      &beam->DesignNu,
                          &beam->DesignMu,       &beam->DesignNuRelative, &beam->DesignMuRelative,
                          &beam->DesignAsw,      &beam->DesignVRd1,       &beam->DesignVRd2,
                          &beam->DesignVRd3,     &beam->DesignCotTheta,   &beam->DesignAl1,
                          &beam->DesignAl2,      &beam->DesignSigmaN,     &beam->DesignTau,
                          &beam->DesignRatioTau, &beam->DesignSigmaM1,    &beam->DesignSigmaM2,
                          &beam->DesignSigmaNM1, &beam->DesignSigmaNM2,   &beam->DesignRatioNM1,
                          &beam->DesignRatioNM2, &beam->DesignSigmaV,     &beam->DesignUtilisation,
                          &beam->DesignRho,      &beam->DesignFyReduced,  &beam->DesignMplV,
                          &beam->DesignNplV,     &beam->DesignNRd,        &beam->DesignA,
                          &beam->DesignN,        &beam->DesignMNRd,       &beam->DesignMNVRd,
                          &beam->DesignMRd,      &beam->DesignCheck})
            m->Resize(R, P);
        beam->RowLoadVectors.Resize(6, R);
        beam->DesignColumnEccentricity.Resize(R, 6);
        for (Matrix* m :
             {&beam->DesignMSd, &beam->DesignNSd, &beam->DesignColumnCurvature, &beam->DesignColumnOmega,
              &beam->DesignColumnK1, &beam->DesignBuckling, &beam->DesignLateralBuckling})
            m->Resize(R, 1);
        for (int i = 0; i < R; ++i)
            for (int j = 0; j < P; ++j)
                beam->DesignCheck[i][j] = 1.0;
        for (Matrix* m : {&beam->EnvelopeN, &beam->EnvelopeV, &beam->EnvelopeM, &beam->EnvelopeSigmaN,
                          &beam->EnvelopeTau, &beam->EnvelopeSigmaM1, &beam->EnvelopeSigmaM2})
            m->Resize(6, P);
        for (Matrix* m : {&beam->EnvelopeRatioTau, &beam->EnvelopeSigmaNM1, &beam->EnvelopeSigmaNM2,
                          &beam->EnvelopeRatioNM1, &beam->EnvelopeRatioNM2, &beam->EnvelopeSigmaV,
                          &beam->EnvelopeUtilisation})
            m->Resize(2, P);
        beam->StartFixedEndForces.Resize(R, 3);
        beam->EndFixedEndForces.Resize(R, 3);
        if (beam->HasElasticFoundation())
            beam->ResultBedding.Resize(R, P);
    }
    for (Node* node : Nodes)
        if (Support* support = node->GetSupport())
            support->Reactions.Resize(R, 3);
    InitNodeResults();
}

void FrameModel::StoreNodeResults(int row) {
    for (Node* node : Nodes)
        for (int c = 0; c < 3; ++c)
            node->SetAppliedLoad(row, c, node->GetLoadTotal(row, c));
}

void FrameModel::StoreRowResults(int r) {
    const int nodes = GetNodeCount();
    // Node displacements; a constrained degree of freedom moves by its prescribed displacement (a support
    // settlement), which the elements attached to it must see.
    for (int i = 0; i < nodes; ++i) {
        Node* node = Nodes.GetAt(i);
        for (int c = 0; c < 3; ++c) {
            const int d = 3 * i + c;
            double value = 0.0;
            if (FreeIndex[d] >= 0)
                value = FreeDisplacements[r][FreeIndex[d]];
            else if (double u = 0.0; PrescribedDisplacementInRow(*this, *node, r, c, u))
                value = u;
            SystemDisplacements[r][d] = value;
            node->SetDisplacement(r, c, value);
        }
    }

    // The force of the copied (unmodified) stiffness row on a degree of freedom minus its applied load.
    auto forceOnDof = [&](const Node& node, int d, int c) {
        double sum = 0.0;
        for (int k = 0; k < DofCount; ++k)
            sum += StiffnessCopy[d][k] * SystemDisplacements[r][k];
        return sum - node.GetAppliedLoad(r, c);
    };
    const bool copied = StiffnessCopy.rows == DofCount && StiffnessCopy.cols == DofCount;

    // Support reactions: K u - F at rigid components, -k u at springs.
    int e = 0;
    for (int i = 0; i < nodes; ++i) {
        Node* node = Nodes.GetAt(i);
        Support* support = node->GetSupport();
        for (int c = 0; c < 3; ++c) {
            const int d = 3 * i + c;
            double value = 0.0;
            bool done = false;
            if (node->GetSupportValue(c) < -1e-9) {
                double u = 0.0;
                // A settlement of a rigid component: the eliminated equation no longer gives its force.
                if (copied && PrescribedDisplacementInRow(*this, *node, r, c, u)) {
                    value = forceOnDof(*node, d, c);
                    done = true;
                } else {
                    value = ConstrainedForces[r][e];
                }
                ++e;
            } else if (node->HasSettlementInRow(r, c) && copied) {
                value = forceOnDof(*node, d, c);
                done = true;
            }
            if (!support)
                continue;
            // The loads acting directly on a rigid component are subtracted below unless the force on the
            // degree of freedom already is K u - F.
            support->Reactions[r][c] = value;
            if (done && node->GetSupportValue(c) < -1e-9)
                support->Reactions[r][c] += node->GetLoadTotal(r, c);
        }
    }
    for (Node* node : Nodes) {
        Support* support = node->GetSupport();
        if (!support)
            continue;
        const double stiffness[3] = {support->StiffnessX, support->StiffnessZ, support->StiffnessYY};
        if (std::fabs(support->Angle) < 1e-9) {
            for (int c = 0; c < 3; ++c) {
                if (stiffness[c] < -1e-9)
                    support->Reactions[r][c] -= node->GetLoadTotal(r, c);
                else if (stiffness[c] > 1e-9)
                    support->Reactions[r][c] += -stiffness[c] * node->GetDisplacement(r, c);
            }
            continue;
        }
        // Turned support: rigid components act in global axes and get K u - F like unturned ones; the springs
        // act in the support's axes.
        for (int c = 0; c < 3; ++c)
            if (stiffness[c] < -1e-9)
                support->Reactions[r][c] -= node->GetLoadTotal(r, c);
        thread_local Matrix d, t;
        d.Resize(3, 1);
        for (int c = 0; c < 3; ++c)
            d[c][0] = node->GetDisplacement(r, c);
        support->Rotation.MultiplyInto(d, t);
        if (support->StiffnessX > 0.0)
            support->Reactions[r][0] += -support->StiffnessX * t[0][0];
        if (support->StiffnessZ > 0.0)
            support->Reactions[r][1] += -support->StiffnessZ * t[1][0];
        if (support->StiffnessYY > 0.0)
            support->Reactions[r][2] += -support->StiffnessYY * node->GetDisplacement(r, 2);
    }

    // Element end displacements in element axes; a released end passes none.
    for (VexaBeam* beam : Beams) {
        const Node* start = beam->GetStartNode();
        const Node* end = beam->GetEndNode();
        if (!start || !end || beam->Transformation.rows != 6)
            continue;
        thread_local Matrix d;
        d.Resize(6, 1);
        for (int c = 0; c < 3; ++c) {
            d[c][0] = start->GetDisplacement(r, c);
            d[c + 3][0] = end->GetDisplacement(r, c);
        }
        beam->Transformation.MultiplyInto(d, beam->LocalEndDisplacements);
        const double factors[6] = {beam->N1, beam->Q1, beam->M1, beam->N2, beam->Q2, beam->M2};
        for (int i = 0; i < 6; ++i)
            if (factors[i] < 1e-9)
                beam->LocalEndDisplacements[i][0] = 0.0;
    }
}
