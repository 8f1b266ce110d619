// ConcreteSection: shear reinforcement by the Eurocode (standard method, strut at 45°) and by DIN (truss with
// a fixed strut angle), and the minimum longitudinal and shear reinforcement.
#include "sections/ConcreteSection.h"

#include "core/Globals.h"

#include <cmath>

namespace {

// Effective depth for the sign of V, m.
double ShearDepth(double h, double d1, double d2, double V) {
    return V >= 0.0 ? h - d1 : h - d2;
}

// Longitudinal reinforcement ratio of Asl [cm²], held to 0..0.02.
double ReinforcementRatio(double Asl, double bw, double d) {
    return std::clamp(Asl / (10000.0 * bw * d), 0.0, 0.02);
}

} // namespace

double ConcreteSection::ComputeShearReinforcement(int cls, double V, double N, double Asl, double As2,
                                                  double& VRd1, double& VRd2, double& VRd3,
                                                  double& cotTheta) {
    VRd1 = VRd2 = VRd3 = 0.0;
    cotTheta = 1.0;
    return IsEurocode() ? ComputeShearReinforcementEc(cls, V, N, Asl, As2, VRd1, VRd2, VRd3, cotTheta)
                        : ComputeShearReinforcementDin(cls, V, N, Asl, As2, VRd1, VRd2, VRd3, cotTheta);
}

double ConcreteSection::ComputeShearReinforcementEc(int cls, double V, double N, double Asl, double As2,
                                                    double& VRd1, double& VRd2, double& VRd3,
                                                    double& cotTheta) {
    VRd1 = VRd2 = VRd3 = 0.0;
    cotTheta = 1.0;
    DesignValues v;
    double tauRd = 0.0;
    const double bw = GetShape().web;
    const double d = ShearDepth(h, d1, d2, V);
    const double area = GetA();
    if (!GetDesignValues(cls, v) || !GetClassValue(1, cls, tauRd) || !(bw > 0.0) || !(d > 0.0) ||
        !(area > 0.0))
        return -1.0;
    const double rho = ReinforcementRatio(Asl, bw, d);
    const double k = std::max(1.6 - d, 1.0);
    VRd1 = d * bw * (1000.0 * tauRd * k * (1.2 + 40.0 * rho) - 0.15 * N / area);
    const double shear = std::abs(V);
    if (shear <= VRd1)
        return 0.0;
    if (IsSlab() && std::abs(N) < 1e-9 && h < 0.2)
        return -1.0;
    const double fcd = v.fck / Globals.RC.gammaConcrete;
    const double nu = std::max(0.7 - v.fck / 200.0, 0.5);
    VRd2 = 0.5 * nu * fcd * bw * 0.9 * d * 1000.0;
    const double asw = (shear - VRd1) / (0.9 * d * v.fywd * 1000.0) * 10000.0;
    if (N < 0.0) {
        // Compression reduces the strut resistance by the mean stress left after the compression layer.
        const double sigma = (-0.001 * N - 0.0001 * As2 * std::min(v.fyd, 0.002 * v.Es)) / area;
        VRd2 = std::min(VRd2, 1.67 * VRd2 * (1.0 - sigma / fcd));
    }
    if (shear > VRd2) {
        VRd3 = -1.0;
        return -1.0;
    }
    VRd3 = shear;
    return asw;
}

