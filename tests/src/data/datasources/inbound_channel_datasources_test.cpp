/*
 * Tests three data sources, for lead sources, widget blocks and chat widget settings, that share
 * one API client and one scripted server. Each request case picks its data source from a bundle of
 * references, so a single test body can check method, path and body for all of them. Further tests
 * cover how replies are read, which ones count as type failures, and how a refusal is typed. The
 * last test sends awkward values as path arguments and hands over a recorder, attached to the
 * shared client, that keeps the URIs sent.
 */
#include "data/datasources/clients/lead_source_datasource.h"
#include "data/datasources/messaging/chat_widget_settings_datasource.h"
#include "data/datasources/messaging/widget_block_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../core/network/network_fixture.h"
#include "datasource_probe.h"

#include "support/case_call.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

// A source wrapped in `data`, for the operations that read one from their reply. Their request
// cases need it, as {} would make them fail before the request is checked.
const std::string kSourceReply = R"({"data":{"id":"s1","name":"Site","endpoint_url":"https://x"}})";

// Member order matters: `api` stands before the three data sources because members are initialized
// in the order they are declared, and each data source takes it.
class InboundTest : public nettest::SharedClientTest {
protected:
    // The recorder already exists at this point, since the default initializers of members run
    // before the constructor's body.
    InboundTest() { client->addInterceptor(recorder); }

    void reply(const char *method, const QString &path, int status, const std::string &body)
    {
        server.script(method, u"/api/v1"_s + path,
            ScriptedReply::bytes(status, QByteArray::fromStdString(body), "application/json"));
    }

    // Shared with the client's interceptors, and read directly by the path test through this
    // pointer.
    std::shared_ptr<dstest::SentUriRecorder> recorder = std::make_shared<dstest::SentUriRecorder>();
    std::shared_ptr<ApiClient> api = std::make_shared<ApiClient>(client, context);
    LeadSourceDataSource leads { api };
    WidgetBlockDataSource blocks { api };
    ChatWidgetSettingsDataSource chat { api };
};

// Gives cases a single parameter type whichever data source they use. It only refers to the
// fixture's members, so it must not outlive the running test.
struct InboundSources {
    LeadSourceDataSource &leads;
    WidgetBlockDataSource &blocks;
    ChatWidgetSettingsDataSource &chat;
};

struct InboundRequestCase {
    const char *name;
    // The bundle is passed by value, which copies three references and no data source.
    testsupport::CaseCall<QCoro::Task<>(InboundSources)> call;
    const char *method;
    QString path;
    std::string body; // empty: no body at all
    std::string reply;
};

class InboundRequest : public InboundTest,
                       public testing::WithParamInterface<InboundRequestCase> { };

TEST_P(InboundRequest, SendsItsMethodPathAndBody)
{
    const InboundRequestCase &c = GetParam();
    reply(c.method, c.path, 200, c.reply);
    // The braces build the bundle from the fixture's members for this one call.
    awaitTask(c.call({ leads, blocks, chat }));
    // Guards the first() below and makes sure that the operation needs a single request.
    ASSERT_EQ(server.requests().size(), 1);
    const auto &request = server.requests().first();
    EXPECT_EQ(request.method, QByteArray(c.method));
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    if (c.body.empty())
        EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
    else
        EXPECT_EQ(request.json().dump(), Json::parse(c.body).dump());
}

