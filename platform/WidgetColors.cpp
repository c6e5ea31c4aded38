/*
 * Sets and reads a widget's colours through its palette. The setters change a copy of the palette
 * and hand it back, leaving the other roles as they were.
 */
#include "platform/WidgetColors.h"

#include <QPalette>
#include <QWidget>

namespace platform {

void SetBackgroundColor(QWidget &widget, TColor color)
{
    QPalette palette = widget.palette();
    const QColor qcolor = ToQColor(color);
    // Widgets paint their background from different roles, so all three get the same colour.
    palette.setColor(QPalette::Window, qcolor);
    palette.setColor(QPalette::Base, qcolor);
    palette.setColor(QPalette::Button, qcolor);
    widget.setPalette(palette);
    // Without this, a plain child widget would not paint its Window colour.
    widget.setAutoFillBackground(true);
}

void SetTextColor(QWidget &widget, TColor color)
{
    QPalette palette = widget.palette();
    const QColor qcolor = ToQColor(color);
    palette.setColor(QPalette::WindowText, qcolor);
    palette.setColor(QPalette::Text, qcolor);
    palette.setColor(QPalette::ButtonText, qcolor);
    widget.setPalette(palette);
}

// Gives plain RGB, even if the colour was set as a system colour.
TColor BackgroundColor(const QWidget &widget) { return FromQColor(widget.palette().color(QPalette::Window)); }

TColor TextColor(const QWidget &widget) { return FromQColor(widget.palette().color(QPalette::WindowText)); }

} // namespace platform
