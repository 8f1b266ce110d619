// Helpers of the drawing objects' records in the document file: flags as 0 and 1, the next text line, and
// attribute indices.
#pragma once

#include "core/ProgramPaths.h"
#include "core/TextStream.h"

#include <iosfwd>
#include <string>

inline int Flag(bool value) {
    return value ? 1 : 0;
}

// The rest of the current line is dropped, then the next line is read with ReadLineCut.
std::wstring ReadNextLine(std::wistream& in);

// Reads an attribute index: one that no attribute table can reach (negative, or beyond the tables' room)
// fails the stream, so that no index read from a file can overflow when an offset is added to it.
void ReadAttributeIndex(std::wistream& in, int& index);
