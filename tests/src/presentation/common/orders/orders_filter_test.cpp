/*
 * Checks how a set of order criteria filters and sorts orders already in memory, what it sends to
 * the backend, and how its notifier changes it. The criteria and sort suites run the same six
 * orders through apply with one fixed present moment, so the expected id lists can be worked out
 * by hand. Criteria cases have their sort overwritten and sort cases set no criterion, so a
 * failure points at one half or the other. The single tests cover the identity of the listed rows,
 * what counts as a filter, the backend query, and resetting through a state container.
 */
#include "presentation/common/orders/orders_filter.h"
#include "presentation/common/orders/orders_filter_notifier.h"

#include "state/container.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ordersfiltertest {

// The time is read in the machine's own zone, as the date bounds of the cases are, so both sides
// of a comparison move together wherever the tests run. Qt gives milliseconds, hence the factor of
// 1000 to reach microseconds.
DateTime localAt(int day, int hour, int minute, int second)
{
    const QDateTime local(QDate(2026, 3, day), QTime(hour, minute, second));
    return DateTime::fromMicrosecondsSinceEpoch(local.toMSecsSinceEpoch() * 1000, false);
}

// Gives a bound in the middle of a day, at 9:30. Used as an upper bound it still has to let in the
// whole day: dayOf(7) keeps order 2, sold at 23:59:59 on the 7th.
QDateTime dayOf(int day)
{
    return QDateTime(QDate(2026, 3, day), QTime(9, 30));
}

Order order(const char *id, double total, double balance)
{
    Order made;
    made.id = QString::fromLatin1(id);
    made.total = total;
    made.balanceDue = balance;
    return made;
}

// The present moment of every case: noon on 15 March.
const DateTime kNow = localAt(15, 12, 0, 0);

// Six orders whose fields tell the criteria apart. 2 is sold at the last second of 7 March,
// 3 a second later; 4 has only a creation date, 6 neither date. 5 is paid but past due, 2
// partly paid and past due, 3 due later; 1 has a balance of exactly 0.01.
QList<Order> fixture()
{
    // No two totals are equal, so sorting by amount has no ties: ascending it gives 4, 3, 6, 1, 2,
    // 5. A change to any order here can shift the expected lists of both parameterized suites.
    QList<Order> orders {
        order("1", 450, 0.01),
        order("2", 1200, 0.02),
        order("3", 99.99, 99.99),
        order("4", 0, 0),
        order("5", 1200.01, 0),
        order("6", 300, 300),
    };
    orders[0].leadName = u"Zeta Kitchens"_s;
    orders[0].saleDate = localAt(1, 9, 0, 0);
    orders[0].createdAt = localAt(1, 9, 0, 0);
    orders[0].quickbooksStatus = QuickBooksStatus::Exported;
    orders[1].accountName = u"alder homes"_s;
    orders[1].saleDate = localAt(7, 23, 59, 59);
    orders[1].paymentStatus = OrderPaymentStatus::Partial;
    orders[1].paymentDueDate = localAt(10, 0, 0, 0);
    orders[2].leadName = u"Birch & Co"_s;
    orders[2].poNumber = u"PO-OAK-17"_s;
    orders[2].saleDate = localAt(8, 0, 0, 0);
    orders[2].paymentDueDate = localAt(20, 0, 0, 0);
    orders[3].number = u"ORD-0004"_s;
    orders[3].createdAt = localAt(5, 12, 0, 0);
    orders[4].salesperson = u"Ana"_s;
    orders[4].saleDate = localAt(3, 8, 0, 0);
    orders[4].createdAt = localAt(2, 8, 0, 0);
    orders[4].paymentStatus = OrderPaymentStatus::Paid;
    orders[4].paymentDueDate = localAt(4, 0, 0, 0);
    orders[5].name = u"Kitchen remodel"_s;
    return orders;
}

QStringList idsOf(const ListedRows<Order> &orders)
{
    return orders.ids();
}

struct FilterCase {
    // Becomes part of the test's name, so it has to be unique within the suite and hold only
    // letters, digits and underscores.
    const char *name;
    OrdersFilter filter;
    QStringList ids;
};

class OrdersFilterCases : public testing::TestWithParam<FilterCase> { };

