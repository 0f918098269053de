// Every record reader, fed thousands of damaged versions of its JSON, must end in a record or
// in one of the agreed read failures: never a crash and never another kind of exception.

#include "data/models/admin/admin_live_feed.h"
#include "data/models/analytics_reports.h"
#include "data/models/api_token.h"
#include "data/models/audit_log.h"
#include "data/models/auth_response.h"
#include "data/models/company_files.h"
#include "data/models/company_storage_usage.h"
#include "data/models/conversation.h"
#include "data/models/dashboard_summary.h"
#include "data/models/department.h"
#include "data/models/email_log.h"
#include "data/models/email_settings.h"
#include "data/models/notification.h"
#include "data/models/permission_catalog.h"
#include "data/models/shop_settings.h"
#include "data/models/sms_log.h"
#include "data/models/sms_template.h"
#include "data/models/subdomain_check_result.h"
#include "data/models/support_chat.h"
#include "data/models/support_ticket.h"
#include "data/models/team_member.h"
#include "data/models/user.h"
#include "data/models/user_settings.h"
#include "data/models/visualizer_photo_session.h"
#include "data/models/webhook.h"

#include "core/utils/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using jsonio::Json;

namespace {

struct RecordReader {
    const char *name;
    Json seed;
    std::function<void(const Json &)> read;
};

template <typename Record> RecordReader reader(const char *name, Json seed)
{
    return { name, std::move(seed), [](const Json &json) {
                const Record record = Record::fromJson(json);
                if constexpr (requires { record.toJson(); })
                    (void)record.toJson();
            } };
}

const char *const kTexts[] = { "", "abc", " 7 ", "12.5", "0x1F", "1e999", "NaN", "-Infinity",
    "null", "true", "owner", "facility_manager", "external", "widget_chat", "text", "open",
    "in_progress", "tool_result", "approved", "2024-01-01", "2024-02-30",
    "2024-01-01T10:00:00.1234567+05:30", "9999-12-31T23:59:59Z", "0001-01-01T00:00:00Z", "2024-11",
    "\xff\xfe\xc3", "caf\xc3\xa9", "\xed\xa0\x80" };

class JsonFuzzer {
public:
    explicit JsonFuzzer(unsigned seed)
        : _random(seed)
    { }

    Json damaged(const Json &seed)
    {
        if (chance(10))
            return randomValue(3);
        Json json = seed;
        const int changes = int(pick(4)) + 1;
        for (int i = 0; i < changes; ++i)
            damage(json, 0);
        return json;
    }

private:
    bool chance(unsigned percent) { return pick(100) < percent; }
    unsigned pick(unsigned bound) { return unsigned(_random() % bound); }

    void damage(Json &json, int depth)
    {
        if (!json.is_object() || json.empty()) {
            json = randomValue(2);
            return;
        }
        auto entry = std::next(json.begin(), std::ptrdiff_t(pick(unsigned(json.size()))));
        if (entry->is_object() && depth < 3 && chance(40))
            return damage(*entry, depth + 1);
        if (entry->is_array() && !entry->empty() && (*entry)[0].is_object() && chance(40))
            return damage((*entry)[0], depth + 1);
        if (chance(20))
            json.erase(entry.key());
        else
            *entry = randomValue(2);
    }

    Json randomValue(int depth)
    {
        switch (pick(depth > 0 ? 9 : 7)) {
        case 0:
            return nullptr;
        case 1:
            return chance(50);
        case 2: {
            static const Json kWholes[] = { 0, 1, -1, 42, std::numeric_limits<std::int64_t>::max(),
                std::numeric_limits<std::int64_t>::min(),
                std::numeric_limits<std::uint64_t>::max() };
            return kWholes[pick(std::size(kWholes))];
        }
        case 3: {
            static const double kReals[] = { 2.5, -2.5, 1e308, -1e308, 4.9e-324, -0.0, std::nan(""),
                std::numeric_limits<double>::infinity() };
            return kReals[pick(std::size(kReals))];
        }
        case 4:
        case 5:
            return kTexts[pick(std::size(kTexts))];
        case 6:
            return deeplyNested(int(pick(400)));
        case 7: {
            Json array = Json::array();
            for (unsigned i = pick(4); i > 0; --i)
                array.push_back(randomValue(depth - 1));
            return array;
        }
        default: {
            Json object = Json::object();
            for (unsigned i = pick(4); i > 0; --i)
                object[kTexts[pick(std::size(kTexts))]] = randomValue(depth - 1);
            return object;
        }
        }
    }

    Json deeplyNested(int depth)
    {
        Json root;
        Json *cursor = &root;
        for (int i = 0; i < depth; ++i) {
            if (chance(50)) {
                *cursor = Json::array({ nullptr });
                cursor = &(*cursor)[0];
            } else {
                *cursor = Json::object();
                cursor = &(*cursor)["id"];
            }
        }
        *cursor = "bottom";
        return root;
    }

    std::mt19937 _random;
};

std::vector<RecordReader> allReaders()
{
    return {
        reader<User>("User", User { .company = Company {} }.toJson()),
        reader<Company>("Company", Company { .deliveryOptions = DeliveryOptions {} }.toJson()),
        reader<AuthUser>("AuthUser",
            AuthUser { .company = AuthCompany { .userPermissions
                           = PermissionMap { { QStringLiteral("a.b"), true } } } }
                .toJson()),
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
        reader<AppNotification>(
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

TEST(RecordReadersRobustness, DamagedJsonEndsInARecordOrAnAgreedFailure)
{
    JsonFuzzer fuzzer(20261216);
    for (const RecordReader &record : allReaders()) {
        int values = 0;
        for (int i = 0; i < 400; ++i) {
            const Json json = fuzzer.damaged(record.seed);
            const Outcome outcome = outcomeOf([&] { record.read(json); });
            ASSERT_NE(outcome, Outcome::Unexpected)
                << record.name << " threw an unexpected exception for "
                << json.dump(-1, ' ', false, Json::error_handler_t::replace);
            values += outcome == Outcome::Value;
        }
        // The seeds themselves are readable, so damage must not hide every path.
        EXPECT_EQ(outcomeOf([&] { record.read(record.seed); }), Outcome::Value) << record.name;
        EXPECT_GT(values, 0) << record.name;
    }
}

} // namespace
