/*
 * Exercises the plain values behind the quote's payment terms, without a window or a backend: the
 * texts read from a quote, the changes made from the company's defaults, and the drafts that
 * dialogs edit. In the draft tests a stored Quote or PricingSettings becomes a draft through `of`,
 * the test alters the draft's fields, and a save function turns it back into a request. Money is
 * checked to the cent throughout, since deposit and instalments have to add up to the total. The
 * small builders near the top fill only the fields a case is about, so whatever a test leaves out
 * keeps the model's default.
 */
#include "data/models/catalog/pricing_settings.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_requests.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "presentation/common/payments/payment_labels.h"
#include "presentation/features/quotes/quote_page/terms/default_terms_values.h"
#include "presentation/features/quotes/quote_page/terms/payment_terms_texts.h"
#include "presentation/features/quotes/quote_page/terms/terms_editor_values.h"
#include "src/core/utils/local_zone_guard.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;

namespace paymenttermsvaluestest {

using Json = nlohmann::ordered_json;

// Subtotal and total are given apart because a percentage deposit is taken from the total: with
// 1000 and 1080, 30 % is 324 and not 300. Terms and deposit stay unset until a test fills them.
Quote quoteOf(double subtotal, double total)
{
    Quote quote;
    quote.projectId = u"p1"_s;
    quote.subtotal = subtotal;
    quote.total = total;
    return quote;
}

// The expected strings, such as "$324.00", depend on this currency and locale together.
const QuoteMoneyFormat kDollars { .currency = u"USD"_s, .localeTag = u"en"_s };

TEST(PaymentTermsCard, LabelsAndDepositRead)
{
    // Two stored values, "cash" and "pay_in_full", share one label. Terms outside the known ones
    // fall back to Custom, while an unknown payment method is shown as its raw stored value.
    const AppLocalizations en(u"en"_s);
    EXPECT_EQ(paymentTermsLabel(u"installments"_s, en), u"Installments"_s);
    EXPECT_EQ(paymentTermsLabel(u"cash"_s, en), u"Pay in Full"_s);
    EXPECT_EQ(paymentTermsLabel(u"pay_in_full"_s, en), u"Pay in Full"_s);
    EXPECT_EQ(paymentTermsLabel(u"net_30"_s, en), u"Custom"_s);
    EXPECT_EQ(paymentMethodLabel(u"bank_transfer"_s, en), u"Bank Transfer"_s);
    EXPECT_EQ(paymentMethodLabel(u"voucher"_s, en), u"voucher"_s);

    // Unset terms and terms holding a null string both count as none. Once terms are there but no
    // deposit is, the deposit text is a dash rather than a zero amount.
    Quote quote = quoteOf(1000, 1080);
    EXPECT_FALSE(quoteHasPaymentTerms(quote));
    quote.paymentTerms = QString();
    EXPECT_FALSE(quoteHasPaymentTerms(quote));
    quote.paymentTerms = u"custom"_s;
    EXPECT_TRUE(quoteHasPaymentTerms(quote));
    EXPECT_EQ(quoteDepositText(quote, kDollars, en), u"-"_s);
    // A share of the total, tax included, and said to be: one base for every deposit.
    quote.depositPercentage = 30;
    EXPECT_EQ(quoteDepositText(quote, kDollars, en), u"30% of the total ($324.00)"_s);
    // A stored amount equal to the percentage's share, 1080 × 30 % = 324, keeps the wording with
    // the percentage.
    quote.depositAmount = 324;
    EXPECT_EQ(quoteDepositText(quote, kDollars, en), u"30% of the total ($324.00)"_s);
    // An amount that is no share of the total was typed, and is said as it is.
    quote.depositAmount = 250;
    EXPECT_EQ(quoteDepositText(quote, kDollars, en), u"$250.00"_s);
    // Without a percentage there is no share to compare with, so the amount stands alone.
    quote.depositPercentage.reset();
    EXPECT_EQ(quoteDepositText(quote, kDollars, en), u"$250.00"_s);

    // Each line is trimmed before it is tested for being empty, so the line of two spaces goes as
    // the empty one does, and text of blank lines alone gives an empty list.
    EXPECT_EQ(instalmentBreakdownLines(u" Installment 1: $500 \n  \n\nInstallment 2: $300"_s),
        (QStringList { u"Installment 1: $500"_s, u"Installment 2: $300"_s }));
    EXPECT_TRUE(instalmentBreakdownLines(u"\n \n"_s).isEmpty());
}

// One row of the table below. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct DefaultsCase {
    const char *name;
    PricingSettings settings;
    double total;
    QuoteChanges expected;
};

