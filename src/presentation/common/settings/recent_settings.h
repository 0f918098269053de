#pragma once

#include "state/state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

/// A route and how many times it was opened.
using RouteCount = std::pair<QString, qint64>;

/// The settings routes the user opened, most recent first, with how often each was opened (in
/// the order the routes were first counted).
struct RecentSettingsList {
    QStringList routes;
    QList<RouteCount> counts;
    [[nodiscard]] qint64 countOf(const QString &route) const;
    bool operator==(const RecentSettingsList &) const = default;
};

/// The stored count texts, each a route, "|" and a decimal count, read at the last bar: a text
/// without a bar, with nothing before it or with no whole number after it is passed over; a
/// route given twice keeps its later count, in the place of its first.
QList<RouteCount> readRouteCounts(const QStringList &texts);
/// The count texts to store, one per route counted.
QStringList routeCountTexts(const QList<RouteCount> &counts);

/// The list after opening `route`: moved to the front (at most `RecentSettings::kMaxRoutes`,
/// no duplicates) and counted once more; the counts of routes that fell off are dropped.
RecentSettingsList withRecordedRoute(RecentSettingsList list, const QString &route);

/// The recently used settings, kept in the preferences store so that they survive restarts.
class RecentSettings final : public state::Notifier<RecentSettingsList> {
public:
    static constexpr qsizetype kMaxRoutes = 12;
    static constexpr const char *kRoutesKey = "recent_settings_routes";
    static constexpr const char *kCountsKey = "recent_settings_counts";

    RecentSettingsList build() override;
    /// An empty route does nothing.
    void record(const QString &route);
    /// Forgets every recent route and its count.
    void clear();
};
