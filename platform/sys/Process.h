// Starting external programs (the report browser, viewers, the program itself for a language change) without
// waiting for them, as the application code sees it without Qt. The GUI installs the real starter.
#pragma once

#include "platform/sys/Translation.h"

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

// Starts a program with an argument list, never through a shell, and does not wait. The result is 0 when the
// program was started, else an errno value (ENOENT: not found, EACCES: not executable, ...).
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual int StartDetached(const std::wstring& program, const std::vector<std::wstring>& arguments) = 0;
};

namespace process_detail {
inline ProcessStarter*& Installed() {
    static ProcessStarter* installed = nullptr;
    return installed;
}
} // namespace process_detail

// Makes starter (not owned) the active one; nullptr removes it. Returns the previous one.
inline ProcessStarter* InstallProcessStarter(ProcessStarter* starter) {
    return std::exchange(process_detail::Installed(), starter);
}

// Starts through the installed starter; ENOSYS when none is installed (a program without the GUI layer).
inline int StartProgram(const std::wstring& program, const std::vector<std::wstring>& arguments) {
    ProcessStarter* starter = process_detail::Installed();
    return starter ? starter->StartDetached(program, arguments) : ENOSYS;
}

// The message for a program that could not be started: "Error %d, cannot start program" in the GUI language.
inline std::wstring CannotStartProgramMessage(int error) {
    return FillIn(TranslateText("Messages", "Error %d, cannot start program"), L"%d", std::to_wstring(error));
}
