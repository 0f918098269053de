/*
 * Keeps one summary per version and the sets of versions whose reaction or comment is being saved.
 * A change is stored and announced before the request goes out, then the answer or the former
 * summary takes its place and `changed` is emitted again. The signal carries no data, so listeners
 * read the state back through the getters. Failures are logged here, and the two saving calls also
 * report them as false.
 */
#include "presentation/features/changelog/providers/changelog_interactions_controller.h"

#include "core/errors/failure_log.h"
#include "data/datasources/messaging/changelog_interactions_datasource.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ChangelogInteractionsController::ChangelogInteractionsController(
    std::shared_ptr<ChangelogInteractionsDataSource> dataSource, QObject *parent)
    : QObject(parent)
    , _dataSource(std::move(dataSource))
{ }

ChangelogInteractionSummary ChangelogInteractionsController::summaryFor(
    const QString &version) const
{
    // Looking up an unknown version does not add it to the map.
    return _summaries.value(version, ChangelogInteractionSummary::empty(version));
}

bool ChangelogInteractionsController::isSavingReaction(const QString &version) const
{
    return _savingReactions.contains(version);
}

bool ChangelogInteractionsController::isSavingComment(const QString &version) const
{
    return _savingComments.contains(version);
}

// Results that arrive after the controller is gone are dropped: each step checks `self`.
QCoro::Task<> ChangelogInteractionsController::loadSummaries(QStringList versions)
{
    if (versions.isEmpty())
        co_return;
    const QPointer<ChangelogInteractionsController> self(this);
    // The local copy keeps the data source alive through the wait, even if the controller goes
    // first.
    const std::shared_ptr<ChangelogInteractionsDataSource> dataSource = _dataSource;
    try {
        const QMap<QString, ChangelogInteractionSummary> loaded
            = co_await dataSource->getSummaries(versions);
        if (!self)
            co_return;
        // Merged in: versions missing from the answer keep the summary they had.
        for (auto it = loaded.cbegin(); it != loaded.cend(); ++it)
            _summaries.insert(it.key(), it.value());
        emit changed();
    } catch (...) {
        logIgnoredFailure(
            u"ChangelogInteractionsController.loadSummaries"_s, std::current_exception());
    }
}

// The strings are taken by value so that the coroutine owns them while it is suspended.
QCoro::Task<bool> ChangelogInteractionsController::toggleReaction(QString version, QString reaction)
{
    const QPointer<ChangelogInteractionsController> self(this);
    const std::shared_ptr<ChangelogInteractionsDataSource> dataSource = _dataSource;
    const ChangelogInteractionSummary current = summaryFor(version);
    // With "a" as the user's reaction, pressing "a" sends no reaction and pressing "b" sends "b".
    const std::optional<QString> next
        = current.userReaction == reaction ? std::nullopt : std::optional(reaction);
    _summaries.insert(version, current.withOptimisticReaction(next));
    _savingReactions.insert(version);
    emit changed();
    bool saved = true;
    // Starts as the former summary, so a failed save puts that back through the same insert as a
    // success.
    ChangelogInteractionSummary answer = current;
    try {
        answer = co_await dataSource->updateReaction(version, next);
    } catch (...) {
        logIgnoredFailure(
            u"ChangelogInteractionsController.toggleReaction"_s, std::current_exception());
        saved = false;
    }
    // The caller still learns how the save ended; only the state is left untouched.
    if (!self)
        co_return saved;
    _summaries.insert(version, answer);
    _savingReactions.remove(version);
    emit changed();
    co_return saved;
}

QCoro::Task<bool> ChangelogInteractionsController::saveComment(QString version, QString text)
{
    const QPointer<ChangelogInteractionsController> self(this);
    const std::shared_ptr<ChangelogInteractionsDataSource> dataSource = _dataSource;
    const ChangelogInteractionSummary current = summaryFor(version);
    const QString trimmed = text.trimmed();
    // A text of spaces trims to nothing and is sent as no comment.
    const std::optional<QString> next = trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
    _summaries.insert(version, current.withOptimisticComment(next));
    _savingComments.insert(version);
    emit changed();
    bool saved = true;
    ChangelogInteractionSummary answer = current;
    try {
        answer = co_await dataSource->updateComment(version, next);
    } catch (...) {
        logIgnoredFailure(
            u"ChangelogInteractionsController.saveComment"_s, std::current_exception());
        saved = false;
    }
    if (!self)
        co_return saved;
    // The backend's summary replaces the whole optimistic one, not just the comment.
    _summaries.insert(version, answer);
    _savingComments.remove(version);
    emit changed();
    co_return saved;
}