class CompanyDefaultTerms : public testing::TestWithParam<DefaultsCase> { };

// The whole request is compared, not chosen fields, so a default written where the settings do not
// call for it fails the row too.
TEST_P(CompanyDefaultTerms, WriteOnlyWhatTheDefaultsSay)
{
    const DefaultsCase &c = GetParam();
    QuoteChanges expected = c.expected;
    // The project comes from the quote rather than from the settings, so it is added here once
    // instead of in each row.
    expected.projectId = u"p1"_s;
    EXPECT_EQ(companyDefaultTermsChanges(c.settings, quoteOf(c.total, c.total)), expected);
}

// The count comes last and may be left out, as it matters to the instalment rows and to the one
// that shows it being ignored.
PricingSettings defaults(std::optional<QString> type, bool deposit, std::optional<double> percent,
    std::optional<qint64> count = std::nullopt)
{
    PricingSettings settings;
    settings.defaultPaymentType = std::move(type);
    settings.defaultDepositRequired = deposit;
    settings.defaultDepositPercentage = percent;
    settings.defaultInstallmentsCount = count;
    return settings;
}

// Arguments left out stay unset in the expected request, which is how a row says that a field must
// not be written.
QuoteChanges changesOf(QString terms, bool deposit, std::optional<double> percent = std::nullopt,
    std::optional<double> amount = std::nullopt, std::optional<qint64> count = std::nullopt)
{
    QuoteChanges changes;
    changes.paymentTerms = std::move(terms);
    changes.depositRequired = deposit;
    changes.depositPercentage = percent;
    changes.depositAmount = amount;
    changes.installmentsCount = count;
    return changes;
}

