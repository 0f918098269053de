/*
 * Checks the invoice filter directly on a list and then through its notifier. Each case applies
 * one filter to the same five invoices and compares the ids that come out, in order, so it covers
 * both what is kept and how it is sorted. Another test compares addresses to show that the result
 * refers to the invoices passed in. The last one follows the filter's state in a container while
 * criteria are set, emptied and cleared.
 */
#include "presentation/common/invoices/invoices_filter.h"
#include "presentation/common/invoices/invoices_filter_notifier.h"

#include "state/container.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace invoicesfiltertest {

// Built from local time, like the bounds in the cases below, so both sides shift together in
// whatever zone the tests run. Milliseconds times 1000 give the microseconds asked for.
DateTime localAt(int day, int hour, int minute, int second, int millisecond = 0)
{
    const QDateTime local(QDate(2026, 3, day), QTime(hour, minute, second, millisecond));
    return DateTime::fromMicrosecondsSinceEpoch(local.toMSecsSinceEpoch() * 1000, false);
}

// Issue and creation date are the same, so the cases do not depend on which of the two the date
// order uses.
Invoice invoice(const char *id, const char *number, std::optional<QString> client, double total,
    DateTime issued)
{
    Invoice made;
    made.id = QString::fromLatin1(id);
    made.invoiceNumber = QString::fromLatin1(number);
    made.clientName = std::move(client);
    made.total = total;
    made.issueDate = issued;
    made.createdAt = issued;
    return made;
}

// Five invoices whose fields tell the criteria apart: A and b differ only in the case of the
// client's first letter, the last one has no client at all.
QList<Invoice> fixture()
{
    QList<Invoice> invoices {
        invoice("1", "INV-0001", u"Zeta Kitchens"_s, 450, localAt(1, 9, 0, 0)),
        invoice("2", "INV-0002", u"alder homes"_s, 1200, localAt(7, 23, 59, 59)),
        invoice("3", "INV-0003", u"Birch & Co"_s, 99.99, localAt(7, 23, 59, 59, 500)),
        invoice("4", "INV-ALDER", std::nullopt, 0, localAt(10, 12, 0, 0)),
        invoice("5", "INV-0005", u"Cedar"_s, 1200.01, localAt(3, 8, 0, 0)),
    };
    // The salespersons of 1 and 2 differ only in the case of the first letter. Invoice 5 can be
    // found by "alder" only through its notes and by "oak" only through its account.
    invoices[0].salespersonName = u"Ana"_s;
    invoices[1].salespersonName = u"ana"_s;
    invoices[4].notes = u"Ask for the Alder cabinets"_s;
    invoices[4].accountName = u"Oak Group"_s;
    return invoices;
}

QStringList idsOf(const ListedRows<Invoice> &invoices)
{
    return invoices.ids();
}

struct FilterCase {
    const char *name;
    InvoicesFilter filter;
    QStringList ids;
};

// GoogleTest finds this by argument type, so it must stay in the namespace of FilterCase; without
// it a failure would print the raw bytes of the case.
void PrintTo(const FilterCase &value, std::ostream *out)
{
    *out << value.name;
}

class InvoicesFilterApply : public testing::TestWithParam<FilterCase> { };

TEST_P(InvoicesFilterApply, KeepsWhatPassesEveryCriterionInTheChosenOrder)
{
    // The temporary list lives until the end of this expression, and the ids are copied out within
    // it.
    EXPECT_EQ(idsOf(GetParam().filter.apply(fixture())), GetParam().ids);
}

// Starts from a default filter, so a case changes just the criteria it names.
InvoicesFilter with(const std::function<void(InvoicesFilter &)> &edit)
{
    InvoicesFilter filter;
    edit(filter);
    return filter;
}

// Noon on purpose: taken literally, this bound would shut out invoice 2, issued that day at
// 23:59:59. Taken as the whole day it admits 2, while 3, half a second later, stays out.
const QDateTime kMarch7Noon(QDate(2026, 3, 7), QTime(12, 0));

