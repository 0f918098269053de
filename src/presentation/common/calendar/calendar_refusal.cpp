/*
 * Tells whether a failed booking was refused with calendar warnings and gathers their lines. The
 * failure is rethrown to learn its type, and just a flagged 422 answer is read further.
 */
#include "presentation/common/calendar/calendar_refusal.h"

#include "http/failure.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

QStringList warningLines(const Json &body)
{
    QStringList lines;
    const auto errors = body.find("errors");
    if (errors != body.end() && errors->is_object()) {
        for (const auto &[key, value] : errors->items()) {
            // An entry that is not a list, or a line that is not a string, is passed over, so one
            // odd value does not lose the other warnings.
            if (!value.is_array())
                continue;
            for (const Json &line : value) {
                if (line.is_string())
                    lines.append(QString::fromStdString(line.get<std::string>()));
            }
        }
    }
    const auto message = body.find("message");
    // The message stands in only when the errors gave no line.
    if (lines.isEmpty() && message != body.end() && message->is_string()
        && !message->get<std::string>().empty())
        lines.append(QString::fromStdString(message->get<std::string>()));
    return lines;
}

} // namespace

std::optional<QStringList> calendarWarningsOf(const std::exception_ptr &failure)
{
    // Rethrowing an empty pointer is undefined, so it is caught first.
    if (!failure)
        return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &http) {
        const auto &response = http.response();
        // Only a JSON true counts: a missing flag reads as null, and "true" or 1 does not match.
        if (response && response->statusCode == 422 && response->data.is_object()
            && response->data.value("calendar_warning", Json()) == Json(true))
            return warningLines(response->data);
        return std::nullopt;
    } catch (...) {
        // Not an answer of the backend: no warnings to offer.
        return std::nullopt;
    }
}