// Each case sorts by amount ascending, so that the kept orders come in one known order.
TEST_P(OrdersFilterCases, KeepOnlyTheOrdersThatPass)
{
    // GetParam gives a const reference, so the sort is set on a copy.
    OrdersFilter filter = GetParam().filter;
    filter.sortBy = OrdersSortBy::amount;
    filter.sortAscending = true;
    EXPECT_EQ(idsOf(filter.apply(fixture(), kNow)), GetParam().ids);
}

INSTANTIATE_TEST_SUITE_P(Criteria, OrdersFilterCases,
    testing::Values(FilterCase { "nothingSet", {}, { "4", "3", "6", "1", "2", "5" } },
        FilterCase { "lowerCaseSearchFindsAnUpperCasePoNumber", { .search = u"oak"_s }, { "3" } },
        FilterCase { "searchIsNotTrimmed", { .search = u" oak"_s }, {} },
        // By the lead, the account, the purchase order and the salesperson; neither the
        // number nor the name of 4 and 6 holds an "a".
        FilterCase { "searchReadsEveryNamedField", { .search = u"a"_s }, { "3", "1", "2", "5" } },
        FilterCase { "searchOfTheNumber", { .search = u"ord-0004"_s }, { "4" } },
        FilterCase {
            "quickBooksStatus", { .quickbooksStatus = QuickBooksStatus::Exported }, { "1" } },
        FilterCase { "upToTheLastSecondOfTheDay", { .dateTo = dayOf(7) }, { "4", "1", "2", "5" } },
        FilterCase {
            "fromTheDayAfter", { .dateFrom = dayOf(8).addSecs(-9 * 3600 - 1800) }, { "3" } },
        FilterCase { "theSaleDateWinsOverTheCreationDate",
            { .dateFrom = QDateTime(QDate(2026, 3, 3), QTime(0, 0)), .dateTo = dayOf(3) },
            { "5" } },
        FilterCase { "creationDateWithoutASaleDate",
            { .dateFrom = QDateTime(QDate(2026, 3, 5), QTime(0, 0)), .dateTo = dayOf(5) },
            { "4" } },
        FilterCase { "noDateLeavesWithAnyBound",
            { .dateFrom = QDateTime(QDate(2000, 1, 1), QTime(0, 0)) },
            { "4", "3", "1", "2", "5" } },
        FilterCase { "amountBoundsAreInclusive", { .minAmount = 99.99, .maxAmount = 1200 },
            { "3", "6", "1", "2" } },
        FilterCase { "aBalanceOfOneCentIsNone", { .hasBalanceOnly = true }, { "3", "6", "2" } },
        FilterCase { "overdueIsPastDueAndNotPaid", { .overdueOnly = true }, { "2" } },
        FilterCase { "everyCriterionAtOnce",
            { .search = u"alder"_s,
                .minAmount = 1000,
                .overdueOnly = true,
                .hasBalanceOnly = true },
            { "2" } }),
    [](const auto &info) { return std::string(info.param.name); });

struct SortCase {
    const char *name;
    OrdersSortBy sortBy;
    bool ascending;
    QStringList ids;
};

class OrdersSortCases : public testing::TestWithParam<SortCase> { };

TEST_P(OrdersSortCases, OrderByTheKeyWithMissingValuesInTheirPlace)
{
    // No criterion is set, so all six orders must come back and only their sequence is in
    // question.
    OrdersFilter filter;
    filter.sortBy = GetParam().sortBy;
    filter.sortAscending = GetParam().ascending;
    EXPECT_EQ(idsOf(filter.apply(fixture(), kNow)), GetParam().ids);
}

