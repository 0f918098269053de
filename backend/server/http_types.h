#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace backend {

struct FormPart;

using Json = nlohmann::ordered_json;

/// One request as the handlers see it, copied out of the server library's request.
struct Request {
    QByteArray method; // upper case; a form's `_method` override already applied
    QStringList segments; // the decoded path segments after /api/v1
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    QByteArray peer; // the caller's network address
    std::shared_ptr<const QList<FormPart>> form; // the parts of a multipart/form-data body

    [[nodiscard]] QByteArray header(QByteArrayView name) const;
    [[nodiscard]] QString queryValue(const QString &key) const;
};

/// What a handler answers: a JSON envelope, or raw bytes for served files.
struct Response {
    int status = 200;
    Json body;
    QByteArray raw; // sent instead of `body` when `rawType` is set
    QByteArray rawType;
    // A raw body is sent as a file to save, unless it is a page of the stand-in's own to show.
    bool shownInline = false;
    // The name a file to save is offered under (Content-Disposition), when it has one.
    std::optional<QString> fileName;
    // Where a redirect (302, 303) sends the reader.
    QByteArray location;
    // Further headers of this answer, written as given (for example what may frame a page).
    QList<QPair<QByteArray, QByteArray>> headers;
    // Seconds after which a refused request may be sent again (Retry-After), when given.
    int retryAfter = 0;

    static Response ok(Json data, int status = 200);
    static Response message(const QString &text, int status = 200);
};

/// Field errors in the envelope's `errors` member: field name to messages.
using FieldErrors = std::vector<std::pair<std::string, std::string>>;

/// A text in each language the stand-in answers in.
struct SpokenText {
    std::string english;
    std::string portuguese; // of Brazil
    std::string spanish;
};

/// The text in the language a tag names ("pt-BR", " ES", "en-US"), case and spaces aside;
/// English for a language the stand-in does not speak.
[[nodiscard]] const std::string &spokenIn(const SpokenText &text, std::string_view languageTag);

/// A refusal that becomes an error envelope; thrown by handlers, caught once by the router.
class ApiError : public std::runtime_error {
public:
    ApiError(
        int status, std::string errorCode, const std::string &message, FieldErrors errors = {});
    /// A refusal whose message is said in the language the request asks for (`Accept-Language`).
    ApiError(int status, std::string errorCode, SpokenText message, FieldErrors errors = {});

    [[nodiscard]] int status() const { return _status; }
    [[nodiscard]] const std::string &errorCode() const { return _errorCode; }
    [[nodiscard]] const FieldErrors &errors() const { return _errors; }
    /// Extra members of the envelope (for example `required_permission`).
    Json extra = Json::object();
    /// Headers of the answer beside the envelope (`Allow` of a method refused).
    QList<QPair<QByteArray, QByteArray>> headers;

    /// The envelope, its message in the language `acceptLanguage` asks for where it has one
    /// (Portuguese for "pt...", Spanish for "es...", English otherwise).
    [[nodiscard]] Response toResponse(QByteArrayView acceptLanguage = {}) const;

    static ApiError validation(FieldErrors errors);
    static ApiError notFound();
    /// 405 for a method the path lacks, its `Allow` naming the methods it has.
    static ApiError methodNotAllowed(const std::vector<QByteArray> &allowed);
    static ApiError notImplemented(const QString &method, const QString &path);

private:
    int _status;
    std::string _errorCode;
    FieldErrors _errors;
    std::optional<SpokenText> _spoken;
};

/// The error envelope: `success` false, `message`, `error_code`, `errors`.
Json errorEnvelope(
    const std::string &message, const std::string &errorCode, const FieldErrors &errors = {});

/// Hands a response back to the connection; may be called later than the handler returns.
using Responder = std::function<void(Response)>;

} // namespace backend
