#pragma once

#include <QValidator>

class QLineEdit;

namespace controls {

// Keeps what the user types into a line edit within a number of characters, as an edit box's
// typing limit does: text that the program writes may be longer, and while it is, the user
// can only shorten it. (The line edit's own maximum length would cut the program's text too.)
class TTypingLimit : public QValidator {
public:
    // Becomes the edit's validator, owned by it.
    TTypingLimit(QLineEdit &edit, int limit);

    // Writes text into the edit whatever its length.
    void SetText(const QString &text);

    State validate(QString &input, int &pos) const override;

private:
    QLineEdit &edit_;
    int limit_;
    // The length of the text before the change being validated.
    mutable qsizetype lengthBefore_;
};

} // namespace controls
