#include "backend/projects/kanban_stages.h"

#include "backend/projects/stage_action_checks.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/seeds.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr const char *kStageCollection = "kanban-stages";
constexpr std::int64_t kStagesRead = 1000;

struct ActionTypeEntry {
    const char *key;
    const char *name;
    const char *description;
    const char *icon;
};

// The automatic actions a stage can carry; the client names them by these keys.
const ActionTypeEntry kActionTypes[] = {
    { "notify_client", "Notify client",
        "Send the client an e-mail when the project enters the stage.", "email" },
    { "send_email", "Send e-mail", "Send an e-mail from a workflow template.", "send" },
    { "notify_team", "Notify team",
        "Notify team members by role when the project enters the stage.", "notifications" },
    { "create_activity", "Schedule activity", "Schedule an activity a number of days ahead.",
        "event" },
    { "update_field", "Update field", "Set a field of the project.", "edit" },
    { "request_review", "Request review", "Ask the client for a review.", "star" },
    { "send_contract", "Send contract", "Send the client a contract from a template.",
        "description" },
    { "create_task", "Create task", "Create a task with a due date.", "task_alt" },
    { "request_deposit", "Request deposit", "Ask the client for the quote's deposit.", "payments" },
};

bool isActionType(const std::string &type)
{
    return std::any_of(std::begin(kActionTypes), std::end(kActionTypes),
        [&type](const ActionTypeEntry &entry) { return type == entry.key; });
}

Json actionTypeCatalogue()
{
    Json catalogue = Json::object();
    for (const ActionTypeEntry &entry : kActionTypes) {
        catalogue[entry.key] = Json { { "name", entry.name }, { "description", entry.description },
            { "icon", entry.icon }, { "config_fields", Json::object() } };
    }
    return catalogue;
}

void sortByOrder(std::vector<Json> &stages)
{
    std::stable_sort(stages.begin(), stages.end(), [](const Json &a, const Json &b) {
        return a.value("sort_order", std::int64_t(0)) < b.value("sort_order", std::int64_t(0));
    });
}

// "Site visit" -> "site_visit".
std::string stageSlugOf(const std::string &name)
{
    std::string slug;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) && byte < 0x80)
            slug += char(std::tolower(byte));
        else if (!slug.empty() && slug.back() != '_')
            slug += '_';
    }
    while (!slug.empty() && slug.back() == '_')
        slug.pop_back();
    return slug.empty() ? std::string("stage") : slug.substr(0, 48);
}

void checkFlag(const Json &body, const char *key)
{
    const auto found = body.find(key);
    if (found != body.end() && !found->is_boolean())
        throw refusal(key, std::string("The field ") + key + " must be true or false.");
}

void checkText(const Json &body, const char *key, bool nullable, std::size_t maxLength)
{
    const auto found = body.find(key);
    if (found == body.end() || (nullable && found->is_null()))
        return;
    if (!found->is_string() || found->get<std::string>().empty()
        || found->get<std::string>().size() > maxLength)
        throw refusal(key,
            std::string("The field ") + key + " must be a text of 1 to " + std::to_string(maxLength)
                + " characters.");
}

void checkColour(const Json &body)
{
    static const QRegularExpression kColour(u"^#[0-9A-Fa-f]{6}$"_s);
    const auto found = body.find("color_hex");
    if (found == body.end())
        return;
    if (!found->is_string()
        || !kColour.match(QString::fromStdString(found->get<std::string>())).hasMatch())
        throw refusal("color_hex", "The colour must be given as #RRGGBB.");
}

void checkWipLimit(const Json &body)
{
    const auto found = body.find("wip_limit");
    if (found == body.end() || found->is_null())
        return;
    if (!found->is_number_integer() || found->get<std::int64_t>() < 0)
        throw refusal("wip_limit", "The WIP limit must be a whole number of at least 0.");
}

void checkAutoActions(const Json &body)
{
    const auto found = body.find("auto_actions");
    if (found == body.end())
        return;
    if (!found->is_array())
        throw refusal("auto_actions", "The automatic actions must be a list.");
    for (const Json &action : *found) {
        if (!action.is_object() || !action.contains("type") || !action["type"].is_string()
            || !isActionType(action["type"].get<std::string>()))
            throw refusal("auto_actions", "Each automatic action needs a known type.");
    }
}

