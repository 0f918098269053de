/*
 * Drives the kanban stage providers and their notifier through an ApiClient whose requests end at
 * a scripted server, so both the requests sent and the state left behind can be checked. A test
 * scripts its replies first, then settles the providers it needs, and the write tests clear the
 * recorded requests before they count. The loading tests cover order, field mapping and replies of
 * the wrong shape. The table of writes runs each call twice, answered once with success and once
 * with a server error, since the list may be read again only after the first. The last two tests
 * check what reaches the caller when a write fails.
 */
#include "../../../core/network/network_fixture.h"

#include "core/errors/app_exception.h"
#include "presentation/common/projects/kanban_stages_provider.h"

#include "support/case_call.h"
#include "support/scripted_server.h"

#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;

namespace kanbanstagesprovidertest {

// Without a sort order the key is left out altogether rather than sent as null, so a loader meets
// a stage that has no such field. The id doubles as name and slug.
Json stageJson(const char *id, std::optional<int> sortOrder = std::nullopt)
{
    Json stage { { "id", id }, { "company_id", "5" }, { "name", id }, { "slug", id } };
    if (sortOrder)
        stage["sort_order"] = *sortOrder;
    return stage;
}

// Wraps the payload in the envelope the loaders unpack; a wrong-shape case changes what sits under
// "data" and leaves the envelope intact.
Json dataReply(Json data)
{
    return Json { { "success", true }, { "data", std::move(data) } };
}

/// The stage holders over the shared client, against the scripted server.
class KanbanStagesState : public nettest::SharedClientTest {
protected:
    // The override has to be in place before a test first reads a stage provider, otherwise that
    // provider would be built on another client. The client and its context come from the base
    // fixture.
    KanbanStagesState()
    {
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
    }

    // Listens before it waits and stores the subscription, so the provider stays in use for the
    // rest of the test and a later reload can be seen. The result may hold a value or an error;
    // only the loading state is waited out. A timeout is recorded as a failure but does not stop
    // the test, so callers still check hasValue or hasError.
    template <typename P> auto settled(const P &provider)
    {
        kept.push_back(container.listen(provider, [](const auto &, const auto &) {}));
        EXPECT_TRUE(testsupport::waitUntil([&] { return !container.read(provider).isLoading(); }));
        return container.read(provider);
    }
    /// How many times `path` was read.
    qsizetype readsOf(const QString &path) const
    {
        // The method is compared as well as the path because creating a stage posts to the very
        // path the list is read from; without that check a create would count as a reload.
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
            [&path](const testsupport::RecordedRequest &r) {
                return r.method == "GET" && r.path == path;
            });
    }
    static QStringList idsOf(const QList<KanbanStage> &stages)
    {
        QStringList ids;
        for (const KanbanStage &stage : stages)
            ids.append(stage.id);
        return ids;
    }

    // Declared in the derived fixture, so the subscriptions are released before the inherited
    // container is destroyed.
    std::vector<state::Subscription> kept;
};

// The holder is checked against the list's value, and the single recorded read shows that it takes
// its stages from the list provider instead of asking the server again.
TEST_F(KanbanStagesState, ListsAreSortedBySortOrderAndTheHolderMirrorsTheList)
{
    // The server's order is c (2), b (1), a (no order) and the expected result is a, b, c: a stage
    // without a sort order goes ahead of one with order 1.
    const Json unordered = Json::array({ stageJson("c", 2), stageJson("b", 1), stageJson("a") });
    server.script(
        "GET", u"/api/v1/kanban-stages"_s, ScriptedReply::json(200, dataReply(unordered)));
    server.script(
        "GET", u"/api/v1/kanban-stages/trashed"_s, ScriptedReply::json(200, dataReply(unordered)));
    const auto list = settled(kanbanStagesListProvider);
    ASSERT_TRUE(list.hasValue());
    EXPECT_EQ(idsOf(list.value()), (QStringList { u"a"_s, u"b"_s, u"c"_s }));
    const auto trashed = settled(trashedKanbanStagesProvider);
    ASSERT_TRUE(trashed.hasValue());
    EXPECT_EQ(idsOf(trashed.value()), (QStringList { u"a"_s, u"b"_s, u"c"_s }));
    const auto mirrored = settled(kanbanStagesProvider);
    ASSERT_TRUE(mirrored.hasValue());
    EXPECT_EQ(mirrored.value(), list.value());
    EXPECT_EQ(readsOf(u"/api/v1/kanban-stages"_s), 1);
}

