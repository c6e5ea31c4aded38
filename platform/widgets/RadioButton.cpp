#include "platform/widgets/RadioButton.h"

namespace platform {

TRadioButton::TRadioButton(const QString &caption, QWidget *parent) : QRadioButton(caption, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::toggled, this, [this](bool checked) {
        // The toolkit holds back the repaint of a clicked button until its click has ended.
        // When the click's handler checks another button of the group and then opens a modal
        // box (an error), the clicked button, unchecked by then, would stay drawn checked
        // beside the checked one for as long as the box is up.
        update();
        if (checked)
            Fire(OnClick, this);
    });
}

} // namespace platform
