/*
 * Checks how a project's quotes, orders, invoices and payments are arranged into one billing tree,
 * and how they add up to paid, billed and balance. Small builders make the documents, and three
 * parameterised suites feed them to the tree, the totals and the billed amount. The tree is
 * compared as a line of text, so a case pins down nesting, sibling order, active slots and
 * outstanding amounts at once. The cases share no state and can run in any order.
 */
#include "presentation/features/projects/project_page/project_billing_chain.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectbillingchaintest {

// Leaving out the number is a case of its own: among quotes of the same status, those without one
// come last.
Quote quote(const QString &id, QuoteStatus status, std::optional<QString> number = std::nullopt,
    std::optional<QString> supersededBy = std::nullopt)
{
    Quote made;
    made.id = id;
    made.status = status;
    made.number = std::move(number);
    made.supersededById = std::move(supersededBy);
    return made;
}

// The quote id has no default, so a case has to say whether the order hangs from a quote or, with
// nullopt, stands at the top of the tree.
Order order(const QString &id, std::optional<QString> quoteId,
    OrderStatus status = OrderStatus::Active, double total = 0)
{
    Order made;
    made.id = id;
    made.quoteId = std::move(quoteId);
    made.status = status;
    made.total = total;
    return made;
}

Invoice invoice(const QString &id, std::optional<QString> orderId, double total,
    double balanceDue = 0, double totalPaid = 0, InvoiceStatus status = InvoiceStatus::Sent,
    std::optional<double> parentOrderTotal = std::nullopt)
{
    Invoice made;
    made.id = id;
    made.orderId = std::move(orderId);
    made.total = total;
    made.balanceDueRaw = balanceDue;
    made.totalPaid = totalPaid;
    made.status = status;
    made.parentOrderTotal = parentOrderTotal;
    return made;
}

