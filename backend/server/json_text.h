#pragma once

#include "backend/server/http_types.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace backend {

/// Nesting deeper than this is refused: writing such a value back would recurse too deeply.
inline constexpr int kMaxJsonDepth = 64;

/// Parses a request body that must be a JSON object; throws ApiError 400 or 422 otherwise.
/// An empty body reads as an empty object.
Json parseObjectBody(const QByteArray &body);
/// As parseObjectBody, for the writes that need a body (creates and updates): an empty body is
/// refused with 422 rather than read as an empty object.
Json parseRequiredBody(const QByteArray &body);

/// Parses stored JSON text written by this program.
Json parseStored(const QByteArray &text);

/// JSON text that never throws: invalid UTF-8 in texts is replaced.
std::string dumpJson(const Json &value);

/// An id as text, whether the JSON holds it as text or as a whole number; empty otherwise.
std::string idText(const Json &value);
std::string toStd(const QString &text);
QString fromStd(const std::string &text);

/// Readers of one member of a request object that collect field errors instead of throwing.
class FieldReader {
public:
    explicit FieldReader(const Json &object)
        : _object(object)
    { }

    /// A required, non-empty text of at most `maxLength` characters.
    std::optional<std::string> requiredText(const char *key, std::size_t maxLength = 255);
    /// A text or null when present; nothing when absent.
    std::optional<std::optional<std::string>> optionalText(
        const char *key, std::size_t maxLength = 2000);
    /// A boolean when present.
    std::optional<bool> optionalBool(const char *key);

    void fail(const std::string &key, const std::string &message);
    /// Throws the collected errors as one 422 reply.
    void throwIfFailed() const;

private:
    const Json &_object;
    FieldErrors _errors;
};

} // namespace backend
