// The model's sections of a hand-written document of an older version, empty, with the legend lines and the
// lines of values that version's layout has: every document from version 1.3 on holds all fifteen.
#pragma once

#include "model/ReportSettings.h"

#include <sstream>
#include <string>

// [NODES] to [NODE_LOADS] with no records; version in hundredths (216 for 2.16).
inline std::wstring EmptyModelLists(int version) {
    const double v = version / 100.0;
    std::wstring t;
    for (const wchar_t* name : {L"[NODES]", L"[SUPPORTS]", L"[MATERIAL]"})
        t += std::wstring(name) + L"\r\nlegend\r\n0\r\n\r\n";
    t += L"[SECTIONS]\r\n";
    for (int i = 0; i < (v > 1.2 ? 12 : 6); ++i)
        t += L"legend\r\n";
    t += L"0\r\n\r\n[BEAMS]\r\n";
    t += v > 2.13 ? L"legend\r\nlegend\r\n0\r\n\r\n" : L"legend\r\n0\r\n\r\n";
    // The partial factors of the version: gammaG to Ms, Mt to kmod_Q (above 1.63), kmod_S (above 2.04),
    // psi2 and the two envelope flags.
    t += L"[LOADCASES]\r\nlegend\r\n";
    if (v > 1.6)
        t += std::wstring(L"legend\r\n1.35  1.1  0.9  1.5  1  1.5  1.5  1.1  ") +
             (v > 1.63 ? L"1.3  0.6  0.8  " : L"") + (v > 2.04 ? L"0.9  " : L"") + L"0.3  0  0\r\n";
    t += L"0\r\n\r\n";
    for (const wchar_t* name : {L"[LOADCOMBINATIONS]", L"[DISTRIBUTED_LOADS]", L"[IMPERFECTIONS]",
                                L"[CONCENTRATED_LOADS]", L"[THERMAL_LOADS]", L"[NODE_LOADS]"})
        t += std::wstring(name) + L"\r\nlegend\r\n0\r\n\r\n";
    return t;
}

// All fifteen sections: the project texts, the default report settings, the [GLOBALS] values of the version
// (snap, NumIt, the shear and self-weight flags, then GraficsPlaces above 1.2, kN above 1.52, HoldRotation
// above 1.2, MaxDisp and MaxRot above 1.4, CheckDiagonal above 1.41, Eurocode and EE above 1.5, and the two
// reinforcement flags, which no reader takes) and the empty lists.
inline std::wstring EmptyModelSections(int version) {
    const double v = version / 100.0;
    std::wostringstream settings;
    ReportSettings().WriteSettings(settings);
    const std::wstring globals = std::wstring(L"0.005  1  0  0  ") + (v > 1.2 ? L"10  " : L"") +
                                 (v > 1.52 ? L"1  " : L"") + (v > 1.2 ? L"1  " : L"") +
                                 (v > 1.4 ? L"0.1  0.1  " : L"") + (v > 1.41 ? L"1  " : L"") +
                                 (v > 1.5 ? L"1  1  " : L"") + L"1  1";
    return L"\r\n\r\n\r\n[PROJECT]\r\nElement Description\r\nDEFAULT\r\nDEFAULT\r\n\r\n[PROTOCOL]\r\n" +
           std::wstring(v > 1.1 ? L"l1\r\nl2\r\nl3\r\n" : L"l1\r\n") + settings.str() + L"\r\n[GLOBALS]\r\n" +
           (v > 1.71 ? L"g1\r\ng2\r\n" : L"g1\r\n") + globals + L"\r\n\r\n" + EmptyModelLists(version);
}
