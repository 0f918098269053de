/*
 * Folds the customers' read and the optional products' read into one value, laying first the
 * failure and then the loading mark over whatever data there is.
 */
#include "presentation/features/integrations/quickbooks/mappings/quickbooks_mapping_lists.h"

using Json = nlohmann::ordered_json;
using Rows = state::AsyncValue<QList<Json>>;
using Lists = state::AsyncValue<QuickBooksMappingLists>;

Lists mappingListsOf(const Rows &customers, const std::optional<Rows> &products)
{
    // An absent products' read stands for an empty list that has already come, so it adds neither
    // waiting nor a failure.
    const Rows productRows = products.value_or(Rows::data({}));
    Lists lists = customers.hasValue() && productRows.hasValue()
        ? Lists::data({ .customers = customers.value(), .products = productRows.value() })
        : Lists::loading();
    // A reload keeps what was shown before it, the failure included, until it ends.
    if (const std::exception_ptr failure
        = customers.hasError() ? customers.error() : productRows.error())
        lists = lists.withError(failure);
    if (customers.isLoading() || productRows.isLoading())
        lists = lists.asLoading();
    return lists;
}
