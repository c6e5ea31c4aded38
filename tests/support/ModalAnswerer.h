#pragma once

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVector>
#include <functional>

namespace testsupport {

// What a test saw of one modal box.
struct TSeenBox {
    QString Caption;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;
    QString DefaultButton;
    QWidget *Owner = nullptr;
};

// Answers the modal dialogs that the code under test opens, as a user would: message boxes
// by a queued button (OK by default), other dialogs by a queued action. Every box seen is
// recorded, together with what the test wanted to check while it was open.
class TModalAnswerer : public QObject {
    Q_OBJECT
public:
    TModalAnswerer();

    // The next message boxes are answered with these buttons, in order.
    void QueueButtons(std::initializer_list<QMessageBox::StandardButton> buttons);
    // The next non-message dialog is handed to this action (which must close it).
    void QueueDialogAction(std::function<void(QDialog &)> action);
    // Runs while the next message box is open, before it is answered.
    void WhileNextBoxIsOpen(std::function<void()> check);

    const QVector<TSeenBox> &Seen() const { return seen_; }
    void ClearSeen() { seen_.clear(); }

private:
    void Poll();

    QTimer timer_;
    QVector<TSeenBox> seen_;
    QVector<QMessageBox::StandardButton> buttons_;
    QVector<std::function<void(QDialog &)>> dialogActions_;
    std::function<void()> whileOpen_;
};

} // namespace testsupport
