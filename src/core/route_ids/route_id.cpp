/*
 * Turns route patterns into concrete locations, and full paths into the short ones of nested
 * routes.
 */
#include "core/route_ids/route_id.h"

#include <QStringList>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

QString segmentValue(QStringView parameter, PathValues values)
{
    // Encoding turns a slash inside a value into %2F, so a value cannot add a segment.
    for (const auto &[name, value] : values) {
        if (name == parameter)
            return QString::fromUtf8(QUrl::toPercentEncoding(value));
    }
    return u':' + parameter.toString();
}

} // namespace

QString locationOf(RouteId id, PathValues values)
{
    QStringList segments = id.path.toString().split(u'/');
    for (QString &segment : segments) {
        if (segment.startsWith(u':'))
            segment = segmentValue(QStringView(segment).mid(1), values);
    }
    return segments.join(u'/');
}

QString pathBelow(RouteId parent, RouteId child)
{
    Q_ASSERT(
        child.path.startsWith(parent.path) && child.path.mid(parent.path.size()).startsWith(u'/'));
    // The extra 1 skips the slash: `/settings/sms` below `/settings` gives `sms`.
    return child.path.mid(parent.path.size() + 1).toString();
}
