// Material: its record in the [MATERIAL] section of the document file and in the material library. The fields
// of a record depend on the type: timber carries fractile moduli, tension and compression strengths and
// betaM, reinforced concrete only its stiffness, expansion, density and factors.
#include <istream>
#include <ostream>

#include "sections/Material.h"
#include "sections/ModelRecord.h"

using namespace ModelRecord;

void Material::WriteText(std::wostream& out) const {
    const bool timber = Type == TypeTimber;
    const bool concrete = Type == TypeConcrete;
    out << Type << L"  " << FileWord(Name, EmptyMaterialName) << L"  " << E << L"  ";
    if (timber)
        out << E005 << L"  ";
    if (!concrete) {
        out << G << L"  ";
        if (timber)
            out << G005 << L"  ";
        out << fyk << L"  " << fvk << L"  ";
        if (timber)
            out << ftk << L"  " << fck << L"  " << betaM << L"  ";
    }
    out << AlphaT << L"  " << nue << L"  " << Rho << L"  " << GammaM0 << L"  " << GammaM1 << L"\r\n";
}

void Material::ReadText(std::wistream& in) {
    const double version = FileVersion();
    ReadInt(in, Type);
    ReadWord(in, Name);
    ReadReal(in, E);
    const bool timber = Type == TypeTimber;
    if (timber && version > 2.15)
        ReadReal(in, E005);
    if (Type == TypeConcrete) {
        G = G005 = 0.0;
        fyk = 240.0;
        fvk = 138.56;
        ftk = fck = 0.0;
    } else {
        ReadReal(in, G);
        if (timber && version > 2.16)
            ReadReal(in, G005);
        ReadReal(in, fyk);
        ReadReal(in, fvk);
        if (timber) {
            ReadReal(in, ftk);
            ReadReal(in, fck);
            if (version > 2.15)
                ReadReal(in, betaM);
        }
    }
    for (double* value : {&AlphaT, &nue, &Rho, &GammaM0, &GammaM1})
        ReadReal(in, *value);
    DeriveFractileModuli();
}
