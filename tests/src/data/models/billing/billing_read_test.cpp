// What the billing records keep of values they cannot read, what their failures say and what their
// text forms never show.

#include "data/models/accounting/qb_payment_token.h"
#include "data/models/accounting/qb_payment_transaction.h"
#include "data/models/accounting/quickbooks_connection.h"
#include "data/models/billing/payment.h"
#include "data/models/billing/payment_gateway_config.h"
#include "data/models/billing/payment_plan.h"
#include "data/models/billing/tax_rate.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace billingreadtest {

// Has neither amount nor refunded_amount. The rows add the key they need, and read as it stands
// the record has an amount of 0 with no unread text behind it.
constexpr const char *kPayment = R"({"id":"p","company_id":"c","payment_method":"Cash",
    "payment_date":"2024-03-01","status":"completed","created_at":"2024-03-01",
    "updated_at":"2024-03-01"})";
constexpr const char *kConnection = R"({"isActive":true,"tokenExpiresAt":"2025-06-01",
    "refreshTokenExpiresAt":"2025-06-01","createdAt":"2025-01-01","updatedAt":"2025-01-01"})";
constexpr const char *kGateway = R"({"gateway":"stripe"})";
constexpr const char *kTaxRate = R"({"id":"t","company_id":"c","name":"NY"})";

// A record read from `base` with `raw` under `key`, and written again after `edit`.
struct UnreadCase {
    const char *name;
    const char *base;
    const char *key;
    const char *raw;
    // Takes the record with the raw value in it and returns the whole written record; the test
    // then looks at the one key.
    testsupport::CaseCall<Json(const Json &)> readEditWrite;
    const char *written; // what the key holds after the edit and the write
};

// The same two calls are needed for several record types, hence the template. It makes no edit, so
// a value lost here was lost by the read or the write.
template <typename Record> std::function<Json(const Json &)> unchanged()
{
    return [](const Json &json) { return Record::fromJson(json).toJson(); };
}

class UnreadValues : public testing::TestWithParam<UnreadCase> { };

// Both sides are compared as parsed JSON, so a row must give its expected value as JSON text:
// quotes inside the literal mean a text, none a number.
TEST_P(UnreadValues, AreWrittenBackUntilACopyGivesTheFieldAValue)
{
    const UnreadCase &c = GetParam();
    Json json = Json::parse(c.base);
    json[c.key] = Json::parse(c.raw);
    EXPECT_EQ(c.readEditWrite(json)[c.key], Json::parse(c.written));
}

// The amount rows follow "12,50": saved untouched it stays, an assignment to amount replaces it,
// and an assignment to another field leaves it. The settings rows show that a list, a number or a
// text where an object usually stands is also written back as it came.
INSTANTIATE_TEST_SUITE_P(Records, UnreadValues,
    testing::Values(UnreadCase { "amountKept", kPayment, "amount", R"("12,50")",
                        unchanged<Payment>(), R"("12,50")" },
        UnreadCase { "amountGivenANewValue", kPayment, "amount", R"("12,50")",
            [](const Json &json) {
                return Payment::fromJson(json)
                    .copyWith([](Payment &p) { p.amount = 12.5; })
                    .toJson();
            },
            "12.5" },
        UnreadCase { "amountGivenTheValueItReadAs", kPayment, "amount", R"("12,50")",
            [](const Json &json) {
                // The unreadable amount already reads as 0, so this assignment does not change the
                // number. It must still count as a value given and replace the text; telling edits
                // by comparing the old and new numbers would fail this row.
                return Payment::fromJson(json)
                    .copyWith([](Payment &p) { p.amount = 0.0; })
                    .toJson();
            },
            "0.0" },
        UnreadCase { "amountKeptWhenAnotherFieldChanges", kPayment, "amount", R"("12,50")",
            [](const Json &json) {
                // Edits another field to show that the kept text is tied to its own field and not
                // dropped by just any copy.
                return Payment::fromJson(json)
                    .copyWith([](Payment &p) { p.refundedAmount = 1.0; })
                    .toJson();
            },
            R"("12,50")" },
        UnreadCase { "percentageKept", kTaxRate, "tax_percentage", R"("8,875")",
            unchanged<TaxRate>(), R"("8,875")" },
        UnreadCase { "percentageGivenANewValue", kTaxRate, "tax_percentage", R"("8,875")",
            [](const Json &json) {
                return TaxRate::fromJson(json)
                    .copyWith([](TaxRate &t) { t.taxPercentage = 8.875; })
                    .toJson();
            },
            "8.875" },
        UnreadCase { "syncSettingsList", kConnection, "syncSettings", "[1,2]",
            unchanged<QuickBooksConnection>(), "[1,2]" },
        UnreadCase { "syncSettingsNumber", kConnection, "syncSettings", "5",
            unchanged<QuickBooksConnection>(), "5" },
        UnreadCase { "gatewaySettingsText", kGateway, "settings", R"("on")",
            unchanged<PaymentGatewayConfig>(), R"("on")" },
        UnreadCase { "gatewaySettingsObject", kGateway, "settings", R"({"ach_enabled":true})",
            unchanged<PaymentGatewayConfig>(), R"({"ach_enabled":true})" }),
    CaseName());

