// The one message for a text file whose stream could not be opened.
#pragma once

#include <cstdint>
#include <string>

// Explains to the user why path could not be opened: "Could not access <path>!" when the file itself can be
// opened for reading and writing, else the system's reason for the failure. Shows one message (ShowMessage)
// and returns when it has been closed; never blocks on the file and never throws.
void ReportFileAccessError(std::wstring path);

// The message of a file operation that failed with the system's error number error: the path and the
// system's reason.
void ReportFileError(const std::wstring& path, int error);

// The message of a document (or other text file) of size bytes, more than limit, the largest of its kind that
// the program reads and writes (MaxTextFileBytes, core/TextStream.h, for the program's own text files).
void ReportFileTooLarge(const std::wstring& path, std::uintmax_t size, std::uintmax_t limit);
