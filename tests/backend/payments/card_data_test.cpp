/*
 * Checks that payment routes refuse card numbers and security codes with a 422 naming the key
 * path, and that a refused number reaches neither the database files nor the log. A second table
 * sends values that only resemble card data and expects them to be taken. Both tables and the form
 * test share one set of records, built on first use through a running shop, so the cases act on
 * the same invoice, plan and payment.
 */
#include "sales_fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace carddatatest {

/// Ann's records that take payments, made once for the whole table: an invoice with a payment
/// and a plan, a quote, an order and an estimate.
struct PaymentRecords {
    // Comes before the ids because the constructor fills them through it. This is only a
    // reference: the shop itself is handed over to `keptForTheRun`.
    SalesShop &shop = salestest::keptForTheRun(std::make_unique<SalesShop>());
    QString invoice, payment, plan, installment, quote, order, project, estimate;

    // The order matters where one record hangs on another: the payment and the plan need the
    // invoice's id, and the estimate needs the project's.
    PaymentRecords()
    {
        invoice = shop.invoice(Json { { "total", 1000 } });
        payment = idOf(shop.pay(invoice, 100));
        // The reply is kept whole because two ids come out of it: the plan's own and that of the
        // first of its two installments.
        const Reply planned = shop.backend.json("POST", u"/payment-plans"_s,
            Json { { "invoice_id", invoice.toStdString() }, { "frequency", "monthly" },
                { "start_date", "2026-07-01" }, { "total_installments", 2 } },
            shop.ann);
        plan = idOf(planned);
        installment
            = QString::fromStdString(planned.data()["installments"][0]["id"].get<std::string>());
        quote = shop.quote();
        order = shop.order();
        project = shop.project();
        estimate = idOf(shop.backend.json("POST", u"/projects/"_s + project + u"/estimates"_s,
            Json { { "line_items",
                Json::array({ { { "description", "Base" }, { "quantity", 1 },
                    { "unit_price", 500 } } }) } },
            shop.ann));
    }

    /// Whether `text` is anywhere in the stand-in's database, its write-ahead log included.
    bool stored(const char *text) const
    {
        // Searches the raw bytes of each file whose name starts with `backend.sqlite3`, so a value
        // counts as stored wherever it lies, in a table or not. The match is exact: a number sent
        // with spaces is looked for with those spaces.
        const QDir folder(shop.backend.dataFolder());
        for (const QString &name : folder.entryList({ u"backend.sqlite3*"_s }, QDir::Files)) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
                return true;
        }
        return false;
    }
};

// Built by the first test that asks and then kept, so what one case writes is there for the next.
// It must not be called while the tables are being set up, as it needs the shop.
PaymentRecords &records()
{
    static PaymentRecords made;
    return made;
}

// Makes a payment body that is complete without `more`, so a refusal or an acceptance turns on
// what the case adds.
Json payment(Json more)
{
    Json body { { "invoice_id", records().invoice.toStdString() }, { "amount", 10 },
        { "payment_method", "Cash" }, { "payment_date", "2026-06-01" } };
    // Keys in `more` replace those above: a case giving `payment_method` as `credit_card`
    // overrides `Cash`. New keys are added beside them.
    body.update(more);
    return body;
}

// Path and body are functions, not values, because GoogleTest builds the table before any test
// runs, when the records have no ids yet. The lambdas capture nothing, which lets them convert to
// these plain pointers.
struct RefusedCase {
    const char *name;
    const char *method;
    QString (*path)(const PaymentRecords &);
    Json (*body)();
    const char *field; // the key path the refusal names
    const char *number; // the card's digits, never stored ("" for a code)
};

class CardData : public testing::TestWithParam<RefusedCase> { };

TEST_P(CardData, IsRefusedOnEveryPaymentWriteAndNeverStored)
{
    const RefusedCase &c = GetParam();
    PaymentRecords &r = records();
    const Reply reply = r.shop.backend.json(c.method, c.path(r), c.body(), r.shop.ann);
    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    // The errors are one flat object keyed by whole paths, so `details.1.ref` is looked up as a
    // single key. Other fields may be named beside it, as many bodies here leave out what the
    // route would otherwise need. Without any `errors` the empty default makes this fail instead
    // of throwing.
    EXPECT_TRUE(reply.json.value("errors", Json::object()).contains(c.field))
        << reply.bytes.toStdString();
    // Only long numbers are searched for: three digits such as 123 can turn up in unrelated bytes,
    // so finding them would prove nothing.
    if (*c.number) {
        EXPECT_FALSE(r.stored(c.number)) << c.number;
        EXPECT_FALSE(r.shop.backend.log().contains(c.number)) << c.number;
    }
}

