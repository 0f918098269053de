/*
 * Answers the calls on a company's facilities and keeps the rules about the main one. Create and
 * change pass the body through readFields, which checks it against the stored record and the
 * company's other facilities, then write the record and, when it is main, let makeOnlyMain clear
 * the flag elsewhere. Answers that carry a facility go out through withStats, which adds project
 * counts worked out at that moment. Deleting first takes the facility's id out of projects and
 * memberships. The several writes of one call are separate steps, so their order matters.
 */
#include "backend/company/facilities.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"

#include <QString>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// Used when a page is asked for without a per_page.
constexpr std::int64_t kFacilitiesPageSize = 15;
// The largest per_page a caller gets, not a limit on the page number.
constexpr std::int64_t kMaxPage = 100;

// A project in one of these states no longer counts as active.
const std::vector<std::string> kFinishedProjectStatuses = { "completed", "cancelled", "archived" };

// Optional texts that readFields treats alike: trimmed, and stored as null when blank.
const char *const kFacilityTexts[]
    = { "code", "address", "address_line_2", "city", "state", "zip_code", "country" };

// An id that does not parse answers as not found, just as an id without a record does, rather than
// as a validation error.
std::int64_t facilityIdOf(const QString &text)
{
    const auto id = parseId(text);
    if (!id)
        throw ApiError::notFound();
    return *id;
}

// Reads and writes of facility records here go through this scope, which ties them to the caller's
// company.
RecordScope facilitiesOf(std::int64_t companyId)
{
    return scopeOf(companyId, "facilities");
}

// For refusals that come from the facility's state rather than from a field of the body; the
// latter go through the reader in readFields.
ApiError facilityRefusal(const std::string &message)
{
    return ApiError(422, "facility_refused", message);
}

// Codes compare trimmed and in upper case, so " ab-1 " and "AB-1" are the same code. A code that
// is null or not a text gives an empty key, which readFields takes as having no code.
QString codeKey(const Json &code)
{
    return code.is_string() ? QString::fromStdString(code.get<std::string>()).trimmed().toUpper()
                            : QString();
}

// The address as one line, from the parts the facility has.
std::string facilityAddressText(const Json &facility)
{
    std::string line;
    for (const char *key :
        { "address", "address_line_2", "city", "state", "zip_code", "country" }) {
        const std::string part = textOf(facility, key);
        if (part.empty())
            continue;
        // The separator goes in only once something stands before it, so a missing part leaves no
        // stray comma: address "12 Main St", no second line and city "Austin" give "12 Main St,
        // Austin".
        if (!line.empty())
            line += ", ";
        line += part;
    }
    return line;
}

} // namespace

