#pragma once

// Teaches the toolkit's accessibility layer the custom controls: colour buttons as push
// buttons, the adjuster as a spin box, the gradient label as static text, bevels and the shape
// control as decorations. Safe to call more than once.
namespace controls {

void InstallControlsAccessibility();

} // namespace controls
