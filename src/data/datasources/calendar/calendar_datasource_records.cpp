// Photos, checklist items and internal notes of an activity.

#include "data/datasources/calendar/calendar_datasource.h"
#include "data/wire/reply_shapes.h"

#include "core/utils/json/json_io.h"
#include "data/datasources/calendar/calendar_api.h"
#include "data/datasources/datasource_request.h"
#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/activity_internal_note.h"
#include "data/models/calendar/activity_photo.h"

#include "http/client.h"
#include "http/form_data.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The groups of the `data` object whose value is a list; an empty list keeps its group.
ActivityPhotoGroups photosByGroup(const Json &body)
{
    ActivityPhotoGroups groups;
    for (const auto &[group, photos] : replyshape::requiredDataObject(body).items()) {
        // Values that are no list are passed over, not treated as a failure: `{"a": [p1, p2], "b":
        // [], "count": 2}` gives group a with two photos and group b with none.
        if (photos.is_array())
            groups.append(
                { QString::fromStdString(group), replyshape::readEach<ActivityPhoto>(photos) });
    }
    return groups;
}

// The phases of `data.items` whose list is not empty.
ChecklistPhases checklistByPhase(const Json &body)
{
    ChecklistPhases phases;
    const Json *items = jsonio::find(replyshape::requiredDataObject(body), "items");
    // A missing `items`, or one that is no object, means an empty checklist. A missing `data`
    // object is left to `requiredDataObject`.
    if (!items || !items->is_object())
        return phases;
    for (const auto &[phase, list] : items->items()) {
        // Unlike the photo groups, an empty phase is dropped: `{"x": [i1], "y": []}` gives x
        // alone.
        if (list.is_array() && !list.empty())
            phases.append({ QString::fromStdString(phase),
                replyshape::readEach<ActivityChecklistItem>(list) });
    }
    return phases;
}

// Converts to UTC first, so the text does not depend on the device's time zone: 10:15:30 at UTC+2
// becomes 08:15:30.000Z, behind its date.
QString wireMoment(const DateTime &moment)
{
    return moment.toQDateTime().toUTC().toString(Qt::ISODateWithMs);
}

// The sending time goes along just when the time of the act is known: with `sentAt` alone nothing
// is added, and with `madeAt` alone just `occurred_at`.
void addMoments(Json &fields, const StepMoments &moments)
{
    if (moments.madeAt)
        fields["occurred_at"] = wireMoment(*moments.madeAt);
    if (moments.madeAt && moments.sentAt)
        fields["sent_at"] = wireMoment(*moments.sentAt);
}

// The form version of the same rule. The key for the act's time is a parameter because it differs
// by route: `taken_at` for photos, `written_at` for notes.
void addMoments(http::FormData &form, const QString &madeKey, const StepMoments &moments)
{
    if (moments.madeAt)
        form.addField(madeKey, wireMoment(*moments.madeAt));
    if (moments.madeAt && moments.sentAt)
        form.addField(u"sent_at"_s, wireMoment(*moments.sentAt));
}

} // namespace

// The groups keep the order of the reply, since the ordered JSON type does not sort its keys.
QCoro::Task<ActivityPhotoGroups> CalendarDatasource::getActivityPhotos(QString activityId)
{
    const DatasourceRequest request { "GET", calendarapi::activityPhotos.path(activityId) };
    const Json body = co_await send(request);
    co_return photosByGroup(body);
}

// Sent as a multipart form because it carries raw bytes; type and moments are plain fields beside
// the file. With default `moments` no time is sent.
QCoro::Task<ActivityPhoto> CalendarDatasource::uploadActivityPhotoBytes(QString activityId,
    QByteArray bytes, QString fileName, QString photoType, QByteArray idempotencyKey,
    StepMoments moments)
{
    http::FormData form;
    form.addField(u"type"_s, photoType);
    addMoments(form, u"taken_at"_s, moments);
    form.addFile(u"photo"_s, http::FormFile::fromBytes(bytes, fileName));
    DatasourceRequest request { "POST", calendarapi::activityPhotos.path(activityId), form };
    if (!idempotencyKey.isEmpty())
        request.headers.set("Idempotency-Key", idempotencyKey);
    const Json body = co_await send(request);
    co_return replyshape::readRecord<ActivityPhoto>(body);
}

QCoro::Task<> CalendarDatasource::deleteActivityPhoto(QString photoId)
{
    const DatasourceRequest request { "DELETE", calendarapi::activityPhotoById.path(photoId) };
    co_await send(request);
}

