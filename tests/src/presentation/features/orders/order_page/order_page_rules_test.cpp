/*
 * Checks the decisions behind the order page without making a widget or sending a request: what
 * the payment button does, what the order's menu offers and whether a cancellation asks twice.
 * Small helpers build an order of 1,000 from chosen invoices, payment state and status. Tables
 * pair such an order with a set of rights and the answer expected, and the tests compare that
 * answer as a plain value. A button case that names no rights runs with kEveryRight, so a case
 * about a missing right has to spell out the rights that are left.
 */
#include "presentation/features/orders/order_page/order_page_rules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The balance is worked out from the other two figures, so a case cannot contradict itself: 1,000
// with 999.995 paid leaves 0.005.
Invoice orderInvoiceOf(const char *id, InvoiceStatus status, double total, double paid)
{
    Invoice invoice;
    invoice.id = QString::fromLatin1(id);
    invoice.status = status;
    invoice.total = total;
    invoice.totalPaid = paid;
    invoice.balanceDueRaw = total - paid;
    return invoice;
}

// An order of 1,000, its invoices and how far it is paid.
Order orderOf(QList<Invoice> invoices, OrderPaymentStatus paid = OrderPaymentStatus::Unpaid,
    OrderStatus status = OrderStatus::Active)
{
    Order order;
    order.id = u"o1"_s;
    order.total = 1000;
    // The list was taken by value, so moving it into the order saves a second copy and leaves the
    // caller's list alone.
    order.invoices = std::move(invoices);
    order.paymentStatus = paid;
    order.status = status;
    return order;
}

// A user who may do everything the page offers.
const OrderMenuContext kEveryRight {
    .mayEdit = true, .mayCancel = true, .mayCreateInvoices = true, .mayRecordPayments = true
};

// A case may leave out its last member and then has every right. Two empty braces mean different
// things by their place: as the expected choice they are the default choice, and as the context
// they would be no rights.
struct ButtonCase {
    const char *name;
    Order order;
    PaymentButtonChoice expected;
    OrderMenuContext context = kEveryRight;
};

class PaymentButton : public testing::TestWithParam<ButtonCase> { };

// Several rules can fit one order, so the cases also fix which comes first. An order that is paid
// gives the default choice even while an invoice of 1,000 is open, so the payment state counts
// before the invoices.
TEST_P(PaymentButton, TakesTheFirstRuleThatApplies)
{
    EXPECT_EQ(paymentButtonChoice(GetParam().order, GetParam().context), GetParam().expected);
}

// The partial payment and the last_invoice strategy belong together here. With the same paid
// invoice of 250, an order without the strategy is offered a new invoice, and one with it gets the
// explanation that the next invoice is still to come.
Order multiInvoice(QList<Invoice> invoices)
{
    Order order = orderOf(std::move(invoices), OrderPaymentStatus::Partial);
    order.taxAllocationStrategy = u"last_invoice"_s;
    return order;
}

// An invoice with 0.005 left is not opened for payment, and as it covers the whole 1,000 there is
// nothing more to invoice, so the button explains. A cancelled invoice does not count as invoiced,
// which leaves the full 1,000 to generate. A paid deposit of 250 leaves 750 to invoice. When the
// first invoice is paid and the second is not, the id given must be that of the second, i2.
INSTANTIATE_TEST_SUITE_P(OrderPage, PaymentButton,
    testing::Values(ButtonCase { "paid", orderOf({}, OrderPaymentStatus::Paid), {} },
        ButtonCase {
            "cancelled", orderOf({}, OrderPaymentStatus::Unpaid, OrderStatus::Cancelled), {} },
        ButtonCase { "paidWithAnOpenInvoice",
            orderOf(
                { orderInvoiceOf("i1", InvoiceStatus::Sent, 1000, 0) }, OrderPaymentStatus::Paid),
            {} },
        ButtonCase { "unpaidInvoice",
            orderOf({ orderInvoiceOf("i1", InvoiceStatus::Sent, 1000, 0) }),
            { PaymentButtonAction::OpenInvoice, u"i1"_s } },
        ButtonCase { "secondInvoiceUnpaid",
            orderOf({ orderInvoiceOf("i1", InvoiceStatus::Paid, 250, 250),
                orderInvoiceOf("i2", InvoiceStatus::Sent, 750, 0) }),
            { PaymentButtonAction::OpenInvoice, u"i2"_s } },
        ButtonCase { "aCentLeftIsNoBalance",
            orderOf({ orderInvoiceOf("i1", InvoiceStatus::PartiallyPaid, 1000, 999.995) }),
            { PaymentButtonAction::ExplainNextInvoice, std::nullopt } },
        ButtonCase {
            "noInvoice", orderOf({}), { PaymentButtonAction::RecordOnOrder, std::nullopt } },
        ButtonCase { "onlyCancelledInvoice",
            orderOf({ orderInvoiceOf("i1", InvoiceStatus::Cancelled, 1000, 0) }),
            { PaymentButtonAction::GenerateInvoice, std::nullopt } },
        ButtonCase { "depositPaidRestNotInvoiced",
            orderOf({ orderInvoiceOf("i1", InvoiceStatus::Paid, 250, 250) },
                OrderPaymentStatus::Partial),
            { PaymentButtonAction::GenerateInvoice, std::nullopt } },
        ButtonCase { "multiInvoiceWaitsForTheNext",
            multiInvoice({ orderInvoiceOf("i1", InvoiceStatus::Paid, 250, 250) }),
            { PaymentButtonAction::ExplainNextInvoice, std::nullopt } },
        // Every way of the button ends in a payment recorded, and one in an invoice raised.
        ButtonCase { "noInvoiceWithoutTheRightToRecordPayments", orderOf({}), {},
            { .mayCreateInvoices = true } },
        ButtonCase { "unpaidInvoiceWithoutTheRightToRecordPayments",
            orderOf({ orderInvoiceOf("i1", InvoiceStatus::Sent, 1000, 0) }), {},
            { .mayCreateInvoices = true } },
        ButtonCase { "restNotInvoicedWithoutTheRightToCreateInvoices",
            orderOf({ orderInvoiceOf("i1", InvoiceStatus::Paid, 250, 250) },
                OrderPaymentStatus::Partial),
            {}, { .mayRecordPayments = true } }),
    [](const auto &info) { return std::string(info.param.name); });

