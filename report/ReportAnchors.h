// The anchor names of the report page, the targets of the navigation page's links: the chapters write them
// and the navigation page links to them, so both take them from here. A name marked "+ name" is followed by
// the name of the load case, combination or frame element it belongs to; the writer of an anchor escapes
// the whole name for its attribute (EscapeMarkup), the navigation page encodes it for its URL.
#pragma once

#include <string>

namespace ReportAnchor {
// Structural model chapter.
inline const std::wstring System = L"system";
inline const std::wstring Nodes = L"nodes";
inline const std::wstring Elements = L"elements";
inline const std::wstring Sections = L"sections";
inline const std::wstring Materials = L"materials";

// Static loads chapter.
inline const std::wstring Loads = L"loads";
inline const std::wstring LoadCases = L"loadcases";
inline const std::wstring LoadCombinations = L"loadcombinations";
inline const std::wstring NodeLoads = L"nodeloads";
inline const std::wstring ConcentratedLoads = L"concentratedloads";
inline const std::wstring DistributedLoads = L"distributedloads";
inline const std::wstring TemperatureLoads = L"temperatureloads";
inline const std::wstring Imperfections = L"imperfections";

// Response chapters: a load case's section and tables ("+ name"), a combination's ("+ name"; its own prefix,
// so that a combination named like a load case keeps its own target), and the envelopes (all "minmax…", a
// prefix no "+ name" family starts with, so that a load case named "minmax" keeps its own target too).
inline const std::wstring LoadCaseResponse = L"response";
inline const std::wstring LoadCaseReactions = L"reactions";
inline const std::wstring LoadCaseInternal = L"internal";
inline const std::wstring LoadCaseBeamDisplacements = L"beamdisp";
inline const std::wstring LoadCaseNodeDisplacements = L"nodedisp";
inline const std::wstring CombinationResponse = L"lcombresponse";
inline const std::wstring CombinationReactions = L"lcombreactions";
inline const std::wstring CombinationInternal = L"lcombinternal";
inline const std::wstring CombinationBeamDisplacements = L"lcombbeamdisp";
inline const std::wstring CombinationNodeDisplacements = L"lcombnodedisp";
inline const std::wstring EnvelopeResponse = L"minmaxresponse";
inline const std::wstring EnvelopeReactions = L"minmaxreactions";
inline const std::wstring EnvelopeInternal = L"minmaxinternal";
inline const std::wstring EnvelopeBeamDisplacements = L"minmaxbeamdisp";
inline const std::wstring EnvelopeNodeDisplacements = L"minmaxnodedisp";
inline const std::wstring EnvelopeReinforcement = L"minmaxas";
inline const std::wstring EnvelopeStress = L"minmaxstress";

// Matrix displacement method chapter.
inline const std::wstring MatrixMethod = L"mdm";
inline const std::wstring MatrixMethodUsed = L"mdmused"; // the calculation notice; no link names it
inline const std::wstring MatrixMethodElement = L"mdmelement";
inline const std::wstring MatrixMethodGlobal = L"mdmglobal";
inline const std::wstring MatrixMethodSupports = L"mdmsupports";
inline const std::wstring MatrixMethodElementForces = L"mdmelementforces";

// Beam matrices chapter (alone, and + element name) and the bill of materials, each with its own target.
inline const std::wstring BeamMatrices = L"com";
inline const std::wstring BillOfMaterials = L"billofmaterials";
} // namespace ReportAnchor
