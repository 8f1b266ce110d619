// The pages of the structural model's edit sheets: the values that the frame element, support and node
// objects hand to their modal sheet through DrawView::RunEditSheet and take back on OK. Plain values, shown
// and filled in by the view's dialogs; numbers are single precision as the pages hold them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

// "Frame Element": the ends in user coordinates, the releases (checked: factor below 1), the member options.
struct ElementPage {
    std::wstring name; // shown read-only
    float startX = 0, startY = 0, endX = 0, endY = 0;
    int inputMode =
        0; // 0 absolute, 1 relative to the start, 2 polar: end x a length, end y an angle in degrees
    bool releaseN1 = false, releaseN2 = false, releaseQ1 = false, releaseQ2 = false;
    bool releaseM1 = false, releaseM2 = false;
    bool truss = false, tensionOnly = false, compressionOnly = false;
    int resultPoints = 11; // places + 1
    bool additionalResults = false;
    std::array<float, 4> offsets{}; // m from the start node, in the order of the element's offsets
    bool elasticFoundation = false;
    float foundationModulus = 0; // kN/m³
};

// "Material": the model's materials by name and the chosen one.
struct MaterialChoicePage {
    std::vector<std::wstring> names;
    std::wstring selected;
};

// "Section": the model's sections as "series name" and the index of the chosen one.
struct SectionChoicePage {
    std::vector<std::wstring> names;
    int selected = 0;
};

// "Stability": buckling length ratios, additional torsional stiffness (kNm/m), the buckling design flag.
struct StabilityValuesPage {
    float betaY = 1, betaZ = 1, torsionalStiffness = 0;
    bool bucklingDesign = false;
};

// "Matrices": shows the matrices of the named element; it changes nothing.
struct MatricesPage {
    std::wstring elementName;
};

// "Drawing": the settings of the structural drawing that the element sheet takes back; changed tells that
// the user touched any of the page's controls.
struct StructureDrawingPage {
    bool elementNames = true, nodeNames = true, underlined = true;
    int hingeSizeMm = 2;
    double deflectionScale = 50.0;
    bool changed = false;
};

// "Support": stiffnesses (-1 rigid, 0 free, above 0 a spring) and the angle in degrees of the support of the
// chosen node; in the edit of an existing support the node cannot be changed.
struct SupportPage {
    std::vector<std::wstring> nodes; // "name   x = 0.00   z = 0.00" in model order
    int nodeIndex = 0;
    bool nodeFixed = true;
    float stiffnessX = -1, stiffnessZ = -1, stiffnessYY = -1, angle = 0;
};

// "Edit Node": the coordinates of one node (world metres). The dialog closes with OK only when accept
// agrees to the entered point; accept shows the reason itself when it refuses.
struct NodePointPage {
    std::wstring caption, label;
    std::wstring nodeName; // the node being edited: its own place is no collision
    float x = 0, z = 0;
    std::function<bool(float x, float z)> accept;
};

// The pages of the load sheets as the modal "Edit" sheet of an existing load shows them: without an owner
// sheet, so the node or element list is disabled and the load stays where it is (listFixed).

// "Node Load": forces (kN, kNm) and prescribed displacements (m, rad) of one node load; the node by its
// position in nodes (model order, -1 none).
struct NodeLoadPage {
    std::vector<std::wstring> nodes;
    int nodeIndex = -1;
    float X = 0, YY = 0, Z = 0;
    double x = 0, yy = 0, z = 0;
    bool settlement = true;
    bool listFixed = true;
};

// "Concentrated Load": the distance (m) from the element's start node, forces and moment, the relative
// translations and rotation at that place (m, rad), and "Global": X and Z in global axes.
struct PointLoadValues {
    std::vector<std::wstring> elements;
    std::wstring elementName;
    float distance = 0;
    float X = 0, YY = 0, Z = 0;
    double x = 0, yy = 0, z = 0;
    bool global = false;
    bool listFixed = true;
};

// "Distributed Load": start distance and loaded length (m, along a global axis when a projection is ticked),
// the left and right values (kN/m), direction 0 z (across) or 1 x (along), "&Full Element Length", and the
// projection: "Element Global" or "&System Global", never both.
struct DistributedLoadValues {
    std::vector<std::wstring> elements;
    std::wstring elementName;
    float distance = 0, left = 0, length = 0, right = 0;
    int direction = 0;
    bool fullLength = false;
    bool elementGlobal = false, systemGlobal = false;
    bool listFixed = true;
};

// "Temperature Load": the temperature changes of the top and the bottom fibre (K).
struct TemperatureLoadPage {
    std::vector<std::wstring> elements;
    std::wstring elementName;
    float bottom = 0, top = 0;
    bool listFixed = true;
};

// "Imperfection": the inclination 1/n and the eccentricity L/n by their n (0: none), and L/n in mm (shown
// only).
struct ImperfectionValues {
    std::vector<std::wstring> elements;
    std::wstring elementName;
    float inclination = 0, eccentricity = 0, eccentricityMm = 0;
    bool listFixed = true;
};

// "Load Case": the load case that receives the load, by its position in the model's list. The page edits
// the model's load cases itself.
struct LoadCasePage {
    std::vector<std::wstring> loadCases;
    int currentIndex = 0;
};

// "Drawing" of the load sheets: how forces are drawn; sizes in whole millimetres on paper.
struct ForceDrawingPage {
    bool annotate = false;
    int forceSizeMm = 0;     // 1 to 100
    int forceDistanceMm = 0; // 0 to 100, not shown
    bool changed = false;
};
