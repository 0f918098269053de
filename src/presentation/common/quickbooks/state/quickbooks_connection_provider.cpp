#include "presentation/common/quickbooks/state/quickbooks_connection_provider.h"

#include "core/errors/failure_log.h"
#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

#include "http/failure.h"

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<QuickBooksConnection>> loadQuickBooksConnection(state::Ref &ref)
{
    ref.reads({ backendresource::quickBooksConnection });
    const auto repository = ref.watch(quickBooksDatasourceProvider);
    try {
        auto fetching = repository->getConnection();
        co_return co_await std::move(fetching);
    } catch (const http::Failure &failure) {
        if (!failure.response() || failure.response()->statusCode != 404)
            throw;
    }
    co_return std::nullopt;
}
