// The material page's decisions: shown values, checks, and the changes of New, Edit, Delete and Standard.
#include "dialogs/structural/MaterialRules.h"

#include "document/CDravDoc.h"
#include "core/MessageDlg.h"
#include "model/FrameModel.h"

#include <memory>

namespace {
constexpr int InvalidMaterialText = 92;

void MarkChanged(CDravDoc& doc) {
    doc.SetModifiedFlag(true);
    doc.model.SetResultsValid(false);
}
} // namespace

int MaterialTypeWordText(int type) {
    switch (type) {
    case Material::TypeSteel:
        return 2;
    case Material::TypeConcrete:
        return 4;
    case Material::TypeTimber:
        return 3;
    default:
        return 5;
    }
}

MaterialValues MaterialValuesOf(const Material& m) {
    MaterialValues v;
    v.name = m.Name;
    v.E = static_cast<float>(m.E);
    v.G = static_cast<float>(m.GetShearModulus());
    v.nue = static_cast<float>(m.nue);
    v.alphaT = static_cast<float>(m.AlphaT);
    v.rho = static_cast<float>(m.Rho);
    v.type = m.Type;
    v.fykOrFmk = static_cast<float>(m.fyk);
    v.fvk = static_cast<float>(m.fvk);
    v.ftk = static_cast<float>(m.ftk);
    v.fck = static_cast<float>(m.fck);
    return v;
}

bool AreMaterialValuesValid(const MaterialValues& v) {
    return !v.name.empty() && v.E > 0 && v.alphaT > 0 && v.nue >= 0 && v.rho > 0 && v.fykOrFmk >= 0 &&
           v.fvk >= 0 && v.ftk >= 0 && v.fck >= 0;
}

void WriteMaterialValues(const MaterialValues& v, Material& m) {
    m.AlphaT = v.alphaT;
    m.E = v.E;
    m.nue = v.nue;
    m.Rho = v.rho;
    m.Type = v.type;
    m.G = v.type == Material::TypeConcrete ? 0.0 : v.G;
    const bool strengths = v.type == Material::TypeSteel || v.type == Material::TypeTimber;
    m.fyk = strengths ? v.fykOrFmk : 0.0;
    m.fvk = strengths ? v.fvk : 0.0;
    const bool timber = v.type == Material::TypeTimber;
    m.ftk = timber ? v.ftk : 0.0;
    m.fck = timber ? v.fck : 0.0;
}

bool AddNewMaterial(CDravDoc& doc, const MaterialValues& values) {
    // A second material of the same name would hide behind the first in every lookup.
    if (!AreMaterialValuesValid(values) || doc.model.FindMaterial(values.name)) {
        ShowMessage(doc.GetGuiText(InvalidMaterialText));
        return false;
    }
    auto material = std::make_unique<Material>();
    material->Name = values.name;
    WriteMaterialValues(values, *material);
    if (!doc.model.AddMaterial(std::move(material)))
        return false;
    MarkChanged(doc);
    return true;
}

bool EditMaterial(CDravDoc& doc, const std::wstring& name, const MaterialValues& values) {
    Material* material = doc.model.FindMaterial(name);
    if (!material)
        return false;
    MaterialValues named = values;
    named.name = name;
    if (!AreMaterialValuesValid(named)) {
        ShowMessage(doc.GetGuiText(InvalidMaterialText));
        return false;
    }
    WriteMaterialValues(named, *material);
    MarkChanged(doc);
    return true;
}

void DeleteMaterial(CDravDoc& doc, const std::wstring& name) {
    if (!doc.model.IsMaterialUsed(name))
        doc.model.RemoveMaterial(name);
    MarkChanged(doc);
}

bool AddStandardMaterial(CDravDoc& doc, const std::wstring& name) {
    const Material* library = doc.model.FindLibraryMaterial(name);
    if (!library)
        return false;
    if (doc.model.FindMaterial(name))
        return true;
    if (!doc.model.AddMaterial(std::make_unique<Material>(*library)))
        return false;
    MarkChanged(doc);
    return true;
}
