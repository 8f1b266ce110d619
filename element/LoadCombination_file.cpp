// LoadCombination: its two-line record in the [LOADCOMBINATIONS] section of the document file.
#include <istream>
#include <ostream>

#include "element/LoadCombination.h"
#include "sections/ModelRecord.h"

using namespace ModelRecord;

// Lists of different lengths cannot be paired: such a combination is written without entries.
void LoadCombination::WriteText(std::wostream& out) const {
    const int n = CountsAgree() ? GetCount() : 0;
    out << FileWord(Name, EmptyCombinationName) << L"  " << LimitState << L"  " << gammaM << L"  " << kmod
        << L"  " << n;
    for (int i = 0; i < n; ++i)
        out << L' ' << FileWord(*LoadCaseNames.GetAt(i), EmptyLoadCaseName) << L' ' << *Factors.GetAt(i);
    out << L"\r\n" << LineText(Comments) << L"\r\n";
}

// The entries are appended as they stand, a repeated load case included, so that the record reads back as
// written; a negative count is a damaged record. Pairs beyond the count are left on the line (EndRecordLine).
void LoadCombination::ReadText(std::wistream& in) {
    ReadWord(in, Name);
    ReadInt(in, LimitState);
    ReadReal(in, gammaM);
    ReadReal(in, kmod);
    int n = 0;
    if (!ReadInt(in, n))
        return;
    if (n < 0) {
        in.setstate(std::ios::failbit);
        return;
    }
    for (int i = 0; i < n; ++i) {
        std::wstring name;
        double factor = 0.0;
        if (!ReadWord(in, name) || !ReadReal(in, factor))
            return;
        // Both lists have the same count and so the same room: a full list refuses both.
        if (LoadCaseNames.Add(name))
            Factors.Add(factor);
    }
    EndRecordLine(in);
    ReadTextLine(in, Comments);
}
