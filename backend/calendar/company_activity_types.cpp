/*
 * Lists, creates, changes and removes a company's own activity types, and checks the types that
 * schedule templates name. Creating and changing both run the reference check before anything is
 * written, then store the body's members with the assignee reduced to a user id. Activities and
 * templates refer to a type by its key, so new keys are chosen against the built-in and the
 * company's keys together, and removal first looks for activities that carry the key.
 */
#include "backend/calendar/company_activity_types.h"

#include "backend/calendar/activity_type_keys.h"
#include "backend/company/transition_rules_check.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/references.h"
#include "backend/server/session.h"
#include "backend/team/people.h"

#include <QString>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr const char *kActivityTypes = "company-activity-types";
constexpr qsizetype kLongestTypeKey = 60;

// The name's letters and digits in lower case, accents dropped, other runs as one "_".
std::string keyWordsOf(const std::string &name)
{
    // Form KD also opens compatibility characters, so the ligature "ﬁ" gives "fi". As a whole,
    // "Visita Técnica #2" becomes "visita_tecnica_2": the accent is skipped, and the space and "#"
    // share one "_".
    const QString plain = QString::fromStdString(name).normalized(QString::NormalizationForm_KD);
    QString key;
    for (const QChar c : plain) {
        if (c.isMark())
            continue;
        // Only ASCII letters and digits are kept. A run of others at the start adds nothing,
        // because the key is still empty then.
        if (c.unicode() < 128 && c.isLetterOrNumber())
            key.append(c.toLower());
        else if (!key.isEmpty() && !key.endsWith(u'_'))
            key.append(u'_');
    }
    // The cut can fall just after a "_", so trailing ones are trimmed afterwards. A name without
    // any ASCII letter or digit ends up as "type".
    key = key.left(kLongestTypeKey);
    while (key.endsWith(u'_'))
        key.chop(1);
    return key.isEmpty() ? std::string("type") : key.toStdString();
}

// The members given, the default assignee as a user id.
Json typeFields(const Json &body)
{
    // An assignee that does not read as a user id is stored as null.
    Json fields = Json::object();
    for (const auto &[key, value] : body.items()) {
        if (key != "default_assignee_id")
            fields[key] = value;
        else if (const auto user = referencedId(value))
            fields[key] = *user;
        else
            fields[key] = nullptr;
    }
    return fields;
}

} // namespace

Json CompanyActivityTypes::shown(Json type)
{
    // The name is looked up for each answer, so it follows a renamed person; it is null without an
    // assignee or when the person is not found.
    const auto user = referencedId(type.value("default_assignee_id", Json()));
    const auto person = user ? findPerson(_db, *user) : std::nullopt;
    type["default_assignee_name"] = person ? Json(person->name) : Json();
    return type;
}

Response CompanyActivityTypes::list(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    Json list = Json::array();
    for (Json type : _records.list(scopeOf(companyId, kActivityTypes), wholeCollection()).items)
        list.push_back(shown(std::move(type)));
    return Response::ok(list);
}

void CompanyActivityTypes::checkTemplateSteps(std::int64_t companyId, const Json &body)
{
    const auto items = body.find("items");
    if (items == body.end() || !items->is_array())
        return;
    // Built-in keys and the company's are pooled, with no look at `is_active`, so a template may
    // still name a deactivated type.
    std::set<std::string> known(builtInActivityTypes().begin(), builtInActivityTypes().end());
    for (const Json &type :
        _records.list(scopeOf(companyId, kActivityTypes), wholeCollection()).items)
        known.insert(type.value("key", std::string()));
    FieldErrors errors;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const Json &step = (*items)[i];
        // A step of another shape is the body check's to refuse.
        const auto type = step.is_object() ? step.find("activity_type") : step.end();
        if (type == step.end() || !type->is_string())
            continue;
        if (!known.contains(type->get<std::string>()))
            errors.emplace_back("items." + std::to_string(i) + ".activity_type",
                "The step's type is neither a built-in type nor one of the company's.");
    }
    // Errors are gathered over all steps first, so one answer names each bad step. The index
    // counts from 0: the third step is "items.2.activity_type".
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

