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
    if (versions.isEmpty())
        co_return;
    const QPointer<ChangelogInteractionsHolder> self(this);
    const std::shared_ptr<ChangelogInteractionsDataSource> dataSource = _dataSource;
    try {
        const QMap<QString, ChangelogInteractionSummary> loaded
            = co_await dataSource->getSummaries(versions);
        if (!self)
            co_return;
        for (auto it = loaded.cbegin(); it != loaded.cend(); ++it)
            _summaries.insert(it.key(), it.value());
        emit changed();
    } catch (...) {
        logIgnoredFailure(u"ChangelogInteractionsHolder.loadSummaries"_s, std::current_exception());
    }
}

QCoro::Task<> ChangelogInteractionsHolder::toggleReaction(QString version, QString reaction)
{
    const QPointer<ChangelogInteractionsHolder> self(this);
    const std::shared_ptr<ChangelogInteractionsDataSource> dataSource = _dataSource;
    const ChangelogInteractionSummary current = summaryFor(version);
    const std::optional<QString> next
        = current.userReaction == reaction ? std::nullopt : std::optional(reaction);
    _summaries.insert(version, current.withOptimisticReaction(next));
    _savingReactions.insert(version);
    emit changed();
    const auto settle = [&](const ChangelogInteractionSummary &shown) {
        _summaries.insert(version, shown);
        _savingReactions.remove(version);
        emit changed();
    };
    try {
        const ChangelogInteractionSummary answer
            = co_await dataSource->updateReaction(version, next);
        if (self)
            settle(answer);
    } catch (...) {
        if (self)
            settle(current);
        throw;
    }
}

QCoro::Task<> ChangelogInteractionsHolder::saveComment(QString version, QString text)
{
    const QPointer<ChangelogInteractionsHolder> self(this);
    const std::shared_ptr<ChangelogInteractionsDataSource> dataSource = _dataSource;
    const ChangelogInteractionSummary current = summaryFor(version);
    const QString trimmed = text.trimmed();
    const std::optional<QString> next = trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
    _summaries.insert(version, current.withOptimisticComment(next));
    _savingComments.insert(version);
    emit changed();
    const auto settle = [&](const ChangelogInteractionSummary &shown) {
        _summaries.insert(version, shown);
        _savingComments.remove(version);
        emit changed();
    };
    try {
        const ChangelogInteractionSummary answer
            = co_await dataSource->updateComment(version, next);
        if (self)
            settle(answer);
    } catch (...) {
        if (self)
            settle(current);
        throw;
    }
}
