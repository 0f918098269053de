/*
 * Checks the rules that turn a comparison between the app and QuickBooks into labels, links,
 * badges, a summary line and import choices. Small builders make rows with plain defaults, and the
 * tables change only the fields that decide a case. Money reaches the rules through a formatter
 * supplied by the caller, so hiding amounts is a matter of passing another formatter. Where a rule
 * may show nothing it returns an empty optional, and the tests compare presence before looking at
 * the contents.
 */
#include "presentation/common/quickbooks/quickbooks_check_rules.h"
#include "presentation/common/quickbooks/quickbooks_only_rules.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quickbookscheckrulestest {

const AppLocalizations &english()
{
    // Built on first use and kept until the program ends, so the returned reference stays valid
    // across tests.
    static const AppLocalizations l10n(u"en"_s, u"US"_s);
    return l10n;
}

QString dollars(double amount)
{
    // Two decimals and no thousands separator: 1200 becomes "$1200.00", and the expected badge
    // texts rely on that.
    return u"$"_s + QString::number(amount, 'f', 2);
}

// Each row gets the local id 5, so rows of different kinds collide on the id unless a test changes
// it. The default direction, "unchanged", names neither side.
QbReconciliationRow row(const char *entity, const char *status, const char *severity = "warning",
    const char *direction = "unchanged")
{
    QbReconciliationRow made;
    made.entity = QString::fromLatin1(entity);
    made.localId = u"5"_s;
    made.status = QString::fromLatin1(status);
    made.severity = QString::fromLatin1(severity);
    made.direction = QString::fromLatin1(direction);
    return made;
}

TEST(QbStatusLabel, NamesTheStatusAndLetsTheDirectionSpeakOnlyForAnUnknownOne)
{
    // A known status wins over the direction: "divergent" with "inbound" still reads as edited on
    // both sides, and "unknown" is itself a known status. Only "renamed", which has no label,
    // falls back to the direction.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        { "not_in_quickbooks", "inbound", "Not in QuickBooks" },
        { "missing_in_quickbooks", "unchanged", "Deleted in QuickBooks" },
        { "amount_mismatch", "outbound", "Amount differs" },
        { "balance_mismatch", "unchanged", "Balance differs" },
        { "applied_elsewhere", "unchanged", "Applied to another invoice" },
        { "unapplied_in_quickbooks", "unchanged", "Unapplied credit in QuickBooks" },
        { "divergent", "inbound", "Edited on both sides" },
        { "unknown", "inbound", "Not checked" },
        { "renamed", "inbound", "Changed in QuickBooks" },
        { "renamed", "outbound", "Changed in the app" },
        { "in_sync", "unchanged", "Matches" },
    };
    for (const auto &[status, direction, label] : cases)
        EXPECT_EQ(qbStatusLabel(english(), row("invoice", status, "warning", direction)),
            QString::fromUtf8(label))
            << status << " " << direction;
}

TEST(QbDocPath, LeadsToTheTransactionOfEachKind)
{
    // An order opens as an invoice and a payment as "recvpayment", so the path cannot be built
    // from the entity name. A kind without a page and a missing id both give no path.
    const std::tuple<const char *, const char *, std::optional<QString>> cases[] = {
        { "quote", "41", u"estimate?txnId=41"_s },
        { "order", "42", u"invoice?txnId=42"_s },
        { "invoice", "43", u"invoice?txnId=43"_s },
        { "payment", "44", u"recvpayment?txnId=44"_s },
        { "contract", "45", std::nullopt },
        { "invoice", "", std::nullopt },
    };
    for (const auto &[entity, id, path] : cases) {
        QbReconciliationRow checked = row(entity, "in_sync");
        // An empty id leaves the field unset, which is how the last case stands for a document
        // without a QuickBooks id.
        if (*id)
            checked.quickbooksId = QString::fromLatin1(id);
        EXPECT_EQ(qbDocPath(checked), path) << entity << " " << id;
    }
    EXPECT_EQ(qbDocPath(row("invoice", "in_sync")), std::nullopt);
}

// A quote and a payment may carry the same id: each node finds its own kind's row.
TEST(QbRowFor, MatchesTheKindAndTheId)
{
    QbReconciliation reconciliation;
    reconciliation.rows
        = { row("quote", "amount_mismatch"), row("payment", "unapplied_in_quickbooks") };
    reconciliation.rows[1].localId = u"5"_s;
    const QbReconciliationRow *payment = qbRowFor(reconciliation, u"payment"_s, u"5"_s);
    ASSERT_NE(payment, nullptr);
    EXPECT_EQ(payment->status, u"unapplied_in_quickbooks"_s);
    EXPECT_EQ(qbRowFor(reconciliation, u"quote"_s, u"5"_s)->status, u"amount_mismatch"_s);
    // Id 5 exists, but under other kinds; the next check has the right kind and the wrong id. Both
    // must match for a row to be found.
    EXPECT_EQ(qbRowFor(reconciliation, u"invoice"_s, u"5"_s), nullptr);
    EXPECT_EQ(qbRowFor(reconciliation, u"quote"_s, u"6"_s), nullptr);
}

