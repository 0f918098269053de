/*
 * Reads and writes a company's tax rates, with the company id in every path. The methods await
 * ApiClient directly, so whatever it throws reaches the caller unchanged. Two helpers build the
 * bodies and treat a missing value differently: a new rate names its state even when there is
 * none, while an update leaves out what is not to change. The state base has a single route, read
 * by getStateBaseOffer and put into effect by applyStateBase.
 */
#include "data/datasources/billing/tax_rate_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/billing/billing_api.h"
#include "data/models/billing/tax_rate.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

QList<TaxRate> readTaxRateList(const Json &body)
{
    return replyshape::readEach<TaxRate>(replyshape::dataListOrEmpty(body));
}

Json newTaxRateBody(const NewTaxRate &rate)
{
    Json body = Json::object();
    body["name"] = rate.name;
    body["tax_percentage"] = rate.taxPercentage;
    // Written in either case, unlike the description, whose key is left out when there is none.
    body["state"] = jsonio::write(rate.state);
    if (rate.description)
        body["description"] = *rate.description;
    body["is_active"] = rate.isActive;
    return body;
}

Json taxRateChangesBody(const TaxRateChanges &changes)
{
    Json body = Json::object();
    if (changes.name)
        body["name"] = *changes.name;
    if (changes.taxPercentage)
        body["tax_percentage"] = *changes.taxPercentage;
    // Three outcomes: a value, null, or no key at all, which leaves the stored state alone. A
    // given state wins, so "TX" together with clearState sends "TX".
    if (changes.state)
        body["state"] = *changes.state;
    else if (changes.clearState)
        body["state"] = nullptr;
    // There is no clear flag here, so a description can be replaced but not sent as null.
    if (changes.description)
        body["description"] = *changes.description;
    if (changes.isActive)
        body["is_active"] = *changes.isActive;
    return body;
}

} // namespace

TaxRateDatasource::TaxRateDatasource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<TaxRate>> TaxRateDatasource::getTaxRates(QString companyId)
{
    const QString path = billingapi::companyTaxRates.path(companyId);
    const http::Response response = co_await _client->get(path);
    co_return readTaxRateList(response.data);
}

QCoro::Task<TaxRate> TaxRateDatasource::createTaxRate(QString companyId, NewTaxRate rate)
{
    const QString path = billingapi::companyTaxRates.path(companyId);
    const Json body = newTaxRateBody(rate);
    const http::Response response = co_await _client->post(path, body);
    co_return replyshape::readRecord<TaxRate>(response.data);
}

QCoro::Task<TaxRate> TaxRateDatasource::updateTaxRate(
    QString companyId, QString taxRateId, TaxRateChanges changes)
{
    const QString path = billingapi::companyTaxRateById.path(companyId, taxRateId);
    const Json body = taxRateChangesBody(changes);
    const http::Response response = co_await _client->put(path, body);
    co_return replyshape::readRecord<TaxRate>(response.data);
}

QCoro::Task<> TaxRateDatasource::deleteTaxRate(QString companyId, QString taxRateId)
{
    const QString path = billingapi::companyTaxRateById.path(companyId, taxRateId);
    co_await _client->deleteRequest(path);
}

QCoro::Task<std::optional<StateBaseOffer>> TaxRateDatasource::getStateBaseOffer(QString companyId)
{
    const QString path = billingapi::companyTaxRatesStateBase.path(companyId);
    const http::Response response = co_await _client->get(path);
    const Json *data = jsonio::find(jsonio::requireObject(response.data, "the reply"), "data");
    // Having no offer is an ordinary outcome: data that is missing, null or not an object gives
    // nullopt instead of an exception.
    if (!data || !data->is_object())
        co_return std::nullopt;
    co_return StateBaseOffer::fromJson(*data, companyId);
}

// A POST without a body to the route getStateBaseOffer reads; the company in the path is all that
// is sent, and the reply holds the resulting rate.
QCoro::Task<TaxRate> TaxRateDatasource::applyStateBase(QString companyId)
{
    const QString path = billingapi::companyTaxRatesStateBase.path(companyId);
    const http::Response response = co_await _client->post(path);
    co_return replyshape::readRecord<TaxRate>(response.data);
}
