/*
 * Loads activities and what belongs to them, and answers from kept copies when the server cannot.
 * Most loads go through activityReader(), which names the backend resource and gives the
 * datasource. The detail and checklist loads also store what they read under the signed-in user.
 * activityAsRead() and checklistAsRead() look at the provider first and turn to that store only
 * for failures that keptCopyStandsIn() accepts.
 */
#include "presentation/common/calendar/activity_providers.h"

#include "core/errors/app_exception.h"
#include "core/network/backend_resources.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/provider_registry.h"
#include "core/utils/time/app_clock.h"
#include "data/datasources/administration/audit_log_datasource.h"
#include "data/datasources/administration/audit_log_datasource_provider.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "data/models/calendar/activity_checklist_item.h"
#include "data/repositories/calendar/kept_activities_provider.h"
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/common/session/auth_provider.h"

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kActivitiesListRegistration(
    u"activitiesListProvider"_s, activitiesListProvider);

// Naming the resource in one place ties the loads that come through here to changes of activities,
// just as the detail load adds projects for itself.
std::shared_ptr<CalendarDatasource> activityReader(state::Ref &ref)
{
    ref.reads({ backendresource::activities });
    return ref.watch(calendarDatasourceProvider);
}

QCoro::Task<QList<ScheduledActivity>> activitiesOf(state::Ref &ref, ActivityListFilter filter)
{
    const auto repository = activityReader(ref);
    co_return co_await repository->getActivities(filter);
}

} // namespace

// The text goes into the key untrimmed, so "ab" and " ab " are different keys that lead to the
// same filter.
ActivitySearchKey activitySearchKey(
    QString assignedTo, QString q, QString salespersonIds, QString typeKeys)
{
    return { std::move(assignedTo), std::move(q), std::move(salespersonIds), std::move(typeKeys) };
}

// Gives no filter when fewer than two characters are left after trimming: " a " counts as one.
// Empty key parts leave their filter field unset and so do not narrow the search.
std::optional<ActivityListFilter> activitySearchFilter(const ActivitySearchKey &key)
{
    const auto &[assignedTo, q, salespersonIds, typeKeys] = key;
    const QString text = q.trimmed();
    if (text.size() < 2)
        return std::nullopt;
    ActivityListFilter filter;
    filter.q = text;
    if (!typeKeys.isEmpty())
        filter.type = typeKeys;
    if (!assignedTo.isEmpty())
        filter.assignedTo = assignedTo;
    // The ids become a list without empty parts, "4,,7," giving 4 and 7, whereas the type keys
    // above are passed on as one text.
    if (!salespersonIds.isEmpty())
        filter.salespersonIds = salespersonIds.split(u',', Qt::SkipEmptyParts);
    // A search asks for a page of 30; the project, client and account loads leave both fields at
    // their defaults.
    filter.perPage = 30;
    filter.paginate = true;
    return filter;
}

QCoro::Task<QList<ScheduledActivity>> loadActivitiesList(state::Ref &ref)
{
    co_return co_await activitiesOf(ref, {});
}

QCoro::Task<ScheduledActivity> loadActivityDetail(state::Ref &ref, QString activityId)
{
    // The activity carries its project (notes, contacts, drawing), so a change of the project
    // shows on the activity's page too.
    ref.reads({ backendresource::projects });
    const auto repository = activityReader(ref);
    const auto kept = ref.read(keptActivitiesProvider);
    const auto clock = ref.read(appClockProvider);
    // The reader is taken before the wait, so the copy is kept or dropped for the user who asked,
    // even if the sign-in changes meanwhile.
    const FieldActionAuthor reader = signedInAuthor(ref.read(authProvider));
    std::optional<ScheduledActivity> activity;
    try {
        activity = co_await repository->getActivity(activityId);
    } catch (...) {
        // A failed read leaves the copy as it was; an activity the backend says is gone, or no
        // longer theirs, is not kept for them any more.
        const std::optional<int> status = failureStatus(std::current_exception());
        if (status == 403 || status == 404)
            kept->forget(reader, activityId);
        // The failure travels on to the provider, where activityAsRead() finds it and decides
        // whether a kept copy may be shown.
        throw;
    }
    // The time of reading is stored with the copy and comes back as keptReadAt when the copy has
    // to stand in.
    kept->keep(reader, *activity, DateTime::fromQDateTime(clock->now()));
    co_return *activity;
}

