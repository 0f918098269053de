/*
 * Maps internal notes and their attachments to and from JSON, text and hashes, with one field
 * table for each record. A note's table reads its `attachments` key as a list of attachment
 * records, so reading a note also builds its files. Both records use their table in the same way:
 * readRecord takes it for reading, the recordfields helpers for the rest.
 */
#include "data/models/calendar/activity_internal_note.h"

#include "data/models/calendar/calendar_record_failure.h"

using jsonio::Json;

namespace {

const auto &attachmentFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ActivityInternalNoteAttachment;
    // `size` falls back to 0, but `width` and `height` stay empty when not given, so an unknown
    // dimension is not taken for a real 0.
    static const auto fields = describe("ActivityInternalNoteAttachment",
        field("id", &R::id, readIdText), field("original_name", &R::originalName, readString),
        field("mime_type", &R::mimeType, readString), field("size", &R::size, readIntOr, 0),
        field("width", &R::width, readOptionalInt), field("height", &R::height, readOptionalInt),
        field("is_image", &R::isImage, readBoolOr, false),
        field("url", &R::url, readOptionalString),
        field("thumbnail_url", &R::thumbnailUrl, readOptionalString));
    return fields;
}

const auto &internalNoteFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ActivityInternalNote;
    // Both permission flags fall back to false, so a note that comes without the backend's answer
    // reads as neither editable nor deletable.
    static const auto fields = describe("ActivityInternalNote", field("id", &R::id, readIdText),
        field("activity_id", &R::activityId, readIdText),
        field("body", &R::body, readOptionalString), field("user_id", &R::userId, readOptionalInt),
        field("author_name", &R::authorName, readOptionalString),
        field("can_edit", &R::canEdit, readBoolOr, false),
        field("can_delete", &R::canDelete, readBoolOr, false),
        field("attachments", &R::attachments, readRecordList<ActivityInternalNoteAttachment>),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        field("written_at", &R::writtenAt, readOptionalDateTime));
    return fields;
}

} // namespace

ActivityInternalNoteAttachment ActivityInternalNoteAttachment::fromJson(const Json &json)
{
    // readRecord first requires an object and only then reads the fields; a failure carries the
    // record name given to describe.
    return calendarrecords::readRecord(json, attachmentFields());
}

Json ActivityInternalNoteAttachment::toJson() const
{
    return recordfields::writeFields(*this, attachmentFields());
}

QString ActivityInternalNoteAttachment::toText() const
{
    return recordfields::textFields(*this, attachmentFields());
}

std::size_t qHash(const ActivityInternalNoteAttachment &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, attachmentFields());
}

ActivityInternalNote ActivityInternalNote::fromJson(const Json &json)
{
    return calendarrecords::readRecord(json, internalNoteFields());
}

Json ActivityInternalNote::toJson() const
{
    return recordfields::writeFields(*this, internalNoteFields());
}

QString ActivityInternalNote::toText() const
{
    return recordfields::textFields(*this, internalNoteFields());
}

std::size_t qHash(const ActivityInternalNote &value, std::size_t seed)
{
    // The table lists each member that the defaulted operator== compares. A member left out of it
    // would still count for equality but not for the hash or the JSON.
    return recordfields::hashFields(value, seed, internalNoteFields());
}
