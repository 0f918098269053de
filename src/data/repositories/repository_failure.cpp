/*
 * Examines and translates caught exceptions that arrive as `std::exception_ptr`. Such a pointer
 * does not reveal its type, so the functions rethrow it and let the catch clauses sort it. One
 * group reads the HTTP status or the messages of a 422 reply and returns `nullopt` if there are
 * none; the other always leaves by throwing, as an AppException where it can. The pointer must not
 * be null, since rethrowing a null one is undefined behaviour.
 */
#include "data/repositories/repository_failure.h"

#include "core/errors/app_exception.h"

#include "http/failure.h"

#include <nlohmann/json.hpp>

#include <QStringList>

namespace repositoryfailure {

namespace {

using Json = nlohmann::ordered_json;

// The reply a transport failure carries.
std::optional<http::Response> failedReply(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &transport) {
        return transport.response();
    } catch (...) {
        return std::nullopt;
    }
}

// The JSON object body of a 422.
std::optional<Json> validationBody(const std::exception_ptr &failure)
{
    std::optional<http::Response> reply = failedReply(failure);
    if (!reply || reply->statusCode != 422 || !reply->data.is_object())
        return std::nullopt;
    // The explicit move is needed because `data` is a member of the local reply, which a plain
    // return would copy. The exception keeps its own reply, so the same failure can be examined
    // again.
    return std::move(reply->data);
}

// A string is taken as it is, because `dump()` would put quotes around it; other values become
// their JSON text, such as 42 or null.
QString textOf(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::fromStdString(value.dump());
}

} // namespace

std::optional<int> replyStatus(const std::exception_ptr &failure)
{
    const std::optional<http::Response> reply = failedReply(failure);
    if (!reply)
        return std::nullopt;
    return reply->statusCode;
}

// An AppException passes through unchanged and gains no prefix, so a message is not prefixed
// twice. With the prefix "Save: ", a standard exception saying "disk full" becomes the
// AppException "Save: disk full". An exception outside these types matches no handler and
// propagates as it was.
void rethrowWithPrefix(const std::exception_ptr &failure, const QString &prefix)
{
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &) {
        throw;
    } catch (const http::Failure &transport) {
        throw AppException(prefix + transport.toString());
    } catch (const std::exception &other) {
        throw AppException(prefix + QString::fromUtf8(other.what()));
    }
}

// A transport failure is mapped by AppException and the prefix is left out; the rest goes to
// rethrowWithPrefix. What the first handler throws is not caught by the `catch (...)` beside it,
// as handlers of one try block do not cover each other.
void rethrowTyped(const std::exception_ptr &failure, const QString &prefix)
{
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &transport) {
        std::rethrow_exception(AppException::fromDioException(transport));
    } catch (...) {
        rethrowWithPrefix(failure, prefix);
    }
}

// Joins the messages under `errors` in the order of the reply, without field names: {"email":
// ["Required", "Too short"], "age": "Invalid"} gives three lines. If `errors` is missing, not an
// object or holds no messages, the body's single `message` is used instead.
std::optional<QString> fieldMessages(const std::exception_ptr &failure)
{
    const std::optional<Json> body = validationBody(failure);
    if (!body)
        return std::nullopt;
    QStringList messages;
    const auto errors = body->find("errors");
    if (errors != body->end() && errors->is_object()) {
        for (const Json &field : *errors) {
            // A field may hold a bare value instead of a list, which then counts as one message;
            // an empty list adds none.
            if (!field.is_array()) {
                messages.append(textOf(field));
                continue;
            }
            for (const Json &message : field)
                messages.append(textOf(message));
        }
    }
    if (!messages.isEmpty())
        return messages.join(u'\n');
    return bodyMessage(failure);
}

// Also the fallback of fieldMessages. A `message` that is not a string counts as absent, but an
// empty string is returned as a present value.
std::optional<QString> bodyMessage(const std::exception_ptr &failure)
{
    const std::optional<Json> body = validationBody(failure);
    if (!body)
        return std::nullopt;
    const auto message = body->find("message");
    if (message == body->end() || !message->is_string())
        return std::nullopt;
    return QString::fromStdString(message->get<std::string>());
}

} // namespace repositoryfailure
