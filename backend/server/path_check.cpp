/*
 * Judges each segment after percent-decoding, so "/a/%2e%2e/b" is caught like "/a/../b"; a path
 * without a leading slash is caught too, and so is "/" alone.
 */
#include "backend/server/path_check.h"

#include <QStringList>
#include <QUrl>

namespace backend {

bool hasDotOrEmptySegment(const QString &encodedPath)
{
    if (!encodedPath.startsWith(u'/'))
        return true;
    const QStringList segments = encodedPath.mid(1).split(u'/');
    for (const QString &segment : segments) {
        const QString decoded = QUrl::fromPercentEncoding(segment.toUtf8());
        if (decoded.isEmpty() || decoded == u"." || decoded == u"..")
            return true;
    }
    return false;
}

} // namespace backend
