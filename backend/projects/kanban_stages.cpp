/*
 * Serves a company's kanban stages and keeps whatever refers to them consistent. Writes are
 * checked in full first, then reduced to the members a client may set, then stored with the slug,
 * order and saver worked out here. Whenever a stage goes away, `forgetStage` takes it out of the
 * other stages' transitions, and `moveCards` carries projects and phases over when one stage
 * stands in for another. `reset` and `restore` are linked through the `replaced_by` member, which
 * lets a replaced stage return with its projects.
 */
#include "backend/projects/kanban_stages.h"

#include "backend/company/transition_rules_check.h"
#include "backend/projects/fixed_stage.h"
#include "backend/projects/stage_action_checks.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"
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
// One read takes at most this many records, so the sorting and placing below work on that many
// stages.
constexpr std::int64_t kStagesRead = 1000;

struct ActionWords {
    const char *name;
    const char *description;
};

// `key` serves twice: as the member name in the catalogue sent to clients and as the `type`
// accepted in a stage's `auto_actions`. The order of `words` must match the language index chosen
// in `actionTypeCatalogue`.
struct ActionTypeEntry {
    const char *key;
    const char *icon;
    // In English, Portuguese and Spanish.
    ActionWords words[3];
};

// The automatic actions a stage can carry; the client names them by these keys.
const ActionTypeEntry kActionTypes[] = {
    { "notify_client", "email",
        { { "Notify client", "Send the client an e-mail when the project enters the stage." },
            { "Notificar cliente",
                "Enviar um e-mail ao cliente quando o projeto entrar na etapa." },
            { "Notificar al cliente",
                "Enviar un correo al cliente cuando el proyecto entra en la etapa." } } },
    { "send_email", "send",
        { { "Send e-mail", "Send an e-mail from a workflow template." },
            { "Enviar e-mail", "Enviar um e-mail a partir de um modelo do fluxo de trabalho." },
            { "Enviar correo", "Enviar un correo desde una plantilla del flujo de trabajo." } } },
    { "notify_team", "notifications",
        { { "Notify team", "Notify team members by role when the project enters the stage." },
            { "Notificar equipe",
                "Notificar membros da equipe por função quando o projeto entrar na etapa." },
            { "Notificar al equipo",
                "Notificar a los miembros del equipo por rol cuando el proyecto entra en la "
                "etapa." } } },
    { "create_activity", "event",
        { { "Schedule activity", "Schedule an activity a number of days ahead." },
            { "Agendar atividade", "Agendar uma atividade para daqui a alguns dias." },
            { "Programar actividad", "Programar una actividad con unos días de antelación." } } },
    { "update_field", "edit",
        { { "Update field", "Set a field of the project." },
            { "Atualizar campo", "Definir um campo do projeto." },
            { "Actualizar campo", "Establecer un campo del proyecto." } } },
    { "request_review", "star",
        { { "Request review", "Ask the client for a review." },
            { "Pedir avaliação", "Pedir uma avaliação ao cliente." },
            { "Solicitar reseña", "Pedir una reseña al cliente." } } },
    { "send_contract", "description",
        { { "Send contract", "Send the client a contract from a template." },
            { "Enviar contrato", "Enviar ao cliente um contrato a partir de um modelo." },
            { "Enviar contrato", "Enviar al cliente un contrato desde una plantilla." } } },
    { "create_task", "task_alt",
        { { "Create task", "Create a task with a due date." },
            { "Criar tarefa", "Criar uma tarefa com prazo." },
            { "Crear tarea", "Crear una tarea con fecha de vencimiento." } } },
    { "request_deposit", "payments",
        { { "Request deposit", "Ask the client for the quote's deposit." },
            { "Solicitar sinal", "Pedir ao cliente o sinal do orçamento." },
            { "Solicitar anticipo", "Pedir al cliente el anticipo del presupuesto." } } },
};

// The comparison is exact, so "Send_Email" is not a known type.
bool isActionType(const std::string &type)
{
    return std::any_of(std::begin(kActionTypes), std::end(kActionTypes),
        [&type](const ActionTypeEntry &entry) { return type == entry.key; });
}

Json actionTypeCatalogue(const std::string &locale)
{
    // Only the start of the locale counts: "pt-BR" gives 1, "es-MX" gives 2, and anything else, an
    // empty locale included, falls back to 0 for English.
    const int language = locale.starts_with("pt") ? 1 : locale.starts_with("es") ? 2 : 0;
    Json catalogue = Json::object();
    for (const ActionTypeEntry &entry : kActionTypes) {
        const ActionWords &words = entry.words[language];
        catalogue[entry.key] = Json { { "name", words.name }, { "description", words.description },
            { "icon", entry.icon }, { "config_fields", Json::object() } };
    }
    return catalogue;
}

