#pragma once

#include "state/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

class QStackedLayout;
namespace state {
class Container;
}
class ActivityActionsNotifier;
class QPoint;
class QResizeEvent;
struct ScheduledActivity;

// The page of one scheduled activity: its cards, the actions on the activity as a whole (edit,
// start, undo start, complete, reopen, reschedule, cancel, delete, link a project) and the bottom
// bar's one next step. Everything shown comes from the activity's holders; an action changes the
// activity only through the backend.
class ActivityDetailScreen : public QWidget {
    Q_OBJECT
public:
    ActivityDetailScreen(state::Container &scope, QString activityId, QWidget *parent = nullptr);
    ~ActivityDetailScreen() override;

    [[nodiscard]] const QString &activityId() const { return _id; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void keepTheBarClearOfTheTimers();
    QWidget *buildTitleBar(const ScheduledActivity *activity);
    QWidget *buildBody(const ScheduledActivity &activity, QWidget *page);
    QWidget *buildBottomBar(const ScheduledActivity &activity);
    void openMenu(const ScheduledActivity &activity, const QPoint &at);
    void dispatch(const QString &value, const ScheduledActivity &activity);
    void reloadAll();
    /// The page's refresh: the activity, its lists and its project's checklist read again, and
    /// the field steps still waiting sent.
    void refreshAll(const std::optional<QString> &projectId);

    // Runs one change to this activity; `done` runs once it went through, while the page lives.
    void runWrite(
        std::function<QCoro::Task<>(ActivityActionsNotifier &)> write, std::function<void()> done);
    QCoro::Task<> startNow();
    QCoro::Task<> undoStart();
    QCoro::Task<> complete(ScheduledActivity activity);
    QCoro::Task<> reopen();
    QCoro::Task<> cancel();
    QCoro::Task<> remove();
    QCoro::Task<> edit();
    QCoro::Task<> linkProject(ScheduledActivity activity);
    QCoro::Task<> reschedule(ScheduledActivity activity);

    state::Container &_scope;
    QString _id;
    QStackedLayout *_stack;
    QPointer<QWidget> _page;
    QPointer<QWidget> _bar; // the bottom bar; none for an activity with no next step
    // Under the bottom bar: lifts it above the floating timers where they would cover it.
    QPointer<QWidget> _barStrip;
    state::Subscription _activity;
    state::Subscription _timersReach;
    // The bottom bar's flow (start, complete, reopen) under way: a second click, on this bar or
    // on the one the refresh builds meanwhile, starts nothing.
    bool _barFlowRunning = false;
};