// A plain TEST may share the name with the fixture above, because the parameterised suite is
// registered as Records/UnreadValues.
TEST(UnreadValues, CountInEqualityAndHash)
{
    Json damaged = Json::parse(kPayment);
    damaged["amount"] = "12,50";
    const Payment a = Payment::fromJson(damaged);
    const Payment zero = Payment::fromJson(Json::parse(kPayment));
    EXPECT_EQ(a.amount, zero.amount);
    // The amounts are both 0, but the two records would be saved as different JSON, so they must
    // not count as equal, nor hash alike here.
    EXPECT_NE(a, zero);
    EXPECT_NE(qHash(a), qHash(zero));
    // Assigning the amount removes the kept text from the record itself and not just from its
    // output, so the copy equals one that never had any.
    EXPECT_EQ(a.copyWith([](Payment &p) { p.amount = 0.0; }), zero);
}

// A failure names the record, the key and the value; a secret's value only by its kind.
struct FailureCase {
    const char *name;
    testsupport::CaseCall<void()> read;
    // Parts that must all occur in the message, in any order.
    std::vector<std::string> said;
    std::vector<std::string> unsaid;
};

// Returns the message of a JsonReadError as a copy, since the exception is gone after the catch.
// An exception of another type passes through and fails the test.
std::string failureOf(const std::function<void()> &read)
{
    try {
        read();
    } catch (const JsonReadError &failure) {
        return failure.what();
    }
    // This text holds none of the parts the rows expect, so a read that wrongly succeeds fails its
    // row. A row listing only unsaid parts would not notice, so each needs at least one said part.
    return "no failure";
}

class BillingReadFailure : public testing::TestWithParam<FailureCase> { };

TEST_P(BillingReadFailure, NamesRecordKeyAndValue)
{
    const std::string text = failureOf(GetParam().read);
    for (const std::string &part : GetParam().said)
        EXPECT_NE(text.find(part), std::string::npos) << text << " lacks " << part;
    for (const std::string &part : GetParam().unsaid)
        EXPECT_EQ(text.find(part), std::string::npos) << text << " shows " << part;
}

// Puts one raw value into the minimal payment. The text is parsed before the function returns, so
// callers can pass c_str() of a temporary string. Passing null keeps the key but gives it no
// value, which the row named missing uses for the id.
Json paymentWith(const char *key, const char *raw)
{
    Json json = Json::parse(kPayment);
    json[key] = Json::parse(raw);
    return json;
}

