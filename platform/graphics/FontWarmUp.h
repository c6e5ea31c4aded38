#pragma once

#include <QString>
#include <QStringList>

#include <thread>
#include <vector>

namespace platform {

// The first font lookup of a process reads the system's font configuration and font cache,
// a fifth of the window's start, and every face the window names but the system lacks under
// that name costs the toolkit a sort of all fonts. This does both on a thread of its own
// while the toolkit starts and connects to the display: it reads the configuration and finds
// the installed family for each of the window's face names (platform/graphics/InstalledFaces),
// and for the generic family that desktops without a font setting of their own give the
// toolkit's default font, which every line edit lays out once before it takes its own font.
class TFontWarmUp {
public:
    explicit TFontWarmUp(QStringList faceNames);
    ~TFontWarmUp();
    TFontWarmUp(const TFontWarmUp &) = delete;
    TFontWarmUp &operator=(const TFontWarmUp &) = delete;

    // Waits for the thread, then has fonts ask for the families it found, those the toolkit
    // knows, the default font among them. Call it once the application object exists and
    // before the toolkit looks up its first font, which would otherwise read the configuration
    // a second time beside the thread.
    void UseFaces();

private:
    void Join();
    static void UseInstalledDefaultFamily();

    QStringList faceNames_;
    std::vector<QString> families_;
    std::thread thread_;
};

} // namespace platform
