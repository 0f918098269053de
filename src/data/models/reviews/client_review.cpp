/*
 * Reads client reviews, their statistics and the review settings from JSON, writes them back, and
 * gives each record its text and hash. Most types do this through a static field table that
 * fromJson, toJson, toText and qHash share, so the four agree on keys and members.
 * RatingDistributionMap has no table, because its keys are the ratings themselves; it does the
 * same work by hand over a list of entries. Ids go through helpers of their own, which turn the
 * JSON value into text and note whether it was of an id's kind. The tables have deduced return
 * types and must stay above the methods that use them.
 */
#include "data/models/reviews/client_review.h"

#include "core/utils/record_fields.h"
#include "data/models/clients/client_read.h"
#include "data/models/lenient_ids.h"

using namespace Qt::StringLiterals;
using jsonio::Json;
using jsonio::Lenient;

// For ids held as plain text: null becomes an empty string, so the result alone does not tell a
// null id from an empty one. Any other value takes its text form, whatever its kind.
QString idToString(const Json &value)
{
    return value.is_null() ? QString() : jsonio::textForm(value);
}

// For ids that may be missing: null stays apart as nullopt, where idToString would give an empty
// string.
std::optional<QString> nullableIdToString(const Json &value)
{
    if (value.is_null())
        return std::nullopt;
    return jsonio::textForm(value);
}

namespace {

// Gives the id's text together with a flag that says whether the value was acceptable as an id. An
// absent key is read as null, giving an empty id, and its flag is true. A present value of another
// kind is still turned into text, but its flag is false.
Lenient<QString> readReviewTextId(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    // The test for a null pointer has to come first, as it keeps isIdKind from being handed a key
    // that was not found.
    return { idToString(value ? *value : Json()), !value || lenientids::isIdKind(*value) };
}

// Follows the same rule for the flag as readReviewTextId, but an absent key gives nullopt instead
// of an empty id.
Lenient<std::optional<QString>> readReviewOptionalId(const Json &object, std::string_view key)
{
    const Json *value = jsonio::find(object, key);
    return { nullableIdToString(value ? *value : Json()), !value || lenientids::isIdKind(*value) };
}

const auto &clientInfoFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ClientInfo;
    // Static, so that the table is built on the first call and later calls get a reference to the
    // same one. name is read with no fallback, while email may be absent.
    static const auto fields = describe("ClientInfo", lenientField("id", &R::id, readReviewTextId),
        field("name", &R::name, readString), field("email", &R::email, readOptionalString));
    return fields;
}

const auto &projectInfoFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ProjectInfo;
    static const auto fields = describe("ProjectInfo", lenientField("id", &R::id, readReviewTextId),
        field("name", &R::name, readString));
    return fields;
}

const auto &approverInfoFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ApproverInfo;
    static const auto fields = describe("ApproverInfo",
        lenientField("id", &R::id, readReviewTextId), field("name", &R::name, readString));
    return fields;
}

const auto &supportTicketInfoFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SupportTicketInfo;
    static const auto fields
        = describe("SupportTicketInfo", lenientField("id", &R::id, readReviewTextId),
            field("ticket_number", &R::ticketNumber, readString),
            field("status", &R::status, readString));
    return fields;
}

const auto &clientReviewFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ClientReview;
    // A linked thing has two separate fields, its id and its nested record, as with client_id and
    // client. They are read independently and nothing here compares them, so code must be ready
    // for one without the other. The flags fall back to false, whereas rating, status and the
    // created and updated times are given no fallback.
    static const auto fields = describe("ClientReview",
        lenientField("id", &R::id, readReviewTextId), field("rating", &R::rating, readInt),
        field("rating_label", &R::ratingLabel, readOptionalString),
        field("comment", &R::comment, readOptionalString),
        field("client_name", &R::clientName, readOptionalString),
        field("client_email", &R::clientEmail, readOptionalString),
        lenientField("client_id", &R::clientId, readReviewOptionalId),
        field("client", &R::client, readOptionalRecord<ClientInfo>),
        lenientField("project_id", &R::projectId, readReviewOptionalId),
        field("project", &R::project, readOptionalRecord<ProjectInfo>),
        field("status", &R::status, readString),
        field("status_label", &R::statusLabel, readOptionalString),
        field("is_approved", &R::isApproved, readBoolOr, false),
        field("is_featured", &R::isFeatured, readBoolOr, false),
        field("is_positive", &R::isPositive, readBoolOr, false),
        field("is_negative", &R::isNegative, readBoolOr, false),
        field("approved_at", &R::approvedAt, readOptionalDateTime),
        field("approved_by", &R::approvedBy, readOptionalRecord<ApproverInfo>),
        field("rejection_reason", &R::rejectionReason, readOptionalString),
        field("google_invited", &R::googleInvited, readBoolOr, false),
        field("google_clicked", &R::googleClicked, readBoolOr, false),
        field("google_invited_at", &R::googleInvitedAt, readOptionalDateTime),
        field("google_clicked_at", &R::googleClickedAt, readOptionalDateTime),
        lenientField("support_ticket_id", &R::supportTicketId, readReviewOptionalId),
        field("support_ticket", &R::supportTicket, readOptionalRecord<SupportTicketInfo>),
        field("source", &R::source, readOptionalString),
        lenientField("invitation_id", &R::invitationId, readReviewOptionalId),
        field("created_at", &R::createdAt, readDateTime),
        field("updated_at", &R::updatedAt, readDateTime));
    return fields;
}