// Goes by the two flags alone, with an absent flag read as false; the slug plays no part. This
// decides where `create` places a new stage.
bool isClosingStage(const Json &stage)
{
    return stage.value("is_final", false) == true || stage.value("is_cancelled", false) == true;
}

void sortByOrder(std::vector<Json> &stages)
{
    // The sort is stable, so stages sharing a `sort_order` keep the order in which they were read;
    // an absent order counts as 0.
    std::stable_sort(stages.begin(), stages.end(), [](const Json &a, const Json &b) {
        return a.value("sort_order", std::int64_t(0)) < b.value("sort_order", std::int64_t(0));
    });
}

// "Site visit" -> "site_visit".
std::string stageSlugOf(const std::string &name)
{
    std::string slug;
    for (const char c : name) {
        // The cast matters: std::isalnum has undefined behaviour for a negative char, which bytes
        // of UTF-8 text can be.
        const auto byte = static_cast<unsigned char>(c);
        // Runs of other bytes collapse into one underscore, and none is put at the start: "  Site
        // -- visit!" becomes "site_visit_" here and loses the last underscore below. Bytes outside
        // ASCII count as separators too, so "Orçado" becomes "or_ado".
        if (std::isalnum(byte) && byte < 0x80)
            slug += char(std::tolower(byte));
        else if (!slug.empty() && slug.back() != '_')
            slug += '_';
    }
    while (!slug.empty() && slug.back() == '_')
        slug.pop_back();
    // A name without any ASCII letter or digit leaves nothing, so it gets "stage"; longer slugs
    // are cut to 48 characters.
    return slug.empty() ? std::string("stage") : slug.substr(0, 48);
}

// An absent flag passes, so partial updates work, but an explicit null is refused.
void checkFlag(const Json &body, const char *key)
{
    const auto found = body.find(key);
    if (found != body.end() && !found->is_boolean())
        throw refusal(key, std::string("The field ") + key + " must be true or false.");
}

// Absent members pass, and null passes only where `nullable` allows it. An empty text is refused
// in either case.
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
    // The pattern is static so that it is compiled once. "#2196F3" passes, while the short form
    // "#FFF" does not.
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
    // Null passes as "no limit". Zero passes the check below as well and is turned into null by
    // `writableMembers`.
    if (found == body.end() || found->is_null())
        return;
    if (!found->is_number_integer() || found->get<std::int64_t>() < 0)
        throw refusal("wip_limit", "The WIP limit must be a whole number of at least 0.");
}

// Checks the list and the type names only; the settings inside each action are left to
// `checkActionSettings`, which runs after this.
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

// Copies the raw values without checking them, so `checkStageFields` has to run first. Because
// slug, `sort_order`, `actions_saved_by` and `replaced_by` are not among the writable members, a
// body cannot set them.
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

Response KanbanStages::actionTypes(std::int64_t companyId)
{
    // The locale is the company's, so its members see the same wording whatever language they use
    // themselves.
    return Response::ok(actionTypeCatalogue(companyLocale(_db, companyId)));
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
    // Sorted here because callers depend on board order: `create` takes the last element as the
    // end of the board, and `reorder` keeps unlisted stages in this order.
    sortByOrder(found);
    return found;
}

std::vector<Json> KanbanStages::templates(std::int64_t companyId, const char *collection)
{
    ListQuery query;
    query.limit = kStagesRead;
    std::vector<Json> options;
    for (const Json &stored : _records.list(scopeOf(companyId, collection), query).items) {
        // Only the members needed to pick a template are passed on, so the rest of a stored
        // template is not sent.
        options.push_back(Json { { "id", stored.value("id", Json()) },
            { "slug", textOf(stored, "slug") }, { "name", textOf(stored, "name") },
            { "trigger_event", stored.value("trigger_event", Json()) } });
    }
    return options;
}

// With `except` set, the stage of that id does not count as a holder of the slug; without it, a
// single match is enough.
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
    // Counting starts at 2: if "site_visit" is taken, "site_visit_2" is tried, then
    // "site_visit_3", until one is free.
    for (int suffix = 2; slugTaken(companyId, slug); ++suffix)
        slug = base + "_" + std::to_string(suffix);
    return slug;
}