struct BadgeCase {
    const char *name;
    QbReconciliationRow row;
    bool moneyShown;
    std::optional<QbTone> tone; // none: no badge
    const char *text;
    bool credit;
};

class QbBadge : public testing::TestWithParam<BadgeCase> { };

TEST_P(QbBadge, NamesWhatDiffersInTheColourOfItsSeverity)
{
    const BadgeCase &c = GetParam();
    // Stands in for a user who may or may not see money. The rule is given this function and does
    // not learn which of the two it is.
    const auto money = [&c](double amount) { return c.moneyShown ? dollars(amount) : u"***"_s; };
    const std::optional<QbBadgeLook> look = qbBadgeLook(english(), c.row, money);
    // Once presence agrees, the early return below covers the cases without a badge, and both
    // optionals can be dereferenced after it.
    ASSERT_EQ(look.has_value(), c.tone.has_value());
    if (!look)
        return;
    EXPECT_EQ(look->tone, *c.tone);
    EXPECT_EQ(look->text, QString::fromUtf8(c.text));
    EXPECT_EQ(look->offersCredit, c.credit);
}

// Either balance may be absent; a missing QuickBooks balance is shown as $0.00 and not left out.
QbReconciliationRow balances(std::optional<double> app, std::optional<double> quickBooks)
{
    QbReconciliationRow made = row("invoice", "balance_mismatch", "error");
    made.localBalance = app;
    made.quickbooksBalance = quickBooks;
    return made;
}

QbReconciliationRow amounts()
{
    QbReconciliationRow made = row("order", "amount_mismatch", "warning");
    made.localAmount = 1200;
    made.quickbooksAmount = 1150.5;
    return made;
}

// Severity decides before status: "in_sync" hides the badge even when the status reports a
// mismatch, and a severity outside the known ones is shown as success. The offer of a credit
// appears only for the payment with unapplied credit.
INSTANTIATE_TEST_SUITE_P(QuickBooks, QbBadge,
    testing::Values(
        BadgeCase { "inSyncSeverityHidesAnyStatus", row("invoice", "amount_mismatch", "in_sync"),
            true, std::nullopt, "", false },
        BadgeCase { "otherSeverityIsGreen", row("invoice", "divergent", "notice"), true,
            QbTone::success, "Edited on both sides", false },
        BadgeCase { "balances", balances(300, 250), true, QbTone::error,
            "Balance differs · App $300.00 · QuickBooks $250.00", false },
        BadgeCase { "absentQuickBooksBalanceIsZero", balances(300, std::nullopt), true,
            QbTone::error, "Balance differs · App $300.00 · QuickBooks $0.00", false },
        BadgeCase { "amountsHidden", amounts(), false, QbTone::warning,
            "Amount differs · App *** · QuickBooks ***", false },
        BadgeCase { "amounts", amounts(), true, QbTone::warning,
            "Amount differs · App $1200.00 · QuickBooks $1150.50", false },
        BadgeCase { "unappliedCredit", row("payment", "unapplied_in_quickbooks", "warning"), true,
            QbTone::warning, "Unapplied credit in QuickBooks", true }),
    [](const auto &info) { return std::string(info.param.name); });

struct SummaryCase {
    const char *name;
    bool connected;
    bool unreachable;
    QbReconciliationCounts counts;
    int onlyInQuickBooks;
    std::optional<QbTone> tone; // none: no summary
    const char *icon;
    const char *text;
    bool bold;
};

class QbSummary : public testing::TestWithParam<SummaryCase> { };

TEST_P(QbSummary, CountsWhatDiffers)
{
    const SummaryCase &c = GetParam();
    QbReconciliation reconciliation;
    reconciliation.connected = c.connected;
    reconciliation.quickbooksUnreachable = c.unreachable;
    reconciliation.counts = c.counts;
    // Only the number of these rows matters to the summary, so they carry nothing but an entity.
    for (int index = 0; index < c.onlyInQuickBooks; ++index)
        reconciliation.quickbooksOnly.append(QbOnlyRow { .qbEntity = u"Invoice"_s });
    const std::optional<QbSummaryLook> look = qbSummaryLook(english(), reconciliation);
    ASSERT_EQ(look.has_value(), c.tone.has_value());
    if (!look)
        return;
    EXPECT_EQ(look->tone, *c.tone);
    EXPECT_EQ(look->iconName, QString::fromLatin1(c.icon));
    EXPECT_EQ(look->text, QString::fromUtf8(c.text));
    EXPECT_EQ(look->bold, c.bold);
}