const auto &ratingDistributionFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = RatingDistribution;
    // The count is read as a strict integer field, but the percentage through lenientField, with
    // zero as the value to fall back on. The percentage is taken as sent and not worked out from
    // the counts.
    static const auto fields = describe("RatingDistribution", field("count", &R::count, readInt),
        lenientField("percentage", &R::percentage, readLenientRealOrZero, numbers::records));
    return fields;
}

const auto &googleStatsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = GoogleStats;
    static const auto fields = describe("GoogleStats", field("invited", &R::invited, readInt),
        field("clicked", &R::clicked, readInt),
        lenientField(
            "conversion_rate", &R::conversionRate, readLenientRealOrZero, numbers::records));
    return fields;
}

const auto &invitationStatsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = InvitationStats;
    static const auto fields = describe("InvitationStats", field("total", &R::total, readInt),
        field("pending", &R::pending, readInt), field("sent", &R::sent, readInt),
        field("completed", &R::completed, readInt), field("expired", &R::expired, readInt));
    return fields;
}

const auto &clientReviewStatisticsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ClientReviewStatistics;
    // conversion_rate occurs at two levels, here and inside google, and each is read by its own
    // table into its own member. The nested records use readRecord, not the optional or default
    // variant, so all three sections are expected to be present.
    static const auto fields = describe("ClientReviewStatistics",
        field("total", &R::total, readInt), field("pending", &R::pending, readInt),
        lenientField("average", &R::average, readLenientRealOrZero, numbers::records),
        field("nps", &R::nps, readInt),
        field("distribution", &R::distribution, readRecord<RatingDistributionMap>),
        field("google", &R::google, readRecord<GoogleStats>),
        field("invitations", &R::invitations, readRecord<InvitationStats>),
        lenientField(
            "conversion_rate", &R::conversionRate, readLenientRealOrZero, numbers::records));
    return fields;
}

const auto &reviewSettingsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ReviewSettings;
    // These fallbacks are the settings in force when a key is left out: requests on with a delay
    // of 24 hours, a minimum rating of 4, automatic tickets on, and the widget off with the
    // "light" theme. Once read, a fallback looks the same as a value that was sent. The optional
    // members have none, so code that uses them has to choose what an unset one means.
    static const auto fields = describe("ReviewSettings",
        field("google_place_id", &R::googlePlaceId, readOptionalString),
        field("review_request_enabled", &R::reviewRequestEnabled, readBoolOr, true),
        field("review_request_delay_hours", &R::reviewRequestDelayHours, readIntOr, 24),
        field("review_minimum_rating", &R::reviewMinimumRating, readIntOr, 4),
        field("review_auto_ticket_enabled", &R::reviewAutoTicketEnabled, readBoolOr, true),
        field("review_widget_enabled", &R::reviewWidgetEnabled, readBoolOr, false),
        field("review_custom_message", &R::reviewCustomMessage, readOptionalString),
        field("review_widget_theme", &R::reviewWidgetTheme, readStringOr, u"light"_s),
        field("google_review_url", &R::googleReviewUrl, readOptionalString),
        field("can_request_review", &R::canRequestReview, readBoolOr, false),
        field("review_widget_layout", &R::reviewWidgetLayout, readOptionalString),
        field("review_widget_max_reviews", &R::reviewWidgetMaxReviews, readOptionalInt),
        field("review_widget_show_rating", &R::reviewWidgetShowRating, readOptionalBool),
        field("review_widget_show_date", &R::reviewWidgetShowDate, readOptionalBool),
        field("review_email_subject", &R::reviewEmailSubject, readOptionalString));
    return fields;
}

} // namespace

