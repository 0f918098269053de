/*
 * Checks what the notification, changelog and access request data sources send and how they read
 * the replies. A test scripts a reply on the fixture's server for a method and path, awaits the
 * call, and then looks at the recorded requests, the value returned or the exception. The script
 * has to be in place before the call that uses it. The three sources share one ApiClient, and the
 * derived fixtures add only the type of their table's rows.
 */
#include "data/datasources/administration/access_request_datasource.h"
#include "data/datasources/administration/administration_api.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/messaging/changelog_interactions_datasource.h"
#include "data/datasources/messaging/notification_datasource.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../core/network/network_fixture.h"
#include "request_checks.h"

#include "support/case_call.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace {

// Each getNotifications call here gets this fixed time, so none of them depends on the machine's
// clock.
const DateTime kNotificationsReadAt = *DateTime::parse(u"2026-11-01T07:30:00Z");

// The three counts come in different forms, an integer, a text and a fraction, so that one reply
// covers each way a count is read.
const Json kSummary = Json::parse(
    R"({"version":"2.1.0","likes_count":3,"dislikes_count":"1","comments_count":2.9,"user_reaction":"like"})");

// Notifications, changelog reactions and access requests: the small data sources of the user's
// own account area.
class AccountAreaTest : public nettest::SharedClientTest {
public:
    // Must stay above the sources: members are initialised in the order of their declaration, and
    // each source is given this pointer.
    std::shared_ptr<ApiClient> api = std::make_shared<ApiClient>(client, context);
    // Public because the lambdas in the request table reach the sources from outside the class.
    NotificationDataSource notifications { api };
    ChangelogInteractionsDataSource changelog { api };
    AccessRequestDataSource access { api };
};

struct AccountShapeCase {
    const char *name;
    // Takes the fixture as an argument, since the rows are built before any fixture exists.
    testsupport::CaseCall<void(AccountAreaTest &)> call;
    Json reply;
    dstest::Shape shape;
};

class AccountAreaRequests : public AccountAreaTest,
                            public testing::WithParamInterface<AccountShapeCase> { };

TEST_P(AccountAreaRequests, HaveTheirShape)
{
    const AccountShapeCase &c = GetParam();
    server.script(c.shape.method, c.shape.path, ScriptedReply::json(200, c.reply));
    c.call(*this);
    // Has to stop the test on a mismatch, because first() must not be called on an empty list. It
    // also catches a call that sends more than one request.
    ASSERT_EQ(server.requests().size(), 1);
    dstest::expectShape(server.requests().first(), c.shape);
}

// The inner braces give the method, path, query and JSON body that the request must have. Absent
// values are not all sent alike: a reaction or comment of nullopt goes out as an explicit null,
// while an empty permission is left out and the body is {}.
INSTANTIATE_TEST_SUITE_P(Operations, AccountAreaRequests,
    testing::Values(
        AccountShapeCase { "notifications",
            [](auto &t) { awaitTask(t.notifications.getNotifications(kNotificationsReadAt)); },
            Json { { "data", Json::array() } }, { "GET", u"/api/v1/notifications"_s, {}, {}, {} } },
        AccountShapeCase { "markOneReadWithoutBody",
            [](auto &t) { awaitTask(t.notifications.markAsRead(u"n1"_s)); }, Json::object(),
            { "PUT", u"/api/v1/notifications/n1/read"_s, {}, {}, {} } },
        AccountShapeCase { "markAllReadWithoutBody",
            [](auto &t) { awaitTask(t.notifications.markAllAsRead()); }, Json::object(),
            { "PUT", u"/api/v1/notifications/read-all"_s, {}, {}, {} } },
        AccountShapeCase { "deleteNotification",
            [](auto &t) { awaitTask(t.notifications.deleteNotification(u"n1"_s)); }, Json::object(),
            { "DELETE", u"/api/v1/notifications/n1"_s, {}, {}, {} } },
        AccountShapeCase { "summariesOfTwoVersions",
            [](auto &t) {
                // A list is sent by repeating the key, once for each version and in the order
                // given, not as one joined value.
                awaitTask(t.changelog.getSummaries({ u"2.1.0"_s, u"2.0.0"_s }));
            },
            Json::object(),
            { "GET", u"/api/v1/changelog/interactions"_s, u"versions=2.1.0&versions=2.0.0"_s, {},
                {} } },
        AccountShapeCase { "reaction",
            [](auto &t) { awaitTask(t.changelog.updateReaction(u"2.1.0"_s, u"dislike"_s)); },
            kSummary,
            { "PUT", u"/api/v1/changelog/interactions/2.1.0/reaction"_s, {},
                R"({"reaction":"dislike"})", {} } },
        AccountShapeCase { "noReactionIsANull",
            [](auto &t) { awaitTask(t.changelog.updateReaction(u"2.1.0"_s, std::nullopt)); },
            kSummary,
            { "PUT", u"/api/v1/changelog/interactions/2.1.0/reaction"_s, {}, R"({"reaction":null})",
                {} } },
        AccountShapeCase { "noCommentIsANull",
            [](auto &t) { awaitTask(t.changelog.updateComment(u"2.1.0"_s, std::nullopt)); },
            kSummary,
            { "PUT", u"/api/v1/changelog/interactions/2.1.0/comment"_s, {}, R"({"comment":null})",
                {} } },
        AccountShapeCase { "accessForAPermission",
            [](auto &t) { awaitTask(t.access.requestAccess(u"quotes.view"_s)); }, Json::object(),
            { "POST", u"/api/v1/access-requests"_s, {}, R"({"permission":"quotes.view"})", {} } },
        AccountShapeCase { "accessWithAnEmptyPermission",
            [](auto &t) { awaitTask(t.access.requestAccess(QString())); }, Json::object(),
            { "POST", u"/api/v1/access-requests"_s, {}, R"({})", {} } },
        AccountShapeCase { "refusal", [](auto &t) { awaitTask(t.access.decide(u"r1"_s, false)); },
            Json::object(),
            { "POST", u"/api/v1/access-requests/r1/decide"_s, {}, R"({"approve":false})", {} } }),
    [](const auto &info) { return std::string(info.param.name); });

