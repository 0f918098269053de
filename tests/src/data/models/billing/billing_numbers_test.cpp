// How the billing records read the numbers the backend sends as numbers or as texts, and what a
// save writes back when a money value could not be read.

#include "data/models/accounting/commission_payable.h"
#include "data/models/accounting/qb_payment_token.h"
#include "data/models/accounting/qb_payment_transaction.h"
#include "data/models/accounting/qb_reconciliation.h"
#include "data/models/accounting/quickbooks_document_mappings.h"
#include "data/models/accounting/quickbooks_tax_mappings.h"
#include "data/models/billing/invoice.h"
#include "data/models/billing/invoice_line_item.h"
#include "data/models/billing/invoice_settings.h"
#include "data/models/billing/payment.h"
#include "data/models/billing/payment_method.h"
#include "data/models/billing/payment_plan.h"
#include "data/models/billing/tax_rate.h"
#include "data/models/reports/sales_tax_report.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

using jsonio::Json;

namespace billingnumberstest {

// Money: lenient, 0 when unreadable. Optional money: lenient, none when unreadable. Present money:
// none when absent, 0 when unreadable. Whole: a JSON number cut toward zero. Real: a JSON number.
enum class Kind { Money, OptionalMoney, PresentMoney, Whole, Real };

// One number of one record: a record text that lacks the key, the key to add, and the two steps
// the test runs on the result. The three char pointers own nothing, so the texts behind them must
// outlive every test case built from the field.
struct NumberField {
    const char *name;
    const char *minimal;
    const char *key;
    // Chooses which column of a Form applies to this field, through Form::of. It is not derived
    // from the member's type, so a row with a wrong kind compiles and only shows when its tests
    // run.
    Kind kind;
    testsupport::CaseCall<std::optional<double>(const Json &)> read;
    testsupport::CaseCall<Json(const Json &)> written; // empty for records that are never written
};

// Brings the member types to one shape so that a single table of expected values can serve them:
// an empty optional stays none, anything else becomes a double. A qint64 above 2^53 may be rounded
// on the way.
template <typename T> std::optional<double> asReal(const T &value)
{
    // The two optional types are named one by one. A member of another optional type would land in
    // the second branch, where the cast to double does not compile.
    if constexpr (std::is_same_v<T,
                      std::optional<double>> || std::is_same_v<T, std::optional<qint64>>)
        return value ? std::optional<double>(double(*value)) : std::nullopt;
    else
        return double(value);
}

// Builds a field from a pointer to a data member. Record and T are deduced from that pointer, so a
// table row does not spell them out, and the lambdas keep the key as a pointer.
template <typename Record, typename T>
NumberField numberField(
    const char *name, const char *minimal, const char *key, T Record::*member, Kind kind)
{
    NumberField field { name, minimal, key, kind,
        [member](const Json &json) { return asReal(Record::fromJson(json).*member); }, {} };
    // Decided at compile time: for a record with no toJson callable on a const object this
    // assignment is dropped and written stays empty, which the test takes as nothing to compare
    // after the read.
    if constexpr (requires(const Record &r) { r.toJson(); })
        field.written = [key](const Json &json) { return Record::fromJson(json).toJson()[key]; };
    return field;
}

// What a form reads as for one kind: an outcome, the value and what a save writes back.
struct Expect {
    Outcome outcome;
    // Not looked at when the outcome is a failure. Empty beside Outcome::Value stands for none,
    // except in the null form, where it leaves the read value unchecked.
    std::optional<double> value;
    const char *written; // JSON text; null: the value itself
};

// One JSON value and what it must give for each kind. The rows are filled by position, so a new
// kind needs a member here, a case in of() and an entry at the same place in each row.
struct Form {
    const char *name;
    const char *raw;
    Expect money, optionalMoney, presentMoney, whole, real;

