#include "backend/company/settings.h"

#include "backend/company/settings_defaults.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/resources.h"
#include "backend/server/session.h"

#include <QDate>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

const char *const kCompanyCalendar = "settings/calendar";
// The steps of the setup checklist that were skipped, as the onboarding settings name them.
const char *const kDismissedItems = "setup_checklist_dismissed_items";

} // namespace

std::int64_t Settings::memberCompany(const Session &session, const QString &companyId)
{
    const auto id = parseId(companyId);
    if (!id || !membershipOf(_db, session.userId, *id))
        throw ApiError::notFound();
    return *id;
}

std::optional<Json> Settings::load(std::int64_t companyId, const std::string &name)
{
    return loadCompanyDocument(_db, companyId, name);
}

void Settings::store(std::int64_t companyId, const std::string &name, const Json &data)
{
    auto write = _db.prepare(
        "INSERT OR REPLACE INTO documents (company_id, user_id, name, data, updated_at) "
        "VALUES (?, 0, ?, ?, ?)");
    write.bind(1, companyId).bind(2, name).bind(3, dumpJson(data)).bind(4, nowText()).run();
}

std::string Settings::calendarName(std::int64_t companyId, const QString &facilityId)
{
    if (facilityId.isEmpty())
        return kCompanyCalendar;
    const auto id = parseId(facilityId);
    if (!id || !_records.find({ companyId, "facilities", std::nullopt }, *id))
        throw ApiError::notFound();
    return "settings/calendar/facilities/" + std::to_string(*id);
}

Json Settings::calendarOf(std::int64_t companyId, const std::string &name)
{
    // A facility without calendar settings of its own follows the company's.
    auto stored = load(companyId, name);
    if (!stored && name != kCompanyCalendar)
        stored = load(companyId, kCompanyCalendar);
    return stored.value_or(settingsDefaults(kCompanyCalendar));
}

Settings::CalendarRequest Settings::calendarRequest(std::int64_t companyId, const Request &request)
{
    const Json body = request.method == "GET" || request.method == "DELETE"
        ? Json::object()
        : parseObjectBody(request.body);
    QString facility = request.queryValue(u"facility_id"_s);
    if (const auto given = body.find("facility_id"); given != body.end() && given->is_string())
        facility = fromStd(given->get<std::string>());
    return { body, calendarName(companyId, facility) };
}

Response Settings::calendar(std::int64_t companyId, const Request &request)
{
    const auto [body, name] = calendarRequest(companyId, request);
    if (request.method == "GET")
        return Response::ok(calendarOf(companyId, name));
    if (request.method != "PUT" && request.method != "PATCH")
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    Json data = calendarOf(companyId, name);
    for (const auto &[key, value] : body.items()) {
        if (key != "facility_id")
            data[key] = value;
    }
    store(companyId, name, data);
    return Response::ok(data);
}

Json Settings::holidaysOf(const Json &data)
{
    Json holidays = data.value("holidays", Json::array());
    return holidays.is_array() ? holidays : Json::array();
}

Response Settings::addHoliday(std::int64_t companyId, const Request &request)
{
    const auto [body, name] = calendarRequest(companyId, request);
    Json data = calendarOf(companyId, name);
    const Json holidays = holidaysOf(data);
    FieldReader reader(body);
    const auto date = reader.requiredText("date", 10);
    reader.requiredText("name");
    reader.throwIfFailed();
    if (!QDate::fromString(fromStd(*date), Qt::ISODate).isValid())
        throw ApiError::validation({ { "date", "The date is not a valid date." } });
    Json holiday = body;
    holiday.erase("facility_id");
    Json kept = Json::array();
    for (const Json &entry : holidays) {
        if (!entry.is_object() || entry.value("date", std::string()) != *date)
            kept.push_back(entry);
    }
    kept.push_back(holiday);
    data["holidays"] = kept;
    store(companyId, name, data);
    return Response::ok(holiday, 201);
}

Response Settings::removeHoliday(
    std::int64_t companyId, const QString &holiday, const Request &request)
{
    const std::string name = calendarRequest(companyId, request).name;
    Json data = calendarOf(companyId, name);
    const Json holidays = holidaysOf(data);
    const std::string date = toStd(holiday);
    Json kept = Json::array();
    for (const Json &entry : holidays) {
        if (!entry.is_object() || entry.value("date", std::string()) != date)
            kept.push_back(entry);
    }
    if (kept.size() == holidays.size())
        throw ApiError::notFound();
    data["holidays"] = kept;
    store(companyId, name, data);
    return Response::message(u"Holiday removed"_s);
}

void Settings::refuseCalendar(
    std::int64_t companyId, const Request &request, const QStringList &rest)
{
    calendarRequest(companyId, request);
    const bool holidays = !rest.isEmpty() && rest.at(0) == u"holidays" && rest.size() <= 2;
    if (!holidays)
        throw ApiError::notImplemented(
            QString::fromLatin1(request.method), u"/settings/calendar/"_s + rest.join(u'/'));
    throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
}

