// The required reinforcement for the capacity dialogs.
#include "dialogs/structural/ConcreteCapacity.h"

#include "model/FrameModel.h"
#include "sections/ConcreteSection.h"

CapacityResult ComputeCapacity(ConcreteSection& section, int cls, float Md, float Nd) {
    double As2 = 0, x = 0, omega = 0;
    const double As1 = section.ComputeRequiredReinforcement(cls, Md, Nd, 0.0, As2, x, omega);
    CapacityResult r;
    r.As1 = static_cast<float>(As1);
    r.As2 = static_cast<float>(As2);
    r.total = As1 < 0 || As2 < 0 ? -1.0f : static_cast<float>(As1 + As2);
    return r;
}

std::vector<std::wstring> LibraryConcreteNames(const FrameModel& model) {
    std::vector<std::wstring> names;
    for (int i = 0; i < model.GetLibraryMaterialCount(); ++i)
        if (const Material* m = model.GetLibraryMaterial(i); m->Type == Material::TypeConcrete)
            names.push_back(m->Name);
    return names;
}

int DefaultConcreteEntry(int count) {
    return count >= 3 ? 2 : count >= 1 ? 0 : -1;
}
