/*
 * Turns a browse query into one QuickBooks request and the reply into rows with a total; the
 * reader is made over the watched datasource.
 */
#include "presentation/features/integrations/quickbooks/browse/browse_page_reader_provider.h"

#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"

#include "state/ref.h"

QCoro::Task<browsepaging::BrowseResult> BrowsePageReader::read(
    browsepaging::BrowseQuery query) const
{
    // The page goes out as a row position, page 3 as 51, and an empty search or status as nullopt,
    // meaning no filter.
    auto fetching = _quickBooks->browseData(query.entity, browsepaging::kPageSize,
        query.search.isEmpty() ? std::nullopt : std::optional(query.search),
        browsepaging::offsetOf(query.page),
        query.status && !query.status->isEmpty() ? query.status : std::nullopt);
    const nlohmann::ordered_json reply = co_await std::move(fetching);
    co_return browsepaging::resultOf(reply);
}

// Kept: no reads(...): the screen empties its pages itself after the writes that change them.
std::shared_ptr<BrowsePageReader> browsePageReaderOf(state::Ref &ref)
{
    return std::make_shared<BrowsePageReader>(ref.watch(quickBooksDatasourceProvider));
}
