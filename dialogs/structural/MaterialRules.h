// What the material page and its dialogs decide, as plain functions: the values a material shows, the check
// of an entered material, how entered values are written into a material, and New, Edit, Delete and Standard
// on the model. Units as the dialogs show them: E and G in kN/m², alphaT in 1/K, rho in kg/m³, strengths in
// MN/m².
#pragma once

#include <string>

class CDravDoc;
class FrameModel;
class Material;

// The values of the material edit dialog.
struct MaterialValues {
    std::wstring name;
    float E = 0, G = 0, nue = 0, alphaT = 0, rho = 0;
    int type = 0;       // 0 other, 1 structural steel, 2 reinforced concrete, 3 structural timber
    float fykOrFmk = 0; // fyk for steel, fmk for timber
    float fvk = 0, ftk = 0, fck = 0;
};

// The GUI text of the type word: 2 steel, 4 reinforced concrete, 3 timber, 5 any other type.
int MaterialTypeWordText(int type);

// The values of a material as the dialogs show them (G by Material::GetShearModulus).
MaterialValues MaterialValuesOf(const Material& material);

// The entered values are usable: a name, E, alphaT and rho above 0, nu and the four strengths not negative.
bool AreMaterialValuesValid(const MaterialValues& values);

// Writes the entered values into a material (its name aside): G 0 for reinforced concrete, the strength
// fields the type does not use 0.
void WriteMaterialValues(const MaterialValues& values, Material& material);

// New: a valid material of a name no model material has is added (true); otherwise GUI text 92 is shown and
// nothing changes.
bool AddNewMaterial(CDravDoc& doc, const MaterialValues& values);
// Edit: valid values are written into the named model material (true); otherwise GUI text 92, no change.
bool EditMaterial(CDravDoc& doc, const std::wstring& name, const MaterialValues& values);
// Delete: removes the material unless an element uses it; the document is marked modified in every case.
void DeleteMaterial(CDravDoc& doc, const std::wstring& name);
// Standard: the library material of the name is copied into the model unless the model already has a
// material of that name, which is then chosen as it is. False when the library has no such material.
bool AddStandardMaterial(CDravDoc& doc, const std::wstring& name);
