/*
 * Prices catalog items and imports price lists, as the second half of the catalog datasource. The
 * helpers at the top build request bodies and pick results out of replies; the methods below send
 * them inside apiCall through the shared client. Optional inputs that are absent are left out of
 * the body, while a zero is sent as a value. The two import calls set their own timeouts and
 * return the reply's data object undecoded.
 */
#include "data/datasources/catalog/catalog_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/catalog/catalog_api.h"
#include "data/wire/reply_shapes.h"

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

namespace {

// A base of 12.5 with a tall count of 0 and no wall gives line_id, "base_lf": 12.5 and
// "tall_count": 0, with no "wall_lf". The tests ask whether a value is present, not whether it is
// non-zero.
Json quickEstimateBody(const QString &lineId, const std::optional<double> &baseLinearFeet,
    const std::optional<double> &wallLinearFeet, const std::optional<qint64> &tallCount)
{
    Json body { { "line_id", lineId } };
    if (baseLinearFeet)
        body["base_lf"] = *baseLinearFeet;
    if (wallLinearFeet)
        body["wall_lf"] = *wallLinearFeet;
    if (tallCount)
        body["tall_count"] = *tallCount;
    return body;
}

Json starterRunBody(const std::optional<double> &base, const std::optional<double> &wall,
    const std::optional<double> &tall)
{
    // Starts as an object because a default Json is null; with no measure given the body would
    // otherwise be null rather than {}.
    Json body = Json::object();
    if (base)
        body["base"] = *base;
    if (wall)
        body["wall"] = *wall;
    if (tall)
        body["tall"] = *tall;
    return body;
}

Json jsonTextList(const QStringList &values)
{
    // Starts as an array so that an empty list is sent as [] and not as null.
    Json list = Json::array();
    for (const QString &value : values)
        list.push_back(value);
    return list;
}

// A missing count and a count of the wrong type are reported differently. Zero is a valid answer,
// while 5.0 is refused because JSON reads it as a floating-point number.
qint64 pricedCountOf(const Json &body)
{
    const Json *priced = jsonio::find(replyshape::dataObject(body), "priced");
    if (!priced)
        jsonio::failMissing("priced");
    if (!priced->is_number_integer())
        jsonio::failType("priced", "an integer");
    return priced->get<qint64>();
}

// The saved pricing sits one level deeper than the reply of price(), under "pricing" inside the
// data object, so the two cannot share a decoder call.
CatalogPricing savedPricingOf(const Json &body)
{
    const Json *pricing = jsonio::find(replyshape::dataObject(body), "pricing");
    if (!pricing)
        jsonio::failType("pricing", "an object");
    return CatalogPricing::fromJson(jsonio::requireObject(*pricing, "pricing"));
}

http::FormData priceListForm(const QByteArray &document, const std::optional<QString> &columnHint,
    const QString &fileName, const QString &lineId)
{
    http::FormData form;
    form.addField(u"line_id"_s, lineId);
    // Without a hint the form has no "column" field, rather than an empty one.
    if (columnHint)
        form.addField(u"column"_s, *columnHint);
    form.addFile(u"file"_s, http::FormFile::fromBytes(document, fileName));
    return form;
}

} // namespace

