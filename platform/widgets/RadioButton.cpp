#include "platform/widgets/RadioButton.h"

namespace platform {

TRadioButton::TRadioButton(const QString &caption, QWidget *parent) : QRadioButton(caption, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        if (checked)
            Fire(OnClick, this);
    });
}

} // namespace platform
