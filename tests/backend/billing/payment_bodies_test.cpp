/*
 * Checks the JSON bodies that the billing endpoints take or refuse. A table of rows gives each
 * request with names in braces, such as {invoice}; the fixture's value() makes the record for such
 * a name on the shop and hands back its id. The shared table base then judges the answer, by a
 * row's last field, as taken or as refused over one member. A separate test on its own backend
 * compares the published API description with what the server demands of a recorded payment.
 */
#include "shop_body_table.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;
using salestest::SalesShop;

namespace paymentbodiestest {

// An issued invoice of 1000 with a plan of three monthly instalments; gives the first one.
QString firstInstallment(SalesShop &s)
{
    // A third of 1000 is 333.33 to the cent, and the split row's parts, 133.33 and 200.00, add up
    // to just that. Change this total, the count of three and that row together.
    const QString invoice = s.invoice(Json { { "total", 1000 } });
    const backendtest::Reply plan = s.backend.json("POST", u"/payment-plans"_s,
        Json { { "invoice_id", invoice.toStdString() }, { "frequency", "monthly" },
            { "start_date", "2026-06-01" }, { "total_installments", 3 } },
        s.ann);
    // An id that is not a JSON string makes get throw, so the case ends here instead of sending a
    // path with a wrong id.
    const Json first = plan.data()["installments"][0];
    return QString::fromStdString(first["id"].get<std::string>());
}

class PaymentBodies : public salestest::ShopBodyTable<PaymentBodies> {
protected:
    // Takes the name between the braces and gives the id that replaces it. Invoices, payments and
    // plans are made anew on each call, so a row that pays, refunds or splits doesn't use up
    // another row's record.
    QString value(const QString &name) override
    {
        // The method of the company's own that a case names.
        static const bool named = shop->backend
                                      .json("POST", u"/payment-methods"_s,
                                          Json { { "name", "Zelle / Bank (US) #2" } }, shop->ann)
                                      .status
            == 201;
        // The static keeps the first call's answer for the whole process: the method is created
        // once however many rows run, and a failed creation fails each call that comes here.
        EXPECT_TRUE(named);
        if (name == u"installment")
            return firstInstallment(*shop);
        // Instalments have returned by now because they bring their own invoice; a payment needs
        // this one to be paid against.
        const QString invoice = shop->invoice(Json { { "total", 1000 } });
        if (name == u"invoice")
            return invoice;
        // A misspelt name in a row is reported here, yet the call still goes on and yields a
        // payment.
        EXPECT_EQ(name, u"payment");
        // Paying 400 of 1000 leaves 600 open, so the row raising the amount to 400.25 stays within
        // the invoice and the refund of 5.25 within the payment.
        return salestest::idOf(shop->pay(invoice, 400));
    }
};

TEST_P(PaymentBodies, AreTakenAsAShopWritesThemOrRefusedNamingTheMember)
{
    expectAnswer();
}

// A row holds its name, method, path, body and the member a refusal must name, with nullptr for a
// body to be taken. A member inside a list is named by position, as installments.0. Row names
// become test names, so they must be unique and free of spaces and punctuation. Amounts come both
// as numbers and as text.
INSTANTIATE_TEST_SUITE_P(Backend, PaymentBodies,
    testing::Values(BodyCase { "ACheckTypedAsText", "POST", "/payments",
                        R"({"invoice_id":"{invoice}","amount":"150.50","payment_method":"Check",
                "payment_date":"2026-05-01","reference_number":"CHK 1001","notes":"Deposit",
                "description":null,"status":"completed"})",
                        nullptr },
        BodyCase { "AMethodTheCompanyNamed", "POST", "/payments",
            R"({"invoice_id":"{invoice}","amount":99.99,"payment_method":"Zelle / Bank (US) #2",
                "payment_date":"2026-05-01T12:00:00.000Z"})",
            nullptr },
        BodyCase { "AChangedNote", "PUT", "/payments/{payment}",
            R"({"notes":"Second visit","amount":400.25})", nullptr },
        BodyCase { "ARefundInCents", "POST", "/payments/{payment}/refund", R"({"amount":"5.25"})",
            nullptr },
        BodyCase { "APlanOfThree", "POST", "/payment-plans",
            R"({"invoice_id":"{invoice}","frequency":"biweekly","start_date":"2026-06-01",
                "total_installments":3})",
            nullptr },
        BodyCase { "AnInstalmentMoved", "PATCH", "/installments/{installment}",
            R"({"amount":"333.33","due_date":"2026-07-15"})", nullptr },
        BodyCase { "AnInstalmentSplit", "POST", "/installments/{installment}/split",
            R"({"installments":[{"amount":133.33,"due_date":"2026-06-01"},
                {"amount":"200.00","due_date":"2026-06-15"}]})",
            nullptr },
        BodyCase { "AnInstalmentSent", "POST", "/installments/{installment}/send",
            R"({"email":"ann@client.co","custom_message":"Due soon","send_sms":false})", nullptr },
        BodyCase { "MethodOfMarkup", "POST", "/payments",
            R"({"invoice_id":"{invoice}","amount":10,"payment_method":"<script>",
                "payment_date":"2026-05-01"})",
            "payment_method" },
        BodyCase { "MethodAsANumber", "PUT", "/payments/{payment}", R"({"payment_method":5})",
            "payment_method" },
        BodyCase { "AmountAsWords", "POST", "/payments",
            R"({"amount":"abc","payment_method":"Cash","payment_date":"2026-05-01"})", "amount" },
        BodyCase { "AmountBeyondAnyShop", "POST", "/payments",
            R"({"amount":1e308,"payment_method":"Cash","payment_date":"2026-05-01"})", "amount" },
        BodyCase { "AmountFarBelowZero", "PATCH", "/payments/{payment}", R"({"amount":-9.2e18})",
            "amount" },
        BodyCase { "StatusAsAnObject", "POST", "/payments",
            R"({"amount":10,"payment_method":"Cash","payment_date":"2026-05-01","status":{}})",
            "status" },
        BodyCase {
            "RefundAsTrue", "POST", "/payments/{payment}/refund", R"({"amount":true})", "amount" },
        BodyCase { "InstalmentsInWords", "POST", "/payment-plans",
            R"({"invoice_id":"{invoice}","frequency":"monthly","start_date":"2026-06-01",
                "total_installments":"three"})",
            "total_installments" },
        BodyCase { "AnUnknownFrequency", "POST", "/payment-plans",
            R"({"invoice_id":"{invoice}","frequency":"daily","start_date":"2026-06-01",
                "total_installments":3})",
            "frequency" },
        BodyCase { "PartsThatAreNoObjects", "POST", "/installments/{installment}/split",
            R"({"installments":[1,2]})", "installments.0" },
        BodyCase { "InstalmentAmountAsWords", "PUT", "/installments/{installment}",
            R"({"amount":"abc"})", "amount" },
        BodyCase { "TextMessageFlagAsText", "POST", "/installments/{installment}/send",
            R"({"send_sms":"yes"})", "send_sms" },
        BodyCase { "PaymentThatIsNoId", "POST", "/installments/{installment}/link-payment",
            R"({"payment_id":"abc"})", "payment_id" },
        BodyCase { "ACardNumber", "POST", "/payments",
            R"({"amount":10,"payment_method":"Card","payment_date":"2026-05-01",
                "card_number":"4242424242424242"})",
            "card_number" }),
    [](const auto &info) { return std::string(info.param.name); });

