// The model's sections of a hand-written document of an older version, empty, with the legend lines and the
// lines of values that version's layout has: every document from version 1.3 on holds all fifteen.
#pragma once

#include "model/ReportSettings.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

// The default report settings as the [PROTOCOL] line of a file of the version holds them: the line written
// now without the values that the version does not have; version in hundredths.
inline std::wstring ReportSettingsLineOf(int version) {
    const double v = version / 100.0;
    std::wostringstream written;
    ReportSettings().WriteSettings(written);
    // The values that not every version holds, by their place on the line (from 1), and the version after
    // which a file holds each.
    const std::pair<int, double> since[] = {{1, 1.01},  {23, 1.62}, {27, 1.1},  {39, 1.0},
                                            {40, 1.01}, {41, 1.2},  {42, 1.39}, {43, 1.51},
                                            {44, 1.74}, {45, 1.72}, {46, 2.06}};
    std::wistringstream words(written.str());
    std::wstring line;
    std::wstring word;
    for (int place = 1; words >> word; ++place) {
        const auto* gate =
            std::find_if(std::begin(since), std::end(since),
                         [place](const std::pair<int, double>& s) { return s.first == place; });
        if (gate == std::end(since) || v > gate->second)
            line += word + L"  ";
    }
    return line + L"\r\n";
}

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

// All fifteen sections: the project texts, the default report settings of the version, the [GLOBALS] values
// of the version (snap to AutoSelfWeight, GraficsPlaces above 1.2, kN above 1.52, HoldRotation above 1.2, the
// two limits above 1.4, CheckDiagonal above 1.41, Eurocode and E-E above 1.5, then RCFixity and MinAs) and
// the empty lists.
inline std::wstring EmptyModelSections(int version) {
    const double v = version / 100.0;
    std::wstring globals = L"0.005  1  0  0  ";
    globals += v > 1.2 ? L"10  " : L"";
    globals += v > 1.52 ? L"1  " : L"";
    globals += v > 1.2 ? L"1  " : L"";
    globals += v > 1.4 ? L"0.1  0.1  " : L"";
    globals += v > 1.41 ? L"1  " : L"";
    globals += v > 1.5 ? L"1  1  " : L"";
    return L"\r\n\r\n\r\n[PROJECT]\r\nElement Description\r\nDEFAULT\r\nDEFAULT\r\n\r\n[PROTOCOL]\r\n" +
           std::wstring(v > 1.1 ? L"l1\r\nl2\r\nl3\r\n" : L"l1\r\n") + ReportSettingsLineOf(version) +
           L"\r\n[GLOBALS]\r\n" + (v > 1.71 ? L"g1\r\ng2\r\n" : L"g1\r\n") + globals + L"1  1\r\n\r\n" +
           EmptyModelLists(version);
}
