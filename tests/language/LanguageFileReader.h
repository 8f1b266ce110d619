// The language files of the program folder read the way the program reads them, the list of the text
// numbers the program looks up, and a program folder of the shipped data: shared by the file checks and the
// document tests.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The file suffixes of the text languages 0 to 5, in language order.
extern const char* const kLanguageSuffixes[6];

// One number of the required list and what its callers need of its text.
struct Required {
    int number = 0;
    bool plain = false;     // also shown outside the HTML report: no markup
    wchar_t followedBy = 0; // written by the caller right after the text
};

// The required list by kind ("gui", "report").
std::map<std::string, std::vector<Required>> ReadRequiredList();

// A language file as the loaders see it: its first word and the texts after the first line.
struct LanguageFile {
    bool opened = false;
    std::wstring firstWord;
    std::vector<std::wstring> texts;
    bool overlongLine = false;
};

// name is the file name in resources/language/.
LanguageFile ReadLanguageFile(const std::string& name);

// The raw bytes of a file in resources/language/.
std::string LanguageFileBytes(const std::string& name);

// A new program folder whose language files and catalogues are links to the shipped ones of this tree (a
// folder named by the process number could be one an earlier process left, linking another tree); empty
// when it cannot be made. The caller removes it.
std::filesystem::path ShippedProgramFolder();
