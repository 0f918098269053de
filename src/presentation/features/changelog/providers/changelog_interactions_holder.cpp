/*
 * Holds the summaries by version and the versions being saved, and tells listeners through
 * `changed` to read them again. `toggleReaction` and `saveComment` work out the new value and the
 * summary to show at once, then leave the rest to `send`, which does the storing, waiting and
 * restoring for both. Failures part ways here: one while loading is logged and goes no further,
 * one while saving is thrown to the caller, who must handle it.
 */
#include "presentation/features/changelog/providers/changelog_interactions_holder.h"

#include "core/errors/failure_log.h"
#include "data/datasources/messaging/changelog_interactions_datasource.h"
#include "data/datasources/messaging/changelog_interactions_datasource_provider.h"

#include "state/container.h"

#include <QPointer>

using namespace Qt::StringLiterals;

ChangelogInteractionsHolder::ChangelogInteractionsHolder(state::Scope &scope, QObject *parent)
    : QObject(parent)
    , _dataSource(scope.read(changelogInteractionsDataSourceProvider))
{ }

ChangelogInteractionSummary ChangelogInteractionsHolder::summaryFor(const QString &version) const
{
    return _summaries.value(version, ChangelogInteractionSummary::empty(version));
}

bool ChangelogInteractionsHolder::isSavingReaction(const QString &version) const
{
    return _savingReactions.contains(version);
}

bool ChangelogInteractionsHolder::isSavingComment(const QString &version) const
{
    return _savingComments.contains(version);
}

// Results that arrive after the controller is gone are dropped: each step checks `self`.
QCoro::Task<> ChangelogInteractionsHolder::loadSummaries(QStringList versions)
{
    // With nothing to ask for, no request is made and `changed` is not emitted.
    if (versions.isEmpty())
        co_return;
    const QPointer<ChangelogInteractionsHolder> self(this);
    const std::shared_ptr<ChangelogInteractionsDataSource> dataSource = _dataSource;
    try {
        const QMap<QString, ChangelogInteractionSummary> loaded
            = co_await dataSource->getSummaries(versions);
        if (!self)
            co_return;
        // Versions the answer leaves out keep their present summary.
        for (auto it = loaded.cbegin(); it != loaded.cend(); ++it)
            _summaries.insert(it.key(), it.value());
        emit changed();
    } catch (...) {
        logIgnoredFailure(u"ChangelogInteractionsHolder.loadSummaries"_s, std::current_exception());
    }
}

QCoro::Task<> ChangelogInteractionsHolder::toggleReaction(QString version, QString reaction)
{
    const ChangelogInteractionSummary current = summaryFor(version);
    // The same reaction again becomes no value, which withdraws it; a different one replaces it.
    const std::optional<QString> next
        = current.userReaction == reaction ? std::nullopt : std::optional(reaction);
    co_await send(version, current.withOptimisticReaction(next), _savingReactions,
        [dataSource = _dataSource, version, next] {
            return dataSource->updateReaction(version, next);
        });
}

QCoro::Task<> ChangelogInteractionsHolder::saveComment(QString version, QString text)
{
    const ChangelogInteractionSummary current = summaryFor(version);
    const QString trimmed = text.trimmed();
    const std::optional<QString> next = trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
    co_await send(version, current.withOptimisticComment(next), _savingComments,
        [dataSource = _dataSource, version, next] {
            return dataSource->updateComment(version, next);
        });
}

// `saving` refers to one of the holder's own sets, so it may be used after the wait only while the
// holder exists.
QCoro::Task<> ChangelogInteractionsHolder::send(QString version, ChangelogInteractionSummary shown,
    QSet<QString> &saving, std::function<QCoro::Task<ChangelogInteractionSummary>()> write)
{
    // The change shows at once; the answer replaces it, and a refusal puts back what was shown
    // before and is thrown to the caller.
    const QPointer<ChangelogInteractionsHolder> self(this);
    // Read before the insert below, as this is the summary a refusal restores.
    const ChangelogInteractionSummary current = summaryFor(version);
    _summaries.insert(version, shown);
    saving.insert(version);
    emit changed();
    const auto settle = [&](const ChangelogInteractionSummary &kept) {
        // This test guards `saving` as well as the map.
        if (!self)
            return;
        _summaries.insert(version, kept);
        saving.remove(version);
        emit changed();
    };
    try {
        settle(co_await write());
    } catch (...) {
        settle(current);
        // Thrown on even when the holder is gone, after the old summary is back and the saving
        // mark removed.
        throw;
    }
}
