/*
 * Reads a company's catalog lines and items for display, and creates a ready-made line of standard
 * sizes on request. Lists are put together from whole collections in memory, except for a plain
 * page of items, which the store cuts itself. Prices are withheld here, item by item, from
 * sessions without the right to see them. The starter is made once per company, in inches or
 * centimetres according to the user who asks first, but its sizes are stored in inches either way.
 */
#include "backend/catalog/drawing_catalog.h"

#include "backend/catalog/catalog_library.h"
#include "backend/messaging/mail_words.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"

#include <QSet>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// An upper bound that is applied silently: `per_page=2000` gives 500 items and no error.
constexpr std::int64_t kMaxItemsPage = 500;
// Used only when `per_page` is missing or no number; a zero or negative value becomes 1 instead.
constexpr std::int64_t kDefaultItemsPage = 15;

// One item of the US starter, in inches, which go into the record as they are.
struct StarterSize {
    const char *sku;
    // Stored unchanged as the item's `kind`, the value the `kind` filter of the item list compares
    // with.
    const char *kind;
    double width;
    double height;
    double depth;
};

// The standard sizes the kitchen templates and the box fronts name.
constexpr StarterSize kStarterSizes[] = {
    { "B9", "base", 9, 34.5, 24 },
    { "B12", "base", 12, 34.5, 24 },
    { "B15", "base", 15, 34.5, 24 },
    { "B18", "base", 18, 34.5, 24 },
    { "B21", "base", 21, 34.5, 24 },
    { "B24", "base", 24, 34.5, 24 },
    { "B27", "base", 27, 34.5, 24 },
    { "B30", "base", 30, 34.5, 24 },
    { "B33", "base", 33, 34.5, 24 },
    { "B36", "base", 36, 34.5, 24 },
    { "DB15", "base", 15, 34.5, 24 },
    { "DB18", "base", 18, 34.5, 24 },
    { "DB24", "base", 24, 34.5, 24 },
    { "SB30", "base", 30, 34.5, 24 },
    { "SB33", "base", 33, 34.5, 24 },
    { "SB36", "base", 36, 34.5, 24 },
    { "LS36", "base", 36, 34.5, 24 },
    { "BBC42", "base", 42, 34.5, 24 },
    { "W1230", "wall", 12, 30, 12 },
    { "W1530", "wall", 15, 30, 12 },
    { "W1830", "wall", 18, 30, 12 },
    { "W2430", "wall", 24, 30, 12 },
    { "W3030", "wall", 30, 30, 12 },
    { "W3630", "wall", 36, 30, 12 },
    { "W3015", "wall", 30, 15, 12 },
    { "W3615", "wall", 36, 15, 12 },
    { "DCW2430", "wall", 24, 30, 12 },
    { "U1884", "tall", 18, 84, 24 },
    { "U2484", "tall", 24, 84, 24 },
    { "U1896", "tall", 18, 96, 24 },
    { "U2496", "tall", 24, 96, 24 },
    { "V18", "vanity", 18, 34.5, 21 },
    { "VDB12", "vanity", 12, 34.5, 21 },
    { "VDB15", "vanity", 15, 34.5, 21 },
    { "VSB24", "vanity", 24, 34.5, 21 },
    { "VSB30", "vanity", 30, 34.5, 21 },
    { "VSB36", "vanity", 36, 34.5, 21 },
    { "F3", "filler", 3, 34.5, 0.75 },
    { "F6", "filler", 6, 34.5, 0.75 },
    { "WF330", "filler", 3, 30, 0.75 },
    { "BEP24", "panel", 0.75, 34.5, 24 },
    { "CM8", "molding", 96, 3, 0.75 },
    { "LR8", "molding", 96, 1.5, 0.75 },
    { "TK8", "molding", 96, 4.5, 0.75 },
    { "DWR3", "appliance", 24, 34.5, 24 },
};

