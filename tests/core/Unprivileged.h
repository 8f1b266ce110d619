// Runs a check in a forked child without the rights of root, so that tests of permission failures also run
// where the tests run as root (CI): permissions do not bind root.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// The user and group ids of "nobody" on Debian.
constexpr uid_t UnprivilegedUser = 65534;
constexpr gid_t UnprivilegedGroup = 65534;

// Runs body in a child process: as the user nobody when this process is root, else as this user. body gives
// the text of every check that failed, empty when all held; RunUnprivileged passes it back. Nothing when the
// child could not give up root's rights (the caller skips the test then).
inline std::optional<std::string> RunUnprivileged(const std::function<std::string()>& body) {
    int channel[2];
    if (::pipe(channel) != 0)
        return std::string("no pipe");
    const pid_t child = ::fork();
    if (child < 0)
        return std::string("no fork");
    if (child == 0) {
        ::close(channel[0]);
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(UnprivilegedGroup) != 0 ||
                                 ::setuid(UnprivilegedUser) != 0 || ::geteuid() == 0))
            ::_exit(77);
        const std::string failures = body();
        std::size_t done = 0;
        while (done < failures.size()) {
            const ssize_t n = ::write(channel[1], failures.data() + done, failures.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string failures;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        failures.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        failures += "the child ended abnormally (status " + std::to_string(status) + ")";
    return failures;
}
