// Helpers of the drawing objects' records in the document file: flags as 0 and 1, and text lines kept within
// what ReadLine reads back.
#pragma once

#include "core/ProgramPaths.h"
#include "core/TextStream.h"

#include <iosfwd>
#include <string>

inline int Flag(bool value) {
    return value ? 1 : 0;
}

// The longest text, in UTF-16 code units, that a record line can hold and ReadLine read back whole: the
// reader's limit counts the CR of the line end.
constexpr std::size_t MaxRecordLine = ReadLineMaxUnits - 1;

// The longest leading part of text that fits in maxUnits UTF-16 code units, never splitting a character.
std::wstring FitToUtf16Units(const std::wstring& text, std::size_t maxUnits = MaxRecordLine);

// The rest of the current line is dropped, then the next line is read with ReadLine.
std::wstring ReadNextLine(std::wistream& in);

// Reads an attribute index: one that no attribute table can reach (negative, or beyond the tables' room)
// fails the stream, so that no index read from a file can overflow when an offset is added to it.
void ReadAttributeIndex(std::wistream& in, int& index);
