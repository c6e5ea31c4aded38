#pragma once

namespace platform {

// Teaches the toolkit's accessibility layer the platform's own controls: speed buttons as push
// buttons, labels as static text, the picture as a graphic and shapes as decorations. Safe to
// call more than once.
void InstallPlatformAccessibility();

} // namespace platform
