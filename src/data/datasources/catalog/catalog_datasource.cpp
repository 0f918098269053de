/*
 * Reads and writes the catalog over HTTP. A method takes its path from the catalogapi rows, sends
 * the request inside apiCall, and hands the reply to a replyshape helper that finds the payload
 * before a model's fromJson decodes it. Item reads share fetchItemsPage, which also reports the
 * page count that allItems needs to walk a whole line. The four save methods for records share
 * createOrUpdate, where the presence of an id decides between changing and creating. The client is
 * the sole state, so calls do not depend on an earlier one.
 */
#include "data/datasources/catalog/catalog_datasource.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_texts.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/catalog/catalog_api.h"
#include "data/wire/reply_shapes.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/catalog_texts.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Serves both as the chunk size of itemsByIds and as the page size sent with the chunk. The two
// must stay equal, because one page is read per chunk and a smaller page could leave items behind.
constexpr qsizetype kIdsPerRequest = 100;
// Page size for walking a whole line, and also the length against which allItems recognises a
// short, and therefore final, page.
constexpr int kItemsPerPage = 500;
// 100,000 items, as many as the backend keeps of a collection.
constexpr int kLastPage = 200;

// Builds the query shared by the single-page search and the walk over a whole line. It holds no
// page number; allItems adds that itself.
http::Query itemSearchQuery(const QString &lineId, const CatalogItemSearch &search)
{
    http::Query query { { u"line_id"_s, lineId } };
    // Empty search text counts as no search, so "q" is left out rather than sent blank.
    if (search.query && !search.query->isEmpty())
        query.append({ u"q"_s, *search.query });
    if (search.kind)
        query.append({ u"kind"_s, *search.kind });
    query.append({ u"per_page"_s, QString::number(search.perPage) });
    return query;
}

// Repeats the key "ids[]" once per id, so two ids give two pairs followed by per_page. Callers
// keep the list within kIdsPerRequest.
http::Query idsQuery(const QStringList &ids)
{
    http::Query query;
    for (const QString &id : ids)
        query.append({ u"ids[]"_s, id });
    query.append({ u"per_page"_s, QString::number(kIdsPerRequest) });
    return query;
}

// Turns an absent value into an explicit JSON null, so the key stays in the body instead of
// disappearing from it.
Json nullOr(const std::optional<QString> &text)
{
    return text ? Json(*text) : Json(nullptr);
}

Json nullOr(const std::optional<double> &number)
{
    return number ? Json(*number) : Json(nullptr);
}

// A reply without "data", or with "data" but no "input", means that no input was saved and gives
// nullopt. A value of the wrong type in either place goes to requireObject instead, so a malformed
// reply is not mistaken for an unpriced quote. The result is a Json value of its own and does not
// depend on the body's lifetime.
std::optional<Json> quoteInputOf(const Json &body)
{
    const Json *data = jsonio::find(jsonio::requireObject(body, "reply body"), "data");
    if (!data)
        return std::nullopt;
    const Json *input = jsonio::find(jsonio::requireObject(*data, "data"), "input");
    if (!input)
        return std::nullopt;
    return jsonio::requireObject(*input, "input");
}

// The two levels of optional mean different things: the outer is empty when the reply has no
// "typical", the inner when a key is present but its rate is null. With { "a": 12, "b": null } the
// map holds both keys, "a" with 12.0 and "b" with no number.
std::optional<TextKeyMap<std::optional<double>>> typicalRatesOf(const Json &body)
{
    const Json &data = replyshape::dataObject(body);
    const Json *typical = jsonio::find(data, "typical");
    if (!typical)
        return std::nullopt;
    TextKeyMap<std::optional<double>> rates;
    for (const auto &[key, rate] : jsonio::requireObject(*typical, "typical").items()) {
        // Checked before get<double>, so text or a nested object is reported under the field's
        // name. Integers pass, since is_number covers them too.
        if (!rate.is_null() && !rate.is_number())
            jsonio::failType("typical", "a map of numbers");
        rates.insert(QString::fromStdString(key),
            rate.is_null() ? std::nullopt : std::optional(rate.get<double>()));
    }
    return rates;
}

// Without an item path a new record is created in the collection; with one the record is changed.
QCoro::Task<Json> createOrUpdate(
    ApiClient &client, QString collectionPath, std::optional<QString> itemPath, Json fields)
{
    // The paths and fields are parameters by value and so live in this coroutine's frame across
    // the await. The client is a reference, which the caller must keep alive until the task has
    // finished.
    http::Response response;
    if (itemPath)
        response = co_await client.put(*itemPath, fields);
    else
        response = co_await client.post(collectionPath, fields);
    // Gives the body back undecoded, because the callers turn it into different models.
    co_return response.data;
}

} // namespace

