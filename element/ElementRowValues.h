// ElementRowValues: the quantities that the stiffness, the load vector, the second-order parameters and the
// internal forces of a frame element share for one result row (moduli in kN/m², stiffnesses in kN and kNm²,
// the compression in kN, the bedding in kN/m², the series coefficients a in 1/m² and beta in 1/m⁴).
#pragma once

#include "element/PowerSeries.h"

struct ElementRowValues {
    double E = 0.0, G = 0.0;
    double EI = 0.0, EA = 0.0, GAv = 0.0;
    double s = 0.0; // 1 with shear deformation
    double L = 0.0;
    double P = 0.0;     // compression of the previous pass, 0 or positive
    double kappa = 1.0; // shear factor
    double Q = 0.0;     // kappa P
    double k = 0.0;     // transverse bedding per length
    double a = 0.0, beta = 0.0;

    double H(double x, int n) const { return PowerSeriesSum2(a, beta, x, n); }
};
