/*
 * Reads, writes, prints, hashes and copies a calendar activity through one static field table, so
 * a field added to the table takes part in each of these at once. Reading goes from JSON through
 * the table into a record; writing goes back the same way, after which toJson puts a company's own
 * type key in place of the generic one. The type is therefore held twice, as an enum value and as
 * its text, and the two have to be kept in step. The English names of types and booking states
 * stand apart from the table and are plain lookups.
 */
#include "data/models/calendar/scheduled_activity.h"

#include "data/models/calendar/calendar_record_failure.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The signature is an image: its text form tells only how long it is.
struct SignatureForm {
    // The JSON form carries the signature in full; only the text form is shortened, so a record
    // can be written back without losing the image.
    Json write(const std::optional<QString> &value) const { return jsonio::write(value); }
    QString text(const std::optional<QString> &value) const
    {
        // A signature of 1200 characters shows as <1200 characters> and an empty one as <0
        // characters>, which keeps an empty text apart from an absent one, shown as null.
        return value ? u"<"_s + QString::number(value->size()) + u" characters>"_s : u"null"_s;
    }
};

// What an activity without a type is: the first type, under that type's own key, as it reads
// back once written.
constexpr ScheduledActivityType kUntypedActivityType = ScheduledActivityType::Template;

// A text outside the built-in types is a company's own type.
ScheduledActivityType readScheduledActivityType(const Json &object, std::string_view key)
{
    // Three outcomes: no value gives the first type, a built-in name gives its type, and anything
    // else gives Custom. For example "install" reads as Install, while "site_visit" reads as
    // Custom and its text survives only in typeKey, which the table reads from the same key.
    const Json *value = jsonio::find(object, key);
    if (!value)
        return kUntypedActivityType;
    // A value that is not a text skips the search and ends as Custom; this reader itself raises no
    // failure for it.
    if (value->is_string()) {
        for (const auto &entry : kScheduledActivityTypeNames) {
            if (value->get_ref<const std::string &>() == entry.wire)
                return entry.value;
        }
    }
    return ScheduledActivityType::Custom;
}

// The name of Custom itself is in the table too, so "__custom__" counts as built in here. That
// keeps toJson from treating it as a company's key.
bool isBuiltInWireName(const QString &text)
{
    for (const auto &entry : kScheduledActivityTypeNames) {
        if (text == QLatin1StringView(entry.wire))
            return true;
    }
    return false;
}

