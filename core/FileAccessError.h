// The one message for a text file whose stream could not be opened.
#pragma once

#include <string>

// Explains to the user why path could not be opened: "Could not access <path>!" when the file itself can be
// opened for reading and writing, else the system's reason for the failure. Shows one message (ShowMessage)
// and returns when it has been closed; never blocks on the file and never throws.
void ReportFileAccessError(std::wstring path);

// The message of a file operation that failed with the system's error number error: the path and the
// system's reason.
void ReportFileError(const std::wstring& path, int error);
