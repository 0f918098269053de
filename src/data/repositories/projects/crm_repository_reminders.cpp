/*
 * Forwards the smaller project features: notes, deadline reminders, project types, visualizer
 * photo sessions, global search and the daily summary. Each method awaits one call on the data
 * source for its area, and the areas share no state here. Since results are not kept, a list read
 * earlier does not reflect a later create, update or delete until it is fetched again.
 */
#include "data/repositories/projects/crm_repository.h"

#include "data/datasources/projects/project_types_datasource.h"
#include "data/datasources/projects/projects_datasource.h"
#include "data/datasources/projects/reminders_datasource.h"
#include "data/datasources/projects/visualizer_sessions_datasource.h"
#include "data/datasources/search/global_search_datasource.h"
#include "data/models/clients/global_search_result.h"
#include "data/models/projects/deadline_reminder.h"
#include "data/models/projects/project_activity.h"
#include "data/models/projects/project_type.h"
#include "data/models/projects/visualizer_photo_session.h"

// Yields the new activity, whereas updateProjectNotes yields the whole project. Note and project
// id are both QString, so a swapped call would compile.
QCoro::Task<ProjectActivity> CrmRepository::addProjectNote(QString note, QString projectId)
{
    co_return co_await _sources.projects->addProjectNote(note, projectId);
}

QCoro::Task<Project> CrmRepository::updateProjectNotes(ProjectNotesUpdate update)
{
    co_return co_await _sources.projects->updateProjectNotes(std::move(update));
}

// Both filters are optional and of the same type; an absent one is forwarded as absent, and the
// order status, then type, has to be kept.
QCoro::Task<QList<DeadlineReminder>> CrmRepository::getReminders(
    std::optional<QString> status, std::optional<QString> type)
{
    co_return co_await _sources.reminders->getReminders(status, type);
}

QCoro::Task<DeadlineReminder> CrmRepository::updateReminder(ReminderUpdate update)
{
    co_return co_await _sources.reminders->updateReminder(std::move(update));
}

QCoro::Task<DeadlineReminder> CrmRepository::rescheduleReminder(
    QString reminderId, DateTime remindDate)
{
    co_return co_await _sources.reminders->rescheduleReminder(reminderId, remindDate);
}

QCoro::Task<> CrmRepository::cancelReminder(QString reminderId)
{
    co_await _sources.reminders->cancelReminder(reminderId);
}

QCoro::Task<> CrmRepository::deleteReminder(QString reminderId)
{
    co_await _sources.reminders->deleteReminder(reminderId);
}

QCoro::Task<QList<ProjectType>> CrmRepository::getProjectTypes()
{
    co_return co_await _sources.projectTypes->getProjectTypes();
}

QCoro::Task<ProjectType> CrmRepository::createProjectType(ProjectTypeFields type)
{
    co_return co_await _sources.projectTypes->createProjectType(std::move(type));
}

QCoro::Task<ProjectType> CrmRepository::updateProjectType(QString typeId, ProjectTypeFields type)
{
    co_return co_await _sources.projectTypes->updateProjectType(typeId, std::move(type));
}

QCoro::Task<> CrmRepository::deleteProjectType(QString typeId)
{
    co_await _sources.projectTypes->deleteProjectType(typeId);
}

// The position of each id in the list carries the new order, so the list is passed on without
// sorting or removing duplicates.
QCoro::Task<> CrmRepository::reorderProjectTypes(QStringList typeIds)
{
    co_await _sources.projectTypes->reorderProjectTypes(typeIds);
}

QCoro::Task<QString> CrmRepository::createVisualizerPhotoLink(VisualizerPhotoLinkRequest request)
{
    co_return co_await _sources.visualizerSessions->createVisualizerPhotoLink(std::move(request));
}

QCoro::Task<QList<VisualizerPhotoSession>> CrmRepository::getVisualizerPhotoSessions(
    QString projectId)
{
    co_return co_await _sources.visualizerSessions->getVisualizerPhotoSessions(projectId);
}

QCoro::Task<> CrmRepository::deleteVisualizerPhotoSession(QString sessionId)
{
    co_await _sources.visualizerSessions->deleteVisualizerPhotoSession(sessionId);
}

// Limit and query change places for the data source: (20, "oak") goes down as ("oak", 20). The
// limit is not bounded here, and an empty query is still sent.
QCoro::Task<GlobalSearchResult> CrmRepository::globalSearch(int limit, QString query)
{
    co_return co_await _sources.search->globalSearch(query, limit);
}

// Served by the reminders data source, not the projects one.
QCoro::Task<DailySummary> CrmRepository::getDailySummary()
{
    co_return co_await _sources.reminders->getDailySummary();
}
