/*
 * Reads and writes a widget's colours through its palette. The setters change a copy and set it
 * back, so roles they do not name keep their colours; the getters read one role of the active
 * group, which the matching setter also writes.
 */
#include "platform/widgets/WidgetColors.h"

#include <QPalette>
#include <QWidget>

namespace platform {

void SetBackgroundColor(QWidget &widget, TColor color)
{
    QPalette palette = widget.palette();
    const QColor qcolor = ToQColor(color);
    palette.setColor(QPalette::Window, qcolor);
    palette.setColor(QPalette::Base, qcolor);
    palette.setColor(QPalette::Button, qcolor);
    widget.setPalette(palette);
    // A plain child widget does not fill its own background from the palette unless this is on.
    widget.setAutoFillBackground(true);
}

// The disabled look keeps the toolkit's greyed text, so that a disabled control shows it.
void SetTextColor(QWidget &widget, TColor color)
{
    QPalette palette = widget.palette();
    const QColor qcolor = ToQColor(color);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, qcolor);
    widget.setPalette(palette);
}

TColor BackgroundColor(const QWidget &widget)
{
    return FromQColor(widget.palette().color(QPalette::Active, QPalette::Window));
}

TColor TextColor(const QWidget &widget)
{
    return FromQColor(widget.palette().color(QPalette::Active, QPalette::WindowText));
}

} // namespace platform