// The one description of the record that reading, writing, text, hash and copy share. The key
// "type" is described twice: the first entry fills the enum and is the one written, the second
// fills typeKey from the same value and is named apart and not written, so that the key is not
// sent twice. The two type_ flags are also read but not written back. Without a value they are
// true, so an activity tracks time and needs travel unless told otherwise.
const auto &scheduledActivityFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ScheduledActivity;
    // Built on the first call and kept for the life of the program, so callers may hold the
    // reference. The language makes this first build happen once even when several threads arrive
    // together.
    static const auto fields = describe("ScheduledActivity", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString),
        field("project_id", &R::projectId, readOptionalString),
        field("area_ids", &R::areaIds, readStringList),
        lenientField("assigned_to", &R::assignedTo, readLenientWhole, numbers::calendar),
        field("created_by", &R::createdBy, readOptionalInt),
        field("type", &R::type, readScheduledActivityType)
            .as(enumNames("ScheduledActivityType", kScheduledActivityTypeNames)),
        field("type", &R::typeKey, readStringOr,
            QString::fromLatin1(wireName(kScheduledActivityTypeNames, kUntypedActivityType)))
            .named("typeKey")
            .notWritten(),
        field("type_tracks_time", &R::typeTracksTime, readBoolOr, true).notWritten(),
        field("type_requires_travel", &R::typeRequiresTravel, readBoolOr, true).notWritten(),
        enumField("status", &R::status,
            enumNames("ScheduledActivityStatus", kScheduledActivityStatusNames),
            ScheduledActivityStatus::NotStarted),
        field("scheduled_date", &R::scheduledDate, readOptionalDateTime),
        field("scheduled_time", &R::scheduledTime, readOptionalString),
        lenientField("duration_minutes", &R::durationMinutes, readLenientWhole, numbers::calendar),
        field("end_time", &R::endTime, readOptionalString),
        field("address", &R::address, readOptionalString),
        field("address_line_2", &R::addressLine2, readOptionalString),
        field("city", &R::city, readOptionalString), field("state", &R::state, readOptionalString),
        field("zip_code", &R::zipCode, readOptionalString),
        field("latitude", &R::latitude, readOptionalDouble),
        field("longitude", &R::longitude, readOptionalDouble),
        field("notes", &R::notes, readOptionalString),
        field("internal_notes", &R::internalNotes, readOptionalString),
        field("started_at", &R::startedAt, readOptionalDateTime),
        field("completed_at", &R::completedAt, readOptionalDateTime),
        field("started_by_name", &R::startedByName, readOptionalString),
        field("completed_by_name", &R::completedByName, readOptionalString),
        lenientField("sort_order", &R::sortOrder, readLenientWholeOrZero, numbers::calendar),
        field("rolled_from_date", &R::rolledFromDate, readOptionalDateTime),
        localField("isCarriedOverDay", &R::isCarriedOverDay),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        field("checked_in_at", &R::checkedInAt, readOptionalDateTime),
        field("checked_out_at", &R::checkedOutAt, readOptionalDateTime),
        lenientField("actual_duration_minutes", &R::actualDurationMinutes, readLenientWhole,
            numbers::calendar),
        lenientField("check_in_latitude", &R::checkInLatitude, readLenientReal, numbers::calendar),
        lenientField(
            "check_in_longitude", &R::checkInLongitude, readLenientReal, numbers::calendar),
        lenientField(
            "check_out_latitude", &R::checkOutLatitude, readLenientReal, numbers::calendar),
        lenientField(
            "check_out_longitude", &R::checkOutLongitude, readLenientReal, numbers::calendar),
        field("travel_started_at", &R::travelStartedAt, readOptionalDateTime),
        field("arrived_at", &R::arrivedAt, readOptionalDateTime),
        lenientField("travel_duration_minutes", &R::travelDurationMinutes, readLenientWhole,
            numbers::calendar),
        field("paused_at", &R::pausedAt, readOptionalDateTime),
        field("total_paused_seconds", &R::totalPausedSeconds, readIntOr, 0),
        lenientField("checklist_total_items", &R::checklistTotalItems, readLenientWholeOrZero,
            numbers::calendar),
        lenientField("checklist_completed_items", &R::checklistCompletedItems,
            readLenientWholeOrZero, numbers::calendar),
        field("customer_signature", &R::customerSignature, readOptionalString).as(SignatureForm {}),
        field("customer_signature_name", &R::customerSignatureName, readOptionalString),
        field("signed_at", &R::signedAt, readOptionalDateTime),
        field("change_reason", &R::changeReason, readOptionalString),
        field("cancellation_reason", &R::cancellationReason, readOptionalString),
        field("cancelled_at", &R::cancelledAt, readOptionalDateTime),
        field("cancelled_by", &R::cancelledBy, readOptionalInt),
        field("last_changed_at", &R::lastChangedAt, readOptionalDateTime),
        field("last_changed_by", &R::lastChangedBy, readOptionalInt),
        field("auto_action_config", &R::autoActionConfig, readOptionalObject),
        field("confirmed_at", &R::confirmedAt, readOptionalDateTime),
        lenientField("bump_count", &R::bumpCount, readLenientWholeOrZero, numbers::calendar),
        field("last_bump_at", &R::lastBumpAt, readOptionalDateTime),
        field("project", &R::project, readOptionalRecord<Project>),
        field("assigned_user", &R::assignedUser, readOptionalRecord<User>),
        field("creator", &R::creator, readOptionalRecord<User>),
        field("checklist_items", &R::checklistItems, readOptionalRecordList<ActivityChecklistItem>),
        field("participants", &R::participants, readRecordList<User>),
        field("has_pending_followup", &R::hasPendingFollowup, readBoolOr, false),
        field("has_overdue_followup", &R::hasOverdueFollowup, readBoolOr, false),
        field("excluded_from_auto_route", &R::excludedFromAutoRoute, readBoolOr, false),
        field("phase_id", &R::phaseId, readOptionalString),
        field("phase_name", &R::phaseName, readOptionalString),
        field("phase_sqft", &R::phaseSqft, readOptionalDouble),
        field("project_sqft", &R::projectSqft, readOptionalDouble),
        field("google_event_map", &R::googleEventMap, readOptionalObject),
        localField("googleHtmlLink", &R::googleHtmlLink));
    return fields;
}

} // namespace

// The list follows the order of the name table, which matches the enum's declaration order; 13 of
// the 14 entries remain.
QList<ScheduledActivityType> scheduledActivityTypeSystemValues()
{
    QList<ScheduledActivityType> values;
    for (const auto &entry : kScheduledActivityTypeNames) {
        // Custom stands for no single type, so it is left out of the built-in ones.
        if (entry.value != ScheduledActivityType::Custom)
            values.append(entry.value);
    }
    return values;
}

