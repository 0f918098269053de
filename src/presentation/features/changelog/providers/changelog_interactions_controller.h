#pragma once

#include "data/models/messaging/changelog_interaction_summary.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>

class ChangelogInteractionsDataSource;

/// The reactions and comments of the versions on the changelog screen: loaded once, changed at
/// once when the user reacts or comments, then replaced by the backend's answer, or restored
/// when the save fails.
class ChangelogInteractionsController : public QObject {
    Q_OBJECT
public:
    explicit ChangelogInteractionsController(
        std::shared_ptr<ChangelogInteractionsDataSource> dataSource, QObject *parent = nullptr);

    /// The stored summary of the version, else an empty one.
    [[nodiscard]] ChangelogInteractionSummary summaryFor(const QString &version) const;
    [[nodiscard]] bool isSavingReaction(const QString &version) const;
    [[nodiscard]] bool isSavingComment(const QString &version) const;

    /// A failure leaves the summaries as they are.
    QCoro::Task<> loadSummaries(QStringList versions);
    /// Pressing the user's own reaction again takes it back. False when the save failed.
    QCoro::Task<bool> toggleReaction(QString version, QString reaction);
    /// A blank text removes the user's comment. False when the save failed.
    QCoro::Task<bool> saveComment(QString version, QString text);

signals:
    void changed();

private:
    std::shared_ptr<ChangelogInteractionsDataSource> _dataSource;
    QMap<QString, ChangelogInteractionSummary> _summaries;
    QSet<QString> _savingReactions;
    QSet<QString> _savingComments;
};
