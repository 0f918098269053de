#include "link_sheet_cases.h"

#include "presentation/features/integrations/quickbooks/browse/browse_values.h"
#include "presentation/features/integrations/quickbooks/browse/sheets/invoice_order_match.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace invoiceordermatchtest {

using browsesheetstest::order;

struct MatchCase {
    const char *name;
    Order order;
    QString customerName; // lower case, as the browse screen hands it over
    double invoiceTotal;
    bool nameMatch;
    bool amountClose;
};

class InvoiceOrderMatch : public testing::TestWithParam<MatchCase> { };

TEST_P(InvoiceOrderMatch, MarksTheClientAndTheAmount)
{
    const MatchCase &c = GetParam();
    EXPECT_EQ(invoicematch::isNameMatch(c.order, c.customerName), c.nameMatch);
    EXPECT_EQ(invoicematch::isAmountClose(c.order, c.invoiceTotal), c.amountClose);
}

INSTANTIATE_TEST_SUITE_P(Orders, InvoiceOrderMatch,
    testing::Values(MatchCase { "justUnderFivePercentOver", order("1", 104.99, u"Birch Lane"_s),
                        u"oak"_s, 100.00, false, true },
        MatchCase { "fivePercentOverIsTooFar", order("2", 105.00, u"Birch Lane"_s), u"oak"_s,
            100.00, false, false },
        MatchCase { "fivePercentUnderIsTooFar", order("3", 95.00), u"oak"_s, 100.00, false, false },
        MatchCase { "justUnderFivePercentUnder", order("4", 95.01), u"oak"_s, 100.00, false, true },
        MatchCase { "noInvoiceTotalNoAmountMatch", order("5", 0), u"oak"_s, 0, false, false },
        MatchCase { "oneWordOfTheLongerLeadName", order("6", 4180.25, u"MAPLE Street Kitchens"_s),
            u"maple"_s, 4180.25, true, true },
        MatchCase { "theLongerNameAgainstOneWord", order("7", 4180.25, u"Maple"_s),
            u"maple street kitchens"_s, 4500, true, false },
        MatchCase {
            "noCustomerNoClientMatch", order("8", 10, u"Maple"_s), QString(), 10, false, true },
        MatchCase { "blankCustomerIsNoCustomer", order("14", 10, u"Maple Street Kitchens"_s),
            u" "_s, 10, false, true },
        MatchCase { "orderWithoutAnyNameIsNoMatch", order("9", 10), u"maple"_s, 10, false, true },
        MatchCase { "blankNamesAreNoMatch", order("10", 10, u"  "_s, u""_s, u" "_s), u"maple"_s, 10,
            false, true },
        MatchCase { "blankLeadNameFallsToTheOrderName", order("11", 10, u""_s, u"Maple Reno"_s),
            u"maple"_s, 10, true, true },
        MatchCase { "theLeadNameGoesBeforeTheOrderName",
            order("12", 10, u"Birch Lane"_s, u"Maple Reno"_s), u"maple"_s, 10, false, true },
        MatchCase { "theAccountNameLast",
            order("13", 10, std::nullopt, std::nullopt, u"Maple Builders"_s), u"maple builders"_s,
            10, true, true }),
    [](const auto &info) { return std::string(info.param.name); });

QStringList idsOf(const QList<Order> &orders)
{
    QStringList ids;
    for (const Order &each : orders)
        ids << each.id;
    return ids;
}

struct OrderingCase {
    const char *name;
    QString customerName;
    const char *invoiceTotal; // as QuickBooks sends it
    QStringList expected;
};

class InvoiceOrderOrdering : public testing::TestWithParam<OrderingCase> { };

TEST_P(InvoiceOrderOrdering, ClientMatchesFirstThenTheNearestTotals)
{
    const QList<Order> orders { order("unnamed", 1234.50),
        order("harbor", 900.00, u"Harbor Cabinets"_s),
        order("harborLlc", 1230.00, u"Harbor Cabinets LLC"_s), order("oak", 1234.50, u"Oak Hill"_s),
        order("pine", 1500.75, std::nullopt, u"Pine Street"_s) };
    const OrderingCase &c = GetParam();
    const double total
        = browsevalues::amountOf(browsevalues::Json::parse(c.invoiceTotal)).value_or(0);
    EXPECT_EQ(idsOf(invoicematch::orderedForInvoice(orders, c.customerName, total)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Orders, InvoiceOrderOrdering,
    testing::Values(
        OrderingCase { "thousandsSeparatorReadAsItsAmount", u"harbor cabinets"_s, R"("1,234.50")",
            { u"harborLlc"_s, u"harbor"_s, u"unnamed"_s, u"oak"_s, u"pine"_s } },
        OrderingCase { "noCustomerByTotalAlone", QString(), "1500",
            { u"pine"_s, u"unnamed"_s, u"oak"_s, u"harborLlc"_s, u"harbor"_s } },
        OrderingCase { "unreadableTotalCountsAsNothing", u"oak"_s, R"("about a thousand")",
            { u"oak"_s, u"harbor"_s, u"harborLlc"_s, u"unnamed"_s, u"pine"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace invoiceordermatchtest
