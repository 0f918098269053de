/*
 * Watches the repository and asks it for the connection, turning any failure into a logged, empty
 * result.
 */
#include "presentation/common/payments/quickbooks_connection_provider.h"

#include "core/errors/failure_log.h"
#include "data/repositories/accounting/quickbooks_repository.h"
#include "data/repositories/accounting/quickbooks_repository_provider.h"

using namespace Qt::StringLiterals;

QCoro::Task<std::optional<QuickBooksConnection>> loadQuickBooksConnection(state::Ref &ref)
{
    const auto repository = ref.watch(quickBooksRepositoryProvider);
    try {
        // Awaited inside the try: returning the task itself would let its failure escape the catch
        // below.
        co_return co_await repository->getConnection();
    } catch (...) {
        logIgnoredFailure(u"QuickBooks connection status"_s, std::current_exception());
    }
    co_return std::nullopt;
}
