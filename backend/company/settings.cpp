/*
 * Answers the requests for a company's settings, each kept as one JSON document under a name such
 * as "settings/shop", and for the addresses of its clients. A handler loads its document or the
 * defaults, applies the body and stores the result whole. The calendar has two layers: the
 * company's document, and for a facility a second one holding just its differences. calendarOf
 * lays the second over the first, and changeCalendar does the reverse, reducing what is sent to
 * differences, so the two must agree on the stored form. The handlers given a company id do not
 * check membership themselves, so it has to be settled before, as memberCompany does.
 */
#include "backend/company/settings.h"

#include "backend/company/settings_defaults.h"
#include "backend/company/work_hours_check.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/resources.h"
#include "backend/server/session.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

const char *const kCompanyCalendar = "settings/calendar";
// The steps of the setup checklist that were skipped, as the onboarding settings name them.
const char *const kDismissedItems = "setup_checklist_dismissed_items";

} // namespace

// An id that does not parse and a company the user is no member of get the same 404, so the answer
// does not tell whether the company exists.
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
    storeCompanyDocument(_db, companyId, name, data);
}

// Gives nothing for an unreadable id as for a facility outside the company, and leaves the choice
// of error to calendarRequest, which answers 422 or 404 by where the id was given.
std::optional<std::int64_t> Settings::companyFacility(
    std::int64_t companyId, const QString &facilityId)
{
    const auto id = parseId(facilityId);
    if (!id || !_records.find({ companyId, "facilities", std::nullopt }, *id))
        return std::nullopt;
    return id;
}

// A stored calendar takes the place of the defaults as a whole, without being merged with them, so
// what is stored for the company has to be a complete calendar.
Json Settings::companyCalendar(std::int64_t companyId)
{
    return load(companyId, kCompanyCalendar).value_or(settingsDefaults(kCompanyCalendar));
}

// Facility 7 has its differences under "settings/calendar/facilities/7", a document of its own
// beside the company's.
std::string Settings::facilityCalendarName(std::int64_t facilityId)
{
    return std::string(kCompanyCalendar) + "/facilities/" + std::to_string(facilityId);
}

Json Settings::calendarOf(std::int64_t companyId, std::optional<std::int64_t> facility)
{
    Json data = companyCalendar(companyId);
    if (!facility)
        return data;
    // A facility holds only what it set itself, day by day and holiday by holiday; the
    // company's values show through the rest.
    const Json own = load(companyId, facilityCalendarName(*facility)).value_or(Json::object());
    // Starts from the company's calendar and overwrites key by key. Work hours are laid over by
    // weekday: if the facility holds only its Friday, the other days still come from the company.
    for (const auto &[key, value] : own.items()) {
        if (key == "work_hours" && value.is_object() && data[key].is_object()) {
            for (const auto &[day, hours] : value.items())
                data[key][day] = hours;
        } else if (key == "holidays" && value.is_object()) {
            // The facility's holidays are stored as an object with `added` and `removed`, which is
            // turned back into a plain list here, so callers never see the stored form.
            data[key] = facilityHolidays(holidaysOf(data), value);
        } else {
            data[key] = value;
        }
    }
    return data;
}

// Rebuilds a facility's list: the company's holidays without the removed dates, then the
// facility's own. A company holiday also gives way to an added one of the same date, so a holiday
// the facility renamed appears once, in its version.
Json Settings::facilityHolidays(const Json &company, const Json &own)
{
    const Json added = own.value("added", Json::array());
    const Json removed = own.value("removed", Json::array());
    // Matches by date alone. Entries of `removed` are bare dates and those of `added` are whole
    // holidays, so either form is reduced to its date before comparing.
    const auto dated = [](const Json &list, const Json &holiday) {
        const Json date = holiday.is_object() ? holiday.value("date", Json()) : holiday;
        return std::any_of(list.begin(), list.end(), [&date](const Json &entry) {
            return (entry.is_object() ? entry.value("date", Json()) : entry) == date;
        });
    };
    Json holidays = Json::array();
    for (const Json &holiday : company) {
        if (!dated(removed, holiday) && !dated(added, holiday))
            holidays.push_back(holiday);
    }
    for (const Json &holiday : added)
        holidays.push_back(holiday);
    return holidays;
}

