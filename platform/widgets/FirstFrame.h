#pragma once

#include <functional>

namespace platform {

// Runs `action` once, as soon as the first window of the program has been painted and put on
// the screen: for work that the first frame does not need and should not wait for.
void RunAfterFirstFrame(std::function<void()> action);

} // namespace platform
