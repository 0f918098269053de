#include "data/models/administration/admin_live_feed.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The value's text form parsed as a date; anything that is not one gives nothing.
std::optional<DateTime> lenientDate(const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    return value ? DateTime::parse(jsonio::textForm(*value)) : std::nullopt;
}

const auto &adminOnlineUserFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = AdminOnlineUser;
    static const auto fields = describe("AdminOnlineUser", field("id", &R::id, textFormOrEmpty),
        field("name", &R::name, readStringOr, QString()),
        field("email", &R::email, readStringOr, QString()),
        field("avatar", &R::avatar, readOptionalString),
        field("current_screen", &R::currentScreen, readOptionalString),
        field("company_name", &R::companyName, readOptionalString),
        field("last_active_at", &R::lastActiveAt, lenientDate));
    return fields;
}

const auto &adminLiveFeedStatsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = AdminLiveFeedStats;
    static const auto fields = describe("AdminLiveFeedStats",
        field("today", &R::today, readIntOr, 0), field("last_hour", &R::lastHour, readIntOr, 0),
        field("pieces_today", &R::piecesToday, readIntOr, 0),
        field("quotes_today", &R::quotesToday, readIntOr, 0),
        field("online_now", &R::onlineNow, readIntOr, 0));
    return fields;
}

const auto &adminLiveFeedEventFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = AdminLiveFeedEvent;
    static const auto fields = describe("AdminLiveFeedEvent", field("id", &R::id, textFormOrEmpty),
        field("type", &R::type, readStringOr, u"admin_system"_s),
        field("type_label", &R::typeLabel, readStringOr, QString()),
        field("message", &R::message, readStringOr, QString()),
        field("action_route", &R::actionRoute, readOptionalString),
        field("created_at", &R::createdAt, lenientDate));
    return fields;
}

const auto &adminOnlineSnapshotFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = AdminOnlineSnapshot;
    static const auto fields = describe("AdminOnlineSnapshot",
        field("online_now", &R::onlineNow, readRecordList<AdminOnlineUser>),
        field("recently_active", &R::recentlyActive, readRecordList<AdminOnlineUser>),
        field("active_today_users", &R::activeTodayUsers, readRecordList<AdminOnlineUser>),
        field("online_companies", &R::onlineCompanies, readIntOr, 0),
        field("active_today", &R::activeToday, readIntOr, 0));
    return fields;
}

const auto &adminLiveFeedFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = AdminLiveFeed;
    static const auto fields
        = describe("AdminLiveFeed", field("events", &R::events, readRecordList<AdminLiveFeedEvent>),
            field("stats", &R::stats, readRecordOrDefault<AdminLiveFeedStats>),
            field("online", &R::online, readRecordOrDefault<AdminOnlineSnapshot>));
    return fields;
}

} // namespace

AdminOnlineUser AdminOnlineUser::fromJson(const Json &json)
{
    jsonio::requireObject(json, "online user");
    return recordfields::readFields(json, adminOnlineUserFields());
}

AdminLiveFeedStats AdminLiveFeedStats::fromJson(const Json &json)
{
    jsonio::requireObject(json, "stats");
    return recordfields::readFields(json, adminLiveFeedStatsFields());
}

AdminLiveFeedEvent AdminLiveFeedEvent::fromJson(const Json &json)
{
    jsonio::requireObject(json, "feed event");
    return recordfields::readFields(json, adminLiveFeedEventFields());
}

AdminOnlineSnapshot AdminOnlineSnapshot::fromJson(const Json &json)
{
    jsonio::requireObject(json, "online");
    return recordfields::readFields(json, adminOnlineSnapshotFields());
}

AdminLiveFeed AdminLiveFeed::fromJson(const Json &json)
{
    jsonio::requireObject(json, "live feed");
    return recordfields::readFields(json, adminLiveFeedFields());
}