// The expected list holds the values of the menu's entries from top to bottom, with the divider as
// an entry of its own, so their sequence is part of the check.
struct MenuCase {
    const char *name;
    Order order;
    OrderMenuContext context;
    QStringList expected;
};

class OrderMenu : public testing::TestWithParam<MenuCase> { };

TEST_P(OrderMenu, OffersWhatTheOrderAndTheRightsAllow)
{
    EXPECT_EQ(orderMenuValues(GetParam().order, GetParam().context), GetParam().expected);
}

// The quote's id is what separates the two narrow cases: with it the mail, link and PDF entries
// and the divider come first, without it the menu starts at the invoice entry.
Order quoted(Order order)
{
    order.quoteId = u"q1"_s;
    return order;
}

// One invoice of 1,000, or two of 250 and 750, invoice the order in full and remove
// generate_invoice; view_invoice appears just with the single one. The entry cancel needs
// mayCancel, and cancel_delete needs mayEdit besides. A cancelled order has neither, but offers
// delete to a user who may edit. It also leaves out export_qb, though QuickBooks is connected in
// that case.
INSTANTIATE_TEST_SUITE_P(OrderPage, OrderMenu,
    testing::Values(MenuCase { "activeWithEveryRight", orderOf({}), kEveryRight,
                        { u"generate_invoice"_s, u"cancel"_s, u"cancel_delete"_s } },
        MenuCase { "withoutCancelRight", orderOf({}),
            { .mayEdit = true, .mayCreateInvoices = true }, { u"generate_invoice"_s } },
        MenuCase { "withoutEditRight", orderOf({}),
            { .mayCancel = true, .mayCreateInvoices = true },
            { u"generate_invoice"_s, u"cancel"_s } },
        MenuCase { "withoutTheRightToCreateInvoices", orderOf({}),
            { .mayEdit = true, .mayCancel = true, .mayRecordPayments = true },
            { u"cancel"_s, u"cancel_delete"_s } },
        MenuCase { "narrowWithAQuote", quoted(orderOf({})),
            { .mayEdit = true, .mayCancel = true, .mayCreateInvoices = true, .narrow = true },
            { u"send_email"_s, u"share_link"_s, u"export_pdf"_s, u"divider"_s,
                u"generate_invoice"_s, u"cancel"_s, u"cancel_delete"_s } },
        MenuCase { "narrowWithoutAQuote", orderOf({}),
            { .mayEdit = true, .mayCancel = true, .mayCreateInvoices = true, .narrow = true },
            { u"generate_invoice"_s, u"cancel"_s, u"cancel_delete"_s } },
        MenuCase { "fullyInvoicedOnce",
            orderOf({ orderInvoiceOf("i1", InvoiceStatus::Sent, 1000, 0) }), kEveryRight,
            { u"view_invoice"_s, u"cancel"_s, u"cancel_delete"_s } },
        MenuCase { "fullyInvoicedTwice",
            orderOf({ orderInvoiceOf("i1", InvoiceStatus::Paid, 250, 250),
                orderInvoiceOf("i2", InvoiceStatus::Sent, 750, 0) }),
            kEveryRight, { u"cancel"_s, u"cancel_delete"_s } },
        MenuCase { "quickBooksConnected", orderOf({}),
            { .mayEdit = true,
                .mayCancel = true,
                .mayCreateInvoices = true,
                .quickBooksConnected = true },
            { u"generate_invoice"_s, u"export_qb"_s, u"cancel"_s, u"cancel_delete"_s } },
        MenuCase { "cancelled",
            orderOf({ orderInvoiceOf("i1", InvoiceStatus::Cancelled, 1000, 0) },
                OrderPaymentStatus::Unpaid, OrderStatus::Cancelled),
            { .mayEdit = true,
                .mayCancel = true,
                .mayCreateInvoices = true,
                .quickBooksConnected = true },
            { u"generate_invoice"_s, u"view_invoice"_s, u"delete"_s } },
        MenuCase { "cancelledWithoutEditRight",
            orderOf({}, OrderPaymentStatus::Unpaid, OrderStatus::Cancelled),
            { .mayCancel = true, .mayCreateInvoices = true }, { u"generate_invoice"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OrderCancelDialog, AsksTwiceOnceMoneyWasPaid)
{
    // Refunded stands with Unpaid: money that was given back asks no second question, while a
    // partial payment asks for it just as a full one does.
    const std::pair<OrderPaymentStatus, bool> cases[] { { OrderPaymentStatus::Unpaid, false },
        { OrderPaymentStatus::Refunded, false }, { OrderPaymentStatus::Partial, true },
        { OrderPaymentStatus::Paid, true } };
    // The loop runs through four states in one test, so a failure prints the number of the state
    // it belongs to.
    for (const auto &[status, twice] : cases)
        EXPECT_EQ(cancelAsksTwice(status), twice) << int(status);
}

} // namespace
