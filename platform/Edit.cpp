/*
 * Passes text changes and focus moves on to the OnChange, OnEnter and OnExit handlers, the focus
 * ones after QLineEdit's own handling.
 */
#include "platform/Edit.h"

namespace platform {

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { Fire(OnChange, this); });
}

void TEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    Fire(OnEnter, this);
}

void TEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    Fire(OnExit, this);
}

} // namespace platform
