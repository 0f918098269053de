/*
 * Checks how quotes are filtered and sorted on the client, and what a filter says about itself. A
 * row describes its quotes by the few fields that matter, make turns each into a full Quote, and
 * the ids that applyQuoteClientFilters returns are compared in order, so a row tests both what is
 * kept and how it is sorted. Small builders set one aspect of a filter and leave the rest at its
 * default. A second suite asks filters directly whether they hold conditions and whether they
 * differ from the default.
 */
#include "presentation/features/quotes/quote_list/quotes_filter.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quotesfiltertest {

// Fields left out keep their defaults, so a row names just what its case turns on. Designated
// initializers must follow the declaration order, so moving a field here can stop the rows below
// from compiling.
struct Q {
    QString id;
    std::optional<QString> created;
    std::optional<QString> validUntil;
    double total = 0;
    bool withOrder = false;
    std::optional<QString> number;
    std::optional<QString> client;
    std::optional<QString> billToAccountName;
    std::optional<QString> billToAccountMapName;
    bool expired = false;
    bool expiringSoon = false;

    [[nodiscard]] Quote make() const
    {
        Quote quote;
        quote.id = id;
        // An absent date leaves the quote's own field as a new Quote has it, which the rows about
        // missing dates rely on.
        if (created)
            quote.createdAt = DateTime::parse(*created);
        if (validUntil)
            quote.validUntil = DateTime::parse(*validUntil);
        quote.total = total;
        // The rows ask whether there are orders, not what they hold, so one default order is
        // enough.
        if (withOrder)
            quote.orders.append(OrderSummary {});
        quote.number = number;
        // A project is made only when a row gives a client or an account name. A bare quote
        // therefore goes through the search and the client sort with no project at all.
        if (client || billToAccountName) {
            Project project;
            if (client) {
                Client c;
                c.name = *client;
                project.client = c;
            }
            project.billToAccountName = billToAccountName;
            quote.project = project;
        }
        // The account's name has a second source, a JSON object on the quote itself. The row that
        // uses it sets neither client nor project account, so its hit can come from this object
        // alone.
        if (billToAccountMapName) {
            quote.billToAccount = OpaqueJson(
                nlohmann::ordered_json { { "name", billToAccountMapName->toStdString() } });
        }
        quote.isExpired = expired;
        quote.isExpiringSoon = expiringSoon;
        return quote;
    }
};

struct FilterCase {
    const char *name;
    QList<Q> quotes;
    QuotesFilter filter;
    // The ids in the order the filter must return them.
    QStringList expected;
};

class QuotesClientFilter : public testing::TestWithParam<FilterCase> { };

TEST_P(QuotesClientFilter, KeepsAndOrdersQuotes)
{
    QList<Quote> quotes;
    for (const Q &q : GetParam().quotes)
        quotes.append(q.make());
    QStringList ids;
    for (const Quote &quote : applyQuoteClientFilters(quotes, GetParam().filter))
        ids.append(quote.id);
    EXPECT_EQ(ids, GetParam().expected);
}

QuotesFilter sorted(QuotesSortBy sortBy, bool ascending = false)
{
    QuotesFilter filter;
    filter.sortBy = sortBy;
    filter.sortAscending = ascending;
    return filter;
}

// Both ends name the same day, so the range works only if the last day counts in full: 23:59:30 on
// 1 March is kept, midnight of 2 March is not.
QuotesFilter oneDay()
{
    QuotesFilter filter;
    filter.dateFrom = QDate(2024, 3, 1);
    filter.dateTo = QDate(2024, 3, 1);
    return filter;
}

QuotesFilter searching(const QString &text)
{
    QuotesFilter filter;
    filter.search = text;
    return filter;
}

QuotesFilter amounts(std::optional<double> min, std::optional<double> max)
{
    QuotesFilter filter;
    filter.minAmount = min;
    filter.maxAmount = max;
    return filter;
}

QuotesFilter flags(std::optional<bool> hasOrders, std::optional<bool> expiringOnly)
{
    QuotesFilter filter;
    filter.hasOrders = hasOrders;
    filter.expiringOnly = expiringOnly;
    return filter;
}

