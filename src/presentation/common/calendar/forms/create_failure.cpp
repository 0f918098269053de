/*
 * Turns the exception of a failed create into what the form shows. Calendar warnings are looked
 * for first, and when there are some, they are the whole result. Otherwise the general error text
 * is prepared as a fallback, and the exception is rethrown so that its type can be examined. Only
 * an HTTP answer with status 422 or 500 and an object as body is searched for field errors.
 */
#include "presentation/common/calendar/forms/create_failure.h"

#include "core/errors/error_messages.h"
#include "presentation/common/calendar/calendar_refusal.h"

#include "http/failure.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

QString errorLineText(const Json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::fromStdString(value.dump());
}

CreateFailure createFieldErrors(const Json &body, const QString &fallback)
{
    CreateFailure result;
    const auto errors = body.find("errors");
    if (errors != body.end() && errors->is_object()) {
        QStringList lines;
        for (const auto &[key, value] : errors->items()) {
            result.errorKeys.append(QString::fromStdString(key));
            // The key is kept even when its value is no array, but only arrays add lines. For
            // {"date": ["Required"], "type": "bad"} the keys are date and type and the message is
            // "Required". Without any line, the body's own "message" is tried next.
            if (!value.is_array())
                continue;
            for (const Json &line : value)
                lines.append(errorLineText(line));
        }
        if (!lines.isEmpty()) {
            result.message = lines.join(u'\n');
            return result;
        }
    }
    const auto message = body.find("message");
    result.message
        = message != body.end() && !message->is_null() ? errorLineText(*message) : fallback;
    return result;
}

} // namespace

CreateFailure createFailureOf(const std::exception_ptr &failure, const AppLocalizations &l10n)
{
    if (const std::optional<QStringList> warnings = calendarWarningsOf(failure))
        return { .calendarWarning = true, .warnings = *warnings };
    const QString fallback = apiErrorUserMessage(failure, l10n);
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &http) {
        const auto &response = http.response();
        if (response && (response->statusCode == 422 || response->statusCode == 500)
            && response->data.is_object())
            return createFieldErrors(response->data, fallback);
        return { .message = fallback };
    } catch (...) {
        // Not an answer of the backend: only its text is known.
        return { .message = fallback };
    }
}
