/*
 * Turns an event into the nested JSON object that is posted. Event::toJson writes the identifier,
 * time, platform and level unconditionally and adds the other members only when they hold
 * something. The helpers convert strings and times, and build each exception together with its
 * frames. Nothing is reordered here, so frames and breadcrumbs must already be in the order the
 * receiver expects.
 */
#include "reporter/event.h"

using namespace Qt::StringLiterals;

namespace reporter {

namespace {

// The result is UTF-8, the encoding the JSON library requires of its strings.
std::string text(const QString &value)
{
    return value.toStdString();
}

std::string orDefault(const QString &value, const char *fallback)
{
    return value.isEmpty() ? std::string(fallback) : value.toStdString();
}

std::string isoTime(const QDateTime &time)
{
    // Converting to UTC first makes the text end in "Z": 14:30 at two hours ahead becomes 12:30
    // with "Z". An invalid time gives an empty string.
    return text(time.toUTC().toString(Qt::ISODateWithMs));
}

nlohmann::ordered_json frameJson(const StackFrame &frame)
{
    nlohmann::ordered_json json { { "filename", text(frame.fileName) },
        { "abs_path", text(frame.absolutePath) }, { "function", text(frame.function) } };
    // Tests whether a value is set, not whether it is true: an explicit false is written, and an
    // unknown one leaves the member out.
    if (frame.inApp)
        json["in_app"] = *frame.inApp;
    return json;
}

nlohmann::ordered_json exceptionJson(const ExceptionInfo &exception)
{
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    for (const StackFrame &frame : exception.frames)
        frames.push_back(frameJson(frame));
    return { { "type", text(exception.type) }, { "value", text(exception.value) },
        { "stacktrace", { { "frames", frames } } } };
}

} // namespace

nlohmann::ordered_json Event::toJson() const
{
    nlohmann::ordered_json json {
        { "event_id", text(eventId) },
        { "timestamp", isoTime(timestamp) },
        { "platform", orDefault(platform, "native") },
        { "level", orDefault(level, "error") },
    };
    // A braced list of pairs that start with a string becomes a JSON object, so the message "boom"
    // is written as {"formatted": "boom"}.
    if (!message.isEmpty())
        json["message"] = { { "formatted", text(message) } };
    if (!transaction.isEmpty())
        json["transaction"] = text(transaction);
    if (!environment.isEmpty())
        json["environment"] = text(environment);
    if (!release.isEmpty())
        json["release"] = text(release);
    if (!exceptions.isEmpty()) {
        nlohmann::ordered_json values = nlohmann::ordered_json::array();
        for (const ExceptionInfo &exception : exceptions)
            values.push_back(exceptionJson(exception));
        json["exception"] = { { "values", values } };
    }
    if (!breadcrumbs.isEmpty()) {
        nlohmann::ordered_json values = nlohmann::ordered_json::array();
        for (const Breadcrumb &crumb : breadcrumbs) {
            values.push_back({ { "timestamp", isoTime(crumb.timestamp) },
                { "category", text(crumb.category) }, { "message", text(crumb.message) },
                { "level", orDefault(crumb.level, "info") } });
        }
        json["breadcrumbs"] = { { "values", values } };
    }
    if (!tags.isEmpty()) {
        nlohmann::ordered_json values = nlohmann::ordered_json::object();
        for (auto it = tags.cbegin(); it != tags.cend(); ++it)
            values[text(it.key())] = text(it.value());
        json["tags"] = values;
    }
    // Null means never filled in; an empty object is not null and would still be written.
    if (!contexts.is_null())
        json["contexts"] = contexts;
    if (!packages.is_null())
        json["modules"] = packages;
    return json;
}

} // namespace reporter
