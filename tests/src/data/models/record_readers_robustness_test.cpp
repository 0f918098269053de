// Every record reader, fed thousands of damaged versions of its JSON, must end in a record or
// in one of the agreed read failures: never a crash and never another kind of exception.

#include "data/models/administration/admin_live_feed.h"
#include "data/models/administration/api_token.h"
#include "data/models/administration/audit_log.h"
#include "data/models/administration/email_log.h"
#include "data/models/administration/sms_log.h"
#include "data/models/administration/webhook.h"
#include "data/models/company/department.h"
#include "data/models/company/shop_settings.h"
#include "data/models/company/subdomain_check_result.h"
#include "data/models/files/company_files.h"
#include "data/models/files/company_storage_usage.h"
#include "data/models/identity/auth_response.h"
#include "data/models/identity/permission_catalog.h"
#include "data/models/identity/user.h"
#include "data/models/identity/user_settings.h"
#include "data/models/messaging/conversation.h"
#include "data/models/messaging/email_settings.h"
#include "data/models/messaging/notification.h"
#include "data/models/messaging/sms_template.h"
#include "data/models/messaging/support_chat.h"
#include "data/models/messaging/support_ticket.h"
#include "data/models/projects/visualizer_photo_session.h"
#include "data/models/reports/analytics_reports.h"
#include "data/models/reports/dashboard_summary.h"
#include "data/models/team/team_member.h"

#include "core/utils/json/json_io.h"
#include "src/data/models/record_fuzzing.h"

#include "support/record_with.h"

#include <gtest/gtest.h>

using jsonio::Json;

