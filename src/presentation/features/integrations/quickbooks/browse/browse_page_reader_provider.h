#pragma once

#include "presentation/features/integrations/quickbooks/browse/browse_paging.h"

#include "state/providers.h"

#include <qcoro/qcorotask.h>

#include <memory>

class QuickBooksDatasource;

/// Fetches one page of QuickBooks records for the browse screen, which keeps the pages it was
/// given: a page is the backend's reading of QuickBooks at that moment, so nothing here holds it
/// or refreshes it on a change notice.
class BrowsePageReader {
public:
    explicit BrowsePageReader(std::shared_ptr<QuickBooksDatasource> quickBooks)
        : _quickBooks(std::move(quickBooks))
    { }

    /// Throws the failure as it came.
    QCoro::Task<browsepaging::BrowseResult> read(browsepaging::BrowseQuery query) const;

private:
    std::shared_ptr<QuickBooksDatasource> _quickBooks;
};

std::shared_ptr<BrowsePageReader> browsePageReaderOf(state::Ref &ref);

inline const auto browsePageReaderProvider = state::provider(browsePageReaderOf);
