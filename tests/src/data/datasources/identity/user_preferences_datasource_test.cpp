/*
 * Checks the preferences data source in both directions against a scripted server: the method,
 * path and body of each request, and the values or exceptions made from each reply. The fixture
 * puts the common path prefix before each scripted reply, and suites with parameters run one test
 * body over many operations or reply shapes. Failures are held to a stricter rule than elsewhere,
 * as their exact type is compared. The last suite needs no server, since it passes a failure
 * straight to the mapping to see its text in each language.
 */
#include "data/datasources/identity/user_preferences_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"
#include "l10n/localization_scope.h"

#include "../../../core/network/network_fixture.h"
#include "../datasource_probe.h"

#include "support/case_call.h"

#include <QWidget>

#include <typeinfo>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

// Holds the data source under test, which is built anew on the client for each test.
class PreferencesTest : public nettest::SharedClientTest {
protected:
    // Scripts raw bytes, not a JSON value, so that a case can also send an empty body. The path is
    // given without the prefix and without a leading slash.
    void reply(const char *method, const QString &path, int status, const std::string &body)
    {
        server.script(method, u"/api/v1/me/preferences/"_s + path,
            ScriptedReply::bytes(status, QByteArray::fromStdString(body), "application/json"));
    }

    UserPreferencesDataSource prefs { std::make_shared<ApiClient>(client, context) };
};

struct PreferencesRequestCase {
    const char *name;
    // Wraps one operation behind a common signature. The operations return different types, so
    // each lambda passes its task through discard to get a task without a result.
    testsupport::CaseCall<QCoro::Task<>(UserPreferencesDataSource &)> call;
    const char *method;
    QString path;
    std::string body; // empty: no body at all
    std::string reply;
};

class PreferencesRequest : public PreferencesTest,
                           public testing::WithParamInterface<PreferencesRequestCase> { };

// Only the request matters here; the scripted reply is just enough for the operation to finish
// without an error.
TEST_P(PreferencesRequest, SendsItsMethodPathAndBody)
{
    const PreferencesRequestCase &c = GetParam();
    reply(c.method, c.path, 200, c.reply);
    awaitTask(c.call(prefs));
    // Asserted, not merely expected, because taking the first element of an empty list is not
    // allowed. It also shows that the operation makes no additional request.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, QByteArray(c.method));
    EXPECT_EQ(request.path, u"/api/v1/me/preferences/"_s + c.path);
    // Parsing and dumping the expected text removes differences in spacing but keeps the order of
    // keys, so a body with its keys in another order fails.
    if (c.body.empty())
        EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
    else
        EXPECT_EQ(request.json().dump(), Json::parse(c.body).dump());
}

// The week schedule and list operations here run on {} as a reply, while the tab updates even
// accept an empty body.
INSTANTIATE_TEST_SUITE_P(Operations, PreferencesRequest,
    testing::Values(
        PreferencesRequestCase { "weekSchedule",
            [](UserPreferencesDataSource &s) { return dstest::discard(s.getWeekSchedule()); },
            "GET", u"week-schedule"_s, "", "{}" },
        PreferencesRequestCase { "kanbanCardFieldsSendOnlyKeyAndVisibility",
            [](UserPreferencesDataSource &s) {
                // Zone and order are set on purpose, although the body may only hold key and
                // visibility: order 4 and zone "top" must not show up.
                return dstest::discard(s.updateKanbanCardFields(
                    { { .key = u"client"_s, .zone = u"top"_s, .visible = false, .order = 4 },
                        { .key = u"total"_s, .zone = u"bottom"_s, .visible = true } }));
            },
            "PUT", u"kanban-card"_s,
            R"({"fields":[{"key":"client","visible":false},{"key":"total","visible":true}]})",
            "{}" },
        PreferencesRequestCase { "tableColumnsAreOrderedByTheirPlace",
            [](UserPreferencesDataSource &s) {
                // The given orders 9, 0 and 9 are ignored and replaced by each column's place in
                // the list, which gives 0, 1 and 2. The caller thus orders columns by arranging
                // the list, and duplicates cannot reach the backend.
                return dstest::discard(
                    s.updateProjectTableColumns({ { .key = u"a"_s, .visible = true, .order = 9 },
                        { .key = u"b"_s, .visible = false, .order = 0 },
                        { .key = u"c"_s, .visible = true, .order = 9 } }));
            },
            "PUT", u"project-table"_s,
            R"({"columns":[{"key":"a","visible":true,"order":0},{"key":"b","visible":false,"order":1},{"key":"c","visible":true,"order":2}]})",
            "{}" },
        PreferencesRequestCase { "noTabsIsAnEmptyList",
            [](UserPreferencesDataSource &s) { return dstest::discard(s.updateWorkspaceTabs({})); },
            "PUT", u"workspace-tabs"_s, R"({"tabs":[]})", "" },
        PreferencesRequestCase { "aTabWithoutLabelSendsNull",
            [](UserPreferencesDataSource &s) {
                // A missing label is sent as an explicit null; leaving the key out would fail the
                // comparison.
                return dstest::discard(s.updateWorkspaceTabs(
                    { { .route = u"/projects"_s }, { u"/quotes"_s, u"Quotes"_s } }));
            },
            "PUT", u"workspace-tabs"_s,
            R"({"tabs":[{"route":"/projects","label":null},{"route":"/quotes","label":"Quotes"}]})",
            "" }),
    [](const auto &info) { return std::string(info.param.name); });