// What a box of the metric starter is, in the company's language.
constexpr Words kBaseWords { "Base", "Balcão", "Bajo" };
// Every `Words` here lists English, Portuguese and Spanish in that order, and `say` picks one by
// language. The order is positional, so swapping two texts would show the wrong language without
// any error.
constexpr Words kDrawerBaseWords { "Drawer base", "Balcão gaveteiro", "Bajo cajonero" };
constexpr Words kSinkBaseWords { "Sink base", "Balcão de pia", "Bajo fregadero" };
// Shared by both corner bases, LS90 and BBC110.
constexpr Words kCornerBaseWords { "Corner base", "Balcão de canto", "Bajo esquinero" };
constexpr Words kWallWords { "Wall", "Aéreo", "Alto" };
constexpr Words kCornerWallWords { "Corner wall", "Aéreo de canto", "Alto esquinero" };
constexpr Words kTallWords { "Tall", "Torre", "Columna" };
// Used for every vanity, drawer and sink ones included, so V40 and VDB40 are both described as
// "Vanity 40 cm" and the `sku` tells them apart.
constexpr Words kVanityWords { "Vanity", "Gabinete de banheiro", "Mueble de baño" };
constexpr Words kFillerWords { "Filler", "Enchimento", "Relleno" };
constexpr Words kPanelWords { "End panel", "Painel lateral", "Panel lateral" };
constexpr Words kMoldingWords { "Molding", "Moldura", "Moldura" };
// Names the gap left for the machine, not a box.
constexpr Words kApplianceWords { "Dishwasher opening", "Vão de lava-louças",
    "Hueco de lavavajillas" };

// One item of the metric starter. Its measures are in centimetres and are converted on insertion.
struct MetricStarterSize {
    const char *sku;
    const char *kind;
    // For a moulding the width holds the length of the piece, as with the 240 of CM240; for an end
    // panel it holds the thickness, as with the 2 of BEP58.
    double widthCm;
    double heightCm;
    double depthCm;
    // Points at one of the constants above, which live as long as the program. It must not be
    // null, because `makeStarter` dereferences it unchecked.
    const Words *words;
    // The size the description names: the width, the length of a moulding, the depth of a panel.
    double namedCm;
};

// The common European sizes, in whole centimetres: bases 87 high (the plinth included) and 58
// deep, walls 72 high and 35 deep, talls 58 deep.
constexpr MetricStarterSize kMetricStarterSizes[] = {
    { "B15", "base", 15, 87, 58, &kBaseWords, 15 },
    { "B20", "base", 20, 87, 58, &kBaseWords, 20 },
    { "B30", "base", 30, 87, 58, &kBaseWords, 30 },
    { "B40", "base", 40, 87, 58, &kBaseWords, 40 },
    { "B45", "base", 45, 87, 58, &kBaseWords, 45 },
    { "B50", "base", 50, 87, 58, &kBaseWords, 50 },
    { "B60", "base", 60, 87, 58, &kBaseWords, 60 },
    { "B80", "base", 80, 87, 58, &kBaseWords, 80 },
    { "B90", "base", 90, 87, 58, &kBaseWords, 90 },
    { "B100", "base", 100, 87, 58, &kBaseWords, 100 },
    { "DB40", "base", 40, 87, 58, &kDrawerBaseWords, 40 },
    { "DB60", "base", 60, 87, 58, &kDrawerBaseWords, 60 },
    { "DB80", "base", 80, 87, 58, &kDrawerBaseWords, 80 },
    { "SB80", "base", 80, 87, 58, &kSinkBaseWords, 80 },
    { "SB90", "base", 90, 87, 58, &kSinkBaseWords, 90 },
    { "SB100", "base", 100, 87, 58, &kSinkBaseWords, 100 },
    { "LS90", "base", 90, 87, 58, &kCornerBaseWords, 90 },
    { "BBC110", "base", 110, 87, 58, &kCornerBaseWords, 110 },
    { "W3072", "wall", 30, 72, 35, &kWallWords, 30 },
    { "W4072", "wall", 40, 72, 35, &kWallWords, 40 },
    { "W4572", "wall", 45, 72, 35, &kWallWords, 45 },
    { "W5072", "wall", 50, 72, 35, &kWallWords, 50 },
    { "W6072", "wall", 60, 72, 35, &kWallWords, 60 },
    { "W8072", "wall", 80, 72, 35, &kWallWords, 80 },
    { "W9072", "wall", 90, 72, 35, &kWallWords, 90 },
    { "W10072", "wall", 100, 72, 35, &kWallWords, 100 },
    { "W6036", "wall", 60, 36, 35, &kWallWords, 60 },
    { "W9036", "wall", 90, 36, 35, &kWallWords, 90 },
    { "DCW6072", "wall", 60, 72, 35, &kCornerWallWords, 60 },
    { "U45200", "tall", 45, 200, 58, &kTallWords, 45 },
    { "U60200", "tall", 60, 200, 58, &kTallWords, 60 },
    { "U45220", "tall", 45, 220, 58, &kTallWords, 45 },
    { "U60220", "tall", 60, 220, 58, &kTallWords, 60 },
    { "V40", "vanity", 40, 85, 46, &kVanityWords, 40 },
    { "VDB40", "vanity", 40, 85, 46, &kVanityWords, 40 },
    { "VSB60", "vanity", 60, 85, 46, &kVanityWords, 60 },
    { "VSB80", "vanity", 80, 85, 46, &kVanityWords, 80 },
    { "VSB100", "vanity", 100, 85, 46, &kVanityWords, 100 },
    { "F5", "filler", 5, 87, 2, &kFillerWords, 5 },
    { "F10", "filler", 10, 87, 2, &kFillerWords, 10 },
    { "WF572", "filler", 5, 72, 2, &kFillerWords, 5 },
    { "BEP58", "panel", 2, 87, 58, &kPanelWords, 58 },
    { "CM240", "molding", 240, 8, 2, &kMoldingWords, 240 },
    { "LR240", "molding", 240, 4, 2, &kMoldingWords, 240 },
    { "TK240", "molding", 240, 15, 2, &kMoldingWords, 240 },
    { "DWR60", "appliance", 60, 87, 58, &kApplianceWords, 60 },
};