namespace {

// A notification read with a fixed moment for a missing creation time.
struct NotificationReadAt {
    // Stands in for ReadsFromJson as the `Read` argument of reader, because this fromJson takes a
    // second argument. With a constant moment, the same JSON without a creation time gives the
    // same record on every read; the current time would make a failing input hard to repeat.
    static AppNotification read(const Json &json)
    {
        // The parse result is dereferenced directly, so the literal has to remain a text that
        // DateTime::parse accepts.
        return AppNotification::fromJson(json, *DateTime::parse(u"2026-11-01T07:30:00Z"));
    }
};

// Lists each reader with a seed that it can read undamaged, which expectRobustReaders requires.
// The seeds fill optional records and lists on purpose: damage enters only objects already
// present, and only the first element of a list. Department, for example, gets one member and one
// role, so that changes can land inside members[0] and roles[0] instead of merely replacing the
// lists.
std::vector<RecordReader> allReaders()
{
    // Rows made with reader<> also write the record, print it, hash it and compare it after a
    // round trip, as far as its type supports each of these. The AuditLog and UserSettings rows
    // are written out by hand with a function of their own and leave readsBackEqual null, so they
    // are not compared. AuditLog also calls changes() on every record it reads, so that this
    // method meets damaged properties as well. Seeds come either from a filled record's toJson or
    // from a literal text.
    return {
        reader<User>("User",
            testsupport::recordWith<User>([](User &user) { user.company = Company {}; }).toJson()),
        reader<Company>("Company", testsupport::recordWith<Company>([](Company &company) {
            // Sets the nested record so that the company's seed has delivery options for the
            // damage to work on, even though every field in them holds its default.
            company.deliveryOptions = DeliveryOptions {};
        }).toJson()),
        reader<AuthUser>("AuthUser", testsupport::recordWith<AuthUser>([](AuthUser &user) {
            // The user, its company and the permission map are nested in one another. The fuzzer's
            // damage step may go down three levels from the top, so a change can reach the
            // innermost of them.
            user.company = testsupport::recordWith<AuthCompany>([](AuthCompany &company) {
                // One entry is needed here: the fuzzer replaces an empty object as a whole and
                // never changes anything inside it, so an empty map would leave the reading of
                // single permissions less exercised.
                company.userPermissions = PermissionMap { { QStringLiteral("a.b"), true } };
            });
        }).toJson()),
        reader<AuthResponse>("AuthResponse", AuthResponse {}.toJson()),
        reader<TeamMember>("TeamMember", TeamMember { .user = TeamMemberUser {} }.toJson()),
        reader<TeamInvitation>("TeamInvitation", TeamInvitation {}.toJson()),
        reader<UserCompany>("UserCompany", UserCompany {}.toJson()),
        reader<Department>("Department",
            Department { .members = { DepartmentMember {} }, .roles = { DepartmentRole {} } }
                .toJson()),
        reader<PermissionCatalog>("PermissionCatalog",
            Json::parse(R"({"groups":[{"key":"k","label":"l","permissions":[{"key":"p"}]}],
                "dependencies":{"a":["b"]},"locked_permissions":["c"],
                "built_in_roles":[{"key":"member","default_permissions":{"a":true}}]})")),
        reader<Conversation>("Conversation",
            Conversation { .participants = { ConversationUser {} },
                .otherCompany = ConversationCompany {},
                .project = ConversationProject { .client = ConversationProjectClient {} },
                .lastMessage = Message { .repliedTo = RepliedMessage {},
                    .mentionedUserIds = QList<qint64> { 1 } },
                .piece = ConversationPiece {} }
                .toJson()),
        reader<AppNotification, NotificationReadAt>(
            "AppNotification", Json::parse(R"({"id":1,"data":{"type":"quote_sent"},
                                    "createdAt":"2024-01-01T00:00:00Z","eventAt":"x","read":true,
                                    "imageUrl":"i"})")),
        reader<CompanyFilesResponse>("CompanyFilesResponse",
            CompanyFilesResponse { .projects = { CompanyProjectFiles {} } }.toJson()),
        reader<CompanyStorageUsage>("CompanyStorageUsage", CompanyStorageUsage {}.toJson()),
        reader<DashboardSummary>("DashboardSummary", DashboardSummary {}.toJson()),
        reader<Webhook>("Webhook", Webhook {}.toJson()),
        reader<WebhookCreateResult>("WebhookCreateResult", WebhookCreateResult {}.toJson()),
        reader<WebhookDelivery>("WebhookDelivery", WebhookDelivery {}.toJson()),
        reader<ApiToken>("ApiToken", Json::parse(R"({"id":"t","name":"n","permissions":["a"],
            "created_at":"2024-01-01T00:00:00Z","updated_at":"2024-01-01T00:00:00Z"})")),
        reader<SmsTemplate>("SmsTemplate", Json::parse(R"({"id":"s","name":"n","slug":"g",
            "body":"b","trigger_event":"t","available_variables":{"a":1},"sort_order":1})")),
        reader<EmailLog>("EmailLog", Json::parse(R"({"id":"1","recipient_email":"e",
            "type":"quote","status":"sent","metadata":{},"created_at":"2024-01-01T00:00:00Z"})")),
        reader<SmsLog>("SmsLog", Json::parse(R"({"id":"1","company_id":"c",
            "recipient_phone":"5","message":"m","type":"t","status":"s",
            "created_at":"2024-01-01T00:00:00Z"})")),
        { "AuditLog", Json::parse(R"({"id":1,"event":"updated","properties":{
             "attributes":{"a":1},"old":{"a":2}},"created_at":"2024-01-01T00:00:00Z"})"),
            [](const Json &json) { (void)AuditLog::fromJson(json).changes(); } },
        reader<AdminLiveFeed>("AdminLiveFeed", Json::parse(R"({"events":[{"id":1}],
            "stats":{"today":1},"online":{"online_now":[{"id":1,"last_active_at":"x"}]}})")),
        reader<SupportTicket>("SupportTicket",
            SupportTicket { .assignedTo = TicketAssignee {},
                .messages = QList<TicketMessage> { TicketMessage {
                    .user = TicketMessageUser {}, .attachments = { TicketAttachment {} } } },
                .metadata = TicketBugMetadata {} }
                .toJson()),
        reader<SupportChatSession>("SupportChatSession", SupportChatSession {}.toJson()),
        reader<SupportChatMessage>("SupportChatMessage", SupportChatMessage {}.toJson()),
        { "UserSettings", UserSettings {}.toJson(),
            [](const Json &json) {
                // Looks up a setting after the read, so that a damaged value which fromJson let
                // through still has to survive being used. The group name "abc" is also one of the
                // fuzzer's texts, which it uses as object keys, so damage can create a group with
                // exactly this name. The result is dropped because only an exception matters here.
                const UserSettings settings = UserSettings::fromJson(json);
                (void)settings.notificationGroupEnabled(
                    QStringLiteral("abc"), QStringLiteral("push"));
            } },
        reader<EmailSettingsResponse>(
            "EmailSettingsResponse", EmailSettingsResponse { .smtp = SmtpSettings {} }.toJson()),
        reader<AnalyticsReports>(
            "AnalyticsReports", Json::parse(R"({"period":{"start":"2024-01-01","end":"2024-02-01"},
                "jobs_by_salesperson":[{"name":"a","jobs_detail":[{"id":1}]}],
                "jobs_by_stage":{"lead":1},"jobs_by_stage_jobs":{"lead":[{"id":1}]},
                "revenue":{"by_month":[{"month":"2024-01"}]},
                "paid_by_customer":[{"invoices":[{"paid_at":"x"}]}]})")),
        reader<ShopSettings>("ShopSettings", ShopSettings { .shifts = { Shift {} } }.toJson()),
        reader<SubdomainCheckResult>(
            "SubdomainCheckResult", Json::parse(R"({"suggestions":["a"]})")),
        reader<VisualizerPhotoSession>(
            "VisualizerPhotoSession", Json::parse(R"({"id":1,"renders":[{"id":2}]})")),
    };
}

// Covers all listed readers in a single test; the record's name in each failure message tells
// which of them failed.
TEST(RecordReadersRobustness, DamagedJsonEndsInARecordOrAnAgreedFailure)
{
    // The constant makes every run produce the same damage, so a failure comes back when the test
    // is run again. It holds only for an unchanged list: a new reader, or a seed with another
    // number of keys, shifts the random draws for everything after it. With 32 readers and 400
    // rounds each, 12,800 damaged values are read.
    expectRobustReaders(allReaders(), 20261216);
}

} // namespace