// The cases separate three kinds of nothing. An update without changes still sends {}, deleting
// and regenerating send no body at all, and an optional value that is missing leaves its key out.
// An empty block reason is treated like a missing one, so only the email is sent.
INSTANTIATE_TEST_SUITE_P(Operations, InboundRequest,
    testing::Values(InboundRequestCase { "sources",
                        [](InboundSources s) { return dstest::discard(s.leads.getSources()); },
                        "GET", u"/lead-sources"_s, "", "{}" },
        InboundRequestCase { "createWithoutStageSendsOnlyName",
            [](InboundSources s) {
                // No stage means no `kanban_stage_id` key, not a null one.
                return dstest::discard(s.leads.createSource(u"Site"_s, std::nullopt));
            },
            "POST", u"/lead-sources"_s, R"({"name":"Site"})", kSourceReply },
        InboundRequestCase { "createInAStage",
            [](InboundSources s) {
                return dstest::discard(s.leads.createSource(u"Site"_s, u"st2"_s));
            },
            "POST", u"/lead-sources"_s, R"({"name":"Site","kanban_stage_id":"st2"})",
            kSourceReply },
        InboundRequestCase { "updateWithNothingIsAnEmptyObject",
            [](InboundSources s) { return dstest::discard(s.leads.updateSource(u"s1"_s, {})); },
            "PUT", u"/lead-sources/s1"_s, "{}", kSourceReply },
        InboundRequestCase { "clearingTheStageWinsOverAStage",
            [](InboundSources s) {
                // Both the flag and a stage are given. The flag wins, so null is sent and "st2" is
                // dropped; null is what tells clearing from leaving the stage as it is.
                return dstest::discard(s.leads.updateSource(
                    u"s1"_s, { .clearStage = true, .kanbanStageId = u"st2"_s }));
            },
            "PUT", u"/lead-sources/s1"_s, R"({"kanban_stage_id":null})", kSourceReply },
        InboundRequestCase { "everyChangeInItsPlace",
            [](InboundSources s) {
                // The map is a list of pairs, so its order is the caller's: your_name stays before
                // mail, though sorting would swap them. The three changes themselves go out in a
                // fixed order, with the stage first, although it is set last here.
                return dstest::discard(s.leads.updateSource(u"s1"_s,
                    { .fieldMap
                        = QList<std::pair<QString, QString>> { { u"your_name"_s, u"name"_s },
                            { u"mail"_s, u"email"_s } },
                        .isActive = false,
                        .kanbanStageId = u"st2"_s }));
            },
            "PUT", u"/lead-sources/s1"_s,
            R"({"kanban_stage_id":"st2","field_map":{"your_name":"name","mail":"email"},"is_active":false})",
            kSourceReply },
        InboundRequestCase { "delete",
            [](InboundSources s) { return dstest::discard(s.leads.deleteSource(u"s1"_s)); },
            "DELETE", u"/lead-sources/s1"_s, "", "" },
        InboundRequestCase { "regenerateHasNoBody",
            [](InboundSources s) { return dstest::discard(s.leads.regenerateToken(u"s1"_s)); },
            "POST", u"/lead-sources/s1/regenerate-token"_s, "", kSourceReply },
        InboundRequestCase { "sample",
            [](InboundSources s) { return dstest::discard(s.leads.getSample(u"s1"_s)); }, "GET",
            u"/lead-sources/s1/last-payload"_s, "", R"({"data":{}})" },
        InboundRequestCase { "blocks",
            [](InboundSources s) { return dstest::discard(s.blocks.list()); }, "GET",
            u"/widget-blocks"_s, "", "{}" },
        InboundRequestCase { "blockWithEmptyReasonSendsOnlyEmail",
            [](InboundSources s) { return dstest::discard(s.blocks.block(u"x@y.z"_s, u""_s)); },
            "POST", u"/widget-blocks"_s, R"({"email":"x@y.z"})", "" },
        InboundRequestCase { "blockWithReason",
            [](InboundSources s) { return dstest::discard(s.blocks.block(u"x@y.z"_s, u"Spam"_s)); },
            "POST", u"/widget-blocks"_s, R"({"email":"x@y.z","reason":"Spam"})", "" },
        InboundRequestCase { "unblock",
            [](InboundSources s) { return dstest::discard(s.blocks.unblock(u"b1"_s)); }, "DELETE",
            u"/widget-blocks/b1"_s, "", "" },
        InboundRequestCase { "chatSettings",
            [](InboundSources s) { return dstest::discard(s.chat.show(u"c1"_s)); }, "GET",
            u"/companies/c1/settings/chat-widget"_s, "", "{}" },
        InboundRequestCase { "chatSettingsSaveTheObjectItself",
            [](InboundSources s) {
                // The settings object is the body itself, with no wrapper and with its keys in the
                // given order.
                return dstest::discard(
                    s.chat.update(u"c1"_s, Json { { "greeting", "Hi" }, { "enabled", true } }));
            },
            "PUT", u"/companies/c1/settings/chat-widget"_s, R"({"greeting":"Hi","enabled":true})",
            "{}" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(InboundTest, SourcesAreReadFromTheDataList)
{
    reply("GET", u"/lead-sources"_s, 200,
        R"({"data":[{"id":"s1","name":"A"},{"id":"s2","name":"B","kanban_stage_id":"st"}]})");
    // The first source has no stage in the reply, which shows that a missing stage does not fail
    // the read.
    const QList<LeadSource> sources = awaitTask(leads.getSources());
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources.last().kanbanStageId, u"st"_s);
}

// Has no expected body, as only the outcome of reading the reply is checked.
struct InboundFailureCase {
    const char *name;
    testsupport::CaseCall<QCoro::Task<>(InboundSources)> call;
    const char *method;
    QString path;
    std::string reply;
};

class InboundTypeFailure : public InboundTest,
                           public testing::WithParamInterface<InboundFailureCase> { };

// The status is 200 in each case, so the failure has to come from reading the body.
TEST_P(InboundTypeFailure, AReplyOfTheWrongShapeIsATypeFailure)
{
    const InboundFailureCase &c = GetParam();
    reply(c.method, c.path, 200, c.reply);
    try {
        awaitTask(c.call({ leads, blocks, chat }));
        // Reached only when the wrong shape was accepted, which would otherwise go unnoticed.
        ADD_FAILURE() << "the reply was read";
    } catch (const JsonReadError &failure) {
        // A JsonReadError tells its kind apart, so catching the class alone would not show that
        // the type was at fault.
        EXPECT_EQ(failure.kind(), JsonFailureKind::Type);
    }
}

// A bare list of sources fails even when it is empty, while {} is accepted in the request cases.
// The same strictness applies inside the list, where a single 1 or a plain text fails the whole
// read. A created source must stand in `data`; an `id` at the top level does not help.
INSTANTIATE_TEST_SUITE_P(Replies, InboundTypeFailure,
    testing::Values(InboundFailureCase { "sourcesBareList",
                        [](InboundSources s) { return dstest::discard(s.leads.getSources()); },
                        "GET", u"/lead-sources"_s, "[]" },
        InboundFailureCase { "sourceElementNotAnObject",
            [](InboundSources s) { return dstest::discard(s.leads.getSources()); }, "GET",
            u"/lead-sources"_s, R"({"data":[1]})" },
        InboundFailureCase { "createWithoutData",
            [](InboundSources s) {
                return dstest::discard(s.leads.createSource(u"A"_s, std::nullopt));
            },
            "POST", u"/lead-sources"_s, R"({"success":true,"id":"s1"})" },
        InboundFailureCase { "sampleDataNotAnObject",
            [](InboundSources s) { return dstest::discard(s.leads.getSample(u"s1"_s)); }, "GET",
            u"/lead-sources/s1/last-payload"_s, R"({"data":"none"})" },
        InboundFailureCase { "blockNotAnObject",
            [](InboundSources s) { return dstest::discard(s.blocks.list()); }, "GET",
            u"/widget-blocks"_s, R"({"data":["x@y.z"]})" },
        InboundFailureCase { "chatSettingsList",
            [](InboundSources s) { return dstest::discard(s.chat.show(u"c1"_s)); }, "GET",
            u"/companies/c1/settings/chat-widget"_s, R"({"data":[1]})" }),
    [](const auto &info) { return std::string(info.param.name); });

// Settings may come wrapped or bare, and both forms must give the same kind of result.
TEST_F(InboundTest, ChatSettingsComeFromDataOrTheBody)
{
    const QString path = u"/companies/c1/settings/chat-widget"_s;
    // Two replies for the same method and path are used up in the order they were scripted, so the
    // first update gets "Inner" and the second gets "Top".
    reply("PUT", path, 200, R"({"success":true,"data":{"greeting":"Inner"}})");
    reply("PUT", path, 200, R"({"greeting":"Top"})");
    EXPECT_EQ(awaitTask(chat.update(u"c1"_s, Json::object()))["greeting"], "Inner");
    EXPECT_EQ(awaitTask(chat.update(u"c1"_s, Json::object()))["greeting"], "Top");
}

TEST_F(InboundTest, BlocksAreHandedUpAsTheirObjects)
{
    reply("GET", u"/widget-blocks"_s, 200, R"({"data":[{"id":3,"email":"x@y.z"}]})");
    // Blocks stay raw JSON: the id remains the number 3, and the list comes back without its
    // `data` wrapper.
    EXPECT_EQ(awaitTask(blocks.list()), Json::parse(R"([{"id":3,"email":"x@y.z"}])"));
}

// A 422 on create must arrive as a ValidationException, so that callers can treat it apart from
// other failures. The preferences data source, by contrast, gives a plain AppException for the
// same status.
TEST_F(InboundTest, ACreateRefusedByTheBackendIsTyped)
{
    reply("POST", u"/lead-sources"_s, 422,
        R"({"message":"Name taken","errors":{"name":["Name taken"]}})");
    EXPECT_THROW(awaitTask(leads.createSource(u"A"_s, std::nullopt)), ValidationException);
}

TEST_F(InboundTest, HostilePathValuesStayInTheirSegment)
{
    // One wildcard per method answers whatever path a probe ends up with, so the scripted paths
    // need not foresee how a value is encoded.
    for (const char *method : { "GET", "POST", "PUT", "DELETE" })
        server.script(method, u"/api/v1/*"_s, ScriptedReply::json(200, Json::object()));
    using LeadProbe = dstest::PathProbe<LeadSourceDataSource>;
    // Each probe names an operation and calls it with the given value in place of the id. Creating
    // and listing are left out because they put no value in the path.
    const std::vector<LeadProbe> leadProbes {
        { "update",
            [](LeadSourceDataSource &s, QString v) {
                // The change set is empty because only the path is of interest.
                return dstest::discard(s.updateSource(v, {}));
            } },
        { "delete",
            [](LeadSourceDataSource &s, QString v) { return dstest::discard(s.deleteSource(v)); } },
        { "regenerate",
            [](LeadSourceDataSource &s, QString v) {
                return dstest::discard(s.regenerateToken(v));
            } },
        { "sample",
            [](LeadSourceDataSource &s, QString v) { return dstest::discard(s.getSample(v)); } },
    };
    // The same recorder serves all three groups, as the data sources share the client it is
    // attached to.
    dstest::expectHostileValuesStayInTheirSegment(leads, *recorder, leadProbes);

    using BlockProbe = dstest::PathProbe<WidgetBlockDataSource>;
    // Only unblock takes a path value; block sends its email in the body.
    const std::vector<BlockProbe> blockProbes {
        { "unblock",
            [](WidgetBlockDataSource &s, QString v) { return dstest::discard(s.unblock(v)); } },
    };
    dstest::expectHostileValuesStayInTheirSegment(blocks, *recorder, blockProbes);

    using ChatProbe = dstest::PathProbe<ChatWidgetSettingsDataSource>;
    // Here the value is the company id, which sits in the middle of the path with fixed segments
    // after it. An operation added later that puts a value in its path needs a probe of its own in
    // these lists.
    const std::vector<ChatProbe> chatProbes {
        { "show",
            [](ChatWidgetSettingsDataSource &s, QString v) { return dstest::discard(s.show(v)); } },
        { "update",
            [](ChatWidgetSettingsDataSource &s, QString v) {
                return dstest::discard(s.update(v, Json::object()));
            } },
    };
    dstest::expectHostileValuesStayInTheirSegment(chat, *recorder, chatProbes);
}

} // namespace
