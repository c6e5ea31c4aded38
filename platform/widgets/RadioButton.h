#pragma once

#include "platform/core/Events.h"

#include <QRadioButton>

namespace platform {

// A radio button whose OnClick runs when it becomes checked, by the user or by the program;
// clicking the one that is already checked runs nothing.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(const QString &caption, QWidget *parent = nullptr);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool value) { setChecked(value); }

    TNotifyEvent OnClick;
};

} // namespace platform
