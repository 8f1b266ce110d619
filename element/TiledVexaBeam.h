// TiledVexaBeam: one tile, a prismatic piece of a frame element in the element's local axes, with the 6 x 6
// transfer matrix that carries the state (w, phi, M, V, N, u) from its start to its end. The matrix is exact
// for bending, optional shear flexibility, a compressive axial force to second order, a transverse Winkler
// foundation and axial stiffness. Units: m, kN, kN/m², m⁴, m².
#pragma once

#include <array>

#include "core/Matrix.h"

class TiledVexaBeam {
public:
    // State entries.
    enum : int { W = 0, Phi = 1, M = 2, V = 3, N = 4, U = 5 };

    TiledVexaBeam();
    TiledVexaBeam(double length, double e, double g, double i, double a, double av);
    // Copies the values; the report names below stay bound to this tile's own matrices.
    TiledVexaBeam(const TiledVexaBeam& other);
    TiledVexaBeam& operator=(const TiledVexaBeam& other);

    void Reset();
    // The state of a tile made by the constructor of the same arguments, in this tile's own storage.
    void Init(double length, double e, double g, double i, double a, double av);
    void SetStiffness(double e, double g, double i, double a, double av, double foundation,
                      double axialFoundation);
    void ComputeTransferMatrix();
    // EndState := Transfer StartState + LoadState.
    void PropagateState();

    double Length = 0.0;
    double E = 0.0;
    double G = 0.0;
    double I = 0.0;
    double A = 0.0;
    double Av = 0.0;
    double Compression = 0.0;         // kN, 0 or positive
    double FoundationStiffness = 0.0; // kN/m² (modulus times width)
    double AxialFoundationStiffness = 0.0;
    bool ShearDeformation = false;
    Matrix StartState;
    Matrix EndState;
    Matrix LoadState;
    Matrix StartJump;
    Matrix Transfer;
    // The vectors and the matrix under the names that the report's tile tables read.
    Matrix& JumpVector = StartJump;
    Matrix& TileLoadVector = LoadState;
    Matrix& TransferMatrix = Transfer;

private:
    // The inputs Transfer was last computed from (length, moduli, section values, compression, foundation,
    // shear flag); the same inputs, bit for bit, leave it as it stands.
    std::array<double, 9> transferInputs{};
    bool transferCurrent = false;
};