// The "everything" case shows the order of the counts: 1, 1, 2 gives "2 off" from the third and "1
// to review" from the second, and the first, the matching rows, is not mentioned. Being
// unreachable is reported only when there are rows to show. Cases without a summary omit the last
// fields, which the test then never reads.
INSTANTIATE_TEST_SUITE_P(QuickBooks, QbSummary,
    testing::Values(SummaryCase { "notConnected", false, false, { 3, 1, 1 }, 0, std::nullopt },
        SummaryCase { "nothingCompared", true, false, { 0, 0, 0 }, 0, std::nullopt },
        SummaryCase { "unreachableWithNothing", true, true, { 0, 0, 0 }, 0, std::nullopt },
        SummaryCase { "unreachable", true, true, { 2, 1, 1 }, 0, QbTone::neutral, "cloud_off",
            "Could not read QuickBooks — showing the app side only", true },
        SummaryCase { "allMatch", true, false, { 4, 0, 0 }, 0, QbTone::success, "check_circle",
            "Everything matches QuickBooks", false },
        SummaryCase { "onlyInQuickBooks", true, false, { 0, 0, 0 }, 1, QbTone::warning,
            "error_outline", "1 only in QuickBooks", true },
        SummaryCase { "everything", true, false, { 1, 1, 2 }, 3, QbTone::error, "error_outline",
            "2 off · 1 to review · 3 only in QuickBooks", true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QbSummary, ShowsNothingBeforeACheck)
{
    // No check made yet is an empty optional, which is distinct from a check that compared
    // nothing.
    EXPECT_EQ(qbSummaryLook(english(), std::nullopt), std::nullopt);
}

TEST(QbOnlyDocuments, AreLabelledAndFoundByTheirTransactionType)
{
    // A type without its own entry, here "CreditMemo", borrows the label and path of an invoice,
    // but its import entity is still its own name in lower case.
    const std::tuple<const char *, const char *, const char *, const char *> cases[] = {
        { "Estimate", "estimate", "Quote", "estimate?txnId=7" },
        { "SalesReceipt", "salesreceipt", "Sales receipt", "salesreceipt?txnId=7" },
        { "Payment", "payment", "Payment", "recvpayment?txnId=7" },
        { "Invoice", "invoice", "Invoice", "invoice?txnId=7" },
        { "CreditMemo", "creditmemo", "Invoice", "invoice?txnId=7" },
    };
    for (const auto &[entity, imported, label, path] : cases) {
        const QbOnlyRow document { .qbEntity = QString::fromLatin1(entity),
            .quickbooksId = u"7"_s };
        EXPECT_EQ(qbOnlyEntityLabel(english(), document), QString::fromLatin1(label)) << entity;
        EXPECT_EQ(qbOnlyDocPath(document), QString::fromLatin1(path)) << entity;
        EXPECT_EQ(document.importEntity(), QString::fromLatin1(imported)) << entity;
    }
}

TEST(QbOnlyDocuments, ShowTheirDateAmountAndVoidingAndImportOnlyWhenNeitherHeldNorVoided)
{
    const auto money = [](double amount) { return dollars(amount); };
    QbOnlyRow document { .qbEntity = u"Invoice"_s, .quickbooksId = u"7"_s };
    document.amount = 250;
    document.txnDate = u"2025-03-04"_s;
    // The date is written month first, so 2025-03-04 becomes 3/4/2025.
    EXPECT_EQ(qbOnlyDetailLine(english(), document, money), u"3/4/2025 · $250.00"_s);
    EXPECT_TRUE(qbOnlyImportable(document));
    // A date that cannot be read is left out of the line together with its separator, instead of
    // being shown raw.
    document.txnDate = u"next Tuesday"_s;
    document.voided = true;
    EXPECT_EQ(qbOnlyDetailLine(english(), document, money), u"$250.00 · Voided in QuickBooks"_s);
    EXPECT_EQ(qbOnlyDetailLine(english(), document, [](double) { return u"***"_s; }),
        u"*** · Voided in QuickBooks"_s);
    EXPECT_FALSE(qbOnlyImportable(document));
    // Lifts the voiding first, so that being held in the app is the only thing left to block the
    // import.
    document.voided = false;
    document.inApp = true;
    EXPECT_FALSE(qbOnlyImportable(document));
}

} // namespace quickbookscheckrulestest
