// The structural models of the calculation, report and render tests, built in the running program's
// document: a cantilever of one element with a generic section of known stiffness, clamped at N01, saved in
// a folder of its own so that the commands' saves never touch the bundled example.
#pragma once

#include "ViewTestSupport.h"

#include <QTemporaryDir>

#include <string>

inline constexpr double kCantileverE = 2.1e8;    // kN/m²
inline constexpr double kCantileverI = 1e-4;     // m⁴
inline constexpr double kCantileverLength = 2.0; // m

struct CantileverProgram {
    // The program on a new document holding the cantilever: N01 at (0, 0) clamped, N02 at (2, 0), FE01 from
    // N01 to N02, and a tip load of P kN downwards (node load Z = -P) in the load case "LC01"; saved as
    // folderName/cantilever.vmd (without saved, left untitled: the folder stays empty).
    explicit CantileverProgram(double P = 10.0, const QString& folderName = QStringLiteral("model"),
                               bool saved = true);

    // Adds a load case with a tip load of P kN downwards.
    void AddLoadCase(const std::wstring& name, double P);
    void AddCombination(const std::wstring& name, const std::wstring& loadCase, double factor);

    QTemporaryDir temporary;
    QString folder; // temporary/folderName
    std::wstring path;
    RunningProgram program;
    CMainFrame* frame = nullptr;
    CDravView* view = nullptr;
    CDravDoc* doc = nullptr;
};
