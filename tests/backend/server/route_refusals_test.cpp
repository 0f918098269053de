#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// A refusal comes from the check its path makes first: the company before anything, then a
// method the path lacks, a read as a write (read from the table alone, whatever the id or the
// record), then the id and the record, and the record before an unknown action. The table's rows
// must keep that order.
struct RefusalCase {
    const char *name;
    const char *method;
    // `{company}` stands for the owner's company, `{member}` for its second member, `{project}`
    // for one of its projects, `{direct}` and `{group}` for the owner's conversations
    const char *path;
    int status;
    bool withCompany = true;
};

class RouteRefusal : public testing::TestWithParam<RefusalCase> {
protected:
    static void SetUpTestSuite()
    {
        shared = new BackendProcess();
        owner = shared->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        company = shared->companyId(owner);
        newcomer = shared->registerUser(u"ben@example.com"_s);
        const QString cal = shared->memberOf(owner, u"cal@example.com"_s, u"member"_s);
        member = shared->userId(cal);
        project = idIn(
            shared->json("POST", u"/projects"_s, Json { { "title", "Kitchen" } }, owner).data());
        direct
            = idIn(shared
                       ->json("POST", u"/conversations"_s,
                           Json { { "user_id", member.toStdString() }, { "message", "Hi" } }, owner)
                       .data()["conversation"]);
        group = idIn(shared
                         ->json("POST", u"/conversations/group"_s,
                             Json { { "user_ids", Json::array({ member.toStdString() }) },
                                 { "message", "Hi all" } },
                             owner)
                         .data()["conversation"]);
    }
    static QString idIn(const Json &record)
    {
        return QString::fromStdString(record.value("id", std::string()));
    }
    static void TearDownTestSuite() { delete shared; }
    static inline BackendProcess *shared = nullptr;
    static inline QString owner;
    static inline QString company;
    static inline QString newcomer;
    static inline QString member;
    static inline QString project;
    static inline QString direct;
    static inline QString group;
};

TEST_P(RouteRefusal, ComesFromTheFirstCheckOfItsPath)
{
    const RefusalCase &c = GetParam();
    const QString path = QString::fromUtf8(c.path)
                             .replace(u"{company}"_s, company)
                             .replace(u"{member}"_s, member)
                             .replace(u"{project}"_s, project)
                             .replace(u"{direct}"_s, direct)
                             .replace(u"{group}"_s, group);
    // A write's body is an empty object, which no refusal here is about.
    const QByteArray body = QByteArray(c.method) == "GET" ? QByteArray() : QByteArray("{}");
    const Reply reply = shared->send(c.method, path, body, c.withCompany ? owner : newcomer);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.left(300).toStdString();
    EXPECT_EQ(reply.json.value("success", true), false);
}