    // Real leaves the switch by break and is returned after it, which gives the function a return
    // on each path. The reference points into this form and must not outlive it.
    [[nodiscard]] const Expect &of(Kind kind) const
    {
        switch (kind) {
        case Kind::Money:
            return money;
        case Kind::OptionalMoney:
            return optionalMoney;
        case Kind::PresentMoney:
            return presentMoney;
        case Kind::Whole:
            return whole;
        case Kind::Real:
            break;
        }
        return real;
    }
};

// The largest qint64, 9223372036854775807, has no exact double and becomes 9223372036854775808.
// asReal rounds a count held at that limit in the same way, so an exact comparison works.
constexpr double kMax = double(std::numeric_limits<qint64>::max());
// The value can stay empty because the test stops once the failure has been matched.
const Expect kType { Outcome::Type, {}, nullptr };

// Without a written text, a save must give the number that was read: for the text " 12 " that is
// the number 12, not the text with its blanks.
Expect value(double v)
{
    return { Outcome::Value, v, nullptr };
}

// Here v is what the record holds in memory and raw the JSON a save must give back. For "12,50" as
// plain money the amount is 0, yet the written record still has the text, so a save does not turn
// an unreadable amount into 0.
Expect kept(std::optional<double> v, const char *raw)
{
    return { Outcome::Value, v, raw };
}

const std::vector<Form> &forms()
{
    // Take 12.7: as a number it gives 12 for the whole kind and 12.7 for the rest, while the text
    // "12.7" is a type failure for whole and real. The number 1e30 is held at kMax when read as
    // whole. For null, plain money reads and writes 0, the two optional kinds write null, and
    // whole and real must write whatever they read.
    static const std::vector<Form> all {
        { "blanksAround", R"(" 12 ")", value(12), value(12), value(12), kType, kType },
        { "decimalText", R"("12.7")", value(12.7), value(12.7), value(12.7), kType, kType },
        { "decimalNumber", "12.7", value(12.7), value(12.7), value(12.7), value(12), value(12.7) },
        { "hexText", R"("0x1F")", kept(0, R"("0x1F")"), kept({}, R"("0x1F")"), kept(0, R"("0x1F")"),
            kType, kType },
        { "nanText", R"("NaN")", kept(0, R"("NaN")"), kept({}, R"("NaN")"), kept(0, R"("NaN")"),
            kType, kType },
        { "decimalComma", R"("12,50")", kept(0, R"("12,50")"), kept({}, R"("12,50")"),
            kept(0, R"("12,50")"), kType, kType },
        { "beyond64Bits", "1e30", value(1e30), value(1e30), value(1e30), value(kMax), value(1e30) },
        { "flag", "true", kept(0, "true"), kept({}, "true"), kept(0, "true"), kType, kType },
        { "null", "null", value(0), { Outcome::Value, {}, "null" }, { Outcome::Value, {}, "null" },
            { Outcome::Value, {}, nullptr }, { Outcome::Value, {}, nullptr } },
    };
    return all;
}

const std::vector<NumberField> &numberFields()
{
    constexpr const char *kDates = R"("created_at":"2024-01-01","updated_at":"2024-01-01")";
    // This string and the two below are static because the fields keep pointers from c_str(); a
    // plain local would be gone before the tests run. They stand before the table since its
    // initialiser uses them.
    static const std::string payment = std::string(R"({"id":"p","company_id":"c",)")
        + R"("payment_method":"cash","payment_date":"2024-01-01","status":"completed",)" + kDates
        + "}";
    static const std::string installment
        = std::string(R"({"installment_number":1,"due_date":"2024-01-01","status":"paid",)")
        + kDates + "}";
    static const std::string plan = std::string(R"({"total_installments":2,)")
        + R"("frequency":"monthly","start_date":"2024-01-01","status":"active",)" + kDates + "}";
    static const char *payable = R"({"recipient_type":"client","recipient_name":"A",
        "commission_type":"inclusive","commission_rate_type":"fixed"})";
    static const char *invoice = R"({"id":"i","company_id":"c","invoice_number":"1",
        "issue_date":"2025-03-01","due_date":"2025-03-31","currency":"USD","status":"draft",
        "created_at":"2025-03-01","updated_at":"2025-03-01"})";
    // None of the record texts contains the key under test, so the value read there comes from the
    // form alone.
    static const std::vector<NumberField> all {
        numberField("paymentAmount", payment.c_str(), "amount", &Payment::amount, Kind::Money),
        numberField("paymentRefunded", payment.c_str(), "refunded_amount", &Payment::refundedAmount,
            Kind::Money),
        numberField(
            "installmentAmount", installment.c_str(), "amount", &Installment::amount, Kind::Money),
        numberField("planInstallmentAmount", plan.c_str(), "installment_amount",
            &PaymentPlan::installmentAmount, Kind::Money),
        numberField(
            "dueDays", "{}", "default_due_days", &InvoiceSettings::defaultDueDays, Kind::Whole),
        numberField("methodSequence", R"({"name":"Cash"})", "sequence", &PaymentMethod::sequence,
            Kind::Whole),
        numberField("taxPercentage", R"({"id":"t","company_id":"c","name":"NY"})", "tax_percentage",
            &TaxRate::taxPercentage, Kind::Money),
        numberField("salesTotal", "{}", "total_sales", &SalesTaxTotals::totalSales, Kind::Real),
        numberField("salesOrders", "{}", "orders", &SalesTaxTotals::orders, Kind::Whole),
        numberField("salesRate", "{}", "rate", &SalesTaxRateRow::rate, Kind::Real),
        numberField("nestedPaymentAmount", R"({"id":"p","invoice_id":"i",
            "payment_method":"cash","payment_date":"2024-01-01","status":"paid"})",
            "amount", &PaymentNested::amount, Kind::Money),
        numberField("qbRateValue", R"({"id":"q","name":"NY"})", "rate_value",
            &QuickBooksTaxRate::rateValue, Kind::Real),
        numberField("nestedTaxPercentage", R"({"id":"t","name":"NY"})", "tax_percentage",
            &TaxRateNested::taxPercentage, Kind::Money),
        numberField("nestedMethodSequence", R"({"id":"m","name":"Cash"})", "sequence",
            &PaymentMethodNested::sequence, Kind::Whole),
        numberField("qbRateOfMapping", R"({"id":"m","company_id":"c","tax_rate_id":"t",
            "quickbooks_tax_rate_id":"q","quickbooks_name":"NY"})",
            "quickbooks_rate", &QuickBooksTaxRateMapping::quickbooksRate, Kind::OptionalMoney),
        numberField(
            "commissionBase", payable, "base_amount", &CommissionPayable::baseAmount, Kind::Money),
        numberField("commissionPercentage", payable, "commission_percentage",
            &CommissionPayable::commissionPercentage, Kind::OptionalMoney),
        numberField(
            "summaryTotalPaid", "{}", "total_paid", &CommissionSummary::totalPaid, Kind::Money),
        numberField("summaryCount", "{}", "total_count", &CommissionSummary::count, Kind::Whole),
        numberField("recipientTotal", "{}", "total_commission",
            &RecipientCommissionSummary::totalCommission, Kind::Money),
        numberField("rowLocalAmount", R"({"entity":"invoice"})", "local_amount",
            &QbReconciliationRow::localAmount, Kind::Money),
        numberField("rowQuickBooksAmount", R"({"entity":"invoice"})", "quickbooks_amount",
            &QbReconciliationRow::quickbooksAmount, Kind::PresentMoney),
        numberField("qbOnlyBalance", R"({"qb_entity":"Invoice"})", "balance", &QbOnlyRow::balance,
            Kind::PresentMoney),
        numberField("countsInSync", "{}", "in_sync", &QbReconciliationCounts::inSync, Kind::Whole),
        numberField("tokenExpiryYear", R"({"token_type":"card","last_four":"1234"})", "expiry_year",
            &QbPaymentToken::expiryYear, Kind::Whole),
        numberField("invoiceTotal", invoice, "total", &Invoice::total, Kind::Money),
        numberField("invoiceBalance", invoice, "balance_due", &Invoice::balanceDueRaw, Kind::Money),
        numberField("invoiceParentTotal", invoice, "parent_order_total", &Invoice::parentOrderTotal,
            Kind::OptionalMoney),
        numberField("invoiceViewCount", invoice, "view_count", &Invoice::viewCount, Kind::Whole),
        numberField(
            "invoiceSequence", invoice, "sequence_number", &Invoice::sequenceNumber, Kind::Whole),
        numberField("lineQuantity", R"({"description":"Oak"})", "quantity",
            &InvoiceLineItem::quantity, Kind::Money),
        numberField("transactionAmount", R"({"type":"charge","status":"captured"})", "amount",
            &QbPaymentTransaction::amount, Kind::Money),
    };
    return all;
}