std::string CompanyActivityTypes::keyFor(std::int64_t companyId, const std::string &name)
{
    std::set<std::string> taken(builtInActivityTypes().begin(), builtInActivityTypes().end());
    for (const Json &type :
        _records.list(scopeOf(companyId, kActivityTypes), wholeCollection()).items)
        taken.insert(type.value("key", std::string()));
    const std::string words = keyWordsOf(name);
    std::string key = words;
    // The first free number from 2 is taken: with "visit" and "visit_2" in use, the next type
    // named "Visit" gets "visit_3".
    for (int n = 2; taken.contains(key); ++n)
        key = words + "_" + std::to_string(n);
    return key;
}

void CompanyActivityTypes::checkReferences(std::int64_t companyId, const Json &body)
{
    FieldErrors errors;
    if (const auto icon = body.find("icon_name"); icon != body.end() && icon->is_string()) {
        const auto &names = activityIconNames();
        if (std::find(names.begin(), names.end(), icon->get<std::string>()) == names.end())
            errors.emplace_back("icon_name", "The icon is not one of the icons offered.");
    }
    // Null passes, since it clears the assignee. Any other value must read as a user id and belong
    // to a member of this company.
    if (const auto assignee = body.find("default_assignee_id");
        assignee != body.end() && !assignee->is_null()) {
        const auto user = referencedId(*assignee);
        if (!user || !membershipOf(_db, *user, companyId))
            errors.emplace_back(
                "default_assignee_id", "This person is not a member of the company.");
    }
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

Response CompanyActivityTypes::create(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    checkReferences(companyId, body);
    Json fields = Json { { "key", keyFor(companyId, body["name"].get<std::string>()) } };
    fields.update(typeFields(body));
    // `emplace` leaves a member that is already there, so these defaults fill only what the body
    // left out; a null sent on purpose stays null.
    fields.emplace("color_hex", "#607D8B");
    fields.emplace("icon_name", "event");
    fields.emplace("default_duration_minutes", 60);
    fields.emplace("tracks_time", true);
    fields.emplace("requires_travel", true);
    fields.emplace("default_assignee_id", nullptr);
    fields.emplace("counts_as", Json::array());
    fields.emplace("sort_order", 0);
    fields.emplace("is_active", true);
    return Response::ok(shown(_records.insert(scopeOf(companyId, kActivityTypes), fields)), 201);
}

Response CompanyActivityTypes::change(
    const Session &session, std::int64_t typeId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    // The type has to be established first: the update's result below is dereferenced without a
    // test.
    requireRecord(_records, scopeOf(companyId, kActivityTypes), typeId);
    const Json body = parseObjectBody(request.body);
    checkReferences(companyId, body);
    return Response::ok(
        shown(*_records.update(scopeOf(companyId, kActivityTypes), typeId, typeFields(body))));
}

Response CompanyActivityTypes::remove(const Session &session, std::int64_t typeId)
{
    const std::int64_t companyId = requireCompany(session);
    const RecordScope scope = scopeOf(companyId, kActivityTypes);
    const Json type = requireRecord(_records, scope, typeId);
    // One activity is enough to decide, so a single record is asked for and no total.
    ListQuery carriers;
    carriers.equals.emplace_back("type", type.value("key", std::string()));
    carriers.limit = 1;
    carriers.counted = false;
    if (!_records.list(scopeOf(companyId, "activities"), carriers).items.empty()) {
        Response response
            = Response::ok(shown(*_records.update(scope, typeId, Json { { "is_active", false } })));
        response.body["message"]
            = "Activities of this type exist, so it was deactivated instead of deleted.";
        return response;
    }
    _records.remove(scope, typeId, session.userId);
    // The key comes from the copy read before the removal, as the record is gone by now.
    dropRulesOfActivityType(_db, companyId, type.value("key", std::string()));
    return Response::message(u"Activity type deleted"_s);
}

} // namespace backend