// Without criteria the order is by day, 10, 7, 7, 3, 1, and the half second puts 3 before 2. The
// search "alder" meets 4 in its number, 2 in its client and 5 in its notes.
INSTANTIATE_TEST_SUITE_P(Cases, InvoicesFilterApply,
    testing::Values(FilterCase { "noCriterionIsNewestFirst", {}, { "4", "3", "2", "5", "1" } },
        // Small letters find capitals in a client's name and in the invoice number alike, and
        // the notes too.
        FilterCase {
            "searchIgnoresCase", with([](auto &f) { f.search = u"alder"_s; }), { "4", "2", "5" } },
        FilterCase { "searchReadsTheAccount", with([](auto &f) { f.search = u"OAK"_s; }), { "5" } },
        FilterCase { "anEmptySearchFiltersNothing", with([](auto &f) { f.search = QString(); }),
            { "4", "3", "2", "5", "1" } },
        // The upper bound admits its whole day up to 23:59:59.000, whatever its own time.
        FilterCase { "dateToTakesItsWholeDay", with([](auto &f) { f.dateTo = kMarch7Noon; }),
            { "2", "5", "1" } },
        FilterCase { "dateFromEqualPasses",
            with([](auto &f) { f.dateFrom = localAt(7, 23, 59, 59).toQDateTime(); }),
            { "4", "3", "2" } },
        FilterCase { "amountBoundsEqualPass", with([](auto &f) {
                        // Invoices 1 and 2 sit exactly on the bounds and pass; 5, at 1200.01, is
                        // one cent over.
                        f.minAmount = 450;
                        f.maxAmount = 1200;
                    }),
            { "2", "1" } },
        FilterCase {
            "salespersonMatchesCase", with([](auto &f) { f.salesperson = u"Ana"_s; }), { "1" } },
        // Character codes: no name first, then capitals, then small letters.
        FilterCase { "clientAscending", with([](auto &f) {
                        // Gives no name, Birch, Cedar, Zeta, alder: the small "a" sorts behind the
                        // capital "Z".
                        f.sortBy = InvoicesSortBy::client;
                        f.sortAscending = true;
                    }),
            { "4", "3", "5", "1", "2" } },
        FilterCase { "amountDescending", with([](auto &f) { f.sortBy = InvoicesSortBy::amount; }),
            { "5", "2", "1", "3", "4" } }),
    [](const auto &info) { return std::string(info.param.name); });

// The list shows the invoices as read: every shown invoice is the one read, not a copy of it.
TEST(InvoicesFilterShares, ListsTheInvoicesReadWithoutCopyingThem)
{
    // Must outlive the listed rows, which refer to its elements. Being const, it cannot detach on
    // begin() and move the invoices whose addresses are compared.
    const QList<Invoice> invoices = fixture();
    const ListedRows<Invoice> listed
        = with([](auto &f) { f.sortBy = InvoicesSortBy::amount; }).apply(invoices);
    ASSERT_EQ(listed.size(), invoices.size());
    for (qsizetype row = 0; row < listed.size(); ++row) {
        const auto read = std::find_if(invoices.begin(), invoices.end(),
            [&](const Invoice &each) { return each.id == listed.at(row).id; });
        EXPECT_EQ(&listed.at(row), &*read) << "row " << row;
    }
}

TEST(InvoicesFilterNotifierTest, TheSortNeverCountsAsAFilterAndClearingResetsIt)
{
    state::Container container;
    const auto filter = container.notifier(invoicesFilterProvider);
    filter->setSortBy(InvoicesSortBy::amount);
    filter->setSortAscending(true);
    EXPECT_FALSE(container.read(invoicesFilterProvider).hasFilters());

    filter->setSearch(u"oak"_s);
    EXPECT_TRUE(container.read(invoicesFilterProvider).hasFilters());
    filter->setSearch(QString());
    // An empty search is stored as no search at all, not as an empty text.
    EXPECT_EQ(container.read(invoicesFilterProvider).search, std::nullopt);
    EXPECT_FALSE(container.read(invoicesFilterProvider).hasFilters());

    filter->setAmountRange(10, std::nullopt);
    filter->clearAll();
    // The sort by amount, ascending, is still set from the top of the test, so equality with a
    // default filter shows that clearing resets the sort along with the amounts.
    EXPECT_EQ(container.read(invoicesFilterProvider), InvoicesFilter {});
}

} // namespace invoicesfiltertest
