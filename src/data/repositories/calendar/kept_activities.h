#pragma once

#include "core/providers/platform_providers.h"
#include "core/utils/time/date_time.h"
#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/calendar_requests.h"
#include "data/models/calendar/scheduled_activity.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace box {
class Box;
class BoxStore;
} // namespace box

/// Whose kept copies are meant: the signed-in user and the company they work in.
struct ActivityKeeper {
    QString userId;
    QString companyId;
    bool operator==(const ActivityKeeper &) const = default;
};

/// An activity as it was last read from the backend, and when; with its checklist as last read,
/// once it was.
struct KeptActivity {
    ScheduledActivity activity;
    DateTime readAt;
    std::optional<ChecklistPhases> checklist;
};

/// The activities the crew opened, kept on this machine in the local company cache under the
/// user and the company they were read in, so that the job opens with the server away, across
/// restarts too. Only a read that came back replaces a copy; a failed one leaves it as it was.
/// Without a store (it cannot be opened), nothing is kept and nothing is found.
class KeptActivities {
public:
    /// The copies each user keeps in each company: the oldest read goes beyond these.
    static constexpr qsizetype kKeptPerPerson = 60;

    explicit KeptActivities(BoxStoreOpener openStore);

    /// Keeps `activity` as read at `readAt` for `keeper`; an activity of another company, or a
    /// keeper without a user or a company, is not kept on the machine, but its reader is known.
    void keep(const ActivityKeeper &keeper, const ScheduledActivity &activity, DateTime readAt);
    /// Whether the latest read of the activity on this run was made for `keeper`: what a read
    /// holds in memory is theirs to be shown.
    [[nodiscard]] bool lastReadFor(const ActivityKeeper &keeper, const QString &activityId) const;
    /// Keeps the activity's checklist as read, with the copy `keeper` kept of the activity: none
    /// is kept without one.
    void keepChecklist(
        const ActivityKeeper &keeper, const QString &activityId, const ChecklistPhases &phases);
    /// Drops the copy `keeper` kept of the activity.
    void forget(const ActivityKeeper &keeper, const QString &activityId);
    /// The copy `keeper` kept of the activity; nothing when none was kept by them in that company.
    [[nodiscard]] std::optional<KeptActivity> find(
        const ActivityKeeper &keeper, const QString &activityId) const;
    /// What `keeper` kept, the latest read first.
    [[nodiscard]] QList<KeptActivity> all(const ActivityKeeper &keeper) const;

private:
    /// The store's box, or none when the store cannot be opened (said once in the log).
    [[nodiscard]] box::Box *cache() const;

    BoxStoreOpener _openStore;
    QHash<QString, ActivityKeeper> _lastReaders;
    mutable std::shared_ptr<box::BoxStore> _store;
    mutable bool _unavailable = false;
};
