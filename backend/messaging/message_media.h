#pragma once

#include "backend/server/http_types.h"
#include "backend/server/uploads.h"

#include <cstdint>

namespace backend {

/// A picture or voice note of a message is at most this large.
inline constexpr qsizetype kMaxMessageMediaBytes = 20 * 1024 * 1024;

/// The multipart form of a message (`type`, `content`, `duration`, `is_internal` and the file
/// `media`) as the members of a JSON one. The file is told by its bytes (a JPEG or PNG picture,
/// an MPEG-4 voice note), stored for the company and named by `media_url`; it needs no text.
Json messageFormFields(Uploads &uploads, std::int64_t companyId, const Request &request);

} // namespace backend
