/*
 * Maps a MIME type to an icon name and colour by the first test that matches, with a generic file
 * as the fallback.
 */
#include "presentation/common/widgets/file_icon.h"

using namespace Qt::StringLiterals;

FileIconAndColor fileIconAndColor(const QString &mimeType)
{
    if (mimeType.startsWith(u"image/"))
        return { u"image"_s, QColor(0xFF00897B) };
    if (mimeType == u"application/pdf")
        return { u"picture_as_pdf"_s, QColor(0xFFE53935) };
    if (mimeType.startsWith(u"video/"))
        return { u"videocam"_s, QColor(0xFFFB8C00) };
    // Substring tests: "application/vnd.openxmlformats-officedocument.presentationml.presentation"
    // matches through "document".
    if (mimeType.contains(u"document") || mimeType.contains(u"word") || mimeType.contains(u"sheet")
        || mimeType.contains(u"excel"))
        return { u"description"_s, QColor(0xFF1E88E5) };
    return { u"insert_drive_file"_s, QColor(0xFF757575) };
}
