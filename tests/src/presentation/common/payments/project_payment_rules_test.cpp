/*
 * Checks the plain rules behind the payment sheets: the JSON bodies for recording and editing a
 * payment, the query for a charge, the check on a typed amount and the list of actions a payment
 * offers. Two parameterised suites run a table of named cases through one assertion each, while
 * the other tests call a function directly with literal input. No sheet is opened and no request
 * is sent, so a failure here points at the rule itself. Bodies are built as ordered JSON and
 * compared as dumped text, which makes the order of the keys part of the check.
 */
#include "presentation/common/payments/edit_payment_dialog.h"
#include "presentation/common/payments/payment_sheet_actions.h"
#include "presentation/common/payments/project_payment_request.h"

#include "data/models/billing/payment.h"
#include "l10n/app_localizations.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectpaymentrulestest {

using Json = nlohmann::ordered_json;

// The name ends up in the test's own name through the generator that closes the suite, so it has
// to be unique there and hold only letters, digits and underscores.
struct BodyCase {
    const char *name;
    ProjectPaymentEntry entry;
    Json expected;
};

class ProjectPaymentBody : public testing::TestWithParam<BodyCase> { };

// Keys in the order the backend reads them; an invoice wins over a quote, blanks are left out.
TEST_P(ProjectPaymentBody, SendsWhatTheSheetHolds)
{
    // Dumped text catches a misplaced key as well as a wrong value, and a failure prints both
    // bodies in full.
    EXPECT_EQ(projectPaymentBody(GetParam().entry).dump(), GetParam().expected.dump());
}

// Fills in what stays the same in each case, so that a case states only its references and texts.
// The date is a leap day, which has to come out as 2024-02-29.
ProjectPaymentEntry entry(std::optional<QString> invoice, std::optional<QString> quote,
    QString reference = {}, QString description = {}, QString notes = {})
{
    return { .projectId = u"9"_s,
        .invoiceId = std::move(invoice),
        .quoteId = std::move(quote),
        .amount = 1234.5,
        .methodName = u"Cash"_s,
        .paymentDate = QDate(2024, 2, 29),
        .referenceNumber = std::move(reference),
        .description = std::move(description),
        .notes = std::move(notes) };
}

