/*
 * Checks the rules behind the order list: menu entries, card chips, grid columns, header figures,
 * sort and filter state, and number formats. The tests call the functions directly with plain
 * values and create no widget. Small builders make the orders, with order() as the base that
 * paidOrder and withProjectAndArea extend, and the parameterized suites run one check over a table
 * of named or numbered cases. Lists are compared whole, so a missing, extra or misplaced entry
 * fails.
 */
#include "presentation/features/orders/orders_list/order_list_card.h"
#include "presentation/features/orders/orders_list/orders_filters.h"
#include "presentation/features/orders/orders_list/orders_stats_header.h"
#include "presentation/features/orders/shared/order_actions_menu.h"
#include "presentation/features/orders/shared/order_list_formats.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace orderlistrulestest {

// The invoice status is fixed at Paid whatever payment status is passed. The invoice chip test
// depends on this to tell which of the two statuses the chip shows.
Order order(OrderStatus status, bool invoiced, OrderPaymentStatus paid = OrderPaymentStatus::Unpaid)
{
    Order made;
    made.id = u"o1"_s;
    made.status = status;
    made.paymentStatus = paid;
    if (invoiced) {
        Invoice invoice;
        invoice.id = u"i1"_s;
        invoice.invoiceNumber = u"INV-7"_s;
        invoice.status = InvoiceStatus::Paid;
        made.invoice = invoice;
    }
    return made;
}

// An active, invoiced order with `paid` on it.
Order paidOrder(double paid)
{
    // The payment status alone sets no amount, so a test about money on an order has to fill
    // amountPaid as well.
    Order made = order(OrderStatus::Active, true, OrderPaymentStatus::Partial);
    made.amountPaid = paid;
    return made;
}

// The name becomes part of the test's name, so it must be unique in its suite and hold only
// letters, digits and underscores, as GoogleTest requires.
struct MenuCase {
    const char *name;
    Order order;
    bool mayDelete;
    bool mayInvoice;
    bool quickBooks;
    QStringList values;
};

class OrderMenus : public testing::TestWithParam<MenuCase> { };

TEST_P(OrderMenus, OfferWhatTheStatusTheRightsAndQuickBooksAllow)
{
    const MenuCase &c = GetParam();
    QStringList values;
    for (const OrderMenuEntry &entry : orderMenuEntries(
             c.order, c.mayDelete, c.mayInvoice, c.quickBooks, AppLocalizations(u"en"_s)))
        values.append(entry.value);
    EXPECT_EQ(values, c.values);
}

