// Material: one building material: elastic constants, thermal expansion, density, characteristic strengths
// and partial factors. The type code says which fields carry data: 0 other, 1 structural steel, 2 reinforced
// concrete (the name is the concrete class), 3 structural timber (fyk holds fmk). Moduli in kN/m², strengths
// in N/mm², density in kg/m³.
#pragma once

#include <string>
#include <iosfwd>

class FrameModel;

class Material {
public:
    enum : int { TypeOther = 0, TypeSteel = 1, TypeConcrete = 2, TypeTimber = 3 };

    const std::wstring& GetName() const { return Name; }
    double GetE() const { return E; }
    // Type 2 derives G from E and nue; every other type gives the stored G, even 0.
    double GetShearModulus() const;
    // sqrt(235 / fyk): the steel factor of the section classification.
    double GetEpsilon() const;
    // The reference slenderness pi sqrt(E / fyk), E taken in N/mm².
    double GetLambda1() const;
    // The reader's rule for records without fractile moduli: both derived from the mean values.
    void DeriveFractileModuli();
    // The [MATERIAL] record, also the record of the material library.
    void WriteText(std::wostream& out) const;
    void ReadText(std::wistream& in);

    FrameModel* Model = nullptr;
    std::wstring Name;
    double E = 0.0;
    double G = 0.0;
    double nue = 0.0;
    double AlphaT = 0.0; // 1/K
    double Rho = 0.0;    // kg/m³
    double GammaM0 = 1.1;
    double GammaM1 = 1.0;
    double fyk = 240.0;
    double fvk = 138.56;
    double ftk = 0.0;
    double fck = 0.0;
    double betaM = 0.2;
    double E005 = 0.0;
    double G005 = 0.0;
    int Type = TypeOther;
};

// Column of a concrete class in the design tables: "C12/15" 0 to "C50/60" 8, exact names only; any other 0.
int ConcreteClassIndex(const std::wstring& name);