// Order carries meaning here: the action types must come out as the server lists them, not sorted
// by key.
TEST_F(KanbanStagesState, ActionTypesKeepTheCataloguesOrderAndTemplatesTheirTriggers)
{
    // The Json alias is nlohmann's ordered_json, which keeps insertion order. Plain nlohmann::json
    // would sort the keys and put create_task before notify_team, and the checks by index below
    // would then fail.
    Json types = Json::object();
    types["notify_team"] = Json { { "name", "Notify team" }, { "description", "Tell them" },
        { "icon", "notifications" } };
    types["create_task"] = Json { { "name", "Create task" }, { "description", "A task" },
        { "icon", "task_alt" }, { "config_fields", Json { { "days", "number" } } } };
    server.script("GET", u"/api/v1/kanban-stages/auto-action-types"_s,
        ScriptedReply::json(200, dataReply(types)));
    // The ids run 2 then 1, so the check on index 1 also shows that templates are not sorted by
    // id. The second one has a null trigger.
    server.script("GET", u"/api/v1/kanban-stages/workflow-email-templates"_s,
        ScriptedReply::json(200,
            dataReply(Json::array({ Json { { "id", "2" }, { "slug", "welcome" },
                                        { "name", "Welcome" }, { "trigger_event", "stage" } },
                Json { { "id", "1" }, { "slug", "bye" }, { "name", "Bye" },
                    { "trigger_event", nullptr } } }))));
    const auto loaded = settled(autoActionTypesProvider);
    ASSERT_TRUE(loaded.hasValue());
    ASSERT_EQ(loaded.value().size(), 2);
    EXPECT_EQ(loaded.value().at(0),
        (AutoActionType { u"notify_team"_s, u"Notify team"_s, u"Tell them"_s }));
    EXPECT_EQ(loaded.value().at(1).key, u"create_task"_s);
    const auto templates = settled(workflowEmailTemplatesProvider);
    ASSERT_TRUE(templates.hasValue());
    ASSERT_EQ(templates.value().size(), 2);
    EXPECT_EQ(templates.value().at(0).triggerEvent, u"stage"_s);
    EXPECT_EQ(templates.value().at(1).id, u"1"_s);
    // A null trigger_event is read as an empty string. Qt treats null and empty strings as equal,
    // so this check accepts either.
    EXPECT_EQ(templates.value().at(1).triggerEvent, QString());
}

// Stands in for the provider itself in the case table: settled is a template over the provider's
// type, so the choice is stored as a value and turned into a provider in loadFails.
enum class Loader { Stages, Trashed, ActionTypes, Templates };

struct ShapeCase {
    const char *name;
    Loader loader;
    Json data;
    bool fails;
};

class LoaderShapes : public KanbanStagesState, public testing::WithParamInterface<ShapeCase> {
protected:
    // Settles just the chosen provider, so a case is judged by one loader even though the other
    // paths are scripted too. A load that never finishes is reported by settled. The return after
    // the switch is there for a value outside the enumerators.
    bool loadFails(Loader loader)
    {
        switch (loader) {
        case Loader::Stages:
            return settled(kanbanStagesListProvider).hasError();
        case Loader::Trashed:
            return settled(trashedKanbanStagesProvider).hasError();
        case Loader::ActionTypes:
            return settled(autoActionTypesProvider).hasError();
        case Loader::Templates:
            return settled(workflowEmailTemplatesProvider).hasError();
        }
        return false;
    }
};

// All four paths answer with the same payload, which spares the table from naming the path that
// belongs to each loader.
TEST_P(LoaderShapes, AReplyOfTheWrongShapeLeavesTheLoaderFailed)
{
    const ShapeCase &c = GetParam();
    const Json reply = dataReply(c.data);
    for (const QString &path : { u"/api/v1/kanban-stages"_s, u"/api/v1/kanban-stages/trashed"_s,
             u"/api/v1/kanban-stages/auto-action-types"_s,
             u"/api/v1/kanban-stages/workflow-email-templates"_s })
        server.script("GET", path, ScriptedReply::json(200, reply));
    EXPECT_EQ(loadFails(c.loader), c.fails);
}

// Starts from an entry that loads and lays the given keys over it, so a case differs from a good
// entry in one field. For example { "icon": null } replaces "event" and leaves name and
// description alone, while an empty object changes nothing. A null stays in the entry as a null;
// it does not remove the key.
Json actionType(Json more)
{
    Json type { { "name", "N" }, { "description", "D" }, { "icon", "event" } };
    for (const auto &[key, value] : more.items())
        type[key] = value;
    return Json { { "create_activity", type } };
}

