#pragma once

#include "data/datasources/calendar/calendar_datasource.h"
#include "data/models/administration/audit_log.h"
#include "data/models/calendar/activity_internal_note.h"
#include "data/models/calendar/activity_photo.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/repositories/calendar/kept_activities.h"

#include "state/providers.h"

#include <QList>
#include <QString>

#include <tuple>

// What the activity search asks for: assignee, text, salespeople (ids joined by ",") and types.
// An empty text sets no filter.
using ActivitySearchKey = std::tuple<QString, QString, QString, QString>;

[[nodiscard]] ActivitySearchKey activitySearchKey(
    QString assignedTo, QString q, QString salespersonIds, QString typeKeys);
// The request the search sends for `key`; none when the text is too short to search.
[[nodiscard]] std::optional<ActivityListFilter> activitySearchFilter(const ActivitySearchKey &key);

QCoro::Task<QList<ScheduledActivity>> loadActivitiesList(state::Ref &ref);
QCoro::Task<ScheduledActivity> loadActivityDetail(state::Ref &ref, QString activityId);
QCoro::Task<QList<ScheduledActivity>> loadActivitySearch(state::Ref &ref, ActivitySearchKey key);
QCoro::Task<QList<ScheduledActivity>> loadProjectActivities(state::Ref &ref, QString projectId);
QCoro::Task<QList<ScheduledActivity>> loadClientActivities(state::Ref &ref, QString clientId);
QCoro::Task<QList<ScheduledActivity>> loadAccountActivities(state::Ref &ref, QString accountId);
QCoro::Task<ActivityPhotoGroups> loadActivityPhotos(state::Ref &ref, QString activityId);
QCoro::Task<ChecklistPhases> loadActivityChecklist(state::Ref &ref, QString activityId);
QCoro::Task<QList<ActivityInternalNote>> loadActivityInternalNotes(
    state::Ref &ref, QString activityId);
QCoro::Task<QList<ProjectActivityPhotoGroup>> loadProjectActivityPhotos(
    state::Ref &ref, QString projectId);
QCoro::Task<QList<AuditLog>> loadActivityAuditLogs(state::Ref &ref, QString activityId);

// What the activity's page shows of the activity: its latest read on this run when it was made
// for the signed-in person in their company (a read made for whoever was signed in before is
// not theirs to see), else, while the server does not answer, the copy they kept on this machine
// on an earlier read, with when it was read (`keptReadAt`, set only for such a copy).
struct ActivityAsRead {
    std::optional<ScheduledActivity> activity;
    std::optional<DateTime> keptReadAt;
};
[[nodiscard]] ActivityAsRead activityAsRead(state::Container &scope, const QString &activityId);
// The activity's checklist as the page shows it: as read, else, while the server does not
// answer, as kept with the activity on this machine; none while neither is there.
[[nodiscard]] std::optional<ChecklistPhases> checklistAsRead(
    state::Container &scope, const QString &activityId);
// Every activity the signed-in person kept in their company, the latest read first.
[[nodiscard]] QList<KeptActivity> keptActivitiesOf(state::Container &scope);
// Whether a read that ended in `failure` leaves the kept copy to stand in: the server was not
// reached or failed, rather than refusing (an activity gone or no longer theirs shows no copy).
[[nodiscard]] bool keptCopyStandsIn(const std::exception_ptr &failure);

// Each reads the activities, so every write to them reloads what is shown and marks the rest
// stale.
inline const auto activitiesListProvider
    = state::futureProvider(loadActivitiesList, state::Lifetime::KeepAlive);
inline const auto activityDetailProvider
    = state::futureProviderFamily<QString>(loadActivityDetail, state::Lifetime::KeepAlive);
inline const auto activitySearchProvider
    = state::futureProviderFamily<ActivitySearchKey>(loadActivitySearch);
inline const auto projectScheduledActivitiesProvider
    = state::futureProviderFamily<QString>(loadProjectActivities, state::Lifetime::KeepAlive);
inline const auto clientScheduledActivitiesProvider
    = state::futureProviderFamily<QString>(loadClientActivities, state::Lifetime::KeepAlive);
inline const auto accountScheduledActivitiesProvider
    = state::futureProviderFamily<QString>(loadAccountActivities, state::Lifetime::KeepAlive);
inline const auto activityPhotosProvider
    = state::futureProviderFamily<QString>(loadActivityPhotos, state::Lifetime::KeepAlive);
inline const auto activityChecklistProvider
    = state::futureProviderFamily<QString>(loadActivityChecklist, state::Lifetime::KeepAlive);
inline const auto activityInternalNotesProvider
    = state::futureProviderFamily<QString>(loadActivityInternalNotes, state::Lifetime::KeepAlive);
inline const auto projectActivityPhotosProvider
    = state::futureProviderFamily<QString>(loadProjectActivityPhotos);
// The activity's audit trail, fetched again after every write to the activities.
inline const auto activityAuditLogsProvider
    = state::futureProviderFamily<QString>(loadActivityAuditLogs);
