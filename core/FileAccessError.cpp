// The file-access message. Linux has no share modes: an advisory exclusive lock held by another process
// stands in for a sharing violation.
#include "core/FileAccessError.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/MessageDlg.h"
#include "platform/sys/FileSystem.h"
#include "platform/sys/Translation.h"
#include "platform/sys/Utf8.h"

namespace {

constexpr std::size_t kMaxErrorText = 1024;

// Why path cannot be opened for reading and writing; empty when it can.
std::wstring ProbeFailure(const std::wstring& path) {
    if (path.find(L'\0') != std::wstring::npos)
        return path + L": " + FromUtf8(std::strerror(EINVAL));
    // The program opens regular files only. For a folder the system's reason says so; a pipe or a device
    // would open.
    const PathKind kind = KindOfPath(path);
    if (kind == PathKind::Other)
        return path + L": not a regular file";
    if (kind != PathKind::Missing && kind != PathKind::Regular && kind != PathKind::Directory)
        return path + L": " + DescribePathKind(kind) + L", not a regular file";
    // No creation; O_NONBLOCK keeps a FIFO or device from holding the probe up.
    const int fd = ::open(ToUtf8(path).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return path + L": " + FromUtf8(std::strerror(errno));
    std::wstring failure;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        failure = L"Encountered a sharing violation while accessing " + path + L".";
    ::close(fd);
    return failure;
}

} // namespace

void ReportFileAccessError(std::wstring path) {
    std::wstring failure = ProbeFailure(path);
    if (failure.empty()) {
        ShowMessage(FillIn(TranslateText("Messages", "Could not access %s!"), L"%s", path));
        return;
    }
    if (failure.size() > kMaxErrorText)
        failure.resize(kMaxErrorText);
    ShowMessage(std::move(failure));
}

void ReportFileError(const std::wstring& path, int error) {
    std::wstring text = path + L": " + FromUtf8(std::strerror(error));
    if (text.size() > kMaxErrorText)
        text.resize(kMaxErrorText);
    ShowMessage(std::move(text));
}

void ReportFileTooLarge(const std::wstring& path, std::uintmax_t size, std::uintmax_t limit) {
    ShowMessage(L"The document " + path + L" has " + std::to_wstring(size) +
                L" bytes, more than the largest document the program can hold (" + std::to_wstring(limit) +
                L" bytes).");
}
