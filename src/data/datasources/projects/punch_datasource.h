#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/projects/punch_item.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// The punch list of a project: what is left to fix after the installation.
class PunchDataSource : public BaseDataSource {
public:
    explicit PunchDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<PunchItem>> list(QString projectId);
    /// The location and photo are sent only when given.
    QCoro::Task<> add(QString projectId, QString description,
        std::optional<QString> location = std::nullopt,
        std::optional<QString> photoUrl = std::nullopt);
    /// Marks the item done, with the fix's note and photo when given.
    QCoro::Task<> close(QString projectId, QString itemId, std::optional<QString> fixNote,
        std::optional<QString> fixPhotoUrl);
    QCoro::Task<> reopen(QString projectId, QString itemId);
    QCoro::Task<> remove(QString projectId, QString itemId);

private:
    QCoro::Task<> putItem(QString projectId, QString itemId, Json body);

    std::shared_ptr<ApiClient> _client;
};