// The label given to requireObject is the key under which a review holds this record, so a failure
// points at the place in the JSON and not at the C++ type.
ClientInfo ClientInfo::fromJson(const Json &json)
{
    jsonio::requireObject(json, "client");
    return clientread::readNamed(json, clientInfoFields());
}

Json ClientInfo::toJson() const
{
    return recordfields::writeFields(*this, clientInfoFields());
}

QString ClientInfo::toText() const
{
    return recordfields::textFields(*this, clientInfoFields());
}

std::size_t qHash(const ClientInfo &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, clientInfoFields());
}

ProjectInfo ProjectInfo::fromJson(const Json &json)
{
    jsonio::requireObject(json, "project");
    return clientread::readNamed(json, projectInfoFields());
}

Json ProjectInfo::toJson() const
{
    return recordfields::writeFields(*this, projectInfoFields());
}

QString ProjectInfo::toText() const
{
    return recordfields::textFields(*this, projectInfoFields());
}

std::size_t qHash(const ProjectInfo &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, projectInfoFields());
}

// The approver sits under approved_by in a review, hence this label.
ApproverInfo ApproverInfo::fromJson(const Json &json)
{
    jsonio::requireObject(json, "approved_by");
    return clientread::readNamed(json, approverInfoFields());
}

Json ApproverInfo::toJson() const
{
    return recordfields::writeFields(*this, approverInfoFields());
}

QString ApproverInfo::toText() const
{
    return recordfields::textFields(*this, approverInfoFields());
}

std::size_t qHash(const ApproverInfo &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, approverInfoFields());
}

SupportTicketInfo SupportTicketInfo::fromJson(const Json &json)
{
    jsonio::requireObject(json, "support_ticket");
    return clientread::readNamed(json, supportTicketInfoFields());
}

Json SupportTicketInfo::toJson() const
{
    return recordfields::writeFields(*this, supportTicketInfoFields());
}

QString SupportTicketInfo::toText() const
{
    return recordfields::textFields(*this, supportTicketInfoFields());
}

std::size_t qHash(const SupportTicketInfo &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, supportTicketInfoFields());
}

// A review is the outermost record, so its label is a description and not a key.
ClientReview ClientReview::fromJson(const Json &json)
{
    jsonio::requireObject(json, "client review");
    return clientread::readNamed(json, clientReviewFields());
}

Json ClientReview::toJson() const
{
    return recordfields::writeFields(*this, clientReviewFields());
}

QString ClientReview::toText() const
{
    return recordfields::textFields(*this, clientReviewFields());
}

std::size_t qHash(const ClientReview &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, clientReviewFields());
}

// Looks at status alone, by an exact, case-sensitive match: "Pending" would not count. isApproved
// is a separate field that falls back to false, so a false isApproved does not mean that the
// review is pending.
bool ClientReview::isPending() const
{
    return status == u"pending"_s;
}

// Reads the figures of one rating. Its label is the same as the whole map's, so a failure here
// would not tell which rating was at fault; RatingDistributionMap::fromJson checks each entry
// beforehand for that reason.
RatingDistribution RatingDistribution::fromJson(const Json &json)
{
    jsonio::requireObject(json, "distribution");
    return clientread::readNamed(json, ratingDistributionFields());
}

Json RatingDistribution::toJson() const
{
    return recordfields::writeFields(*this, ratingDistributionFields());
}

QString RatingDistribution::toText() const
{
    return recordfields::textFields(*this, ratingDistributionFields());
}

std::size_t qHash(const RatingDistribution &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, ratingDistributionFields());
}

// Searches the entries from the front and returns a copy of the first match. A rating that is not
// listed gives nullopt, which differs from a listed rating with a count of 0. The key is compared
// as text, so "5" does not find "05".
std::optional<RatingDistribution> RatingDistributionMap::value(const QString &rating) const
{
    for (const auto &[key, entry] : entries) {
        if (key == rating)
            return entry;
    }
    return std::nullopt;
}

// Takes every key of the object as a rating, with no check that it is a number or within a range,
// and keeps the entries in the order of the JSON. An empty object gives an empty map.
RatingDistributionMap RatingDistributionMap::fromJson(const Json &json)
{
    jsonio::requireObject(json, "distribution");
    return clientread::readNamed("RatingDistributionMap", json, [&json] {
        RatingDistributionMap map;
        for (const auto &[key, entry] : json.items()) {
            // Checked before RatingDistribution::fromJson so that the failure carries the key: a
            // bad value under "4" is reported for "4" and not just for "distribution".
            if (!entry.is_object())
                jsonio::failType(key, "an object");
            map.entries.append(
                { QString::fromStdString(key), RatingDistribution::fromJson(entry) });
        }
        return map;
    });
}

