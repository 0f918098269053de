#pragma once

#include "data/models/identity/saved_workspace_tab.h"
#include "presentation/common/shell/workspace_tabs_state.h"

#include <QObject>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AppClock;
class ClockTimer;

/// Sends the open tabs to the backend one second after the last change. The saved form is taken
/// when the timer fires, so it carries where each tab's router stands then. Saves go one at a
/// time: a save due while another is on its way waits for it, and only the newest waits.
class WorkspaceTabsSaver : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kQuietTime { 1000 };

    using Send = std::function<QCoro::Task<>(QList<SavedWorkspaceTab>)>;

    WorkspaceTabsSaver(Send send, std::shared_ptr<const AppClock> clock, QObject *parent = nullptr);

    /// Restarts the quiet time with the tabs to save when it ends.
    void schedule(WorkspaceTabsState state);
    /// Drops the save that has not fired yet and any that waits for one on its way.
    void cancel();
    [[nodiscard]] bool isPending() const;

signals:
    /// A save ended, sent or failed; failures are not shown.
    void saveFinished();

private:
    void fire();
    void startSending(QList<SavedWorkspaceTab> tabs);
    QCoro::Task<> sendAll(QList<SavedWorkspaceTab> first);

    Send _send;
    ClockTimer *_timer;
    std::optional<WorkspaceTabsState> _scheduled;
    std::optional<QList<SavedWorkspaceTab>> _waiting;
    bool _sending = false;
};