QCoro::Task<CatalogPricing> CatalogDataSource::price(Json request)
{
    auto call = apiCall([this, &request]() -> QCoro::Task<CatalogPricing> {
        auto posting = _client->post(catalogapi::catalogPrice.path(), request);
        const http::Response response = co_await std::move(posting);
        co_return CatalogPricing::fromJson(replyshape::envelopeDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<CatalogPricing> CatalogDataSource::saveToQuote(QString quoteId, Json request)
{
    auto call = apiCall([this, &quoteId, &request]() -> QCoro::Task<CatalogPricing> {
        const QString path = catalogapi::quoteCatalogPricing.path(quoteId);
        const http::Response response = co_await _client->put(path, request);
        co_return savedPricingOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QuickEstimate> CatalogDataSource::quickEstimate(std::optional<double> baseLinearFeet,
    QString lineId, std::optional<qint64> tallCount, std::optional<double> wallLinearFeet)
{
    auto call = apiCall([&]() -> QCoro::Task<QuickEstimate> {
        const Json body = quickEstimateBody(lineId, baseLinearFeet, wallLinearFeet, tallCount);
        auto posting = _client->post(catalogapi::catalogQuickEstimate.path(), body);
        const http::Response response = co_await std::move(posting);
        co_return QuickEstimate::fromJson(replyshape::envelopeDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<LinePriceComparison>> CatalogDataSource::priceCompare(
    Json request, QStringList lineIds, QStringList linesToKeep)
{
    auto call = apiCall([&]() -> QCoro::Task<QList<LinePriceComparison>> {
        // Works on a copy of the request, in which line_ids replaces any such key already there.
        // keep_line_ids is set only for a non-empty list, so one already in the request then
        // stays.
        Json body = request;
        body["line_ids"] = jsonTextList(lineIds);
        if (!linesToKeep.isEmpty())
            body["keep_line_ids"] = jsonTextList(linesToKeep);
        auto posting = _client->post(catalogapi::catalogPriceCompare.path(), body);
        const http::Response response = co_await std::move(posting);
        co_return replyshape::readEach(
            replyshape::pageDataListOrItems(response.data), &LinePriceComparison::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<qint64> CatalogDataSource::priceStarterByRun(std::optional<double> base,
    std::optional<QString> lineId, std::optional<double> tall, std::optional<double> wall)
{
    auto call = apiCall([&]() -> QCoro::Task<qint64> {
        // A line id of "7" posts to /catalog/lines/7/rates; without one the post goes to
        // /catalog/starter/rates. The body has the same shape for both.
        const QString path = lineId ? catalogapi::catalogLineRates.path(*lineId)
                                    : catalogapi::catalogStarterRates.path();
        // The helper takes wall before tall, the reverse of this method's parameters. Both have
        // the same type, so a mix-up would compile.
        const Json body = starterRunBody(base, wall, tall);
        const http::Response response = co_await _client->post(path, body);
        co_return pricedCountOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Json> CatalogDataSource::importRows(QList<Json> rows, QString lineId, QString source)
{
    auto call = apiCall([&]() -> QCoro::Task<Json> {
        Json items = Json::array();
        for (const Json &row : rows)
            items.push_back(row);
        const Json body { { "line_id", lineId }, { "source", source }, { "items", items } };
        const http::Query noQuery;
        std::optional<http::RequestOptions> options { http::RequestOptions {} };
        // Allows three minutes for the reply to an import, which goes out as one request whatever
        // the number of rows.
        options->receiveTimeout = 180s;
        auto posting
            = _client->post(catalogapi::catalogItemImportRows.path(), body, noQuery, options);
        const http::Response response = co_await std::move(posting);
        co_return replyshape::dataObject(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Json> CatalogDataSource::parsePriceList(
    QByteArray document, std::optional<QString> columnHint, QString fileName, QString lineId)
{
    auto call = apiCall([&]() -> QCoro::Task<Json> {
        const http::Body form = priceListForm(document, columnHint, fileName, lineId);
        const http::Query noQuery;
        std::optional<http::RequestOptions> options { http::RequestOptions {} };
        // The upload gets three minutes and the wait for the parsed result 960 seconds, which is
        // 16 minutes. Both apply to this request alone, since the options are a local object.
        options->sendTimeout = 180s;
        options->receiveTimeout = 960s;
        auto posting
            = _client->post(catalogapi::catalogItemPriceListParse.path(), form, noQuery, options);
        const http::Response response = co_await std::move(posting);
        co_return replyshape::dataObject(response.data);
    });
    co_return co_await std::move(call);
}
