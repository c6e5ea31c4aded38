/*
 * Validates each edit against the length last accepted, so that text over the limit can only get
 * shorter.
 */
#include "controls/TypingLimit.h"

#include <QLineEdit>
#include <limits>

namespace controls {

TTypingLimit::TTypingLimit(QLineEdit &edit, int limit)
    : QValidator(&edit), edit_(edit), limit_(limit), lengthBefore_(edit.text().size())
{
    edit.setValidator(this);
}

void TTypingLimit::SetText(const QString &text)
{
    // No text reaches this length, so the check passes whatever is written; the real length is
    // restored afterwards.
    lengthBefore_ = std::numeric_limits<qsizetype>::max();
    edit_.setText(text);
    lengthBefore_ = edit_.text().size();
}

QValidator::State TTypingLimit::validate(QString &input, int &) const
{
    // With limit 10 and 15 characters present, 14 pass but replacing one character is refused.
    if (input.size() > limit_ && input.size() >= lengthBefore_)
        return Invalid;
    lengthBefore_ = input.size();
    return Acceptable;
}

} // namespace controls
