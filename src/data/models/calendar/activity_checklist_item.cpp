/*
 * Maps a checklist item to and from JSON, and to text and a hash, all from one table that ties
 * each JSON key to a member and a reader. fromJson hands the table to calendarrecords::readRecord,
 * while toJson, toText and qHash hand the same table to the recordfields helpers. A key added to
 * the table therefore reaches all four at once.
 */
#include "data/models/calendar/activity_checklist_item.h"

#include "data/models/calendar/calendar_record_failure.h"

using jsonio::Json;

namespace {

const auto &checklistItemFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ActivityChecklistItem;
    // Built on the first call and shared by reference afterwards; the language makes this
    // initialisation thread-safe. `photos` needs the optional list reader because the member must
    // keep an absent list apart from an empty one, and `sort_order` needs the OrZero reader
    // because its member cannot be empty.
    static const auto fields = describe("ActivityChecklistItem", field("id", &R::id, readString),
        field("activity_id", &R::activityId, readString),
        field("template_item_id", &R::templateItemId, readOptionalString),
        field("title", &R::title, readString),
        field("description", &R::description, readOptionalString),
        field("is_required", &R::isRequired, readBoolOr, false),
        field("requires_photo", &R::requiresPhoto, readBoolOr, false),
        field("requires_note", &R::requiresNote, readBoolOr, false),
        enumField("phase", &R::phase, enumNames("ChecklistPhase", kChecklistPhaseNames)),
        field("is_completed", &R::isCompleted, readBoolOr, false),
        field("completed_at", &R::completedAt, readOptionalDateTime),
        lenientField("completed_by", &R::completedBy, readLenientWhole, numbers::records),
        field("note", &R::note, readOptionalString),
        lenientField("sort_order", &R::sortOrder, readLenientWholeOrZero, numbers::records),
        field("added_at", &R::addedAt, readOptionalDateTime),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        field("photos", &R::photos, readOptionalRecordList<ActivityPhoto>));
    return fields;
}

} // namespace

ActivityChecklistItem ActivityChecklistItem::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, checklistItemFields());
}

Json ActivityChecklistItem::toJson() const
{
    return recordfields::writeFields(*this, checklistItemFields());
}

QString ActivityChecklistItem::toText() const
{
    return recordfields::textFields(*this, checklistItemFields());
}

std::size_t qHash(const ActivityChecklistItem &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, checklistItemFields());
}
