/*
 * Serves a company's departments from two places: the department records, and the memberships
 * table, where each member's details carry a department_id. Create and change check the body with
 * readFields, split off member_ids for placeMembers and store the rest as the record. Replies that
 * show a department go through withPeople, which reads the members back from the memberships, so
 * those rows and not the record decide who belongs.
 */
#include "backend/company/departments.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/people.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// list takes no paging from the request, so this is the limit it puts in its query.
constexpr std::int64_t kAllDepartments = 1000;

// Text that is no id gets the same not-found answer as an id without a record.
std::int64_t departmentIdOf(const QString &text)
{
    const auto id = parseId(text);
    if (!id)
        throw ApiError::notFound();
    return *id;
}

} // namespace

// Copies only the keys it knows, so anything else in the body is ignored. A missing key stays
// missing in the result, which lets change leave the stored value alone; only a create insists on
// the name.
Json Departments::readFields(std::int64_t companyId, const Request &request, bool creating)
{
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    Json fields = Json::object();
    if (creating || body.contains("name")) {
        if (const auto name = reader.requiredText("name"))
            fields["name"] = *name;
    }
    // An empty outer optional leaves the field out; an empty inner one stores null, which clears
    // the description.
    if (const auto description = reader.optionalText("description"))
        fields["description"] = *description ? Json(**description) : Json(nullptr);
    static const QRegularExpression colour(u"^#[0-9A-Fa-f]{6}$"_s);
    // Null is refused here, unlike for the lists below: #2196F3 passes, while null and #FFF fail.
    if (const auto color = body.find("color"); color != body.end()) {
        if (!color->is_string()
            || !colour.match(QString::fromStdString(color->get<std::string>())).hasMatch())
            reader.fail("color", "The color must be a colour such as #2196F3.");
        else
            fields["color"] = *color;
    }
    // Null counts as not sent, but an empty list is kept: on a change, member_ids [] takes
    // everyone out and null moves nobody.
    for (const char *key : { "activity_types", "member_ids", "role_ids" }) {
        const auto list = body.find(key);
        if (list == body.end() || list->is_null())
            continue;
        if (!list->is_array())
            reader.fail(key, std::string("The ") + key + " must be a list.");
        else
            fields[key] = *list;
    }
    // Each id is looked up in this company's own scope, so a role that exists only in another
    // company is refused.
    if (fields.contains("role_ids")) {
        for (const Json &role : fields["role_ids"]) {
            const auto roleId = parseId(QString::fromStdString(idText(role)));
            if (!roleId || !_records.find({ companyId, "companies/roles", companyId }, *roleId))
                reader.fail("role_ids", "Each role must be one of the company's roles.");
        }
    }
    // Any value other than true or false is stored as null, without an error.
    for (const char *key : { "require_clock_photo", "require_clock_justification" }) {
        if (const auto found = body.find(key); found != body.end())
            fields[key] = found->is_boolean() ? *found : Json(nullptr);
    }
    if (const auto shown = reader.optionalBool("show_in_filters"))
        fields["show_in_filters"] = *shown;
    // Thrown only after the last check, so one answer carries the faults of all fields, and before
    // the callers have written anything.
    reader.throwIfFailed();
    return fields;
}

// The listed members belong to the department from now on; members no longer listed leave it.
void Departments::placeMembers(
    std::int64_t companyId, std::int64_t departmentId, const Json &memberIds)
{
    // The id is stored as text; the CAST in the queries lets them match an id held as a JSON
    // number too.
    const std::string id = std::to_string(departmentId);
    // Everyone leaves before the listed members join; the other way round, the new members would
    // be cleared again. With members 1 and 2 and the list [2, 3], both 1 and 2 are cleared, then 2
    // and 3 are set.
    auto leave = _db.prepare(
        "UPDATE memberships SET details = json_remove(details, '$.department_id') "
        "WHERE company_id = ? AND CAST(json_extract(details, '$.department_id') AS TEXT) = ?");
    leave.bind(1, companyId).bind(2, id).run();
    for (const Json &member : memberIds) {
        // json_set on a NULL gives NULL, hence the COALESCE for a membership without details. A
        // membership has one department_id, so joining here also leaves any other department. A
        // user without a membership in the company matches no row and is passed over.
        auto join
            = _db.prepare("UPDATE memberships SET details = json_set(COALESCE(details, '{}'), "
                          "'$.department_id', ?) WHERE company_id = ? AND user_id = ?");
        join.bind(1, id).bind(2, companyId).bind(3, idText(member)).run();
    }
}

