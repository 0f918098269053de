/*
 * Works from names alone, never opening the photo, to tell check methods apart and to name and
 * type the stored picture.
 */
#include "presentation/common/payments/check_photo.h"

using namespace Qt::StringLiterals;

bool isCheckMethodName(const QString &methodName)
{
    const QString lower = methodName.toLower();
    return lower.contains(u"check"_s) || lower.contains(u"cheque"_s);
}

QString checkPhotoExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // "IMG.01.PNG" has its last dot at index 6, so mid(7) gives "png".
    return dot < 0 ? u"jpg"_s : fileName.mid(dot + 1).toLower();
}

QString checkPhotoUploadName(const QString &fileName, qint64 msecsSinceEpoch)
{
    return u"check_"_s + QString::number(msecsSinceEpoch) + u'.' + checkPhotoExtension(fileName);
}

QByteArray checkPhotoContentType(const QString &extension)
{
    return extension == u"png"_s ? QByteArrayLiteral("image/png") : QByteArrayLiteral("image/jpeg");
}
