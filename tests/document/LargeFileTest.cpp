// Opening large files: what a file is comes from its first bytes, a file beyond the largest document is
// refused with a message that says so, and a file that is read is read once, in memory of about twice its
// size (two bytes of a code unit held as a four-byte character).
#include "tests/document/DocumentTestSupport.h"

#include "core/TextStream.h"

#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A value of /proc/self/status ("VmRSS", "VmHWM") in bytes; -1 when it cannot be read.
long long StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(key + ":"))
            return std::stoll(line.substr(key.size() + 1)) * 1024;
    return -1;
}

// Sets the process's peak resident memory back to what it holds now; false when the system does not allow it.
bool ResetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.close();
    return clear.good() && StatusBytes("VmHWM") >= 0;
}

// A file of size bytes that begins with start; the rest is a hole (zero bytes), or, with blankLines, UTF-16
// line ends.
fs::path FileOf(const std::string& name, const std::string& start, std::uintmax_t size, bool blankLines) {
    const fs::path path = TempPath(name);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << start;
        if (blankLines) {
            const std::string block = Utf16Bytes(std::wstring(1 << 15, L'\n'));
            for (std::uintmax_t written = start.size(); written + block.size() <= size;
                 written += block.size())
                out << block;
        }
    }
    fs::resize_file(path, size);
    return path;
}

class LargeFileTest : public DocumentTest {};

} // namespace

TEST_F(LargeFileTest, WhatAFileIsComesFromItsFirstBytes) {
    if (!ResetPeakMemory())
        GTEST_SKIP() << "the system keeps no resettable peak of resident memory";
    // The GUI texts are loaded before anything is measured.
    const fs::path picture = TempPath("small.png");
    WriteBytes(picture, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    EXPECT_FALSE(NewDocument()->OnOpenDocument(PathOf(picture)));
    const std::string header = Utf16Bytes(L"Unicode Data File for Velmora.\r\n");
    const std::uintmax_t beyond = MaxTextFileBytes + 2;
    constexpr std::uintmax_t Read = std::uintmax_t(64) << 20;
    struct Case {
        const char* what;
        fs::path path;
        std::wstring said; // a part of the one message
        long long memory;  // the most the opening may add to the resident memory, bytes
    };
    const Case cases[] = {
        // A small file of another kind (a picture's start): not a document, from its first bytes.
        {"small non-document", picture, GuiTextOf(107), 8 << 20},
        // A document's first line in front of a file larger than any document: refused unread.
        {"beyond the largest document", FileOf("huge.vmd", header, beyond, false),
         L"more than the largest document the program can hold", 8 << 20},
        // An 8-bit file whose conversion would be larger than any document: refused before the question.
        {"8-bit beyond half the largest document",
         FileOf("old.vmd", std::string(600, 'x'), MaxTextFileBytes / 2 + 1, false),
         L"more than the largest document the program can hold", 8 << 20},
        // 64 MB of zero bytes: no text, not read.
        {"zero bytes", FileOf("zeros.vmd", "", Read, false), GuiTextOf(107), 8 << 20},
        // 64 MB that begin like a document: read once, then refused without the document's sections.
        {"blank lines", FileOf("blank.vmd", header, Read, true), GuiTextOf(107),
         static_cast<long long>(3 * Read)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uintmax_t size = fs::file_size(c.path);
        auto doc = NewDocument();
        prompt.Clear();
        ASSERT_TRUE(ResetPeakMemory());
        const long long before = StatusBytes("VmRSS");
        EXPECT_FALSE(doc->OnOpenDocument(PathOf(c.path)));
        const long long added = StatusBytes("VmHWM") - before;
        EXPECT_LE(added, c.memory) << added / (1 << 20) << " MB for a file of " << size / (1 << 20) << " MB";
        ASSERT_EQ(prompt.Texts().size(), 1u);
        EXPECT_NE(prompt.Texts()[0].find(c.said), std::wstring::npos);
        EXPECT_EQ(fs::file_size(c.path), size);
        EXPECT_EQ(doc->GetObjectCount(), 0);
        fs::remove(c.path);
    }
}
