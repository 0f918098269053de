/*
 * Carries project notes, reminders, project types, photo sessions, global search and the daily
 * summary to the CRM data source. Each method awaits one data source call and lets its exception
 * pass to the caller. Request structs are moved on, while ids and other small values are passed
 * from the coroutine frame, which keeps them alive until the call completes. The model headers are
 * needed because the results must be complete types here.
 */
#include "data/repositories/crm_repository.h"

#include "data/datasources/crm_datasource.h"
#include "data/models/deadline_reminder.h"
#include "data/models/global_search_result.h"
#include "data/models/project_activity.h"
#include "data/models/project_type.h"
#include "data/models/visualizer_photo_session.h"

// Note and project id are both strings, so a swapped pair would compile; the note comes first in
// both signatures.
QCoro::Task<ProjectActivity> CrmRepository::addProjectNote(QString note, QString projectId)
{
    co_return co_await _dataSource->addProjectNote(note, projectId);
}

QCoro::Task<Project> CrmRepository::updateProjectNotes(ProjectNotesUpdate update)
{
    co_return co_await _dataSource->updateProjectNotes(std::move(update));
}

// An absent filter is passed on as `std::nullopt`, not turned into an empty string.
QCoro::Task<QList<DeadlineReminder>> CrmRepository::getReminders(
    std::optional<QString> status, std::optional<QString> type)
{
    co_return co_await _dataSource->getReminders(status, type);
}

QCoro::Task<DeadlineReminder> CrmRepository::updateReminder(ReminderUpdate update)
{
    co_return co_await _dataSource->updateReminder(std::move(update));
}

QCoro::Task<DeadlineReminder> CrmRepository::rescheduleReminder(
    QString reminderId, DateTime remindDate)
{
    co_return co_await _dataSource->rescheduleReminder(reminderId, remindDate);
}

QCoro::Task<> CrmRepository::cancelReminder(QString reminderId)
{
    co_await _dataSource->cancelReminder(reminderId);
}

QCoro::Task<> CrmRepository::deleteReminder(QString reminderId)
{
    co_await _dataSource->deleteReminder(reminderId);
}

QCoro::Task<QList<ProjectType>> CrmRepository::getProjectTypes()
{
    co_return co_await _dataSource->getProjectTypes();
}

QCoro::Task<ProjectType> CrmRepository::createProjectType(ProjectTypeFields type)
{
    co_return co_await _dataSource->createProjectType(std::move(type));
}

QCoro::Task<ProjectType> CrmRepository::updateProjectType(QString typeId, ProjectTypeFields type)
{
    co_return co_await _dataSource->updateProjectType(typeId, std::move(type));
}

QCoro::Task<> CrmRepository::deleteProjectType(QString typeId)
{
    co_await _dataSource->deleteProjectType(typeId);
}

// The list goes on as given: its order is the message, so callers must not sort it beforehand, and
// gaps or duplicates are not checked here.
QCoro::Task<> CrmRepository::reorderProjectTypes(QStringList typeIds)
{
    co_await _dataSource->reorderProjectTypes(typeIds);
}

QCoro::Task<QString> CrmRepository::createVisualizerPhotoLink(VisualizerPhotoLinkRequest request)
{
    co_return co_await _dataSource->createVisualizerPhotoLink(std::move(request));
}

QCoro::Task<QList<VisualizerPhotoSession>> CrmRepository::getVisualizerPhotoSessions(
    QString projectId)
{
    co_return co_await _dataSource->getVisualizerPhotoSessions(projectId);
}

QCoro::Task<> CrmRepository::deleteVisualizerPhotoSession(QString sessionId)
{
    co_await _dataSource->deleteVisualizerPhotoSession(sessionId);
}

// The data source takes the query first: (20, "roof") goes on as ("roof", 20).
QCoro::Task<GlobalSearchResult> CrmRepository::globalSearch(int limit, QString query)
{
    co_return co_await _dataSource->globalSearch(query, limit);
}

QCoro::Task<DailySummary> CrmRepository::getDailySummary()
{
    co_return co_await _dataSource->getDailySummary();
}
