/*
 * Runs media uploads and deletions for one company and reports their progress as the notifier's
 * state. Each operation sets loading, awaits the repository, then ends in finished or failed. Only
 * finished makes the file listing load again, so a failed operation leaves the listing as it was.
 */
#include "presentation/features/company/providers/company_media_provider.h"

#include "data/repositories/company/company_repository_provider.h"
#include "presentation/features/company/providers/company_files_provider.h"

namespace {

using MediaState = state::AsyncValue<CompanyMediaDone>;

} // namespace

QCoro::Task<CompanyMediaDone> CompanyMedia::build()
{
    // The state starts as done, so an idle notifier looks the same as one whose last operation
    // succeeded.
    co_return CompanyMediaDone {};
}

void CompanyMedia::finished()
{
    setData(CompanyMediaDone {});
    // Kept: a resource names all companies' files; only this company's listing changed.
    invalidate(companyFilesProvider(_companyId));
}

void CompanyMedia::failed(std::exception_ptr failure)
{
    setState(MediaState::error(std::move(failure)));
}

QCoro::Task<nlohmann::ordered_json> CompanyMedia::uploadMedia(
    QString collection, QByteArray bytes, QString fileName)
{
    // Replaces the outcome of the previous operation, an earlier error included.
    setState(MediaState::loading());
    try {
        const auto repository = read(companyRepositoryProvider);
        const QString companyId = _companyId;
        nlohmann::ordered_json media
            = co_await repository->uploadMedia(companyId, collection, bytes, fileName);
        // Reached only once the backend has answered, so the reloaded listing can include the new
        // file.
        finished();
        co_return media;
    } catch (...) {
        failed(std::current_exception());
        // Rethrown so that the caller learns of the failure as well as those watching the state.
        throw;
    }
}

QCoro::Task<> CompanyMedia::deleteMedia(int mediaId)
{
    setState(MediaState::loading());
    try {
        const auto repository = read(companyRepositoryProvider);
        const QString companyId = _companyId;
        co_await repository->deleteMedia(companyId, mediaId);
        finished();
    } catch (...) {
        failed(std::current_exception());
        throw;
    }
}
