#include "data/models/admin/admin_live_feed.h"

#include "core/utils/json_io.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The value's text form parsed as a date; anything that is not one gives nothing.
std::optional<DateTime> lenientDate(const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    return value ? DateTime::parse(jsonio::textForm(*value)) : std::nullopt;
}

} // namespace

AdminOnlineUser AdminOnlineUser::fromJson(const Json &json)
{
    jsonio::requireObject(json, "online user");
    using namespace jsonio;
    return {
        .id = jsonio::textFormOrEmpty(json, "id"),
        .name = readStringOr(json, "name", QString()),
        .email = readStringOr(json, "email", QString()),
        .avatar = readOptionalString(json, "avatar"),
        .currentScreen = readOptionalString(json, "current_screen"),
        .companyName = readOptionalString(json, "company_name"),
        .lastActiveAt = lenientDate(json, "last_active_at"),
    };
}

AdminLiveFeedStats AdminLiveFeedStats::fromJson(const Json &json)
{
    jsonio::requireObject(json, "stats");
    using namespace jsonio;
    return {
        .today = readIntOr(json, "today", 0),
        .lastHour = readIntOr(json, "last_hour", 0),
        .piecesToday = readIntOr(json, "pieces_today", 0),
        .quotesToday = readIntOr(json, "quotes_today", 0),
        .onlineNow = readIntOr(json, "online_now", 0),
    };
}

AdminLiveFeedEvent AdminLiveFeedEvent::fromJson(const Json &json)
{
    jsonio::requireObject(json, "feed event");
    using namespace jsonio;
    return {
        .id = jsonio::textFormOrEmpty(json, "id"),
        .type = readStringOr(json, "type", u"admin_system"_s),
        .typeLabel = readStringOr(json, "type_label", QString()),
        .message = readStringOr(json, "message", QString()),
        .actionRoute = readOptionalString(json, "action_route"),
        .createdAt = lenientDate(json, "created_at"),
    };
}

AdminOnlineSnapshot AdminOnlineSnapshot::fromJson(const Json &json)
{
    jsonio::requireObject(json, "online");
    using namespace jsonio;
    return {
        .onlineNow = readRecordList<AdminOnlineUser>(json, "online_now"),
        .recentlyActive = readRecordList<AdminOnlineUser>(json, "recently_active"),
        .activeTodayUsers = readRecordList<AdminOnlineUser>(json, "active_today_users"),
        .onlineCompanies = readIntOr(json, "online_companies", 0),
        .activeToday = readIntOr(json, "active_today", 0),
    };
}

AdminLiveFeed AdminLiveFeed::fromJson(const Json &json)
{
    jsonio::requireObject(json, "live feed");
    using namespace jsonio;
    return {
        .events = readRecordList<AdminLiveFeedEvent>(json, "events"),
        .stats
        = readOptionalRecord<AdminLiveFeedStats>(json, "stats").value_or(AdminLiveFeedStats {}),
        .online
        = readOptionalRecord<AdminOnlineSnapshot>(json, "online").value_or(AdminOnlineSnapshot {}),
    };
}
