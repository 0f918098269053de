/*
 * Feeds plain values and orders built in memory to the decision functions behind the order page
 * and compares their answers, with no window opened and no backend asked. The table-driven tests
 * walk an array of cases and print the case's name on a mismatch, so one run reports every failing
 * row. The QuickBooks dialog cases run as a parameterized suite instead, one separate test per
 * case. Texts are compared in English, through an AppLocalizations made for that language.
 */
#include "l10n/app_localizations.h"
#include "presentation/features/orders/order_page/order_email_rules.h"
#include "presentation/features/orders/order_page/order_quickbooks_rules.h"
#include "presentation/features/orders/shared/generate_order_invoice_dialog.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(DepositRequestRecipients, StopSendUntilSomebodyWellFormedReceivesIt)
{
    struct Case {
        const char *name;
        QString address;
        QStringList copies;
        DepositRequestProblem problem;
    };
    // Blanks are trimmed before the address is judged: blanks alone count as no recipient, while
    // blanks around a good address do no harm. One good copy is enough without an address, but a
    // malformed address is a problem even beside a good copy, and so is one malformed copy among
    // good ones.
    const Case cases[] {
        { "address", u"ash@example.com"_s, {}, DepositRequestProblem::None },
        { "addressWithBlanks", u"  ash@example.com "_s, {}, DepositRequestProblem::None },
        { "copyOnly", {}, { u"bo@example.com"_s }, DepositRequestProblem::None },
        { "nobody", {}, {}, DepositRequestProblem::NoRecipient },
        { "blanksOnly", u"   "_s, {}, DepositRequestProblem::NoRecipient },
        { "malformedAddress", u"ash@example"_s, { u"bo@example.com"_s },
            DepositRequestProblem::MalformedAddress },
        { "malformedCopy", u"ash@example.com"_s, { u"bo@example.com"_s, u"bo at home"_s },
            DepositRequestProblem::MalformedCopy },
    };
    for (const Case &c : cases)
        EXPECT_EQ(depositRequestProblem(c.address, c.copies), c.problem) << c.name;
}

TEST(DepositRequestRecipients, AContactMadeTheAddressLeavesTheCopiesWhateverItsCapitals)
{
    EXPECT_EQ(copiesWithout({ u"Ash@Example.com"_s, u"bo@example.com"_s }, u"ash@example.com"_s),
        QStringList { u"bo@example.com"_s });
}

TEST(InvoiceModeChoice, IsOfferedOnlyForAnUnpaidDepositOfASingleInvoiceOrder)
{
    struct Case {
        const char *name;
        bool required;
        std::optional<double> percentage;
        std::optional<double> amount;
        bool paidOnQuote;
        std::optional<QString> strategy;
        bool invoiced;
        bool offered;
    };
    // The first two rows offer the choice, by a percentage or by an amount above zero. Each later
    // row breaks one condition of such an order, so a failing name points at the condition that is
    // no longer respected.
    const Case cases[] {
        { "percentage", true, 30, {}, false, {}, false, true },
        { "amount", true, {}, 250, false, {}, false, true },
        { "notRequired", false, 30, {}, false, {}, false, false },
        { "nothingToAsk", true, 0, 0, false, {}, false, false },
        { "absentFigures", true, {}, {}, false, {}, false, false },
        { "paidOnQuote", true, 30, {}, true, {}, false, false },
        { "multiInvoice", true, 30, {}, false, u"last_invoice"_s, false, false },
        { "alreadyInvoiced", true, 30, {}, false, {}, true, false },
    };
    for (const Case &c : cases) {
        Order order;
        order.total = 1000;
        order.depositRequired = c.required;
        order.depositPercentage = c.percentage;
        order.depositAmount = c.amount;
        order.taxAllocationStrategy = c.strategy;
        // The quote is set in every row, also where nothing was paid on it, so that depositPaid
        // alone tells the paidOnQuote row apart.
        QuoteSummary quote;
        quote.depositPaid = c.paidOnQuote;
        order.quoteSummary = quote;
        if (c.invoiced) {
            Invoice invoice;
            invoice.id = u"i1"_s;
            invoice.total = 300;
            order.invoices = { invoice };
        }
        EXPECT_EQ(offersDepositFirst(order), c.offered) << c.name;
    }
}

