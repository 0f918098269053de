/*
 * Exercises the reads and writes of a company's own activity types over a scripted server. The
 * fixture ties the signed-in user and the current company to two settable providers, so a test can
 * sign out or switch company midway and watch the list follow. The read tests cover sorting, the
 * active subset, fetching again after a write, failure and sign-out. The write tests run from a
 * table that pairs each call with the request it must send and the outcome its caller is told.
 */
#include "presentation/common/calendar/company_activity_types_provider.h"

#include "core/providers/http_client_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"

#include "../../../core/network/network_fixture.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace companyactivitytypestest {

// Settable, so a test can sign the user out by storing an empty optional.
inline const auto typesUserProvider = state::stateProvider(
    [](state::Ref &) { return std::optional<QString>(QStringLiteral("u1")); },
    state::Lifetime::KeepAlive);

inline const auto typesCompanyProvider = state::stateProvider(
    [](state::Ref &) { return std::optional<QString>(QStringLiteral("c1")); },
    state::Lifetime::KeepAlive);

// Key, id and name are the same text, which lets the tests identify a type by its key alone.
Json typeJson(const char *key, int sortOrder, bool active = true)
{
    return { { "id", key }, { "key", key }, { "name", key }, { "sort_order", sortOrder },
        { "is_active", active } };
}

QStringList keysOf(const QList<CompanyActivityType> &types)
{
    QStringList keys;
    for (const CompanyActivityType &type : types)
        keys.append(type.key);
    return keys;
}

// The company's own activity types of a signed-in user against a scripted backend.
class CompanyActivityTypes : public nettest::SharedClientTest {
protected:
    CompanyActivityTypes()
    {
        container.overrideWithValue(httpClientProvider, client);
        // Both overrides watch a settable provider instead of holding a fixed value, so a later
        // `set` reaches everything that depends on the user or the company.
        container.overrideWith(
            signedInUserIdProvider, [](state::Ref &ref) { return ref.watch(typesUserProvider); });
        container.overrideWith(currentCompanyIdProvider,
            [](state::Ref &ref) { return ref.watch(typesCompanyProvider); });
    }

    // Called again, it changes what the next fetch receives; the tests use this to let the list
    // differ before and after an event.
    void answer(ScriptedReply reply)
    {
        server.script("GET", u"/api/v1/company-activity-types"_s, std::move(reply));
    }

    // Waits for loading to end, whether in a value or an error, so callers must still check which
    // they got. If the wait times out the test is marked failed, but the current state is returned
    // all the same.
    template <typename Provider>
    state::AsyncValue<QList<CompanyActivityType>> settled(const Provider &provider)
    {
        EXPECT_TRUE(testsupport::waitUntil([&] { return !container.read(provider).isLoading(); }));
        return container.read(provider);
    }
};

TEST_F(CompanyActivityTypes, ComeInTheirSortOrderAndTheActiveOnesApart)
{
    // The types are sent out of order. "paint" and "trim" share sort order 2 and must keep the
    // order they were sent in, while the inactive "survey" leads the full list and is absent from
    // the active one.
    answer(ScriptedReply::json(200,
        { { "data",
            { typeJson("tile", 3), typeJson("survey", 1, false), typeJson("paint", 2),
                typeJson("trim", 2) } } }));
    const state::Subscription watching
        = container.listen(activeCompanyActivityTypesProvider, [](const auto &, const auto &) {});

    EXPECT_EQ(keysOf(settled(activeCompanyActivityTypesProvider).valueOr({})),
        (QStringList { u"paint"_s, u"trim"_s, u"tile"_s }));
    EXPECT_EQ(keysOf(settled(companyActivityTypesProvider).valueOr({})),
        (QStringList { u"survey"_s, u"paint"_s, u"trim"_s, u"tile"_s }));
}

TEST_F(CompanyActivityTypes, AWriteToThemFetchesThemAgain)
{
    answer(ScriptedReply::json(200, { { "data", { typeJson("tile", 1) } } }));
    const state::Subscription watching
        = container.listen(companyActivityTypesProvider, [](const auto &, const auto &) {});
    EXPECT_EQ(settled(companyActivityTypesProvider).valueOr({}).size(), 1);

    // The longer list is scripted before the write, because the new fetch may start as soon as the
    // write is answered.
    answer(ScriptedReply::json(200, { { "data", { typeJson("tile", 1), typeJson("paint", 2) } } }));
    server.script("POST", u"/api/v1/company-activity-types"_s,
        ScriptedReply::json(201, { { "data", typeJson("paint", 2) } }));
    http::RequestOptions write;
    write.method = "POST";
    write.path = u"/company-activity-types"_s;
    ASSERT_EQ(send(write), 201);
    // The new fetch runs after the write has returned, so for a moment the old list of one type
    // can still be read.
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return container.read(companyActivityTypesProvider).valueOr({}).size() == 2; }));
}

