/*
 * Keeps a small built-in set of cabinet lines and gives each company its own stored copy of them,
 * switched off at first. Both list and setActive go through companyCopies, which writes the
 * makers, lines and items the first time a company needs them, so even a plain read can insert
 * records. From then on the stored copies count, not the tables: list groups them by maker, and
 * setActive flips is_active on them. typicalRates alone works straight from the tables.
 */
#include "backend/catalog/catalog_library.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <cmath>
#include <map>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

struct LibrarySize {
    const char *sku;
    const char *kind;
    double width;
};

// The sizes every ready line carries, unless the line leaves them out.
constexpr LibrarySize kLibrarySizes[] = {
    { "B12", "base", 12 },
    { "B15", "base", 15 },
    { "B18", "base", 18 },
    { "B24", "base", 24 },
    { "B30", "base", 30 },
    { "B36", "base", 36 },
    { "DB18", "base", 18 },
    { "SB36", "base", 36 },
    { "W1530", "wall", 15 },
    { "W1830", "wall", 18 },
    { "W2430", "wall", 24 },
    { "W3030", "wall", 30 },
    { "W3630", "wall", 36 },
    { "U1884", "tall", 18 },
    { "U2484", "tall", 24 },
    { "F3", "filler", 3 },
};

// One ready line as companyCopies writes it out. The key is stored as library_key, and the
// presence of that member is what marks a stored line as a library copy.
struct LibraryLineSpec {
    const char *key;
    const char *maker;
    const char *name;
    const char *doorStyle; // may be null
    const char *swatch;
    double basePerFoot; // 0: the line carries no prices yet
    double wallPerFoot;
    double tallPerFoot;
    const char *leftOut; // SKUs this line does not make, separated by blanks
};

const LibraryLineSpec kLibrary[] = {
    { "northfield-shaker", "Northfield Cabinetry", "Shaker White", "Shaker", "#F4F1EA", 310, 240,
        520, "" },
    { "northfield-slab", "Northfield Cabinetry", "Slab Walnut", nullptr, "#6B4A2F", 380, 290, 610,
        "DB18" },
    { "ridgeway-heritage", "Ridgeway Woodworks", "Heritage Oak", "Raised panel", "#B8875A", 270,
        210, 480, "SB36 DB18" },
    { "ridgeway-coastal", "Ridgeway Woodworks", "Coastal Navy", "Shaker", "#22384F", 0, 0, 0, "" },
};

double perFoot(const LibraryLineSpec &line, const std::string &kind)
{
    if (kind == "wall")
        return line.wallPerFoot;
    if (kind == "tall")
        return line.tallPerFoot;
    // Fillers have no rate of their own and take the base one.
    return line.basePerFoot;
}

bool leftOut(const LibraryLineSpec &line, const std::string &sku)
{
    // Whole SKUs are compared, so leaving out DB18 keeps B18. An empty list yields no entries and
    // leaves nothing out.
    const QStringList skus = QString::fromLatin1(line.leftOut).split(u' ', Qt::SkipEmptyParts);
    return skus.contains(QString::fromStdString(sku));
}

Json libraryLineOf(const Json &copy, std::int64_t items, std::int64_t priced)
{
    return Json { { "id", copy.at("id") }, { "name", copy.value("name", Json("")) },
        { "door_style", copy.value("door_style", Json()) },
        { "swatch_hex", copy.value("swatch_hex", Json()) }, { "items_count", items },
        { "priced_items_count", priced }, { "activated", flagOf(copy, "is_active") } };
}

} // namespace

bool CatalogLibrary::hiddenLine(const Json &line)
{
    // A line without library_key is not hidden by this, even when it is inactive.
    return line.contains("library_key") && !flagOf(line, "is_active");
}

Json CatalogLibrary::typicalRates()
{
    std::map<std::string, std::pair<double, int>> sums;
    int lines = 0;
    for (const LibraryLineSpec &line : kLibrary) {
        // A line without prices would pull the averages down, so it counts neither in the sums nor
        // in lines. The three priced lines give base (310 + 380 + 270) / 3 = 320, wall 247 and
        // tall 537 after rounding.
        if (line.basePerFoot <= 0)
            continue;
        ++lines;
        for (const char *kind : { "base", "wall", "tall" }) {
            sums[kind].first += perFoot(line, kind);
            ++sums[kind].second;
        }
    }
    Json typical { { "lines", lines } };
    for (const auto &[kind, sum] : sums)
        typical[kind] = std::round(sum.first / sum.second);
    return typical;
}

