/*
 * Answers accessibility queries for the credits panel by parsing its raw lines afresh at each
 * request for the description, so no second copy of the text has to be kept in step.
 */
#include "platform/credits/CreditsAccessible.h"

#include "platform/credits/CreditsLine.h"
#include "platform/credits/ScrollingCredits.h"

namespace platform {

TCreditsAccessible::TCreditsAccessible(TScrollingCredits *credits) : QAccessibleWidget(credits, QAccessible::StaticText) {}

TScrollingCredits *TCreditsAccessible::Credits() const { return static_cast<TScrollingCredits *>(widget()); }

QString TCreditsAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Description)
        return QAccessibleWidget::text(kind);
    QStringList lines;
    for (const QString &line : Credits()->Credits())
        lines += ParseCreditsLine(line).Text;
    // Trimming takes blank lines off both ends; those between paragraphs stay.
    return lines.join(u'\n').trimmed();
}

QAccessible::State TCreditsAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.invisible = state.invisible || !Credits()->Visible();
    return state;
}

} // namespace platform
