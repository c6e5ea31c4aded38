/*
 * Keeps one window-wide shortcut bound to the letter marked in a caption; a new caption replaces
 * the keys, while the connection made in the constructor stays.
 */
#include "platform/widgets/Accelerator.h"

#include "platform/graphics/TextLayout.h"

#include <QShortcut>
#include <QWidget>

namespace platform {

TAccelerator::TAccelerator(QWidget *control, std::function<void()> activated)
    : QObject(control), shortcut_(new QShortcut(control))
{
    shortcut_->setContext(Qt::WindowShortcut);
    connect(shortcut_, &QShortcut::activated, this, [control, activated = std::move(activated)] {
        if (control->isEnabled())
            activated();
    });
}

void TAccelerator::SetCaption(const QString &caption)
{
    const QChar letter = AcceleratorOf(caption);
    if (letter.isNull()) {
        shortcut_->setKeys({});
        return;
    }
    const auto key = Qt::Key(letter.toUpper().unicode());
    // A marked "o" is raised to "O", whose code equals Qt::Key_O, giving Alt+O and Alt+Shift+O.
    shortcut_->setKeys({QKeySequence(Qt::AltModifier | key), QKeySequence(Qt::AltModifier | Qt::ShiftModifier | key)});
}

} // namespace platform