TEST_F(CompanyActivityTypes, AFailedFetchIsAnErrorAndSignedOutAsksNothing)
{
    answer(ScriptedReply::json(500, { { "message", "down" } }));
    const state::Subscription watching
        = container.listen(activeCompanyActivityTypesProvider, [](const auto &, const auto &) {});
    EXPECT_TRUE(settled(activeCompanyActivityTypesProvider).hasError());

    container.set(typesUserProvider, std::optional<QString>());
    // `hasValue` is needed here: on an error `valueOr({})` is empty as well, so emptiness alone
    // would already hold for the failed fetch above.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const auto types = container.read(activeCompanyActivityTypesProvider);
        return types.hasValue() && types.valueOr({}).isEmpty();
    }));
    // The single request is the failed fetch; signing out added none.
    EXPECT_EQ(server.requests().size(), 1);
}

TEST_F(CompanyActivityTypes, AreReadAgainForTheCompanySwitchedTo)
{
    answer(ScriptedReply::json(200, { { "data", { typeJson("tile", 1) } } }));
    const state::Subscription watching
        = container.listen(activeCompanyActivityTypesProvider, [](const auto &, const auto &) {});
    EXPECT_EQ(
        keysOf(settled(activeCompanyActivityTypesProvider).valueOr({})), QStringList { u"tile"_s });

    // Both companies read the same path, so the reply has to be replaced before the switch. Only
    // the changed company id can then bring "survey" in.
    answer(ScriptedReply::json(200, { { "data", { typeJson("survey", 1) } } }));
    container.set(typesCompanyProvider, std::optional<QString>(u"c2"_s));
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return keysOf(container.read(activeCompanyActivityTypesProvider).valueOr({}))
            == QStringList { u"survey"_s };
    }));
}

// One write of the company's activity types: what it sends and what the caller is told.
struct WriteCase {
    // Becomes part of the googletest name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    // Creates, updates and deletes all return the deletion's result type here, so that one table
    // and one test can serve them.
    std::function<QCoro::Task<CompanyActivityTypeDeletion>(state::Scope &)> write;
    QByteArray method;
    const char *path;
    ScriptedReply reply;
    const char *sentBody; // null: the body is not looked at
    // With neither an error nor a notice set, the write succeeded and there is nothing to tell.
    CompanyActivityTypeDeletion told;
};

// Lifts the result of a create or update, an optional error text, into the deletion's result type;
// an empty optional leaves the error unset. The task is taken by value so that the coroutine owns
// it while waiting.
QCoro::Task<CompanyActivityTypeDeletion> asDeletion(QCoro::Task<std::optional<QString>> write)
{
    co_return CompanyActivityTypeDeletion { .error = co_await std::move(write) };
}

// `countsAs` is left at its default, which the create case expects to be sent as an empty list and
// not dropped. A missing assignee, by contrast, leaves its key out of the body.
NewCompanyActivityType survey(std::optional<qint64> assignee = std::nullopt)
{
    return { .name = u"Site survey"_s,
        .colorHex = u"#2E7D32"_s,
        .iconName = u"straighten"_s,
        .defaultDurationMinutes = 90,
        .tracksTime = true,
        .requiresTravel = false,
        .defaultAssigneeId = assignee };
}