Payment payment(const QString &id, double amount, PaymentStatus status = PaymentStatus::Completed,
    std::optional<QString> invoiceId = std::nullopt, std::optional<QString> quoteId = std::nullopt,
    qint64 day = 1, double refunded = 0)
{
    Payment made;
    made.id = id;
    made.amount = amount;
    made.status = status;
    made.invoiceId = std::move(invoiceId);
    made.quoteId = std::move(quoteId);
    // The day is counted from the epoch and turned into microseconds, 86,400,000,000 to a day. Its
    // size matters only relative to other payments: day 5 is listed before day 1.
    made.paymentDate = DateTime::fromMicrosecondsSinceEpoch(day * 86'400'000'000LL, true);
    made.refundedAmount = refunded;
    return made;
}

/// The tree as text: each key, "*" on an active slot, its children in brackets.
QString treeText(const QList<BillingNode> &nodes)
{
    QStringList parts;
    for (const BillingNode &node : nodes) {
        QString part = node.key;
        // Only slots print their active flag, so these cases say nothing about the flag on a real
        // document.
        if (node.kind == BillingNode::Kind::slot && node.active)
            part += u'*';
        // The amount follows the star and precedes the brackets, as in "slot:payment:i1*=500".
        if (node.outstanding)
            part += u'=' + QString::number(*node.outstanding);
        if (!node.children.isEmpty())
            part += u'(' + treeText(node.children) + u')';
        parts.append(part);
    }
    // Siblings are joined in the order they were given, which makes a wrong sort fail as surely as
    // a wrong parent.
    return parts.join(u' ');
}

// A slot stands for a document not made yet and takes the id of the document it would follow, as
// in "slot:order:A"; a project with no documents uses "new" throughout.
struct ChainCase {
    const char *name;
    BillingDocuments documents;
    const char *tree;
};

// The star marks the step that can be taken now. An accepted quote A gives "slot:order:A*" with
// plain invoice and payment slots inside it, while the same quote merely sent gives the same slots
// without a star. Rejected, expired and superseded quotes get no slots, nor does a cancelled
// order.
class ProjectBillingChains : public testing::TestWithParam<ChainCase> { };

TEST_P(ProjectBillingChains, placeEveryDocumentOnce)
{
    // Converting to std::string compares the contents with the C string and lets a failure print
    // both trees readably.
    EXPECT_EQ(treeText(buildBillingChain(GetParam().documents)).toStdString(), GetParam().tree);
}

using QS = QuoteStatus;

// Numbers are compared as text, descending, so Q-9 comes before Q-10. A deposit tied to quote A
// but to no invoice goes under the first invoice of A's order, and stays with the quote while
// there is none; a payment for an unknown invoice lands at the top. In the superseded case A leads
// to B and B to C, so A's invoice with 200 still due puts a warning under C's order, although B
// has no order, and also keeps its place under its own order.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectBillingChains,
    testing::Values(ChainCase { "nothingYet", {},
                        "slot:quote*(slot:order:new(slot:invoice:new(slot:payment:new)))" },
        ChainCase { "acceptedQuoteAwaitsItsOrder", { .quotes = { quote(u"A"_s, QS::Accepted) } },
            "quote:A(slot:order:A*(slot:invoice:A(slot:payment:A)))" },
        ChainCase { "sentQuoteRoadIsInactive", { .quotes = { quote(u"A"_s, QS::Sent) } },
            "quote:A(slot:order:A(slot:invoice:A(slot:payment:A)))" },
        ChainCase { "closedQuotesCarryNothing",
            { .quotes = { quote(u"A"_s, QS::Rejected), quote(u"B"_s, QS::Expired),
                  quote(u"C"_s, QS::Superseded) } },
            "quote:A quote:B quote:C" },
        ChainCase { "quotesByStatusThenNumberDescending",
            { .quotes = { quote(u"s0"_s, QS::Sent), quote(u"d"_s, QS::Rejected, u"Q-1"_s),
                  quote(u"s10"_s, QS::Sent, u"Q-10"_s), quote(u"a"_s, QS::Rejected),
                  quote(u"s9"_s, QS::Sent, u"Q-9"_s), quote(u"acc"_s, QS::Superseded),
                  quote(u"ok"_s, QS::Accepted) } },
            "quote:ok(slot:order:ok*(slot:invoice:ok(slot:payment:ok))) "
            "quote:s9(slot:order:s9(slot:invoice:s9(slot:payment:s9))) "
            "quote:s10(slot:order:s10(slot:invoice:s10(slot:payment:s10))) "
            "quote:s0(slot:order:s0(slot:invoice:s0(slot:payment:s0))) quote:d quote:a "
            "quote:acc" },
        ChainCase { "orphanOrderAndCancelledOrder",
            { .orders = { order(u"o1"_s, u"gone"_s),
                  order(u"o2"_s, std::nullopt, OrderStatus::Cancelled) } },
            "order:o1(slot:invoice:o1*(slot:payment:o1)) order:o2" },
        ChainCase { "invoiceOwingItsTotalOffersAPayment",
            { .orders = { order(u"o"_s, std::nullopt) },
                .invoices = { invoice(u"i1"_s, u"o"_s, 500), invoice(u"i2"_s, u"o"_s, 500, 0, 500),
                    invoice(u"i3"_s, u"o"_s, 500, 0.004, 10) } },
            "order:o(invoice:i1(slot:payment:i1*=500) invoice:i2 invoice:i3)" },
        ChainCase { "cancelledInvoiceIsNeverOpen",
            { .invoices
                = { invoice(u"i"_s, std::nullopt, 500, 500, 0, InvoiceStatus::Cancelled) } },
            "invoice:i" },
        ChainCase { "depositGoesUnderTheFirstInvoice",
            { .quotes = { quote(u"A"_s, QS::Accepted) },
                .orders = { order(u"o"_s, u"A"_s) },
                .invoices
                = { invoice(u"i1"_s, u"o"_s, 100, 0, 100), invoice(u"i2"_s, u"o"_s, 100, 0, 100) },
                .payments = { payment(u"dep"_s, 50, PaymentStatus::Completed, std::nullopt, u"A"_s),
                    payment(u"p1"_s, 100, PaymentStatus::Completed, u"i1"_s, std::nullopt, 1),
                    payment(u"p2"_s, 100, PaymentStatus::Completed, u"i1"_s, std::nullopt, 5),
                    payment(u"lost"_s, 10, PaymentStatus::Completed, u"nowhere"_s) } },
            "quote:A(order:o(invoice:i1(payment:p2 payment:dep payment:p1) invoice:i2)) "
            "payment:lost" },
        ChainCase { "depositStaysWithAQuoteWithoutInvoices",
            { .quotes = { quote(u"A"_s, QS::Sent) },
                .payments
                = { payment(u"dep"_s, 50, PaymentStatus::Completed, std::nullopt, u"A"_s) } },
            "quote:A(slot:order:A(slot:invoice:A(slot:payment:A)) payment:dep)" },
        ChainCase { "openInvoiceOfASupersededQuoteWarnsUnderTheNewOrder",
            { .quotes = { quote(u"A"_s, QS::Superseded, u"Q-1"_s, u"B"_s),
                  quote(u"B"_s, QS::Superseded, u"Q-2"_s, u"C"_s),
                  quote(u"C"_s, QS::Accepted, u"Q-3"_s) },
                .orders = { order(u"oA"_s, u"A"_s), order(u"oC"_s, u"C"_s) },
                .invoices = { invoice(u"iA"_s, u"oA"_s, 300, 200, 100),
                    invoice(u"iC"_s, u"oC"_s, 300, 0, 300) } },
            "quote:C(order:oC(superseded-invoice-warning:oC:iA invoice:iC)) quote:B "
            "quote:A(order:oA(invoice:iA(slot:payment:iA*=200)))" }),
    [](const auto &info) { return std::string(info.param.name); });

