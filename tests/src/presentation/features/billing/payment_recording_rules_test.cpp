// What the recording page fills in and refuses: the amount it starts with and the amount typed
// against what is owed.

#include "l10n/app_localizations.h"
#include "presentation/common/widgets/fields/currency_input_formatter.h"
#include "presentation/features/billing/payment_recording/payment_recording_rules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The expected problems below are English sentences, so the language is fixed here.
const AppLocalizations kRecordingTexts(u"en"_s, u"US"_s);

Installment planInstallment(const char *id, double amount, InstallmentStatus status)
{
    Installment made;
    made.id = QString::fromLatin1(id);
    made.amount = amount;
    made.status = status;
    return made;
}

// An invoice of 1,000 with a plan of three instalments, the first one paid.
Invoice withPlan(double balanceDue, double totalPaid)
{
    Invoice invoice;
    invoice.total = 1000;
    invoice.totalPaid = totalPaid;
    // The balance is taken as given and not worked out from the total and what was paid, so a case
    // can hold a zero balance on an unpaid invoice.
    invoice.balanceDueRaw = balanceDue;
    PaymentPlan plan;
    // The three amounts add up to the total of 1,000, and the paid 300 matches the 700 still owed
    // in the cases below.
    plan.installments = { planInstallment("i1", 300, InstallmentStatus::Paid),
        planInstallment("i2", 300, InstallmentStatus::Overdue),
        planInstallment("i3", 400, InstallmentStatus::Pending) };
    invoice.paymentPlan = plan;
    return invoice;
}

struct PrefillCase {
    const char *name;
    Invoice invoice;
    std::optional<QString> asked;
    // The amount to start with and the id of the instalment it pays; an empty id means the payment
    // is for no particular instalment.
    AmountPrefill prefill;
};

class RecordingPrefill : public testing::TestWithParam<PrefillCase> { };

TEST_P(RecordingPrefill, StartsWithTheInstalmentAskedForOrWhatIsOwed)
{
    const PrefillCase &c = GetParam();
    EXPECT_EQ(amountPrefill(c.invoice, c.asked), c.prefill);
}

Invoice unplanned(double total, double totalPaid, double balanceDue)
{
    Invoice invoice;
    invoice.total = total;
    invoice.totalPaid = totalPaid;
    invoice.balanceDueRaw = balanceDue;
    return invoice;
}

// An instalment is prefilled only if it is on the plan and unpaid: i3 gives 400, while the paid i1
// and the unknown i9 fall back to the balance of 700 with no id. A zero balance is read together
// with what was paid: with 0 paid of 1250 the whole total is offered, with 1250 paid it is 0.
INSTANTIATE_TEST_SUITE_P(Cases, RecordingPrefill,
    testing::Values(
        PrefillCase { "unpaidInstalment", withPlan(700, 300), u"i3"_s, { 400, u"i3"_s } },
        PrefillCase { "overdueInstalment", withPlan(700, 300), u"i2"_s, { 300, u"i2"_s } },
        PrefillCase { "paidInstalmentPaysTheBalance", withPlan(700, 300), u"i1"_s, { 700, {} } },
        PrefillCase { "unknownInstalment", withPlan(700, 300), u"i9"_s, { 700, {} } },
        PrefillCase { "noInstalmentAsked", withPlan(700, 300), std::nullopt, { 700, {} } },
        PrefillCase {
            "nothingPaidNoBalanceSent", unplanned(1250, 0, 0), std::nullopt, { 1250, {} } },
        PrefillCase { "paidInFull", unplanned(1250, 1250, 0), std::nullopt, { 0, {} } }),
    [](const auto &info) { return std::string(info.param.name); });

// The table above runs under the suite name Cases/RecordingPrefill, so this plain test can use the
// bare name without sharing its fixture.
TEST(RecordingPrefill, OffersOnlyTheInstalmentsNotYetPaidInThePlansOrder)
{
    QStringList ids;
    for (const Installment &each : unpaidInstallments(withPlan(700, 300)))
        ids << each.id;
    EXPECT_EQ(ids, (QStringList { u"i2"_s, u"i3"_s }));
    EXPECT_TRUE(unpaidInstallments(unplanned(100, 0, 100)).isEmpty());
}

struct RecordedAmountCase {
    const char *name;
    double typed; // below 0: the field left empty
    double outstanding;
    std::optional<QString> problem;
};

class RecordedAmount : public testing::TestWithParam<RecordedAmountCase> { };

TEST_P(RecordedAmount, IsAtMostWhatIsOwedWithinHalfACent)
{
    const RecordedAmountCase &c = GetParam();
    // The amount goes through the field's own formatter, so the rule gets text in the form the
    // field shows, not a bare number.
    const QString text
        = c.typed < 0 ? QString() : CurrencyInputFormatter::format(u"USD"_s, c.typed);
    EXPECT_EQ(invoiceAmountProblem(kRecordingTexts, text, c.outstanding), c.problem)
        << text.toStdString();
}

// 700 against 699.996 is 0.004 over and passes, while 700.01 against 700 is a full cent over and
// is refused. A typed zero gets its message from what is owed: not valid while 700 is open,
// already paid in full when nothing is.
INSTANTIATE_TEST_SUITE_P(Cases, RecordedAmount,
    testing::Values(RecordedAmountCase { "theWholeBalance", 700, 700, std::nullopt },
        RecordedAmountCase { "part", 250.5, 700, std::nullopt },
        RecordedAmountCase { "aCentOver", 700.01, 700, u"Amount exceeds balance due"_s },
        RecordedAmountCase { "roundingOfTheBalance", 700.00, 699.996, std::nullopt },
        RecordedAmountCase { "empty", -1, 700, u"Please enter an amount"_s },
        RecordedAmountCase { "zeroWhileOwed", 0, 700, u"Please enter a valid amount"_s },
        RecordedAmountCase { "zeroWhenPaid", 0, 0, u"This invoice is already paid in full"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ManualInvoicePaymentBody, SendsEmptyTextsAsNullAndThePhotoOnlyWhenStored)
{
    ManualInvoicePayment entry { .invoiceId = u"42"_s,
        .amount = 250.5,
        .methodName = u"Check"_s,
        .paymentDate = QDate(2026, 3, 8),
        .referenceNumber = u"  "_s };
    // The whole text is compared, so key order matters; Json is the ordered kind and keeps the
    // order of insertion. A reference of two spaces is not empty and goes out untrimmed, the unset
    // notes go out as null, and the photo's key is absent.
    const Json plain = manualInvoicePaymentBody(entry);
    EXPECT_EQ(plain.dump(),
        R"({"invoice_id":"42","amount":250.5,"payment_method":"Check","payment_date":"2026-03-08",)"
        R"("reference_number":"  ","notes":null,"status":"completed"})");
    // The same entry is reused with only the photo added, so the new key comes from the path
    // alone.
    entry.checkPhotoPath = u"check_photos/abc.jpg"_s;
    EXPECT_EQ(manualInvoicePaymentBody(entry)["check_photo_path"], "check_photos/abc.jpg");
}

} // namespace
