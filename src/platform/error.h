#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace quillet {

// An error raised by a service inside a command (a file that cannot be created, a failed
// write, a list read outside its lines). It ends the command; runCommand shows its message
// in the application error box and the program goes on.
class Error : public std::exception {
public:
    explicit Error(QString message)
        : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

} // namespace quillet