INSTANTIATE_TEST_SUITE_P(Records, BillingReadFailure,
    testing::Values(
        FailureCase { "wrongType", [] { Payment::fromJson(paymentWith("payment_method", "5")); },
            { "Payment", "'payment_method'", "value: 5" }, {} },
        FailureCase { "missing", [] { Payment::fromJson(paymentWith("id", "null")); },
            { "Payment", "'id'", "value: null" }, {} },
        FailureCase { "unknownEnum",
            [] { Payment::fromJson(paymentWith("status", R"("settled")")); },
            { "Payment", "'status'", "settled" }, {} },
        FailureCase { "nested",
            [] {
                // The plan itself is complete and its installment lacks due_date. The message has
                // to name both records, or the key alone would point to the wrong one.
                PaymentPlan::fromJson(Json::parse(R"({"total_installments":1,
                    "frequency":"weekly","start_date":"2024-01-01","status":"active",
                    "created_at":"2024-01-01","updated_at":"2024-01-01",
                    "installments":[{"installment_number":1,"status":"paid",
                    "created_at":"2024-01-01","updated_at":"2024-01-01"}]})"));
            },
            { "PaymentPlan", "Installment", "'due_date'" }, {} },
        FailureCase { "longValueShortened",
            [] {
                // The text has 200 letters. A run of 100 must not show up in the message, so the
                // shortening has to set in before that, marked by the dots.
                Payment::fromJson(
                    paymentWith("payment_date", ("\"" + std::string(200, 'x') + "\"").c_str()));
            },
            { "Payment", "'payment_date'", "..." }, { std::string(100, 'x') } },
        FailureCase { "listShownByItsKind",
            [] {
                // A list is described by its kind alone: not even three letters of its content may
                // appear.
                Payment::fromJson(
                    paymentWith("notes", ("[\"" + std::string(200, 'x') + "\"]").c_str()));
            },
            { "Payment", "'notes'", "(value: a list)" }, { "xxx" } },
        FailureCase { "secretText",
            [] {
                // The key takes a text elsewhere in these tests, so an object makes the read fail
                // while carrying the marker. The message may tell the kind of the value but not
                // what is in it.
                QbPaymentTransaction::fromJson(Json::parse(R"({"type":"charge",
                    "status":"declined","idempotency_key":{"k":"SECRET-MARKER"}})"));
            },
            { "QbPaymentTransaction", "'idempotency_key'", "an object" }, { "SECRET-MARKER" } },
        FailureCase { "secretObject",
            [] {
                // The reverse of the row above: raw_response holds an object when read normally
                // and gets a text here.
                QbPaymentTransaction::fromJson(Json::parse(R"({"type":"charge",
                    "status":"declined","raw_response":"SECRET-MARKER"})"));
            },
            { "'raw_response'", "a text" }, { "SECRET-MARKER" } }),
    CaseName());

constexpr const char *kMarker = "SECRET-MARKER";

// Every field that may hold card data, a gateway's answer or a credential holds the marker.
struct SecretCase {
    const char *name;
    testsupport::CaseCall<QString()> text;
};

class BillingSecrets : public testing::TestWithParam<SecretCase> { };

TEST_P(BillingSecrets, NoTextFormShowsThem)
{
    const QString text = GetParam().text();
    EXPECT_FALSE(text.contains(QString::fromUtf8(kMarker))) << text.toStdString();
    // Without this check a record that lost the field, or a text form that left it out, would pass
    // just as well.
    EXPECT_TRUE(text.contains(u"<present>"_s)) << text.toStdString();
}

// Takes a Json value because raw_response needs an object and the other keys a text. The rest of
// the record is kept to type and status, so no second field of this sort is filled.
QString transactionText(const char *key, Json value)
{
    Json json = Json::parse(R"({"type":"charge","status":"captured"})");
    json[key] = std::move(value);
    return QbPaymentTransaction::fromJson(json).toText();
}

// Serves both gateway fields, which hold objects, so the marker sits one level below the key.
QString gatewayText(const char *key)
{
    Json json = Json::parse(kGateway);
    json[key] = Json { { "key", kMarker } };
    return PaymentGatewayConfig::fromJson(json).toText();
}

INSTANTIATE_TEST_SUITE_P(Records, BillingSecrets,
    testing::Values(SecretCase { "rawResponse",
                        [] {
                            return transactionText("raw_response", Json { { "pan", kMarker } });
                        } },
        SecretCase { "authCode", [] { return transactionText("auth_code", kMarker); } },
        SecretCase { "avsResult", [] { return transactionText("avs_result", kMarker); } },
        SecretCase { "cvvResult", [] { return transactionText("cvv_result", kMarker); } },
        SecretCase { "idempotencyKey", [] { return transactionText("idempotency_key", kMarker); } },
        SecretCase { "gatewaySettings", [] { return gatewayText("settings"); } },
        SecretCase { "credentialHints", [] { return gatewayText("credential_hints"); } }),
    CaseName());

// Both records get sixteen digits where four belong, and the read has to accept them without
// keeping the whole number.
TEST(BillingSecrets, NoRecordHoldsAWholeCardNumber)
{
    const auto token = QbPaymentToken::fromJson(
        Json::parse(R"({"token_type":"card","last_four":"4111111111111111"})"));
    const auto transaction = QbPaymentTransaction::fromJson(
        Json::parse(R"({"type":"charge","status":"captured","last_four":"4111111111111111"})"));
    // The JSON forms are checked too: unlike an unreadable amount, an overlong last_four is not
    // written back as it came. The search is for the first eight digits, since the final four may
    // be shown.
    for (const QString &text : { token.toText(), transaction.toText(), token.displayName(),
             QString::fromStdString(token.toJson().dump()),
             QString::fromStdString(transaction.toJson().dump()) })
        EXPECT_FALSE(text.contains(u"41111111"_s)) << text.toStdString();
}

} // namespace billingreadtest