// What is sent and what comes back differ on purpose: users 3 and 4 with the day view off go out,
// user 3 with the day view on is the reply. The result must follow the reply, so returning the
// argument would fail.
TEST_F(PreferencesTest, TheWeekScheduleGoesAsItsJsonFormAndComesBackAsStored)
{
    reply("PUT", u"week-schedule"_s, 200,
        R"({"success":true,"data":{"hidden_user_ids":[3],"view_mode":"day","presets":[]}})");
    const WeekSchedulePrefs sent { .hiddenUserIds = { 3, 4 }, .dayView = false };
    const WeekSchedulePrefs stored = awaitTask(prefs.updateWeekSchedule(sent));
    // The expected body is built with toJson itself. This pins that the object goes out in that
    // form without any wrapper, but not what the form looks like.
    EXPECT_EQ(server.requests().first().json().dump(), sent.toJson().dump());
    EXPECT_EQ(stored.hiddenUserIds, (QList<qint64> { 3 }));
    EXPECT_TRUE(stored.dayView);
}

TEST_F(PreferencesTest, AWeekScheduleWithoutEnvelopeIsReadAsItStands)
{
    // Both levels carry a view mode, so the result shows which one was read. Without `success` the
    // top level's "week" counts; unwrapping `data` would give "day" and a true dayView.
    reply("GET", u"week-schedule"_s, 200, R"({"data":{"view_mode":"day"},"view_mode":"week"})");
    EXPECT_FALSE(awaitTask(prefs.getWeekSchedule()).dayView);
}

struct FieldListCase {
    const char *name;
    const char *body;
    qsizetype count; // -1: the read fails
};

class KanbanFieldReply : public PreferencesTest,
                         public testing::WithParamInterface<FieldListCase> { };

// One body serves both outcomes, as the sign of the count chooses between an expected error and an
// expected size.
TEST_P(KanbanFieldReply, ReadsTheFieldsOfTheUnwrappedReply)
{
    reply("GET", u"kanban-card"_s, 200, GetParam().body);
    if (GetParam().count < 0)
        EXPECT_THROW(awaitTask(prefs.getKanbanCardFields()), JsonReadError);
    else
        EXPECT_EQ(awaitTask(prefs.getKanbanCardFields()).size(), GetParam().count);
}

