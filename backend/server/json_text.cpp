/*
 * Turns request bodies and stored text into JSON and back. A body is checked for depth, then
 * syntax, then shape: the first two fail with 400, the last with 422, while stored text that does
 * not parse reads as an empty object. A FieldReader then takes members from the parsed object,
 * which must outlive it. Its readers note an error and return nothing, so throwIfFailed has to
 * follow the last read and come before the values are used.
 */
#include "backend/server/json_text.h"

namespace backend {

namespace {

// A scan that ignores brackets inside strings; cheaper than parsing twice.
bool nestsTooDeep(const QByteArray &text)
{
    // Both kinds of bracket share one count: 64 open at once pass, the 65th is refused. Whether
    // they pair up is left to the parser.
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth)
                return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

std::string idText(const Json &value)
{
    if (value.is_string())
        return value.get<std::string>();
    // A fraction such as 7.5 is no id and gives empty text; 7 gives "7".
    return value.is_number_integer() ? std::to_string(value.get<std::int64_t>()) : std::string();
}

Json parseObjectBody(const QByteArray &body)
{
    if (body.trimmed().isEmpty())
        return Json::object();
    // Checked on the raw bytes, so a value nested too deeply is never built.
    if (nestsTooDeep(body))
        throw ApiError(400, "invalid_json", "The request body nests too deeply.");
    // The last argument turns exceptions off; a failed parse comes back as a discarded value.
    Json parsed = Json::parse(body.begin(), body.end(), nullptr, false);
    if (parsed.is_discarded())
        throw ApiError(400, "invalid_json", "The request body is not valid JSON.");
    if (!parsed.is_object()) {
        throw ApiError::validation({ { "body", "The request body must be a JSON object." } });
    }
    return parsed;
}

Json parseRequiredBody(const QByteArray &body)
{
    if (body.trimmed().isEmpty())
        throw ApiError::validation({ { "body", "The request body must be a JSON object." } });
    return parseObjectBody(body);
}

Json parseStored(const QByteArray &text)
{
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    return parsed.is_discarded() ? Json::object() : parsed;
}

std::string dumpJson(const Json &value)
{
    // Compact, on one line, with non-ASCII text left as it is.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string toStd(const QString &text)
{
    return text.toStdString();
}

QString fromStd(const std::string &text)
{
    return QString::fromStdString(text);
}

std::optional<std::string> FieldReader::requiredText(const char *key, std::size_t maxLength)
{
    const auto found = _object.find(key);
    if (found == _object.end() || found->is_null()) {
        fail(key, std::string("The ") + key + " field is required.");
        return std::nullopt;
    }
    if (!found->is_string()) {
        fail(key, std::string("The ") + key + " field must be a string.");
        return std::nullopt;
    }
    const auto text = found->get<std::string>();
    // Text of spaces alone counts as missing, but accepted text is returned with its outer spaces.
    if (QString::fromStdString(text).trimmed().isEmpty()) {
        fail(key, std::string("The ") + key + " field is required.");
        return std::nullopt;
    }
    // The size is in UTF-8 bytes: "ação" counts 6.
    if (text.size() > maxLength) {
        fail(key, std::string("The ") + key + " field is too long.");
        return std::nullopt;
    }
    return text;
}

// The outer optional tells whether the member was sent, the inner one whether it was null, so a
// caller can tell "leave as it is" from "clear". A failed read also returns nothing, as if absent,
// and only the noted error tells them apart.
std::optional<std::optional<std::string>> FieldReader::optionalText(
    const char *key, std::size_t maxLength)
{
    const auto found = _object.find(key);
    if (found == _object.end())
        return std::nullopt;
    if (found->is_null())
        return std::optional<std::string>();
    if (!found->is_string()) {
        fail(key, std::string("The ") + key + " field must be a string.");
        return std::nullopt;
    }
    auto text = found->get<std::string>();
    if (text.size() > maxLength) {
        fail(key, std::string("The ") + key + " field is too long.");
        return std::nullopt;
    }
    return std::optional<std::string>(std::move(text));
}

// Here null reads the same as absent, unlike in optionalText.
std::optional<bool> FieldReader::optionalBool(const char *key)
{
    const auto found = _object.find(key);
    if (found == _object.end() || found->is_null())
        return std::nullopt;
    if (!found->is_boolean()) {
        fail(key, std::string("The ") + key + " field must be true or false.");
        return std::nullopt;
    }
    return found->get<bool>();
}

void FieldReader::fail(const std::string &key, const std::string &message)
{
    _errors.emplace_back(key, message);
}

void FieldReader::throwIfFailed() const
{
    if (!_errors.empty())
        throw ApiError::validation(_errors);
}

} // namespace backend