// Centimetres are divided by this: 60 cm becomes about 23.62 in.
constexpr double kCentimetresPerInch = 2.54;

// Pages count from 1. A missing or unreadable `page` gives the first one, and so does `page=-3`.
std::int64_t pageNumber(const Request &request)
{
    bool ok = false;
    const std::int64_t page = request.queryValue(u"page"_s).toLongLong(&ok);
    // Far enough for any line; a page beyond would overflow its first record's place.
    return ok ? std::clamp<std::int64_t>(page, 1, 1'000'000'000) : 1;
}

// The result is at least 1 and at most 500, so it can be used as a limit and multiplied by the
// page without further checks.
std::int64_t itemsPerPage(const Request &request)
{
    bool ok = false;
    // For example `per_page=0` gives 1, `per_page=50` gives 50 and `per_page=abc` gives 15.
    const std::int64_t perPage = request.queryValue(u"per_page"_s).toLongLong(&ok);
    return ok ? std::clamp<std::int64_t>(perPage, 1, kMaxItemsPage) : kDefaultItemsPage;
}

// Cuts a list already filtered in memory, reading the same two parameters as the cut made by the
// store, so a client pages both kinds of answer alike.
Response pageOfItems(std::vector<Json> items, const Request &request)
{
    return onePage(std::move(items), pageNumber(request), itemsPerPage(request));
}

// A plain part-of-text match without regard to case: "b30" finds both B30 and SB30. An empty query
// would match everything, so the caller tests for it first.
bool mentions(const Json &item, const QString &query)
{
    const auto has = [&](const char *key) {
        return QString::fromStdString(textOf(item, key)).contains(query, Qt::CaseInsensitive);
    };
    return has("sku") || has("description");
}

// The keys may be repeated and mixed: `ids[]=4&ids=7&ids=4` gives 4 and 7. Each value is kept
// whole, so "4,7" is one id that matches no item. An empty set means that no ids were asked for.
QSet<QString> requestedIds(const Request &request)
{
    QSet<QString> ids;
    // Decoded in full so that brackets sent as `%5B%5D` still compare equal to `ids[]`.
    for (const auto &[key, value] : request.query.queryItems(QUrl::FullyDecoded)) {
        if (key == u"ids[]" || key == u"ids")
            ids.insert(value);
    }
    return ids;
}

} // namespace