// An existing invoice turns generate_invoice into view_invoice, which stays available without the
// right to edit. Cancelling removes the invoice and QuickBooks entries even with every right
// given. Deletion needs its right and an order with no money on it: the paid amount of 0.01 is
// already enough to take "delete" away.
INSTANTIATE_TEST_SUITE_P(StatusRightsQuickBooks, OrderMenus,
    testing::Values(MenuCase { "activeWithoutInvoice", order(OrderStatus::Active, false), true,
                        true, true, { "open", "generate_invoice", "export_qb", "delete" } },
        MenuCase { "activeInvoiced", order(OrderStatus::Active, true), true, true, false,
            { "open", "view_invoice", "delete" } },
        MenuCase { "withoutTheRightToEdit", order(OrderStatus::OnHold, true), false, true, true,
            { "open", "view_invoice", "export_qb" } },
        MenuCase { "withoutTheRightToInvoice", order(OrderStatus::Completed, false), false, false,
            false, { "open" } },
        MenuCase { "cancelled", order(OrderStatus::Cancelled, true), true, true, true,
            { "open", "delete" } },
        MenuCase { "cancelledWithoutRights", order(OrderStatus::Cancelled, false), false, true,
            true, { "open" } },
        MenuCase {
            "withMoneyOnIt", paidOrder(2231.97), true, true, false, { "open", "view_invoice" } },
        MenuCase {
            "withADepositOnly", paidOrder(0.01), true, true, false, { "open", "view_invoice" } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OrderMenus, OnlyTheDeletionIsDestructive)
{
    const QList<OrderMenuEntry> entries = orderMenuEntries(
        order(OrderStatus::Active, false), true, true, true, AppLocalizations(u"en"_s));
    // An assertion rather than an expectation, because last() and first() below must not run on an
    // empty list. Four is the full menu: an active order without an invoice, with both rights and
    // QuickBooks connected.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries.last().label, u"Delete Order"_s);
    EXPECT_TRUE(entries.last().destructive);
    EXPECT_FALSE(entries.first().destructive);
}

struct ChipCase {
    const char *name;
    Order order;
    bool quickBooks;
    QStringList chips;
};

class OrderCardChips : public testing::TestWithParam<ChipCase> { };

TEST_P(OrderCardChips, FollowTheOrderAndQuickBooks)
{
    EXPECT_EQ(orderCardChips(GetParam().order, GetParam().quickBooks), GetParam().chips);
}

// Sets both optional details at once, so the case also fixes their order: the code chip comes
// before the area chip, and both follow the invoice chip.
Order withProjectAndArea()
{
    Order made = order(OrderStatus::Active, true);
    Project project;
    project.code = u"K-12"_s;
    made.project = project;
    made.sqft = 100;
    return made;
}

// The QuickBooks chip follows the connection alone and stays on a cancelled order. The invoice
// chip goes by the status: an active order has it even without an invoice, and a cancelled one
// lacks it even with an invoice.
INSTANTIATE_TEST_SUITE_P(Orders, OrderCardChips,
    testing::Values(
        ChipCase { "plain", order(OrderStatus::Active, false), false, { "payment", "invoice" } },
        ChipCase { "connected", order(OrderStatus::Active, false), true,
            { "payment", "quickbooks", "invoice" } },
        ChipCase { "cancelledHasNoInvoiceChip", order(OrderStatus::Cancelled, true), true,
            { "payment", "quickbooks" } },
        ChipCase {
            "codeAndArea", withProjectAndArea(), false, { "payment", "invoice", "code", "area" } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OrderInvoiceChip, ShowsTheNumberWhereTheStatusWouldReadAsThePaymentStatus)
{
    const AppLocalizations en(u"en"_s);
    // With no invoice the chip says so. When the invoice and the payment are both Paid, a second
    // "Paid" would look like the payment chip, so the number INV-7 is shown. With a Partial
    // payment the two differ, and the invoice's own "Paid" appears.
    EXPECT_EQ(
        orderInvoiceChipText(order(OrderStatus::Active, false), en), u"No invoice generated"_s);
    EXPECT_EQ(orderInvoiceChipText(order(OrderStatus::Active, true, OrderPaymentStatus::Paid), en),
        u"INV-7"_s);
    EXPECT_EQ(
        orderInvoiceChipText(order(OrderStatus::Active, true, OrderPaymentStatus::Partial), en),
        u"Paid"_s);
}

struct ColumnCase {
    int width;
    qsizetype orders;
    int columns;
};

class OrderCardGrid : public testing::TestWithParam<ColumnCase> { };

TEST_P(OrderCardGrid, ColumnsFollowTheWidthAndTheOrders)
{
    EXPECT_EQ(orderCardColumns(GetParam().width, GetParam().orders), GetParam().columns);
}

// The width sets the limit: one column up to 599, two from 600, three at 1000 and still at 1199,
// four from 1200. There are no more columns than orders, so two orders at 1000 get two, but an
// empty list still counts as one column.
INSTANTIATE_TEST_SUITE_P(Widths, OrderCardGrid,
    testing::Values(ColumnCase { 1000, 5, 3 }, ColumnCase { 1000, 2, 2 }, ColumnCase { 1200, 9, 4 },
        ColumnCase { 1199, 9, 3 }, ColumnCase { 899, 9, 2 }, ColumnCase { 600, 9, 2 },
        ColumnCase { 599, 9, 1 }, ColumnCase { 1280, 0, 1 }));

TEST(OrderStatsHeader, QuickBooksFiguresOnlyWhenConnectedAndAttentionOnlyWhenNeeded)
{
    OrderStats stats;
    EXPECT_EQ(orderStatsItems(stats, false), (QStringList { u"month"_s, u"unpaid"_s }));
    EXPECT_EQ(orderStatsItems(stats, true), (QStringList { u"month"_s, u"unpaid"_s, u"export"_s }));
    // Changes the same stats object, so the only difference from the check before is one order
    // needing attention, which adds its item at the end.
    stats.needsAttention = 1;
    EXPECT_EQ(orderStatsItems(stats, true),
        (QStringList { u"month"_s, u"unpaid"_s, u"export"_s, u"attention"_s }));
}

TEST(OrderSortDirection, NamesTheOrderOfTheKey)
{
    const AppLocalizations en(u"en"_s);
    // Amounts get the letter wording too; of the keys tried here, only the sale date is described
    // in terms of time.
    EXPECT_EQ(orderSortDirectionLabel(OrdersSortBy::amount, false, en), u"↓ Z → A"_s);
    EXPECT_EQ(orderSortDirectionLabel(OrdersSortBy::saleDate, false, en), u"↓ Newest first"_s);
    EXPECT_EQ(orderSortDirectionLabel(OrdersSortBy::client, true, en), u"↑ A → Z"_s);
    // A search text or a chosen project does not count as leaving the defaults, while an ascending
    // sort does. Clearing the chips follows the same split: it keeps the search and the project
    // but resets the payment status, the overdue switch and the sort key.
    EXPECT_FALSE(ordersAwayFromDefaults({ .search = u"oak"_s, .projectId = u"p1"_s }));
    EXPECT_TRUE(ordersAwayFromDefaults({ .sortAscending = true }));
    EXPECT_EQ(ordersChipsCleared({ .paymentStatus = OrderPaymentStatus::Paid,
                  .search = u"oak"_s,
                  .projectId = u"p1"_s,
                  .overdueOnly = true,
                  .sortBy = OrdersSortBy::client }),
        (OrdersFilter { .search = u"oak"_s, .projectId = u"p1"_s }));
}

// Areas in the user's units and number forms; money hidden as stars.
TEST(OrderListFormats, AreasFollowTheUnitsAndMoneyTheSwitch)
{
    // One object is used throughout, so each step keeps the settings made before it; the pt-BR
    // check still runs in metric.
    OrderListFormats formats;
    EXPECT_EQ(formats.area(100, u"sq m"_s, u"sq ft"_s), u"100.0 sq ft"_s);
    formats.metric = true;
    // The area is stored in square feet: 100 times 0.0929 is 9.29, shown with one decimal as 9.3.
    // The caller passes both unit names, metric first, and the switch picks one.
    EXPECT_EQ(formats.area(100, u"sq m"_s, u"sq ft"_s), u"9.3 sq m"_s);
    formats.money.locale = LocaleCode::parse(u"pt-BR"_s);
    EXPECT_EQ(formats.area(100, u"m²"_s, u"pés²"_s), u"9,3 m²"_s);
    formats.showMoney = false;
    // The stars are a fixed text, so their number gives no hint of the amount's size.
    EXPECT_EQ(formats.amount(120), u"***"_s);
}

} // namespace orderlistrulestest
