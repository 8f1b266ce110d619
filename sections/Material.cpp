// Material: derived moduli and factors, and the concrete-class index.
#include "sections/Material.h"

#include "core/Pi.h"

#include <array>
#include <cmath>

double Material::GetShearModulus() const {
    return Type == TypeConcrete ? E / ((1.0 + nue) * 2.0) : G;
}

// fyk = 0 is no steel or timber grade; 0 keeps the callers' products finite instead of an infinity.
double Material::GetEpsilon() const {
    return fyk > 0.0 ? std::sqrt(235.0 / fyk) : 0.0;
}

double Material::GetLambda1() const {
    return fyk > 0.0 ? Pi13 * std::sqrt(E * 0.001 / fyk) : 0.0;
}

void Material::DeriveFractileModuli() {
    if (std::fabs(G005) > 1e-9)
        return;
    const double k = betaM > 0.199 ? 1.5 : 1.2;
    G005 = G / k;
    E005 = E / k;
}

int ConcreteClassIndex(const std::wstring& name) {
    static const std::array<const wchar_t*, 9> classes = {
        L"C12/15", L"C16/20", L"C20/25", L"C25/30", L"C30/37", L"C35/45", L"C40/50", L"C45/55", L"C50/60"};
    for (std::size_t i = 0; i < classes.size(); ++i)
        if (name == classes[i])
            return static_cast<int>(i);
    return 0;
}
