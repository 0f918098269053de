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
namespace ui {
class Button;
class IconButton;
} // namespace ui
class ActivityActionsNotifier;
class ActivityDetailContent;
class HolderArea;
class QEvent;
class QLabel;
class QPoint;
class QResizeEvent;
struct ActivityMenuRights;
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
    void changeEvent(QEvent *event) override;

private:
    /// The activity as the page shows it: as read (or kept), with the steps still waiting made.
    [[nodiscard]] std::optional<ScheduledActivity> shownActivity();
    void render();
    /// Takes `part` (the loader or failure, or the cards) off the page.
    void dropPart(QWidget *part);
    void retranslate();
    void keepTheBarClearOfTheTimers();
    QWidget *buildTitleBar();
    void updateTitleBar(const ScheduledActivity *activity);
    QWidget *buildBottomBar();
    void updateBottomBar(const ScheduledActivity *activity);
    [[nodiscard]] ActivityMenuRights menuRights() const;
    [[nodiscard]] bool mayEditActivities() const;
    /// The cards' way to move the activity; none for who may not.
    [[nodiscard]] std::function<void()> rescheduleHandler();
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
    // Built once: the title bar above, the bottom bar with the one next step (hidden while there
    // is none) below, and between them the loader or failure until the activity is read, then
    // its cards.
    QLabel *_title = nullptr;
    ui::IconButton *_refresh = nullptr;
    ui::IconButton *_edit = nullptr;
    ui::IconButton *_more = nullptr;
    QStackedLayout *_stack = nullptr;
    QPointer<HolderArea> _notYet;
    QPointer<ActivityDetailContent> _content;
    QWidget *_bar = nullptr;
    ui::Button *_barAction = nullptr;
    // Under the bottom bar: lifts it above the floating timers where they would cover it.
    QWidget *_barStrip = nullptr;
    state::Subscription _activity;
    state::Subscription _timersReach;
    // The bottom bar's flow (start, complete, reopen) under way: a second click, on this bar or
    // on the one the refresh builds meanwhile, starts nothing.
    bool _barFlowRunning = false;
};
