#pragma once

namespace platform {

// How long the pointer must rest on a control before its hint shows, for the whole program.
void SetHintPause(int milliseconds);
int HintPause();

} // namespace platform