// The line breaks inside the expected bodies do not matter, because the test parses them and dumps
// them again. The deletion cases show when a message is passed on: with data beside it, it becomes
// the notice; alone in a 200 reply it is ignored; in a refusal it is the error.
const WriteCase kWriteCases[] = {
    { "createWithoutAssigneeSendsNoAssigneeAndEmptyCountsAs",
        [](state::Scope &scope) { return asDeletion(createCompanyActivityType(scope, survey())); },
        "POST", "/api/v1/company-activity-types", ScriptedReply::json(201, { { "data", {} } }),
        R"({"name":"Site survey","color_hex":"#2E7D32","icon_name":"straighten",
            "default_duration_minutes":90,"tracks_time":true,"requires_travel":false,
            "counts_as":[]})",
        {} },
    { "createWithAssigneeAndCountsAs",
        [](state::Scope &scope) {
            NewCompanyActivityType type = survey(14);
            type.countsAs = { u"measurement"_s, u"template"_s };
            return asDeletion(createCompanyActivityType(scope, type));
        },
        "POST", "/api/v1/company-activity-types", ScriptedReply::json(201, { { "data", {} } }),
        R"({"name":"Site survey","color_hex":"#2E7D32","icon_name":"straighten",
            "default_duration_minutes":90,"tracks_time":true,"requires_travel":false,
            "default_assignee_id":14,"counts_as":["measurement","template"]})",
        {} },
    { "updateOnlyActiveSendsThatKeyAlone",
        [](state::Scope &scope) {
            // Fields not named here stay unset, so the body holds a single key.
            return asDeletion(updateCompanyActivityType(scope, u"7"_s, { .isActive = false }));
        },
        "PATCH", "/api/v1/company-activity-types/7", ScriptedReply::json(200, { { "data", {} } }),
        R"({"is_active":false})", {} },
    { "updateClearingTheAssigneeSendsNull",
        [](state::Scope &scope) {
            // The assignee of an update is an optional within an optional. Here the outer one is
            // set and the inner one is empty, which sends null and clears the assignee.
            return asDeletion(updateCompanyActivityType(scope, u"7"_s,
                { .name = u"Cut list"_s, .defaultAssigneeId = std::optional<qint64>() }));
        },
        "PATCH", "/api/v1/company-activity-types/7", ScriptedReply::json(200, { { "data", {} } }),
        R"({"name":"Cut list","default_assignee_id":null})", {} },
    { "updateNotMentioningTheAssigneeLeavesItOut",
        [](state::Scope &scope) {
            // The assignee is not named at all, so its key is missing from the body, unlike the
            // null sent in the case before.
            return asDeletion(updateCompanyActivityType(scope, u"7"_s,
                { .defaultDurationMinutes = 45, .countsAs = QStringList { u"install"_s } }));
        },
        "PATCH", "/api/v1/company-activity-types/7", ScriptedReply::json(200, { { "data", {} } }),
        R"({"default_duration_minutes":45,"counts_as":["install"]})", {} },
    { "refusedWriteTellsTheBackendsMessage",
        [](state::Scope &scope) { return asDeletion(createCompanyActivityType(scope, survey())); },
        "POST", "/api/v1/company-activity-types",
        ScriptedReply::json(422,
            { { "message", "The name has already been taken." },
                { "errors", { { "name", { "taken" } } } } }),
        nullptr, { .error = u"The name has already been taken."_s } },
    { "deleteKeptInUseTellsTheNotice",
        [](state::Scope &scope) { return deleteCompanyActivityType(scope, u"7"_s); }, "DELETE",
        "/api/v1/company-activity-types/7",
        ScriptedReply::json(200,
            { { "data", { { "id", "7" }, { "is_active", false } } },
                { "message", "Type in use: deactivated instead" } }),
        nullptr, { .notice = u"Type in use: deactivated instead"_s } },
    { "deleteWithAMessageButNoDataTellsNothing",
        [](state::Scope &scope) { return deleteCompanyActivityType(scope, u"7"_s); }, "DELETE",
        "/api/v1/company-activity-types/7", ScriptedReply::json(200, { { "message", "Deleted" } }),
        nullptr, {} },
    { "refusedDeleteIsItsError",
        [](state::Scope &scope) { return deleteCompanyActivityType(scope, u"7"_s); }, "DELETE",
        "/api/v1/company-activity-types/7",
        ScriptedReply::json(404, { { "message", "Activity type not found" } }), nullptr,
        { .error = u"Activity type not found"_s } },
};

class CompanyActivityTypeWrite : public CompanyActivityTypes,
                                 public testing::WithParamInterface<WriteCase> { };

TEST_P(CompanyActivityTypeWrite, SendsItsBodyAndTellsTheOutcome)
{
    const WriteCase &c = GetParam();
    server.script(c.method, QString::fromUtf8(c.path), c.reply);

    EXPECT_EQ(testsupport::awaitTask(c.write(container)), c.told);
    // Nothing listens to the list of types in this test, so the write is the only request
    // expected.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &sent = server.requests().front();
    EXPECT_EQ(sent.method, c.method);
    EXPECT_EQ(sent.path, QString::fromUtf8(c.path));
    // The dumps are compared as text and the expected side keeps its keys as written, so the order
    // of the keys counts as well as their values.
    if (c.sentBody)
        EXPECT_EQ(sent.json().dump(), Json::parse(c.sentBody).dump());
}

INSTANTIATE_TEST_SUITE_P(Bodies, CompanyActivityTypeWrite, testing::ValuesIn(kWriteCases),
    [](const auto &info) { return std::string(info.param.name); });

// A dropped connection carries no message from the backend, so the caller is told a text of the
// app's own.
TEST_F(CompanyActivityTypes, ANetworkFailureTellsTheFriendlyText)
{
    server.script("POST", u"/api/v1/company-activity-types"_s, ScriptedReply::drop());

    const std::optional<QString> told
        = testsupport::awaitTask(createCompanyActivityType(container, survey()));

    // Stops the test here when there is no text, since the next line dereferences it.
    ASSERT_TRUE(told);
    EXPECT_EQ(*told, u"The server does not answer. Check that it is running, then try again."_s);
}

} // namespace companyactivitytypestest
