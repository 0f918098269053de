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

// The counts are kept as a JSON object of route to count; anything unreadable counts as none.
QHash<QString, qint64> readCounts(const std::optional<QString> &stored)
{
    QHash<QString, qint64> counts;
    if (!stored)
        return counts;
    const auto json = nlohmann::ordered_json::parse(stored->toStdString(), nullptr, false);
    if (!json.is_object())
        return counts;
    for (const auto &[route, count] : json.items()) {
        if (count.is_number_integer())
            counts.insert(QString::fromStdString(route), count.get<qint64>());
    }
    return counts;
}

QString writeCounts(const RecentSettingsList &list)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const QString &route : list.routes)
        json[route.toStdString()] = list.counts.value(route);
    return QString::fromStdString(json.dump());
}

} // namespace

RecentSettingsList withRecordedRoute(RecentSettingsList list, const QString &route)
{
    if (route.isEmpty())
        return list;
    list.routes.removeAll(route);
    list.routes.prepend(route);
    if (list.routes.size() > RecentSettings::kMaxRoutes)
        list.routes.resize(RecentSettings::kMaxRoutes);
    list.counts[route] += 1;
    for (auto it = list.counts.begin(); it != list.counts.end();) {
        if (list.routes.contains(it.key()))
            ++it;
        else
            it = list.counts.erase(it);
    }
    return list;
}

RecentSettingsList RecentSettings::build()
{
    try {
        prefs::Preferences &store = read(preferencesSourceProvider)->open();
        return { store.getStringList(routesKey()).value_or(QStringList()),
            readCounts(store.getString(countsKey())) };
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
    setState(next);
    try {
        prefs::Preferences &store = read(preferencesSourceProvider)->open();
        store.setStringList(routesKey(), next.routes);
        store.setString(countsKey(), writeCounts(next));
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
    setState({});
}
