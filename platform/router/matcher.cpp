/*
 * Matches a path against a tree of routes, segment by segment, and builds locations from route
 * names. matchRoutes walks the tree depth first, carrying the offset of the first unused segment
 * and the match so far, and adds a level for each route on the way down. findNamed walks the same
 * tree by name, and namedLocation fills in the pattern it finds.
 */
#include "router/matcher.h"

#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace router {

namespace {

// Empty parts are dropped, so "/a//b/" gives "a" and "b", and "/" gives no segments at all.
QStringList segmentsOf(const QString &path)
{
    return path.split(u'/', Qt::SkipEmptyParts);
}

QString joinPath(const QString &parent, const QString &child)
{
    if (child.startsWith(u'/'))
        return child;
    if (parent.isEmpty() || parent == u"/"_s)
        return u"/"_s + child;
    return parent + u'/' + child;
}

// Matches the pattern's segments against the location's, from `offset`; gives how many were
// used, or nothing.
std::optional<qsizetype> matchSegments(const QStringList &pattern, const QStringList &location,
    qsizetype offset, QHash<QString, QString> &parameters)
{
    // Checked first so that the indexing below stays in range. Segments left over are no failure
    // here: the caller offers them to the nested routes.
    if (offset + pattern.size() > location.size())
        return std::nullopt;
    // Collected apart, so a mismatch in a later segment leaves the caller's parameters untouched.
    QHash<QString, QString> found;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QString &expected = pattern[i];
        const QString &actual = location[offset + i];
        if (expected.startsWith(u':'))
            found.insert(expected.mid(1), QUrl::fromPercentEncoding(actual.toUtf8()));
        else if (expected != actual)
            return std::nullopt;
    }
    parameters.insert(found);
    return pattern.size();
}

// For "/clients/detail/7", a route "/clients" uses one segment and its nested "detail/:id" the
// other two: offset 3 equals the size, so the match has two levels and id is "7".
bool matchRoutes(const std::vector<Route> &routes, const QString &parentPath,
    const QString &parentLocation, const Route *shell, const QStringList &location,
    qsizetype offset, Match &match)
{
    for (const Route &route : routes) {
        // A shell uses no segments and adds no level; it is only passed down, and a shell nested
        // deeper takes its place.
        if (route.shell) {
            if (matchRoutes(
                    route.routes, parentPath, parentLocation, &route, location, offset, match))
                return true;
            continue;
        }
        const QString fullPath = joinPath(parentPath, route.path);
        const QStringList pattern = segmentsOf(route.path);
        QHash<QString, QString> parameters = match.pathParameters;
        const auto used = matchSegments(pattern, location, offset, parameters);
        if (!used)
            continue;
        QString matched = parentLocation;
        for (qsizetype i = 0; i < *used; ++i)
            matched = joinPath(matched, location[offset + i]);
        if (matched.isEmpty())
            matched = u"/"_s;
        // Each route works on a copy, so a branch that fails further down leaves no levels or
        // parameters behind for its siblings.
        Match attempt = match;
        attempt.pathParameters = parameters;
        attempt.levels.push_back({ &route, shell, fullPath, matched });
        if (offset + *used == location.size()) {
            match = std::move(attempt);
            return true;
        }
        if (matchRoutes(
                route.routes, fullPath, matched, shell, location, offset + *used, attempt)) {
            match = std::move(attempt);
            return true;
        }
    }
    return false;
}

const Route *findNamed(const std::vector<Route> &routes, const QString &name,
    const QString &parentPath, QString &fullPath)
{
    for (const Route &route : routes) {
        const QString path = route.shell ? parentPath : joinPath(parentPath, route.path);
        if (!route.shell && route.name == name) {
            fullPath = path;
            return &route;
        }
        if (const Route *found = findNamed(route.routes, name, path, fullPath))
            return found;
    }
    return nullptr;
}

} // namespace

// The levels point into `routes`, so the match is good only as long as that table stays in place.
std::optional<Match> matchLocation(const std::vector<Route> &routes, const QString &path)
{
    Match match;
    if (!matchRoutes(routes, QString(), QString(), nullptr, segmentsOf(path), 0, match))
        return std::nullopt;
    return match;
}

QString namedLocation(const std::vector<Route> &routes, const QString &name,
    const QHash<QString, QString> &pathParameters, const QList<std::pair<QString, QString>> &query)
{
    QString fullPath;
    // Routes without a name have an empty one, so an empty name would otherwise find the first of
    // them.
    if (name.isEmpty() || !findNamed(routes, name, QString(), fullPath))
        return {};
    QStringList segments;
    for (const QString &segment : segmentsOf(fullPath)) {
        if (!segment.startsWith(u':')) {
            segments.append(segment);
            continue;
        }
        const auto value = pathParameters.constFind(segment.mid(1));
        if (value == pathParameters.constEnd())
            return {};
        segments.append(QString::fromUtf8(QUrl::toPercentEncoding(*value)));
    }
    QString location = u"/"_s + segments.join(u'/');
    if (!query.isEmpty()) {
        // Keys and values are encoded before they are added, so a "&", "=" or "%" inside one is
        // not read as part of the query's syntax.
        QUrlQuery encoded;
        for (const auto &[key, value] : query)
            encoded.addQueryItem(QString::fromUtf8(QUrl::toPercentEncoding(key)),
                QString::fromUtf8(QUrl::toPercentEncoding(value)));
        location += u'?' + encoded.query(QUrl::FullyEncoded);
    }
    return location;
}

} // namespace router