// `stored` is null for a create and the present record for a change. The result holds only what is
// to be written: on a change, a key the body leaves out is absent, except is_active, which is
// added for a main facility. Failures gather in the reader and are thrown together.
Json Facilities::readFields(std::int64_t companyId, const Request &request, const Json *stored)
{
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    Json fields = Json::object();
    // A create must bring a name; a change is held to that only when it names the key, so a name
    // can be changed but not emptied.
    if (!stored || body.contains("name")) {
        if (const auto name = reader.requiredText("name"))
            fields["name"] = QString::fromStdString(*name).trimmed().toStdString();
    }
    for (const char *key : kFacilityTexts) {
        // The outer optional tells whether there is anything to write, the inner one whether it is
        // a text or null. Null and blank both clear the field.
        if (const auto text = reader.optionalText(key)) {
            const QString trimmed = *text ? QString::fromStdString(**text).trimmed() : QString();
            fields[key] = trimmed.isEmpty() ? Json(nullptr) : Json(trimmed.toStdString());
        }
    }
    // Copied just as given, null included; a key that is absent stays out of the write.
    for (const char *key :
        { "full_address", "latitude", "longitude", "settings", "operating_hours" }) {
        if (const auto found = body.find(key); found != body.end())
            fields[key] = *found;
    }
    for (const char *key : { "is_main", "is_active" }) {
        if (const auto flag = reader.optionalBool(key))
            fields[key] = *flag;
    }
    // Only a code in this body is compared, so a change that leaves the code alone skips the scan.
    const QString code = codeKey(fields.value("code", Json()));
    if (!code.isEmpty()) {
        // The facility's own record is passed over, or sending its unchanged code back would be
        // refused as a duplicate.
        const std::int64_t self = stored ? recordId(*stored) : 0;
        for (const Json &other : _records.list(facilitiesOf(companyId), wholeCollection()).items) {
            if (recordId(other) != self && codeKey(other.value("code", Json())) == code)
                reader.fail("code", "Another facility of the company has this code.");
        }
    }
    // The default of true makes a missing is_main pass: only an explicit false on the main
    // facility is refused, since it would leave the company without one.
    const bool wasMain = stored && flagOf(*stored, "is_main");
    if (wasMain && fields.value("is_main", true) == false)
        reader.fail("is_main", "Make another facility the main one first.");
    // What the facility will be after the write: the body's flag, else the stored one. For a
    // stored main facility, a body of only {"city": "Austin"} still gives true here.
    const bool main = fields.value("is_main", wasMain) == true;
    if (main && fields.value("is_active", true) == false)
        reader.fail("is_active", "The main facility is always active.");
    // Thrown before anything is returned, so a body with a failed field writes nothing.
    reader.throwIfFailed();
    // Making an inactive facility main therefore activates it too, without the body saying so.
    if (main)
        fields["is_active"] = true;
    // Stored in the order the body gave them, as every record keeps its writer's order.
    Json ordered = Json::object();
    for (const auto &[key, value] : body.items()) {
        if (const auto found = fields.find(key); found != fields.end())
            ordered[key] = *found;
    }
    // Fields the body did not name, such as the is_active set above, follow at the end.
    for (const auto &[key, value] : fields.items()) {
        if (!ordered.contains(key))
            ordered[key] = value;
    }
    return ordered;
}

// The company has one main facility: making one main makes the others plain facilities.
void Facilities::makeOnlyMain(std::int64_t companyId, std::int64_t facilityId)
{
    // Leaves the given facility itself untouched; its own flag is written by the caller.
    for (const Json &other : _records.list(facilitiesOf(companyId), wholeCollection()).items) {
        if (recordId(other) != facilityId && flagOf(other, "is_main"))
            _records.update(
                facilitiesOf(companyId), recordId(other), Json { { "is_main", false } });
    }
}

// The facility's projects and members belong to no facility from now on.
void Facilities::unassign(std::int64_t companyId, std::int64_t facilityId)
{
    // Compared as text, the form idText gives for the ids held in the membership details.
    const std::string id = std::to_string(facilityId);
    const RecordScope projects = scopeOf(companyId, "projects");
    for (const Json &project : recordsWhere(_records, projects, "facility_id", id))
        _records.update(projects, recordId(project), Json { { "facility_id", nullptr } });

    auto read = _db.prepare("SELECT user_id, details FROM memberships WHERE company_id = ?");
    read.bind(1, companyId);
    // Changes are gathered first and written after the read has ended, so the table is not updated
    // while the query is still stepping through it.
    std::vector<std::pair<std::int64_t, Json>> changed;
    while (read.step()) {
        const QByteArray text = read.bytes(1);
        Json details = text.isEmpty() ? Json::object() : parseStored(text);
        // Details that are not an object cannot name a facility and are left as they are.
        if (!details.is_object())
            continue;
        bool touched = false;
        // A membership may name one facility, a list of them, or both; each form is cleaned on its
        // own.
        if (const auto one = details.find("facility_id");
            one != details.end() && idText(*one) == id) {
            details.erase(one);
            touched = true;
        }
        if (const auto many = details.find("facility_ids");
            many != details.end() && many->is_array()) {
            Json kept = Json::array();
            for (const Json &each : *many) {
                if (idText(each) != id)
                    kept.push_back(each);
            }
            // A shorter list means the id was in it. Memberships that never named the facility are
            // not rewritten.
            touched = touched || kept.size() != many->size();
            *many = kept;
        }
        if (touched)
            changed.emplace_back(read.integer(0), std::move(details));
    }
    read.run();
    for (const auto &[userId, details] : changed) {
        auto write = _db.prepare(
            "UPDATE memberships SET details = ? WHERE company_id = ? AND user_id = ?");
        write.bind(1, dumpJson(details)).bind(2, companyId).bind(3, userId).run();
    }
}

