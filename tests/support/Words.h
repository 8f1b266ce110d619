// The white-space separated words of a line, as the readers of the settings lines take them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::wstring> Words(const std::wstring& line) {
    std::wistringstream in(line);
    std::vector<std::wstring> words;
    for (std::wstring word; in >> word;)
        words.push_back(word);
    return words;
}