// Starts from an explicit object, so that an empty map is written as {} and not as null, which
// requireObject would not take as an object when read back.
Json RatingDistributionMap::toJson() const
{
    Json json = Json::object();
    for (const auto &[key, entry] : entries)
        json[key.toStdString()] = entry.toJson();
    return json;
}

// Writes the entries in their stored order, so two maps that compare equal can still give
// different texts. An empty map gives "{}".
QString RatingDistributionMap::toText() const
{
    QStringList parts;
    for (const auto &[key, entry] : entries)
        parts.append(key + u": "_s + entry.toText());
    return u'{' + parts.join(u", "_s) + u'}';
}

// Compares without regard to order: the entries 5, 4 equal the entries 4, 5 when their figures
// match. It relies on each rating being listed once, as it is in a map read from a JSON object.
bool RatingDistributionMap::operator==(const RatingDistributionMap &other) const
{
    // Needed because the loop looks only at this map's entries: without it, a map holding just "5"
    // would equal one that holds the same "5" and also a "4".
    if (entries.size() != other.entries.size())
        return false;
    for (const auto &[key, entry] : entries) {
        // value() gives nullopt for a rating the other map lacks, and nullopt differs from any
        // entry, so this one test covers both a missing rating and different figures.
        if (other.value(key) != entry)
            return false;
    }
    return true;
}

std::size_t qHash(const RatingDistributionMap &value, std::size_t seed)
{
    // Summed, so that the order of the entries does not count.
    std::size_t sum = 0;
    // Key and entry are combined before the sum, so it still counts which rating has which
    // figures: swapping those of "5" and "4" changes what is summed. The sum is unsigned, so an
    // overflow wraps around in a defined way. The seed is mixed in once, after the loop, and not
    // per entry.
    for (const auto &[key, entry] : value.entries)
        sum += RecordHash::combine(qHash(key), qHash(entry));
    return RecordHash::combine(seed, sum);
}

GoogleStats GoogleStats::fromJson(const Json &json)
{
    jsonio::requireObject(json, "google");
    return clientread::readNamed(json, googleStatsFields());
}

Json GoogleStats::toJson() const
{
    return recordfields::writeFields(*this, googleStatsFields());
}

QString GoogleStats::toText() const
{
    return recordfields::textFields(*this, googleStatsFields());
}

std::size_t qHash(const GoogleStats &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, googleStatsFields());
}

// The five counts are taken as sent; nothing here checks that the separate states add up to total.
InvitationStats InvitationStats::fromJson(const Json &json)
{
    jsonio::requireObject(json, "invitations");
    return clientread::readNamed(json, invitationStatsFields());
}

Json InvitationStats::toJson() const
{
    return recordfields::writeFields(*this, invitationStatsFields());
}

QString InvitationStats::toText() const
{
    return recordfields::textFields(*this, invitationStatsFields());
}

std::size_t qHash(const InvitationStats &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, invitationStatsFields());
}

// Checks the outer object first; the distribution, google and invitations sections inside it then
// have checks and labels of their own.
ClientReviewStatistics ClientReviewStatistics::fromJson(const Json &json)
{
    jsonio::requireObject(json, "statistics");
    return clientread::readNamed(json, clientReviewStatisticsFields());
}

Json ClientReviewStatistics::toJson() const
{
    return recordfields::writeFields(*this, clientReviewStatisticsFields());
}

QString ClientReviewStatistics::toText() const
{
    return recordfields::textFields(*this, clientReviewStatisticsFields());
}

std::size_t qHash(const ClientReviewStatistics &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, clientReviewStatisticsFields());
}

// Accepts an object with no keys at all, since every setting has either a fallback or an optional
// member.
ReviewSettings ReviewSettings::fromJson(const Json &json)
{
    jsonio::requireObject(json, "review settings");
    return clientread::readNamed(json, reviewSettingsFields());
}

Json ReviewSettings::toJson() const
{
    return recordfields::writeFields(*this, reviewSettingsFields());
}

QString ReviewSettings::toText() const
{
    return recordfields::textFields(*this, reviewSettingsFields());
}

// Hashes the values as they stand after reading, so settings that took the 24-hour delay as a
// fallback hash the same as settings that were sent 24.
std::size_t qHash(const ReviewSettings &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, reviewSettingsFields());
}
