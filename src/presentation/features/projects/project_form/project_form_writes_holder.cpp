/*
 * Sends what goes to the backend beside the project itself: picked files and folders, renamed
 * drawing areas and the company's default deadline. Each task is a coroutine that fetches its
 * collaborators from the container, which the caller must keep alive until the task ends; the
 * tree, project and form state come by value, so the coroutine owns them across its suspensions.
 * Failure handling differs: uploads log and rethrow, area names log and finish normally, and the
 * deadline passes errors straight on.
 */
#include "presentation/features/projects/project_form/project_form_writes_holder.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "data/repositories/company/company_repository.h"
#include "data/repositories/company/company_repository_provider.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "presentation/common/files/project_file_writes_holder.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"

#include "state/container.h"

#include <QDebug>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

QList<FileToUpload> uploadsOf(const QList<LocalFile> &files)
{
    QList<FileToUpload> uploads;
    for (const LocalFile &file : files)
        uploads.append({ .bytes = file.bytes, .name = file.name });
    return uploads;
}

// Walks the tree depth first, since a subfolder can only be created with the id its parent got
// from the backend. For a folder A holding a file and a subfolder B, it creates A, uploads the
// file with A's id, then calls itself with A's id as the parent of B. No parent id means the top
// level. The writes reference must outlive the task.
QCoro::Task<> uploadFolders(ProjectFileWritesHolder &writes, QList<LocalFolder> folders,
    std::optional<QString> parentId, QString projectId)
{
    const FileOwner owner { .projectId = projectId };
    for (const LocalFolder &folder : folders) {
        auto creating = writes.createProjectFolder(owner, folder.name, parentId);
        const ProjectFolder created = co_await std::move(creating);
        if (!folder.files.isEmpty()) {
            auto uploading = writes.uploadProjectFiles(uploadsOf(folder.files), owner, created.id);
            co_await std::move(uploading);
        }
        if (!folder.children.isEmpty()) {
            auto nested = uploadFolders(writes, folder.children, created.id, projectId);
            co_await std::move(nested);
        }
    }
}

} // namespace

QCoro::Task<> uploadLocalFiles(state::Container &container, LocalFileTree tree, QString projectId)
{
    if (tree.isEmpty())
        co_return;
    const auto writes = container.notifier(projectFileWritesProvider);
    try {
        const FileOwner owner { .projectId = projectId };
        if (!tree.rootFiles().isEmpty()) {
            auto uploading
                = writes->uploadProjectFiles(uploadsOf(tree.rootFiles()), owner, std::nullopt);
            co_await std::move(uploading);
        }
        // With no folders the loop inside has nothing to do, so this needs no emptiness check,
        // unlike the root files.
        auto folders = uploadFolders(*writes, tree.folders(), std::nullopt, projectId);
        co_await std::move(folders);
    } catch (...) {
        qDebug().noquote() << u"Error uploading files: "_s
                + describeFailure(std::current_exception());
        throw;
    }
}

QCoro::Task<> sendAreaNames(state::Container &container, Project project, ProjectFormState state)
{
    if (state.areas.isEmpty() || !project.latestCountertopDrawing)
        co_return;
    nlohmann::ordered_json changes = areaNameChanges(state);
    // The names came from the latest countertop drawing: they go back to it, whatever the
    // backend lists first.
    const std::optional<QString> drawingId = latestDrawingId(project);
    // Without a renamed area there is nothing to send, so no request goes out.
    if (changes.empty() || !drawingId)
        co_return;
    try {
        const auto repository = container.read(crmRepositoryProvider);
        const auto reporting = container.read(crashReportingProvider);
        nlohmann::ordered_json body { { "areas", std::move(changes) } };
        auto updating = repository->updateDrawing(*drawingId, std::move(body), *reporting);
        co_await std::move(updating);
    } catch (...) {
        // The exception ends here, so a caller awaiting the task cannot tell whether the names
        // were stored.
        qDebug().noquote() << u"Failed to update area names: "_s
                + describeFailure(std::current_exception());
    }
}

QCoro::Task<> saveDefaultProjectDeadline(state::Container &container, std::optional<int> days)
{
    const std::optional<AuthCompany> company = container.read(signedInCompanyProvider);
    if (!company)
        throw AppException(u"Company not found"_s);
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    // The key is sent in both cases: 30 days goes out as 30, no deadline as null. The test is for
    // presence, so 0 goes out as 0.
    body["default_project_deadline_days"]
        = days ? nlohmann::ordered_json(*days) : nlohmann::ordered_json();
    const auto repository = container.read(companyRepositoryProvider);
    CompanyLogoChanges logos;
    auto updating = repository->updateCompany(company->id, body, logos);
    const Company updated = co_await std::move(updating);
    // Reached only once the update has succeeded; a failed request throws above and leaves the
    // session's company as it was.
    container.notifier(authProvider)->updateCompanyFromModel(updated);
}