struct TotalsCase {
    const char *name;
    BillingDocuments documents;
    double paid;
    double billed;
    // Billed minus paid, and negative when the project has credit: 0 billed and 500 paid give
    // -500.
    double balance;
};

class ProjectBillingTotals : public testing::TestWithParam<TotalsCase> { };

TEST_P(ProjectBillingTotals, sumPaidAndBilled)
{
    const BillingTotals totals = billingTotals(GetParam().documents);
    // EXPECT_DOUBLE_EQ allows for the last few bits of rounding, which sums of doubles need.
    EXPECT_DOUBLE_EQ(totals.paid, GetParam().paid);
    EXPECT_DOUBLE_EQ(totals.billed, GetParam().billed);
    EXPECT_DOUBLE_EQ(totals.balance(), GetParam().balance);
}

// Refunds are taken off payment by payment: 600 - 150 plus 200 - 200 gives 450, and the failed 50
// adds nothing. Order totals count when no live invoice is left: with its invoice cancelled, o1
// bills 800 and the cancelled o2 stays out. In the first case the order's 2000 is ignored, because
// its invoice of 1000 stands and carries no parent order total.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectBillingTotals,
    testing::Values(TotalsCase { "pendingPaymentsAddNothing",
                        { .orders = { order(u"o"_s, std::nullopt, OrderStatus::Active, 2000) },
                            .invoices = { invoice(u"i"_s, u"o"_s, 1000) },
                            .payments = { payment(u"p1"_s, 300),
                                payment(u"p2"_s, 100, PaymentStatus::Pending) } },
                        300, 1000, 700 },
        TotalsCase { "creditOnFile", { .payments = { payment(u"p"_s, 500) } }, 500, 0, -500 },
        TotalsCase { "partialRefundKeepsTheRest",
            { .invoices = { invoice(u"i"_s, std::nullopt, 1000) },
                .payments = { payment(u"p1"_s, 600, PaymentStatus::PartiallyRefunded, std::nullopt,
                                  std::nullopt, 1, 150),
                    payment(
                        u"p2"_s, 200, PaymentStatus::Refunded, std::nullopt, std::nullopt, 1, 200),
                    payment(u"p3"_s, 50, PaymentStatus::Failed) } },
            450, 1000, 550 },
        TotalsCase { "cancelledInvoicesFallBackToOrders",
            { .orders = { order(u"o1"_s, std::nullopt, OrderStatus::Active, 800),
                  order(u"o2"_s, std::nullopt, OrderStatus::Cancelled, 900) },
                .invoices = { invoice(u"i"_s, u"o1"_s, 800, 800, 0, InvoiceStatus::Cancelled) } },
            0, 800, 800 }),
    [](const auto &info) { return std::string(info.param.name); });

struct BilledCase {
    const char *name;
    QList<Invoice> invoices;
    double billed;
};

class ProjectBilledFromInvoices : public testing::TestWithParam<BilledCase> { };

// Invoices are grouped by order, and each order bills the larger of its invoices' sum and the
// order total they carry.
TEST_P(ProjectBilledFromInvoices, takesTheOrderTotalWhenLarger)
{
    EXPECT_DOUBLE_EQ(billedFromInvoices(GetParam().invoices), GetParam().billed);
}

// Invoices of 300 and 200 sum to 500: an order total of 1000 on just one of them raises that to
// 1000, while 400 leaves it at 500. In the last case the order yields the larger of 0 and -5, so
// only the loose invoice's 50 remains.
INSTANTIATE_TEST_SUITE_P(Cases, ProjectBilledFromInvoices,
    testing::Values(BilledCase { "orderTotalWins",
                        { invoice(u"a"_s, u"o"_s, 300, 0, 0, InvoiceStatus::Sent, 1000),
                            invoice(u"b"_s, u"o"_s, 200) },
                        1000 },
        BilledCase { "sumOfTotalsWithoutOrderTotal",
            { invoice(u"a"_s, u"o"_s, 300), invoice(u"b"_s, u"o"_s, 200) }, 500 },
        BilledCase { "sumBeatsASmallerOrderTotal",
            { invoice(u"a"_s, u"o"_s, 300, 0, 0, InvoiceStatus::Sent, 400),
                invoice(u"b"_s, u"o"_s, 200) },
            500 },
        BilledCase { "looseInvoicesAddTheirTotal",
            { invoice(u"a"_s, std::nullopt, 50),
                invoice(u"b"_s, u"o"_s, 0, 0, 0, InvoiceStatus::Sent, -5) },
            50 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace projectbillingchaintest