Json Settings::changeCalendar(
    std::int64_t companyId, std::optional<std::int64_t> facility, const Json &changes)
{
    if (!facility) {
        // For the company a key sent replaces its whole value, work hours and holidays included;
        // keys not sent stay. The first change also stores the defaults it started from, which
        // keeps the document complete.
        Json data = companyCalendar(companyId);
        for (const auto &[key, value] : changes.items())
            data[key] = value;
        store(companyId, kCompanyCalendar, data);
        return data;
    }
    // A value the facility is given that is the company's own follows the company from then
    // on, so that the client's whole record keeps only what the facility changed: a weekday and
    // a holiday at a time, so that the company's later change of another day still reaches it.
    const std::string name = facilityCalendarName(*facility);
    const Json company = companyCalendar(companyId);
    Json own = load(companyId, name).value_or(Json::object());
    for (const auto &[key, value] : changes.items()) {
        if (key == "work_hours" && value.is_object() && company.value(key, Json()).is_object()) {
            // Begins with the days the facility already holds, so a change that sends only Monday
            // leaves its own Friday in place.
            Json days = own.value(key, Json::object());
            if (!days.is_object())
                days = Json::object();
            for (const auto &[day, hours] : value.items()) {
                if (company[key].value(day, Json()) == hours)
                    days.erase(day);
                else
                    days[day] = hours;
            }
            // An empty object is dropped rather than stored, so a facility whose days all equal
            // the company's holds no work hours of its own.
            if (days.empty())
                own.erase(key);
            else
                own[key] = days;
        } else if (key == "holidays" && value.is_array()) {
            // The list sent is the full list wanted, and it is split against the company's. With
            // 25 December and 1 January at the company, sending 25 December unchanged and 4 July
            // gives `added` 4 July and `removed` 1 January. A holiday the company adds later on 1
            // May is in neither, so it reaches the facility.
            const Json theirs = holidaysOf(company);
            Json added = Json::array();
            Json removed = Json::array();
            for (const Json &holiday : value) {
                // Compared whole and not by date: a company holiday sent with another name counts
                // as added, and facilityHolidays then hides the company's entry of that date.
                if (std::find(theirs.begin(), theirs.end(), holiday) == theirs.end())
                    added.push_back(holiday);
            }
            for (const Json &holiday : theirs) {
                // Here the date alone decides, so a holiday that was merely renamed is not listed
                // as removed too.
                const Json date = holiday.is_object() ? holiday.value("date", Json()) : Json();
                const bool kept
                    = std::any_of(value.begin(), value.end(), [&date](const Json &entry) {
                          return entry.is_object() && entry.value("date", Json()) == date;
                      });
                if (!kept)
                    removed.push_back(date);
            }
            if (added.empty() && removed.empty())
                own.erase(key);
            else
                own[key] = Json { { "added", added }, { "removed", removed } };
        } else if (company.contains(key) && company[key] == value) {
            // Forgets an earlier difference as well, so setting a value back to the company's
            // makes the facility follow it again.
            own.erase(key);
        } else {
            own[key] = value;
        }
    }
    store(companyId, name, own);
    // Answers the merged calendar, as a read would, and not the differences just stored.
    return calendarOf(companyId, facility);
}

// Splits a calendar request into its changes and the facility they are for; no facility means the
// company's own calendar.
Settings::CalendarRequest Settings::calendarRequest(std::int64_t companyId, const Request &request)
{
    Json body = request.method == "GET" || request.method == "DELETE"
        ? Json::object()
        : parseObjectBody(request.body);
    // A write names its facility in the body, a read or a deletion in the query.
    const auto given = body.find("facility_id");
    // A facility in the body wins over one in the query; a missing or null one falls back to the
    // query.
    const bool inBody = given != body.end() && !given->is_null();
    const QString named = inBody ? fromStd(idText(*given)) : request.queryValue(u"facility_id"_s);
    // Taken out once its value has been read, so that changeCalendar does not store it as a
    // setting and addHoliday does not keep it in the holiday.
    body.erase("facility_id");
    if (named.isEmpty())
        return { body, std::nullopt };
    const auto facility = companyFacility(companyId, named);
    if (!facility && inBody)
        throw ApiError::validation(
            { { "facility_id", "The facility is not one of the company's facilities." } });
    // A facility named in the query is part of what is addressed, hence 404, where a wrong one in
    // the body is a 422 on its field.
    if (!facility)
        throw ApiError::notFound();
    return { body, facility };
}

Response Settings::calendar(std::int64_t companyId, const Request &request)
{
    const auto [body, facility] = calendarRequest(companyId, request);
    if (request.method == "GET")
        return Response::ok(calendarOf(companyId, facility));
    if (request.method != "PUT" && request.method != "PATCH")
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    // Checked before changeCalendar, so hours that are refused leave the stored calendar as it
    // was. Without hours in the body the check is given null.
    checkWorkHours(body.value("work_hours", Json()), "work_hours", "break_start", "break_end");
    return Response::ok(changeCalendar(companyId, facility, body));
}

Json Settings::holidaysOf(const Json &data)
{
    Json holidays = data.value("holidays", Json::array());
    return holidays.is_array() ? holidays : Json::array();
}

Json Settings::holidaysBut(const Json &holidays, const std::string &date)
{
    Json kept = Json::array();
    for (const Json &entry : holidays) {
        if (!entry.is_object() || entry.value("date", std::string()) != date)
            kept.push_back(entry);
    }
    return kept;
}

// A date holds one holiday: the entry already on it is taken out first, so adding again replaces
// it. The full list then goes through changeCalendar, which for a facility keeps just the
// difference.
Response Settings::addHoliday(std::int64_t companyId, const Request &request)
{
    const auto [holiday, facility] = calendarRequest(companyId, request);
    Json holidays = holidaysBut(
        holidaysOf(calendarOf(companyId, facility)), holiday["date"].get<std::string>());
    holidays.push_back(holiday);
    changeCalendar(companyId, facility, Json { { "holidays", holidays } });
    return Response::ok(holiday, 201);
}