// Counts the projects twice with one query, the second time narrowed to the finished states.
// Active is the difference, so a project in any other state counts as active: 8 placed and 3
// finished give 5.
Json Facilities::stats(std::int64_t companyId, std::int64_t facilityId)
{
    const RecordScope projects = scopeOf(companyId, "projects");
    ListQuery placed;
    placed.equals = { { "facility_id", std::to_string(facilityId) } };
    const std::int64_t all = _records.count(projects, placed);
    placed.statusIn = kFinishedProjectStatuses;
    const std::int64_t closed = _records.count(projects, placed);
    return Json { { "pieces_count", 0 }, { "available_pieces_count", 0 }, { "projects_count", all },
        { "active_projects_count", all - closed }, { "scheduled_activities_count", 0 } };
}

// Works on its own copy, so neither the counts nor a composed address line is stored. A
// full_address kept as null counts as given and is not replaced.
Json Facilities::withStats(std::int64_t companyId, Json facility)
{
    // A facility whose writer gave no address line of its own shows one made from its parts.
    if (!facility.contains("full_address"))
        facility["full_address"] = facilityAddressText(facility);
    facility["stats"] = stats(companyId, recordId(facility));
    return facility;
}

Response Facilities::list(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const QString active = request.queryValue(u"active"_s).toLower();
    std::vector<Json> kept;
    for (Json facility : _records.list(facilitiesOf(companyId), wholeCollection()).items) {
        // A facility without the flag counts as active; only an explicit false makes it inactive.
        const bool isActive = facility.value("is_active", true) != false;
        // Any value but "true" and "false", or none, keeps both kinds. Filtering comes before
        // paging, so the total counts only the facilities kept.
        if ((active != u"true" || isActive) && (active != u"false" || !isActive))
            kept.push_back(std::move(facility));
    }
    // The whole list unless a page is asked for, as the company's other lists of settings.
    const auto total = std::int64_t(kept.size());
    const bool paged = request.query.hasQueryItem(u"page"_s);
    const QString asked = request.queryValue(u"per_page"_s);
    // per_page counts only together with page. It is held to 1 to 100: 500 gives 100, and a text
    // that is no number reads as 0 and gives 1. Unpaged, the whole list is one page, of size 1 at
    // least so that the division for last_page holds for an empty list.
    const std::int64_t perPage = paged
        ? std::clamp<std::int64_t>(
            asked.isEmpty() ? kFacilitiesPageSize : asked.toLongLong(), 1, kMaxPage)
        : std::max<std::int64_t>(1, total);
    // Zero, a negative number or a text that is no number gives the first page.
    const std::int64_t page
        = paged ? std::max<std::int64_t>(1, request.queryValue(u"page"_s).toLongLong()) : 1;
    Json list = Json::array();
    // With 32 facilities at 15 a page, page 3 covers indexes 30 and 31, and last_page is (32 + 14)
    // / 15 = 3. A page past the end gives an empty list. Counts are read only for the facilities
    // shown.
    for (std::int64_t i = (page - 1) * perPage; i < std::min(total, page * perPage); ++i)
        list.push_back(withStats(companyId, std::move(kept[std::size_t(i)])));
    Response response = Response::ok(list);
    response.body["meta"] = Json { { "current_page", page },
        { "last_page", std::max<std::int64_t>(1, (total + perPage - 1) / perPage) },
        { "per_page", perPage }, { "total", total } };
    return response;
}

Response Facilities::show(const Session &session, const QString &id)
{
    const std::int64_t companyId = requireCompany(session);
    return Response::ok(
        withStats(companyId, requireRecord(_records, facilitiesOf(companyId), facilityIdOf(id))));
}

