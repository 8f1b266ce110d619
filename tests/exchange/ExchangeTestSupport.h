// Helpers of the exchange tests: a new document with a plane test view in a folder of its own, DXF text built
// from group code/value pairs, and the Python programs that read the exports back and write files to import.
#pragma once

#include "document/CDravDoc.h"
#include "tests/document/DocumentTestSupport.h"
#include "tests/drafting/DraftingFixtures.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using DxfPairList = std::vector<std::pair<int, std::string>>;

// The pairs as DXF lines ended by CR LF.
std::string DxfLines(const DxfPairList& pairs);
// A whole file: an empty header, the tables, an empty block section, the entities and EOF.
std::string DxfDocument(const DxfPairList& tables, const DxfPairList& entities);

class ExchangeTest : public DocumentTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file of the test's folder.
    std::filesystem::path File(const std::string& name) const { return folder / name; }
    // The names in the test's folder.
    std::vector<std::string> FolderListing() const;

    std::unique_ptr<CDravDoc> doc;
    TestView view{nullptr};
    std::filesystem::path folder;
};

// Runs the Python program tests/exchange/<script> with the arguments; its standard output in output. False
// when the interpreter or one of the modules is missing (the reason in output) or the program failed.
bool RunPython(const std::string& script, const std::vector<std::string>& arguments, std::string& output);
// Whether Debian's python3 can import module; the reason in why when it cannot.
bool HasPythonModule(const std::string& module, std::string& why);

// The lines of text split at LF, each without CR.
std::vector<std::string> Lines(const std::string& text);
// The fields of a line separated by tabs.
std::vector<std::string> Fields(const std::string& line);
