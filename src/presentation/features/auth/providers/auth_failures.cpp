/*
 * Rethrows a captured exception to learn its type and returns the text of the first handler that
 * matches, with a fixed text for anything that is not a standard exception.
 */
#include "presentation/features/auth/providers/auth_failures.h"

#include "core/errors/app_exception.h"

using namespace Qt::StringLiterals;

QString failureMessage(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &appFailure) {
        return appFailure.message();
    } catch (const std::exception &other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return u"Unknown error"_s;
    }
}
