/*
 * Keeps the recently opened settings routes and how often each was opened, both in state and in
 * the preferences store. build() loads the two lists; record() works out the next list with
 * withRecordedRoute(), sets it as the state, then writes it out. Routes and counts sit under
 * separate keys and are matched by the route's text. Exceptions from the store are logged rather
 * than passed to the caller.
 */
#include "presentation/common/settings/recent_settings.h"

#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"

#include "prefs/preferences.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

QString countsKey()
{
    return QString::fromLatin1(RecentSettings::kCountsKey);
}

QString routesKey()
{
    return QString::fromLatin1(RecentSettings::kRoutesKey);
}

// Replaces the count in place or appends it, so a route appears once and keeps the position it got
// when first counted.
void setCount(QList<RouteCount> &counts, const QString &route, qint64 count)
{
    for (RouteCount &entry : counts) {
        if (entry.first == route) {
            entry.second = count;
            return;
        }
    }
    counts.append({ route, count });
}

// Counts written by earlier versions: one JSON object of route to count, read once and stored
// in the present form with the next opening.
QList<RouteCount> readJsonCounts(const QString &stored)
{
    QList<RouteCount> counts;
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // the object test below rejects. The ordered type keeps the routes in their written order.
    const auto json = nlohmann::ordered_json::parse(stored.toStdString(), nullptr, false);
    if (!json.is_object())
        return counts;
    for (const auto &[route, count] : json.items()) {
        if (count.is_number_integer())
            setCount(counts, QString::fromStdString(route), count.get<qint64>());
    }
    return counts;
}

QList<RouteCount> readStoredCounts(const prefs::Preferences &store)
{
    try {
        // A JSON text under this key makes the list read throw, and that mismatch is what selects
        // the JSON reader.
        return readRouteCounts(store.getStringList(countsKey()).value_or(QStringList()));
    } catch (const prefs::TypeMismatch &) {
        return readJsonCounts(store.getString(countsKey()).value_or(QString()));
    }
}

QStringList readStoredRoutes(const prefs::Preferences &store)
{
    try {
        return store.getStringList(routesKey()).value_or(QStringList());
    } catch (const prefs::TypeMismatch &) {
        return {};
    }
}

} // namespace

qint64 RecentSettingsList::countOf(const QString &route) const
{
    for (const RouteCount &entry : counts) {
        if (entry.first == route)
            return entry.second;
    }
    return 0;
}

QList<RouteCount> readRouteCounts(const QStringList &texts)
{
    QList<RouteCount> counts;
    for (const QString &text : texts) {
        // The last bar splits the text, so a route may hold bars itself: "/a|b|3" gives the route
        // "/a|b" and the count 3.
        const qsizetype bar = text.lastIndexOf(u'|');
        if (bar <= 0)
            continue;
        bool whole = false;
        const qint64 count = text.mid(bar + 1).toLongLong(&whole);
        if (whole)
            setCount(counts, text.left(bar), count);
    }
    return counts;
}

QStringList routeCountTexts(const QList<RouteCount> &counts)
{
    QStringList texts;
    for (const auto &[route, count] : counts)
        texts.append(route + u'|' + QString::number(count));
    return texts;
}

RecentSettingsList withRecordedRoute(RecentSettingsList list, const QString &route)
{
    if (route.isEmpty())
        return list;
    list.routes.removeAll(route);
    list.routes.prepend(route);
    // With 12 routes held, a new one makes 13 and the oldest is cut; opening a held route again
    // leaves 12.
    if (list.routes.size() > RecentSettings::kMaxRoutes)
        list.routes.resize(RecentSettings::kMaxRoutes);
    setCount(list.counts, route, list.countOf(route) + 1);
    // Must follow the cut above, since it keeps counts only for routes still listed. A route that
    // fell off starts again at 1.
    list.counts.removeIf(
        [&list](const RouteCount &entry) { return !list.routes.contains(entry.first); });
    return list;
}

RecentSettingsList RecentSettings::build()
{
    try {
        const prefs::Preferences &store = read(preferencesSourceProvider)->open();
        return { readStoredRoutes(store), readStoredCounts(store) };
    } catch (const std::exception &) {
        logIgnoredFailure(u"[RecentSettings] reading the stored list"_s, std::current_exception());
        return {};
    }
}

void RecentSettings::record(const QString &route)
{
    if (route.isEmpty())
        return;
    const RecentSettingsList next = withRecordedRoute(state(), route);
    // Set before storing, so the list holds for this run even if the write fails.
    setState(next);
    try {
        prefs::Preferences &store = read(preferencesSourceProvider)->open();
        store.setStringList(routesKey(), next.routes);
        store.setStringList(countsKey(), routeCountTexts(next.counts));
    } catch (const std::exception &) {
        logIgnoredFailure(u"[RecentSettings] storing the list"_s, std::current_exception());
    }
}

void RecentSettings::clear()
{
    try {
        prefs::Preferences &store = read(preferencesSourceProvider)->open();
        store.remove(routesKey());
        store.remove(countsKey());
    } catch (const std::exception &) {
        logIgnoredFailure(u"[RecentSettings] clearing the list"_s, std::current_exception());
    }
    // Stands after the try block, so the list empties in memory even when removing the keys fails.
    setState({});
}
