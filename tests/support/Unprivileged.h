#pragma once

#include <functional>

namespace testsupport {

// Runs `body` in a child process without the superuser's rights (as "nobody" when the tests
// run as root), so that file permissions bind as they do for a user. Returns the body's result,
// or -1 when the child could not run or died.
int RunUnprivileged(const std::function<int()> &body);

} // namespace testsupport