Response DrawingCatalog::lines(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    // Only "1" and "true", in lower case, turn the inactive lines on.
    const QString inactive = request.queryValue(u"include_inactive"_s);
    const bool everyLine = inactive == u"1" || inactive == u"true";
    // Items are counted in one pass, sparing a query for each line; lines without items are absent
    // from the map and get 0 below.
    std::map<std::string, std::int64_t> itemsOf;
    for (const Json &item :
        _records.list(scopeOf(companyId, "catalog/items"), wholeCollection()).items)
        ++itemsOf[textOf(item, "line_id")];
    std::map<std::string, std::string> makerNames;
    for (const Json &maker :
        _records.list(scopeOf(companyId, "catalog/manufacturers"), wholeCollection()).items)
        makerNames[textOf(maker, "id")] = textOf(maker, "name");
    std::vector<Json> lines;
    for (Json &line : _records.list(scopeOf(companyId, "catalog/lines"), wholeCollection()).items) {
        // Tested before the activity filter, so `include_inactive` does not bring hidden lines
        // back.
        if (CatalogLibrary::hiddenLine(line))
            continue;
        // Only an explicit false hides a line; one without `is_active` counts as active.
        if (!everyLine && line.contains("is_active") && line.at("is_active") == Json(false))
            continue;
        const std::string id = textOf(line, "id");
        // A starter line is passed on as stored, without a count worked out here.
        if (!flagOf(line, "is_starter"))
            line["items_count"] = itemsOf.contains(id) ? itemsOf.at(id) : 0;
        const std::string maker = textOf(line, "manufacturer_id");
        // Replaces any manufacturer block stored with the line, so a renamed manufacturer shows
        // its current name. If the manufacturer is not found, the line keeps what it had.
        if (makerNames.contains(maker))
            line["manufacturer"]
                = Json { { "id", line.at("manufacturer_id") }, { "name", makerNames.at(maker) } };
        lines.push_back(std::move(line));
    }
    return Response::ok(Json(std::move(lines)));
}

Response DrawingCatalog::items(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    ListQuery query = wholeCollection();
    // These two filters are exact matches made by the store, so they narrow both paths below; an
    // empty value means no filter.
    for (const char *key : { "line_id", "kind" }) {
        const QString value = request.queryValue(QString::fromLatin1(key));
        if (!value.isEmpty())
            query.equals.emplace_back(key, value.toStdString());
    }
    const QSet<QString> ids = requestedIds(request);
    // `query` wins over `q`, which is read only when the first is blank after trimming.
    QString text = request.queryValue(u"query"_s).trimmed();
    if (text.isEmpty())
        text = request.queryValue(u"q"_s).trimmed();
    const bool seesPrices = holds(session, "pricing.view_prices");
    const RecordScope scope = scopeOf(companyId, "catalog/items");
    // A line read page by page is cut by the store, not from the whole collection each time.
    if (ids.isEmpty() && text.isEmpty()) {
        const std::int64_t page = pageNumber(request);
        query.limit = itemsPerPage(request);
        // Page 3 with 50 per page starts at 100. With the bounds above the largest product is
        // about 500 billion, well within 64 bits.
        query.offset = (page - 1) * query.limit;
        Records::Page cut = _records.list(scope, query);
        // The key is removed, not set to null, so a withheld price differs from an item that has
        // no price yet.
        if (!seesPrices) {
            for (Json &item : cut.items)
                item.erase("list_price");
        }
        return cutPage(std::move(cut.items), cut.total, page, query.limit);
    }
    // Ids and free text are compared here, not by the store, so every candidate is read and the
    // page is cut only after filtering.
    std::vector<Json> found;
    for (Json &item : _records.list(scope, query).items) {
        // With both given, an item has to be among the ids and also contain the text.
        if (!ids.isEmpty() && !ids.contains(QString::fromStdString(textOf(item, "id"))))
            continue;
        if (!text.isEmpty() && !mentions(item, text))
            continue;
        if (!seesPrices)
            item.erase("list_price");
        found.push_back(std::move(item));
    }
    // Paging holds for requested ids as well: asking for 20 of them without `per_page` returns the
    // first 15.
    return pageOfItems(std::move(found), request);
}

