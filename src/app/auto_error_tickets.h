#pragma once

#include "core/network/unexpected_error_manager.h"
#include "data/datasources/messaging/support_data_source.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>

class AppClock;
class PreferencesSource;

/// Turns the server failures that reach the application into support tickets: one ticket for a
/// burst of failures, sent when the burst has been quiet for `batchDelay`, and never the same
/// failure twice within 24 hours. The root view owns it.
class AutoErrorTickets final : public QObject {
    Q_OBJECT

public:
    /// The reported keys are remembered in `preferences`, with their times from `clock`.
    AutoErrorTickets(std::shared_ptr<SupportDataSource> dataSource,
        std::shared_ptr<PreferencesSource> preferences, std::shared_ptr<const AppClock> clock,
        std::chrono::milliseconds batchDelay = std::chrono::seconds(30), QObject *parent = nullptr);

    /// Loads the keys reported in the last 24 hours, then becomes `manager`'s listener.
    void registerWithManager(UnexpectedErrorManager &manager);
    /// Drops the failures still waiting; nothing is sent after this.
    void stop();

    /// The listener: queues one failure for the next ticket. Never throws.
    void report(const UnexpectedErrorContext &failure);

private:
    void flush();
    static QCoro::Task<> send(std::shared_ptr<SupportDataSource> dataSource, NewTicket ticket);

    std::shared_ptr<SupportDataSource> _dataSource;
    std::shared_ptr<PreferencesSource> _preferences;
    std::shared_ptr<const AppClock> _clock;
    QList<UnexpectedErrorContext> _pendingErrors;
    QTimer _errorBatchTimer;
    QSet<QString> _reportedErrorKeys;
    bool _stopped = false;
};
