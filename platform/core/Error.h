#pragma once

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace platform {

// The one kind of failure the platform raises: file access, number conversion and
// picture loading. It carries the message that the error box shows.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message);
    QString Message() const { return message_; }

private:
    QString message_;
};

// The text of the error box: the message, with "." appended when its last
// character's code lies above that of ".".
QString ErrorBoxText(const QString &message);

} // namespace platform
