/*
 * Loads the QuickBooks customers for one typed text through the datasource's browseData and
 * returns the JSON answer unchanged.
 */
#include "presentation/features/clients/client_list/quickbooks_customer_search_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

#include <optional>

using namespace Qt::StringLiterals;

QCoro::Task<nlohmann::ordered_json> loadQuickBooksCustomerSearch(state::Ref &ref, QString typed)
{
    // A customer lists the client it is linked to: linking one announces the clients.
    ref.reads({ backendresource::clients });
    const auto repository = ref.watch(quickBooksDatasourceProvider);
    // Empty text sends no search term at all; the text is not trimmed here, so spaces alone still
    // count as a search.
    const std::optional<QString> search = typed.isEmpty() ? std::nullopt : std::optional(typed);
    auto browsing = repository->browseData(u"customers"_s, kQuickBooksCustomerSearchLimit, search);
    nlohmann::ordered_json answer = co_await std::move(browsing);
    co_return answer;
}