// The change works on a copy and this record stays as it is. The field table goes along because
// the copy has to be compared field by field to learn which unreadable values were replaced.
ScheduledActivity ScheduledActivity::copyWith(
    const std::function<void(ScheduledActivity &)> &change) const
{
    return recordfields::copyWith(*this, change, scheduledActivityFields());
}

// The table decides for each field whether a missing or odd value fails, falls back or is kept
// aside; nothing is corrected here afterwards.
ScheduledActivity ScheduledActivity::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, scheduledActivityFields());
}

Json ScheduledActivity::toJson() const
{
    // The table has to write first: it puts the enum's own name under "type", and the next step
    // overwrites that entry where it stands.
    Json json = recordfields::writeFields(*this, scheduledActivityFields());
    // All three conditions matter. With type Custom and typeKey "site_visit" the key is written.
    // With type Install a leftover typeKey is ignored, so changing the enum alone is enough to
    // move to a built-in type. With type Custom and a leftover typeKey "install" the generic name
    // stays, since writing "install" would read back as the built-in type.
    if (type == ScheduledActivityType::Custom && typeKey && !isBuiltInWireName(*typeKey))
        json["type"] = *typeKey;
    return json;
}

QString ScheduledActivity::toText() const
{
    return recordfields::textFields(*this, scheduledActivityFields());
}

std::size_t qHash(const ScheduledActivity &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, scheduledActivityFields());
}

// These labels cannot be derived from the wire names: "template" is shown as Field measure,
// "fabrication" as Manufacturer order and "pickup" as Customer Pickup.
QString activityTypeEnglishName(ScheduledActivityType type)
{
    // The switch has no default label, so a compiler that checks enum switches can point out a
    // type added without a name.
    switch (type) {
    case ScheduledActivityType::Template:
        return u"Field measure"_s;
    case ScheduledActivityType::Fabrication:
        return u"Manufacturer order"_s;
    case ScheduledActivityType::Layout:
        return u"Layout"_s;
    case ScheduledActivityType::Install:
        return u"Install"_s;
    case ScheduledActivityType::Invoice:
        return u"Invoice"_s;
    case ScheduledActivityType::Repair:
        return u"Repair"_s;
    case ScheduledActivityType::Delivery:
        return u"Delivery"_s;
    case ScheduledActivityType::Appointment:
        return u"Appointment"_s;
    case ScheduledActivityType::Measurement:
        return u"Measurement"_s;
    case ScheduledActivityType::Inspection:
        return u"Inspection"_s;
    case ScheduledActivityType::Removal:
        return u"Removal"_s;
    case ScheduledActivityType::Pickup:
        return u"Customer Pickup"_s;
    case ScheduledActivityType::Estimate:
        return u"Estimate"_s;
    // Custom leaves the switch and shares the final return with any value outside the enum, so the
    // function returns a text on every path. A company's own name for the type is not known here.
    case ScheduledActivityType::Custom:
        break;
    }
    return u"Custom"_s;
}

// Built like the type names: no default label, and Unassigned shares the final return with values
// outside the enum.
QString activityStatusEnglishName(ScheduledActivityStatus status)
{
    switch (status) {
    case ScheduledActivityStatus::NotStarted:
        return u"Not Started"_s;
    case ScheduledActivityStatus::AutoSchedule:
        return u"Auto Schedule"_s;
    case ScheduledActivityStatus::Scheduled:
        return u"Scheduled"_s;
    case ScheduledActivityStatus::Confirmed:
        return u"Confirmed"_s;
    case ScheduledActivityStatus::InProgress:
        return u"In Progress"_s;
    case ScheduledActivityStatus::Completed:
        return u"Completed"_s;
    case ScheduledActivityStatus::Cancelled:
        return u"Cancelled"_s;
    case ScheduledActivityStatus::Unassigned:
        break;
    }
    return u"Unassigned"_s;
}

// Declaring any of the copy or destructor members would suppress the implicit moves, so the whole
// set is spelled out. The moves are noexcept, which lets containers such as std::vector move
// activities rather than copy them when they grow.
ScheduledActivity::ScheduledActivity() = default;
ScheduledActivity::ScheduledActivity(const ScheduledActivity &) = default;
ScheduledActivity::ScheduledActivity(ScheduledActivity &&) noexcept = default;
ScheduledActivity &ScheduledActivity::operator=(const ScheduledActivity &) = default;
ScheduledActivity &ScheduledActivity::operator=(ScheduledActivity &&) noexcept = default;
ScheduledActivity::~ScheduledActivity() = default;
// Compares every member, including those the calendar sets locally. A copy painted for a
// carried-over day, or one given a Google link, is therefore not equal to the activity it was made
// from.
bool ScheduledActivity::operator==(const ScheduledActivity &) const = default;
