// ConcreteSection: the symmetric column design of the rectangle, by zones of simple rules and otherwise by
// iterating strain states until a state with the load's ratio mu/nu carries the load's nu.
#include "sections/ConcreteSection.h"

#include "core/Globals.h"

#include <cmath>

double ConcreteSection::IterateRequiredReinforcement(int cls, double M, double N, double l0, double& As2,
                                                     double& x, double& epsBottom, double& epsTop,
                                                     double& epsTension, double& epsCompression, double& Nu,
                                                     double& Mu, double& nu, double& mu, double& omega) {
    As2 = -1.0;
    x = epsBottom = epsTop = epsTension = epsCompression = Nu = Mu = nu = mu = omega = 0.0;
    if (Type != TypeConcreteRect)
        return -1.0;
    UpdateProperties();
    StrainModel model;
    if (!(h > 0.0) || !(b > 0.0) || !MakeStrainModel(cls, true, model))
        return -1.0;
    const DesignValues& v = model.v;
    const double area = GetA();
    const double z1 = GetBottomLeverArm();
    if (l0 / GetRadiusY() > 140.0)
        return -1.0;

    const bool axial = std::abs(N) > 1e-9;
    const double e = axial ? std::abs(M) / N : 0.0;
    const double relativeEccentricity = axial ? std::abs(e) / h : 1.0;
    const double muLoad = 0.001 * std::abs(M) / (b * h * h * v.fcd);
    const double nuLoad = 0.001 * N / (b * h * v.fcd);
    const double concrete = v.fcd * b * h;                                                 // MN
    const double AsMin = std::max(0.15 * 0.001 * std::abs(N) / v.fyd, 0.003 * area);       // total, m²
    const double AsMax = std::min(area * (IsEurocode() ? 0.04 : 0.045), concrete / v.fyd); // per layer, m²
    const bool minimum = Globals.RC.MinAs;
    const double AsMinLayer = minimum ? AsMin * 5000.0 : 0.0; // cm²

    // Gives the per-layer area [cm²] as the result, or -1 when it exceeds the maximum.
    auto finish = [&](double perLayer) {
        if (perLayer > AsMax * 10000.0) {
            x = 0.0;
            perLayer = -1.0;
        }
        As2 = perLayer;
        return perLayer;
    };
    // A state of one strain over the whole section, carrying the load's N without moment.
    auto uniformState = [&](double eps) {
        epsBottom = epsTop = epsTension = epsCompression = 1000.0 * eps;
        Nu = N;
        nu = nuLoad;
    };

    const double absNu = std::abs(nuLoad);
    if ((absNu < 0.01 && muLoad < 0.01) || (muLoad < 0.1 && -0.7 < nuLoad && nuLoad < -0.3) ||
        (-0.3 < nuLoad && nuLoad < 0.0 && muLoad < absNu / 3.0) ||
        (-1.0 < nuLoad && nuLoad < -0.7 && muLoad < (1.0 + nuLoad) / 3.0)) {
        // The concrete alone carries the load.
        omega = 2.0 * AsMinLayer * 0.0001 * v.fyd / concrete;
        As2 = AsMinLayer;
        return AsMinLayer;
    }
    if (N > 0.0 && std::abs(e) <= z1 && z1 > 0.0) {
        // Tension with small eccentricity: both layers in tension.
        const double As = std::max(10.0 * N * (std::abs(e) + z1) / (2.0 * z1 * v.fyd), AsMinLayer);
        omega = 0.0002 * As * v.fyd / concrete;
        uniformState(v.epsSu);
        return finish(As);
    }
    if (relativeEccentricity < 0.01 && N < 0.0) {
        // Centric compression: the steel at the strain of uniform compression takes what the concrete cannot.
        const double dN = 0.001 * N + concrete;
        double As = dN > 0.0 ? 0.0 : dN / GetSteelStress(v.epsC2);
        if (minimum)
            As = std::max(As, AsMin);
        omega = As * v.fyd / concrete;
        uniformState(v.epsC2);
        return finish(5000.0 * As);
    }
    if (absNu < 0.08) {
        // Small normal force: the bending design gives the tension layer.
        double top = 0.0, bendingOmega = 0.0;
        double As = ComputeRequiredReinforcement(cls, std::abs(M), N, 0.0, top, x, bendingOmega);
        if (As < 0.0) {
            x = 0.0;
            return -1.0;
        }
        if (As < AsMinLayer) {
            As = AsMinLayer;
            x = 0.0;
        }
        omega = 0.0002 * As * v.fyd / concrete;
        return finish(As);
    }

    IterationResult state;
    if (!IterateStrainStates(model, muLoad, nuLoad, AsMin, state))
        return -1.0;
    double epsS = state.epsS, epsC = state.epsC, eps2 = 0.0, epsB = 0.0;
    ClassifyStrainState(epsS, x, epsC, eps2, epsB, state.steelAtLimit);
    epsBottom = 1000.0 * epsB;
    epsTop = 1000.0 * epsC;
    epsTension = 1000.0 * epsS;
    epsCompression = 1000.0 * eps2;
    Nu = state.N;
    Mu = state.M;
    nu = state.nu;
    mu = state.mu;
    double As = state.As;
    if (minimum && As < AsMin) {
        As = AsMin;
        x = 0.0;
    }
    const double perLayer = As / 2.0;
    if (perLayer > 0.0)
        omega = 2.0 * perLayer * v.fyd / concrete;
    return finish(perLayer > 0.0 ? perLayer * 10000.0 : perLayer);
}
