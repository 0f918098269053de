#pragma once

#include <QByteArray>

#include <string>
#include <vector>

namespace backend {

/// A company's outgoing mail server as the company saved it, its password opened.
struct MailServer {
    std::string host;
    int port = 587;
    std::string encryption
        = "tls"; // "tls": STARTTLS on a plain connection; "ssl": TLS from the start
    std::string username;
    std::string password;
    std::string fromEmail;
    std::string fromName;
};

/// How a conversation with a mail server ended: whether it took what was asked, and the
/// server's own last words (or why no server was reached).
struct ServerAnswer {
    bool ok = false;
    std::string words;
};

/// Talks SMTP with libcurl: always over TLS (STARTTLS required for "tls"), the certificate
/// checked against the system's authorities, or against `authorities` when given (a test's
/// own), and signed in when a user name is saved. Blocks until the server answered or a
/// time-out passed: run it off the event loop.
class SmtpClient {
public:
    explicit SmtpClient(std::string authorities = {})
        : _authorities(std::move(authorities))
    { }

    /// Connects, signs in and says NOOP: the connection test.
    [[nodiscard]] ServerAnswer check(const MailServer &server) const;
    /// Sends `message` from the server's sender address to `recipients`.
    [[nodiscard]] ServerAnswer send(const MailServer &server,
        const std::vector<std::string> &recipients, const QByteArray &message) const;

private:
    std::string _authorities;
};

} // namespace backend
