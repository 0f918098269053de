#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/administration/trash_item.h"

#include <QList>
#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// One page of the trash list of one kind.
struct PaginatedTrash {
    QList<TrashItem> items;
    qint64 currentPage = 1;
    qint64 lastPage = 1;

    [[nodiscard]] bool hasMore() const { return currentPage < lastPage; }
};

/// What the trash list of one kind asks for; the defaults are the trash screen's.
struct TrashQuery {
    qint64 page = 1;
    /// Sent as it stands when not empty.
    QString query;
    /// "today", "7d", "30d" or "all"; "all" is not sent.
    QString period = QStringLiteral("all");
    /// The id of the user who deleted the records.
    std::optional<QString> deletedBy;
    /// "recent", "oldest" or "name".
    QString sort = QStringLiteral("recent");
};

/// The company's soft-deleted records, by kind ("clients", "projects", "quotes", ...).
class TrashDatasource : public BaseDataSource {
public:
    explicit TrashDatasource(std::shared_ptr<ApiClient> client);

    /// Kind to the number of its records in the trash.
    QCoro::Task<QMap<QString, qint64>> getSummary();
    QCoro::Task<QList<TrashDeletedBy>> getDeleters(QString slug);
    /// Keep `request` in a named local while awaiting.
    QCoro::Task<PaginatedTrash> getTrash(QString slug, TrashQuery request);
    QCoro::Task<> restore(QString slug, QString id);

private:
    std::shared_ptr<ApiClient> _client;
};
