/*
 * Sends the project's note through the repository and waits for the outcome, so that a refusal is
 * thrown to whoever awaits the save.
 */
#include "presentation/features/calendar/activity_detail/activity_project_note_holder.h"

#include "data/models/projects/project.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

QCoro::Task<> ActivityProjectNoteHolder::save(QString projectId, QString note)
{
    const auto crm = read(crmRepositoryProvider);
    auto saving = crm->patchProjectDescription(std::move(note), std::move(projectId));
    co_await std::move(saving);
}