std::vector<Json> CatalogLibrary::companyCopies(std::int64_t companyId)
{
    const RecordScope lines = scopeOf(companyId, "catalog/lines");
    std::vector<Json> copies;
    for (Json &line : _records.list(lines, wholeCollection()).items) {
        if (line.contains("library_key"))
            copies.push_back(std::move(line));
    }
    // One copy is enough to take the set as written, so a line added to kLibrary later reaches
    // only companies that hold no copies yet.
    if (!copies.empty())
        return copies;
    const RecordScope items = scopeOf(companyId, "catalog/items");
    // Keyed by maker name, so lines of the same maker share one manufacturer record: the four
    // lines here make two.
    std::map<std::string, Json> makers;
    for (const LibraryLineSpec &spec : kLibrary) {
        if (!makers.contains(spec.maker))
            makers[spec.maker] = _records.insert(scopeOf(companyId, "catalog/manufacturers"),
                Json { { "name", spec.maker }, { "in_library", true } });
        const Json &maker = makers[spec.maker];
        // The maker's name is stored inside the line as well, and list reads it from there without
        // looking up the manufacturer. is_active starts false, which keeps the line hidden until
        // setActive turns it on.
        Json line = _records.insert(lines,
            Json { { "manufacturer_id", maker.at("id") }, { "name", spec.name },
                { "door_style", spec.doorStyle ? Json(spec.doorStyle) : Json() },
                { "swatch_hex", spec.swatch }, { "is_active", false }, { "is_starter", false },
                { "library_key", spec.key },
                { "manufacturer", { { "id", maker.at("id") }, { "name", spec.maker } } } });
        for (const LibrarySize &size : kLibrarySizes) {
            if (leftOut(spec, size.sku))
                continue;
            // The rate is per foot and the width in inches: a B15 at 310 a foot costs 310 * 15 /
            // 12 = 387.50. A rate of 0 gives 0, which is stored as a null price instead of a free
            // item.
            const double price = perFoot(spec, size.kind) * size.width / 12;
            _records.insert(items,
                Json { { "line_id", line.at("id") }, { "sku", size.sku }, { "kind", size.kind },
                    { "width_in", size.width },
                    { "list_price", price > 0 ? Json(roundedToCents(price)) : Json() } });
        }
        copies.push_back(std::move(line));
    }
    return copies;
}

Response CatalogLibrary::list(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    const std::vector<Json> copies = companyCopies(companyId);
    const RecordScope items = scopeOf(companyId, "catalog/items");
    Json makers = Json::array();
    for (const Json &copy : copies) {
        ListQuery query = wholeCollection();
        query.equals.emplace_back("line_id", idText(copy.at("id")));
        std::int64_t count = 0;
        std::int64_t priced = 0;
        for (const Json &item : _records.list(items, query).items) {
            ++count;
            // An item counts as priced only above zero, so the line without rates shows its 16
            // items and 0 priced until prices are entered.
            priced += amountOf(item, "list_price") > 0 ? 1 : 0;
        }
        const Json makerId = copy.at("manufacturer_id");
        auto maker = std::ranges::find_if(
            makers, [&](const Json &entry) { return entry.at("id") == makerId; });
        // Makers appear in the order their first line is met. Appending may move the array's
        // elements, so the iterator is taken anew afterwards. A maker counts as activated as soon
        // as one of its lines is.
        if (maker == makers.end()) {
            makers.push_back(Json { { "id", makerId },
                { "name", copy.at("manufacturer").value("name", Json("")) }, { "activated", false },
                { "lines", Json::array() } });
            maker = makers.end() - 1;
        }
        (*maker)["lines"].push_back(libraryLineOf(copy, count, priced));
        (*maker)["activated"] = maker->at("activated").get<bool>() || flagOf(copy, "is_active");
    }
    return Response::ok(std::move(makers));
}

Response CatalogLibrary::setActive(const Session &session, const Request &request, bool active)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    const auto lineId = idOf(body, "line_id");
    const auto makerId = idOf(body, "manufacturer_id");
    if (!lineId && !makerId)
        throw refusal("line_id", "Name the library line or its manufacturer.");
    const RecordScope lines = scopeOf(companyId, "catalog/lines");
    int changed = 0;
    // Only library copies are searched, so the id of a line the company made itself matches
    // nothing and ends as not found.
    for (const Json &copy : companyCopies(companyId)) {
        const bool named
            = lineId ? recordId(copy) == *lineId : idOf(copy, "manufacturer_id") == makerId;
        if (!named)
            continue;
        _records.update(lines, recordId(copy), Json { { "is_active", active } });
        // Counts the lines named, including those already in the requested state, so repeating a
        // request succeeds with the same number.
        ++changed;
    }
    if (changed == 0)
        throw ApiError::notFound();
    return Response::ok(Json { { "changed", changed } });
}

} // namespace backend