// Stages need an array and action types an object, so the empty array passes for the first and
// fails for the second. One bad element fails the whole load instead of being skipped.
// config_fields may be missing, but if present it may not be a list.
INSTANTIATE_TEST_SUITE_P(KanbanStagesState, LoaderShapes,
    testing::Values(ShapeCase { "empty_stage_list", Loader::Stages, Json::array(), false },
        ShapeCase { "stages_as_object", Loader::Stages, Json::object(), true },
        ShapeCase { "stage_not_an_object", Loader::Stages, Json::array({ 3 }), true },
        ShapeCase { "trashed_as_object", Loader::Trashed, Json::object(), true },
        ShapeCase { "action_types_as_list", Loader::ActionTypes, Json::array(), true },
        ShapeCase { "action_type_without_icon", Loader::ActionTypes,
            actionType(Json { { "icon", nullptr } }), true },
        ShapeCase { "action_type_without_name", Loader::ActionTypes,
            actionType(Json { { "name", 4 } }), true },
        ShapeCase { "config_fields_as_list", Loader::ActionTypes,
            actionType(Json { { "config_fields", Json::array() } }), true },
        ShapeCase {
            "config_fields_absent", Loader::ActionTypes, actionType(Json::object()), false },
        ShapeCase { "template_without_slug", Loader::Templates,
            Json::array({ Json { { "id", "1" }, { "name", "A" } } }), true }),
    [](const testing::TestParamInfo<ShapeCase> &info) { return info.param.name; });

// One notifier call with the request it must produce. The lambda hides the differing argument and
// result types of the calls behind a plain success flag.
struct WriteCase {
    const char *name;
    // Runs the write and tells whether it reported success.
    testsupport::CaseCall<bool(KanbanStagesNotifier &)> write;
    QByteArray method;
    QString path;
    std::optional<Json> body; // none: the request has no body
    // Restoring is the one case that sets this, as it takes a stage out of the trash. For the
    // other writes the test expects the trashed list not to be read again, deleting included.
    bool refreshesTrash = false;
};

class StageWrites : public KanbanStagesState, public testing::WithParamInterface<WriteCase> { };

// Two replies are scripted for the same method and path: the first write gets the 200 and the
// second the 500. The order of the two script calls therefore decides which half of the test sees
// which reply.
TEST_P(StageWrites, SendTheirRequestAndReloadOnlyAfterSuccess)
{
    const WriteCase &c = GetParam();
    server.script("GET", u"/api/v1/kanban-stages"_s,
        ScriptedReply::json(200, dataReply(Json::array({ stageJson("7", 1) }))));
    server.script("GET", u"/api/v1/kanban-stages/trashed"_s,
        ScriptedReply::json(200, dataReply(Json::array())));
    server.script(c.method, c.path, ScriptedReply::json(200, dataReply(stageJson("8", 2))));
    server.script(c.method, c.path, ScriptedReply::json(500, Json { { "message", "down" } }));
    // Both lists are loaded and listened to before the write, so that a refresh shows up as a new
    // request. Clearing the record afterwards drops these first reads, and the counts below start
    // from zero.
    settled(kanbanStagesProvider);
    settled(trashedKanbanStagesProvider);
    const auto notifier = container.notifier(kanbanStagesProvider);
    server.clearRequests();

    EXPECT_TRUE(c.write(*notifier));
    ASSERT_FALSE(server.requests().isEmpty());
    // Taken as a copy, so it does not depend on the server's list, which grows when the reload
    // arrives. The write has to be the first request; the reads follow it.
    const testsupport::RecordedRequest sent = server.requests().front();
    EXPECT_EQ(sent.method, c.method);
    EXPECT_EQ(sent.path, c.path);
    // An expected empty object is still a body: update_nothing must send {}, whereas delete,
    // restore and reset must send no bytes at all.
    if (c.body) {
        EXPECT_EQ(sent.json(), *c.body);
    } else {
        EXPECT_TRUE(sent.body.isEmpty()) << sent.body.toStdString();
    }
    EXPECT_TRUE(testsupport::waitUntil([&] { return readsOf(u"/api/v1/kanban-stages"_s) == 1; }));
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return !container.read(kanbanStagesProvider).isLoading(); }));
    // Gives work that is still queued a chance to run before the trash is counted. Without it an
    // expected count of 0 could pass merely because the read had not started yet.
    testsupport::runQueuedWork();
    EXPECT_EQ(readsOf(u"/api/v1/kanban-stages/trashed"_s), c.refreshesTrash ? 1 : 0);

    // The second half uses up the 500. The write must report failure, and after the queued work
    // has run the list must not have been asked for again.
    server.clearRequests();
    EXPECT_FALSE(c.write(*notifier));
    testsupport::runQueuedWork();
    EXPECT_EQ(readsOf(u"/api/v1/kanban-stages"_s), 0);
}