TEST(InvoiceModeChoice, TheMultiInvoiceQuestionCountsOneToNinetyNineInstalments)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    Order order;
    order.effectiveTaxAllocationStrategy = u"last_invoice"_s;
    // No count and 0 both read as 1, 4 stays 4 and 250 is cut to 99. The noun follows the number:
    // "installment" for 1, "installments" for 4 and 99.
    const std::pair<std::optional<qint64>, const char *> cases[] {
        { std::nullopt, "schedule 1 additional installment." },
        { 0, "schedule 1 additional installment." },
        { 4, "schedule 4 additional installments." },
        { 250, "schedule 99 additional installments." },
    };
    for (const auto &[count, expected] : cases) {
        order.installmentsCount = count;
        EXPECT_TRUE(generateInvoiceQuestion(order, l10n).contains(QString::fromLatin1(expected)))
            << generateInvoiceQuestion(order, l10n).toStdString();
    }
    // The same order, its count still 250 from the last case, now gets the plain question: under
    // per_invoice the count plays no part.
    order.effectiveTaxAllocationStrategy = u"per_invoice"_s;
    EXPECT_EQ(generateInvoiceQuestion(order, l10n),
        u"Do you want to generate an invoice from this order?"_s);
}

TEST(QuickBooksExportMenu, OpensTheDialogOnlyForAnOrderStillToExport)
{
    EXPECT_EQ(quickBooksMenuStep(QuickBooksStatus::Exported), QuickBooksMenuStep::TellExported);
    EXPECT_EQ(quickBooksMenuStep(QuickBooksStatus::Disabled), QuickBooksMenuStep::TellDisabled);
    EXPECT_EQ(quickBooksMenuStep(QuickBooksStatus::NotExported), QuickBooksMenuStep::OpenDialog);
    EXPECT_EQ(quickBooksMenuStep(QuickBooksStatus::NeedsAttention), QuickBooksMenuStep::OpenDialog);
}

// One export state and the dialog expected for it. `error` is what the order has stored,
// `previousError` the line the dialog shows, empty when there is none. `name` ends up in the
// test's own name, so it must be unique and free of blanks and punctuation.
struct QuickBooksModeCase {
    const char *name;
    QuickBooksStatus status;
    std::optional<QString> error;
    bool retry;
    const char *title;
    const char *confirm;
    bool offersDisable;
    const char *previousError;
};

class QuickBooksExportDialogMode : public testing::TestWithParam<QuickBooksModeCase> { };

TEST_P(QuickBooksExportDialogMode, FollowsTheOrdersExportState)
{
    const QuickBooksModeCase &c = GetParam();
    Order order;
    order.quickbooksStatus = c.status;
    order.quickbooksError = c.error;
    const QuickBooksDialogMode mode = quickBooksDialogMode(order, AppLocalizations(u"en"_s));
    EXPECT_EQ(mode.retry, c.retry);
    EXPECT_EQ(mode.title, QString::fromUtf8(c.title));
    EXPECT_EQ(mode.confirm, QString::fromUtf8(c.confirm));
    EXPECT_EQ(mode.offersDisable, c.offersDisable);
    EXPECT_EQ(mode.previousError, QString::fromUtf8(c.previousError));
}

// The status decides between export and retry, not the error: NotExported with a stored error
// still expects a first export that hides it, and NeedsAttention is a retry with or without an
// error text.
INSTANTIATE_TEST_SUITE_P(OrderPage, QuickBooksExportDialogMode,
    testing::Values(QuickBooksModeCase { "firstExport", QuickBooksStatus::NotExported, std::nullopt,
                        false, "Export to QuickBooks", "Export", true, "" },
        QuickBooksModeCase { "firstExportIgnoresAnOldError", QuickBooksStatus::NotExported,
            u"Old"_s, false, "Export to QuickBooks", "Export", true, "" },
        QuickBooksModeCase { "retryWithTheError", QuickBooksStatus::NeedsAttention,
            u"Duplicate name"_s, true, "Try Again", "Try Again", false,
            "Previous error: Duplicate name" },
        QuickBooksModeCase { "retryWithoutAnError", QuickBooksStatus::NeedsAttention, std::nullopt,
            true, "Try Again", "Try Again", false, "" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
