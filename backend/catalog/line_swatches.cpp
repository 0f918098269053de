/*
 * Sets and clears the door photo of a catalog line. Both calls first make sure that the line
 * exists in the company's scope; an upload then passes its checks on presence, content and size
 * before the file is stored and its address written to the line.
 */
#include "backend/catalog/line_swatches.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/multipart.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

/// Whether the bytes start like a JPEG, PNG or WebP picture; the declared type is not trusted.
bool looksLikeDoorPhoto(const QByteArray &data)
{
    // A WebP file is a RIFF container: four size bytes stand between "RIFF" and the "WEBP" mark at
    // offset 8.
    return data.startsWith("\xFF\xD8\xFF") || data.startsWith("\x89PNG\r\n\x1A\n")
        || (data.startsWith("RIFF") && data.mid(8, 4) == "WEBP");
}

// The pointer leads into the request's form, so it must not outlive the request.
const FormPart *imagePart(const Request &request)
{
    if (!request.form)
        return nullptr;
    for (const FormPart &part : *request.form) {
        if (part.fileName && part.name == u"image")
            return &part;
    }
    return nullptr;
}

std::int64_t lineIdOf(const QString &lineId)
{
    const auto id = parseId(lineId);
    if (!id)
        throw ApiError(404, "not_found", "Line not found.");
    return *id;
}

} // namespace

Response LineSwatches::upload(std::int64_t companyId, const QString &lineId, const Request &request)
{
    const RecordScope lines = scopeOf(companyId, "catalog/lines");
    const std::int64_t id = lineIdOf(lineId);
    requireRecord(_records, lines, id);
    const FormPart *image = imagePart(request);
    if (!image)
        throw refusal("image", "Attach the door photo as image.");
    if (!looksLikeDoorPhoto(image->data))
        throw refusal("image", "The door photo must be a JPEG, PNG or WebP picture.");
    if (image->data.size() > kMostBytes)
        throw refusal("image", "The door photo may have at most 8 MB.");
    // Storing comes after every check, so a refused picture leaves the line's present photo as it
    // was.
    const Json stored = _uploads.store(companyId, *image, u"catalog_swatches"_s);
    return Response::ok(
        *_records.update(lines, id, Json { { "swatch_image_url", stored["url"] } }));
}

Response LineSwatches::remove(std::int64_t companyId, const QString &lineId)
{
    const RecordScope lines = scopeOf(companyId, "catalog/lines");
    const std::int64_t id = lineIdOf(lineId);
    requireRecord(_records, lines, id);
    // An explicit null overwrites the field; leaving it out would change nothing.
    return Response::ok(*_records.update(lines, id, Json { { "swatch_image_url", nullptr } }));
}

} // namespace backend