// Parses raw instead of storing it as text, which keeps 12.7 a number and "12.7" in quotes a text,
// the very difference the forms are about.
Json withValue(const NumberField &field, const char *raw)
{
    Json json = Json::parse(field.minimal);
    json[field.key] = Json::parse(raw);
    return json;
}

class BillingNumbers : public testing::TestWithParam<std::tuple<NumberField, Form>> { };

TEST_P(BillingNumbers, ReadAndWrittenBackAsAgreed)
{
    const NumberField &field = std::get<0>(GetParam());
    const Form &form = std::get<1>(GetParam());
    const Expect &expect = form.of(field.kind);
    const Json json = withValue(field, form.raw);
    // ASSERT ends the case on a wrong outcome; going on would repeat a read that may throw, this
    // time outside outcomeOf.
    ASSERT_EQ(outcomeOf([&] { field.read(json); }), expect.outcome);
    if (expect.outcome != Outcome::Value)
        return;
    // The call inside outcomeOf dropped its result, so the value is read a second time.
    const std::optional<double> read = field.read(json);
    if (expect.value || field.kind == Kind::Money) {
        // An empty optional does not equal 0, so a reader that gives none for unreadable money
        // fails here.
        EXPECT_EQ(read, expect.value.value_or(0));
    } else if (form.name != std::string("null")) {
        // The null form is left out because the table states no value for it: a field may fall
        // back to a default of its own. The write is still checked below.
        EXPECT_EQ(read, expect.value);
    }
    if (!field.written)
        return;
    const Json written = field.written(json);
    // With a text given, JSON values are compared, so the text "12,50" does not match a number.
    // Otherwise the written value must equal the one read, JSON null counting as none; this holds
    // for whatever default a null left in the field.
    if (expect.written)
        EXPECT_EQ(written, Json::parse(expect.written)) << written.dump();
    else
        EXPECT_EQ(written.is_null() ? std::nullopt : std::optional(written.get<double>()), read);
}

// Combine pairs each field with each form. Names such as paymentAmount_hexText must be unique and
// use only letters, digits and underscores, as googletest demands, so both tables need plain,
// distinct names.
INSTANTIATE_TEST_SUITE_P(Json, BillingNumbers,
    testing::Combine(testing::ValuesIn(numberFields()), testing::ValuesIn(forms())),
    [](const auto &info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

} // namespace billingnumberstest
