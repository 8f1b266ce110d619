// Shared pieces of the result and design chapters of the report page: the kinds and names of result rows,
// the number format of a table stream, the program-wide settings the chapters read, and the anchor of a
// table set, written once however many tables the set holds.
#pragma once

#include <ios>
#include <ostream>
#include <string>
#include <utility>

#include "core/Globals.h"

class FrameModel;

// The settings the result chapters read, at call time.
inline bool ForcesInKN() {
    return Globals.kN;
}
// Forces and moments of the tables: as stored in kN and kNm, or in N and Nm.
inline double ForceFactor() {
    return ForcesInKN() ? 1.0 : 1000.0;
}
// "E-E": steel checked by stresses only, else by its plastic resistances.
inline bool IsElasticElastic() {
    return Globals.EE;
}

// A result row: the load cases, the minimum and the maximum envelope, then the combinations.
enum class RowKind { LoadCase, Minimum, Maximum, Combination };
RowKind KindOfRow(const FrameModel& model, int row);
// The load case's or the combination's name of the row, as stored (empty for the envelope rows).
std::wstring RowName(const FrameModel& model, int row);
// The anchor of a table set of the row: the load-case prefix or the combination prefix followed by the
// row's name, the minimum envelope's fixed name; empty for the maximum envelope.
std::wstring RowAnchorName(const FrameModel& model, int row, const std::wstring& loadCasePrefix,
                           const std::wstring& combinationPrefix, const std::wstring& minimumName);

// Fixed-point numbers with the decimal point always shown and the given decimals.
inline void SetNumberFormat(std::wostream& out, int decimals) {
    out << std::fixed << std::showpoint;
    out.precision(decimals);
}

// Sets the stream's decimals while it lives and puts the previous ones back.
class DecimalsScope {
public:
    DecimalsScope(std::wostream& out, int decimals) : stream(out), saved(out.precision(decimals)) {}
    ~DecimalsScope() { stream.precision(saved); }
    DecimalsScope(const DecimalsScope&) = delete;
    DecimalsScope& operator=(const DecimalsScope&) = delete;

private:
    std::wostream& stream;
    std::streamsize saved;
};

// The link target of one table set (the element tables of one row, the tables of an envelope): the first
// table written carries it in its caption, so a set of many tables has one target, and a set whose tables
// are all left out still gets one where it would have stood. A set without a name (the maximum envelope)
// has neither captions nor target.
class SetAnchor {
public:
    explicit SetAnchor(std::wstring name) : anchor(std::move(name)) {}
    SetAnchor(const SetAnchor&) = delete;
    SetAnchor& operator=(const SetAnchor&) = delete;

    bool HasName() const { return !anchor.empty(); }
    // The caption of the next table: the anchor around a non-breaking space for the first, the space alone
    // for the others; nothing for a set without a name.
    std::wstring Caption();
    // The content of the next caption without the caption element: the anchor the first time, the space
    // after.
    std::wstring Take();
    // The target alone, when no table took it.
    void Close(std::wostream& out);

private:
    std::wstring anchor;
    bool written = false;
};

// The mark of a check: holds or fails.
const std::wstring& CheckMark(bool holds);
// The mark of a steel cross-section check: none for a class-4 place whose check holds.
const std::wstring& SteelCheckMark(double sectionClass, double check);
// A worked check's ending for the ratio r: " < 1.00 " and the check mark up to 1 (within 1e-9), else
// " > 1.00 " and the cross.
std::wstring Verdict(double ratio);
