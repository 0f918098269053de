#pragma once

#include "ui/dialog.h"

#include <QDateTime>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>

class AppClock;
class ClockTimer;
class QLabel;
class QWidget;

/// A sync run as the dialog starts it: it completes with the run's result object.
using QuickBooksSyncJob = std::function<QCoro::Task<nlohmann::ordered_json>()>;

/// Runs one QuickBooks sync and follows it: a loader and the time taken while it runs, then what
/// the backend did, or the failure with a retry. A run with nothing to report closes by itself a
/// moment later; one with lines waits for Done; one with failures says so in amber, lists them
/// and stays open. The run goes on when the dialog is closed; its end then changes nothing.
class QuickBooksSyncProgressDialog : public ui::Dialog {
    Q_OBJECT
public:
    enum class SyncState { syncing, success, error };

    /// Without a clock, the system's.
    QuickBooksSyncProgressDialog(QuickBooksSyncJob job, const QString &title,
        std::shared_ptr<const AppClock> clock = {}, QWidget *parent = nullptr);

    /// Opens the dialog over `context` and runs `job`; a click outside does not close it.
    /// Completes true after a success, false after Close or when it went otherwise.
    static QCoro::Task<bool> show(QWidget *context, QuickBooksSyncJob job, QString title,
        std::shared_ptr<const AppClock> clock = {});

    [[nodiscard]] SyncState syncState() const { return _state; }

private:
    QCoro::Task<> startSync();
    void retry();
    void showSyncing();
    void showSuccess(const nlohmann::ordered_json &result);
    void showFailure(const QString &text);
    void updateElapsed();
    void setStatus(const QString &text, const QColor &color);
    void clearBody();
    void showButtons(bool failed, bool done);

    QuickBooksSyncJob _job;
    std::shared_ptr<const AppClock> _clock;
    SyncState _state = SyncState::syncing;
    QDateTime _startedAt;
    QWidget *_body;
    QLabel *_status = nullptr;
    QLabel *_elapsed = nullptr;
    ClockTimer *_elapsedTicker;
    ClockTimer *_autoClose;
    ui::Button *_close;
    ui::Button *_retry;
    ui::Button *_done;
    quint64 _run = 0;
    bool _closed = false;
};
