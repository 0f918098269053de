#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <QString>

#include <cstdint>

namespace backend {

class Uploads;

/// A line's door photo: a JPEG, PNG or WebP picture, known by its bytes and of a capped size,
/// stored with the company's uploads and named on the line as `swatch_image_url`.
class LineSwatches {
public:
    LineSwatches(Records &records, Uploads &uploads)
        : _records(records)
        , _uploads(uploads)
    { }

    /// The most bytes a door photo may have.
    static constexpr qsizetype kMostBytes = 8 * 1024 * 1024;

    /// POST /catalog/lines/{id}/swatch-image with the file part `image`: the line with its
    /// photo; a part that is missing, not such a picture or too big is refused (422).
    Response upload(std::int64_t companyId, const QString &lineId, const Request &request);
    /// DELETE /catalog/lines/{id}/swatch-image: the line without a photo.
    Response remove(std::int64_t companyId, const QString &lineId);

private:
    Records &_records;
    Uploads &_uploads;
};

} // namespace backend
