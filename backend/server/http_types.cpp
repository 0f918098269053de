/*
 * Holds the common ground of handlers and router: lookups in a request, the success envelopes, and
 * refusals that become error envelopes. A refusal travels as a thrown ApiError with its status,
 * code and field errors, and with either one message or one in three languages. The language is
 * chosen only in toResponse, when the answer is made, so the code that throws need not know the
 * request's headers.
 */
#include "backend/server/http_types.h"

#include <cctype>

#include <QByteArrayList>

namespace backend {

QByteArray Request::header(QByteArrayView name) const
{
    // The first match wins when a header is repeated; an absent header and an empty one both give
    // an empty array.
    for (const auto &[key, value] : headers) {
        if (QByteArrayView(key).compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

QString Request::queryValue(const QString &key) const
{
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

Response Response::ok(Json data, int status)
{
    Response response;
    response.status = status;
    response.body = Json { { "success", true }, { "data", std::move(data) } };
    return response;
}

Response Response::message(const QString &text, int status)
{
    Response response;
    response.status = status;
    response.body = Json { { "success", true }, { "message", text.toStdString() } };
    return response;
}

ApiError::ApiError(
    int status, std::string errorCode, const std::string &message, FieldErrors errors)
    : std::runtime_error(message)
    , _status(status)
    , _errorCode(std::move(errorCode))
    , _errors(std::move(errors))
{ }

const std::string &spokenIn(const SpokenText &text, std::string_view languageTag)
{
    // Only the start of the tag decides, so a whole Accept-Language value will do:
    // "es-MX,en;q=0.9" gives Spanish, and later languages and their weights are not looked at.
    while (!languageTag.empty() && std::isspace(static_cast<unsigned char>(languageTag.front())))
        languageTag.remove_prefix(1);
    // The casts matter: the character functions are undefined for a negative char.
    const auto startsWith = [&](char first, char second) {
        return languageTag.size() >= 2
            && std::tolower(static_cast<unsigned char>(languageTag[0])) == first
            && std::tolower(static_cast<unsigned char>(languageTag[1])) == second;
    };
    if (startsWith('p', 't'))
        return text.portuguese;
    if (startsWith('e', 's'))
        return text.spanish;
    return text.english;
}

// The English text is copied into the base before `message` is moved into the last member, so
// what() stays filled.
ApiError::ApiError(int status, std::string errorCode, SpokenText message, FieldErrors errors)
    : std::runtime_error(message.english)
    , _status(status)
    , _errorCode(std::move(errorCode))
    , _errors(std::move(errors))
    , _spoken(std::move(message))
{ }

Response ApiError::toResponse(QByteArrayView acceptLanguage) const
{
    const std::string message = _spoken
        ? spokenIn(*_spoken, std::string_view(acceptLanguage.data(), acceptLanguage.size()))
        : std::string(what());
    Response response;
    response.status = _status;
    response.body = errorEnvelope(message, _errorCode, _errors);
    // Laid over the finished envelope, so an extra member named like one of its own replaces it.
    for (const auto &[key, value] : extra.items())
        response.body[key] = value;
    response.headers += headers;
    return response;
}

ApiError ApiError::validation(FieldErrors errors)
{
    // A copy, taken before `errors` is moved into the exception below.
    const std::string first
        = errors.empty() ? "The given data was invalid." : errors.front().second;
    return ApiError(422, "validation_error", first, std::move(errors));
}

ApiError ApiError::notFound()
{
    return ApiError(404, "not_found", "Resource not found");
}

ApiError ApiError::methodNotAllowed(const std::vector<QByteArray> &allowed)
{
    ApiError refused(405, "method_not_allowed", "This method is not allowed on this path.");
    QByteArrayList names(allowed.begin(), allowed.end());
    refused.headers.append({ "Allow", names.join(", ") });
    return refused;
}

ApiError ApiError::notImplemented(const QString &method, const QString &path)
{
    return ApiError(501, "not_implemented",
        "The local backend does not implement " + method.toStdString() + " " + path.toStdString()
            + ".");
}

Json errorEnvelope(
    const std::string &message, const std::string &errorCode, const FieldErrors &errors)
{
    // Starts as an object so that no errors are written as {} and not null. A field's first
    // message turns its entry into an array: two errors on "name" give {"name": ["first",
    // "second"]}.
    Json fieldErrors = Json::object();
    for (const auto &[field, text] : errors)
        fieldErrors[field].push_back(text);
    return Json { { "success", false }, { "message", message }, { "error_code", errorCode },
        { "errors", std::move(fieldErrors) } };
}

} // namespace backend
