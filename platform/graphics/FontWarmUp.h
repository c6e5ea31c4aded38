#pragma once

#include <thread>

namespace platform {

// The first font lookup of a process reads the system's font configuration and font cache,
// a fifth of the window's start. This reads them on a thread of its own while the toolkit
// starts and connects to the display, so that the window's first lookup finds them ready.
// Join before the toolkit looks up its first font: it would otherwise read them a second
// time beside this thread.
class TFontWarmUp {
public:
    TFontWarmUp();
    ~TFontWarmUp();
    TFontWarmUp(const TFontWarmUp &) = delete;
    TFontWarmUp &operator=(const TFontWarmUp &) = delete;

    void Join();

private:
    std::thread thread_;
};

} // namespace platform