// Whether the write went through; a refusal reaches the caller as an `AppException`.
template <typename T> bool ran(QCoro::Task<T> task)
{
    // The task's result is dropped, so writes that return a value and writes that return nothing
    // both fit. An exception of another type is not caught here and ends the test as a failure.
    try {
        testsupport::awaitTask(std::move(task));
    } catch (const AppException &) {
        return false;
    }
    return true;
}

bool deleted(KanbanStagesNotifier &n)
{
    return ran(n.deleteStage(u"7"_s));
}

// The text a refused write carries to the user.
QString refusal(QCoro::Task<void> task)
{
    // Meant for writes that are expected to fail. Reaching the end without an exception is
    // recorded as a failure, and the empty string returned then also breaks the caller's
    // comparison.
    try {
        testsupport::awaitTask(std::move(task));
    } catch (const AppException &failure) {
        return failure.message();
    }
    ADD_FAILURE() << "the write went through";
    return {};
}

// Ends in the id the update and delete cases pass to the notifier, so the two have to change
// together.
const QString kStagePath = u"/api/v1/kanban-stages/7"_s;

// The expected bodies pin down which keys are sent as well as their values: a key left out, a null
// and an empty list each mean something different to the update calls.
INSTANTIATE_TEST_SUITE_P(KanbanStagesState, StageWrites,
    testing::Values(WriteCase { "reorder",
                        [](KanbanStagesNotifier &n) {
                            return ran(n.reorderStages({ u"9"_s, u"7"_s }));
                        },
                        "POST", u"/api/v1/kanban-stages/reorder"_s,
                        Json { { "stage_ids", Json::array({ "9", "7" }) } } },
        WriteCase { "create_with_limit",
            [](KanbanStagesNotifier &n) {
                // The values are positional. As the expected body shows, false, true, false, 3
                // land in is_default, is_final, is_cancelled and wip_limit.
                return ran(
                    n.createStage({ u"Visit"_s, u"#00897B"_s, u"event"_s, false, true, false, 3 }));
            },
            "POST", u"/api/v1/kanban-stages"_s,
            Json { { "name", "Visit" }, { "color_hex", "#00897B" }, { "icon_name", "event" },
                { "is_default", false }, { "is_final", true }, { "is_cancelled", false },
                { "wip_limit", 3 } } },
        WriteCase { "create_without_limit",
            [](KanbanStagesNotifier &n) {
                // With no limit given, wip_limit is missing from the body instead of null, while
                // the three flags are still sent as false.
                return ran(n.createStage({ u"Visit"_s, u"#00897B"_s, u"event"_s }));
            },
            "POST", u"/api/v1/kanban-stages"_s,
            Json { { "name", "Visit" }, { "color_hex", "#00897B" }, { "icon_name", "event" },
                { "is_default", false }, { "is_final", false }, { "is_cancelled", false } } },
        WriteCase { "update_every_value_clearing_the_role",
            [](KanbanStagesNotifier &n) {
                // A role and the request to clear it are given together, and clearing wins:
                // "quote" is ignored and stage_role goes out as null. The false before the last
                // value becomes is_visible_on_board.
                return ran(n.updateStage(u"7"_s,
                    { u"Design"_s, u"#FFC107"_s, u"architecture"_s, true, false, false, 5,
                        u"quote"_s, false, true }));
            },
            "PATCH", kStagePath,
            Json { { "name", "Design" }, { "color_hex", "#FFC107" },
                { "icon_name", "architecture" }, { "is_default", true }, { "is_final", false },
                { "is_cancelled", false }, { "wip_limit", 5 }, { "stage_role", nullptr },
                { "is_visible_on_board", false } } },
        WriteCase { "update_role_only",
            [](KanbanStagesNotifier &n) {
                // Only the field that was set may appear in the body; the untouched ones must not
                // be sent as nulls or defaults, which could overwrite the stored stage.
                KanbanStageChanges changes;
                changes.stageRole = u"order"_s;
                return ran(n.updateStage(u"7"_s, changes));
            },
            "PATCH", kStagePath, Json { { "stage_role", "order" } } },
        WriteCase { "update_nothing",
            [](KanbanStagesNotifier &n) { return ran(n.updateStage(u"7"_s, {})); }, "PATCH",
            kStagePath, Json::object() },
        WriteCase { "every_transition",
            [](KanbanStagesNotifier &n) {
                // No list at all means every transition is allowed and is sent as an explicit
                // null, not left out.
                return ran(n.updateStageTransitions(u"7"_s, std::nullopt));
            },
            "PATCH", kStagePath, Json { { "allowed_transitions", nullptr } } },
        WriteCase { "no_transition",
            [](KanbanStagesNotifier &n) {
                // An empty list means no transition is allowed. It must stay [] and not collapse
                // into the null of the case above, which says the opposite.
                return ran(n.updateStageTransitions(u"7"_s, QStringList {}));
            },
            "PATCH", kStagePath, Json { { "allowed_transitions", Json::array() } } },
        WriteCase { "auto_actions_unchanged",
            [](KanbanStagesNotifier &n) {
                // The action goes in as raw JSON and must come out with the same fields and
                // values, days_from_now and the disabled flag included.
                const OpaqueJson action(Json {
                    { "type", "create_task" }, { "enabled", false }, { "days_from_now", 2 } });
                return ran(n.updateStageAutoActions(u"7"_s, { action }));
            },
            "PATCH", kStagePath,
            Json { { "auto_actions",
                Json::array({ Json { { "type", "create_task" }, { "enabled", false },
                    { "days_from_now", 2 } } }) } } },
        WriteCase { "delete", deleted, "DELETE", kStagePath, std::nullopt },
        WriteCase { "restore", [](KanbanStagesNotifier &n) { return ran(n.restoreStage(u"7"_s)); },
            "POST", u"/api/v1/kanban-stages/7/restore"_s, std::nullopt, true },
        WriteCase { "reset", [](KanbanStagesNotifier &n) { return ran(n.resetToDefaults()); },
            "POST", u"/api/v1/kanban-stages/reset-defaults"_s, std::nullopt }),
    [](const testing::TestParamInfo<WriteCase> &info) { return info.param.name; });

