/*
 * Maps activity photos, and the groups that gather them by activity, to and from JSON, text and
 * hashes. Each record has a static field table that its fromJson, toJson, toText and qHash share,
 * so reading and writing cannot drift apart on a key. The group's table reads its `photos` key as
 * a list of ActivityPhoto records.
 */
#include "data/models/calendar/activity_photo.h"

#include "data/models/calendar/calendar_record_failure.h"

using jsonio::Json;

namespace {

const auto &activityPhotoFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ActivityPhoto;
    // The coordinates and `uploaded_by` are lenient fields under the numbers::records rules. The
    // coordinates may end up empty, while `uploaded_by` uses the OrZero reader because its member
    // is a plain qint64.
    static const auto fields = describe("ActivityPhoto", field("id", &R::id, readString),
        field("activity_id", &R::activityId, readString),
        field("checklist_item_id", &R::checklistItemId, readOptionalString),
        field("type", &R::type, readString), field("path", &R::path, readString),
        field("thumbnail_path", &R::thumbnailPath, readOptionalString),
        field("caption", &R::caption, readOptionalString),
        lenientField("latitude", &R::latitude, readLenientReal, numbers::records),
        lenientField("longitude", &R::longitude, readLenientReal, numbers::records),
        field("taken_at", &R::takenAt, readOptionalDateTime),
        lenientField("uploaded_by", &R::uploadedBy, readLenientWholeOrZero, numbers::records),
        field("url", &R::url, readOptionalString),
        field("thumbnail_url", &R::thumbnailUrl, readOptionalString),
        field("created_at", &R::createdAt, readOptionalDateTime));
    return fields;
}

const auto &photoGroupFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ProjectActivityPhotoGroup;
    // `photos` uses the plain list reader, not the optional one of a checklist item, because a
    // group's list has no separate absent state.
    static const auto fields = describe("ProjectActivityPhotoGroup",
        field("activity_id", &R::activityId, readString), field("type", &R::type, readString),
        field("type_label", &R::typeLabel, readOptionalString),
        field("scheduled_date", &R::scheduledDate, readOptionalDateTime),
        field("status", &R::status, readOptionalString),
        field("photos", &R::photos, readRecordList<ActivityPhoto>));
    return fields;
}

} // namespace

ActivityPhoto ActivityPhoto::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, activityPhotoFields());
}

Json ActivityPhoto::toJson() const
{
    return recordfields::writeFields(*this, activityPhotoFields());
}

QString ActivityPhoto::toText() const
{
    return recordfields::textFields(*this, activityPhotoFields());
}

std::size_t qHash(const ActivityPhoto &value, std::size_t seed)
{
    // QHash and QSet need equal values to give equal hashes for the same seed, so a reader or
    // member change in the table must keep in step with operator==.
    return recordfields::hashFields(value, seed, activityPhotoFields());
}

ProjectActivityPhotoGroup ProjectActivityPhotoGroup::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, photoGroupFields());
}

Json ProjectActivityPhotoGroup::toJson() const
{
    return recordfields::writeFields(*this, photoGroupFields());
}

QString ProjectActivityPhotoGroup::toText() const
{
    return recordfields::textFields(*this, photoGroupFields());
}

std::size_t qHash(const ProjectActivityPhotoGroup &value, std::size_t seed)
{
    // Hashing goes through the group's own table, which includes the photo list, so the cost grows
    // with the number of photos.
    return recordfields::hashFields(value, seed, photoGroupFields());
}
