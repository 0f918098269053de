/*
 * Reads and writes the activity types a company defined and its colours per type key, and resolves
 * a type's stored icon and colour texts into something that can be drawn. The field tables carry
 * the JSON keys and fallbacks for all conversions and hashes. Resolving happens on request and
 * leaves the stored texts alone, so unknown icons and odd colours survive a round trip through the
 * record.
 */
#include "data/models/calendar/company_activity_type.h"

#include "data/models/calendar/calendar_record_failure.h"
#include "data/models/text_key_map_json.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

const auto &companyActivityTypeFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CompanyActivityType;
    // The fallbacks repeat the member initialisers in the header. Change both together, or a
    // default-built type and one read with a fallback will differ.
    static const auto fields = describe("CompanyActivityType", field("id", &R::id, readIdText),
        field("key", &R::key, readString), field("name", &R::name, readString),
        field("color_hex", &R::colorHex, readStringOr, u"#607D8B"_s),
        field("icon_name", &R::iconName, readStringOr, u"event"_s),
        field("default_duration_minutes", &R::defaultDurationMinutes, readIntOr, 60),
        field("tracks_time", &R::tracksTime, readBoolOr, true),
        field("requires_travel", &R::requiresTravel, readBoolOr, true),
        field("default_assignee_id", &R::defaultAssigneeId, readOptionalInt),
        field("default_assignee_name", &R::defaultAssigneeName, readOptionalString),
        lenientField("counts_as", &R::countsAs, readLenientTextList),
        field("sort_order", &R::sortOrder, readIntOr, 0),
        field("is_active", &R::isActive, readBoolOr, true));
    return fields;
}

// Fits the map reader to the object-and-key shape used by the table's readers, fixing the value
// type and how one value is read.
TextKeyMap<QString> readColors(const Json &object, std::string_view key)
{
    return jsonio::readTextKeyMap<QString>(object, key, jsonio::textMember);
}

const auto &activityColorSettingsFields()
{
    using namespace recordfields;
    using R = ActivityColorSettings;
    static const auto fields
        = describe("ActivityColorSettings", field("colors", &R::colors, readColors));
    return fields;
}

} // namespace

// Built once and returned by reference, so callers share one list. Removing a name makes the types
// that store it draw as "event".
const QStringList &activityIconNames()
{
    static const QStringList names { u"person_add"_s, u"people"_s, u"person"_s, u"contacts"_s,
        u"groups"_s, u"support_agent"_s, u"handshake"_s, u"emoji_people"_s, u"folder"_s,
        u"assignment"_s, u"task_alt"_s, u"pending_actions"_s, u"checklist"_s, u"fact_check"_s,
        u"rule"_s, u"playlist_add_check"_s, u"architecture"_s, u"design_services"_s,
        u"engineering"_s, u"construction"_s, u"precision_manufacturing"_s, u"handyman"_s,
        u"build"_s, u"hardware"_s, u"home_repair_service"_s, u"carpenter"_s, u"countertops"_s,
        u"straighten"_s, u"grid_view"_s, u"square_foot"_s, u"content_cut"_s, u"local_shipping"_s,
        u"inventory"_s, u"inventory_2"_s, u"move_to_inbox"_s, u"warehouse"_s, u"forklift"_s,
        u"request_quote"_s, u"payments"_s, u"receipt"_s, u"receipt_long"_s, u"attach_money"_s,
        u"credit_card"_s, u"account_balance"_s, u"check_circle"_s, u"done_all"_s, u"verified"_s,
        u"thumb_up"_s, u"celebration"_s, u"star"_s, u"emoji_events"_s, u"cancel"_s, u"block"_s,
        u"sentiment_dissatisfied"_s, u"report_problem"_s, u"error"_s, u"do_not_disturb"_s,
        u"schedule"_s, u"event"_s, u"calendar_today"_s, u"timer"_s, u"update"_s, u"history"_s,
        u"alarm"_s, u"email"_s, u"phone"_s, u"chat"_s, u"notifications"_s, u"campaign"_s,
        u"mark_email_read"_s, u"send"_s, u"settings"_s, u"flag"_s, u"bookmark"_s, u"label"_s,
        u"push_pin"_s, u"lightbulb"_s, u"visibility"_s, u"lock"_s, u"shopping_cart"_s,
        u"pending"_s };
    return names;
}

// The match is exact and case-sensitive: "Event" is not in the list and gives "event". `iconName`
// itself keeps the unknown text.
QString CompanyActivityType::icon() const
{
    return activityIconNames().contains(iconName) ? iconName : u"event"_s;
}

// For example, "#607D8B" loses its hash, parses to 0x607D8B and becomes 0xFF607D8B, while
// "#80607D8B" has eight digits and comes back as 0x80607D8B.
quint32 CompanyActivityType::color() const
{
    QString hex = colorHex;
    const auto hash = hex.indexOf(u'#');
    // Only the first hash is removed; a second one makes the parse below fail.
    if (hash >= 0)
        hex.remove(hash, 1);
    bool ok = false;
    const quint32 value = hex.toUInt(&ok, 16);
    // Empty text and numbers too large for 32 bits end here too. The flag is needed because a
    // failed parse returns 0, which is also the valid result for "000000".
    if (!ok)
        return 0xFF607D8B;
    // The length of the text decides, since the number has lost its leading zeros: "000000" must
    // become opaque black, 0xFF000000, while "00000000" stays fully transparent.
    return hex.size() == 6 ? (value | 0xFF000000u) : value;
}

CompanyActivityType CompanyActivityType::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, companyActivityTypeFields());
}

Json CompanyActivityType::toJson() const
{
    return recordfields::writeFields(*this, companyActivityTypeFields());
}

QString CompanyActivityType::toText() const
{
    return recordfields::textFields(*this, companyActivityTypeFields());
}

std::size_t qHash(const CompanyActivityType &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, companyActivityTypeFields());
}

ActivityColorSettings ActivityColorSettings::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, activityColorSettingsFields());
}

Json ActivityColorSettings::toJson() const
{
    return recordfields::writeFields(*this, activityColorSettingsFields());
}

QString ActivityColorSettings::toText() const
{
    return recordfields::textFields(*this, activityColorSettingsFields());
}

std::size_t qHash(const ActivityColorSettings &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, activityColorSettingsFields());
}
