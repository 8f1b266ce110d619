// ModelRecord: reading and writing the values of the model's records in the document file and the catalogue
// files: names as single words, flags only as 0 or 1, whole-line texts within the line limit of the readers,
// the file version the record readers test, and the section classes by type code.
#pragma once

#include "core/ProgramPaths.h"
#include "core/TextStream.h"

#include <iosfwd>
#include <memory>
#include <string>

class Section;

namespace ModelRecord {

// What an empty name is written as: the kind's default-name form with the number 0, which the default names
// (numbered from 1) never take; materials and sections write "null" as the section records do.
inline constexpr wchar_t EmptyNodeName[] = L"N00";
inline constexpr wchar_t EmptyBeamName[] = L"FE00";
inline constexpr wchar_t EmptyLoadCaseName[] = L"LC00";
inline constexpr wchar_t EmptyCombinationName[] = L"LCB00";
inline constexpr wchar_t EmptyMaterialName[] = L"null";
inline constexpr wchar_t EmptySectionName[] = L"null";

// The version of the file being read (the program paths' file version).
double FileVersion();

// name as one word (core/TextStream.h).
using ::FileWord;

// text as one line that ReadLine takes back whole (core/TextStream.h).
using ::LineText;

// Each read stores into target only when it succeeds; a failed read leaves the stream failed. A number is a
// whole word (ReadFileInt, ReadFileReal), and a real number beyond MaxFileReal in magnitude fails the stream.
bool ReadWord(std::wistream& in, std::wstring& target);
bool ReadReal(std::wistream& in, double& target);
bool ReadInt(std::wistream& in, int& target);
// A flag is "0" or "1"; any other value fails the stream.
using ::ReadFlag;
// A whole line as ReadLineCut gives it: an over-long line is cut, and the cut noted on the stream.
bool ReadTextLine(std::wistream& in, std::wstring& target);
// Drops the rest of the current line, however long it is.
void SkipLine(std::wistream& in);
// Takes the rest of a record's line; in a file of the current layout, whose lines hold exactly the values
// read, a value left on it is noted on the stream.
void EndRecordLine(std::wistream& in);
// Skips white space; true when the stream holds no further character (a clean end of a list).
bool AtEnd(std::wistream& in);
// The first white-space separated word of the stream, at most maxUnits characters (a longer word gives its
// first maxUnits + 1 characters, which match no tag).
std::wstring ReadTag(std::wistream& in, std::size_t maxUnits = 32);

// A new section of the class of a document type code (0, 2 to 10, 20, 22); null for any other code.
std::unique_ptr<Section> NewSectionOfType(int type);

// The file version in effect while it lives (core/ProgramPaths.h).
using ::ScopedFileVersion;

} // namespace ModelRecord