// Several rows hold a setting that must not get through: the 50 % of "payInFull" is dropped
// because no deposit is required, and the count of 4 in "countOnlyForInstalments" because the
// terms are custom. A required deposit without a percentage is still required, but has neither
// percentage nor amount.
INSTANTIATE_TEST_SUITE_P(Table, CompanyDefaultTerms,
    testing::Values(DefaultsCase { "payInFull", defaults(u"cash"_s, false, 50), 1000,
                        changesOf(u"cash"_s, false) },
        // 10.01 × 50 % is 5.005: half a cent up, as the decimal amount reads.
        DefaultsCase { "depositToTheCent", defaults(u"custom"_s, true, 50), 10.01,
            changesOf(u"custom"_s, true, 50, 5.01) },
        DefaultsCase { "depositWithoutPercentage", defaults(u"custom"_s, true, std::nullopt), 1000,
            changesOf(u"custom"_s, true) },
        DefaultsCase { "instalmentsWithCount", defaults(u"installments"_s, false, std::nullopt, 3),
            1000, changesOf(u"installments"_s, false, std::nullopt, std::nullopt, 3) },
        DefaultsCase { "instalmentsWithoutCount", defaults(u"installments"_s, false, std::nullopt),
            1000, changesOf(u"installments"_s, false) },
        DefaultsCase { "countOnlyForInstalments", defaults(u"custom"_s, false, std::nullopt, 4),
            1000, changesOf(u"custom"_s, false) }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DefaultTermsDialogValues, ReadAndWriteTheStoredSettings)
{
    // Full payment has two spellings: "cash" in the stored settings, "pay_in_full" in the draft.
    // `of` turns the first into the second and `saveMap` turns it back, so both directions are
    // checked.
    PricingSettings stored = defaults(u"cash"_s, true, 33.5);
    stored.enforceDepositBeforeOrder = true;
    DefaultTermsDraft draft = DefaultTermsDraft::of(stored);
    EXPECT_EQ(draft.type, u"pay_in_full"_s);
    // A stored 33.5 stays 33.5 rather than growing to 34.
    EXPECT_EQ(draft.percentText, u"33.5"_s);
    // With no stored count the field offers 2, yet that 2 is not saved while the type is full
    // payment: the count goes out as null below.
    EXPECT_EQ(draft.installmentsText, u"2"_s);
    Json saved = draft.saveMap();
    EXPECT_EQ(saved["default_payment_type"], "cash");
    EXPECT_EQ(saved["default_deposit_percentage"], 33.5);
    EXPECT_EQ(saved["default_installments_count"], nullptr);
    EXPECT_EQ(saved["enforce_deposit_before_order"], true);
    EXPECT_EQ(saved["deposit_workflow_mode"], "strict");

    // Values that no longer apply are saved as null: the percentage because the deposit is off,
    // though its text still reads 33.5, the description because it is only spaces, and the count
    // because "x" is no number. With enforcement off and the contract prompt on, the mode turns
    // from strict to flexible.
    draft.depositRequired = false;
    draft.description = u"   "_s;
    draft.enforceDepositBeforeOrder = false;
    draft.promptContractBeforeOrder = true;
    draft.type = u"installments"_s;
    draft.installmentsText = u"x"_s;
    saved = draft.saveMap();
    EXPECT_EQ(saved["default_deposit_percentage"], nullptr);
    EXPECT_EQ(saved["default_payment_description"], nullptr);
    EXPECT_EQ(saved["default_installments_count"], nullptr);
    EXPECT_EQ(saved["deposit_workflow_mode"], "flexible");

    // Clearing sends the payment type as an explicit null but leaves the order rules out
    // altogether, so the map says nothing about them.
    const Json cleared = DefaultTermsDraft::clearMap();
    EXPECT_EQ(cleared["default_payment_type"], nullptr);
    EXPECT_FALSE(cleared.contains("enforce_deposit_before_order"));
    EXPECT_FALSE(cleared.contains("deposit_workflow_mode"));

    EXPECT_EQ(DefaultTermsDraft::of(std::nullopt), DefaultTermsDraft {});
    // The text is cut, not rounded or filtered: a single decimal is kept, and reading stops at the
    // first character that cannot belong to the number, so "4a5" gives 4 and not 45.
    EXPECT_EQ(cutDepositPercentText(u"12.345"_s), u"12.3"_s);
    EXPECT_EQ(cutDepositPercentText(u"4a5"_s), u"4"_s);
    EXPECT_EQ(cutDepositPercentText(u"abc"_s), QString());
    EXPECT_EQ(depositPercentFieldText(50), u"50"_s);
}

TEST(TermsEditorValues, InstalmentsSplitTheBalanceToTheCent)
{
    // 10,000 cents over 3 are 3,333 each with 1 left, which goes on the last share.
    EXPECT_EQ(evenInstalments(100, 3), (QList<double> { 33.33, 33.33, 33.34 }));
    EXPECT_EQ(evenInstalments(1000, 2), (QList<double> { 500, 500 }));
    // Whole cents each, the cents left over one each on the last shares.
    EXPECT_EQ(evenInstalments(0.05, 2), (QList<double> { 0.02, 0.03 }));
    // 20,000 cents over 3 are 6,666 each with 2 left, so the last two shares take one each and the
    // sum is still 200.
    EXPECT_EQ(evenInstalments(200, 3), (QList<double> { 66.66, 66.67, 66.67 }));
    // A count of zero gives no shares instead of dividing by it.
    EXPECT_TRUE(evenInstalments(100, 0).isEmpty());
}

/// The editor's texts in one of the catalogue's languages, "pt-BR" for instance.
TermsEditorTexts textsIn(const QString &tag)
{
    // The tag is split at the first hyphen into language and region: "pt-BR" gives "pt" and "BR",
    // while "es" leaves the region empty. The money format takes the tag whole.
    const AppLocalizations l10n(tag.section(u'-', 0, 0), tag.section(u'-', 1));
    // The label's lambda holds its own copy of the localizations, as it is called after this
    // function has returned and the local one is gone.
    return { .depositLabel = texts::depositAmount(l10n),
        .instalmentLabel = [l10n](int number) { return texts::installmentNumber(l10n, number); },
        .money = { .currency = u"USD"_s, .localeTag = tag } };
}

// Runs once for each language tag, because a written description is recognised by the labels,
// money and date formats of that language.
class TermsEditorLanguages : public testing::TestWithParam<const char *> { };

// A description the editor wrote reads back in the language it was written in: the deposit line
// is skipped, each instalment line gives its amount and date.
TEST_P(TermsEditorLanguages, ReadBackTheLinesTheyWrote)
{
    // The same texts write the description and read it back. The two instalments, 500 and 300,
    // make up exactly the 800 left after the deposit of 200, so their amounts are kept as written.
    const TermsEditorTexts texts = textsIn(QString::fromLatin1(GetParam()));
    const QDate due = QDate::currentDate().addDays(45);
    Quote quote = quoteOf(1000, 1000);
    quote.paymentTerms = u"installments"_s;
    quote.depositRequired = true;
    quote.depositAmount = 200;
    quote.installmentsCount = 2;
    quote.paymentTermsDescription
        = QStringList { texts.depositLine(200), texts.instalmentLine(0, { 500, due }),
              texts.instalmentLine(1, { 300, std::nullopt }), u"Thanks"_s }
              .join(u'\n');
    const TermsEditorDraft draft = TermsEditorDraft::of(quote, texts);
    EXPECT_EQ(draft.instalments, (QList<TermsInstalment> { { 500, due }, { 300, std::nullopt } }))
        << quote.paymentTermsDescription->toStdString();
    EXPECT_EQ(draft.depositNote, texts.depositLine(200));
    EXPECT_EQ(draft.instalmentNotes.size(), 2);
    EXPECT_EQ(draft.description, u"Thanks"_s);
    // Saving an untouched draft has to give back the same text, with the deposit line, the
    // instalment lines and the free text in their first order.
    EXPECT_EQ(draft.savedDescription(), quote.paymentTermsDescription);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, TermsEditorLanguages, testing::Values("en", "pt-BR", "es"));

TEST(TermsEditorValues, LinesOfTheWholeTotalAreSpreadOverTheBalance)
{
    const TermsEditorTexts texts = textsIn(u"en"_s);
    Quote quote = quoteOf(1000, 1000);
    quote.paymentTerms = u"installments"_s;
    quote.depositRequired = true;
    quote.depositAmount = 200;
    quote.installmentsCount = 2;
    // These two lines add up to 1000, the whole total, though only 800 is left after the deposit.
    // The amounts are therefore shared out again as 400 each, or deposit and instalments would
    // come to 1200.
    quote.paymentTermsDescription = texts.instalmentLine(0, { 500, std::nullopt }) + u"\n"_s
        + texts.instalmentLine(1, { 500, std::nullopt });
    EXPECT_EQ(TermsEditorDraft::of(quote, texts).instalments,
        (QList<TermsInstalment> { { 400, std::nullopt }, { 400, std::nullopt } }));
}

TEST(TermsEditorValues, AQuoteWithoutTermsOpensWithHalfAsDeposit)
{
    const TermsEditorTexts texts = textsIn(u"en"_s);
    // Half of 999.99 is 499.995, rounded up to 500.00, which leaves a balance of 499.99 for the
    // instalments below.
    TermsEditorDraft draft = TermsEditorDraft::of(quoteOf(900, 999.99), texts);
    EXPECT_EQ(draft.kind, u"custom"_s);
    EXPECT_TRUE(draft.depositRequired);
    EXPECT_TRUE(draft.byPercent);
    EXPECT_EQ(draft.depositAmount, 500.0);
    EXPECT_EQ(draft.depositNote, u"Deposit Amount: $500.00"_s);

    // Choosing instalments then adding one re-spreads the balance over all of them.
    draft.kind = u"installments"_s;
    // The first instalment takes the whole balance and falls due 30 days after the date passed in,
    // 31 January. The second is due 30 days later, on 2 March, and the 49,999 cents split into
    // 249.99 and 250.00.
    draft.addInstalment(999.99, QDate(2026, 1, 1), texts);
    EXPECT_EQ(draft.instalments, (QList<TermsInstalment> { { 499.99, QDate(2026, 1, 31) } }));
    draft.addInstalment(999.99, QDate(2026, 1, 1), texts);
    EXPECT_EQ(draft.instalments.at(0).amount, 249.99);
    EXPECT_EQ(draft.instalments.at(1).amount, 250.0);
    EXPECT_EQ(draft.instalmentNotes.at(1), u"Installment 2: $250.00 (Mar 2, 2026)"_s);
    // A note the user typed stays when the amounts change.
    draft.instalmentNotes[0] = u"On approval"_s;
    // This flag is what marks the note as the user's; `refreshNotes` rewrites the deposit note,
    // which was not typed.
    draft.typedNotes[0] = true;
    // The order matters: the percentage sets the deposit, 40 % of 999.99 rounded to 400.00, the
    // balance of 599.99 is then spread, and the notes are written last from the new amounts.
    draft.setPercent(40, 999.99);
    draft.distributeEvenly(999.99);
    draft.refreshNotes(texts);
    EXPECT_EQ(draft.instalmentNotes.at(0), u"On approval"_s);
    EXPECT_EQ(draft.depositNote, u"Deposit Amount: $400.00"_s);
    // Removing one instalment spreads the balance again, so the one that remains carries all of
    // the 599.99.
    draft.removeInstalment(0, 999.99, texts);
    EXPECT_EQ(draft.instalments.size(), 1);
    EXPECT_EQ(draft.instalments.at(0).amount, 599.99);
}

TEST(TermsEditorValues, FreeTextFillsTheDepositNoteFirst)
{
    Quote quote = quoteOf(1000, 1000);
    quote.paymentTerms = u"custom"_s;
    quote.depositRequired = true;
    quote.depositPercentage = 20;
    // Neither line has the form the editor writes. As a deposit is required, the first line is
    // taken for its note and the rest becomes the general description.
    quote.paymentTermsDescription = u"Half now\nRest on delivery"_s;
    const TermsEditorDraft draft = TermsEditorDraft::of(quote, textsIn(u"en"_s));
    EXPECT_EQ(draft.depositNote, u"Half now"_s);
    EXPECT_EQ(draft.description, u"Rest on delivery"_s);
    // Custom terms save the general text alone.
    EXPECT_EQ(draft.savedDescription(), u"Rest on delivery"_s);
}

TEST(TermsEditorValues, SaveSendsTheKindsOwnFields)
{
    Quote quote = quoteOf(1000, 1000);
    quote.paymentTerms = u"cash"_s;
    quote.taxAllocationStrategy = u"last_invoice"_s;
    TermsEditorDraft draft = TermsEditorDraft::of(quote, textsIn(u"en"_s));
    EXPECT_EQ(draft.kind, u"pay_in_full"_s);
    // Full payment has no deposit, so the tick set here must not reach the request: it is saved as
    // false.
    draft.depositRequired = true;
    // The quote stores an invoicing of its own and the draft now has none, so the save has to ask
    // for it to be cleared.
    draft.invoicing.reset();
    QuoteChanges changes = termsEditorChanges(draft, quote);
    EXPECT_EQ(changes.paymentTerms, u"cash"_s);
    EXPECT_EQ(changes.depositRequired, false);
    EXPECT_TRUE(changes.clearPaymentDueDate);
    EXPECT_TRUE(changes.clearTaxAllocationStrategy);
    EXPECT_FALSE(changes.installmentsSchedule);

    // A deposit marked paid is no field of the update: the backend owns it.
    draft.kind = u"custom"_s;
    draft.paid = true;
    draft.method = u"check"_s;
    draft.reference = u"  #42 "_s;
    // Set back to what the quote stores, the invoicing is no change, so the request neither sets
    // nor clears it.
    draft.invoicing = quote.taxAllocationStrategy;
    changes = termsEditorChanges(draft, quote);
    EXPECT_FALSE(changes.depositPaid);
    EXPECT_FALSE(changes.depositPaidAt);
    EXPECT_FALSE(changes.depositPaymentMethod);
    EXPECT_FALSE(changes.depositPaymentReference);
    EXPECT_FALSE(changes.taxAllocationStrategy);
    EXPECT_FALSE(changes.clearTaxAllocationStrategy);

    draft.kind = u"installments"_s;
    // The count sent is the length of this list, and an instalment without a date is sent with a
    // null due date rather than without the key.
    draft.instalments = { { 400, QDate(2026, 6, 1) }, { 400, std::nullopt } };
    changes = termsEditorChanges(draft, quote);
    EXPECT_EQ(changes.installmentsCount, 2);
    EXPECT_EQ(*changes.installmentsSchedule,
        Json::parse(
            R"([{"amount":400.0,"due_date":"2026-06-01"},{"amount":400.0,"due_date":null}])"));
    EXPECT_FALSE(changes.clearPaymentDueDate);
}

// A taxed kitchen whose form asked 30 % down stored the deposit on the 3,752.97 before tax: its
// terms open at that deposit, save it as it is and mark that one paid. They opened at 30 % of the
// 4,096.99 with tax, so a save raised the deposit to 1,229.10 unasked and its payment was refused
// as more than the deposit still due.
TEST(TermsEditorValues, ADepositStoredByItsPercentageOpensAtItsStoredAmount)
{
    // 30 % of 3752.97 is 1125.891, stored as 1125.89, so percentage and amount agree on the
    // subtotal but not on the total.
    Quote quote = quoteOf(3752.97, 4096.99);
    quote.paymentTerms = u"custom"_s;
    quote.depositRequired = true;
    quote.depositPercentage = 30;
    quote.depositAmount = 1125.89;
    TermsEditorDraft draft = TermsEditorDraft::of(quote, textsIn(u"en"_s));
    EXPECT_TRUE(draft.byPercent);
    EXPECT_EQ(draft.depositAmount, 1125.89);
    const QuoteChanges changes = termsEditorChanges(draft, quote);
    EXPECT_EQ(changes.depositAmount, 1125.89);
    EXPECT_EQ(changes.depositPercentage, 30);
    // The payment is made from the draft's amount, so it matches the deposit that the same save
    // sends.
    draft.paid = true;
    const std::optional<ManualDeposit> deposit
        = termsEditorDeposit(draft, quote, *DateTime::parse(u"2027-01-02T15:00:00Z"_s));
    ASSERT_TRUE(deposit);
    EXPECT_EQ(deposit->amount, 1125.89);

    // A percentage chosen anew is a share of the total.
    draft.setPercent(50, quote.total);
    EXPECT_EQ(draft.depositAmount, 2048.50);
}

// A deposit typed as 300 with no percentage, on a quote with no terms yet or with some, opens as
// those 300 and a plain save keeps it so: it opened at 50 % and was saved as 50 % beside 300.
TEST(TermsEditorValues, ADepositTypedAsAnAmountOpensAndSavesAsThatAmount)
{
    // A quote without terms otherwise opens at half the total, here 974.25, so the case with unset
    // terms shows that a stored amount goes before that default.
    for (const std::optional<QString> &terms :
        { std::optional<QString>(), std::optional(u"custom"_s) }) {
        Quote quote = quoteOf(1800, 1948.50);
        quote.paymentTerms = terms;
        quote.depositRequired = true;
        quote.depositAmount = 300;
        const TermsEditorDraft draft = TermsEditorDraft::of(quote, textsIn(u"en"_s));
        EXPECT_FALSE(draft.byPercent) << terms.value_or(u"none"_s).toStdString();
        EXPECT_EQ(draft.depositAmount, 300.0);
        const QuoteChanges changes = termsEditorChanges(draft, quote);
        EXPECT_EQ(changes.depositAmount, 300.0);
        // The percentage must be absent and its clearing asked for, so that the 300 is saved with
        // no percentage beside it.
        EXPECT_FALSE(changes.depositPercentage);
        EXPECT_TRUE(changes.clearDepositPercentage);
    }
}

// Late in the evening of 3 May in New York (summer time, four hours behind) it is already the
// 4th in UTC: the deposit is paid on the user's own date.
TEST(TermsEditorValues, ADepositMarkedPaidIsRecordedOnceOnTheUsersDate)
{
    // The guard has to stand before the dates are made and last to the end of the test, because
    // the payment date is worked out in the local zone.
    const testsupport::LocalZoneGuard zone("America/New_York");
    // 02:30 UTC less four hours is 22:30 on 3 May.
    const DateTime now = *DateTime::parse(u"2026-05-04T02:30:00Z"_s);
    Quote quote = quoteOf(1000, 1000);
    quote.paymentTerms = u"custom"_s;
    quote.depositRequired = true;
    quote.depositAmount = 300;
    TermsEditorDraft draft = TermsEditorDraft::of(quote, textsIn(u"en"_s));
    draft.byPercent = false;
    draft.depositAmount = 300;
    EXPECT_FALSE(termsEditorDeposit(draft, quote, now)) << "not marked paid";

    draft.paid = true;
    draft.method = u"check"_s;
    draft.reference = u"  #42 "_s;
    const std::optional<ManualDeposit> deposit = termsEditorDeposit(draft, quote, now);
    ASSERT_TRUE(deposit);
    EXPECT_EQ(deposit->amount, 300);
    EXPECT_EQ(deposit->paymentMethod, u"check"_s);
    EXPECT_EQ(deposit->referenceNumber, u"#42"_s);
    // The date is checked both after conversion to local time and in the ISO text itself. A text
    // written in UTC would begin with 2026-05-04 and still pass the first check.
    EXPECT_EQ(deposit->paymentDate.toLocal().toQDateTime().date(), QDate(2026, 5, 3));
    EXPECT_TRUE(deposit->paymentDate.toIso8601().startsWith(u"2026-05-03"_s))
        << deposit->paymentDate.toIso8601().toStdString();

    // A payment needs some method, so none chosen is recorded as "other", while an empty reference
    // is left out instead of being recorded as empty text.
    draft.method.reset();
    draft.reference.clear();
    EXPECT_EQ(termsEditorDeposit(draft, quote, now)->paymentMethod, u"other"_s);
    EXPECT_FALSE(termsEditorDeposit(draft, quote, now)->referenceNumber);

    // Each entry undoes one condition of a draft that does give a payment, so a failure points to
    // that condition alone. The functions take the quote as well, since "already paid" is known
    // from the stored quote and not from the draft.
    const struct {
        const char *name;
        std::function<void(TermsEditorDraft &, Quote &)> change;
    } kNoPayment[] = {
        { "already paid", [](TermsEditorDraft &, Quote &q) { q.depositPaid = true; } },
        { "no deposit asked", [](TermsEditorDraft &d, Quote &) { d.depositRequired = false; } },
        { "paid in full", [](TermsEditorDraft &d, Quote &) { d.kind = u"pay_in_full"_s; } },
        { "nothing to pay", [](TermsEditorDraft &d, Quote &) { d.depositAmount = 0; } },
    };
    for (const auto &[name, change] : kNoPayment) {
        // Fresh copies for each entry keep one change from hiding the effect of the next.
        TermsEditorDraft changed = draft;
        Quote stored = quote;
        change(changed, stored);
        EXPECT_FALSE(termsEditorDeposit(changed, stored, now)) << name;
    }
}

} // namespace paymenttermsvaluestest
