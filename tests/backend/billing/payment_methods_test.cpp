#include "sales_fixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using salestest::BackendProcess;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace paymentmethodstest {

// The default methods a company of `country` gets, named in `locale`.
struct CountryDefaults {
    const char *country;
    const char *locale;
    std::vector<std::string> names;
};

// The names of the methods of the company of `token`, in the list's order.
std::vector<std::string> methodNames(BackendProcess &backend, const QString &token)
{
    std::vector<std::string> found;
    for (const Json &each : backend.get(u"/payment-methods"_s, token).data())
        found.push_back(each.at("name").get<std::string>());
    return found;
}

// A shop of its own per test: the cases change the whole list of Ann's methods, which starts
// from the fixture's "cash" alone, the defaults the company was made with taken away.
class PaymentMethods : public testing::Test {
protected:
    void SetUp() override
    {
        for (const Json &each : shop.backend.get(u"/payment-methods"_s, shop.ann).data()) {
            if (each["name"] != "cash")
                shop.backend.send("DELETE",
                    u"/payment-methods/"_s + QString::fromStdString(each["id"].get<std::string>()),
                    {}, shop.ann);
        }
    }

    QString method(const char *name, const QString &token = {})
    {
        return idOf(shop.backend.json("POST", u"/payment-methods"_s, Json { { "name", name } },
            token.isEmpty() ? shop.ann : token));
    }
    // The names of Ann's methods as the list gives them.
    std::vector<std::string> names() { return methodNames(shop.backend, shop.ann); }
    Reply reorder(const Json &ids, const QString &token = {})
    {
        return shop.backend.json("POST", u"/payment-methods/reorder"_s,
            Json { { "method_ids", ids } }, token.isEmpty() ? shop.ann : token);
    }

    SalesShop shop;
};

TEST_F(PaymentMethods, ANewMethodGoesLastAndTheListFollowsTheStoredOrder)
{
    // The fixture's "cash" is the first.
    method("Check");
    method("Credit Card");
    EXPECT_EQ(names(), (std::vector<std::string> { "cash", "Check", "Credit Card" }));
    const Json list = shop.backend.get(u"/payment-methods"_s, shop.ann).data();
    ASSERT_EQ(reorder(Json { list[2]["id"], list[0]["id"], list[1]["id"] }).status, 200);
    EXPECT_EQ(names(), (std::vector<std::string> { "Credit Card", "cash", "Check" }));
    method("Pix");
    EXPECT_EQ(names(), (std::vector<std::string> { "Credit Card", "cash", "Check", "Pix" }));
}

TEST_F(PaymentMethods, AReorderNamesEachOfTheCompanysMethodsOnceOrIsRefused)
{
    const QString check = method("Check");
    const Json cash = shop.backend.get(u"/payment-methods"_s, shop.ann).data()[0]["id"];
    const QString bobs = method("Barter", shop.bob);
    const auto id = [](const QString &text) { return Json(text.toStdString()); };
    struct Case {
        const char *name;
        Json ids;
    };
    const Case refused[] = {
        { "oneLeftOut", Json { id(check) } },
        { "oneTwice", Json { id(check), id(check), cash } },
        { "anotherCompanysMethod", Json { id(check), cash, id(bobs) } },
        { "anIdThatNamesNothing", Json { id(check), cash, 999999 } },
        { "empty", Json::array() },
    };
    for (const Case &c : refused) {
        const Reply reply = reorder(c.ids);
        EXPECT_EQ(reply.status, 422) << c.name << ": " << reply.bytes.toStdString();
        EXPECT_EQ(names(), (std::vector<std::string> { "cash", "Check" })) << c.name;
    }
    EXPECT_EQ(reorder(Json { id(check), cash }).status, 200);
    EXPECT_EQ(names(), (std::vector<std::string> { "Check", "cash" }));
}

