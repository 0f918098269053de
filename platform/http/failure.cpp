/*
 * Turns the reason a request failed into text and carries it as an exception. The constructor
 * renders the text once through `toString` and stores it, so `what` can return a pointer into the
 * object without building anything. `kindName` gives the spelling used in code, while
 * `description` gives the words used in messages.
 */
#include "http/failure.h"

using namespace Qt::StringLiterals;

namespace http {

namespace {

QString description(FailureKind kind)
{
    switch (kind) {
    case FailureKind::ConnectionTimeout:
        return u"connection timeout"_s;
    case FailureKind::SendTimeout:
        return u"send timeout"_s;
    case FailureKind::ReceiveTimeout:
        return u"receive timeout"_s;
    case FailureKind::BadResponse:
        return u"bad response"_s;
    case FailureKind::Cancelled:
        return u"request cancelled"_s;
    case FailureKind::ConnectionError:
        return u"connection error"_s;
    case FailureKind::Unknown:
        break;
    }
    return u"unknown"_s;
}

} // namespace

QString kindName(FailureKind kind)
{
    switch (kind) {
    case FailureKind::ConnectionTimeout:
        return u"connectionTimeout"_s;
    case FailureKind::SendTimeout:
        return u"sendTimeout"_s;
    case FailureKind::ReceiveTimeout:
        return u"receiveTimeout"_s;
    case FailureKind::BadResponse:
        return u"badResponse"_s;
    case FailureKind::Cancelled:
        return u"cancel"_s;
    case FailureKind::ConnectionError:
        return u"connectionError"_s;
    case FailureKind::Unknown:
        break;
    }
    return u"unknown"_s;
}

// `_what` is declared last in the class, so it is initialised last and `toString` reads a `_kind`
// and `_message` that are already set; declaring it earlier would break this.
Failure::Failure(
    FailureKind kind, QString message, RequestOptions request, std::optional<Response> response)
    : _kind(kind)
    , _message(std::move(message))
    , _request(std::move(request))
    , _response(std::move(response))
    , _what(toString().toStdString())
{ }

Failure Failure::serverSilent(QString message, RequestOptions request)
{
    Failure failure(FailureKind::ConnectionError, std::move(message), std::move(request));
    // Setting this after construction leaves `_what` correct, because `toString` does not read the
    // flag.
    failure._serverSilent = true;
    return failure;
}

QString Failure::toString() const
{
    return u"HttpFailure ["_s + description(_kind) + u"]: "_s + _message;
}

} // namespace http
