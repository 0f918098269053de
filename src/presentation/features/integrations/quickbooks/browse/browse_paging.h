#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>

// How the browse screen pages QuickBooks records: 25 a page, each page fetched once and kept
// under its tab, search text, page number and filter.
namespace browsepaging {

using Json = nlohmann::ordered_json;

inline constexpr int kPageSize = 25;

/// One fetched page: its rows as the backend sent them and how many match over all pages.
struct BrowseResult {
    Json rows = Json::array();
    qint64 total = 0;
};

/// What one page is asked with; `search` trimmed, empty for none.
struct BrowseQuery {
    QString entity;
    int page = 1;
    QString search;
    std::optional<QString> status;
};

/// The tab, the search text, the page and the filter joined by ":" ("invoices::2:open").
QString cacheKey(const BrowseQuery &query);
/// The 1-based position of the page's first row: 1, 26, 51...
int offsetOf(int page);
/// The page count of a result: its total over 25, rounded up; 1 without a result or a total.
int totalPages(const BrowseResult *result);
/// A reply's rows (`data`, none when missing) and total (`meta.total`, else the rows' count).
BrowseResult resultOf(const Json &reply);

/// The numbered page buttons shown: at most five, the current one in the middle where the ends
/// allow.
struct PageRange {
    int first = 1;
    int last = 1;
    bool operator==(const PageRange &) const = default;
};
PageRange pageButtons(int pageCount, int currentPage);

} // namespace browsepaging
