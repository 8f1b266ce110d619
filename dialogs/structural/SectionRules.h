// What the section page and its dialogs decide, as plain functions: the values a section shows (cm, cm²,
// cm³, cm⁴, a rotated section those of its other axis), the solid rectangle and circle, the general, timber
// and standard steel sections the page adds, and deleting a section. The model keeps metres.
#pragma once

#include <string>

class CDravDoc;
class ReportSettings;
class Section;

// A section as the section page shows it.
struct SectionDisplay {
    float h = 0, b = 0, Ax = 0, Avz = 0, Iyy = 0, Syy = 0; // cm, cm², cm⁴, cm³
    bool showWidth = false; // b and Syy with their labels: every type but the general section
    std::wstring seriesLine;
};

// The shown values; a concrete section has its properties recomputed from its geometry first.
SectionDisplay DisplayOfSection(Section& section, const ReportSettings& report);
// The list entry of a section: series code, a blank, name.
std::wstring SectionListEntry(const Section& section);

// The values of the general section dialog, in cm, cm² and cm⁴.
struct GeneralSectionValues {
    float Ax = 0, Avz = 0, Iyy = 0, h = 0, zs = 0;
};
GeneralSectionValues GeneralValuesOfSection(const Section& section);
// Writes the values into a general section: b 1 m, ys 0.5 m, Avy = Avz, It = Iz = Iy.
void WriteGeneralSection(const GeneralSectionValues& values, Section& section);

// The solid rectangle h × b and the solid circle of diameter d, single precision in cm: Ax, Avz, Iyy.
struct SolidValues {
    float Ax = 0, Avz = 0, Iyy = 0;
};
SolidValues RectangleValues(float h, float b);
SolidValues CircleValues(float d);

// New general section "SE" with the first free name; the index of the new section, -1 when it was not added.
int AddGeneralSection(CDravDoc& doc, const GeneralSectionValues& values);
// New timber section "TS" of h × b cm; the index of the new section, -1 when it was not added.
int AddTimberSection(CDravDoc& doc, float hCm, float bCm);

// A standard steel section as its dialog chose it.
struct SteelSectionChoice {
    std::wstring series, label;
    bool coldFormed = false, half = false, rotated = false;
};
enum class StandardSectionResult { Added, AlreadyInModel, NotInLibrary };
// Copies the library section into the model: "zz" appended when rotated, "h" for a half I; one the model has
// already is refused with GUI text 207.
StandardSectionResult AddStandardSection(CDravDoc& doc, const SteelSectionChoice& choice);

// Deletes section index unless an element uses it (GUI text 95); true when it was deleted.
bool DeleteSectionAt(CDravDoc& doc, int index);
