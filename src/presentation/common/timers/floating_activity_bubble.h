#pragma once

#include "data/models/calendar/scheduled_activity.h"

#include "state/subscription.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class AppClock;
class EdgeTab;
class FloatingActivityTimer;
class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The timers of the company's running activities over every page of `host`, one per activity,
/// stacked up from the lower right corner and kept clear of the docked support panel; or, while
/// the user has folded them, one tab at the right edge that unfolds them. The folded choice is
/// remembered across runs.
class FloatingActivityBubble : public QObject {
    Q_OBJECT
public:
    inline static const QString kCollapsedKey
        = QStringLiteral("floating_activity_timers_collapsed");

    /// Opens a location in the active workspace tab or the application's router.
    using Navigate = std::function<void(const QString &location)>;

    FloatingActivityBubble(state::Scope &scope, QWidget *host, Navigate navigate);
    ~FloatingActivityBubble() override;

    [[nodiscard]] bool collapsed() const { return _collapsed; }
    [[nodiscard]] QList<FloatingActivityTimer *> timers() const;
    [[nodiscard]] EdgeTab *collapsedTab() const;
    void setCollapsed(bool collapsed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    void showTimers(const QList<ScheduledActivity> &activities, double rightInset);
    void showTab(const QList<ScheduledActivity> &activities, double rightInset);
    void placeTab(double rightInset);
    void publishReach();
    void complete(const ScheduledActivity &activity);
    [[nodiscard]] double rightInset() const;

    state::Scope &_scope;
    QWidget *_host;
    Navigate _navigate;
    std::shared_ptr<const AppClock> _clock;
    QHash<QString, QPointer<FloatingActivityTimer>> _timers;
    QPointer<EdgeTab> _tab;
    qsizetype _tabCount = -1;
    bool _collapsed = false;
    state::Subscription _activities;
    state::Subscription _types;
    state::Subscription _sidebarOpen;
    state::Subscription _sidebarWidth;
};
