/*
 * Forks a child that sends its output to the given files, gives up root if it has it, and exits
 * with the body's return value, which the parent waits for and returns.
 */
#include "tests/unprivileged.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

int runUnprivileged(const std::filesystem::path& errFile, const std::function<int()>& body,
                    const std::filesystem::path& outFile) {
    const pid_t child = fork();
    if (child == 0) {
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        dup2(err, STDERR_FILENO);
        if (!outFile.empty()) {
            dup2(::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666), STDOUT_FILENO);
        }
        // The files are opened before this, while root can still create them. The group is changed
        // first, because setgid would be refused once setuid has given up root.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(99);
        }
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal has no exit status, so it is reported as 100.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}
