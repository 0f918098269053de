#include "presentation/features/imports/history/import_history_notifier.h"

#include "core/network/backend_resources.h"
#include "data/datasources/clients/import_batch_datasource_provider.h"

// Each build reads(...) the history through `startFrom`, and an undo's notice reloads it.
ImportHistoryNotifier::ImportHistoryNotifier()
    : PagedList(state::FirstPageLoad::OnBuild, { backendresource::importBatches })
{ }

QCoro::Task<state::Page<ImportBatch>> ImportHistoryNotifier::fetchPage(ImportHistoryQuery, int page)
{
    const auto datasource = read(importBatchDatasourceProvider);
    auto loading = datasource->list(page);
    ImportBatchPage answer = co_await std::move(loading);
    co_return state::Page<ImportBatch> { std::move(answer.items), answer.currentPage,
        answer.lastPage, 0 };
}

QCoro::Task<ImportRevertOutcome> ImportHistoryNotifier::revert(QString batchId)
{
    const auto datasource = read(importBatchDatasourceProvider);
    auto reverting = datasource->revert(std::move(batchId));
    co_return co_await std::move(reverting);
}

// Kept: no reads(...): what the undo would do is asked once, just before the user is asked.
QCoro::Task<ImportUndoPreview> ImportHistoryNotifier::undoPreview(QString batchId)
{
    const auto datasource = read(importBatchDatasourceProvider);
    auto previewing = datasource->undoPreview(std::move(batchId));
    co_return co_await std::move(previewing);
}
