/*
 * Follows a company's state to the base tax rate offered for it, then to the rate made by applying
 * the offer, and on to the tax of priced requests and quotes. The fixture's helpers share the
 * owner's token and company: one sets the state, one reads the offer and one prices a request. The
 * state has to be set before an offer can be applied. Prices rest on a single taxable box of 1000,
 * so the expected tax is ten times the percentage.
 */
#include "live_client.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;

namespace statebaseratestest {

// The owner's company in the state it is given, and a catalog request of one priced box.
class StateBaseRates : public backendtest::LiveClientTest {
protected:
    // One path serves both steps: GET shows the offer and POST applies it.
    QString offerPath() const { return u"/companies/"_s + companyId + u"/tax-rates-state-base"_s; }

    // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test as well.
    void moveTo(const char *state)
    {
        ASSERT_EQ(
            backend
                .json("PUT", u"/companies/"_s + companyId, Json { { "state", state } }, ownerToken)
                .status,
            200);
    }

    // The data is null when there is no offer, so tests check for that before reading members.
    Json offer() { return backend.json("GET", offerPath(), Json(), ownerToken).data(); }

    // Members of extra replace those of the same name in the body, or are added to it. Without
    // extra the request names no tax, which leaves the rate to the backend.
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
    // The small letters of tx must still find Texas. Oregon's 0 is a real offer with a rate of
    // zero, unlike the null given where there is no offer.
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
        // Seeing an offer makes no rate: the id stays null until the offer is applied.
        EXPECT_TRUE(shown["tax_rate_id"].is_null());
    }
    // The company accepts ZZ as its state, but no base rate belongs to it, so there is nothing to
    // show and applying is refused with 422.
    ASSERT_NO_FATAL_FAILURE(moveTo("ZZ"));
    EXPECT_TRUE(offer().is_null());
    EXPECT_EQ(backend.send("POST", offerPath(), {}, ownerToken).status, 422);
}

TEST_F(StateBaseRates, ApplyingMakesOneDefaultRateThatPricesARequestWithoutItsOwnTax)
{
    ASSERT_NO_FATAL_FAILURE(moveTo("TX"));
    // Having a state is not enough to be taxed; before the offer is applied the request has no
    // rate source.
    EXPECT_EQ(priced()["tax_rate_source"], "none");
    const auto applied = backend.send("POST", offerPath(), {}, ownerToken);
    ASSERT_EQ(applied.status, 200);
    EXPECT_DOUBLE_EQ(applied.data()["tax_percentage"].get<double>(), 6.25);
    // Once applied, the offer carries the id of the rate it made, and a repeated POST answers with
    // that same id.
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
    // 6.25 percent of the 1000 box is 62.5.
    EXPECT_DOUBLE_EQ(byDefault["tax"].get<double>(), 62.5);
    // A tax the user typed, 0 included, stands over the company's.
    const Json typed = priced(Json { { "tax_percentage", 0 } });
    EXPECT_EQ(typed["tax_rate_source"], "quote");
    EXPECT_DOUBLE_EQ(typed["tax"].get<double>(), 0);
}

