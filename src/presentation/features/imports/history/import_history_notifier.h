#pragma once

#include "data/datasources/clients/import_batch_datasource.h"
#include "data/models/clients/import_batch.h"

#include "state/paged_list.h"
#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

/// The history has no query of its own: every import of the company, newest first.
struct ImportHistoryQuery {
    bool operator==(const ImportHistoryQuery &) const = default;
};

/// The import history as far as it was scrolled, and the undoing of one import.
class ImportHistoryNotifier final : public state::PagedList<ImportBatch, ImportHistoryQuery> {
public:
    ImportHistoryNotifier();

    /// The undo's change notice loads the history again.
    QCoro::Task<ImportRevertOutcome> revert(QString batchId);
    /// What the undo of the batch would do, for the user to see before asking for it.
    QCoro::Task<ImportUndoPreview> undoPreview(QString batchId);

protected:
    QCoro::Task<state::Page<ImportBatch>> fetchPage(ImportHistoryQuery query, int page) override;
};

/// Lives while the history is shown: it loads afresh each time it opens.
inline const auto importHistoryProvider = state::notifierProvider<ImportHistoryNotifier>();