// The members a client may set on a stage; anything else in a body is not stored.
const char *const kWritableMembers[] = { "name", "color_hex", "icon_name", "is_default", "is_final",
    "is_cancelled", "is_active", "is_visible_on_board", "wip_limit", "stage_role",
    "allowed_transitions", "auto_actions", "requirements" };

Json writableMembers(const Json &body)
{
    Json changes = Json::object();
    for (const char *key : kWritableMembers) {
        if (const auto found = body.find(key); found != body.end())
            changes[key] = *found;
    }
    // A limit of 0 is no limit, stored as such so that every reader sees one meaning.
    if (const auto limit = changes.find("wip_limit"); limit != changes.end() && *limit == 0)
        *limit = nullptr;
    return changes;
}

} // namespace

Response KanbanStages::list(std::int64_t companyId, bool deleted)
{
    return Response::ok(Json(stages(companyId, deleted)));
}

Response KanbanStages::actionTypes()
{
    return Response::ok(actionTypeCatalogue());
}

Response KanbanStages::templateList(std::int64_t companyId, const char *collection)
{
    return Response::ok(Json(templates(companyId, collection)));
}

Response KanbanStages::show(std::int64_t companyId, std::int64_t id)
{
    return Response::ok(requireRecord(_records, scopeOf(companyId, kStageCollection), id));
}

std::vector<Json> KanbanStages::stages(std::int64_t companyId, bool deleted)
{
    ListQuery query;
    query.deleted = deleted;
    query.limit = kStagesRead;
    std::vector<Json> found = _records.list(scopeOf(companyId, kStageCollection), query).items;
    sortByOrder(found);
    return found;
}

std::vector<Json> KanbanStages::templates(std::int64_t companyId, const char *collection)
{
    ListQuery query;
    query.limit = kStagesRead;
    std::vector<Json> options;
    for (const Json &stored : _records.list(scopeOf(companyId, collection), query).items) {
        options.push_back(Json { { "id", stored.value("id", Json()) },
            { "slug", textOf(stored, "slug") }, { "name", textOf(stored, "name") },
            { "trigger_event", stored.value("trigger_event", Json()) } });
    }
    return options;
}

bool KanbanStages::slugTaken(
    std::int64_t companyId, const std::string &slug, std::optional<std::int64_t> except)
{
    const auto same = recordsWhere(_records, scopeOf(companyId, kStageCollection), "slug", slug);
    return std::any_of(same.begin(), same.end(),
        [except](const Json &stage) { return !except || recordId(stage) != *except; });
}

std::string KanbanStages::uniqueSlug(std::int64_t companyId, const std::string &name)
{
    const std::string base = stageSlugOf(name);
    std::string slug = base;
    for (int suffix = 2; slugTaken(companyId, slug); ++suffix)
        slug = base + "_" + std::to_string(suffix);
    return slug;
}

void KanbanStages::checkStageFields(std::int64_t companyId, const Json &body)
{
    checkText(body, "name", false, 100);
    checkText(body, "icon_name", false, 64);
    checkText(body, "stage_role", true, 64);
    checkColour(body);
    for (const char *flag :
        { "is_default", "is_final", "is_cancelled", "is_active", "is_visible_on_board" })
        checkFlag(body, flag);
    checkWipLimit(body);
    checkAutoActions(body);
    if (const auto actions = body.find("auto_actions"); actions != body.end())
        checkActionSettings(_db, _records, companyId, *actions);
    const auto transitions = body.find("allowed_transitions");
    if (transitions == body.end() || transitions->is_null())
        return;
    if (!transitions->is_array())
        throw refusal("allowed_transitions", "The allowed transitions must be a list or null.");
    const RecordScope scope = scopeOf(companyId, kStageCollection);
    for (const Json &target : *transitions) {
        const auto targetId = target.is_string()
            ? parseId(QString::fromStdString(target.get<std::string>()))
            : std::nullopt;
        if (!targetId || !_records.find(scope, *targetId))
            throw refusal("allowed_transitions", "Each allowed transition must name a stage.");
    }
}