Json Departments::withPeople(std::int64_t companyId, Json department)
{
    const std::string id = idText(department["id"]);
    Json members = Json::array();
    auto read = _db.prepare(
        "SELECT user_id FROM memberships WHERE company_id = ? "
        "AND CAST(json_extract(details, '$.department_id') AS TEXT) = ? ORDER BY user_id");
    read.bind(1, companyId).bind(2, id);
    // The ids are gathered first, so findPerson starts its own lookups only once this read is
    // through.
    std::vector<std::int64_t> userIds;
    while (read.step())
        userIds.push_back(read.integer(0));
    read.run();
    for (const std::int64_t userId : userIds) {
        // An id without a person is skipped, and members_count counts only the people shown.
        if (const auto person = findPerson(_db, userId)) {
            Json member = person->toJson();
            member["id"] = std::to_string(userId);
            members.push_back(std::move(member));
        }
    }
    Json roles = Json::array();
    for (const Json &role : department.value("role_ids", Json::array())) {
        const auto roleId = parseId(QString::fromStdString(idText(role)));
        const auto found = roleId
            ? _records.find({ companyId, "companies/roles", companyId }, *roleId)
            : std::nullopt;
        // A role that can no longer be found is left out of the reply, though its id stays in the
        // record.
        if (found) {
            // A role without an is_system mark counts as custom.
            roles.push_back(
                Json { { "id", (*found)["id"] }, { "name", found->value("name", std::string()) },
                    { "description", found->value("description", Json()) },
                    { "is_custom", found->value("is_system", false) != true } });
        }
    }
    department["members"] = members;
    department["members_count"] = members.size();
    department["roles"] = roles;
    // The members list takes the place of these ids in the reply.
    department.erase("member_ids");
    return department;
}

Response Departments::list(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    ListQuery query;
    query.limit = kAllDepartments;
    Json list = Json::array();
    for (Json department : _records.list(scopeOf(companyId, "departments"), query).items)
        list.push_back(withPeople(companyId, std::move(department)));
    return Response::ok(list);
}

Response Departments::create(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    Json fields = readFields(companyId, request, true);
    // Taken out before the insert, because members are kept in the memberships and not in the
    // record.
    const Json memberIds = fields.value("member_ids", Json::array());
    fields.erase("member_ids");
    if (!fields.contains("color"))
        fields["color"] = "#2196F3";
    // emplace adds a key only when it is missing, so values from the body stand.
    fields.emplace("activity_types", Json::array());
    fields.emplace("show_in_filters", true);
    fields["is_active"] = true;
    const Json created = _records.insert(scopeOf(companyId, "departments"), fields);
    const auto id = parseId(QString::fromStdString(idText(created["id"])));
    // Has to follow the insert, which gives the department its id.
    placeMembers(companyId, *id, memberIds);
    return Response::ok(withPeople(companyId, created), 201);
}

Response Departments::show(const Session &session, const QString &id)
{
    const std::int64_t companyId = requireCompany(session);
    return Response::ok(withPeople(
        companyId, requireRecord(_records, scopeOf(companyId, "departments"), departmentIdOf(id))));
}

Response Departments::change(const Session &session, const QString &id, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const std::int64_t departmentId = departmentIdOf(id);
    // Checked before the body is read and before any membership moves, so an unknown department
    // changes nothing. The update below relies on it when it dereferences its result.
    requireRecord(_records, scopeOf(companyId, "departments"), departmentId);
    Json fields = readFields(companyId, request, false);
    const auto memberIds = fields.find("member_ids");
    if (memberIds != fields.end()) {
        placeMembers(companyId, departmentId, *memberIds);
        fields.erase(memberIds);
    }
    return Response::ok(withPeople(
        companyId, *_records.update(scopeOf(companyId, "departments"), departmentId, fields)));
}

Response Departments::remove(const Session &session, const QString &id)
{
    const std::int64_t companyId = requireCompany(session);
    const std::int64_t departmentId = departmentIdOf(id);
    requireRecord(_records, scopeOf(companyId, "departments"), departmentId);
    // The empty list only clears, so no membership goes on carrying the id of a removed
    // department.
    placeMembers(companyId, departmentId, Json::array());
    _records.remove(scopeOf(companyId, "departments"), departmentId, session.userId);
    return Response::message(u"Department deleted"_s);
}

} // namespace backend