TEST_F(PaymentMethods, ResettingPutsTheDefaultSetInPlaceOfEveryMethod)
{
    method("Barter");
    const Reply reset
        = shop.backend.json("POST", u"/payment-methods/reset-defaults"_s, Json::object(), shop.ann);
    ASSERT_EQ(reset.status, 200) << reset.bytes.toStdString();
    EXPECT_EQ(names(), (std::vector<std::string> { "Cash", "Check", "Credit Card", "ACH" }));
    for (const Json &each : shop.backend.get(u"/payment-methods"_s, shop.ann).data()) {
        EXPECT_EQ(each["is_active"], true);
        EXPECT_TRUE(each["icon"].is_string());
    }
    // Bob's methods are his own: those his company was made with.
    EXPECT_EQ(methodNames(shop.backend, shop.bob),
        (std::vector<std::string> { "Cash", "Check", "Credit Card", "ACH" }));
}

// The default set follows the company's country and speaks its language: a Brazilian shop's
// takes PIX after cash, whatever the language; elsewhere there is none.
TEST_F(PaymentMethods, TheDefaultSetOfABrazilianCompanyHoldsPix)
{
    const CountryDefaults cases[] = {
        { "BR", "pt-BR",
            { "Dinheiro", "PIX", "Cheque", "Cartão de Crédito", "Transferência Bancária" } },
        { "Brazil", "en-US", { "Cash", "PIX", "Check", "Credit Card", "ACH" } },
        { "US", "en-US", { "Cash", "Check", "Credit Card", "ACH" } },
        { "PT", "pt-PT", { "Dinheiro", "Cheque", "Cartão de Crédito", "Transferência Bancária" } },
        { "MX", "es-MX", { "Efectivo", "Cheque", "Tarjeta de Crédito", "Transferencia Bancaria" } },
    };
    const auto settle = [this](const char *country, const char *locale) {
        return shop.backend
            .json("PUT", u"/companies/"_s + shop.companyOf(shop.ann),
                Json { { "country", country }, { "locale", locale } }, shop.ann)
            .status;
    };
    // What a company has stored stays as it is when it moves to Brazil.
    ASSERT_EQ(settle("BR", "pt-BR"), 200);
    EXPECT_EQ(names(), (std::vector<std::string> { "cash" }));
    for (const auto &c : cases) {
        ASSERT_EQ(settle(c.country, c.locale), 200) << c.country;
        ASSERT_EQ(shop.backend
                      .json("POST", u"/payment-methods/reset-defaults"_s, Json::object(), shop.ann)
                      .status,
            200);
        EXPECT_EQ(names(), c.names) << c.country << " " << c.locale;
    }
}

// A company can record a payment as soon as it is made: it starts with the default set of its
// country, in its language, a Brazilian one with PIX.
TEST(NewCompanyPaymentMethods, AreItsCountrysDefaultsInItsLanguage)
{
    BackendProcess backend;
    const CountryDefaults cases[] = {
        { "BR", "pt-BR",
            { "Dinheiro", "PIX", "Cheque", "Cartão de Crédito", "Transferência Bancária" } },
        { "Portugal", "pt-PT",
            { "Dinheiro", "Cheque", "Cartão de Crédito", "Transferência Bancária" } },
        { "", "", { "Cash", "Check", "Credit Card", "ACH" } },
    };
    int made = 0;
    for (const auto &c : cases) {
        const QString owner = backend.registerUser(u"owner%1@example.com"_s.arg(++made));
        Json company { { "name", "Shop" } };
        if (*c.country)
            company.update(Json { { "country", c.country }, { "locale", c.locale } });
        ASSERT_EQ(backend.json("POST", u"/companies"_s, company, owner).status, 201);
        EXPECT_EQ(methodNames(backend, owner), c.names) << c.country;
        for (const Json &each : backend.get(u"/payment-methods"_s, owner).data())
            EXPECT_EQ(each["is_active"], true);
    }
}

