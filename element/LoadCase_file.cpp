// LoadCase: its two-line record in the [LOADCASES] section of the document file.
#include <istream>
#include <ostream>

#include "element/LoadCase.h"
#include "sections/ModelRecord.h"

using namespace ModelRecord;

void LoadCase::WriteText(std::wostream& out) const {
    out << FileWord(Name, EmptyLoadCaseName) << L"  " << LoadType << L"  " << (secondorder ? 1 : 0)
        << L"\r\n";
    out << LineText(Comments) << L"\r\n";
}

// Files before 2.04 numbered "other" 5, the code that snow has since.
void LoadCase::ReadText(std::wistream& in) {
    if (!Model)
        return;
    ReadWord(in, Name);
    if (ReadInt(in, LoadType) && FileVersion() < 2.04 && LoadType == 5)
        LoadType = Other;
    ReadFlag(in, secondorder);
    EndRecordLine(in);
    ReadTextLine(in, Comments);
}
