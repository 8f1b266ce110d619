// The language files and the required list, read as the program reads them.
#include "tests/language/LanguageFileReader.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/TextStream.h"
#include "platform/sys/Utf8.h"

namespace {
const std::string kLanguageDir = std::string(VELMORA_SOURCE_DIR) + "/resources/language/";
} // namespace

const char* const kLanguageSuffixes[6] = {"en", "de", "sr", "cn", "it", "es"};

std::map<std::string, std::vector<Required>> ReadRequiredList() {
    std::map<std::string, std::vector<Required>> list;
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/language/required_numbers.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string kind;
        Required entry;
        // Skips blank lines, lines whose first word starts with # and lines whose second word is
        // not a number.
        if (!(words >> kind) || kind[0] == '#' || !(words >> entry.number))
            continue;
        // Marks may come in any order and unknown ones are ignored. "followed-by=" is 12
        // characters long, so "followed-by=:" yields the colon; with nothing after the equals
        // sign, at(0) throws.
        for (std::string mark; words >> mark;) {
            if (mark == "plain")
                entry.plain = true;
            else if (mark.starts_with("followed-by="))
                entry.followedBy = FromUtf8(mark.substr(12)).at(0);
        }
        list[kind].push_back(entry);
    }
    return list;
}

LanguageFile ReadLanguageFile(const std::string& name) {
    LanguageFile file;
    std::wifstream in;
    file.opened = OpenUtf16File(in, FromUtf8(kLanguageDir + name));
    if (!file.opened)
        return file;
    in >> file.firstWord;
    // Drops the rest of the first line, so texts[0] is the file's second line and an index is the
    // text number.
    ReadLine(in);
    while (!in.eof()) {
        std::wstring text = ReadLine(in);
        // A failure before the end of the file counts as an overlong line; the texts from there on
        // are missing.
        if (in.fail()) {
            file.overlongLine = !in.eof();
            break;
        }
        file.texts.push_back(text);
    }
    return file;
}

std::string LanguageFileBytes(const std::string& name) {
    // Binary mode keeps CR LF and zero bytes as stored; a file that cannot be opened gives an
    // empty string.
    std::ifstream in(kLanguageDir + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path ShippedProgramFolder() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "velmora-language-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in pattern, so the path is built only
    // afterwards.
    if (!::mkdtemp(pattern.data()))
        return {};
    const fs::path folder(pattern);
    // Removing the folder deletes these links, not their targets, but writing through one changes
    // the source tree. A failed link is ignored and its entry is absent.
    for (const char* data : {"language", "material", "section", "design"}) {
        std::error_code error;
        fs::create_directory_symlink(fs::path(VELMORA_SOURCE_DIR) / "resources" / data, folder / data, error);
    }
    return folder;
}