double ConcreteSection::ComputeShearReinforcementDin(int cls, double V, double N, double Asl, double,
                                                     double& VRd1, double& VRd2, double& VRd3,
                                                     double& cotTheta) {
    VRd1 = VRd2 = VRd3 = 0.0;
    cotTheta = N > 1e-9 ? 1.0 : 1.2;
    if (Type != TypeConcreteRect && Type != TypeConcreteT)
        return -1.0;
    DesignValues v;
    const double bw = GetShape().web;
    const double d = ShearDepth(h, d1, d2, V);
    const double area = GetA();
    if (!GetDesignValues(cls, v) || !(bw > 0.0) || !(d > 0.0) || !(area > 0.0))
        return -1.0;
    const double rho = ReinforcementRatio(Asl, bw, d);
    const double kappa = std::min(1.0 + std::sqrt(0.2 / d), 2.0);
    const double sigmaCd = 0.001 * N / area;
    VRd1 = (0.1 * kappa * std::cbrt(100.0 * rho * v.fck) - 0.12 * sigmaCd) * bw * d * 1000.0;
    // A large tension leaves a negative concrete resistance, which the reinforcement has to make up as well.
    const double shear = std::abs(V) + (VRd1 < 0.0 ? std::abs(VRd1) : 0.0);
    if (shear <= VRd1)
        return 0.0;
    if (IsSlab() && h < 0.2)
        return -1.0;
    const double z = 0.9 * d;
    const double fcd = 0.85 * v.fck / Globals.RC.gammaConcrete;
    VRd2 = cotTheta / (1.0 + cotTheta * cotTheta) * 0.75 * fcd * bw * z * 1000.0;
    if (shear > VRd2) {
        VRd3 = -1.0;
        return -1.0;
    }
    const double asw = shear / (cotTheta * z * v.fywd * 1000.0) * 10000.0;
    VRd3 = cotTheta * z * v.fywd * asw * 1000.0 * 0.0001;
    return asw;
}

double ConcreteSection::GetMinReinforcement(double N, int cls, double& top) {
    top = 0.0;
    if (!Globals.RC.MinAs)
        return 0.0;
    DesignValues v;
    if (Type == TypeConcreteRect && Column) {
        UpdateProperties();
        if (!GetSteelValues(v)) {
            top = -1.0;
            return -1.0;
        }
        top = std::max(0.003 * A, 0.15 * 0.001 * std::abs(N) / v.fyd) * 5000.0;
        return top;
    }
    UpdateForDesign();
    const double bw = GetShape().web;
    if (IsEurocode()) {
        if (!(Globals.RC.fyk > 0.0)) {
            top = -1.0;
            return -1.0;
        }
        auto layer = [&](double d) {
            return std::max(0.0015 * bw * d, 0.6 * bw * d / Globals.RC.fyk) * 10000.0;
        };
        top = layer(h - d2);
        return layer(h - d1);
    }
    const double zTop = GetZs();
    const double a = h - zTop; // centroid down to the bottom edge
    if (!GetDesignValues(cls, v) || !(A > 0.0) || !(a > 0.0) || !(zTop > 0.0) || !(h - d1 > 0.0) ||
        !(h - d2 > 0.0)) {
        top = -1.0;
        return -1.0;
    }
    // The reinforcement that takes the cracking moment of each face at the lever arm 0.9 d.
    const double fctm = 0.3 * std::pow(v.fck, 2.0 / 3.0);
    const double bottom = (0.001 * N / A + fctm) / Globals.RC.fyk * (Iy / a) / (0.9 * (h - d1)) * 10000.0;
    top = std::max(0.0, bottom * (a / zTop) * (h - d1) / (h - d2));
    return std::max(0.0, bottom);
}

double ConcreteSection::GetMinShearReinforcement(int cls) {
    if (!Globals.RC.MinAs)
        return 0.0;
    const double bw = GetShape().web;
    if (bw / h >= 4.0)
        return 0.0;
    double rho = 0.0;
    if (IsEurocode()) {
        if (!GetClassValue(2, cls, rho))
            return -1.0;
    } else {
        double fck = 0.0;
        if (!GetClassValue(0, cls, fck) || !(fck > 0.0) || !(Globals.RC.fyk > 0.0))
            return -1.0;
        rho = 0.048 * std::pow(fck, 2.0 / 3.0) / Globals.RC.fyk;
    }
    return bw * rho * 10000.0;
}
