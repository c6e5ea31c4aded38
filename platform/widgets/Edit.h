#pragma once

#include "platform/core/Events.h"

#include <QLineEdit>

namespace platform {

// A one-line edit box whose OnChange runs on every change of its text, by the user or by
// the program, and whose OnExit runs when the focus leaves it.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget *parent = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString &value) { setText(value); }

    TNotifyEvent OnChange;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

} // namespace platform