Response Settings::cardStyles(std::int64_t companyId, const Request &request)
{
    const std::string name = "settings/kanban-card-styles";
    if (request.method == "GET")
        return Response::ok(load(companyId, name).value_or(settingsDefaults(name)));
    if (request.method != "PUT" && request.method != "PATCH")
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    const Json body = parseObjectBody(request.body);
    const auto styles = body.find("styles");
    if (styles == body.end() || !styles->is_object())
        throw ApiError::validation({ { "styles", "The styles must be an object." } });
    Json stored = Json::object();
    static const QRegularExpression colour(u"^#[0-9A-Fa-f]{6}$"_s);
    for (const auto &[key, style] : styles->items()) {
        if (!style.is_object())
            throw ApiError::validation({ { "styles", "Each style must be an object." } });
        for (const char *colourKey : { "colorHex", "bgHex" }) {
            const auto value = style.find(colourKey);
            if (value != style.end() && !value->is_null()
                && (!value->is_string()
                    || !colour.match(QString::fromStdString(value->get<std::string>())).hasMatch()))
                throw ApiError(422, "validation_error",
                    std::string("The ") + colourKey + " of " + key + " must be written as #RRGGBB.",
                    { { "styles", "Colours must be written as #RRGGBB." } });
        }
        stored[key] = style;
    }
    const Json data = Json { { "card_field_styles", stored } };
    store(companyId, name, data);
    return Response::ok(data);
}

Json Settings::shopAnswer(std::int64_t companyId, Json stored)
{
    const Json chosen = stored.value("cuttingStock", Json::object());
    const std::string ownSystem
        = measuresInInches(companyCountry(_db, companyId)) ? "imperial" : "metric";
    Json stock
        = cuttingStockDefaults(chosen.is_object() ? chosen.value("system", ownSystem) : ownSystem);
    if (chosen.is_object()) {
        for (const auto &[key, value] : chosen.items())
            stock[key] = value;
    }
    stored["cuttingStock"] = stock;
    return stored;
}

Response Settings::shop(std::int64_t companyId, const Request &request)
{
    const std::string name = "settings/shop";
    Json stored = load(companyId, name).value_or(settingsDefaults(name));
    if (request.method == "GET")
        return Response::ok(shopAnswer(companyId, stored));
    if (request.method != "PUT" && request.method != "PATCH")
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    const Json body = parseObjectBody(request.body);
    for (const auto &[key, value] : body.items()) {
        if (key != "cuttingStock") {
            stored[key] = value;
        } else if (value.is_null()) {
            stored.erase("cuttingStock");
        } else {
            Json &stock = stored["cuttingStock"];
            if (!stock.is_object())
                stock = Json::object();
            for (const auto &[member, chosen] : value.items())
                stock[member] = chosen;
        }
    }
    store(companyId, name, stored);
    return Response::ok(shopAnswer(companyId, stored));
}

Response Settings::dismissItem(std::int64_t companyId, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto key = reader.requiredText("item_key", 100);
    reader.throwIfFailed();
    const std::string name = "settings/onboarding";
    Json data = load(companyId, name).value_or(settingsDefaults(name));
    Json dismissed = data.value(kDismissedItems, Json::array());
    if (!dismissed.is_array())
        dismissed = Json::array();
    if (std::find(dismissed.begin(), dismissed.end(), Json(*key)) == dismissed.end())
        dismissed.push_back(*key);
    data[kDismissedItems] = dismissed;
    store(companyId, name, data);
    return Response::ok(data);
}

Response Settings::address(const Session &session, std::int64_t clientId, const Request &request,
    const std::optional<QString> &addressId)
{
    const std::int64_t companyId = requireCompany(session);
    if (!_records.find({ companyId, "clients", std::nullopt }, clientId))
        throw ApiError::notFound();
    const RecordScope scope { companyId, "clients/addresses", clientId };
    const bool write
        = request.method == "POST" || request.method == "PUT" || request.method == "PATCH";
    Response response;
    if (!addressId) {
        response = _resources.collection(scope, request);
        // The client page reads the list under `addresses`.
        if (request.method == "GET")
            response.body["data"] = Json { { "addresses", response.body["data"] } };
    } else {
        const auto id = parseId(*addressId);
        if (!id)
            throw ApiError::notFound();
        response = _resources.item(scope, *id, request, session.userId);
    }
    if (!write)
        return response;
    // The address just written keeps its flags; any other address of the client loses them.
    const Json &saved = response.body["data"];
    ListQuery query;
    query.limit = 1000;
    for (const char *flag : { "is_primary", "is_billing" }) {
        if (saved.value(flag, false) != true)
            continue;
        for (const Json &other : _records.list(scope, query).items) {
            if (other["id"] != saved["id"] && other.value(flag, false) == true)
                _records.update(
                    scope, std::stoll(other["id"].get<std::string>()), Json { { flag, false } });
        }
    }
    return response;
}

} // namespace backend
