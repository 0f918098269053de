/*
 * Loads the QuickBooks connection for the state layer and separates "there is none" from "it could
 * not be read". The loader registers the resource it depends on, watches the datasource and awaits
 * the connection. An empty answer and a 404 both end as nullopt, while other failures are logged
 * and rethrown.
 */
#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"
#include "presentation/common/quickbooks/state/quickbooks_log.h"

#include "http/failure.h"

using namespace Qt::StringLiterals;

namespace {

// An exception_ptr can only be inspected by rethrowing it, so `failure` must not be null. A 404
// response gives true; a 500, a request without a response or another exception type gives false.
bool answeredNotFound(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &transport) {
        // The response is tested first because a request can fail before one arrives.
        return transport.response() && transport.response()->statusCode == 404;
    } catch (...) {
        return false;
    }
}

} // namespace

QCoro::Task<std::optional<QuickBooksConnection>> loadQuickBooksConnection(state::Ref &ref)
{
    ref.reads({ backendresource::quickBooksConnection });
    logQuickBooks(u"QuickBooks: Fetching connection status..."_s);
    const auto repository = ref.watch(quickBooksDatasourceProvider);
    std::exception_ptr failure;
    try {
        auto fetching = repository->getConnection();
        std::optional<QuickBooksConnection> connection = co_await std::move(fetching);
        logQuickBooks(connection ? u"QuickBooks: Connection isActive = "_s
                    + (connection->isActive ? u"true"_s : u"false"_s)
                                 : u"QuickBooks: No connection found"_s);
        co_return connection;
    } catch (...) {
        // The handler only stores the exception; deciding between "none" and an error happens
        // below, outside the try.
        failure = std::current_exception();
    }
    // Only a 404 says "none"; any other failure, an unreadable reply among them, is an error
    // with a retry.
    if (answeredNotFound(failure)) {
        logQuickBooks(u"QuickBooks: No connection found (404)"_s);
        co_return std::nullopt;
    }
    logQuickBooksError(u"loading the connection"_s, failure);
    std::rethrow_exception(failure);
}