TEST_F(PaymentMethods, AMethodIsTiedOnlyToAGatewayTheCompanyConfigured)
{
    const QString check = method("Check");
    const QString path = u"/payment-methods/"_s + check;
    const Reply unconfigured
        = shop.backend.json("PATCH", path, Json { { "payment_gateway_id", "stripe" } }, shop.ann);
    EXPECT_EQ(unconfigured.status, 422) << unconfigured.bytes.toStdString();
    EXPECT_TRUE(unconfigured.bytes.contains("payment_gateway_id"));
    const Reply unknown = shop.backend.json("POST", u"/payment-methods"_s,
        Json { { "name", "Coins" }, { "payment_gateway_id", "piggybank" } }, shop.ann);
    EXPECT_EQ(unknown.status, 422);

    ASSERT_EQ(shop.backend
                  .json("PUT", u"/payment-gateways/stripe"_s,
                      Json { { "credentials", { { "secret_key", "sk_test_4242" } } } }, shop.ann)
                  .status,
        200);
    const Reply tied
        = shop.backend.json("PATCH", path, Json { { "payment_gateway_id", "stripe" } }, shop.ann);
    ASSERT_EQ(tied.status, 200) << tied.bytes.toStdString();
    EXPECT_EQ(tied.data()["gateway_name"], "stripe");
    // Bob has configured no gateway of his own.
    EXPECT_EQ(shop.backend
                  .json("POST", u"/payment-methods"_s,
                      Json { { "name", "Card" }, { "payment_gateway_id", "stripe" } }, shop.bob)
                  .status,
        422);
    // A client cannot name the gateway other than by the tie.
    const Reply renamed
        = shop.backend.json("PATCH", path, Json { { "gateway_name", "paypal" } }, shop.ann);
    ASSERT_EQ(renamed.status, 200);
    EXPECT_EQ(renamed.data()["gateway_name"], "stripe");
    // A gateway switched off takes no new method; the tie made before stays until undone.
    ASSERT_EQ(
        shop.backend
            .json("PUT", u"/payment-gateways/stripe"_s, Json { { "is_active", false } }, shop.ann)
            .status,
        200);
    EXPECT_EQ(shop.backend
                  .json("POST", u"/payment-methods"_s,
                      Json { { "name", "Card" }, { "payment_gateway_id", "stripe" } }, shop.ann)
                  .status,
        422);
    const Reply untied
        = shop.backend.json("PATCH", path, Json { { "payment_gateway_id", nullptr } }, shop.ann);
    ASSERT_EQ(untied.status, 200);
    EXPECT_TRUE(untied.data()["gateway_name"].is_null());
    EXPECT_EQ(untied.data()["name"], "Check");
}

struct RightCase {
    const char *name;
    const char *method;
    const char *path; // "{id}" stands for Ann's "Check"
    const char *body;
};

class PaymentMethodRights : public PaymentMethods,
                            public testing::WithParamInterface<RightCase> { };

// Every member reads the methods (the payment dialogs offer them); only who may edit the company
// changes them, and nobody reaches another company's.
TEST_P(PaymentMethodRights, AreTheCompanyEditorsAndOfTheirCompanyOnly)
{
    const RightCase &c = GetParam();
    const QString check = method("Check");
    const QString path = QString::fromUtf8(c.path).replace(u"{id}"_s, check);
    const Json body = Json::parse(c.body);
    const std::vector<std::string> before = names();
    const Reply bySales = shop.backend.json(c.method, path, body, shop.sam);
    EXPECT_EQ(bySales.status, 403) << bySales.bytes.toStdString();
    EXPECT_EQ(names(), before);
    if (path.contains(check)) {
        const Reply byBob = shop.backend.json(c.method, path, body, shop.bob);
        EXPECT_EQ(byBob.status, 404) << byBob.bytes.toStdString();
        EXPECT_EQ(names(), before);
    }
    EXPECT_EQ(shop.backend.get(u"/payment-methods"_s, shop.sam).status, 200);
}

INSTANTIATE_TEST_SUITE_P(Backend, PaymentMethodRights,
    testing::Values(RightCase { "create", "POST", "/payment-methods", R"({"name":"Pix"})" },
        RightCase { "rename", "PATCH", "/payment-methods/{id}", R"({"name":"Cheque"})" },
        RightCase { "replace", "PUT", "/payment-methods/{id}", R"({"is_active":false})" },
        RightCase { "delete", "DELETE", "/payment-methods/{id}", "{}" },
        RightCase { "reorder", "POST", "/payment-methods/reorder", R"({"method_ids":[]})" },
        RightCase { "reset", "POST", "/payment-methods/reset-defaults", "{}" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace paymentmethodstest
