/*
 * Takes the pictures posted for a task and refuses the whole request if one of its checks fails,
 * before storing the files one by one. Each stored file gets a record of its own under the task,
 * and that record's id goes into the list the task carries, which is written back once at the end.
 */
#include "backend/calendar/task_photos.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/multipart.h"
#include "backend/server/session.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr int kMostPhotosAtOnce = 20;

bool isPhotoPart(const FormPart &part)
{
    return part.fileName && (part.name == u"photos[]" || part.name == u"photos");
}

/// Whether the bytes start like a JPEG, PNG, GIF, WebP or HEIC picture; the part's declared
/// type is not trusted (the application often sends none).
bool looksLikeImage(const QByteArray &data)
{
    // In WebP, four length bytes stand between RIFF and WEBP. HEIC names its brand at byte 8,
    // after ftyp, so heic, heix and mif1 pass.
    return data.startsWith("\xFF\xD8\xFF") || data.startsWith("\x89PNG\r\n\x1A\n")
        || data.startsWith("GIF87a") || data.startsWith("GIF89a")
        || (data.startsWith("RIFF") && data.mid(8, 4) == "WEBP")
        || (data.mid(4, 4) == "ftyp" && (data.mid(8, 3) == "hei" || data.mid(8, 3) == "mif"));
}

} // namespace

Response TaskPhotos::add(std::int64_t companyId, std::int64_t taskId, const Request &request)
{
    const RecordScope tasks = scopeOf(companyId, "tasks");
    const Json task = requireRecord(_records, tasks, taskId);
    QList<const FormPart *> files;
    for (const FormPart &part : request.form ? *request.form : QList<FormPart>()) {
        if (isPhotoPart(part))
            files.append(&part);
    }
    if (files.isEmpty())
        throw refusal("photos", "Attach at least one photo as photos[].");
    if (files.size() > kMostPhotosAtOnce)
        throw refusal("photos", "Send at most 20 photos at once.");
    // This pass ends before the first file is stored, so one bad file among several leaves nothing
    // behind.
    for (const FormPart *file : std::as_const(files)) {
        if (!looksLikeImage(file->data))
            throw refusal("photos", "Every photo must be an image.");
    }

    Json photos = task.value("photos", Json::array());
    // A stored value that is not a list is replaced, so the new photos have a list to join.
    if (!photos.is_array())
        photos = Json::array();
    for (const FormPart *file : std::as_const(files)) {
        const Json stored = _uploads.store(companyId, *file, u"task_photos"_s);
        const Json photo = _records.insert({ companyId, "tasks/photos", taskId },
            Json { { "url", stored["url"] }, { "thumb_url", stored["url"] },
                { "name", stored["name"] }, { "size", stored["size"] },
                { "path", stored["path"] } });
        // The storage path stays in the photo's own record and out of the task's list.
        photos.push_back(
            Json { { "id", photo["id"] }, { "url", stored["url"] }, { "thumb_url", stored["url"] },
                { "name", stored["name"] }, { "size", stored["size"] } });
    }
    return Response::ok(*_records.update(tasks, taskId, Json { { "photos", std::move(photos) } }));
}

} // namespace backend
