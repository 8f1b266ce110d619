// What the matrices page lists of a frame element: one of its four 6 × 6 matrices in numbers (a truss,
// compression-only or tension-only member without its rotations, 4 × 4), and below it, but for the global
// stiffness, the matrix in symbols: the transformation with sines and cosines, the local stiffness with its
// formula terms as the end connection factors give them.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

class VexaBeam;

// The display modes of the page.
enum MatrixMode { LocalStiffnessMode, GlobalStiffnessMode, TransformationMode, TransposedMode };

// The end connection factors: 1 connected, 0 released, values between for partial fixity.
struct EndFactors {
    double N1 = 1, Q1 = 1, M1 = 1, N2 = 1, Q2 = 1, M2 = 1;
};

// The symbolic area: cells by (list row, column) for the rows 7 to 13 of the list.
using SymbolCells = std::map<std::pair<int, int>, std::wstring>;
SymbolCells SymbolicArea(int mode, const EndFactors& factors, bool special);

struct MatrixListing {
    std::vector<std::wstring> headers;
    std::vector<std::vector<std::wstring>> rows; // every row has one cell per header
};
// The list of the element's matrix of the mode, computed for result row 0.
MatrixListing ListElementMatrix(VexaBeam& beam, int mode);
