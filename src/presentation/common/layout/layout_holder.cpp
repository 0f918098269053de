/*
 * Gives the layout pages one object for what they read and write about a project's kitchen, and
 * passes each call to the data source in charge of it. Most methods only forward their arguments
 * and the reply. Two do more: jobName() takes one field out of a project, and
 * sendCountertopSheet() makes two calls that treat failure differently. The only state is the set
 * of shared sources, so calls do not depend on each other and may overlap.
 */
#include "presentation/common/layout/layout_holder.h"

#include "core/errors/failure_log.h"
#include "data/datasources/files/project_files_datasource.h"
#include "data/datasources/files/project_files_datasource_provider.h"
#include "data/datasources/layout/countertop_sheet_datasource.h"
#include "data/datasources/layout/countertop_sheet_datasource_provider.h"
#include "data/datasources/layout/cut_list_prices_datasource.h"
#include "data/datasources/layout/cut_list_prices_datasource_provider.h"
#include "data/datasources/layout/layout_datasource.h"
#include "data/datasources/layout/layout_datasource_provider.h"
#include "data/datasources/layout/layout_share_datasource.h"
#include "data/datasources/layout/layout_share_datasource_provider.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

using namespace Qt::StringLiterals;

// Sources are taken as they come, empty ones included. Nothing is dereferenced here, so a source
// that was left out matters only once a method that uses it is called.
LayoutHolder::LayoutHolder(LayoutSources sources)
    : _sources(std::move(sources))
{ }

// Each call keeps its source alive in its own frame: the holder may be let go of while the
// reply is on its way.

QCoro::Task<std::optional<layout::LayoutDocument>> LayoutHolder::get(QString projectId)
{
    const auto layouts = _sources.layouts;
    // The id is a parameter by value and so lives in the coroutine's frame; a caller may pass a
    // temporary and let it go before the reply. The same holds for the arguments of the other
    // calls.
    co_return co_await layouts->get(std::move(projectId));
}

QCoro::Task<layout::LayoutDocument> LayoutHolder::save(
    QString projectId, layout::LayoutDocument document, bool withLook, bool withWall)
{
    const auto layouts = _sources.layouts;
    // Callers should go on with the document that comes back, not the one they sent:
    // undoKitchenLook(), for one, takes the version for its own save from it.
    co_return co_await layouts->save(std::move(projectId), std::move(document), withLook, withWall);
}

QCoro::Task<LayoutHolder::Json> LayoutHolder::importProKitchen(
    QString projectId, QByteArray file, QString fileName, std::optional<QString> lineId)
{
    const auto layouts = _sources.layouts;
    co_return co_await layouts->importProKitchen(
        std::move(projectId), std::move(file), std::move(fileName), std::move(lineId));
}

QCoro::Task<AiRendering> LayoutHolder::aiRender(
    QString projectId, QByteArray png, AiRenderLook look)
{
    const auto layouts = _sources.layouts;
    co_return co_await layouts->aiRender(std::move(projectId), std::move(png), std::move(look));
}

QCoro::Task<QString> LayoutHolder::jobName(QString projectId)
{
    const auto crm = _sources.crm;
    // A project that cannot be read throws here; there is no empty name to fall back on.
    const Project project = co_await crm->getProject(std::move(projectId));
    co_return project.name();
}

QCoro::Task<LayoutHolder::Json> LayoutHolder::presentation(QString projectId)
{
    const auto shares = _sources.shares;
    co_return co_await shares->presentation(std::move(projectId));
}

QCoro::Task<LayoutShareState> LayoutHolder::share(
    QString projectId, Json scene, int daysValid, bool newLink)
{
    const auto shares = _sources.shares;
    // Neither the number of days nor the scene is checked here; both go on as given.
    co_return co_await shares->share(std::move(projectId), std::move(scene), daysValid, newLink);
}

QCoro::Task<QString> LayoutHolder::sendShareLink(QString projectId, QString channel, QString url)
{
    const auto shares = _sources.shares;
    co_return co_await shares->send(std::move(projectId), std::move(channel), std::move(url));
}

