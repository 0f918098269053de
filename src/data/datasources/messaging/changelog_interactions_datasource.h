#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/messaging/changelog_interaction_summary.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// The user's reactions and comments on the versions of the changelog.
class ChangelogInteractionsDataSource : public BaseDataSource {
public:
    explicit ChangelogInteractionsDataSource(std::shared_ptr<ApiClient> client);

    /// The summary of each version, by version.
    QCoro::Task<QMap<QString, ChangelogInteractionSummary>> getSummaries(QStringList versions);
    /// "like" or "dislike"; none removes the user's reaction.
    QCoro::Task<ChangelogInteractionSummary> updateReaction(
        QString version, std::optional<QString> reaction);
    /// None removes the user's comment.
    QCoro::Task<ChangelogInteractionSummary> updateComment(
        QString version, std::optional<QString> comment);

private:
    QCoro::Task<ChangelogInteractionSummary> putValue(
        QString path, const char *key, std::optional<QString> value);

    std::shared_ptr<ApiClient> _client;
};