// Throws on the first member that does not fit and changes nothing, so callers run it before any
// write. Absent members are accepted, which lets `create` and `update` share it.
void KanbanStages::checkStageFields(const Session &session, const Json &body)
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
    // Comes after `checkAutoActions`, so the settings are examined only once the list is known to
    // hold objects with known types.
    if (const auto actions = body.find("auto_actions"); actions != body.end())
        checkActionSettings(_db, _records, session, *actions);
}

// Gives the transitions to store. With stage 3 live and stage 7 deleted, ["3", "7"] becomes ["3"],
// whereas an id that belongs to neither group is refused.
Json KanbanStages::liveTransitions(std::int64_t companyId, const Json &transitions)
{
    // Null is handed back as it is and so stays distinct from an empty list.
    if (transitions.is_null())
        return transitions;
    if (!transitions.is_array())
        throw refusal("allowed_transitions", "The allowed transitions must be a list or null.");
    const RecordScope scope = scopeOf(companyId, kStageCollection);
    std::set<std::int64_t> deleted;
    for (const Json &stage : stages(companyId, true))
        deleted.insert(recordId(stage));
    // The designer sends back what it does not show: a stage deleted since names nothing.
    Json live = Json::array();
    for (const Json &target : transitions) {
        const auto targetId = target.is_string()
            ? parseId(QString::fromStdString(target.get<std::string>()))
            : std::nullopt;
        // This test must come before the lookup below, which would otherwise refuse a stage that
        // was merely deleted.
        if (targetId && deleted.contains(*targetId))
            continue;
        // A target that is not a string has no `targetId` here, so the number 3 is refused while
        // "3" is accepted.
        if (!targetId || !_records.find(scope, *targetId))
            throw refusal("allowed_transitions", "Each allowed transition must name a stage.");
        live.push_back(target);
    }
    return live;
}

// Clears what still points at a stage that has gone. Callers remove the stage first: while it is
// live, it would itself count as a holder of its slug and its rules would stay on.
void KanbanStages::forgetStage(std::int64_t companyId, const Json &gone)
{
    const RecordScope scope = scopeOf(companyId, kStageCollection);
    // Transitions hold ids as strings, so the id is compared as a JSON string; a JSON number would
    // match none of them.
    const Json goneId = Json(std::to_string(recordId(gone)));
    for (const Json &stage : stages(companyId, false)) {
        const Json transitions = stage.value("allowed_transitions", Json());
        // Stages with a null list, or one that does not name the lost stage, are skipped and so
        // are not written needlessly.
        if (!transitions.is_array()
            || std::find(transitions.begin(), transitions.end(), goneId) == transitions.end())
            continue;
        Json kept = Json::array();
        for (const Json &target : transitions) {
            if (target != goneId)
                kept.push_back(target);
        }
        _records.update(scope, recordId(stage), Json { { "allowed_transitions", kept } });
    }
    const std::string slug = textOf(gone, "slug");
    // The rules go by slug, not id. If another stage holds the same slug, as after a replacement,
    // they still have a stage to act on and stay on.
    if (!slugTaken(companyId, slug))
        switchOffRulesOfStage(_db, companyId, slug);
}

// Moves the projects and project phases standing in stage `fromId` to stage `to`, within the
// company. It does not remove the stage they leave; callers do that afterwards.
void KanbanStages::moveCards(std::int64_t companyId, std::int64_t fromId, const Json &to)
{
    const std::string from = std::to_string(fromId);
    // The fixed stage depends only on the target, so it is worked out once for all the cards.
    const Json changes { { "kanban_stage_id", std::to_string(recordId(to)) },
        { "stage", fixedStageOf(_records, companyId, to) } };
    for (const char *collection : { "projects", "projects/phases" }) {
        auto held = _db.prepare("SELECT id, parent_id FROM records WHERE company_id = ? "
                                "AND collection = ? AND deleted_at IS NULL "
                                "AND json_extract(data, '$.kanban_stage_id') = ?");
        held.bind(1, companyId).bind(2, std::string(collection)).bind(3, from);
        // Rows are gathered before any is updated, because the update changes the very member the
        // query selects on. The parent id is kept too, as it is part of the scope a record is
        // updated in.
        std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> cards;
        while (held.step())
            cards.emplace_back(
                held.integer(0), held.isNull(1) ? std::nullopt : std::optional(held.integer(1)));
        held.run();
        for (const auto &[id, parent] : cards) {
            Json moved = changes;
            // Phases get the new `kanban_stage_id` only; the fixed `stage` is written to projects
            // alone.
            if (std::string_view(collection) != "projects")
                moved.erase("stage");
            _records.update(RecordScope { companyId, collection, parent }, id, moved);
        }
    }
}