INSTANTIATE_TEST_SUITE_P(Backend, CardData,
    testing::Values(RefusedCase { "aNumberUnderAnyKey", "POST",
                        [](const PaymentRecords &) { return u"/payments"_s; },
                        [] {
                            return payment(Json { { "pan", "4111111111111111" } });
                        },
                        "pan", "4111111111111111" },
        RefusedCase { "aNumberWrittenWithSpacesInACard", "POST",
            [](const PaymentRecords &) { return u"/payments"_s; },
            [] {
                return payment(Json { { "card", { { "number", "5555 5555 5555 4444" } } } });
            },
            "card.number", "5555 5555 5555 4444" },
        RefusedCase { "aNumberWithDashesInAList", "PUT",
            [](const PaymentRecords &r) { return u"/payments/"_s + r.payment; },
            [] {
                // The text `x` takes place 0 of the list, so the object with the number is at 1
                // and the path becomes `details.1.ref`.
                return Json { { "details",
                    Json::array({ "x", { { "ref", "3782-822463-10005" } } }) } };
            },
            "details.1.ref", "3782-822463-10005" },
        RefusedCase { "aNumberAsANumber", "POST",
            [](const PaymentRecords &r) { return u"/payments/"_s + r.payment + u"/refund"_s; },
            [] {
                return Json { { "amount", 1 }, { "card", 6011000990139424 } };
            },
            "card", "6011000990139424" },
        RefusedCase { "theShortestNumber", "POST",
            [](const PaymentRecords &) { return u"/payment-plans"_s; },
            [] {
                // Thirteen digits, the lower bound. The Luhn sum is 16 from the digits left as
                // they are plus 24 from the doubled ones: 40, a multiple of 10.
                return Json { { "card", "4222222222222" } };
            },
            "card", "4222222222222" },
        RefusedCase { "theLongestNumber", "PUT",
            [](const PaymentRecords &r) {
                return u"/payment-plans/"_s + r.plan + u"/installments"_s;
            },
            [] {
                // Nineteen digits, the upper bound, with a Luhn sum of 12 + 18 = 30.
                return Json { { "card", "4111111111111111110" } };
            },
            "card", "4111111111111111110" },
        RefusedCase { "aCodeInAPlanStoredAsIs", "PATCH",
            [](const PaymentRecords &r) { return u"/payment-plans/"_s + r.plan; },
            [] {
                // Three digits can't be told from any other small number, so here the key alone
                // has to cause the refusal.
                return Json { { "cvc", "123" } };
            },
            "cvc", "" },
        RefusedCase { "aCodeOfAnInstalment", "PUT",
            [](const PaymentRecords &r) { return u"/installments/"_s + r.installment; },
            [] {
                return Json { { "amount", 100 }, { "card", { { "security_code", "123" } } } };
            },
            "card.security_code", "" },
        RefusedCase { "aNumberInANewRecordUnderInstalments", "POST",
            [](const PaymentRecords &) { return u"/installments"_s; },
            [] {
                return Json { { "pan", "4111111111111111" } };
            },
            "pan", "4111111111111111" },
        RefusedCase { "aCodeWithACardCharge", "POST",
            [](const PaymentRecords &) { return u"/quickbooks/payments/charge"_s; },
            [] {
                return Json { { "card_token", "x" }, { "amount", 1 }, { "currency", "USD" },
                    { "cvv2", "123" } };
            },
            "cvv2", "" },
        RefusedCase { "aNumberWithASavedCard", "POST",
            [](const PaymentRecords &) { return u"/quickbooks/payments/methods/card"_s; },
            [] {
                return Json { { "card_token", "x" }, { "CardNumber", "4000000000000002" } };
            },
            "CardNumber", "4000000000000002" },
        RefusedCase { "aNumberWithAPaymentLink", "POST",
            [](const PaymentRecords &r) {
                return u"/invoices/"_s + r.invoice + u"/payment-link"_s;
            },
            [] {
                return Json { { "pan", "5555555555554444" } };
            },
            "pan", "5555555555554444" },
        RefusedCase { "aCodeWithAProjectsPaymentLink", "POST",
            [](const PaymentRecords &r) {
                return u"/projects/"_s + r.project + u"/send-payment-link"_s;
            },
            [] {
                return Json { { "amount", 50 }, { "CVV", "123" } };
            },
            "CVV", "" },
        RefusedCase { "aNumberAsADepositsReference", "POST",
            [](const PaymentRecords &r) { return u"/quotes/"_s + r.quote + u"/record-deposit"_s; },
            [] {
                // The reverse of a code: the key is an ordinary one and the rest of the body is
                // filled in, so the digits alone have to cause the refusal.
                return Json { { "amount", 10 }, { "payment_method", "credit_card" },
                    { "payment_date", "2026-06-01" }, { "reference_number", "4111111111111111" } };
            },
            "reference_number", "4111111111111111" },
        RefusedCase { "aNumberAsAnOrderPaymentsReference", "POST",
            [](const PaymentRecords &r) { return u"/orders/"_s + r.order + u"/record-payment"_s; },
            [] {
                return Json { { "amount", 10 }, { "method", "cash" },
                    { "reference", "4111 1111 1111 1111" } };
            },
            "reference", "4111 1111 1111 1111" },
        RefusedCase { "aCodeWithAnEstimatesPayment", "POST",
            [](const PaymentRecords &r) {
                return u"/project-estimates/"_s + r.estimate + u"/payments"_s;
            },
            [] {
                return Json { { "amount", 10 }, { "payment_method", "cash" },
                    { "payment_date", "2026-06-01" }, { "cvc", "123" } };
            },
            "cvc", "" }),
    [](const auto &info) { return std::string(info.param.name); });

