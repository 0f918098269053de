#include "presentation/features/projects/board/bulk_project_delete.h"

#include "core/network/backend_resources.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/projects_board_views.h"
#include "presentation/common/projects/kanban_pending_moves_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/projects/projects_notifier.h"

#include "state/container.h"
#include "state/readers.h"

using namespace Qt::StringLiterals;

namespace {

/// One deletion; a refusal is thrown on to the runner, which counts it and keeps its reason.
QCoro::Task<bool> deleteOneProject(state::Container &container, QString id)
{
    co_await sendProjectDelete(container, std::move(id));
    co_return true;
}

std::optional<KanbanColumns> serverGrouping(state::Container &container)
{
    const auto value = container.read(projectsByKanbanStageProvider);
    if (!value.hasValue())
        return std::nullopt;
    return value.value();
}

} // namespace

BulkDeleteMessage bulkDeleteMessage(const BulkDeleteResult &result, const AppLocalizations &l10n)
{
    return bulkDeleteOutcome(
        result, texts::projectDeleted(l10n), texts::failedToDeleteProjects(l10n));
}

QCoro::Task<std::optional<BulkDeleteResult>> deleteProjectsInBulk(state::Container &container,
    QPointer<QWidget> screen, QStringList projectIds, std::function<void()> onRemoved)
{
    const auto optimistic = container.notifier(optimisticKanbanProvider);
    const std::optional<KanbanColumns> server = serverGrouping(container);
    const std::optional<KanbanColumns> snapshot = optimistic->snapshotProjectsByStage();
    for (const QString &id : projectIds)
        optimistic->removeProject(id, server);
    if (screen && onRemoved)
        onRemoved();

    const AppLocalizations l10n = screen ? pageTexts(screen) : AppLocalizations(u"en"_s);
    // The work is built before the co_await: a closure made inside a co_await's expression is
    // destroyed twice by this compiler, and its captured pointers with it.
    const std::function<QCoro::Task<bool>(QString)> remove
        = [&container](QString id) { return deleteOneProject(container, std::move(id)); };
    const std::function<QString(const QString &)> describe
        = [](const QString &id) { return u"project "_s + id; };
    auto run = runBulkDeleteWithProgress<QString>(
        screen, texts::deleteSelected(l10n), projectIds, remove, describe);
    const BulkDeleteResult result = co_await std::move(run);
    if (!screen)
        co_return std::nullopt;

    if (result.fail == 0) {
        for (const QString &id : projectIds)
            optimistic->markSynced(id);
        // Named first: this compiler mishandles a braced list inside a co_await expression.
        const QStringList changed { backendresource::projects };
        co_await state::readersSettled(container, changed);
        if (!screen)
            co_return std::nullopt;
        optimistic->clearIfIdle();
    } else {
        optimistic->restoreProjectsByStage(snapshot);
        // Kept: a refused delete announces no change, yet the board must show the server again.
        refetchBoard(container);
    }
    co_return result;
}
