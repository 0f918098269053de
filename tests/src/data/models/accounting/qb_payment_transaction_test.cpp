/*
 * Tests reading payment transactions from JSON and writing them back. A table of ReadCase entries
 * covers the defaults, the void type and the inputs that must fail, each with its kind of failure.
 * A separate round trip then goes through the complete set of keys.
 */
#include "data/models/accounting/qb_payment_transaction.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace qbpaymenttransactiontest {

class QbPaymentTransactionRead : public testing::TestWithParam<ReadCase<QbPaymentTransaction>> { };

TEST_P(QbPaymentTransactionRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Only type and status are given in the smallest valid input. An absent type or an unknown word
// for type, status or payment method is an Argument failure, while auth_code is not converted from
// a number and raw_response must not be plain text, so both give Type.
INSTANTIATE_TEST_SUITE_P(Json, QbPaymentTransactionRead,
    testing::Values(ReadCase<QbPaymentTransaction> { "minimal",
                        R"({"type":"charge","status":"captured"})", Outcome::Value,
                        [](const QbPaymentTransaction &t) {
                            // Without a currency the transaction is in US dollars, and without an
                            // amount it is zero.
                            EXPECT_EQ(t.currency, u"USD"_s);
                            EXPECT_EQ(t.companyId, QString());
                            EXPECT_EQ(t.amount, 0);
                        } },
        ReadCase<QbPaymentTransaction> { "void",
            R"({"type":"void","status":"voided","amount":"19.99"})", Outcome::Value,
            [](const QbPaymentTransaction &t) {
                // void is a C++ keyword, so the enumerator needs another name. The checks below
                // pin the two spellings that result: JSON keeps "void", while toText() prints
                // voidType. Changing the JSON word to match the enumerator would break the stored
                // form.
                EXPECT_EQ(t.transactionType, QbTransactionType::VoidType);
                EXPECT_EQ(t.toJson()["type"], Json("void"));
                // The amount arrived as the text "19.99" and is read as a number.
                EXPECT_EQ(t.amount, 19.99);
                EXPECT_TRUE(t.toText().contains(u"transactionType: QbTransactionType.voidType"_s));
            } },
        ReadCase<QbPaymentTransaction> {
            "typeMissing", R"({"status":"captured"})", Outcome::Argument },
        ReadCase<QbPaymentTransaction> {
            "unknownStatus", R"({"type":"charge","status":"settled"})", Outcome::Argument },
        ReadCase<QbPaymentTransaction> { "unknownMethodType",
            R"({"type":"charge","status":"declined","payment_method_type":"cash"})",
            Outcome::Argument },
        ReadCase<QbPaymentTransaction> { "rawResponseText",
            R"({"type":"charge","status":"declined","raw_response":"ok"})", Outcome::Type },
        ReadCase<QbPaymentTransaction> { "authCodeNumber",
            R"({"type":"charge","status":"declined","auth_code":123})", Outcome::Type },
        ReadCase<QbPaymentTransaction> { "dateNotIso",
            R"({"type":"charge","status":"declined","created_at":"x"})", Outcome::Format }),
    CaseName());

TEST(QbPaymentTransaction, WritesEveryKeyAndReadsBackEqual)
{
    // raw_response is a nested object with a status of its own, "CAPTURED", which must stay apart
    // from the transaction's status, "refunded".
    expectRoundTrip<QbPaymentTransaction>(R"({"id":"1","company_id":"2","payment_id":"3",
        "invoice_id":"4","quickbooks_charge_id":"ch","quickbooks_capture_id":null,
        "type":"refund","status":"refunded","amount":19.99,"currency":"CAD",
        "payment_method_type":"bank_account","last_four":"6789","card_brand":null,
        "auth_code":"A1","avs_result":"Y","cvv_result":"M","decline_code":null,
        "decline_message":null,"raw_response":{"status":"CAPTURED"},"idempotency_key":"k-1",
        "created_at":"2025-01-01T00:00:00.000Z","updated_at":null})");
}

} // namespace qbpaymenttransactiontest
