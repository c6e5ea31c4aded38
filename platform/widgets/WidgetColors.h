#pragma once

#include "platform/core/Color.h"

class QWidget;

namespace platform {

// Colours of the toolkit's own controls as the window sets them: the background behind a
// control's content, and the colour of its text.
void SetBackgroundColor(QWidget &widget, TColor color);
void SetTextColor(QWidget &widget, TColor color);
TColor BackgroundColor(const QWidget &widget);
TColor TextColor(const QWidget &widget);

} // namespace platform
