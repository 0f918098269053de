/*
 * Filters and sorts the loaded quotes in memory. `applyQuoteClientFilters` drops a quote at the
 * first condition it fails, then sorts those kept through `compareQuotes`. The status is not
 * tested here, so the quotes passed in must already match it.
 */
#include "presentation/features/quotes/quote_list/quotes_filter.h"

#include <QDateTime>
#include <QTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Local time matches the day bounds below, which QDateTime also builds in local time.
QDateTime localTimeOf(const DateTime &value)
{
    return value.toQDateTime().toLocalTime();
}

// A quote without a creation date fails any range. It is called only when a bound is set, so such
// quotes still show without one.
bool createdWithin(
    const Quote &quote, const std::optional<QDate> &from, const std::optional<QDate> &to)
{
    if (!quote.createdAt)
        return false;
    const QDateTime created = localTimeOf(*quote.createdAt);
    if (from && created < QDateTime(*from, QTime(0, 0)))
        return false;
    return !to || created <= QDateTime(*to, QTime(23, 59, 59));
}

// The texts a search looks through; missing ones are left out.
QStringList searchableTexts(const Quote &quote)
{
    QStringList texts;
    const auto add = [&texts](const std::optional<QString> &text) {
        if (text)
            texts.append(text->toLower());
    };
    add(quote.number);
    if (quote.project) {
        const Project &project = *quote.project;
        if (project.client) {
            texts.append(project.client->name.toLower());
            add(project.client->accountName);
        }
        add(project.accountName);
        add(project.billToAccountName);
    }
    if (quote.billToAccount) {
        const auto &name = quote.billToAccount->at("name");
        // A name that is not a JSON string, such as null, adds nothing to the search.
        if (name.is_string())
            texts.append(QString::fromStdString(name.get<std::string>()).toLower());
    }
    if (quote.project)
        add(quote.project->title);
    return texts;
}

// The needle must already be in lower case, as the texts are. Each text is tested alone, so a
// match cannot run from the number into the client's name.
bool matchesSearch(const Quote &quote, const QString &needle)
{
    const QStringList texts = searchableTexts(quote);
    return std::any_of(texts.cbegin(), texts.cend(),
        [&needle](const QString &text) { return text.contains(needle); });
}

// A missing date sorts as 1 January of the fallback year: 2000 puts undated quotes among the
// oldest, 2100 puts quotes without an end date among the last to expire.
qint64 sortMicros(const std::optional<DateTime> &value, int fallbackYear)
{
    if (value)
        return value->microsecondsSinceEpoch();
    return QDateTime(QDate(fallbackYear, 1, 1), QTime(0, 0)).toMSecsSinceEpoch() * 1000;
}

QString quoteClientName(const Quote &quote)
{
    return quote.project && quote.project->client ? quote.project->client->name : QString();
}

template <typename T> int compareQuoteValues(const T &a, const T &b)
{
    if (a < b)
        return -1;
    return b < a ? 1 : 0;
}

int compareQuotes(const Quote &a, const Quote &b, QuotesSortBy sortBy)
{
    switch (sortBy) {
    case QuotesSortBy::createdAt:
        return compareQuoteValues(sortMicros(a.createdAt, 2000), sortMicros(b.createdAt, 2000));
    case QuotesSortBy::validUntil:
        return compareQuoteValues(sortMicros(a.validUntil, 2100), sortMicros(b.validUntil, 2100));
    case QuotesSortBy::total:
        return compareQuoteValues(a.total, b.total);
    case QuotesSortBy::client:
        return compareQuoteValues(quoteClientName(a), quoteClientName(b));
    }
    return 0;
}

} // namespace

// A flag set to false and an empty search text count as unset.
bool QuotesFilter::hasFilters() const
{
    return status || dateFrom || dateTo || minAmount || maxAmount || hasOrders.value_or(false)
        || expiringOnly.value_or(false) || (search && !search->isEmpty());
}

bool QuotesFilter::differsFromDefault() const
{
    return hasFilters() || sortBy != QuotesSortBy::createdAt || sortAscending;
}

QList<Quote> applyQuoteClientFilters(const QList<Quote> &quotes, const QuotesFilter &filter)
{
    const QString needle = filter.search.value_or(QString()).toLower();
    QList<Quote> kept;
    for (const Quote &quote : quotes) {
        if ((filter.dateFrom || filter.dateTo)
            && !createdWithin(quote, filter.dateFrom, filter.dateTo))
            continue;
        if (filter.hasOrders.value_or(false) && quote.orders.isEmpty())
            continue;
        if (!needle.isEmpty() && !matchesSearch(quote, needle))
            continue;
        // Both bounds are inclusive: a minimum of 100 keeps a total of exactly 100.
        if (filter.minAmount && quote.total < *filter.minAmount)
            continue;
        if (filter.maxAmount && quote.total > *filter.maxAmount)
            continue;
        // Quotes that have already expired pass as well as those about to.
        if (filter.expiringOnly.value_or(false) && !quote.isExpired && !quote.isExpiringSoon)
            continue;
        kept.append(quote);
    }
    std::stable_sort(kept.begin(), kept.end(), [&filter](const Quote &a, const Quote &b) {
        const int result = compareQuotes(a, b, filter.sortBy);
        // Equal quotes return false in both directions, as the sort requires, and so keep the
        // order they came in even when the direction is reversed.
        return filter.sortAscending ? result < 0 : result > 0;
    });
    return kept;
}