CatalogDataSource::CatalogDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

// Drops the page count, so whatever lies beyond the requested page is not noticed here. Use it for
// queries whose answer is meant to fit one page.
QCoro::Task<QList<CatalogItem>> CatalogDataSource::fetchItems(http::Query query)
{
    auto fetching = fetchItemsPage(std::move(query));
    const ItemsPage page = co_await std::move(fetching);
    co_return page.items;
}

QCoro::Task<CatalogDataSource::ItemsPage> CatalogDataSource::fetchItemsPage(http::Query query)
{
    // The lambda refers to the query by reference. That holds because the parameter lives in this
    // coroutine's frame, which waits for the call below before it ends.
    auto call = apiCall([this, &query]() -> QCoro::Task<ItemsPage> {
        auto fetching = _client->get(catalogapi::catalogItems.path(), query);
        const http::Response response = co_await std::move(fetching);
        ItemsPage page { replyshape::readEach(
            replyshape::pageDataListOrItems(response.data), &CatalogItem::fromJson) };
        // Zero is the fallback for a reply without a page count. Only a positive number is stored,
        // so an empty lastPage tells allItems to rely on the length of the pages.
        if (const int last
            = replyshape::pageNumber(replyshape::pageMeta(response.data), "last_page", 0);
            last > 0)
            page.lastPage = last;
        co_return page;
    });
    co_return co_await std::move(call);
}

// Joins the chunks in the order of the requested ids, while items inside a chunk keep the order of
// the reply. An empty list sends no request and gives an empty result.
QCoro::Task<QList<CatalogItem>> CatalogDataSource::itemsByIds(QStringList ids)
{
    QList<CatalogItem> items;
    // One chunk after the other: the backend caps the ids of one request.
    for (qsizetype offset = 0; offset < ids.size(); offset += kIdsPerRequest) {
        // mid() stops at the end of the list: 250 ids give chunks at offsets 0, 100 and 200, the
        // last with 50 ids.
        auto pending = fetchItems(idsQuery(ids.mid(offset, kIdsPerRequest)));
        const QList<CatalogItem> chunk = co_await std::move(pending);
        items.append(chunk);
    }
    co_return items;
}

// Gives one page of at most the search's own perPage as asked of the backend; allItems is the
// method that goes on to further pages.
QCoro::Task<QList<CatalogItem>> CatalogDataSource::searchItems(
    QString lineId, CatalogItemSearch search)
{
    auto pending = fetchItems(itemSearchQuery(lineId, search));
    co_return co_await std::move(pending);
}

QCoro::Task<QList<CatalogItem>> CatalogDataSource::allItems(
    QString lineId, std::optional<QString> kind, std::optional<QString> query)
{
    const CatalogItemSearch search { .query = query, .kind = kind, .perPage = kItemsPerPage };
    // Kept without a page number and copied in each round, so the "page" parameters of earlier
    // rounds do not pile up in later requests.
    const http::Query firstPage = itemSearchQuery(lineId, search);
    QList<CatalogItem> items;
    // With 1,200 items the pages hold 500, 500 and 200, and the short third ends the walk. With
    // exactly 1,000 and a page count of 2 it ends after page 2; without a count, an empty third
    // page is needed to end it.
    for (int page = 1;; ++page) {
        http::Query pageQuery = firstPage;
        if (page > 1)
            pageQuery.append({ u"page"_s, QString::number(page) });
        auto fetching = fetchItemsPage(pageQuery);
        const ItemsPage read = co_await std::move(fetching);
        // The end is tested before the cap, so a line of exactly 100,000 items with a page count
        // of 200 is returned. A count of 201 throws right after the first page, before the other
        // requests are sent. Without a count, a full page 200 throws as well, since nothing shows
        // that the line ends there.
        items.append(read.items);
        // A short page, or the last the backend counts, ends the line.
        if (read.items.size() < kItemsPerPage || (read.lastPage && page >= *read.lastPage))
            break;
        // A line longer than the cap is refused whole rather than cut short: its list, its
        // download and the matchers over it would leave items out without a word.
        if (page >= kLastPage || (read.lastPage && *read.lastPage > kLastPage))
            throw AppException(currentText([](const AppLocalizations &l10n) {
                // The limit named in the message is derived from the constants, 200 * 500 =
                // 100,000, so it follows a change to either.
                return texts::catLineTooLong(l10n, kLastPage * kItemsPerPage);
            }));
    }
    co_return items;
}

