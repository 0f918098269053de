#include "presentation/features/calendar/activity_detail/activity_folder_provider.h"

#include "core/network/backend_resources.h"
#include "data/models/files/project_file.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

QCoro::Task<QString> loadActivityFolder(state::Ref &ref, ActivityFolderKey key)
{
    // Found again when a folder goes away; finding it makes or changes nothing a listing shows.
    ref.reads({ backendresource::files });
    const auto crm = ref.watch(crmRepositoryProvider);
    const ProjectFolder folder
        = co_await crm->getOrCreateActivityFolder(key.activityId, key.projectId);
    co_return folder.id;
}
