#pragma once

#include <QString>

// How this session lets a program take a colour from the screen: by reading the screen itself
// and laying the loupe over a still image of it, through the desktop portal's own picker, or not
// at all. The exchange's button, its status line and the command line all ask here.
enum class TScreenPickRoute { Loupe, Portal, None };

TScreenPickRoute ScreenPickRoute();

// Why the screen cannot be picked from, or nothing when it can.
QString ScreenPickProblem();
