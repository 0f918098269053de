/*
 * Picks the text for a failed write by rethrowing the failure to see whether it is an HTTP one.
 */
#include "presentation/common/calendar/calendar_write_failure.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"

#include "http/failure.h"

#include <nlohmann/json.hpp>

// `failure` must hold an exception, as it is rethrown unchecked.
QString calendarWriteFailureText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &refused) {
        const auto &response = refused.response();
        if (response && response->data.is_object()) {
            const auto message = response->data.find("message");
            // A message that is missing or not a string falls through to the friendly text below.
            if (message != response->data.end() && message->is_string())
                return QString::fromStdString(message->get<std::string>());
        }
        return friendlyErrorMessage(AppException::fromDioException(refused));
    } catch (...) {
        return friendlyErrorMessage(failure);
    }
}