QCoro::Task<ChecklistPhases> CalendarDatasource::getActivityChecklist(QString activityId)
{
    const DatasourceRequest request { "GET", calendarapi::activityChecklist.path(activityId) };
    const Json body = co_await send(request);
    co_return checklistByPhase(body);
}

// An item added this way never demands a photo or a note: the three flags are fixed to false and
// sent explicitly.
QCoro::Task<ActivityChecklistItem> CalendarDatasource::addChecklistItem(
    QString activityId, QString title, QByteArray idempotencyKey, StepMoments moments)
{
    Json fields = Json::object();
    fields["title"] = title;
    fields["is_required"] = false;
    fields["requires_photo"] = false;
    fields["requires_note"] = false;
    addMoments(fields, moments);
    DatasourceRequest request { "POST", calendarapi::activityChecklistItems.path(activityId),
        fields };
    if (!idempotencyKey.isEmpty())
        request.headers.set("Idempotency-Key", idempotencyKey);
    const Json body = co_await send(request);
    co_return replyshape::readRecord<ActivityChecklistItem>(body);
}

// The body does not name the wanted state, so the caller reads the outcome from the returned item.
// The idempotency key matters here, as a repeat could otherwise count as another toggle.
QCoro::Task<ActivityChecklistItem> CalendarDatasource::toggleChecklistItemCompletion(
    QString itemId, std::optional<QString> note, QByteArray idempotencyKey, StepMoments moments)
{
    Json fields = Json::object();
    // A given but empty note is still sent as an empty string; an absent one leaves the key out.
    if (note)
        fields["note"] = *note;
    addMoments(fields, moments);
    DatasourceRequest request { "POST", calendarapi::checklistItemToggle.path(itemId), fields };
    if (!idempotencyKey.isEmpty())
        request.headers.set("Idempotency-Key", idempotencyKey);
    const Json body = co_await send(request);
    co_return replyshape::readRecord<ActivityChecklistItem>(body);
}

QCoro::Task<QList<ActivityInternalNote>> CalendarDatasource::listInternalNotes(QString activityId)
{
    const DatasourceRequest request { "GET", calendarapi::activityInternalNotes.path(activityId) };
    const Json body = co_await send(request);
    co_return replyshape::readRecordList<ActivityInternalNote>(body);
}

QCoro::Task<ActivityInternalNote> CalendarDatasource::createInternalNote(QString activityId,
    QList<InternalNoteFile> attachments, std::optional<QString> body, QByteArray idempotencyKey,
    StepMoments moments)
{
    http::FormData form;
    // An empty text is treated like none, so a note made of attachments alone has no `body` field.
    if (body && !body->isEmpty())
        form.addField(u"body"_s, *body);
    addMoments(form, u"written_at"_s, moments);
    // The field name repeats for every file, the brackets being the usual form notation for a
    // list. `as_const` keeps the loop from detaching the Qt list.
    for (const InternalNoteFile &file : std::as_const(attachments))
        form.addFile(u"attachments[]"_s, http::FormFile::fromBytes(file.bytes, file.filename));
    DatasourceRequest request { "POST", calendarapi::activityInternalNotes.path(activityId), form };
    if (!idempotencyKey.isEmpty())
        request.headers.set("Idempotency-Key", idempotencyKey);
    const Json reply = co_await send(request);
    co_return replyshape::readRecord<ActivityInternalNote>(reply);
}

QCoro::Task<ActivityInternalNote> CalendarDatasource::updateInternalNote(
    QString activityId, QString noteId, std::optional<QString> body)
{
    http::FormData form;
    // The request is a POST that names PATCH in a form field, a common convention for backends
    // that parse multipart forms on POST only.
    form.addField(u"_method"_s, u"PATCH"_s);
    // Differs from creating: an empty text is sent, so the request can ask for an emptied note,
    // while an absent one leaves the field out.
    if (body)
        form.addField(u"body"_s, *body);
    const DatasourceRequest request { "POST",
        calendarapi::activityInternalNote.path(activityId, noteId), form };
    const Json reply = co_await send(request);
    co_return replyshape::readRecord<ActivityInternalNote>(reply);
}

// The route needs both ids, the note's own and that of its activity.
QCoro::Task<> CalendarDatasource::deleteInternalNote(QString activityId, QString noteId)
{
    const DatasourceRequest request { "DELETE",
        calendarapi::activityInternalNote.path(activityId, noteId) };
    co_await send(request);
}