// A form is read as its JSON would be: `card[cvc]` is the code of a card.
TEST(CardDataInAForm, IsRefusedByItsKeyPath)
{
    // Both fields are wrong at once, and the one reply has to name both: `card[number]` as
    // `card.number` and `card[cvc]` as `card.cvc`.
    PaymentRecords &r = records();
    const Reply reply = r.shop.backend.form(u"/installments"_s,
        { { u"card[number]"_s, u"4111111111111111"_s }, { u"card[cvc]"_s, u"123"_s } }, {},
        r.shop.ann);
    EXPECT_EQ(reply.status, 422) << reply.bytes.toStdString();
    EXPECT_TRUE(reply.json.value("errors", Json::object()).contains("card.number"))
        << reply.bytes.toStdString();
    EXPECT_TRUE(reply.json.value("errors", Json::object()).contains("card.cvc"))
        << reply.bytes.toStdString();
}

// Holds only what is added to the usual payment; no field is needed, since success is the one
// outcome expected.
struct TakenCase {
    const char *name;
    Json (*more)();
};

class NotCardData : public testing::TestWithParam<TakenCase> { };

// What a payment carries that only resembles a card is taken as before.
TEST_P(NotCardData, IsTaken)
{
    // Each case really adds a payment of 10 to the shared invoice of 1000. With the 100 paid at
    // setup, the five cases bring it to 150, well below the total.
    const Reply reply = records().shop.backend.json(
        "POST", u"/payments"_s, payment(GetParam().more()), records().shop.ann);
    EXPECT_EQ(reply.status, 201) << reply.bytes.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backend, NotCardData,
    testing::Values(TakenCase { "aCardsLastFourAndBrand",
                        [] {
                            // The word `cvc` stands in a value here, not in a key, and four digits
                            // are too few for a number.
                            return Json { { "payment_method", "credit_card" },
                                { "reference_number", "visa 1111" },
                                { "notes", "cvc check passed" } };
                        } },
        TakenCase { "sixteenDigitsFailingTheCheck",
            [] {
                // One more in the last digit than a number refused above: the Luhn sum goes from
                // 30 to 31, no longer a multiple of 10.
                return Json { { "reference_number", "4111111111111112" } };
            } },
        TakenCase { "twelveDigitsPassingTheCheck",
            [] {
                // The sum is 30 and would pass, so only the length, one digit under thirteen,
                // keeps this from being a card number.
                return Json { { "reference_number", "411111111117" } };
            } },
        TakenCase { "twentyDigitsPassingTheCheck",
            [] {
                // The sum is 90 and would pass too; twenty digits are one over the longest number
                // refused.
                return Json { { "reference_number", "98765432109876543214" } };
            } },
        TakenCase { "aPhoneNumber",
            [] {
                // Eleven digits once the plus sign and spaces are left out, so joining spaced
                // groups must not turn it into a card number.
                return Json { { "notes", "+1 555 123 4567" } };
            } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace carddatatest
