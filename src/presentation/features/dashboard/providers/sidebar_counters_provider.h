#pragma once

#include "presentation/features/dashboard/providers/sidebar_counts.h"

#include "state/state.h"

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <memory>

/// The counts shown beside the Calendar, Reminders and Invoices entries. Fetched when first
/// watched, every 60 s in the foreground and 500 ms after the last write to what they count; a
/// failed request keeps the last counts.
class SidebarCounters final : public state::AsyncNotifier<SidebarCounts> {
public:
    QCoro::Task<SidebarCounts> build() override;

    /// Whether a write to `path` may change a count.
    static bool touchesCounts(const QString &path);
    /// The reply's `data` as counts: fractions truncated, null read as 0.
    static SidebarCounts countsFrom(const nlohmann::ordered_json &reply);

    ~SidebarCounters() override;

private:
    struct Session;

    static QCoro::Task<SidebarCounts> fetch(std::shared_ptr<Session> session);
    static void refresh(const std::shared_ptr<Session> &session);
    static bool isCurrent(const Session &session);
    void endSession();

    std::shared_ptr<Session> _session;
};

inline const auto sidebarCountersProvider = state::asyncNotifierProvider<SidebarCounters>();

/// A key's count, 0 when absent, from the last known counts (also while reloading or failed).
int sidebarCount(const state::AsyncValue<SidebarCounts> &counts, const QString &key);
