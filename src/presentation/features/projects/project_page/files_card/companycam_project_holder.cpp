#include "presentation/features/projects/project_page/files_card/companycam_project_holder.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

QCoro::Task<> CompanyCamProjectWrites::linkToNewProject(QString projectId)
{
    const auto source = read(companyCamDataSourceProvider);
    auto linking = source->link(std::move(projectId), std::nullopt);
    co_await std::move(linking);
}

QCoro::Task<qint64> CompanyCamProjectWrites::pullPhotos(QString projectId)
{
    const auto source = read(companyCamDataSourceProvider);
    auto pulling = source->pullPhotos(std::move(projectId));
    co_return co_await std::move(pulling);
}
