/*
 * Answers modal dialogs from a 5 ms timer, which keeps firing inside the event loop a dialog runs
 * while its caller is blocked. Tests therefore queue answers before they call the code that opens
 * the dialog. Poll records a message box before answering it, and hands other dialogs to queued
 * actions, first in, first out.
 */
#include "support/ModalAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>

namespace testsupport {

TModalAnswerer::TModalAnswerer()
{
    timer_.setInterval(5);
    connect(&timer_, &QTimer::timeout, this, &TModalAnswerer::Poll);
    timer_.start();
}

void TModalAnswerer::QueueButtons(std::initializer_list<QMessageBox::StandardButton> buttons)
{
    for (auto button : buttons)
        buttons_.append(button);
}

void TModalAnswerer::QueueDialogAction(std::function<void(QDialog &)> action)
{
    dialogActions_.append(std::move(action));
}

void TModalAnswerer::WhileNextBoxIsOpen(std::function<void()> check) { whileOpen_ = std::move(check); }

void TModalAnswerer::Poll()
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        TSeenBox seen {box->windowTitle(), box->text(), box->icon(), {}, {}, box->parentWidget()};
        for (QAbstractButton *button : box->buttons())
            seen.Buttons << box->button(box->standardButton(button)) ->text().remove(u'&');
        if (QPushButton *defaultButton = box->defaultButton())
            seen.DefaultButton = defaultButton->text().remove(u'&');
        seen_.append(seen);
        // Cleared before it runs, so a poll that fires while the check spins the event loop cannot
        // start it again.
        if (whileOpen_)
            std::exchange(whileOpen_, nullptr)();
        const QMessageBox::StandardButton answer = buttons_.isEmpty() ? QMessageBox::Ok : buttons_.takeFirst();
        // A queued button that the box lacks ends in reject, so the blocked caller still returns.
        if (QAbstractButton *button = box->button(answer))
            button->click();
        else
            box->reject();
        return;
    }
    // Without a queued action the dialog stays open, and later polls look again.
    if (auto *dialog = qobject_cast<QDialog *>(modal); dialog && !dialogActions_.isEmpty())
        dialogActions_.takeFirst()(*dialog);
}

} // namespace testsupport
