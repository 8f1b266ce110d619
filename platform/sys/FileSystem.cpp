// The kind of a path, and replacing a file's contents without losing its mode, owner, links or old contents.
#include "platform/sys/FileSystem.h"

#include "platform/sys/Utf8.h"

#include <cerrno>
#include <chrono>
#include <random>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file descriptor closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd; }
    void Reset(int other) {
        Close();
        fd = other;
    }
    bool IsOpen() const { return fd >= 0; }
    // 0 or the errno of close, which may report a write that failed late.
    int Close() {
        if (fd < 0)
            return 0;
        const int result = ::close(fd);
        fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int fd;
};

// The final target of path, symbolic links followed one by one (relative ones from their own folder); the
// target need not exist yet. ELOOP for a chain of more than 40 links.
int ResolveLinks(std::string path, std::string& target) {
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = path;
            return 0;
        }
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0)
            return errno;
        link.resize(static_cast<std::size_t>(n));
        if (link.empty())
            return ENOENT;
        if (link[0] == '/') {
            path = link;
        } else {
            const std::size_t slash = path.rfind('/');
            path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + link;
        }
    }
    return ELOOP;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes all of bytes at offset; 0 or the errno.
int WriteAll(int fd, const std::string& bytes, off_t offset) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

int ReadAll(int fd, std::string& bytes) {
    bytes.clear();
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return 0;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// The complete new contents in a new file beside target, readable by its owner only until it gets its mode,
// and synced to disk. Leaves temporary empty on failure.
int WriteTemporary(const std::string& target, const std::string& bytes, std::string& temporary) {
    temporary.clear();
    std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                        static_cast<unsigned>(::getpid()));
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    Descriptor fd;
    std::string name;
    for (int attempt = 0; attempt < 100 && !fd.IsOpen(); ++attempt) {
        name = target + ".";
        for (int i = 0; i < 6; ++i)
            name += letters[random() % (sizeof letters - 1)];
        name += ".tmp";
        fd.Reset(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!fd.IsOpen() && errno != EEXIST)
            return errno;
    }
    if (!fd.IsOpen())
        return EEXIST;
    int error = WriteAll(fd.Get(), bytes, 0);
    if (error == 0 && ::fsync(fd.Get()) != 0)
        error = errno;
    if (const int closed = fd.Close(); error == 0)
        error = closed;
    if (error != 0) {
        ::unlink(name.c_str());
        return error;
    }
    temporary = name;
    return 0;
}

void SyncFolder(const std::string& folder) {
    Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.IsOpen())
        ::fsync(fd.Get());
}

// Overwrites the file in place with bytes; on failure its old contents are written back. 0 or the errno.
int OverwriteInPlace(const std::string& target, const std::string& bytes) {
    Descriptor fd(::open(target.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.IsOpen())
        return errno;
    std::string old;
    if (const int error = ReadAll(fd.Get(), old); error != 0)
        return error;
    // Space for the longer text first, so that the writing itself cannot run out of it.
    if (bytes.size() > old.size()) {
        const int error = ::posix_fallocate(fd.Get(), 0, static_cast<off_t>(bytes.size()));
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL) {
            ::ftruncate(fd.Get(), static_cast<off_t>(old.size()));
            return error;
        }
    }
    int error = WriteAll(fd.Get(), bytes, 0);
    if (error == 0 && ::ftruncate(fd.Get(), static_cast<off_t>(bytes.size())) != 0)
        error = errno;
    if (error == 0 && ::fsync(fd.Get()) != 0)
        error = errno;
    if (error != 0) {
        WriteAll(fd.Get(), old, 0);
        ::ftruncate(fd.Get(), static_cast<off_t>(old.size()));
        ::fsync(fd.Get());
        return error;
    }
    return fd.Close();
}

} // namespace

PathKind KindOfPath(const std::wstring& path) {
    if (path.find(L'\0') != std::wstring::npos)
        return PathKind::Missing;
    struct stat st;
    if (::stat(ToUtf8(path).c_str(), &st) != 0)
        return PathKind::Missing;
    if (S_ISREG(st.st_mode))
        return PathKind::Regular;
    if (S_ISDIR(st.st_mode))
        return PathKind::Directory;
    if (S_ISFIFO(st.st_mode))
        return PathKind::NamedPipe;
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return PathKind::Device;
    if (S_ISSOCK(st.st_mode))
        return PathKind::Socket;
    return PathKind::Other;
}

std::wstring DescribePathKind(PathKind kind) {
    switch (kind) {
    case PathKind::Directory:
        return L"a folder";
    case PathKind::NamedPipe:
        return L"a named pipe";
    case PathKind::Device:
        return L"a device";
    case PathKind::Socket:
        return L"a socket";
    default:
        return L"not a regular file";
    }
}

int ReplaceFileContents(const std::wstring& path, const std::string& bytes) {
    if (path.empty() || path.find(L'\0') != std::wstring::npos)
        return path.empty() ? ENOENT : EINVAL;
    std::string target;
    if (const int error = ResolveLinks(ToUtf8(path), target); error != 0)
        return error;
    struct stat st;
    const bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT)
        return errno;
    if (exists && !S_ISREG(st.st_mode))
        return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    if (exists) {
        // The permission to write the file itself, not only its folder, is what a save needs.
        Descriptor probe(::open(target.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
        if (!probe.IsOpen())
            return errno;
    }

    std::string temporary;
    const int temporaryError = WriteTemporary(target, bytes, temporary);
    if (temporaryError != 0 && !exists)
        return temporaryError;
    if (temporaryError != 0 && temporaryError != EACCES && temporaryError != EPERM && temporaryError != EROFS)
        return temporaryError;
    // Without a temporary file (a folder that may not be written) only the file itself can be written.
    bool inPlace = temporary.empty() || (exists && st.st_nlink > 1);
    if (!inPlace && exists && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()))
        inPlace = ::chown(temporary.c_str(), st.st_uid, st.st_gid) != 0;
    if (!inPlace) {
        // The old file's mode, or the one a new file gets: 0666 less the umask.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        const mode_t mode = exists ? st.st_mode & 07777 : 0666 & ~mask;
        if (::chmod(temporary.c_str(), mode) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            return error;
        }
    }
    if (!inPlace) {
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            const int error = errno;
            ::unlink(temporary.c_str());
            return error;
        }
        SyncFolder(FolderOf(target));
        return 0;
    }
    const int error = OverwriteInPlace(target, bytes);
    if (!temporary.empty())
        ::unlink(temporary.c_str());
    return error;
}
