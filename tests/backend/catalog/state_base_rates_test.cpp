#include "live_client.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;

namespace statebaseratestest {

// The owner's company in the state it is given, and a catalog request of one priced box.
class StateBaseRates : public backendtest::LiveClientTest {
protected:
    QString offerPath() const { return u"/companies/"_s + companyId + u"/tax-rates-state-base"_s; }

    void moveTo(const char *state)
    {
        ASSERT_EQ(
            backend
                .json("PUT", u"/companies/"_s + companyId, Json { { "state", state } }, ownerToken)
                .status,
            200);
    }

    Json offer() { return backend.json("GET", offerPath(), Json(), ownerToken).data(); }

    Json priced(Json extra = Json::object())
    {
        Json body { { "items", Json::array() }, { "labor", Json::array() },
            { "custom",
                Json::array({ Json { { "name", "Top" }, { "qty", 1 }, { "unit_price", 1000 },
                    { "is_taxable", true } } }) } };
        for (auto &[key, value] : extra.items())
            body[key] = value;
        return backend.json("POST", u"/catalog/price"_s, body, ownerToken).data();
    }
};

TEST_F(StateBaseRates, TheOfferIsTheStatesBaseRateAndNoneOutsideTheTable)
{
    EXPECT_TRUE(offer().is_null()) << "a company without a state has no offer";
    const struct {
        const char *state;
        const char *name;
        double percentage;
    } cases[] { { "tx", "Texas", 6.25 }, { "OR", "Oregon", 0 }, { "MO", "Missouri", 4.225 } };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.state);
        ASSERT_NO_FATAL_FAILURE(moveTo(entry.state));
        const Json shown = offer();
        EXPECT_EQ(shown["state_name"], entry.name);
        EXPECT_DOUBLE_EQ(shown["tax_percentage"].get<double>(), entry.percentage);
        EXPECT_TRUE(shown["tax_rate_id"].is_null());
    }
    ASSERT_NO_FATAL_FAILURE(moveTo("ZZ"));
    EXPECT_TRUE(offer().is_null());
    EXPECT_EQ(backend.send("POST", offerPath(), {}, ownerToken).status, 422);
}

TEST_F(StateBaseRates, ApplyingMakesOneDefaultRateThatPricesARequestWithoutItsOwnTax)
{
    ASSERT_NO_FATAL_FAILURE(moveTo("TX"));
    EXPECT_EQ(priced()["tax_rate_source"], "none");
    const auto applied = backend.send("POST", offerPath(), {}, ownerToken);
    ASSERT_EQ(applied.status, 200);
    EXPECT_DOUBLE_EQ(applied.data()["tax_percentage"].get<double>(), 6.25);
    EXPECT_EQ(offer()["tax_rate_id"], applied.data()["id"]);
    EXPECT_EQ(backend.send("POST", offerPath(), {}, ownerToken).data()["id"], applied.data()["id"])
        << "a second press makes no second rate";
    const Json rates
        = backend.get(u"/companies/"_s + companyId + u"/tax-rates"_s, ownerToken).data();
    EXPECT_EQ(rates.size(), 1);

    // A quote typed by hand reads the same default from the pricing settings, none chosen there.
    const QString pricing = u"/companies/"_s + companyId + u"/pricing/settings"_s;
    EXPECT_EQ(backend.get(pricing, ownerToken).data()["default_tax_rate_id"], applied.data()["id"]);

    const Json byDefault = priced();
    EXPECT_EQ(byDefault["tax_rate_source"], "company_default");
    EXPECT_DOUBLE_EQ(byDefault["tax_percentage"].get<double>(), 6.25);
    EXPECT_DOUBLE_EQ(byDefault["tax"].get<double>(), 62.5);
    // A tax the user typed, 0 included, stands over the company's.
    const Json typed = priced(Json { { "tax_percentage", 0 } });
    EXPECT_EQ(typed["tax_rate_source"], "quote");
    EXPECT_DOUBLE_EQ(typed["tax"].get<double>(), 0);
}

TEST_F(StateBaseRates, OnlyAMemberWhoMayEditTheCompanyAppliesAndOnlyInTheirOwnCompany)
{
    ASSERT_NO_FATAL_FAILURE(moveTo("TX"));
    const QString member = backend.memberOf(ownerToken, u"dee@shop.test"_s, u"member"_s);
    EXPECT_EQ(backend.json("GET", offerPath(), Json(), member).status, 200);
    EXPECT_EQ(backend.send("POST", offerPath(), {}, member).status, 403);
    const QString stranger = backend.ownerWithCompany(u"other@shop.test"_s, u"Other Cabinets"_s);
    EXPECT_EQ(backend.json("GET", offerPath(), Json(), stranger).status, 404);
    EXPECT_EQ(backend.send("POST", offerPath(), {}, stranger).status, 404);
    EXPECT_TRUE(offer()["tax_rate_id"].is_null()) << "no refused apply made a rate";
}

} // namespace statebaseratestest