// A quote priced from the catalogue takes its rate as the quote form does: the account's rate,
// else the rate of the client's state typed as a code or a name, else the rate the tax rates
// page made the company's default. It used to take only a typed or marked-default rate.
TEST_F(StateBaseRates, AQuotePricedFromTheCatalogueTakesItsRateAsTheFormDoes)
{
    // Returns the id as Json so that it can go straight into the next body whatever its type.
    const auto made = [&](const QString &path, const Json &fields) {
        const auto reply = backend.json("POST", path, fields, ownerToken);
        EXPECT_EQ(reply.status, 201) << reply.bytes.toStdString();
        return reply.data()["id"];
    };
    const QString rates = u"/companies/"_s + companyId + u"/tax-rates"_s;
    // Four rates with four different percentages, so the tax alone tells which was chosen. Only
    // the first two belong to a state.
    made(rates, Json { { "name", "Iowa" }, { "tax_percentage", 7 }, { "state", "IA" } });
    made(rates, Json { { "name", "ICMS SP" }, { "tax_percentage", 18 }, { "state", "SP" } });
    const Json shop = made(rates, Json { { "name", "Shop rate" }, { "tax_percentage", 6.25 } });
    const Json exempt = made(rates, Json { { "name", "Resale" }, { "tax_percentage", 0 } });
    // The default is set through the pricing settings here, not by applying the state's offer.
    ASSERT_EQ(backend
                  .json("PUT", u"/companies/"_s + companyId + u"/pricing/settings"_s,
                      Json { { "default_tax_rate_id", shop } }, ownerToken)
                  .status,
        200);
    // The account sits in Iowa and has its own rate of 0. Its client below is in Iowa too, so a
    // tax of 0 rather than 70 shows that the account's rate comes first and that zero counts as a
    // rate.
    const Json account = made(u"/accounts"_s,
        Json { { "name", "Dealer Supply" }, { "state", "IA" }, { "default_tax_rate_id", exempt } });
    const struct {
        const char *name;
        Json client;
        double percentage;
    } cases[] {
        { "state by name", Json { { "name", "Ann Lee" }, { "state", "Iowa" } }, 7 },
        { "state by code in small letters", Json { { "name", "Bo Ray" }, { "state", "ia" } }, 7 },
        { "a name with accents", Json { { "name", "Ana Souza" }, { "state", "São Paulo" } }, 18 },
        { "a state without a rate", Json { { "name", "Cy Dee" }, { "state", "TX" } }, 6.25 },
        { "the account's rate",
            Json { { "name", "Di Fox" }, { "state", "IA" }, { "account_id", account } }, 0 },
    };
    // Each case builds client, project and quote in that order, since each needs the id before it.
    // The quote names only the project, so the client's state and account are reached through
    // that.
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.name);
        const Json client = made(u"/clients"_s, entry.client);
        const Json project
            = made(u"/projects"_s, Json { { "title", "Kitchen" }, { "client_id", client } });
        const Json quote = made(u"/quotes"_s, Json { { "project_id", project } });
        // No tax is sent, which is what makes the backend choose the rate.
        const auto saved = backend.json("PUT",
            u"/quotes/"_s + QString::fromStdString(quote.get<std::string>())
                + u"/catalog-pricing"_s,
            Json { { "items", Json::array() }, { "labor", Json::array() },
                { "custom",
                    Json::array({ Json { { "name", "Top" }, { "qty", 1 }, { "unit_price", 1000 },
                        { "is_taxable", true } } }) } },
            ownerToken);
        ASSERT_EQ(saved.status, 200) << saved.bytes.toStdString();
        // The tax is read from the stored quote, not from the answer to the save, so it is the
        // kept amount that is checked.
        const Json stored
            = backend
                  .get(u"/quotes/"_s + QString::fromStdString(quote.get<std::string>()), ownerToken)
                  .data();
        const Json &tax = stored["tax"];
        // The stored tax may be a string or a number, and both are read as a double. For São
        // Paulo, 18 percent of 1000 gives 180.
        EXPECT_DOUBLE_EQ(tax.is_string() ? std::stod(tax.get<std::string>()) : tax.get<double>(),
            entry.percentage * 10);
    }
}

TEST_F(StateBaseRates, OnlyAMemberWhoMayEditTheCompanyAppliesAndOnlyInTheirOwnCompany)
{
    // A state comes first so that there is an offer to apply, and the refusals below are then
    // about the user.
    ASSERT_NO_FATAL_FAILURE(moveTo("TX"));
    const QString member = backend.memberOf(ownerToken, u"dee@shop.test"_s, u"member"_s);
    // A plain member may see the offer but not apply it, while the owner of another company gets
    // 404 for both.
    EXPECT_EQ(backend.json("GET", offerPath(), Json(), member).status, 200);
    EXPECT_EQ(backend.send("POST", offerPath(), {}, member).status, 403);
    const QString stranger = backend.ownerWithCompany(u"other@shop.test"_s, u"Other Cabinets"_s);
    EXPECT_EQ(backend.json("GET", offerPath(), Json(), stranger).status, 404);
    EXPECT_EQ(backend.send("POST", offerPath(), {}, stranger).status, 404);
    EXPECT_TRUE(offer()["tax_rate_id"].is_null()) << "no refused apply made a rate";
}

} // namespace statebaseratestest
