/*
 * Connects two signals to a state container. A change notice is translated by ApiTables into
 * resource names for the container, and a return of the backend makes it retry the reads that
 * foundNoServer picks out. Both handlers hold the container by reference, so it must outlive the
 * connection or the connection must be broken first.
 */
#include "core/network/resource_refresh.h"

#include "core/errors/app_exception.h"
#include "core/network/api_mutation_events.h"
#include "core/network/api_tables.h"
#include "core/network/backend_reachability.h"

#include "http/failure.h"

#include "state/container.h"

QMetaObject::Connection refreshResourcesOnChange(
    ApiMutationEvents &events, state::Container &container)
{
    return QObject::connect(
        &events, &ApiMutationEvents::changed, &events, [&container](const QString &path) {
            const QStringList changed = ApiTables::changedBy(path);
            if (!changed.isEmpty())
                container.resourcesChanged(changed);
        });
}

namespace {

// Whether the request found no server to answer it (a refused or dropped connection, or none
// made in time), rather than an answer refusing it.
bool foundNoServer(const std::exception_ptr &failure)
{
    // Rethrowing is how the type behind an exception_ptr is found; the pointer must not be null,
    // as rethrowing a null one is undefined.
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &request) {
        return request.kind() == http::FailureKind::ConnectionError
            || request.kind() == http::FailureKind::ConnectionTimeout
            || request.kind() == http::FailureKind::SendTimeout;
    } catch (const AppException &read) {
        // A status code proves that a server answered, so such a read is not retried.
        return !read.statusCode().has_value();
    } catch (...) {
        return false;
    }
}

} // namespace

QMetaObject::Connection readAgainOnReturn(
    BackendReachability &reachability, state::Container &container)
{
    return QObject::connect(
        &reachability, &BackendReachability::changed, &reachability, [&reachability, &container] {
            // The signal may also report a loss, when a retry would be pointless.
            if (reachability.answers())
                container.retryFailed(foundNoServer);
        });
}
