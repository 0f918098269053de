#pragma once

#include "data/datasources/messaging/message_datasource.h"

#include "state/providers.h"
#include "state/state.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

/// The signed-in user's unread chat messages, read every 10 s while the application is in the
/// foreground; 0 while nobody is signed in, without a company, or for a role that may not read
/// messages. A read lowers it at once with `decrementBy`; `refresh` reconciles it. A count that
/// fails to arrive keeps the last one.
class UnreadCount : public state::AsyncNotifier<qint64>,
                    public std::enable_shared_from_this<UnreadCount> {
public:
    static constexpr std::chrono::seconds kPollPeriod { 10 };

    QCoro::Task<qint64> build() override;
    /// Reads the count again, showing loading meanwhile.
    QCoro::Task<> refresh();
    /// Lowers the count by `n`, never below 0; nothing for `n` of 0 or less.
    void decrementBy(qint64 n);

private:
    QCoro::Task<> poll(quint64 generation);

    std::unique_ptr<QObject> _poll;
    quint64 _generation = 0;
};

inline const auto unreadCountProvider = state::asyncNotifierProvider<UnreadCount>();

/// The unread messages of one project's chats, read every 30 s in the foreground; all 0 while
/// nobody is signed in. A change of the total alone is not published; counts that fail to arrive
/// keep the last ones.
class ProjectUnreadCount : public state::AsyncNotifier<ProjectUnreadCounts>,
                           public std::enable_shared_from_this<ProjectUnreadCount> {
public:
    static constexpr std::chrono::seconds kPollPeriod { 30 };

    explicit ProjectUnreadCount(QString projectId)
        : _projectId(std::move(projectId))
    { }

    QCoro::Task<ProjectUnreadCounts> build() override;

private:
    QCoro::Task<std::optional<ProjectUnreadCounts>> fetchCounts();
    QCoro::Task<> poll(quint64 generation);

    QString _projectId;
    std::unique_ptr<QObject> _poll;
    quint64 _generation = 0;
};

inline const auto projectUnreadCountProvider
    = state::asyncNotifierProviderFamily<ProjectUnreadCount, QString>();