Response KanbanStages::create(const Session &session, const Json &body)
{
    const std::int64_t companyId = requireCompany(session);
    if (!body.contains("name"))
        throw refusal("name", "The name is required.");
    // Also guarantees that the name is a non-empty string, which the conversion to std::string
    // just below relies on.
    checkStageFields(session, body);
    // These are the defaults for whatever the body leaves out; the given members are laid over
    // them next. The slug comes from the name and is not among the members a body can override.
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
    // Replaces the raw list copied from the body a moment ago with the checked one.
    if (body.contains("allowed_transitions"))
        fields["allowed_transitions"] = liveTransitions(companyId, body["allowed_transitions"]);
    // The saver is noted only when the body carries actions, so a stage left with the default
    // empty list names nobody.
    if (body.contains("auto_actions"))
        fields["actions_saved_by"] = std::to_string(session.userId);
    // A working stage goes before the closing ones, which end the board; a closing one, last.
    const RecordScope scope = scopeOf(companyId, kStageCollection);
    const std::vector<Json> existing = stages(companyId, false);
    // The end of the board: one past the last stage's order, or 0 on an empty board.
    std::int64_t place = existing.empty()
        ? std::int64_t(0)
        : existing.back().value("sort_order", std::int64_t(0)) + 1;
    if (!isClosingStage(fields)) {
        const auto firstClosing = std::find_if(existing.begin(), existing.end(), isClosingStage);
        if (firstClosing != existing.end()) {
            // The new stage takes the first closing stage's place, and that stage and those after
            // it move up by one. With lead 0, approved 1, completed 2 and lost 3, the new stage
            // gets 2, completed 3 and lost 4.
            place = firstClosing->value("sort_order", std::int64_t(0));
            for (auto later = firstClosing; later != existing.end(); ++later)
                _records.update(scope, recordId(*later),
                    Json { { "sort_order", later->value("sort_order", std::int64_t(0)) + 1 } });
        }
    }
    fields["sort_order"] = place;
    return Response::ok(_records.insert(scope, fields), 201);
}

// A partial write: members absent from the body keep their stored values. Renaming a stage does
// not change its slug, so whatever goes by the slug keeps working.
Response KanbanStages::update(const Session &session, std::int64_t id, const Json &body)
{
    const std::int64_t companyId = requireCompany(session);
    const RecordScope scope = scopeOf(companyId, kStageCollection);
    // Settles that the stage exists before the body is looked at; the dereference of the update's
    // result at the end relies on it.
    requireRecord(_records, scope, id);
    checkStageFields(session, body);
    Json changes = writableMembers(body);
    if (body.contains("allowed_transitions"))
        changes["allowed_transitions"] = liveTransitions(companyId, body["allowed_transitions"]);
    // Moves no person makes carry the actions out as the member who saved them.
    if (body.contains("auto_actions"))
        changes["actions_saved_by"] = std::to_string(session.userId);
    return Response::ok(*_records.update(scope, id, changes));
}

Response KanbanStages::remove(const Session &session, std::int64_t id)
{
    const std::int64_t companyId = requireCompany(session);
    const RecordScope scope = scopeOf(companyId, kStageCollection);
    // The record is kept in hand because `forgetStage` needs its id and slug after the removal.
    const Json stage = requireRecord(_records, scope, id);
    const auto held = recordsWhere(
        _records, scopeOf(companyId, "projects"), "kanban_stage_id", std::to_string(id));
    // Unlike `reset`, a plain delete has no stage to move projects to, so it refuses while one is
    // still held, and does so before anything is written.
    if (!held.empty()) {
        throw ApiError(422, "stage_has_projects",
            "This stage still holds " + std::to_string(held.size())
                + " project(s). Move them to another stage before deleting it.");
    }
    _records.remove(scope, id, session.userId);
    forgetStage(companyId, stage);
    return Response::message(u"Deleted"_s);
}

