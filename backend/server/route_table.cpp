/*
 * Splits a pattern into segments once and compares requests with them one by one, so doubled or
 * trailing slashes in a pattern change nothing.
 */
#include "backend/server/route_table.h"

namespace backend {

PathPattern::PathPattern(const QString &pattern)
    : _text(pattern)
    , _segments(pattern.split(u'/', Qt::SkipEmptyParts))
{
    if (!_segments.isEmpty() && _segments.constLast() == u"*") {
        _segments.removeLast();
        _open = true;
    }
}

std::optional<PathMatch> PathPattern::match(const QStringList &segments) const
{
    if (segments.size() < _segments.size() || (!_open && segments.size() > _segments.size()))
        return std::nullopt;
    PathMatch found;
    for (qsizetype i = 0; i < _segments.size(); ++i) {
        const QString &expected = _segments.at(i);
        if (expected.startsWith(u':'))
            found.parameters.insert(expected.mid(1), segments.at(i));
        else if (expected != segments.at(i))
            return std::nullopt;
    }
    found.rest = segments.mid(_segments.size());
    return found;
}

} // namespace backend
