/*
 * Passes the line edit's text changes and focus events on to the handlers, after the toolkit's own
 * focus handling has run.
 */
#include "platform/widgets/Edit.h"

#include "platform/widgets/FocusChange.h"

namespace platform {

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { Fire(OnChange, this); });
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    FireFocusChange(OnEnter, this, event);
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    FireFocusChange(OnExit, this, event);
}

} // namespace platform