Response KanbanStages::restore(std::int64_t companyId, std::int64_t id)
{
    // The search covers deleted stages only, so the id of a live stage answers not found.
    const std::vector<Json> deleted = stages(companyId, true);
    const auto stage = std::find_if(deleted.begin(), deleted.end(),
        [id](const Json &candidate) { return recordId(candidate) == id; });
    if (stage == deleted.end())
        throw ApiError::notFound();
    const RecordScope scope = scopeOf(companyId, kStageCollection);
    const auto holders = recordsWhere(_records, scope, "slug", textOf(*stage, "slug"));
    // A stage a reset replaced comes back in place of its replacement, with its projects.
    const auto replacement = idOf(*stage, "replaced_by");
    // Holders are checked in full before the first write, so a conflict leaves the board as it
    // was. Past this loop, a holder can only be the stage that replaced this one.
    for (const Json &holder : holders) {
        if (!replacement || recordId(holder) != *replacement)
            // The stored stages are in the way, not the request: nothing it holds is refused.
            throw ApiError(409, "slug_taken", "Another stage already uses this stage's slug.");
    }
    // Restored before the cards move, so they are moved to a stage that is live again.
    _records.restore(scope, id);
    // Clears the link, since this stage is no longer replaced by another.
    const Json restored = *_records.update(scope, id, Json { { "replaced_by", nullptr } });
    for (const Json &holder : holders) {
        moveCards(companyId, recordId(holder), restored);
        // The link now points the other way, so the replacement can in turn be restored later and
        // take the cards back.
        _records.update(scope, recordId(holder), Json { { "replaced_by", std::to_string(id) } });
        _records.remove(scope, recordId(holder));
        // By now the restored stage holds the slug, so this drops the replacement from transition
        // lists but leaves the slug's rules on.
        forgetStage(companyId, holder);
    }
    // Read again because `forgetStage` may have edited this stage's own transitions since
    // `restored` was taken.
    return Response::ok(*_records.find(scope, id));
}

// Numbers the stages anew from 0. With stages 1, 2, 3, 4 on the board and a list of 3, 1, the
// result is 3, 1, 2, 4.
Response KanbanStages::reorder(std::int64_t companyId, const Json &body)
{
    const auto ids = body.find("stage_ids");
    if (ids == body.end() || !ids->is_array())
        throw refusal("stage_ids", "The stage ids must be a list.");
    std::vector<Json> current = stages(companyId, false);
    std::vector<std::int64_t> order;
    for (const Json &given : *ids) {
        // Wrapping the value in an object lets `idOf` read it just as it reads ids elsewhere.
        const auto id = idOf(Json { { "id", given } }, "id");
        const bool known = id
            && std::any_of(current.begin(), current.end(),
                [&id](const Json &stage) { return recordId(stage) == *id; });
        // A repeated id is refused, as a stage can have only one place. Nothing has been written
        // yet, so a bad list leaves the old order whole.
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

// Replaces the whole board with freshly seeded stages. The old ones are removed only after the new
// ones exist, so that their projects have somewhere to go.
Response KanbanStages::reset(std::int64_t companyId, const std::string &language)
{
    const RecordScope scope = scopeOf(companyId, kStageCollection);
    // This snapshot has to precede the seeding: it is the only way to tell old stages from new
    // ones, which may share their slugs.
    const std::vector<Json> replaced = stages(companyId, false);
    seedKanbanStages(_records, companyId, language);
    std::vector<Json> seeded;
    for (Json &stage : stages(companyId, false)) {
        // A stage whose id is not in the snapshot is one that was just seeded.
        if (std::none_of(replaced.begin(), replaced.end(),
                [&stage](const Json &old) { return recordId(old) == recordId(stage); }))
            seeded.push_back(std::move(stage));
    }
    const auto defaultStage = std::find_if(seeded.begin(), seeded.end(),
        [](const Json &stage) { return stage.value("is_default", false) == true; });
    for (const Json &old : replaced) {
        // For example, an old "approved" stage hands its cards to the new "approved", while a
        // "site_visit" without a seeded namesake hands them to the default stage.
        const auto same = std::find_if(seeded.begin(), seeded.end(),
            [&old](const Json &stage) { return textOf(stage, "slug") == textOf(old, "slug"); });
        // Every project keeps to the board: the new stage of its stage's slug, else the default.
        const auto to = same != seeded.end() ? same : defaultStage;
        if (to != seeded.end())
            moveCards(companyId, recordId(old), *to);
        // Only a stage of the same slug is recorded as the replacement. `restore` reads this link
        // to know which holder of the slug may give way.
        if (same != seeded.end())
            _records.update(
                scope, recordId(old), Json { { "replaced_by", std::to_string(recordId(*same)) } });
        _records.remove(scope, recordId(old));
        // With a namesake seeded, the slug lives on and its rules stay; without one, the rules and
        // transitions that name the old stage are cleared.
        if (same == seeded.end())
            forgetStage(companyId, old);
    }
    // Read afresh, as the stages gathered above predate the removals.
    return Response::ok(Json(stages(companyId, false)));
}

} // namespace backend
