#pragma once

#include "data/models/messaging/changelog_interaction_summary.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class ChangelogInteractionsDataSource;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The reactions and comments of the versions on the changelog screen: loaded once, changed at
/// once when the user reacts or comments, then replaced by the backend's answer, or restored
/// when the save is refused, whose failure is thrown on to the page.
class ChangelogInteractionsHolder : public QObject {
    Q_OBJECT
public:
    explicit ChangelogInteractionsHolder(state::Scope &scope, QObject *parent = nullptr);

    /// The stored summary of the version, else an empty one.
    [[nodiscard]] ChangelogInteractionSummary summaryFor(const QString &version) const;
    [[nodiscard]] bool isSavingReaction(const QString &version) const;
    [[nodiscard]] bool isSavingComment(const QString &version) const;

    /// A failure leaves the summaries as they are.
    QCoro::Task<> loadSummaries(QStringList versions);
    /// Pressing the user's own reaction again takes it back.
    QCoro::Task<> toggleReaction(QString version, QString reaction);
    /// A blank text removes the user's comment.
    QCoro::Task<> saveComment(QString version, QString text);

signals:
    void changed();

private:
    QCoro::Task<> send(QString version, ChangelogInteractionSummary shown, QSet<QString> &saving,
        std::function<QCoro::Task<ChangelogInteractionSummary>()> write);

    std::shared_ptr<ChangelogInteractionsDataSource> _dataSource;
    QMap<QString, ChangelogInteractionSummary> _summaries;
    QSet<QString> _savingReactions;
    QSet<QString> _savingComments;
};
