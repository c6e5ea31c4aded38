/*
 * Forks, drops root in the child, and carries the body's result back as the child's exit status.
 */
#include "support/Unprivileged.h"

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

int RunUnprivileged(const std::function<int()> &body)
{
    const pid_t child = fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        // The group changes first, because after setuid the process may no longer change it.
        if (geteuid() == 0 && (setgid(nobody) != 0 || setuid(nobody) != 0))
            _exit(125);
        _exit(body());
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace testsupport
