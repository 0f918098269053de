/*
 * Recognises a GIF by its signature, leaves other bytes to `pictureTypeOf`, and writes byte counts
 * as short text for display.
 */
#include "backend/support/support_files.h"

#include "backend/server/uploads.h"

using namespace Qt::StringLiterals;

namespace backend {

std::optional<QByteArray> supportPictureTypeOf(const QByteArray &bytes)
{
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QByteArray("image/gif");
    return pictureTypeOf(bytes);
}

QString displaySize(std::int64_t bytes)
{
    constexpr double kKilo = 1024.0;
    // 1023 stays "1023 B", 1024 becomes "1.0 KB" and 1536 becomes "1.5 KB".
    if (bytes < std::int64_t(kKilo))
        return QString::number(bytes) + u" B"_s;
    if (bytes < std::int64_t(kKilo * kKilo))
        return QString::number(double(bytes) / kKilo, 'f', 1) + u" KB"_s;
    return QString::number(double(bytes) / (kKilo * kKilo), 'f', 1) + u" MB"_s;
}

} // namespace backend
