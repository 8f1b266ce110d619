// The quantities that the stiffness, the load vector, the second-order parameters and the internal forces of
// a frame element share for one result row: moduli reduced by the combination's material factor, stiffnesses,
// the compression of the previous pass with the shear factor, the foundation and the series coefficients; and
// the rule by which a load belongs to a row with its factor.
#pragma once

#include "element/ElementRowValues.h"
#include "element/VexaBeam.h"

class Load;
class Section;

// The combination material factor gammaM / kmod of a row; 1 for a load-case row, a missing combination or a
// factor that would make the moduli infinite or zero.
double RowMaterialFactor(const ElementModel& model, int row);

// The values of the row; false (values untouched) without model, section or material.
bool ComputeRowValues(const VexaBeam& beam, int row, ElementRowValues& v);

// Whether a load of the named load case belongs to the row, and its factor. Imperfections in a combination
// also need the load case to be listed in it.
bool LoadBelongsToRow(const ElementModel& model, const std::wstring& loadCaseName, int row, bool imperfection,
                      double& factor);

// Whether the self-weight (part of the first load case) belongs to the row, and its factor.
bool SelfWeightBelongsToRow(const ElementModel& model, int row, double& factor);

// Section depth and centroid distance from the top fibre used by temperature loads.
void TemperatureDepth(Section& section, double& hT, double& zs);

// Whether a compression-only or tension-only member carries nothing in the row.
bool IsInactiveSpecialMember(const VexaBeam& beam, int row);
