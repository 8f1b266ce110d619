// Writing an exported file: the bytes as a new file at the user's path, with the program's messages.
#pragma once

#include <string>

// Writes bytes to path, truncating an existing file. Shows the file-access message when the file cannot be
// opened and "The file <path> could not be written completely." when writing or closing fails; true when
// the whole file was written.
bool WriteExchangeFile(const std::wstring& path, const std::string& bytes);