// For a facility this works on the merged list, so a company holiday can be removed there: its
// date is noted as removed, and the company's calendar keeps it.
Response Settings::removeHoliday(
    std::int64_t companyId, const QString &holiday, const Request &request)
{
    const auto facility = calendarRequest(companyId, request).facility;
    const Json holidays = holidaysOf(calendarOf(companyId, facility));
    const Json kept = holidaysBut(holidays, toStd(holiday));
    // Equal sizes mean that no entry had this date.
    if (kept.size() == holidays.size())
        throw ApiError::notFound();
    changeCalendar(companyId, facility, Json { { "holidays", kept } });
    return Response::message(u"Holiday removed"_s);
}

// Always throws. The request is read first for its errors alone, so a bad body or an unknown
// facility is reported ahead of the path or method. After that "holidays", alone or with one more
// segment, gives 405 and other paths give 404.
void Settings::refuseCalendar(
    std::int64_t companyId, const Request &request, const QStringList &rest)
{
    calendarRequest(companyId, request);
    const bool holidays = !rest.isEmpty() && rest.at(0) == u"holidays" && rest.size() <= 2;
    if (!holidays)
        throw ApiError::notFound();
    throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
}

Response Settings::activityColors(std::int64_t companyId, const Request &request)
{
    const std::string name = "settings/activity-colors";
    Json stored = load(companyId, name).value_or(Json { { "colors", Json::object() } });
    if (request.method == "GET")
        return Response::ok(stored);
    if (request.method != "PUT" && request.method != "PATCH")
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    // The client sends the whole map it shows, so the map sent replaces the stored one.
    const Json body = parseObjectBody(request.body);
    // A body without `colors` changes nothing, and the stored map is answered again.
    if (const auto colors = body.find("colors"); colors != body.end())
        stored["colors"] = *colors;
    store(companyId, name, stored);
    return Response::ok(stored);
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
    // Built afresh from the body, so a style that is not sent is gone afterwards. Storing waits
    // until each style has passed, so one bad colour leaves the earlier styles untouched.
    Json stored = Json::object();
    static const QRegularExpression colour(u"^#[0-9A-Fa-f]{6}$"_s);
    for (const auto &[key, style] : styles->items()) {
        if (!style.is_object())
            throw ApiError::validation({ { "styles", "Each style must be an object." } });
        for (const char *colourKey : { "colorHex", "bgHex" }) {
            const auto value = style.find(colourKey);
            // A colour may be missing or null; one that is given has to be text such as #1A2B3C.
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

// Fills in the cutting stock for the answer only. The measuring system is the chosen one, else
// that of the company's country; its defaults come first and the chosen members over them. A
// company that measures in inches but chose "metric" thus gets the metric defaults.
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
            // Null drops the company's choices, so shopAnswer gives the defaults of its country
            // again.
            stored.erase("cuttingStock");
        } else {
            // Merged member by member, unlike the other keys, so a change of one member keeps
            // those chosen earlier. The reference writes straight into `stored`.
            Json &stock = stored["cuttingStock"];
            if (!stock.is_object())
                stock = Json::object();
            for (const auto &[member, chosen] : value.items())
                stock[member] = chosen;
        }
    }
    store(companyId, name, stored);
    // What was stored holds the choices without the filled-in defaults, so these still follow the
    // country if it changes.
    return Response::ok(shopAnswer(companyId, stored));
}

Response Settings::dismissItem(std::int64_t companyId, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto key = reader.requiredText("item_key", 100);
    // Has to come before `key` is dereferenced, as a missing text leaves it empty.
    reader.throwIfFailed();
    const std::string name = "settings/onboarding";
    Json data = load(companyId, name).value_or(settingsDefaults(name));
    Json dismissed = data.value(kDismissedItems, Json::array());
    if (!dismissed.is_array())
        dismissed = Json::array();
    // Dismissing a step twice lists it once, and both requests succeed.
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
    // The client is looked up in the caller's company first, as the address scope below is built
    // from the client id given in the path.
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
    // Reads and deletions end here; only a write can move a flag.
    if (!write)
        return response;
    // The address just written keeps its flags; any other address of the client loses them.
    const Json &saved = response.body["data"];
    ListQuery query;
    query.limit = 1000;
    for (const char *flag : { "is_primary", "is_billing" }) {
        // A flag that the saved address does not have set is left alone on the others, so saving
        // an ordinary address does not take the primary one away.
        if (saved.value(flag, false) != true)
            continue;
        for (const Json &other : _records.list(scope, query).items) {
            // Each flag is cleared by itself: when another address becomes primary, the former one
            // loses `is_primary` but stays the billing address.
            if (other["id"] != saved["id"] && other.value(flag, false) == true)
                _records.update(
                    scope, std::stoll(other["id"].get<std::string>()), Json { { flag, false } });
        }
    }
    return response;
}

} // namespace backend
