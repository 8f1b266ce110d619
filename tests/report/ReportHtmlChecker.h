// Runs tests/report/check_report_html.py, the html5lib check of written report files, with the system's
// Python (VELMORA_PYTHON3, which the test target defines).
#pragma once

#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

// Runs the checker with arguments (no shell); its output and whether it succeeded.
inline bool RunReportChecker(const std::vector<std::string>& arguments, std::string& output) {
    std::vector<std::string> command = {VELMORA_PYTHON3, std::string(VELMORA_SOURCE_DIR) +
                                                             "/tests/report/check_report_html.py"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : command)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], 1);
        ::dup2(pipeEnds[1], 2);
        ::close(pipeEnds[0]);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