// Two kinds of refusal: a JSON error, whose message is shown word for word, and a plain text one,
// whose body must not be shown.
TEST_F(KanbanStagesState, ARefusedDeleteGivesTheBackendsOwnMessage)
{
    server.script("DELETE", u"/api/v1/kanban-stages/7"_s,
        ScriptedReply::json(422,
            Json { { "success", false }, { "message", "This stage still holds 2 project(s)." } }));
    server.script("DELETE", u"/api/v1/kanban-stages/8"_s,
        ScriptedReply::bytes(500, "gateway down", "text/plain"));
    server.script(
        "GET", u"/api/v1/kanban-stages"_s, ScriptedReply::json(200, dataReply(Json::array())));
    settled(kanbanStagesProvider);
    const auto notifier = container.notifier(kanbanStagesProvider);
    EXPECT_EQ(refusal(notifier->deleteStage(u"7"_s)), u"This stage still holds 2 project(s)."_s);
    // The exact wording is left open. It must say something, yet not repeat the raw "gateway down"
    // of the reply.
    const QString other = refusal(notifier->deleteStage(u"8"_s));
    EXPECT_FALSE(other.isEmpty());
    EXPECT_NE(other, u"gateway down"_s);
}

// The server accepts the create with 201 but returns an array where a stage object is expected.
// The caller must get an exception, and no reload may follow. Unlike the table's writes, any
// exception type is accepted.
TEST_F(KanbanStagesState, ACreatedStageThatCannotBeReadReachesTheCaller)
{
    server.script(
        "POST", u"/api/v1/kanban-stages"_s, ScriptedReply::json(201, dataReply(Json::array())));
    server.script(
        "GET", u"/api/v1/kanban-stages"_s, ScriptedReply::json(200, dataReply(Json::array())));
    settled(kanbanStagesProvider);
    // Drops the holder's first load, so the final count of 0 speaks about the time after the
    // create alone.
    server.clearRequests();
    const auto notifier = container.notifier(kanbanStagesProvider);
    EXPECT_ANY_THROW(
        testsupport::awaitTask(notifier->createStage({ u"Visit"_s, u"#00897B"_s, u"event"_s })));
    testsupport::runQueuedWork();
    EXPECT_EQ(readsOf(u"/api/v1/kanban-stages"_s), 0);
}

} // namespace kanbanstagesprovidertest