// Answers with the loaded activity, else with a kept copy and the time it was read, else with
// nothing. keptReadAt is set only for a copy, which lets the caller tell the two apart.
ActivityAsRead activityAsRead(state::Container &scope, const QString &activityId)
{
    const auto kept = scope.read(keptActivitiesProvider);
    const FieldActionAuthor reader = signedInAuthor(scope.read(authProvider));
    const auto read = scope.read(activityDetailProvider(activityId));
    // A loaded value is not enough by itself: the store must also know of a read of this activity
    // for the user signed in now.
    if (read.hasValue() && kept->lastReadFor(reader, activityId))
        return { .activity = read.value() };
    // While the first load still runs there is no error, so the answer is empty and not an old
    // copy.
    if (!read.hasError() || !keptCopyStandsIn(read.error()))
        return {};
    if (const std::optional<KeptActivity> copy = kept->find(reader, activityId))
        return { .activity = copy->activity, .keptReadAt = copy->readAt };
    return {};
}

QList<KeptActivity> keptActivitiesOf(state::Container &scope)
{
    return scope.read(keptActivitiesProvider)->all(signedInAuthor(scope.read(authProvider)));
}

// A copy may stand in when the request never arrived or the server itself failed. A null failure
// gives false before either test is handed it.
bool keptCopyStandsIn(const std::exception_ptr &failure)
{
    return failure && (wasNotDelivered(failure) || isServerFault(failure));
}

QCoro::Task<QList<ScheduledActivity>> loadActivitySearch(state::Ref &ref, ActivitySearchKey key)
{
    const std::optional<ActivityListFilter> filter = activitySearchFilter(key);
    // Text too short to search gives an empty list without a request.
    if (!filter)
        co_return {};
    co_return co_await activitiesOf(ref, *filter);
}

QCoro::Task<QList<ScheduledActivity>> loadProjectActivities(state::Ref &ref, QString projectId)
{
    ActivityListFilter filter;
    filter.projectId = projectId;
    co_return co_await activitiesOf(ref, filter);
}

QCoro::Task<QList<ScheduledActivity>> loadClientActivities(state::Ref &ref, QString clientId)
{
    ActivityListFilter filter;
    filter.clientId = clientId;
    co_return co_await activitiesOf(ref, filter);
}

QCoro::Task<QList<ScheduledActivity>> loadAccountActivities(state::Ref &ref, QString accountId)
{
    ActivityListFilter filter;
    filter.accountId = accountId;
    co_return co_await activitiesOf(ref, filter);
}

QCoro::Task<ActivityPhotoGroups> loadActivityPhotos(state::Ref &ref, QString activityId)
{
    const auto repository = activityReader(ref);
    co_return co_await repository->getActivityPhotos(activityId);
}

QCoro::Task<ChecklistPhases> loadActivityChecklist(state::Ref &ref, QString activityId)
{
    const auto repository = activityReader(ref);
    const auto kept = ref.read(keptActivitiesProvider);
    const FieldActionAuthor reader = signedInAuthor(ref.read(authProvider));
    // A failed read throws here and never reaches the store, so the checklist kept earlier stays.
    // Unlike the detail load, this one drops nothing on a refusal.
    ChecklistPhases phases = co_await repository->getActivityChecklist(activityId);
    // Kept with the job, so that the crew ticks it away from the server, across restarts too.
    kept->keepChecklist(reader, activityId, phases);
    co_return phases;
}

// A loaded checklist is returned without asking the store, unlike in activityAsRead(). None can
// mean still loading, a failure no copy may cover, no copy, or a copy kept without a checklist.
std::optional<ChecklistPhases> checklistAsRead(state::Container &scope, const QString &activityId)
{
    const auto read = scope.read(activityChecklistProvider(activityId));
    if (read.hasValue())
        return read.value();
    if (!read.hasError() || !keptCopyStandsIn(read.error()))
        return std::nullopt;
    const std::optional<KeptActivity> copy
        = scope.read(keptActivitiesProvider)
              ->find(signedInAuthor(scope.read(authProvider)), activityId);
    return copy ? copy->checklist : std::nullopt;
}

QCoro::Task<QList<ActivityInternalNote>> loadActivityInternalNotes(
    state::Ref &ref, QString activityId)
{
    const auto repository = activityReader(ref);
    co_return co_await repository->listInternalNotes(activityId);
}

QCoro::Task<QList<ProjectActivityPhotoGroup>> loadProjectActivityPhotos(
    state::Ref &ref, QString projectId)
{
    const auto repository = activityReader(ref);
    co_return co_await repository->getProjectActivityPhotos(projectId);
}

QCoro::Task<QList<AuditLog>> loadActivityAuditLogs(state::Ref &ref, QString activityId)
{
    // The logs come from their own datasource and not through activityReader(), so the activities
    // resource is named here again.
    ref.reads({ backendresource::activities });
    const auto source = ref.watch(auditLogDataSourceProvider);
    co_return co_await source->getActivityAuditLogs(activityId);
}
