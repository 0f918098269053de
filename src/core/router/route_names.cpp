/*
 * Rewrites and checks the locations that carry a user through old links, sign-in and permission
 * gates. Sign-in is a round trip: loginLocationFor packs the interrupted location into a
 * `redirect` parameter, and destinationFromLoginQuery unpacks it after checking it. The permission
 * pair does the same with `next`. Locations come back as strings, with a fallback wherever the
 * carried one is refused.
 */
#include "core/router/route_names.h"

#include "core/route_ids/entry_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"

#include <QRegularExpression>
#include <QUrl>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// An old detail address is its list's path followed by "/<id>".
struct LegacyDetail {
    QStringView oldList;
    RouteId detailRoute;
};

constexpr std::array kLegacyDetails {
    LegacyDetail { routeids::projects.path, routeids::projectDetail },
    LegacyDetail { routeids::quotes.path, routeids::quoteDetail },
    LegacyDetail { u"/activities", routeids::calendarActivity },
    LegacyDetail { routeids::invoices.path, routeids::invoiceDetail },
};

// Compared with the path alone, so a query on one of these addresses does not get it past the
// check.
constexpr std::array<QStringView, 5> kNeverAfterLogin { routeids::login.path,
    routeids::oldLogin.path, routeids::oldRegister.path, routeids::signUp.path,
    routeids::splash.path };

bool isEntityId(const QString &text)
{
    // Accepts a hyphenated hexadecimal id or plain digits, over the whole text. Words such as
    // "kanban" or "detail/12" fail, which keeps the current pages under the same prefix from being
    // rewritten.
    static const QRegularExpression pattern(
        uR"(^([0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}|\d+)$)"_s);
    return pattern.match(text).hasMatch();
}

// Outside input decides where the user lands after signing in: only paths of this application.
std::optional<QString> safeInAppPath(const std::optional<QString> &value)
{
    if (!value)
        return std::nullopt;
    const QString path = value->trimmed();
    // A leading "//" passes the single-slash test, yet a URL parser reads what follows as a host,
    // so it is refused separately.
    if (path.isEmpty() || !path.startsWith(u'/') || path.startsWith(u"//"_s)
        || path.contains(u"://"_s) || path.contains(u'\\'))
        return std::nullopt;
    const QUrl uri(path);
    if (!uri.isValid())
        return std::nullopt;
    for (const QStringView never : kNeverAfterLogin) {
        if (uri.path() == never)
            return std::nullopt;
    }
    return path;
}

QString withQuery(const QUrl &uri, const QueryParameters &query)
{
    // Only path, query and fragment are written; a scheme or host in the URL is dropped.
    QString text = uri.path(QUrl::FullyEncoded);
    if (!query.isEmpty())
        text += u'?' + encodeQuery(query);
    if (uri.hasFragment())
        text += u'#' + uri.fragment(QUrl::FullyEncoded);
    return text;
}

} // namespace

QString RouteNames::resolveLegacyDetailUrl(const QString &location)
{
    for (const LegacyDetail &row : kLegacyDetails) {
        const QString oldPrefix = row.oldList.toString() + u'/';
        if (!location.startsWith(oldPrefix))
            continue;
        const QString rest = location.mid(oldPrefix.size());
        // The id ends at the first "?", and the remainder is put back unchanged:
        // "/projects/12?tab=a" gives id "12" and keeps "?tab=a". With "/projects/12/edit" the id
        // would be "12/edit", which is no entity id, so the location stays as it was.
        const QString id = rest.section(u'?', 0, 0);
        if (isEntityId(id))
            return locationOf(row.detailRoute, { { u"id", id } }) + rest.mid(id.size());
    }
    return location;
}

QString loginLocationFor(const QString &location)
{
    const QUrl uri(location);
    QueryParameters tracking;
    QueryParameters others;
    // For "/quotes?utm_source=mail&tab=open" the result carries redirect=%2Fquotes%3Ftab%3Dopen
    // followed by utm_source=mail.
    for (const auto &parameter : queryParametersOf(uri))
        (parameter.first.startsWith(u"utm_"_s) ? tracking : others).append(parameter);
    QueryParameters login { { u"redirect"_s, withQuery(uri, others) } };
    login.append(tracking);
    return locationOf(routeids::login) + u'?' + encodeQuery(login);
}

QString destinationFromLoginQuery(const QueryParameters &query, const QString &fallback)
{
    const auto safe = safeInAppPath(queryValue(query, u"redirect"_s));
    if (!safe)
        return fallback;
    QueryParameters others;
    for (const auto &parameter : query) {
        if (parameter.first != u"redirect"_s)
            others.append(parameter);
    }
    // With nothing to merge, the location is returned as it stands, without being decoded and
    // encoded again.
    if (others.isEmpty())
        return *safe;
    const QUrl uri(*safe);
    QueryParameters merged = queryParametersOf(uri);
    for (const auto &[key, value] : others) {
        // Named apart from the binding: clang before 16 cannot capture a structured binding.
        const QString &name = key;
        // A parameter of the sign-in query wins over one of the same name in the redirect and
        // takes its position; new names go to the end.
        const auto same = std::find_if(
            merged.begin(), merged.end(), [&](const auto &each) { return each.first == name; });
        if (same != merged.end())
            same->second = value;
        else
            merged.append({ name, value });
    }
    return withQuery(uri, merged);
}

QString permissionGateLocation(const QString &gate, const QUrl &interrupted)
{
    const QString path = interrupted.path();
    // The root is not worth returning to, so the gate then carries no `next` at all.
    if (path.isEmpty() || path == u"/"_s)
        return gate;
    return gate + u'?' + encodeQuery({ { u"next"_s, interrupted.toString(QUrl::FullyEncoded) } });
}

QString permissionNextOr(const QString &fallback, const std::optional<QString> &next)
{
    // A scheme anywhere would let a link leave the application.
    if (next && next->startsWith(u'/') && !next->startsWith(u"//"_s) && !next->contains(u"://"_s))
        return *next;
    return fallback;
}
