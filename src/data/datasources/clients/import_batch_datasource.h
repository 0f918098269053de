#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/clients/import_batch.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <utility>

namespace http {
class Client;
}

/// One page of the import history, newest first.
struct ImportBatchPage {
    QList<ImportBatch> items;
    int currentPage = 1;
    int lastPage = 1;

    [[nodiscard]] bool hasMore() const { return currentPage < lastPage; }
};

/// What undoing an import came to: done, or refused for the records added on what it made
/// (each conflict as the backend lists it: `parent_type`, `child_count`, `child_type`, ...).
/// A done undo lists the fields edited since the import, which kept their edits (each as
/// `record_type`, `record_id`, `record_name`, `field`).
struct ImportRevertOutcome {
    QList<nlohmann::ordered_json> conflicts;
    bool ok = false;
    QList<nlohmann::ordered_json> keptEdits;
};

/// What undoing an import would do, asked before it is done: how many records of each
/// collection ("clients", "quotes", "projects") go to the trash, how many the import changed get
/// back what they held, the fields edited since (as the outcome lists them, those of records
/// going to the trash marked `in_trash`), and the conflicts that would refuse it.
struct ImportUndoPreview {
    QList<std::pair<QString, qint64>> trash;
    qint64 restored = 0;
    QList<nlohmann::ordered_json> keptEdits;
    QList<nlohmann::ordered_json> conflicts;
};

/// The company's past imports and their undoing.
class ImportBatchDatasource : public BaseDataSource {
public:
    explicit ImportBatchDatasource(std::shared_ptr<http::Client> client);

    virtual QCoro::Task<ImportBatchPage> list(int page);
    /// The backend's refusal for records added since (409) is an outcome; any other failure
    /// is thrown.
    virtual QCoro::Task<ImportRevertOutcome> revert(QString batchId);
    virtual QCoro::Task<ImportUndoPreview> undoPreview(QString batchId);

private:
    std::shared_ptr<http::Client> _client;
};
