#pragma once

#include "http/request_options.h"
#include "http/response.h"

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace http {

/// Why a request failed.
enum class FailureKind {
    ConnectionTimeout,
    SendTimeout,
    ReceiveTimeout,
    BadResponse, // the server answered with a status the request does not accept
    Cancelled,
    ConnectionError,
    Unknown,
};

/// The kind's name as code writes it ("connectionTimeout").
[[nodiscard]] QString kindName(FailureKind kind);

/// A failed request: its kind, a message, the request and, for a bad response, the response.
class Failure : public std::exception {
public:
    Failure(FailureKind kind, QString message, RequestOptions request,
        std::optional<Response> response = std::nullopt);
    /// A connection error where the network carried the request and no server took it: the
    /// server's host refused or dropped the connection.
    static Failure serverSilent(QString message, RequestOptions request);

    [[nodiscard]] FailureKind kind() const { return _kind; }
    [[nodiscard]] const QString &message() const { return _message; }
    [[nodiscard]] const RequestOptions &request() const { return _request; }
    [[nodiscard]] const std::optional<Response> &response() const { return _response; }
    /// The server did not answer although the network is there (see `serverSilent`).
    [[nodiscard]] bool isServerSilent() const { return _serverSilent; }
    /// "HttpFailure [receive timeout]: <message>": the form crash reports and logs see.
    [[nodiscard]] QString toString() const;
    [[nodiscard]] const char *what() const noexcept override { return _what.c_str(); }

private:
    FailureKind _kind;
    QString _message;
    RequestOptions _request;
    std::optional<Response> _response;
    bool _serverSilent = false;
    std::string _what;
};

} // namespace http
