#include "platform/widgets/TextAccessible.h"

#include "platform/widgets/SpeedButton.h"

#include <QWidget>

namespace platform {

TTextAccessible::TTextAccessible(QWidget *control, std::function<QString()> text)
    : QAccessibleWidget(control, QAccessible::StaticText), text_(std::move(text))
{
}

QString TTextAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return CaptionText(text_()).simplified();
    return QAccessibleWidget::text(kind);
}

} // namespace platform
