#pragma once

#include "state/state.h"

#include <QHash>
#include <QString>
#include <QStringList>

/// The settings routes the user opened, most recent first, with how often each was opened.
struct RecentSettingsList {
    QStringList routes;
    QHash<QString, qint64> counts;
    bool operator==(const RecentSettingsList &) const = default;
};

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
