// ConcreteSection: the bending design of a beam section for M and N with the parabola-rectangle coefficients,
// compression reinforcement above the limit moment and the flange rule of the T-beam.
#include "sections/ConcreteSection.h"

#include "core/Globals.h"

#include <cmath>

namespace {

// One design of a compression zone of the given width: the tension and compression reinforcement [cm²].
struct ZoneDesign {
    double tension = 0.0;
    double compression = 0.0;
    double x = 0.0;
    double omega = 0.0;
};

} // namespace

double ConcreteSection::ComputeRequiredReinforcement(int cls, double M, double N, double, double& As2,
                                                     double& x, double& omega) {
    As2 = x = omega = 0.0;
    if (std::abs(M) < 1e-9 && std::abs(N) < 1e-9)
        return 0.0;
    UpdateForDesign();
    const double z1 = GetBottomLeverArm();
    const double z2 = GetTopLeverArm();

    DesignValues v;
    const bool positive = M >= 0.0;
    const double d = positive ? h - d1 : h - d2;
    const double z = positive ? z1 : z2;
    const double m = (positive ? d2 : d1) / d;
    const Shape shape = GetShape();
    const double width = shape.flanged && M > 0.0 ? shape.flange : shape.web;
    // Without design values, depth, width or two separate layers there is nothing to design.
    if (!GetDesignValues(cls, v) || !(d > 0.0) || !(width > 0.0) || !(shape.web > 0.0) || !(z1 + z2 > 0.0) ||
        !(m < 1.0)) {
        As2 = -1.0;
        return -1.0;
    }

    double bottom = 0.0, top = 0.0;
    const double e = N != 0.0 ? M / N : 2.0 * z;
    if (N >= 0.0 && std::abs(e) <= z) {
        // Tension with small eccentricity: both layers in tension, shared by the lever rule.
        bottom = 10.0 * N * (z2 + e) / (v.fyd * (z1 + z2));
        top = 10.0 * N * (z1 - e) / (v.fyd * (z1 + z2));
    } else {
        const double Ms = std::abs(M) - N * z; // about the tension layer
        const double xiLim = v.fck > (IsEurocode() ? 35.0 : 50.0) ? 0.35 : 0.45;
        const double muLim = 0.688 / Globals.RC.Alpha * xiLim * (1.0 - 0.416 * xiLim);
        const double P = Ms >= 0.0 ? 0.001 * N : -0.001 * N;
        const double sigmaS2 = std::min(v.fyd, v.Es * 0.0035 * (1.0 - 2.0 * m));

        // The zone of width w for the relative moment mu; extra is a tension area carried besides [cm²].
        auto design = [&](double w, double mu, double extra) {
            ZoneDesign r;
            if (mu <= muLim && 2.0 * mu > 1.0) {
                // A limit moment beyond the stress block's capacity (an alpha far below 1): no design.
                r.tension = r.compression = -1.0;
                return r;
            }
            if (mu <= muLim) {
                r.omega = 1.0 - std::sqrt(1.0 - 2.0 * mu);
                r.x = d * r.omega / 0.807;
                r.tension = std::max(0.0, extra + 10000.0 * (r.omega * w * d * v.fcd + P) / v.fyd);
                return r;
            }
            const double dMu = (mu - muLim) / (1.0 - m);
            r.omega = 0.807 * xiLim + dMu;
            r.x = xiLim * d;
            if (!(sigmaS2 > 0.0)) {
                // The compression layer lies too deep to take any stress: compression steel cannot help.
                r.tension = r.compression = -1.0;
                return r;
            }
            r.compression = std::max(0.0, 10000.0 * dMu * w * d * v.fcd / sigmaS2);
            r.tension = std::max(0.0, extra + 10000.0 * (r.omega * w * d * v.fcd + P) / v.fyd);
            return r;
        };

        ZoneDesign r = design(width, 0.001 * std::abs(Ms) / (width * d * d * v.fcd), 0.0);
        if (IsSlab() && r.compression > 1e-9) {
            r.compression = -1.0;
            r.x = xiLim * d;
        }
        // The flange carries compression only under a positive moment.
        if (shape.flanged && M > 0.0 && shape.flangeDepth < r.x && Ms > 0.0) {
            const double hf = shape.flangeDepth;
            const double bw = shape.web;
            const double Af = v.fcd * hf * (shape.flange - bw) / v.fyd; // m²
            const double muW =
                0.001 * (std::abs(Ms) - 1000.0 * Af * v.fyd * (d - hf / 2.0)) / (bw * d * d * v.fcd);
            if (muW <= 0.5 / Globals.RC.Alpha) {
                r = design(bw, muW, 10000.0 * Af);
            } else {
                r = ZoneDesign{};
                r.tension = r.compression = -1.0;
            }
        }
        omega = r.omega;
        x = r.x;
        bottom = positive ? r.tension : r.compression;
        top = positive ? r.compression : r.tension;
    }

    const double maximum = 0.04 * A * 10000.0;
    if (bottom > maximum)
        bottom = -1.0;
    if (top > maximum)
        top = -1.0;
    As2 = top;
    return bottom;
}