struct NotificationListCase {
    const char *name;
    QByteArray body;
    std::optional<QString> firstTitle; // none: a type failure
};

class NotificationList : public AccountAreaTest,
                         public testing::WithParamInterface<NotificationListCase> { };

// The bare list is read like the list under `data`; an object without one is no list.
TEST_P(NotificationList, IsTheBareListOrTheOneUnderData)
{
    server.script("GET", u"/api/v1/notifications"_s,
        ScriptedReply::bytes(200, GetParam().body, "application/json"));
    // A row without a title expects the read to fail, so the test must return before it
    // dereferences firstTitle.
    if (!GetParam().firstTitle) {
        EXPECT_THROW(
            awaitTask(notifications.getNotifications(kNotificationsReadAt)), JsonTypeError);
        return;
    }
    const QList<AppNotification> read
        = awaitTask(notifications.getNotifications(kNotificationsReadAt));
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read.first().title, *GetParam().firstTitle);
}

const QByteArray kNotification
    = R"({"id":"n1","title":"Hi","message":"m","created_at":"2026-01-02T03:04:05Z"})";

// An object under data, or no data at all, is a type failure and not an empty list. Otherwise a
// reply of the wrong shape would look like an account without notifications.
INSTANTIATE_TEST_SUITE_P(Replies, NotificationList,
    testing::Values(NotificationListCase { "bareList", "[" + kNotification + "]", u"Hi"_s },
        NotificationListCase { "underData", R"({"data":[)" + kNotification + "]}", u"Hi"_s },
        NotificationListCase { "itemsObject", R"({"data":{"items":[]}})", std::nullopt },
        NotificationListCase { "noData", R"({})", std::nullopt },
        NotificationListCase { "text", R"("none")", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AccountAreaTest, ASummaryUnderDataOrAsTheReplyIsTheSame)
{
    server.script("PUT", u"/api/v1/changelog/interactions/2.1.0/comment"_s,
        ScriptedReply::json(200, kSummary));
    const ChangelogInteractionSummary bare
        = awaitTask(changelog.updateComment(u"2.1.0"_s, u"Nice"_s));
    // The same record again, now under data and beside a success flag, which must not change what
    // is read.
    server.script("PUT", u"/api/v1/changelog/interactions/2.1.0/comment"_s,
        ScriptedReply::json(200, Json { { "success", true }, { "data", kSummary } }));
    EXPECT_EQ(awaitTask(changelog.updateComment(u"2.1.0"_s, u"Nice"_s)), bare);
    // From kSummary: 3 stays 3, the text "1" is read as 1, and 2.9 is cut to 2 rather than rounded
    // to 3.
    EXPECT_EQ(bare.likesCount, 3);
    EXPECT_EQ(bare.dislikesCount, 1);
    EXPECT_EQ(bare.commentsCount, 2);
}

struct SummariesCase {
    const char *name;
    Json reply;
    bool read; // both summaries; otherwise a type failure
};

class Summaries : public AccountAreaTest, public testing::WithParamInterface<SummariesCase> { };

TEST_P(Summaries, AreReadByVersionWithOrWithoutData)
{
    server.script(
        "GET", u"/api/v1/changelog/interactions"_s, ScriptedReply::json(200, GetParam().reply));
    if (!GetParam().read) {
        // Only 2.1.0 is asked for, yet in the row where 2.0.0 is the number 4 the read still
        // fails: one bad entry refuses the whole reply.
        EXPECT_THROW(awaitTask(changelog.getSummaries({ u"2.1.0"_s })), JsonTypeError);
        return;
    }
    const auto summaries = awaitTask(changelog.getSummaries({ u"2.1.0"_s, u"2.0.0"_s }));
    // The size is checked first because value() gives a default summary for a version that is not
    // there.
    ASSERT_EQ(summaries.size(), 2);
    EXPECT_EQ(summaries.value(u"2.1.0"_s).userReaction, u"like"_s);
    EXPECT_EQ(summaries.value(u"2.0.0"_s).likesCount, 1);
}

// The second summary has nothing but its likes, so fields that are left out do not make a summary
// unreadable.
const Json kByVersion { { "2.1.0", kSummary }, { "2.0.0", { { "likes_count", 1 } } } };

INSTANTIATE_TEST_SUITE_P(Replies, Summaries,
    testing::Values(SummariesCase { "atTheTop", kByVersion, true },
        SummariesCase { "underData", Json { { "data", kByVersion } }, true },
        SummariesCase { "oneNotAnObject", Json { { "2.1.0", kSummary }, { "2.0.0", 4 } }, false },
        SummariesCase { "notAnObject", Json::array(), false }),
    [](const auto &info) { return std::string(info.param.name); });

struct AccessReplyCase {
    const char *name;
    QByteArray body;
    std::optional<QString> message; // none with `fails` false: no message
    bool fails;
};

class AccessReply : public AccountAreaTest, public testing::WithParamInterface<AccessReplyCase> { };

TEST_P(AccessReply, GivesTheBackendsMessageWhenThereIsOne)
{
    // Sent as raw bytes, since one row needs a reply with no body at all, which no Json value can
    // give.
    server.script("POST", u"/api/v1/access-requests/r1/decide"_s,
        ScriptedReply::bytes(200, GetParam().body, "application/json"));
    if (GetParam().fails) {
        EXPECT_THROW(awaitTask(access.decide(u"r1"_s, true)), JsonTypeError);
        return;
    }
    EXPECT_EQ(awaitTask(access.decide(u"r1"_s, true)), GetParam().message);
}

// A reply that is empty or a list counts as having no message, and the call still succeeds. Only a
// message that is there but is not text fails, as with the number 5.
INSTANTIATE_TEST_SUITE_P(Replies, AccessReply,
    testing::Values(AccessReplyCase { "message", R"({"message":"Sent to the admins"})",
                        u"Sent to the admins"_s, false },
        AccessReplyCase { "noMessage", R"({"success":true})", std::nullopt, false },
        AccessReplyCase { "noBody", "", std::nullopt, false },
        AccessReplyCase { "list", R"(["x"])", std::nullopt, false },
        AccessReplyCase { "messageNotText", R"({"message":5})", std::nullopt, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AccountAreaTest, TransportFailuresAreTyped)
{
    // The connection is dropped without a reply, so the failure has no HTTP status to go by and
    // must still arrive as an AppException.
    server.script("PUT", u"/api/v1/notifications/read-all"_s, ScriptedReply::drop());
    EXPECT_THROW(awaitTask(notifications.markAllAsRead()), AppException);
    server.script("POST", u"/api/v1/access-requests"_s,
        ScriptedReply::json(403, Json { { "message", "Not allowed" } }));
    // EXPECT_THROW would check the type alone; catching the exception here lets the test read its
    // status code.
    try {
        awaitTask(access.requestAccess(std::nullopt));
        // Without this line a call that returned normally would pass the test unnoticed.
        ADD_FAILURE() << "no failure";
    } catch (const AppException &failure) {
        EXPECT_EQ(failure.statusCode(), 403);
    }
}

TEST(AccountAreaPaths, KeepEveryValueInItsSegment)
{
    // The builders come in two forms, plain functions that take an id and an endpoint object with
    // a path method, and the lambda brings the latter to the common signature.
    for (const auto &build : QList<std::function<QString(const QString &)>> {
             ApiConstants::notificationById, ApiConstants::markNotificationAsRead,
             ApiConstants::changelogInteractionReaction, ApiConstants::changelogInteractionComment,
             [](const QString &id) { return administrationapi::accessRequestDecide.path(id); } })
        dstest::expectSegmentSafe(build);
}

TEST_F(AccountAreaTest, ARefusedValueSendsNothing)
{
    // No reply is scripted, because these values must be refused before anything is sent: the word
    // null, the dot segment "..", which would climb one level in the path, and an empty id.
    EXPECT_THROW(awaitTask(notifications.markAsRead(u"null"_s)), AppException);
    EXPECT_THROW(awaitTask(changelog.updateReaction(u".."_s, u"like"_s)), AppException);
    EXPECT_THROW(awaitTask(access.decide(QString(), true)), AppException);
    // The exceptions alone could also come from a failed request; the empty list shows that the
    // refusal happened on the client.
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace
