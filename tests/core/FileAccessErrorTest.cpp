#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TemporaryFolderTest.h"
#include "Unprivileged.h"
#include "core/FileAccessError.h"
#include "platform/sys/Prompt.h"
#include "platform/sys/Utf8.h"

namespace {

class FileAccessErrorTest : public TemporaryFolderTest {
protected:
    FileAccessErrorTest() : TemporaryFolderTest("velmora-access") {}

    // Creates a file holding one line; returns its path as the program passes it.
    std::wstring MakeFile(const std::string& name) {
        const std::string path = dir + "/" + name;
        std::ofstream(path) << "data\n";
        return FromUtf8(path);
    }

    // The one text shown by ReportFileAccessError(path).
    std::wstring Shown(const std::wstring& path) {
        ScriptedPrompt script;
        ReportFileAccessError(path);
        EXPECT_EQ(script.Records().size(), 1u);
        if (script.Records().empty())
            return {};
        EXPECT_EQ(script.Records()[0].buttons, PromptButtons::Ok);
        EXPECT_EQ(script.Records()[0].caption, L"Velmora");
        return script.Records()[0].text;
    }

    static std::wstring SystemText(int error) { return FromUtf8(std::strerror(error)); }
};

TEST_F(FileAccessErrorTest, AnAccessibleFileGetsTheCouldNotAccessText) {
    const std::wstring path = MakeFile("frame.vmd");
    EXPECT_EQ(Shown(path), L"Could not access " + path + L"!");
    // A name outside ASCII reaches the file system as UTF-8 and is found.
    const std::wstring umlaut = MakeFile("Tr\xc3\xa4ger.vmd");
    EXPECT_EQ(Shown(umlaut), L"Could not access " + umlaut + L"!");
}

TEST_F(FileAccessErrorTest, FailuresShowThePathAndTheSystemReason) {
    const std::wstring missing = FromUtf8(dir) + L"/missing.vmd";
    EXPECT_EQ(Shown(missing), missing + L": " + SystemText(ENOENT));
    const std::wstring inMissingFolder = FromUtf8(dir) + L"/nofolder/frame.vmd";
    EXPECT_EQ(Shown(inMissingFolder), inMissingFolder + L": " + SystemText(ENOENT));
    const std::wstring folder = FromUtf8(dir);
    EXPECT_EQ(Shown(folder), folder + L": " + SystemText(EISDIR));
    EXPECT_EQ(Shown(L""), L": " + SystemText(ENOENT));
}

// Run as an unprivileged user where the tests run as root.
TEST_F(FileAccessErrorTest, AFileWithoutPermissionIsDenied) {
    const std::wstring path = MakeFile("unreadable.vmd");
    ASSERT_EQ(::chmod(dir.c_str(), 0755), 0);
    ASSERT_EQ(::chmod(ToUtf8(path).c_str(), 0), 0);
    const auto failures = RunUnprivileged([&] {
        ScriptedPrompt script;
        ReportFileAccessError(path);
        const std::wstring expected = path + L": " + SystemText(EACCES);
        if (script.Texts().size() != 1 || script.Texts()[0] != expected)
            return std::string("not the permission message");
        return std::string();
    });
    if (!failures)
        GTEST_SKIP() << "cannot run as an unprivileged user";
    EXPECT_EQ(*failures, "");
}

TEST_F(FileAccessErrorTest, AFileLockedByAnotherOpenIsASharingViolation) {
    const std::wstring path = MakeFile("shared.vmd");
    const int fd = ::open(ToUtf8(path).c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    EXPECT_EQ(Shown(path), L"Encountered a sharing violation while accessing " + path + L".");
    ::close(fd);
    EXPECT_EQ(Shown(path), L"Could not access " + path + L"!");
}

TEST_F(FileAccessErrorTest, AnEmbeddedNulIsNotCutShort) {
    // The part before the NUL exists; the probe must not report on that other file.
    const std::wstring existing = MakeFile("a");
    const std::wstring path = existing + std::wstring(1, L'\0') + L"b";
    EXPECT_EQ(Shown(path), path + L": " + SystemText(EINVAL));
}

TEST_F(FileAccessErrorTest, ProbingAFifoOrADeviceDoesNotBlock) {
    const std::string fifo = dir + "/pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::wstring path = FromUtf8(fifo);
    EXPECT_EQ(Shown(path), path + L": a named pipe, not a regular file");
    EXPECT_EQ(Shown(L"/dev/zero"), L"/dev/zero: a device, not a regular file");
}

TEST_F(FileAccessErrorTest, TheSystemTextIsCutAt1024Characters) {
    const std::wstring path = FromUtf8(dir) + L"/" + std::wstring(5000, L'x');
    const std::wstring text = Shown(path);
    EXPECT_EQ(text.size(), 1024u);
    EXPECT_EQ(text, path.substr(0, 1024));
}

} // namespace
