// Support: rotation matrices and reaction envelopes.
#include "model/Support.h"

#include <cmath>

#include "core/Globals.h"
#include "model/FrameModel.h"

Support::Support(FrameModel* model)
    : Model(model), ReactionEnvelope(6, 3), Rotation(3, 3), RotationTransposed(3, 3) {}

Support::Support(const Support& other)
    : Name(other.Name), Model(other.Model), StiffnessX(other.StiffnessX), StiffnessZ(other.StiffnessZ),
      StiffnessYY(other.StiffnessYY), Angle(other.Angle), Reactions(other.Reactions),
      ReactionEnvelope(other.ReactionEnvelope), Rotation(3, 3), RotationTransposed(3, 3) {}

Support& Support::operator=(const Support& other) {
    if (this == &other)
        return *this;
    Model = other.Model;
    Name = other.Name;
    StiffnessX = other.StiffnessX;
    StiffnessZ = other.StiffnessZ;
    StiffnessYY = other.StiffnessYY;
    Angle = other.Angle;
    Reactions = other.Reactions;
    ReactionEnvelope = other.ReactionEnvelope;
    return *this;
}

std::array<double, 2> Support::GetGlobalReaction(double x, double z) const {
    const double a = Angle;
    const bool turned = std::fabs(a) >= 1e-9;
    std::array<double, 2> global{0.0, 0.0};
    if (StiffnessX < -1e-9 && turned) {
        global[0] += x;
    } else if (StiffnessX != 0.0) {
        global[0] += std::cos(a) * x;
        global[1] += std::sin(a) * x;
    }
    if (StiffnessZ < -1e-9 && turned) {
        global[1] += z;
    } else if (StiffnessZ != 0.0) {
        global[0] -= std::sin(a) * z;
        global[1] += std::cos(a) * z;
    }
    return global;
}

void Support::UpdateRotation() {
    if (Rotation.rows != 3 || Rotation.cols != 3)
        Rotation.Resize(3, 3);
    if (RotationTransposed.rows != 3 || RotationTransposed.cols != 3)
        RotationTransposed.Resize(3, 3);
    const double c = std::cos(Angle);
    const double s = std::sin(Angle);
    if (std::fabs(Angle) > 0.0) {
        Rotation[0][0] = c, Rotation[0][1] = s, Rotation[1][0] = -s, Rotation[1][1] = c, Rotation[2][2] = 1.0;
        RotationTransposed[0][0] = c, RotationTransposed[0][1] = -s, RotationTransposed[1][0] = s;
        RotationTransposed[1][1] = c, RotationTransposed[2][2] = 1.0;
        return;
    }
    Rotation.SetZero();
    RotationTransposed.SetZero();
    for (int i = 0; i < 3; ++i)
        Rotation[i][i] = RotationTransposed[i][i] = 1.0;
}

void Support::UpdateEnvelope() {
    if (!Model)
        return;
    ReactionEnvelope.Resize(6, 3);
    const int nLC = Model->GetLoadCaseCount();
    const int nComb = Model->GetLoadCombinationCount();
    if (Globals.Factors.LCEnvelopes || nComb == 0) {
        UpdateDesignEnvelope();
        return;
    }
    if (!HasAllRows(nLC + 2 + nComb))
        return;
    const int first = nLC + 2;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c)
            ReactionEnvelope[r][c] = Reactions[first][c];
    for (int c = 0; c < 3; ++c)
        Reactions[nLC][c] = Reactions[nLC + 1][c] = Reactions[first][c];
    for (int j = first + 1; j <= nLC + 1 + nComb; ++j) {
        for (int c = 0; c < 3; ++c) {
            if (Reactions[j][c] < ReactionEnvelope[c][c] - 1e-9) {
                for (int k = 0; k < 3; ++k)
                    ReactionEnvelope[c][k] = Reactions[j][k];
                Reactions[nLC][c] = Reactions[j][c];
            }
            if (Reactions[j][c] > ReactionEnvelope[3 + c][c] + 1e-9) {
                for (int k = 0; k < 3; ++k)
                    ReactionEnvelope[3 + c][k] = Reactions[j][k];
                Reactions[nLC + 1][c] = Reactions[j][c];
            }
        }
    }
}

void Support::UpdateDesignEnvelope() {
    if (!Model)
        return;
    const int nLC = Model->GetLoadCaseCount();
    if (!HasAllRows(nLC + 2))
        return;
    // The sums start from zero, so that forming the envelope again gives the same rows, not doubled ones.
    ReactionEnvelope.Resize(6, 3);
    for (int c = 0; c < 3; ++c)
        Reactions[nLC][c] = Reactions[nLC + 1][c] = 0.0;
    double equilibrium[2][3] = {};
    for (int i = 0; i < nLC; ++i) {
        const LoadCase* loadCase = Model->GetLoadCase(i);
        if (!loadCase)
            continue;
        const double g = loadCase->GetPartialFactor();
        const double* R = Reactions[i];
        const bool permanent = loadCase->LoadType == LoadCase::Permanent;
        for (int c = 0; c < 3; ++c) {
            if (permanent) {
                for (int r = 0; r < 6; ++r)
                    ReactionEnvelope[r][c] += g * R[c];
                Reactions[nLC][c] += g * R[c];
                Reactions[nLC + 1][c] += g * R[c];
                const double low = R[c] < 0.0 ? Globals.Factors.G_sup : Globals.Factors.G_inf;
                const double high = R[c] < 0.0 ? Globals.Factors.G_inf : Globals.Factors.G_sup;
                equilibrium[0][c] += R[c] * low;
                equilibrium[1][c] += R[c] * high;
                continue;
            }
            if (R[c] < -1e-9) {
                for (int k = 0; k < 3; ++k)
                    ReactionEnvelope[c][k] += g * R[k];
                Reactions[nLC][c] += g * R[c];
                equilibrium[0][c] += g * R[c];
            }
            if (R[c] > 1e-9) {
                for (int k = 0; k < 3; ++k)
                    ReactionEnvelope[3 + c][k] += g * R[k];
                Reactions[nLC + 1][c] += g * R[c];
                equilibrium[1][c] += g * R[c];
            }
        }
    }
    if (!Globals.Factors.StaticEquilibrium)
        return;
    for (int c = 0; c < 3; ++c) {
        if (equilibrium[0][c] < Reactions[nLC][c])
            Reactions[nLC][c] = equilibrium[0][c];
        if (equilibrium[1][c] > Reactions[nLC + 1][c])
            Reactions[nLC + 1][c] = equilibrium[1][c];
    }
}
