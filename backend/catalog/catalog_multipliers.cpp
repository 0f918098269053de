#include "backend/catalog/catalog_multipliers.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

namespace backend {

namespace {

const char *const kMultipliers = "catalog/multipliers";

// The company's catalogue record whose id `key` of `body` holds; nothing when the key is null
// or absent. A value that names none of the company's records is refused.
std::optional<Json> namedRecord(Records &records, std::int64_t companyId, const Json &body,
    const char *key, const char *collection, FieldReader &reader)
{
    const auto found = body.find(key);
    if (found == body.end() || found->is_null())
        return std::nullopt;
    const auto id = idOf(body, key);
    auto record = id ? records.find(scopeOf(companyId, collection), *id) : std::nullopt;
    if (!record)
        reader.fail(key, std::string("The ") + key + " names no record of the catalogue.");
    return record;
}

// How a multiplier names a record it applies to: its id and name, or null.
Json referenceTo(const std::optional<Json> &record)
{
    if (!record)
        return nullptr;
    return Json { { "id", (*record)["id"] }, { "name", record->value("name", Json("")) } };
}

Json idOrNull(const std::optional<Json> &record)
{
    return record ? (*record)["id"] : Json();
}

// A positive number under `key`; null when `optional` and the key is null or absent.
Json positiveNumber(const Json &body, const char *key, bool optional, FieldReader &reader)
{
    const auto found = body.find(key);
    if (optional && (found == body.end() || found->is_null()))
        return nullptr;
    const auto number = numberOf(body, key);
    if (!number || *number <= 0) {
        reader.fail(key, std::string("The ") + key + " must be a number above zero.");
        return nullptr;
    }
    return *number;
}

} // namespace

Response CatalogMultipliers::save(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const Json cost = positiveNumber(body, "cost_multiplier", false, reader);
    const Json markup = positiveNumber(body, "sell_markup", true, reader);
    const auto maker = namedRecord(
        _records, companyId, body, "manufacturer_id", "catalog/manufacturers", reader);
    const auto line = namedRecord(_records, companyId, body, "line_id", "catalog/lines", reader);
    reader.throwIfFailed();

    // A line's label also names its manufacturer.
    auto labelMaker = maker;
    if (!labelMaker && line) {
        if (const auto makerId = idOf(*line, "manufacturer_id"))
            labelMaker = _records.find(scopeOf(companyId, "catalog/manufacturers"), *makerId);
    }
    const Json fields { { "manufacturer_id", idOrNull(maker) }, { "line_id", idOrNull(line) },
        { "cost_multiplier", cost }, { "sell_markup", markup },
        { "manufacturer", referenceTo(labelMaker) }, { "line", referenceTo(line) } };

    const RecordScope scope = scopeOf(companyId, kMultipliers);
    ListQuery query;
    query.limit = 1000;
    for (const Json &saved : _records.list(scope, query).items) {
        if (saved.value("manufacturer_id", Json()) == fields["manufacturer_id"]
            && saved.value("line_id", Json()) == fields["line_id"])
            return Response::ok(*_records.update(scope, recordId(saved), fields));
    }
    return Response::ok(_records.insert(scope, fields), 201);
}

} // namespace backend
