// Helpers of the exchange tests.
#include "tests/exchange/ExchangeTestSupport.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>

#include <sys/wait.h>

namespace fs = std::filesystem;

std::string DxfLines(const DxfPairList& pairs) {
    std::string text;
    for (const auto& [code, value] : pairs)
        text += std::to_string(code) + "\r\n" + value + "\r\n";
    return text;
}

std::string DxfDocument(const DxfPairList& tables, const DxfPairList& entities) {
    DxfPairList all{{0, "SECTION"}, {2, "HEADER"}, {0, "ENDSEC"}};
    all.insert(all.end(), {{0, "SECTION"}, {2, "TABLES"}});
    all.insert(all.end(), tables.begin(), tables.end());
    all.push_back({0, "ENDSEC"});
    all.insert(all.end(), {{0, "SECTION"}, {2, "BLOCKS"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "ENTITIES"}});
    all.insert(all.end(), entities.begin(), entities.end());
    all.insert(all.end(), {{0, "ENDSEC"}, {0, "EOF"}});
    return DxfLines(all);
}

void ExchangeTest::SetUp() {
    DocumentTest::SetUp();
    folder = TempPath("exchange");
    fs::create_directories(folder);
    doc = NewDocument();
    doc->SetFirstView(&view);
}

void ExchangeTest::TearDown() {
    doc->SetFirstView(nullptr);
    doc.reset();
    std::error_code error;
    fs::remove_all(folder, error);
    DocumentTest::TearDown();
}

std::vector<std::string> ExchangeTest::FolderListing() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

namespace {
// Output of a command line run by the shell; the exit status in status.
std::string Run(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return output;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    const int raw = ::pclose(pipe);
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return output;
}

std::string Quoted(const std::string& argument) {
    std::string quoted = "'";
    for (char c : argument)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
} // namespace

bool HasPythonModule(const std::string& module, std::string& why) {
    const std::string python = VELMORA_PYTHON3;
    if (python.empty()) {
        why = "python3 is not installed";
        return false;
    }
    int status = 0;
    Run(Quoted(python) + " -c " + Quoted("import " + module) + " 2>/dev/null", status);
    if (status != 0) {
        why = "the Python module " + module + " is not installed (Debian package python3-" +
              (module == "vtk" ? std::string("vtk9") : module) + ")";
        return false;
    }
    return true;
}

bool RunPython(const std::string& script, const std::vector<std::string>& arguments, std::string& output) {
    std::string command =
        Quoted(VELMORA_PYTHON3) + " " + Quoted(std::string(VELMORA_SOURCE_DIR) + "/tests/exchange/" + script);
    for (const std::string& argument : arguments)
        command += " " + Quoted(argument);
    int status = 0;
    output = Run(command + " 2>&1", status);
    return status == 0;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}