INSTANTIATE_TEST_SUITE_P(Backend, RouteRefusal,
    testing::Values(RefusalCase { "StageMethodBeforeId", "POST", "/projects/abc/stage", 405 },
        RefusalCase { "StageIdOfNoNumber", "PATCH", "/projects/abc/stage", 404 },
        RefusalCase { "TaskPhotosMethod", "PUT", "/tasks/1/photos", 405 },
        RefusalCase { "TaskPhotosIdOfNoNumber", "POST", "/tasks/abc/photos", 404 },
        RefusalCase {
            "PhotoSessionMethodBeforeId", "PATCH", "/visualizer/photo-sessions/abc", 405 },
        RefusalCase { "PhotoSessionsMethod", "PATCH", "/visualizer/photo-sessions", 405 },
        RefusalCase {
            "EstimateActionMethodBeforeRecord", "GET", "/project-estimates/1/payments", 405 },
        RefusalCase {
            "EstimateRecordBeforeUnknownAction", "POST", "/project-estimates/999/frob", 404 },
        RefusalCase { "EstimatesAreMadeOnTheirProject", "POST", "/project-estimates", 405 },
        // A method the path lacks is refused from the table before its record is looked up;
        // one it has finds no record.
        RefusalCase {
            "SharedLayoutMethodBeforeProject", "PATCH", "/projects/999/layout/share", 405 },
        RefusalCase { "SharedLayoutOfNoProject", "DELETE", "/projects/999/layout/share", 404 },
        RefusalCase { "ReviewMethodBeforeId", "PATCH", "/client-reviews/abc", 405 },
        RefusalCase { "ReviewsMethod", "PATCH", "/client-reviews", 405 },
        RefusalCase { "RouteBeforeUnknownAction", "POST", "/daily-routes/999/frob", 404 },
        RefusalCase { "RoutesMethod", "DELETE", "/daily-routes", 405 },
        RefusalCase { "TokenReadMethodBeforeId", "GET", "/api-tokens/abc", 405 },
        RefusalCase { "TokenRemovalIdOfNoNumber", "DELETE", "/api-tokens/abc", 404 },
        RefusalCase { "TokensMethod", "PATCH", "/api-tokens", 405 },
        RefusalCase {
            "ReplayMethodBeforeDelivery", "DELETE", "/webhooks/deliveries/1/replay", 405 },
        RefusalCase { "ReplayOfNoDelivery", "POST", "/webhooks/deliveries/1/replay", 404 },
        RefusalCase { "GatewayReadMethodBeforeName", "GET", "/payment-gateways/nope", 405 },
        RefusalCase { "UnknownGatewayWritten", "PUT", "/payment-gateways/nope", 404 },
        RefusalCase { "GatewayMethodBeforeName", "PATCH", "/payment-gateways/nope", 405 },
        RefusalCase { "GatewayMethod", "GET", "/payment-gateways/stripe", 405 },
        RefusalCase { "GatewayDeeperPath", "GET", "/payment-gateways/stripe/a", 404 },
        RefusalCase {
            "HolidaysMethod", "PATCH", "/companies/{company}/settings/calendar/holidays", 405 },
        RefusalCase {
            "CalendarSettingUnknown", "GET", "/companies/{company}/settings/calendar/frob", 404 },
        // A method the path lacks is refused before its body is read.
        RefusalCase {
            "ChatWidgetPatch", "PATCH", "/companies/{company}/settings/chat-widget", 405 },
        RefusalCase {
            "SendingSettingMethod", "GET", "/companies/{company}/settings/sms/send-test", 405 },
        RefusalCase {
            "PortalPreviewMethod", "GET", "/companies/{company}/portal-preview-token", 405 },
        RefusalCase { "SettingsReadMethodBeforeCompany", "GET",
            "/companies/999999/settings/email-template/smtp", 405 },
        RefusalCase { "SettingsWrittenOfAnotherCompany", "PUT",
            "/companies/999999/settings/email-template/smtp", 404 },
        RefusalCase { "SettingsMethodBeforeCompany", "POST",
            "/companies/999999/settings/email-template/smtp", 405 },
        RefusalCase { "LocationsNeedACompany", "PATCH", "/locations/whatever", 403, false },
        RefusalCase { "StageMovesNeedACompany", "PATCH", "/projects/1/stage", 403, false },
        RefusalCase { "AdminNeedsAnOperator", "GET", "/admin/dashboard", 403 },
        RefusalCase { "TeamCompanyIdOfNoNumber", "GET", "/companies/abc/team", 404 },
        RefusalCase { "TeamOfAnotherCompany", "GET", "/companies/999999/team", 404 },
        RefusalCase { "TeamOfACompanyNotOwn", "GET", "/companies/{company}/team", 404, false },
        RefusalCase { "TeamMethod", "PUT", "/companies/{company}/team", 405 },
        RefusalCase { "TeamMemberIdOfNoNumber", "PATCH", "/companies/{company}/team/abc", 404 },
        RefusalCase { "TeamMemberMethod", "GET", "/companies/{company}/team/{member}", 405 },
        RefusalCase {
            "TeamMemberUnknownAction", "POST", "/companies/{company}/team/{member}/frob", 404 },
        RefusalCase { "DayOverridesOfNoMember", "POST",
            "/companies/{company}/team/999999/day-overrides", 404 },
        RefusalCase {
            "DayOverridesMethod", "GET", "/companies/{company}/team/{member}/day-overrides", 405 },
        RefusalCase { "DayOverridesDeeperPath", "POST",
            "/companies/{company}/team/{member}/day-overrides/a/b", 404 },
        RefusalCase { "DayOverrideOfNoDate", "DELETE",
            "/companies/{company}/team/{member}/day-overrides/2020-01-01", 404 },
        RefusalCase {
            "InvitationIdOfNoNumber", "DELETE", "/companies/{company}/invitations/abc", 404 },
        RefusalCase { "InvitationsMethod", "POST", "/companies/{company}/invitations", 405 },
        RefusalCase {
            "InvitationOfNoOne", "DELETE", "/companies/{company}/invitations/999999", 404 },
        // The numbers are only read: a write there is no team path (it used to invite).
        RefusalCase {
            "NextNumbersMethod", "POST", "/companies/{company}/next-document-numbers", 405 },
        RefusalCase {
            "NextNumbersOfAnotherCompany", "GET", "/companies/999999/next-document-numbers", 404 },
        RefusalCase { "RolesOfAnotherCompanyEvenToRead", "GET", "/companies/999999/roles", 404 },
        RefusalCase { "RoleIdOfNoNumber", "PATCH", "/companies/{company}/roles/abc", 404 },
        RefusalCase { "RoleOfNoOne", "POST", "/companies/{company}/roles/999999/duplicate", 404 },
        RefusalCase { "ConversationIdOfNoNumber", "GET", "/conversations/abc", 404 },
        RefusalCase { "ConversationCompanyBeforeId", "GET", "/conversations/abc", 403, false },
        RefusalCase { "ConversationsNeedACompany", "GET", "/conversations/1/messages", 403, false },
        RefusalCase { "GroupStartMethod", "GET", "/conversations/group", 405 },
        RefusalCase { "ConversationOfNoOne", "GET", "/conversations/999999/messages", 404 },
        RefusalCase {
            "ConversationMessagesMethod", "PUT", "/conversations/{direct}/messages", 405 },
        RefusalCase { "ConversationUnknownAction", "POST", "/conversations/{direct}/frob", 404 },
        RefusalCase {
            "PeopleOfAConversationOfTwo", "POST", "/conversations/{direct}/participants", 404 },
        RefusalCase { "GroupPeopleMethod", "GET", "/conversations/{group}/participants", 405 },
        RefusalCase {
            "GroupPersonNotIn", "DELETE", "/conversations/{group}/participants/999999", 404 },
        RefusalCase { "ChannelProjectIdOfNoNumber", "GET", "/projects/abc/messages", 404 },
        RefusalCase { "ChannelOfNoProject", "GET", "/projects/999999/typing", 404 },
        RefusalCase { "ChannelMessagesMethod", "PUT", "/projects/{project}/messages", 405 },
        RefusalCase {
            "ChannelUnreadCountMethod", "POST", "/projects/{project}/messages/unread-count", 405 },
        RefusalCase {
            "ChannelDeeperPath", "GET", "/projects/{project}/messages/unread-count/a", 404 },
        RefusalCase { "NotificationsNeedACompany", "GET", "/notifications", 403, false },
        RefusalCase { "NotificationsMethod", "POST", "/notifications", 405 },
        RefusalCase { "ReadAllMethod", "GET", "/notifications/read-all", 405 },
        RefusalCase { "NotificationIdOfNoNumber", "PUT", "/notifications/abc/read", 404 },
        RefusalCase { "NotificationOfNoOne", "DELETE", "/notifications/999999", 404 }),
    [](const testing::TestParamInfo<RefusalCase> &info) { return std::string(info.param.name); });

} // namespace
