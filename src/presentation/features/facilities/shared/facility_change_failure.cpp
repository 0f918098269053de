/*
 * Turns a stored exception into text by rethrowing it, since std::exception_ptr gives no direct
 * access to the exception's type or message.
 */
#include "presentation/features/facilities/shared/facility_change_failure.h"

#include "core/errors/app_exception.h"

QString facilityChangeFailureText(const std::exception_ptr &failure, const QString &fallback)
{
    if (!failure)
        return fallback;
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &refused) {
        return refused.message().isEmpty() ? fallback : refused.message();
    } catch (...) {
        return fallback;
    }
}