QCoro::Task<void> LayoutHolder::revokeShare(QString projectId)
{
    const auto shares = _sources.shares;
    // Awaited although there is no result, so that a failure reaches the caller and the source
    // stays alive until the reply.
    co_await shares->revoke(std::move(projectId));
}

QCoro::Task<TextKeyMap<double>> LayoutHolder::cutListPrices(QString projectId)
{
    const auto prices = _sources.cutListPrices;
    co_return co_await prices->prices(std::move(projectId));
}

QCoro::Task<TextKeyMap<double>> LayoutHolder::rememberCutListPrices(QString projectId, Json prices)
{
    const auto source = _sources.cutListPrices;
    // The caller's prices are moved away here, so the returned map is what it should show
    // afterwards.
    co_return co_await source->remember(std::move(projectId), std::move(prices));
}

QCoro::Task<CountertopSheetSettings> LayoutHolder::countertopSheetSettings(QString projectId)
{
    const auto sheets = _sources.countertopSheets;
    co_return co_await sheets->settings(std::move(projectId));
}

QCoro::Task<> LayoutHolder::sendCountertopSheet(
    CountertopSheetSending sending, double sinkSetbackIn)
{
    const auto sheets = _sources.countertopSheets;
    // The fields are passed without a move because the project and the recipient are needed again
    // for remember() below.
    co_await sheets->send(sending.projectId, sending.messageBody, sending.fileName, sending.pdf,
        sending.subject, sending.recipientEmail);
    // Only this second call is guarded. A failed send() throws before it and reaches the caller,
    // with nothing remembered; from here on the sheet is out, and an error would invite the user
    // to send it twice.
    try {
        co_await sheets->remember(sending.projectId, sending.recipientEmail, sinkSetbackIn);
    } catch (...) {
        logIgnoredFailure(u"countertop sheet remember"_s, std::current_exception());
    }
}

QCoro::Task<ProjectFilesResponse> LayoutHolder::projectFiles(FileOwner owner)
{
    const auto files = _sources.files;
    co_return co_await files->getProjectFiles(std::move(owner));
}

QCoro::Task<QList<ProjectFile>> LayoutHolder::uploadProjectFiles(
    QList<FileToUpload> uploads, FileOwner owner, std::optional<QString> folderId)
{
    const auto files = _sources.files;
    co_return co_await files->uploadProjectFiles(
        std::move(uploads), std::move(owner), std::move(folderId));
}

QCoro::Task<ProjectFile> LayoutHolder::updateProjectFile(FileOwner owner, ProjectFileUpdate update)
{
    const auto files = _sources.files;
    co_return co_await files->updateProjectFile(std::move(owner), std::move(update));
}

QCoro::Task<> LayoutHolder::deleteProjectFilesBulk(QStringList fileIds, QString projectId)
{
    const auto files = _sources.files;
    // The project id goes along with the file ids, unlike the other file calls, which name a
    // FileOwner.
    co_await files->deleteProjectFilesBulk(std::move(fileIds), std::move(projectId));
}

// Kept: no reads(...). The build only puts the holder over its sources and reads nothing, so no
// change notice has anything to rebuild; every call asks the backend anew.
const state::Provider<std::shared_ptr<LayoutHolder>> layoutHolderProvider = state::provider(
    [](state::Ref &ref) {
        // Shared ownership lets a caller hold the holder through a long wait, as the kitchen card
        // does while it saves a look.
        return std::make_shared<LayoutHolder>(
            LayoutSources { .layouts = ref.watch(layoutDataSourceProvider),
                .shares = ref.watch(layoutShareDataSourceProvider),
                .cutListPrices = ref.watch(cutListPricesDataSourceProvider),
                .countertopSheets = ref.watch(countertopSheetDataSourceProvider),
                .files = ref.watch(projectFilesDataSourceProvider),
                .crm = ref.watch(crmRepositoryProvider) });
    },
    state::Lifetime::KeepAlive);
