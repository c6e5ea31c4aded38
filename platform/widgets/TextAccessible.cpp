/*
 * Answers assistive technology by asking for the control's text at each query, so the name follows
 * the text.
 */
#include "platform/widgets/TextAccessible.h"

#include "platform/graphics/TextLayout.h"

#include <QWidget>

namespace platform {

TTextAccessible::TTextAccessible(QWidget *control, std::function<QString()> text)
    : QAccessibleWidget(control, QAccessible::StaticText), text_(std::move(text))
{
}

QString TTextAccessible::text(QAccessible::Text kind) const
{
    // A name set on the widget itself wins.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return StripPrefixes(text_()).Text.simplified();
    return QAccessibleWidget::text(kind);
}

} // namespace platform