Response DrawingCatalog::item(const Session &session, std::int64_t id)
{
    // The lookup is bound to the session's company, so another company's id is not found here.
    Json item = requireRecord(_records, scopeOf(requireCompany(session), "catalog/items"), id);
    if (!holds(session, "pricing.view_prices"))
        item.erase("list_price");
    return Response::ok(std::move(item));
}

Response DrawingCatalog::starter(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    const RecordScope lines = scopeOf(companyId, "catalog/lines");
    // The flag identifies the starter, not its name, which depends on language and can be edited.
    // If that line is deleted, the next call makes a new one.
    for (Json &line : _records.list(lines, wholeCollection()).items) {
        if (flagOf(line, "is_starter"))
            return Response::ok(std::move(line));
    }
    // 201 tells a new starter from an existing one, which is answered with 200 above.
    return Response::ok(makeStarter(companyId, session.userId), 201);
}

// Inserts the manufacturer, then the line, then the items, because each record carries the id of
// the one before. Callers must first make sure that no starter exists; a second call would add a
// second set.
Json DrawingCatalog::makeStarter(std::int64_t companyId, std::int64_t userId)
{
    // Language and units are chosen separately, so Portuguese names can go with US sizes. Both are
    // fixed at creation: the names and sizes are stored as plain values.
    const MailLanguage language = mailLanguageOf(seedingLanguage(_db, companyId, userId));
    const bool metric = measuresInMetres(_db, userId);
    const std::string makerName
        = say({ "Starter sizes", "Tamanhos iniciais", "Tamaños iniciales" }, language);
    const Json maker = _records.insert(
        scopeOf(companyId, "catalog/manufacturers"), Json { { "name", makerName } });
    const std::string lineName = metric
        ? say({ "Standard metric sizes", "Tamanhos padrão métricos", "Tamaños estándar métricos" },
            language)
        : say({ "Standard US sizes", "Tamanhos padrão americanos", "Tamaños estándar de EE. UU." },
            language);
    // The stored line carries `is_starter`, by which `starter` finds it again, and its
    // manufacturer's name, so the returned record can be shown without another lookup.
    Json line = _records.insert(scopeOf(companyId, "catalog/lines"),
        Json { { "manufacturer_id", maker.at("id") }, { "name", lineName }, { "is_active", true },
            { "is_starter", true },
            { "manufacturer", { { "id", maker.at("id") }, { "name", makerName } } } });
    const RecordScope items = scopeOf(companyId, "catalog/items");
    if (metric) {
        // Sizes are kept in inches, as every item's; the description names the centimetres.
        for (const MetricStarterSize &size : kMetricStarterSizes) {
            // SKU B60 becomes "Base 60 cm" with about 23.62 by 34.25 by 22.83 in. The text uses
            // `namedCm` because the width can mislead: BEP58 is 2 cm wide but reads "End panel 58
            // cm". The cast to int drops decimals, so named sizes have to be whole centimetres.
            _records.insert(items,
                Json { { "line_id", line.at("id") }, { "sku", size.sku }, { "kind", size.kind },
                    { "description",
                        say(*size.words, language) + " " + std::to_string(int(size.namedCm))
                            + " cm" },
                    { "width_in", size.widthCm / kCentimetresPerInch },
                    { "height_in", size.heightCm / kCentimetresPerInch },
                    { "depth_in", size.depthCm / kCentimetresPerInch },
                    { "list_price", nullptr } });
        }
        // Set after the insert, so the count is only in the answer and not in the stored line. It
        // comes from the table's length and follows when sizes are added.
        line["items_count"] = std::size(kMetricStarterSizes);
        return line;
    }
    for (const StarterSize &size : kStarterSizes) {
        // The US sizes have no description, and the price is null until the company sets one.
        _records.insert(items,
            Json { { "line_id", line.at("id") }, { "sku", size.sku }, { "kind", size.kind },
                { "description", nullptr }, { "width_in", size.width },
                { "height_in", size.height }, { "depth_in", size.depth },
                { "list_price", nullptr } });
    }
    line["items_count"] = std::size(kStarterSizes);
    return line;
}

} // namespace backend