// Missing or null `fields` mean an empty list. Anything present must be right: one field without
// `visible` fails the whole read and is not skipped, and so does an object where the list belongs.
INSTANTIATE_TEST_SUITE_P(Shapes, KanbanFieldReply,
    testing::Values(FieldListCase { "noFields", "{}", 0 },
        FieldListCase { "nullFields", R"({"fields":null})", 0 },
        FieldListCase { "inEnvelope",
            R"({"success":true,"data":{"fields":[{"key":"a","zone":"top","visible":true,"order":0}]}})",
            1 },
        FieldListCase {
            "withoutVisible", R"({"fields":[{"key":"a","zone":"top","order":0}]})", -1 },
        FieldListCase { "fieldsNotAList", R"({"fields":{"key":"a"}})", -1 },
        FieldListCase { "bodyIsAList", R"([])", -1 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, ColumnsAreReadAsStored)
{
    // The reply lists b before a, the reverse of what is sent, so the order of the result shows
    // that it comes from the reply.
    reply("PUT", u"project-table"_s, 200,
        R"({"columns":[{"key":"b","visible":false,"order":0},{"key":"a","visible":true,"order":1}]})");
    const QList<ProjectTableColumnPref> stored
        = awaitTask(prefs.updateProjectTableColumns({ { .key = u"a"_s }, { .key = u"b"_s } }));
    // Stops the test before first() is called on a list that may be empty.
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.first().key, u"b"_s);
}

// Of five entries, those with the route 7, with a null route, and the bare text "x" are dropped
// without an error. The other two survive in their order, and a tab without a label keeps an empty
// optional, not an empty text. Kanban fields are read more strictly, where one bad entry fails the
// read.
TEST_F(PreferencesTest, TabsWithoutATextRouteAreSkipped)
{
    reply("GET", u"workspace-tabs"_s, 200,
        R"({"success":true,"data":{"tabs":[{"route":"/a","label":"A"},{"route":7},{"route":null},"x",{"route":"/b"}]}})");
    EXPECT_EQ(awaitTask(prefs.getWorkspaceTabs()),
        (QList<SavedWorkspaceTab> { { u"/a"_s, u"A"_s }, { u"/b"_s, std::nullopt } }));
}

// An absent list reads as empty and must not raise an error.
TEST_F(PreferencesTest, NoTabsInTheReplyAreNoTabs)
{
    reply("GET", u"workspace-tabs"_s, 200, "{}");
    EXPECT_TRUE(awaitTask(prefs.getWorkspaceTabs()).isEmpty());
}

// Every preference failure is a plain one: the backend's text, else the client's own, with the
// reply's status when there was a reply.
struct PreferenceFailureCase {
    const char *name;
    ScriptedReply reply;
    std::optional<QString> message; // none: the HTTP client's own description
    // Empty when the connection was lost, as there is then no reply to take a status from.
    std::optional<int> status;
};

class PreferenceFailure : public PreferencesTest,
                          public testing::WithParamInterface<PreferenceFailureCase> { };

// All cases go through the same GET, so that only the reply varies.
TEST_P(PreferenceFailure, IsAPlainFailureWithTheRepliesStatus)
{
    server.script("GET", u"/api/v1/me/preferences/week-schedule"_s, GetParam().reply);
    try {
        awaitTask(prefs.getWeekSchedule());
        ADD_FAILURE() << "no failure";
    } catch (const AppException &failure) {
        // The handler would also take a subclass. Comparing the dynamic types rules that out, so a
        // 404 must not arrive as a NotFoundException here.
        EXPECT_EQ(typeid(failure), typeid(AppException));
        EXPECT_EQ(failure.statusCode(), GetParam().status);
        // The client's own description is not pinned word for word; it only has to be there, so
        // that the user never gets a blank message.
        if (GetParam().message)
            EXPECT_EQ(failure.message(), *GetParam().message);
        else
            EXPECT_FALSE(failure.message().isEmpty());
    }
}

// The 422 case gives "Bad view" and keeps its status, so the field error "y" is ignored, whereas
// the auth data source prefers field errors. A `message` that is the number 5 counts as no text,
// but the 500 is still kept.
INSTANTIATE_TEST_SUITE_P(Replies, PreferenceFailure,
    testing::Values(PreferenceFailureCase { "notFoundWithMessage",
                        ScriptedReply::json(404, { { "message", "No preferences" } }),
                        u"No preferences"_s, 404 },
        PreferenceFailureCase { "validationWithMessage",
            ScriptedReply::json(
                422, { { "message", "Bad view" }, { "errors", { { "x", { "y" } } } } }),
            u"Bad view"_s, 422 },
        PreferenceFailureCase {
            "messageNotText", ScriptedReply::json(500, { { "message", 5 } }), std::nullopt, 500 },
        PreferenceFailureCase {
            "lostConnection", ScriptedReply::drop(), std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

struct NetworkErrorCase {
    const char *name;
    QLocale locale;
    QString text;
};

class PreferenceFailureMapping : public testing::TestWithParam<NetworkErrorCase> { };

TEST_P(PreferenceFailureMapping, AFailureWithoutReplyOrTextIsANetworkErrorInTheUsersLanguage)
{
    QWidget root;
    const LocalizationScope language(&root, GetParam().locale);
    // A null client is enough, because this test only calls the mapping and sends no request.
    const UserPreferencesDataSource prefs { nullptr };
    // Has neither a text nor a reply, which leaves the localized fallback as the only source for
    // the message.
    const http::Failure failure(http::FailureKind::ConnectionError, QString(), {});
    try {
        // The mapping returns the exception instead of throwing it. Rethrowing never returns, so
        // no line for a missing failure is needed after it.
        std::rethrow_exception(prefs.mapDioError(failure));
    } catch (const AppException &mapped) {
        EXPECT_EQ(mapped.message(), GetParam().text);
    }
}

// Each language must give its own text, so a mapping that ignored the scope would pass for one of
// them at most.
INSTANTIATE_TEST_SUITE_P(Languages, PreferenceFailureMapping,
    testing::Values(NetworkErrorCase { "english", QLocale(QLocale::English, QLocale::UnitedStates),
                        u"Network error"_s },
        NetworkErrorCase {
            "portuguese", QLocale(QLocale::Portuguese, QLocale::Brazil), u"Erro de rede"_s },
        NetworkErrorCase {
            "spanish", QLocale(QLocale::Spanish, QLocale::Spain), u"Error de red"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