// Equal keys keep the order in which they were read, in both directions: 2, 3 and 6 stand in that
// sequence at the front when ascending and at the back when descending. Sorting ascending and
// reversing the result would give 6, 3, 2 and fail.
INSTANTIATE_TEST_SUITE_P(Keys, OrdersSortCases,
    testing::Values(
        // 2, 3 and 6 have no creation date: they sort as 2000, before every other.
        SortCase { "createdAtAscendingPutsTheMissingFirst", OrdersSortBy::createdAt, true,
            { "2", "3", "6", "1", "5", "4" } },
        SortCase { "newestFirstByDefault", OrdersSortBy::createdAt, false,
            { "4", "5", "1", "2", "3", "6" } },
        SortCase { "saleDate", OrdersSortBy::saleDate, true, { "4", "6", "1", "5", "2", "3" } },
        // Only 2, 3 and 5 are due: the others sort as 2099, after them.
        SortCase { "dueDateAscendingPutsTheMissingLast", OrdersSortBy::dueDate, true,
            { "5", "2", "3", "1", "4", "6" } },
        SortCase {
            "balanceDue", OrdersSortBy::balanceDue, false, { "6", "3", "2", "1", "4", "5" } },
        // The account name stands in for a missing lead name; capitals come first.
        SortCase { "clientByCharacterCodes", OrdersSortBy::client, true,
            { "4", "5", "6", "3", "1", "2" } }),
    [](const auto &info) { return std::string(info.param.name); });

// The list shows the orders as read: a search over thousands of orders lists positions, and
// every shown order is the one read, not a copy of it.
TEST(OrdersFilter, ListsTheOrdersReadWithoutCopyingThem)
{
    // Const, so that begin() below cannot detach: on a shared, non-const QList it would copy the
    // elements, and the addresses compared would no longer match.
    const QList<Order> orders = fixture();
    const ListedRows<Order> listed
        = OrdersFilter { .sortBy = OrdersSortBy::amount, .sortAscending = true }.apply(
            orders, kNow);
    ASSERT_EQ(listed.size(), orders.size());
    for (qsizetype row = 0; row < listed.size(); ++row) {
        const auto read = std::find_if(orders.begin(), orders.end(),
            [&](const Order &each) { return each.id == listed.at(row).id; });
        // Equal values would not reveal a copy, so the addresses are compared. The ids of the
        // fixture are unique, which makes each lookup land on one order.
        EXPECT_EQ(&listed.at(row), &*read) << "row " << row;
    }
}

TEST(OrdersFilter, OnlyCriteriaCountAsFilters)
{
    EXPECT_FALSE(OrdersFilter {}.hasFilters());
    // A project goes into the backend query, yet it does not count as a filter, and neither does
    // the sort.
    EXPECT_FALSE((OrdersFilter { .projectId = u"p1"_s }).hasFilters());
    EXPECT_FALSE(
        (OrdersFilter { .sortBy = OrdersSortBy::amount, .sortAscending = true }).hasFilters());
    EXPECT_FALSE((OrdersFilter { .search = u""_s }).hasFilters());
    EXPECT_TRUE((OrdersFilter { .hasBalanceOnly = true }).hasFilters());
    EXPECT_TRUE((OrdersFilter { .orderStatus = OrderStatus::OnHold }).hasFilters());
}

TEST(OrdersFilter, TheBackendIsAskedByWireNames)
{
    const OrderFilters query = OrdersFilter { .paymentStatus = OrderPaymentStatus::Partial,
        .orderStatus = OrderStatus::OnHold,
        .search = u"oak"_s,
        .projectId = u"p1"_s }
                                   .backendQuery();
    EXPECT_EQ(query.status, u"on_hold"_s);
    EXPECT_EQ(query.paymentStatus, u"partial"_s);
    EXPECT_EQ(query.projectId, u"p1"_s);
    EXPECT_FALSE(query.clientId);
    // With nothing chosen the conversion may not fill in any field of its own.
    EXPECT_EQ(OrdersFilter {}.backendQuery(), OrderFilters {});
}

TEST(OrdersFilterNotifier, AnEmptySearchClearsAndClearAllForgetsTheProjectToo)
{
    state::Container container;
    const auto filter = container.notifier(ordersFilterProvider);
    filter->setSearch(u"oak"_s);
    filter->setSearch(u""_s);
    EXPECT_FALSE(container.read(ordersFilterProvider).search);
    EXPECT_FALSE(container.read(ordersFilterProvider).hasFilters());

    filter->setSearch(u"oak"_s);
    filter->setProjectId(u"p1"_s);
    filter->setAmountRange(10, std::nullopt);
    filter->setSortBy(OrdersSortBy::client);
    filter->clearAll();
    // The whole state is compared, because hasFilters would not notice a project or a sort left
    // behind. clearAll has to undo the sort by client as well as the criteria.
    EXPECT_EQ(container.read(ordersFilterProvider), OrdersFilter {});
}

} // namespace ordersfiltertest