// A missing valid-until date sorts as later than any date in the rows: first when descending, last
// when ascending. A missing client sorts before the named ones, and "Bob" before "bob" because B
// is 66 and b is 98. In the search, amount and flag rows no quote has a creation date, so they all
// tie, and the expected ids stand in input order: the sort must keep equal quotes in place.
INSTANTIATE_TEST_SUITE_P(Cases, QuotesClientFilter,
    testing::Values(FilterCase { "sameDayRangeKeepsItsLastMinute",
                        { Q { .id = u"late"_s, .created = u"2024-03-01T23:59:30"_s },
                            Q { .id = u"next"_s, .created = u"2024-03-02T00:00:00"_s },
                            Q { .id = u"start"_s, .created = u"2024-03-01T00:00:00"_s },
                            Q { .id = u"none"_s } },
                        oneDay(), { u"late"_s, u"start"_s } },
        FilterCase { "missingCreatedSortsAsTheYear2000",
            { Q { .id = u"none"_s }, Q { .id = u"new"_s, .created = u"2024-01-01T00:00:00"_s } },
            {}, { u"new"_s, u"none"_s } },
        FilterCase { "searchFindsTheBillToAccountInAnyCase",
            { Q { .id = u"hit"_s, .number = u"Q-1"_s, .billToAccountName = u"ACME Builders"_s },
                Q { .id = u"miss"_s, .number = u"Q-2"_s, .client = u"Zed"_s } },
            searching(u"acme"_s), { u"hit"_s } },
        FilterCase { "searchLooksIntoTheBillToAccountMapAndTheNumber",
            { Q { .id = u"map"_s, .billToAccountMapName = u"North Yard"_s },
                Q { .id = u"number"_s, .number = u"NORTH-7"_s }, Q { .id = u"bare"_s } },
            searching(u"North"_s), { u"map"_s, u"number"_s } },
        FilterCase { "amountsAreInclusive",
            { Q { .id = u"low"_s, .total = 10 }, Q { .id = u"mid"_s, .total = 20 },
                Q { .id = u"high"_s, .total = 30 } },
            amounts(20, 30), { u"mid"_s, u"high"_s } },
        FilterCase { "hasOrdersFalseFiltersNothing",
            { Q { .id = u"a"_s, .withOrder = true }, Q { .id = u"b"_s } }, flags(false, {}),
            { u"a"_s, u"b"_s } },
        FilterCase { "hasOrdersTrueKeepsOrdered",
            { Q { .id = u"a"_s, .withOrder = true }, Q { .id = u"b"_s } }, flags(true, {}),
            { u"a"_s } },
        FilterCase { "expiringOnlyKeepsExpiredAndSoon",
            { Q { .id = u"exp"_s, .expired = true }, Q { .id = u"ok"_s },
                Q { .id = u"soon"_s, .expiringSoon = true } },
            flags({}, true), { u"exp"_s, u"soon"_s } },
        FilterCase { "validUntilDefaultPutsMissingFirst",
            { Q { .id = u"dated"_s, .validUntil = u"2030-01-01"_s }, Q { .id = u"none"_s } },
            sorted(QuotesSortBy::validUntil), { u"none"_s, u"dated"_s } },
        FilterCase { "validUntilAscending",
            { Q { .id = u"none"_s }, Q { .id = u"dated"_s, .validUntil = u"2030-01-01"_s } },
            sorted(QuotesSortBy::validUntil, true), { u"dated"_s, u"none"_s } },
        FilterCase { "totalDescendingByDefault",
            { Q { .id = u"small"_s, .total = 1 }, Q { .id = u"big"_s, .total = 9 } },
            sorted(QuotesSortBy::total), { u"big"_s, u"small"_s } },
        FilterCase { "totalAscending",
            { Q { .id = u"big"_s, .total = 9 }, Q { .id = u"small"_s, .total = 1 } },
            sorted(QuotesSortBy::total, true), { u"small"_s, u"big"_s } },
        FilterCase { "clientByCharacterCodesAscending",
            { Q { .id = u"b"_s, .client = u"bob"_s }, Q { .id = u"B"_s, .client = u"Bob"_s },
                Q { .id = u"none"_s } },
            sorted(QuotesSortBy::client, true), { u"none"_s, u"B"_s, u"b"_s } },
        FilterCase { "clientDescending",
            { Q { .id = u"a"_s, .client = u"Ann"_s }, Q { .id = u"z"_s, .client = u"Zoe"_s } },
            sorted(QuotesSortBy::client), { u"z"_s, u"a"_s } },
        FilterCase { "createdAtAscending",
            { Q { .id = u"new"_s, .created = u"2024-02-01T00:00:00"_s },
                Q { .id = u"old"_s, .created = u"2023-02-01T00:00:00"_s } },
            sorted(QuotesSortBy::createdAt, true), { u"old"_s, u"new"_s } }),
    [](const testing::TestParamInfo<FilterCase> &info) { return std::string(info.param.name); });

struct FlagCase {
    const char *name;
    QuotesFilter filter;
    bool hasFilters;
    bool differsFromDefault;
};

class QuotesFilterFlags : public testing::TestWithParam<FlagCase> { };

// The sort alone never counts as a filter, yet it still offers "Clear all"; a false toggle or an
// empty search is no condition.
TEST_P(QuotesFilterFlags, TellConditionsFromTheSort)
{
    const FlagCase &c = GetParam();
    EXPECT_EQ(c.filter.hasFilters(), c.hasFilters);
    EXPECT_EQ(c.filter.differsFromDefault(), c.differsFromDefault);
}

// A minimum of 0.0 is a condition although it is zero: what counts there is that the bound is set,
// not its value. An end date without a start date is enough as well.
INSTANTIATE_TEST_SUITE_P(Cases, QuotesFilterFlags,
    testing::Values(FlagCase { "defaultFilter", {}, false, false },
        FlagCase { "status", { .status = u"sent"_s }, true, true },
        FlagCase { "dateTo", { .dateTo = QDate(2025, 1, 1) }, true, true },
        FlagCase { "minimumZero", { .minAmount = 0.0 }, true, true },
        FlagCase { "ordersFalse", { .hasOrders = false }, false, false },
        FlagCase { "expiringTrue", { .expiringOnly = true }, true, true },
        FlagCase { "emptySearch", { .search = QString() }, false, false },
        FlagCase { "search", { .search = u"ann"_s }, true, true },
        FlagCase { "amountAscending", { .sortBy = QuotesSortBy::total, .sortAscending = true },
            false, true },
        FlagCase { "createdOldestFirst", { .sortAscending = true }, false, true }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quotesfiltertest
