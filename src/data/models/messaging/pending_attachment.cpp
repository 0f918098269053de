/*
 * Recognises images by the file name's extension alone; the bytes are not examined.
 */
#include "data/models/messaging/pending_attachment.h"

#include <QStringList>

using namespace Qt::StringLiterals;

bool PendingAttachment::isImage() const
{
    static const QStringList kImageExtensions { u"png"_s, u"jpg"_s, u"jpeg"_s, u"gif"_s, u"bmp"_s,
        u"webp"_s, u"heic"_s, u"heif"_s };
    // "Photo.JPG" gives "jpg"; a name without a dot is compared whole.
    const QString extension = fileName.section(u'.', -1).toLower();
    return kImageExtensions.contains(extension);
}
