// The numbers and symbols of the matrices page.
#include "dialogs/structural/MatrixListing.h"

#include "element/VexaBeam.h"

#include <cstdio>

namespace {

std::wstring Format(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return std::wstring(buffer, buffer + std::char_traits<char>::length(buffer));
}

void Put(SymbolCells& cells, int row, int column, const wchar_t* text) {
    cells[{row, column}] = text;
}

// The transformation with s = sin and c = cos; transposed exchanges s and -s.
void PutTransformation(SymbolCells& cells, bool transposed, bool special) {
    const wchar_t* s = transposed ? L"-s" : L"s";
    const wchar_t* minusS = transposed ? L"s" : L"-s";
    const int size = special ? 2 : 3;
    for (int block = 0; block < 2; ++block) {
        const int o = block * size;
        Put(cells, 8 + o, o, L"c");
        Put(cells, 8 + o, o + 1, s);
        Put(cells, 9 + o, o, minusS);
        Put(cells, 9 + o, o + 1, L"c");
        if (!special)
            Put(cells, 10 + o, o + 2, L"1");
    }
}

bool Is(double value, double wanted) {
    return value == wanted;
}

void PutBending(SymbolCells& cells, const EndFactors& f) {
    const auto match = [&f](double q1, double m1, double q2, double m2) {
        return Is(f.Q1, q1) && Is(f.M1, m1) && Is(f.Q2, q2) && Is(f.M2, m2);
    };
    if (match(1, 1, 1, 1)) {
        Put(cells, 7, 1, L"k1=12*E*Iyy/(L*L*L)");
        Put(cells, 7, 2, L"k2=6*E*Iyy/(L*L)");
        Put(cells, 7, 3, L"k3=4*E*Iyy/L");
        Put(cells, 7, 4, L"k4=2*E*Iyy/L");
        const wchar_t* table[4][4] = {{L"k1", L"k2", L"-k1", L"k2"},
                                      {L"k2", L"k3", L"-k2", L"k4"},
                                      {L"-k1", L"-k2", L"k1", L"-k2"},
                                      {L"k2", L"k4", L"-k2", L"k3"}};
        const int rows[4] = {9, 10, 12, 13}, columns[4] = {1, 2, 4, 5};
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                Put(cells, rows[i], columns[j], table[i][j]);
        return;
    }
    const bool startHinge = match(1, 0, 1, 1), endHinge = match(1, 1, 1, 0);
    if (startHinge || endHinge) {
        Put(cells, 7, 1, L"k1=3*E*Iyy/(L*L*L)");
        Put(cells, 7, 2, L"k2=3*E*Iyy/(L*L)");
        Put(cells, 7, 3, L"k3=3*E*Iyy/L");
        if (startHinge) {
            Put(cells, 9, 1, L"k1");
            Put(cells, 9, 4, L"-k1");
            Put(cells, 9, 5, L"k2");
            Put(cells, 12, 1, L"-k1");
            Put(cells, 12, 4, L"k1");
            Put(cells, 12, 5, L"-k2");
            Put(cells, 13, 1, L"k2");
            Put(cells, 13, 4, L"-k2");
            Put(cells, 13, 5, L"k3");
        } else {
            Put(cells, 9, 1, L"k1");
            Put(cells, 9, 2, L"k2");
            Put(cells, 9, 4, L"-k1");
            Put(cells, 10, 1, L"k2");
            Put(cells, 10, 2, L"k3");
            Put(cells, 10, 4, L"-k2");
            Put(cells, 12, 1, L"-k1");
            Put(cells, 12, 2, L"-k2");
            Put(cells, 12, 4, L"k1");
        }
        return;
    }
    if ((Is(f.Q1, 0) || Is(f.Q2, 0)) && Is(f.M1, 1) && Is(f.M2, 1)) {
        Put(cells, 7, 1, L"k1=E*Iyy/L");
        Put(cells, 10, 2, L"k1");
        Put(cells, 10, 5, L"-k1");
        Put(cells, 13, 2, L"-k1");
        Put(cells, 13, 5, L"k1");
        return;
    }
    if (match(0, 0, 1, 1) || match(1, 1, 0, 0) || match(0, 1, 1, 0) || match(1, 0, 0, 1))
        return;
    if (match(1, 0, 1, 0)) {
        Put(cells, 10, 2, L"-1.00");
        return;
    }
    // Partial connection factors and the remaining combinations have no pattern.
    Put(cells, 7, 0, L" ");
    for (int row = 8; row <= 13; ++row)
        for (int column = 0; column <= 5; ++column)
            Put(cells, row, column, L" ");
}

} // namespace

SymbolCells SymbolicArea(int mode, const EndFactors& f, bool special) {
    SymbolCells cells;
    if (mode == GlobalStiffnessMode)
        return cells;
    Put(cells, 7, 0, L"s=sin; c=cos:");
    for (int row = 8; row <= 13; ++row)
        for (int column = 0; column <= 5; ++column)
            Put(cells, row, column, L"0");
    if (mode == TransformationMode || mode == TransposedMode) {
        PutTransformation(cells, mode == TransposedMode, special);
        return cells;
    }
    if (Is(f.N1, 1) && Is(f.N2, 1)) {
        Put(cells, 7, 0, L"k0=E*Ax/L");
        if (special) {
            Put(cells, 8, 0, L"k0");
            Put(cells, 10, 2, L"k0");
            Put(cells, 8, 2, L"-k0");
            Put(cells, 10, 0, L"-k0");
            return cells;
        }
        Put(cells, 8, 0, L"k0");
        Put(cells, 11, 3, L"k0");
        Put(cells, 8, 3, L"-k0");
        Put(cells, 11, 0, L"-k0");
    } else {
        Put(cells, 7, 0, L" ");
    }
    PutBending(cells, f);
    return cells;
}

MatrixListing ListElementMatrix(VexaBeam& beam, int mode) {
    beam.ComputeGlobalStiffness(0);
    const bool special = beam.IsSpecialMember();
    const std::vector<int> kept = special ? std::vector<int>{0, 1, 3, 4} : std::vector<int>{0, 1, 2, 3, 4, 5};
    MatrixListing listing;
    listing.headers = special ? std::vector<std::wstring>{L"x", L"z", L"x", L"z"}
                              : std::vector<std::wstring>{L"x", L"z", L"yy", L"x", L"z", L"yy"};
    const Matrix* matrices[] = {&beam.LocalStiffness, &beam.GlobalStiffness, &beam.Transformation,
                                &beam.TransformationTransposed};
    const Matrix& m = *matrices[mode >= 0 && mode <= 3 ? mode : 0];
    const int decimals = mode == TransformationMode || mode == TransposedMode ? 5 : 2;
    const std::size_t columns = listing.headers.size();
    for (int r : kept) {
        std::vector<std::wstring> row;
        row.push_back(Format(m.Get(r, 0), decimals));
        for (std::size_t c = 1; c < columns; ++c)
            row.push_back(Format(m.Get(r, kept[c]), decimals));
        listing.rows.push_back(row);
    }
    if (mode == GlobalStiffnessMode)
        return listing;
    for (int i = 0; i < 8; ++i) {
        std::vector<std::wstring> row(columns);
        row[0] = L" ";
        listing.rows.push_back(row);
    }
    const EndFactors f{beam.N1, beam.Q1, beam.M1, beam.N2, beam.Q2, beam.M2};
    for (const auto& [place, text] : SymbolicArea(mode, f, special)) {
        const auto [row, column] = place;
        if (row < static_cast<int>(listing.rows.size()) && column < static_cast<int>(columns))
            listing.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = text;
    }
    return listing;
}