QCoro::Task<QList<CatalogLine>> CatalogDataSource::getLines(bool includeInactive)
{
    auto call = apiCall([this, includeInactive]() -> QCoro::Task<QList<CatalogLine>> {
        http::Query query;
        // The flag is sent when set and left out otherwise; no "0" goes to the backend.
        if (includeInactive)
            query.append({ u"include_inactive"_s, u"1"_s });
        auto fetching = _client->get(catalogapi::catalogLines.path(), query);
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach(
            replyshape::pageDataListOrItems(response.data), &CatalogLine::fromJson);
    });
    co_return co_await std::move(call);
}

// Sends no paging parameters and decodes the list of this one reply, as do the library, labour
// rate and multiplier reads below.
QCoro::Task<QList<Manufacturer>> CatalogDataSource::getManufacturers()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<Manufacturer>> {
        auto fetching = _client->get(catalogapi::catalogManufacturers.path());
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach(
            replyshape::pageDataListOrItems(response.data), &Manufacturer::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<LibraryManufacturer>> CatalogDataSource::getLibrary()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<LibraryManufacturer>> {
        auto fetching = _client->get(catalogapi::catalogLibrary.path());
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach(
            replyshape::pageDataListOrItems(response.data), &LibraryManufacturer::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<LaborRate>> CatalogDataSource::getLaborRates()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<LaborRate>> {
        auto fetching = _client->get(catalogapi::catalogLaborRates.path());
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach(
            replyshape::pageDataListOrItems(response.data), &LaborRate::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<CompanyMultiplier>> CatalogDataSource::getMultipliers()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<CompanyMultiplier>> {
        auto fetching = _client->get(catalogapi::catalogMultipliers.path());
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach(
            replyshape::pageDataListOrItems(response.data), &CompanyMultiplier::fromJson);
    });
    co_return co_await std::move(call);
}

// Reads from the path that saveToQuote writes to, but takes the saved "input" from the reply where
// saveToQuote takes the "pricing".
QCoro::Task<std::optional<Json>> CatalogDataSource::getQuoteInput(QString quoteId)
{
    auto call = apiCall([this, &quoteId]() -> QCoro::Task<std::optional<Json>> {
        const QString path = catalogapi::quoteCatalogPricing.path(quoteId);
        const http::Response response = co_await _client->get(path);
        co_return quoteInputOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<std::optional<TextKeyMap<std::optional<double>>>>
CatalogDataSource::typicalStarterRates()
{
    auto call = apiCall([this]() -> QCoro::Task<std::optional<TextKeyMap<std::optional<double>>>> {
        auto fetching = _client->get(catalogapi::catalogStarterRates.path());
        const http::Response response = co_await std::move(fetching);
        co_return typicalRatesOf(response.data);
    });
    co_return co_await std::move(call);
}

// One body serves both directions; the flag selects just the path. Without a line id the "line_id"
// key is absent, not null, and the request names the manufacturer alone.
QCoro::Task<void> CatalogDataSource::setLibraryActivation(
    bool activate, std::optional<QString> lineId, QString manufacturerId)
{
    auto call = apiCall([this, activate, &lineId, &manufacturerId]() -> QCoro::Task<void> {
        Json body { { "manufacturer_id", manufacturerId } };
        if (lineId)
            body["line_id"] = *lineId;
        const QString path = activate ? catalogapi::catalogLibraryActivate.path()
                                      : catalogapi::catalogLibraryDeactivate.path();
        co_await _client->post(path, body);
    });
    co_await std::move(call);
}

// Posts without a body and decodes the line that the backend answers with.
QCoro::Task<CatalogLine> CatalogDataSource::addStarterCatalog()
{
    auto call = apiCall([this]() -> QCoro::Task<CatalogLine> {
        auto posting = _client->post(catalogapi::catalogStarter.path());
        const http::Response response = co_await std::move(posting);
        co_return CatalogLine::fromJson(replyshape::envelopeDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

// An id of "7" sends PUT to /catalog/items/7, no id sends POST to /catalog/items. The item given
// back is decoded from the reply, not from the fields that were sent.
QCoro::Task<CatalogItem> CatalogDataSource::saveItem(std::optional<QString> itemId, Json fields)
{
    auto call = apiCall([this, &itemId, &fields]() -> QCoro::Task<CatalogItem> {
        const std::optional<QString> itemPath
            = itemId ? std::optional(catalogapi::catalogItemById.path(*itemId)) : std::nullopt;
        auto pending = createOrUpdate(*_client, catalogapi::catalogItems.path(), itemPath, fields);
        const Json body = co_await std::move(pending);
        co_return CatalogItem::fromJson(replyshape::envelopeDataOrBody(body));
    });
    co_return co_await std::move(call);
}

// The same choice as in saveItem: an empty optional creates. An engaged optional holding an empty
// string still counts as an id and takes the PUT branch.
QCoro::Task<Manufacturer> CatalogDataSource::saveManufacturer(
    std::optional<QString> manufacturerId, Json fields)
{
    auto call = apiCall([this, &manufacturerId, &fields]() -> QCoro::Task<Manufacturer> {
        const std::optional<QString> itemPath = manufacturerId
            ? std::optional(catalogapi::catalogManufacturerById.path(*manufacturerId))
            : std::nullopt;
        auto pending
            = createOrUpdate(*_client, catalogapi::catalogManufacturers.path(), itemPath, fields);
        const Json body = co_await std::move(pending);
        co_return Manufacturer::fromJson(replyshape::envelopeDataOrBody(body));
    });
    co_return co_await std::move(call);
}

QCoro::Task<CatalogLine> CatalogDataSource::saveLine(std::optional<QString> lineId, Json fields)
{
    auto call = apiCall([this, &lineId, &fields]() -> QCoro::Task<CatalogLine> {
        const std::optional<QString> itemPath
            = lineId ? std::optional(catalogapi::catalogLineById.path(*lineId)) : std::nullopt;
        auto pending = createOrUpdate(*_client, catalogapi::catalogLines.path(), itemPath, fields);
        const Json body = co_await std::move(pending);
        co_return CatalogLine::fromJson(replyshape::envelopeDataOrBody(body));
    });
    co_return co_await std::move(call);
}

// Follows saveItem with the labour rate rows; the item row and the collection row must belong to
// the same kind of record, as nothing here checks that they do.
QCoro::Task<LaborRate> CatalogDataSource::saveLaborRate(
    std::optional<QString> laborRateId, Json fields)
{
    auto call = apiCall([this, &laborRateId, &fields]() -> QCoro::Task<LaborRate> {
        const std::optional<QString> itemPath = laborRateId
            ? std::optional(catalogapi::catalogLaborRateById.path(*laborRateId))
            : std::nullopt;
        auto pending
            = createOrUpdate(*_client, catalogapi::catalogLaborRates.path(), itemPath, fields);
        const Json body = co_await std::move(pending);
        co_return LaborRate::fromJson(replyshape::envelopeDataOrBody(body));
    });
    co_return co_await std::move(call);
}

// Has no id and no create branch: the pair of manufacturer and line goes in the body of a PUT.
// Absent ids and an absent markup are sent as null, unlike in setLibraryActivation, where the key
// is left out.
QCoro::Task<void> CatalogDataSource::saveMultiplier(std::optional<QString> manufacturerId,
    std::optional<QString> lineId, double costMultiplier, std::optional<double> sellMarkup)
{
    auto call = apiCall([&]() -> QCoro::Task<void> {
        const Json body { { "manufacturer_id", nullOr(manufacturerId) },
            { "line_id", nullOr(lineId) }, { "cost_multiplier", costMultiplier },
            { "sell_markup", nullOr(sellMarkup) } };
        auto putting = _client->put(catalogapi::catalogMultipliers.path(), body);
        co_await std::move(putting);
    });
    co_await std::move(call);
}

// Sends the bytes as the form file "image" and returns the line as the backend describes it
// afterwards. The form is moved into the request, so it must not be used after that call.
QCoro::Task<CatalogLine> CatalogDataSource::uploadLineSwatchImage(
    QString lineId, QByteArray image, QString fileName)
{
    auto call = apiCall([&]() -> QCoro::Task<CatalogLine> {
        const QString path = catalogapi::catalogLineSwatchImage.path(lineId);
        http::FormData form;
        form.addFile(u"image"_s, http::FormFile::fromBytes(image, fileName));
        const http::Response response = co_await _client->postFormData(path, std::move(form));
        co_return CatalogLine::fromJson(replyshape::envelopeDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

// Deletes at the path that the upload posts to, and unlike the upload gives no line back.
QCoro::Task<void> CatalogDataSource::removeLineSwatchImage(QString lineId)
{
    auto call = apiCall([this, &lineId]() -> QCoro::Task<void> {
        auto deleting = _client->deleteRequest(catalogapi::catalogLineSwatchImage.path(lineId));
        co_await std::move(deleting);
    });
    co_await std::move(call);
}

// The kind becomes a path segment, so it must be the plural form used in the paths, such as
// "labor-rates". Both arguments are strings, so swapping them would compile and address the wrong
// path.
QCoro::Task<void> CatalogDataSource::deleteEntity(QString kind, QString id)
{
    auto call = apiCall([this, &kind, &id]() -> QCoro::Task<void> {
        auto deleting = _client->deleteRequest(catalogapi::catalogEntityById.path(kind, id));
        co_await std::move(deleting);
    });
    co_await std::move(call);
}
