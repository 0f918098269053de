/*
 * Checks that tax rates are loaded and kept per company, using the real datasource and API client
 * against a scripted server. Replies are scripted first, then the datasource is overridden, then
 * the providers are listened to, and at the end the server's recorded requests show what was
 * fetched.
 */
#include "presentation/common/company/company_tax_rates_provider.h"

#include "core/network/api_client.h"
#include "data/datasources/billing/tax_rate_datasource.h"
#include "data/datasources/billing/tax_rate_datasource_provider.h"

#include "../../../core/network/network_fixture.h"
#include "support/wait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace companytaxratestest {

// Both companies' replies reuse this rate, so the test tells them apart by list length, one
// against two.
const Json kRate = Json::parse(R"({"id":"t1","company_id":"c1","name":"City","tax_percentage":8.875,
    "is_active":true})");

class CompanyTaxRatesTest : public nettest::SharedClientTest {
protected:
    void answer(const QByteArray &method, const QString &path, int status, const Json &body)
    {
        server.script(method, u"/api/v1"_s + path, ScriptedReply::json(status, body));
    }
};

// The shared client's memory answers the second read of the same company; another company
// is a request of its own.
TEST_F(CompanyTaxRatesTest, CompanyTaxRatesLoadPerCompany)
{
    // A braced pair that starts with a string becomes a JSON object, while the braces around kRate
    // make an array.
    answer("GET", u"/companies/c1/tax-rates"_s, 200, { { "data", { kRate } } });
    answer("GET", u"/companies/c2/tax-rates"_s, 200, { { "data", { kRate, kRate } } });
    container.overrideWithValue(taxRateDatasourceProvider,
        std::make_shared<TaxRateDatasource>(std::make_shared<ApiClient>(client, context)));
    const auto subscriptionA
        = container.listen(companyTaxRatesProvider(u"c1"_s), [](auto, auto) {});
    // A second listener on the same company must not add a request. The subscriptions are held in
    // variables so that both stay active until the test ends.
    const auto subscriptionA2
        = container.listen(companyTaxRatesProvider(u"c1"_s), [](auto, auto) {});
    const auto subscriptionB
        = container.listen(companyTaxRatesProvider(u"c2"_s), [](auto, auto) {});
    testsupport::waitUntil([&] {
        return container.read(companyTaxRatesProvider(u"c1"_s)).hasValue()
            && container.read(companyTaxRatesProvider(u"c2"_s)).hasValue();
    });
    QStringList paths;
    for (const auto &request : server.requests())
        paths.append(request.path);
    // The two loads may reach the server in either order, so the paths are sorted before
    // comparing. The exact match also fails if c1 was fetched twice.
    paths.sort();
    EXPECT_EQ(paths,
        (QStringList { u"/api/v1/companies/c1/tax-rates"_s, u"/api/v1/companies/c2/tax-rates"_s }));
    EXPECT_EQ(container.read(companyTaxRatesProvider(u"c1"_s)).valueOr({}).size(), 1);
    EXPECT_EQ(container.read(companyTaxRatesProvider(u"c2"_s)).valueOr({}).size(), 2);
}

} // namespace companytaxratestest
