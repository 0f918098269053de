#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace testsupport {

class TemporaryDataFolder;

/// A mail server on loopback for the stand-in to send to: Debian's aiosmtpd in a Python process
/// of its own, speaking STARTTLS with a self-signed certificate made at its start, which the
/// stand-in is told to trust, and taking mail only after a login with `user` and `password`
/// (with an empty `user`, offering no login at all).
/// Each message it takes is written to its folder as a file a mail program reads; while
/// refusing it answers every message "451 4.3.0 Mailbox busy, try again later".
class SmtpSink {
public:
    SmtpSink(QString user, QString password);
    ~SmtpSink();

    /// Whether the server answered its first line; false with the reason in `failure()`.
    [[nodiscard]] bool started() const { return _port != 0; }
    [[nodiscard]] QString failure() const { return _failure; }
    [[nodiscard]] int port() const { return _port; }
    /// The certificate, as the authorities the stand-in checks the server against.
    [[nodiscard]] QString authorities() const;
    /// The paths of the messages taken so far, in the order they came.
    [[nodiscard]] QStringList messages() const;
    void setRefusing(bool refusing);

private:
    std::unique_ptr<TemporaryDataFolder> _folder;
    QProcess _process;
    int _port = 0;
    QString _failure;
};

} // namespace testsupport
