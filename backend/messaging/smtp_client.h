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

/// Why a mail server did not take what was asked, as far as a user can act on it. Nothing more of
/// the peer is told: neither its bytes nor whether anything listened at the address.
enum class ServerFailure {
    none,
    loginRefused, // a mail server answered and refused the sign-in
    loginNotOffered, // a user name is saved, and the server's greeting offers no sign-in
    certificateUntrusted, // its certificate is not one the authorities vouch for
    noAnswer, // anything else: nothing answered, or not as a mail server answers
};

/// How a conversation with a mail server ended: whether it took what was asked, why not, and
/// the server's own last words (kept for the stand-in's log, never handed out).
struct ServerAnswer {
    bool ok = false;
    std::string words;
    ServerFailure failure = ServerFailure::none;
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

    /// Connects, signs in and says NOOP: the connection test, given up after `limitSeconds`.
    [[nodiscard]] ServerAnswer check(const MailServer &server, long limitSeconds) const;
    /// Sends `message` from the server's sender address to `recipients`.
    [[nodiscard]] ServerAnswer send(const MailServer &server,
        const std::vector<std::string> &recipients, const QByteArray &message) const;

private:
    std::string _authorities;
};

} // namespace backend