// A payment is recorded with its amount, its method and its day, and the description marks each
// required: a program reading it is refused for nothing it was not told of. A change of one
// names only what it changes.
TEST(PaymentDescription, MarksRequiredWhatARecordedPaymentNeeds)
{
    backendtest::BackendProcess backend;
    const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    const Json paths = backend.get(u"/openapi.json"_s, {}).json["paths"];
    // Only the required list may be absent, which gives an empty array. The path, method and
    // schema keys are read from a const value and must exist, so paths are spelled as in the
    // description, with {id}.
    const auto required = [&](const char *path, const char *method) {
        return paths[path][method]["requestBody"]["content"]["application/json"]["schema"].value(
            "required", Json::array());
    };
    const Json payment { { "amount", 120.5 }, { "payment_method", "pix" },
        { "payment_date", "2026-06-01" } };
    const Json recorded = required("/payments", "post");
    for (const char *member : { "amount", "payment_method", "payment_date" }) {
        EXPECT_NE(std::ranges::find(recorded, Json(member)), recorded.end()) << member;
        // Each round starts from the full payment and drops one member, so nothing else can cause
        // the refusal.
        Json without = payment;
        without.erase(member);
        const backendtest::Reply refused = backend.json("POST", u"/payments"_s, without, ann);
        EXPECT_EQ(refused.status, 422) << member;
        EXPECT_TRUE(refused.json["errors"].contains(member)) << refused.bytes.toStdString();
    }
    // The same body with nothing removed is taken, even without an invoice, which shows that the
    // refusals above came from the missing member alone.
    EXPECT_EQ(backend.json("POST", u"/payments"_s, payment, ann).status, 201);
    // Holds both for an empty list and for a schema that has none.
    EXPECT_TRUE(required("/payments/{id}", "put").empty());
}

} // namespace paymentbodiestest
