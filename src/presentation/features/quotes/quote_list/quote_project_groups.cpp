/*
 * Sorts quotes into project groups, filters a group by status and picks the number of card
 * columns, without keeping any state. QuoteProjectGroupList and QuoteProjectGroupView share the
 * filter and the column rule, so the space reserved for a group fits what is built in it.
 */
#include "presentation/features/quotes/quote_list/quote_project_groups.h"

#include "presentation/common/quotes/quote_status_badge.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>

#include <algorithm>

namespace {

qint64 quoteCreatedMicros(const Quote &quote)
{
    if (quote.createdAt)
        return quote.createdAt->microsecondsSinceEpoch();
    // An undated quote counts as made at the start of 2000, so it sorts behind later ones.
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0)).toMSecsSinceEpoch() * 1000;
}

bool comesFirstInGroup(const Quote *a, const Quote *b)
{
    const bool acceptedA = a->status == QuoteStatus::Accepted;
    const bool acceptedB = b->status == QuoteStatus::Accepted;
    if (acceptedA != acceptedB)
        return acceptedA;
    // Equal times give false both ways, and the stable sort then keeps the order of the list.
    return quoteCreatedMicros(*a) > quoteCreatedMicros(*b);
}

} // namespace

QList<QuoteProjectGroup> groupQuotesByProject(const QList<Quote> &quotes)
{
    QList<QuoteProjectGroup> groups;
    QHash<QString, qsizetype> groupOfProject;
    for (const Quote &quote : quotes) {
        auto found = groupOfProject.constFind(quote.projectId);
        if (found == groupOfProject.cend()) {
            // Stores an index, since a reference into the groups could break when the list grows.
            found = groupOfProject.insert(quote.projectId, groups.size());
            groups.append({ quote.projectId, {} });
        }
        groups[*found].quotes.append(&quote);
    }
    for (QuoteProjectGroup &group : groups)
        std::stable_sort(group.quotes.begin(), group.quotes.end(), comesFirstInGroup);
    return groups;
}

QList<const Quote *> visibleGroupQuotes(
    const QuoteProjectGroup &group, const std::optional<QString> &status)
{
    if (!status)
        return group.quotes;
    QList<const Quote *> visible;
    std::copy_if(group.quotes.cbegin(), group.quotes.cend(), std::back_inserter(visible),
        [&status](const Quote *quote) { return quoteStatusName(quote->status) == *status; });
    return visible;
}

int quoteCardColumns(int width, int visibleCards)
{
    int columns = 1;
    if (width >= 1200)
        columns = 4;
    else if (width >= 900)
        columns = 3;
    else if (width >= 600)
        columns = 2;
    // A width of 950 with 2 cards gives min(3, 2) = 2; no cards give 0, raised to 1.
    return std::clamp(std::min(columns, visibleCards), 1, 4);
}