// With invoice 4 and quote 2 both given, only invoice_id is sent; quote_id appears once the
// invoice is nullopt. Blank means spaces, a tab or an empty text, and each of them drops its key
// instead of sending null. Other texts lose their outer blanks, so " CHK-12 " goes out as
// "CHK-12".
INSTANTIATE_TEST_SUITE_P(Payments, ProjectPaymentBody,
    testing::Values(BodyCase { "invoiceAndQuote", entry(u"4"_s, u"2"_s),
                        Json { { "amount", 1234.5 }, { "payment_method", "Cash" },
                            { "payment_date", "2024-02-29" }, { "project_id", "9" },
                            { "invoice_id", "4" }, { "status", "completed" } } },
        BodyCase { "quoteAlone", entry(std::nullopt, u"2"_s),
            Json { { "amount", 1234.5 }, { "payment_method", "Cash" },
                { "payment_date", "2024-02-29" }, { "project_id", "9" }, { "quote_id", "2" },
                { "status", "completed" } } },
        BodyCase { "blanksLeftOut", entry(std::nullopt, std::nullopt, u"   "_s, u"\t"_s, u""_s),
            Json { { "amount", 1234.5 }, { "payment_method", "Cash" },
                { "payment_date", "2024-02-29" }, { "project_id", "9" },
                { "status", "completed" } } },
        BodyCase { "textsTrimmed",
            entry(std::nullopt, std::nullopt, u" CHK-12 "_s, u" Deposit "_s, u" Paid at desk"_s),
            Json { { "amount", 1234.5 }, { "payment_method", "Cash" },
                { "payment_date", "2024-02-29" }, { "project_id", "9" }, { "status", "completed" },
                { "reference_number", "CHK-12" }, { "description", "Deposit" },
                { "notes", "Paid at desk" } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ChargeAmountText, IsTheShortestTextThatReadsBackWithADecimal)
{
    // Whole amounts keep one decimal, so 150 gives "150.0", and a million is written out as
    // "1000000.0" instead of with an exponent.
    const std::pair<double, const char *> cases[] = { { 150, "150.0" }, { 99.5, "99.5" },
        { 0.1, "0.1" }, { 1234.56, "1234.56" }, { 1e6, "1000000.0" }, { 25e-2, "0.25" } };
    for (const auto &[amount, text] : cases)
        EXPECT_EQ(chargeAmountText(amount), QString::fromLatin1(text)) << text;
    // Sums that are not what they look like in binary keep every digit they need.
    for (const double awkward : { 0.3 - 0.1, 1.0 / 3, 1234.5 * 1.07 })
        EXPECT_EQ(chargeAmountText(awkward).toDouble(), awkward);
}

// The description is trimmed before it is judged: two spaces leave the pair out, and " Cabinets "
// is sent as "Cabinets". An empty client keeps its pair with an empty value. Comparing lists also
// fixes the order of the pairs.
TEST(ChargeQuery, NamesTheClientEvenWhenEmptyAndTheDescriptionOnlyWhenGiven)
{
    using Items = QList<std::pair<QString, QString>>;
    EXPECT_EQ(chargeQuery(150, {}, u"9"_s, u"  "_s),
        (Items { { u"amount"_s, u"150.0"_s }, { u"clientId"_s, {} }, { u"projectId"_s, u"9"_s } }));
    EXPECT_EQ(chargeQuery(99.5, u"3"_s, u"9"_s, u" Cabinets "_s),
        (Items { { u"amount"_s, u"99.5"_s }, { u"clientId"_s, u"3"_s }, { u"projectId"_s, u"9"_s },
            { u"description"_s, u"Cabinets"_s } }));
}

TEST(PaymentAmountProblem, AsksForAnAmountAboveZero)
{
    const AppLocalizations l10n(u"en"_s, u"US"_s);
    // An empty field and a zero amount get different messages, and nullopt means there is nothing
    // to complain about.
    EXPECT_EQ(paymentAmountProblem(l10n, {}), u"Please enter an amount"_s);
    EXPECT_EQ(paymentAmountProblem(l10n, u"0.00"_s), u"Please enter a valid amount"_s);
    EXPECT_EQ(paymentAmountProblem(l10n, u"12.50"_s), std::nullopt);
}

// Both bodies hold all four keys: a blank text is sent as null, which clears the stored value,
// where projectPaymentBody would leave the key out. The grouping comma is read as such, so
// "1,250.00" becomes 1250.0.
TEST(PaymentEditBody, ClearsBlankTextsAndSendsAnEmptyAmountAsZero)
{
    EXPECT_EQ(paymentEditBody({}, QDate(2025, 1, 31), u"  "_s, {}).dump(),
        Json({ { "amount", 0.0 }, { "payment_date", "2025-01-31" }, { "reference_number", nullptr },
                 { "notes", nullptr } })
            .dump());
    EXPECT_EQ(paymentEditBody(u"1,250.00"_s, QDate(2025, 1, 31), u" R-1 "_s, u"Late"_s).dump(),
        Json({ { "amount", 1250.0 }, { "payment_date", "2025-01-31" },
                 { "reference_number", "R-1" }, { "notes", "Late" } })
            .dump());
}

using Action = PaymentSheetAction;

// The flags and strings describe a payment in short form; the test body turns them into the
// optional ids and the link that the rule looks at.
struct ActionsCase {
    const char *name;
    PaymentStatus status;
    const char *method;
    bool quote;
    const char *depositLink;
    bool invoice;
    bool linkedToQuickBooks;
    bool quickBooksConnected;
    PaymentRights rights;
    QList<Action> expected;
};

class PaymentSheetActions : public testing::TestWithParam<ActionsCase> { };

TEST_P(PaymentSheetActions, FitTheStatusAndTheRights)
{
    const ActionsCase &c = GetParam();
    Payment payment;
    payment.status = c.status;
    payment.paymentMethod = QString::fromLatin1(c.method);
    if (c.quote)
        payment.quoteId = u"2"_s;
    // Tests the first character, so an empty string leaves the link unset instead of setting it to
    // an empty text.
    if (*c.depositLink)
        payment.depositPaymentUrl = QString::fromLatin1(c.depositLink);
    if (c.invoice)
        payment.invoiceId = u"4"_s;
    if (c.linkedToQuickBooks)
        payment.quickbooksPaymentId = u"qb-1"_s;
    // Lists are equal only when their order matches too, so each case also fixes the order in
    // which the actions are offered.
    EXPECT_EQ(paymentSheetActions(payment, c.quickBooksConnected, c.rights), c.expected);
}

constexpr PaymentRights kAll { .mayRecord = true, .mayRefund = true };

// Marking as paid and copying the link take both the deposit method and a quote; without the quote
// the payment is simply edited. Linking to QuickBooks needs more than a connection and a missing
// link, as the failed and refunded cases have both and do not offer it. A part refund still allows
// another refund but no longer an edit. "Card REFUND" shows that the method's text alone rules a
// refund out, even when the payment is completed. With no rights, what remains are the two actions
// that change nothing on the payment.
INSTANTIATE_TEST_SUITE_P(Payments, PaymentSheetActions,
    testing::Values(ActionsCase { "pendingDepositWithLink", PaymentStatus::Pending, "deposit", true,
                        "https://pay/1", true, false, true, kAll,
                        { Action::markAsPaid, Action::copyPaymentLink, Action::linkToQuickBooks,
                            Action::viewInvoice, Action::remove } },
        ActionsCase { "pendingDepositWithoutLink", PaymentStatus::Pending, "deposit", true, "",
            false, false, false, kAll, { Action::markAsPaid, Action::remove } },
        ActionsCase { "depositMethodWithoutQuoteIsEdited", PaymentStatus::Pending, "deposit", false,
            "https://pay/1", false, false, false, kAll, { Action::edit, Action::remove } },
        ActionsCase { "completedLinked", PaymentStatus::Completed, "Cash", false, "", true, true,
            true, kAll, { Action::refund, Action::viewInvoice, Action::edit, Action::remove } },
        ActionsCase { "completedNotConnected", PaymentStatus::Completed, "Cash", false, "", false,
            false, false, kAll, { Action::refund, Action::edit, Action::remove } },
        ActionsCase { "failed", PaymentStatus::Failed, "Card", false, "", true, false, true, kAll,
            { Action::viewInvoice, Action::remove } },
        ActionsCase { "refunded", PaymentStatus::Refunded, "Card", false, "", false, false, true,
            kAll, { Action::remove } },
        ActionsCase { "partlyRefundedGivesBackTheRest", PaymentStatus::PartiallyRefunded, "Card",
            false, "", true, false, true, kAll,
            { Action::refund, Action::viewInvoice, Action::remove } },
        ActionsCase { "aRefundIsNeverRefunded", PaymentStatus::Completed, "Card REFUND", false, "",
            false, false, false, kAll, { Action::edit, Action::remove } },
        ActionsCase { "noRefundRight", PaymentStatus::Completed, "Cash", false, "", false, true,
            true, { .mayRecord = true, .mayRefund = false }, { Action::edit, Action::remove } },
        ActionsCase { "readOnly", PaymentStatus::Pending, "deposit", true, "https://pay/1", true,
            false, false, {}, { Action::copyPaymentLink, Action::viewInvoice } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace projectpaymentrulestest
