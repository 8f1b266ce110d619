// Records that the document file carries for parts of the program built elsewhere: the view settings of
// [DRAVVIEWSETTINGS], the development record of [DEVELOPMENT] and the program-wide settings of the structural
// drawing in [SETTINGS]. The document reads and writes them exactly; the view and the structural graphics use
// them.
#pragma once
#include "core/Pt.h"
#include "graphics/Development.h"
#include "graphics/StructureDrawSettings.h"

#include <iosfwd>
#include <string>
#include <vector>

class CDravDoc;

// The settings of the document's first view stored with the document, starting at the view's defaults (a
// document written before any view exists shows its icons and grid). Spacings in metres, distances in pixels.
struct DravViewSettings {
    int GCS = 1;
    int RCS = 1;
    int grid = 1;
    Pt gridSpacing{1.0, 1.0, 0.0};
    int snap = 0;
    Pt snapSpacing{0.1, 0.1, 0.0};
    double selectDist = 16.0;
    int gripSnap = 0;
    double gripSnapDist = 1.414;
    bool plotBlackAndWhite = false;
};

// The chain of frame elements and the result kinds of the document's development drawing.
class DevelopmentSettings {
public:
    void SetDefaults();
    // The record's line: name, eight flags, load case, distances, the chain count and names, then CR LF.
    void Write(std::wostream& out) const;
    // Files of version 1.44 and older hold five flags (no dx, dz, dyy). Nothing is read without an owner. A
    // value that cannot be read takes its default and the others are read; gives that damage, empty for an
    // intact line.
    std::wstring Read(std::wistream& in);
    // The load case or combination whose results the development drawing shows.
    std::wstring GetLoadCaseName() const { return loadCase; }
    // Whether a chain element has a reinforced-concrete section, or one designed by stresses; false without
    // an owner.
    bool HasConcreteElement() const;
    bool HasStressElement() const;
    // What the development drawing is built from.
    DevelopmentRequest GetRequest() const;

    CDravDoc* owner = nullptr; // the owning document, not owned
    std::wstring name = L"DEFAULT";
    std::vector<std::wstring> chain;
    bool N = true;
    bool V = true;
    bool M = true;
    bool dx = false;
    bool dz = false;
    bool dyy = false;
    bool SigAs = false;
    bool TauAsw = false;
    std::wstring loadCase = L"LC01";
    double vertDist = 3.0; // m
    double horDist = 0.5;  // m
};
