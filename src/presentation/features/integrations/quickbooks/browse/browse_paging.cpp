/*
 * Holds the arithmetic of paging and the reading of replies, as plain functions without state.
 */
#include "presentation/features/integrations/quickbooks/browse/browse_paging.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace browsepaging {

QString cacheKey(const BrowseQuery &query)
{
    return QStringList { query.entity, query.search, QString::number(query.page),
        query.status.value_or(QString()) }
        .join(u':');
}

int offsetOf(int page)
{
    return (page - 1) * kPageSize + 1;
}

int totalPages(const BrowseResult *result)
{
    if (!result || result->total <= 0)
        return 1;
    // Adding 24 first rounds the division up: 25 rows give 49 / 25 = 1 page, 26 give 50 / 25 = 2.
    return static_cast<int>((result->total + kPageSize - 1) / kPageSize);
}

BrowseResult resultOf(const Json &reply)
{
    BrowseResult result;
    if (!reply.is_object())
        return result;
    if (const auto data = reply.find("data"); data != reply.end() && data->is_array())
        for (const Json &row : *data)
            if (row.is_object())
                result.rows.push_back(row);
    // The fallback, which stands unless meta.total is an integer.
    result.total = static_cast<qint64>(result.rows.size());
    if (const auto meta = reply.find("meta"); meta != reply.end() && meta->is_object())
        if (const auto total = meta->find("total");
            total != meta->end() && total->is_number_integer())
            result.total = total->get<qint64>();
    return result;
}

PageRange pageButtons(int pageCount, int currentPage)
{
    const int last = std::max(pageCount, 1);
    int first = std::clamp(currentPage - 2, 1, last);
    const int end = std::clamp(first + 4, 1, last);
    // Near the end the window is cut short, so its start moves back: page 10 of 10 first gives 8
    // to 10, then 6 to 10. With 3 pages the clamp keeps it at 1 to 3.
    if (end - first < 4)
        first = std::clamp(end - 4, 1, last);
    return { first, end };
}

} // namespace browsepaging
