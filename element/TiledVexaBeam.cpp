// TiledVexaBeam: the closed-form transfer matrix of one tile and the propagation of its state.
#include "element/TiledVexaBeam.h"

#include <cstring>

#include "element/PowerSeries.h"

TiledVexaBeam::TiledVexaBeam() {
    Reset();
}

TiledVexaBeam::TiledVexaBeam(double length, double e, double g, double i, double a, double av) {
    Init(length, e, g, i, a, av);
}

void TiledVexaBeam::Init(double length, double e, double g, double i, double a, double av) {
    Reset();
    Length = length;
    SetStiffness(e, g, i, a, av, 0.0, 0.0);
    ComputeTransferMatrix();
}

TiledVexaBeam::TiledVexaBeam(const TiledVexaBeam& other) {
    *this = other;
}

TiledVexaBeam& TiledVexaBeam::operator=(const TiledVexaBeam& other) {
    if (this == &other)
        return *this;
    Length = other.Length;
    E = other.E;
    G = other.G;
    I = other.I;
    A = other.A;
    Av = other.Av;
    Compression = other.Compression;
    FoundationStiffness = other.FoundationStiffness;
    AxialFoundationStiffness = other.AxialFoundationStiffness;
    ShearDeformation = other.ShearDeformation;
    StartState = other.StartState;
    EndState = other.EndState;
    LoadState = other.LoadState;
    StartJump = other.StartJump;
    Transfer = other.Transfer;
    transferInputs = other.transferInputs;
    transferCurrent = other.transferCurrent;
    return *this;
}

void TiledVexaBeam::Reset() {
    Length = E = G = I = A = Av = Compression = FoundationStiffness = AxialFoundationStiffness = 0.0;
    ShearDeformation = false;
    StartState.Resize(6, 1);
    EndState.Resize(6, 1);
    LoadState.Resize(6, 1);
    StartJump.Resize(6, 1);
    Transfer.Resize(6, 6);
    transferCurrent = false;
}

void TiledVexaBeam::SetStiffness(double e, double g, double i, double a, double av, double foundation,
                                 double axialFoundation) {
    E = e;
    G = g;
    I = i;
    A = a;
    Av = av;
    FoundationStiffness = foundation;
    AxialFoundationStiffness = axialFoundation;
}

void TiledVexaBeam::ComputeTransferMatrix() {
    const std::array<double, 9> inputs = {
        Length, E, G, I, A, Av, Compression, FoundationStiffness, ShearDeformation ? 1.0 : 0.0};
    if (transferCurrent &&
        std::memcmp(inputs.data(), transferInputs.data(), sizeof(double) * inputs.size()) == 0)
        return;
    transferInputs = inputs;
    transferCurrent = true;
    const double EI = E * I;
    const double S = G * Av;
    const double EA = E * A;
    const double P = Compression;
    const double c = FoundationStiffness;
    // The shear flexibility 1 / S only with shear deformation: without it a zero shear modulus must not turn
    // the bending terms into 0 times infinity.
    const double flex = ShearDeformation ? 1.0 / S : 0.0;
    const double f = ShearDeformation ? 1.0 / (1.0 - P * flex) : 1.0;
    const double a = -f * P / EI + f * c * flex;
    const double b = -f * c / EI;
    const double F0 = PowerSeriesSum2(a, b, Length, 0);
    const double F1 = PowerSeriesSum2(a, b, Length, 1);
    const double F2 = PowerSeriesSum2(a, b, Length, 2);
    const double F3 = PowerSeriesSum2(a, b, Length, 3);
    Matrix& T = Transfer;
    T[W][W] = f * P * F2 / EI + F0;
    T[W][Phi] = f * F1;
    T[W][M] = f * F2 / EI;
    T[W][V] = f * F3 / EI - f * F1 * flex;
    T[Phi][W] = -f * c * F3 / EI;
    T[Phi][Phi] = F0 - f * c * F2 * flex;
    T[Phi][M] = F1 / EI - f * c * F3 * flex / EI;
    T[Phi][V] = f * F2 / EI;
    T[M][W] = -f * c * F2;
    T[M][Phi] = -(f * P * F1 + f * c * F3);
    T[M][M] = F0 - f * c * F2 * flex;
    T[M][V] = f * F1;
    T[V][W] = -c * F1 - c * f * P * F3 / EI;
    T[V][Phi] = -f * c * F2;
    T[V][M] = -f * c * F3 / EI;
    T[V][V] = f * P * F2 / EI + F0;
    T[N][N] = 1.0;
    T[U][N] = PowerOverFactorial(Length, 1) / EA;
    T[U][U] = 1.0;
}

void TiledVexaBeam::PropagateState() {
    for (int i = 0; i < 6; ++i) {
        double sum = 0.0;
        for (int j = 0; j < 6; ++j)
            sum += Transfer[i][j] * StartState[j][0];
        EndState[i][0] = sum + LoadState[i][0];
    }
}