Response Facilities::create(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    Json fields = readFields(companyId, request, nullptr);
    // emplace adds a key only when it is missing, so these defaults do not override what the body
    // or readFields set.
    fields.emplace("is_main", false);
    fields.emplace("is_active", true);
    const Json created = _records.insert(facilitiesOf(companyId), fields);
    // The others are cleared after the insert because the new facility's id is known only then.
    if (flagOf(created, "is_main"))
        makeOnlyMain(companyId, recordId(created));
    return Response::ok(withStats(companyId, created), 201);
}

Response Facilities::change(const Session &session, const QString &id, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const std::int64_t facilityId = facilityIdOf(id);
    // Loaded before the body is read: an unknown id is refused first, and the rules in readFields
    // need the stored flags.
    const Json stored = requireRecord(_records, facilitiesOf(companyId), facilityId);
    const Json fields = readFields(companyId, request, &stored);
    const Json changed = *_records.update(facilitiesOf(companyId), facilityId, fields);
    // Also runs when the facility was main already, and then finds no other one to change.
    if (flagOf(changed, "is_main"))
        makeOnlyMain(companyId, facilityId);
    return Response::ok(withStats(companyId, changed));
}

Response Facilities::remove(const Session &session, const QString &id)
{
    const std::int64_t companyId = requireCompany(session);
    const std::int64_t facilityId = facilityIdOf(id);
    const Json stored = requireRecord(_records, facilitiesOf(companyId), facilityId);
    // Checked before unassign, so a refused deletion leaves the projects and members where they
    // were.
    if (flagOf(stored, "is_main"))
        throw facilityRefusal(
            "The main facility cannot be deleted; make another facility the main one "
            "first.");
    unassign(companyId, facilityId);
    _records.remove(facilitiesOf(companyId), facilityId, session.userId);
    return Response::message(u"Facility deleted"_s);
}

Response Facilities::toggleActive(const Session &session, const QString &id)
{
    const std::int64_t companyId = requireCompany(session);
    const std::int64_t facilityId = facilityIdOf(id);
    const Json stored = requireRecord(_records, facilitiesOf(companyId), facilityId);
    if (flagOf(stored, "is_main"))
        throw facilityRefusal("The main facility is always active.");
    // A missing flag reads as active, so the first toggle of such a facility turns it off.
    const bool active = stored.value("is_active", true) != false;
    return Response::ok(withStats(companyId,
        *_records.update(facilitiesOf(companyId), facilityId, Json { { "is_active", !active } })));
}

Response Facilities::setMain(const Session &session, const QString &id)
{
    const std::int64_t companyId = requireCompany(session);
    const std::int64_t facilityId = facilityIdOf(id);
    // The record itself is not needed, but the check is: without it an unknown id would take the
    // flag from the present main facility and give it to none.
    requireRecord(_records, facilitiesOf(companyId), facilityId);
    makeOnlyMain(companyId, facilityId);
    return Response::ok(withStats(companyId,
        *_records.update(facilitiesOf(companyId), facilityId,
            Json { { "is_main", true }, { "is_active", true } })));
}

Response Facilities::consolidatedReport(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    Json rows = Json::array();
    std::int64_t projects = 0;
    std::int64_t activeProjects = 0;
    for (const Json &facility : _records.list(facilitiesOf(companyId), wholeCollection()).items) {
        // Read into the totals before being moved into the row. The totals add up the facilities'
        // own counts, so a project placed in no facility is not in them.
        Json counts = stats(companyId, recordId(facility));
        projects += counts["projects_count"].get<std::int64_t>();
        activeProjects += counts["active_projects_count"].get<std::int64_t>();
        rows.push_back(Json { { "id", facility["id"] }, { "name", facility.value("name", "") },
            { "code", facility.value("code", Json()) }, { "is_main", flagOf(facility, "is_main") },
            { "stats", std::move(counts) } });
    }
    return Response::ok(Json { { "total_facilities", rows.size() }, { "facilities", rows },
        { "totals",
            Json { { "pieces_count", 0 }, { "available_pieces_count", 0 },
                { "projects_count", projects }, { "active_projects_count", activeProjects } } } });
}

} // namespace backend