Response KanbanStages::create(std::int64_t companyId, const Json &body)
{
    if (!body.contains("name"))
        throw refusal("name", "The name is required.");
    checkStageFields(companyId, body);
    Json fields { { "name", body["name"] },
        { "slug", uniqueSlug(companyId, body["name"].get<std::string>()) },
        { "color_hex", "#2196F3" }, { "icon_name", "folder" }, { "is_active", true },
        { "is_default", false }, { "is_final", false }, { "is_cancelled", false },
        { "is_visible_on_board", true }, { "allowed_transitions", nullptr },
        { "auto_actions", Json::array() }, { "wip_limit", nullptr }, { "stage_role", nullptr },
        { "requirements", Json::array() } };
    const Json given = writableMembers(body);
    for (const auto &[key, value] : given.items())
        fields[key] = value;
    const std::vector<Json> existing = stages(companyId, false);
    fields["sort_order"] = existing.empty()
        ? std::int64_t(0)
        : existing.back().value("sort_order", std::int64_t(0)) + 1;
    return Response::ok(_records.insert(scopeOf(companyId, kStageCollection), fields), 201);
}

Response KanbanStages::update(std::int64_t companyId, std::int64_t id, const Json &body)
{
    const RecordScope scope = scopeOf(companyId, kStageCollection);
    requireRecord(_records, scope, id);
    checkStageFields(companyId, body);
    return Response::ok(*_records.update(scope, id, writableMembers(body)));
}

Response KanbanStages::remove(const Session &session, std::int64_t id)
{
    const std::int64_t companyId = requireCompany(session);
    const RecordScope scope = scopeOf(companyId, kStageCollection);
    requireRecord(_records, scope, id);
    const auto held = recordsWhere(
        _records, scopeOf(companyId, "projects"), "kanban_stage_id", std::to_string(id));
    if (!held.empty()) {
        throw ApiError(422, "stage_has_projects",
            "This stage still holds " + std::to_string(held.size())
                + " project(s). Move them to another stage before deleting it.");
    }
    _records.remove(scope, id, session.userId);
    return Response::message(u"Deleted"_s);
}

Response KanbanStages::restore(std::int64_t companyId, std::int64_t id)
{
    const std::vector<Json> deleted = stages(companyId, true);
    const auto stage = std::find_if(deleted.begin(), deleted.end(),
        [id](const Json &candidate) { return recordId(candidate) == id; });
    if (stage == deleted.end())
        throw ApiError::notFound();
    if (slugTaken(companyId, textOf(*stage, "slug")))
        throw refusal("slug", "Another stage already uses this stage's slug.");
    const RecordScope scope = scopeOf(companyId, kStageCollection);
    _records.restore(scope, id);
    return Response::ok(*_records.find(scope, id));
}

Response KanbanStages::reorder(std::int64_t companyId, const Json &body)
{
    const auto ids = body.find("stage_ids");
    if (ids == body.end() || !ids->is_array())
        throw refusal("stage_ids", "The stage ids must be a list.");
    std::vector<Json> current = stages(companyId, false);
    std::vector<std::int64_t> order;
    for (const Json &given : *ids) {
        const auto id = idOf(Json { { "id", given } }, "id");
        const bool known = id
            && std::any_of(current.begin(), current.end(),
                [&id](const Json &stage) { return recordId(stage) == *id; });
        if (!known || std::find(order.begin(), order.end(), *id) != order.end())
            throw refusal("stage_ids", "Each id must name one of the company's stages, once.");
        order.push_back(*id);
    }
    // Stages left out of the list follow the listed ones, in their present order.
    for (const Json &stage : current) {
        if (std::find(order.begin(), order.end(), recordId(stage)) == order.end())
            order.push_back(recordId(stage));
    }
    const RecordScope scope = scopeOf(companyId, kStageCollection);
    for (std::size_t index = 0; index < order.size(); ++index)
        _records.update(scope, order[index], Json { { "sort_order", std::int64_t(index) } });
    return Response::ok(Json(stages(companyId, false)));
}

Response KanbanStages::reset(std::int64_t companyId, const std::string &language)
{
    const RecordScope scope = scopeOf(companyId, kStageCollection);
    for (const Json &stage : stages(companyId, false))
        _records.remove(scope, recordId(stage));
    seedKanbanStages(_records, companyId, language);
    return Response::ok(Json(stages(companyId, false)));
}

} // namespace backend
