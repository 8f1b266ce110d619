// LoadCase: index, report label and partial factor.
#include "element/LoadCase.h"

#include "core/Escape.h"
#include "core/Globals.h"
#include "element/ElementModel.h"

LoadCase::LoadCase(ElementModel* model) : Model(model) {
    Init();
}

void LoadCase::Init() {
    LoadType = Permanent;
    secondorder = false;
}

int LoadCase::GetIndex() const {
    if (!Model)
        return 0;
    const int i = Model->GetLoadCaseIndex(Name);
    return i < 0 ? 0 : i;
}

namespace {
int TypeTextNumber(int loadType) {
    switch (loadType) {
    case LoadCase::Permanent:
        return 74;
    case LoadCase::Imposed:
        return 75;
    case LoadCase::Accidental:
        return 76;
    case LoadCase::Wind:
        return 77;
    case LoadCase::Snow:
        return 373;
    case LoadCase::Temperature:
        return 374;
    case LoadCase::Settlement:
        return 375;
    default:
        return 78;
    }
}
} // namespace

// The label goes into HTML pages: a name holding markup characters must not become markup.
std::wstring LoadCase::GetTypeLabel() const {
    std::wstring label = EscapeMarkup(Name);
    if (Model)
        label += L"<sub> " + Model->GetReportText(TypeTextNumber(LoadType)) + L",k</sub>";
    return label;
}

double LoadCase::GetPartialFactor() const {
    return PartialFactorOfLoadType(LoadType);
}

double PartialFactorOfLoadType(int loadType) {
    switch (loadType) {
    case LoadCase::Permanent:
        return Globals.Factors.gammaG_sup;
    case LoadCase::Imposed:
        return Globals.Factors.Q;
    case LoadCase::Accidental:
        return Globals.Factors.A;
    case LoadCase::Wind:
        return Globals.Factors.W;
    case LoadCase::Snow:
        return Globals.Factors.S;
    case LoadCase::Temperature:
        return Globals.Factors.T;
    case LoadCase::Settlement:
        return Globals.Factors.Settl;
    case LoadCase::Other:
        return Globals.Factors.O;
    default:
        return 1.0;
    }
}
