// Protocol: the result and design chapters the driver calls: the responses of the load cases, combinations
// and envelopes, the matrix displacement method, the beam matrices, the bill of materials, and the plastic
// section and concrete section design tables. They are not written yet: each appends nothing, so a report
// holds the chapters above them and its navigation page still lists their entries.
#include "report/Protocol.h"

void Protocol::WriteLoadCaseResponses() {}
void Protocol::WriteCombinationResponses() {}
void Protocol::WriteEnvelopeResponses() {}
void Protocol::WriteMatrixDisplacementMethod() {}
void Protocol::WriteBeamMatrices() {}
void Protocol::WriteBillOfMaterials() {}
void Protocol::WritePlasticSectionTable() {}
void Protocol::WriteConcreteSectionDesign() {}
