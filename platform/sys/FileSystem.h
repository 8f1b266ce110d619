// File-system services of the document files and catalogues: what a path names, and the replacement of a
// file's whole contents as a save needs it. POSIX; no Qt.
#pragma once

#include <string>

enum class PathKind { Missing, Regular, Directory, NamedPipe, Device, Socket, Other };

// What path names, symbolic links followed; Missing also when the system cannot tell (a dangling link, a
// folder on the way that cannot be searched: opening reports why).
PathKind KindOfPath(const std::wstring& path);

// The words of a message for a path that is neither missing nor a regular file: "a folder", "a named pipe",
// "a device", "a socket", "not a regular file".
std::wstring DescribePathKind(PathKind kind);

// Makes bytes the whole contents of the file at path, as saving a document must:
// - a symbolic link (or a chain of them) is followed, and its final target gets the bytes; the links stay;
// - an existing file keeps its mode, its owner where the system lets a new file have it, and its hard links;
// - a file that cannot be opened for writing (write-protected, on a read-only file system) is refused and
//   left as it was, and so is anything but a regular file;
// - the old contents stay until the new ones are complete on disk: the bytes go to a temporary file beside
//   the target, which then takes the target's place. A file whose links or owner that would change is
//   overwritten in place once the complete temporary copy is on disk, and gets its old contents back when
//   that fails. No temporary file stays behind.
// Returns 0, or the errno of the step that failed (EISDIR for a folder, EINVAL for another kind of path).
int ReplaceFileContents(const std::wstring& path, const std::string& bytes);
