// Record helpers shared by the drawing objects and tables.
#include "drafting/RecordIO.h"

#include "core/ProgramPaths.h"
#include "core/ObjectVector.h"
#include "core/TextStream.h"

#include <istream>
#include <limits>

std::wstring ReadNextLine(std::wistream& in) {
    in.ignore(std::numeric_limits<std::streamsize>::max(), L'\n');
    return ReadLineCut(in);
}

void ReadAttributeIndex(std::wistream& in, int& index) {
    ReadFileInt(in, index, 0, ObjectVector<int>::MaxCount - 1);
}
