/*
 * Puts one activity on a page: a title bar, a stack holding either the cards or a waiting area, an
 * action bar, and a strip that lifts that bar over the floating timers. What the bars and cards
 * show comes from shownActivity(), which lays the crew's unsent steps over the activity as read;
 * provider notices and queue changes lead to render(), which hands the result on. Clicks start
 * coroutines through runForOwner() that ask the user where needed and write through the activity
 * actions notifier. They don't alter the shown activity themselves, so the redraw comes back
 * through the watches. The page can be destroyed while a coroutine waits, so a QPointer is tested
 * before the page is used again.
 */
#include "presentation/features/calendar/activity_detail/activity_detail_screen.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_as_made.h"
#include "presentation/common/calendar/activity_completion_flow.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/common/calendar/install_sign_off_holder.h"
#include "presentation/common/calendar/run_activity_action.h"
#include "presentation/common/checklist/project_checklist_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/timers/floating_timers_reach_provider.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/page/page_refresh.h"
#include "presentation/features/calendar/activity_detail/activity_cancellation_dialog.h"
#include "presentation/features/calendar/activity_detail/activity_detail_content.h"
#include "presentation/features/calendar/activity_detail/activity_link_project_sheet.h"
#include "presentation/features/calendar/activity_detail/activity_page_rules.h"
#include "presentation/features/calendar/activity_detail/activity_reschedule_sheet.h"

#include "router/router.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <nlohmann/json.hpp>

#include <utility>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Any value not named here reads as the delete label, so a new menu value needs its own branch
// above the last line. The separator "-" never gets this far; openMenu() takes it out first.
QString menuLabel(const AppLocalizations &l10n, const QString &value, const ScheduledActivity &a)
{
    if (value == u"edit")
        return texts::editActivity(l10n);
    if (value == u"complete")
        return texts::markAsCompleted(l10n);
    if (value == u"undo_start")
        return texts::undoActivityStart(l10n);
    if (value == u"reschedule")
        return texts::reschedule(l10n);
    if (value == u"cancel")
        return texts::cancel(l10n);
    // The same entry reads differently by state: with a project set it offers to change it,
    // without one it offers to link one.
    if (value == u"link_project")
        return a.projectId ? texts::changeProject(l10n) : texts::linkToProject(l10n);
    return texts::deleteActivity(l10n);
}

// The table is built once, on the first call. A value without an entry yields an empty icon name,
// not an error.
QString menuIcon(const QString &value)
{
    static const QHash<QString, QString> icons { { u"edit"_s, u"edit"_s },
        { u"complete"_s, u"check_circle"_s }, { u"undo_start"_s, u"undo"_s },
        { u"reschedule"_s, u"schedule"_s }, { u"cancel"_s, u"cancel"_s },
        { u"link_project"_s, u"folder"_s }, { u"delete"_s, u"delete"_s } };
    return icons.value(value);
}

ConfirmationDialogOptions confirmOptions(const QString &label, const QString &icon)
{
    ConfirmationDialogOptions options;
    options.confirmLabel = label;
    options.iconName = icon;
    return options;
}

// Space left between the upper edge of the floating timers and the lower edge of a lifted action
// bar.
constexpr int kTimersGap = 16;

} // namespace

// The order matters: retranslate() writes to the title, the buttons and the bottom bar, and the
// watch callbacks reach the stack and the strip, so all of these are built before the texts are
// set and the watches begin.
ActivityDetailScreen::ActivityDetailScreen(
    state::Container &scope, QString activityId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _id(std::move(activityId))
{
    setObjectName(u"activityDetailScreen"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildTitleBar());
    _stack = new QStackedLayout;
    column->addLayout(_stack, 1);
    _bar = buildBottomBar();
    column->addWidget(_bar);
    _barStrip = new QWidget(this);
    _barStrip->setObjectName(u"activityBarTimersStrip"_s);
    // The strip starts with no height and takes up room only once keepTheBarClearOfTheTimers()
    // finds the bar in the timers' band.
    _barStrip->setFixedHeight(0);
    column->addWidget(_barStrip);
    retranslate();
    _activity = state::watch(
        scope, activityDetailProvider(_id), this, [this](const auto &) { render(); });
    _timersReach = state::watch(scope, floatingTimersReachProvider, this,
        [this](const FloatingTimersReach &) { keepTheBarClearOfTheTimers(); });
    // A step that waits shows as made, and as the backend has it once it is sent.
    connect(scope.read(fieldActionQueueProvider).get(), &FieldActionQueue::changed, this, [this] {
        // A queue change redraws only when the cards already stand and a read activity is there to
        // lay the steps over. Otherwise the waiting area stays until the activity's own watch
        // reports something.
        if (_content && activityAsRead(_scope, _id).activity)
            render();
    });
    // Each visit fetches the activity, its checklist, photos and sign-off again, which no change
    // notice covers (the kept values show until then), and so does the page left open while the
    // crew completes the job or collects its sign-off on another computer.
    new PageRefresh(this, [this] { reloadAll(); });
}

ActivityDetailScreen::~ActivityDetailScreen() = default;

// Marks the four reads kept under this activity's id as outdated and waits for none of them. The
// project's checklist and the queue of waiting steps are left alone; refreshAll() adds those.
void ActivityDetailScreen::reloadAll()
{
    // Kept: a visit, not a write, asks for these again; no change notice covers it.
    _scope.invalidate(activityDetailProvider(_id));
    _scope.invalidate(activityChecklistProvider(_id));
    _scope.invalidate(activityPhotosProvider(_id));
    // A sign-off collected on the crew's computer is heard of on the office's once it reads.
    _scope.invalidate(activitySignOffProvider(_id));
}

// The refresh button's wider version of reloadAll(). Without a project id the project checklist is
// skipped and the rest still runs.
void ActivityDetailScreen::refreshAll(const std::optional<QString> &projectId)
{
    reloadAll();
    // Kept: the refresh asks again by the user's wish; no change notice covers it.
    if (projectId)
        _scope.invalidate(projectChecklistProvider(*projectId));
    // A refresh by hand also asks the queue to send the steps still waiting, which a mere visit to
    // the page does not.
    _scope.read(fieldActionQueueProvider)->sendWaiting();
}

// Returns nothing when no activity has been read, whatever steps may be waiting: they can only be
// laid over a read activity, not stand in for one.
std::optional<ScheduledActivity> ActivityDetailScreen::shownActivity()
{
    // The crew's steps that wait for the backend show as made. Away from the server the activity
    // read before stays (on an earlier run too, as kept on this machine), so that the crew keeps
    // working on it.
    std::optional<ScheduledActivity> shown = activityAsRead(_scope, _id).activity;
    if (!shown)
        return shown;
    const auto queue = _scope.read(fieldActionQueueProvider);
    // Steps made on the activity itself and steps made at its stops come as two lists, so they
    // have to be merged before they can be applied in the order they were made.
    QList<WaitingFieldAction> made = queue->waiting(_id) + queue->waitingAtStopsOf(_id);
    // A step from a stop at 9:02 goes before one on the activity at 9:05, though it was appended
    // after it. For equal times the stable sort keeps the joined order: the activity's own steps
    // first.
    std::stable_sort(made.begin(), made.end(),
        [](const auto &a, const auto &b) { return a.madeAt.isBefore(b.madeAt); });
    return activityAsMade(*shown, made);
}

// Brings the whole page in line with the activity as it stands now. Cards and waiting area replace
// each other: whichever is not wanted is dropped in the same pass.
void ActivityDetailScreen::render()
{
    // The bars stand once and follow the activity: a step made in the page changes what they
    // offer, never where the cards stand.
    const std::optional<ScheduledActivity> shown = shownActivity();
    // The bars receive a pointer into the local optional, or null when there is nothing to show.
    // It is valid only during the call and must not be stored.
    updateTitleBar(shown ? &*shown : nullptr);
    updateBottomBar(shown ? &*shown : nullptr);
    if (shown) {
        if (_content) {
            _content->setActivity(*shown);
        } else {
            // The reschedule handler is asked for only here, when the cards are first built; later
            // redraws pass a new activity to the same widget.
            _content = new ActivityDetailContent(_scope, *shown, rescheduleHandler(), this);
            _content->setObjectName(u"activityDetailContent"_s);
            _stack->addWidget(_content);
        }
        _stack->setCurrentWidget(_content);
        // The exchange clears the member before the widget is given up, so a later render() builds
        // a new waiting area instead of reaching for the old one.
        dropPart(std::exchange(_notYet, nullptr));
    } else {
        // Not read yet, or no longer to be shown (gone, or not the person's any more).
        dropPart(std::exchange(_content, nullptr));
        if (!_notYet) {
            _notYet = new HolderArea(u"activityDetail"_s, this);
            _stack->addWidget(_notYet);
        }
        const auto state = _scope.read(activityDetailProvider(_id));
        const auto retry = [this] { _scope.invalidate(activityDetailProvider(_id)); };
        // A failure stays said while the read is tried again on its own.
        _notYet->showNotYet(state.hasError() ? state.error() : nullptr, state.isLoading(), retry);
        _stack->setCurrentWidget(_notYet);
    }
    // This comes last because the strip is worked out from the bar's size hint, which the label
    // and icon just set may have changed.
    keepTheBarClearOfTheTimers();
}

// Accepts null, so render() can call it without checking whether the part was ever built. Deletion
// is put off to the event loop, since a handler inside the part may still be running when it is
// dropped.
void ActivityDetailScreen::dropPart(QWidget *part)
{
    if (!part)
        return;
    _stack->removeWidget(part);
    part->deleteLater();
}

void ActivityDetailScreen::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The strip depends on where the page's lower edge falls in the window, so a new size calls
    // for a new reckoning.
    keepTheBarClearOfTheTimers();
}

void ActivityDetailScreen::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Built before the page is placed, the bars read in the language of the window it is put in.
    if (event->type() == QEvent::LocaleChange || event->type() == QEvent::ParentChange)
        retranslate();
}

// Renews the texts that stay on the page, and the bar's label through updateBottomBar(). Menu and
// dialog texts need nothing here, as they are looked up when those open.
void ActivityDetailScreen::retranslate()
{
    const AppLocalizations l10n = pageTexts(this);
    _title->setText(texts::activityDetails(l10n));
    _refresh->setToolTip(texts::refresh(l10n));
    _edit->setToolTip(texts::editActivity(l10n));
    const std::optional<ScheduledActivity> shown = shownActivity();
    updateBottomBar(shown ? &*shown : nullptr);
}

void ActivityDetailScreen::keepTheBarClearOfTheTimers()
{
    // The floating timers sit a fixed height above the window's lower edge. A bar that the
    // bottom navigation lifts into their band is lifted on above them; one wholly below them
    // stays where it is, and the cards keep clear of the timers themselves.
    if (!_barStrip)
        return;
    // An empty reach, where `to` is not above `from`, means there is nothing to avoid and leaves
    // the strip at 0.
    const FloatingTimersReach reach = _scope.read(floatingTimersReachProvider);
    int strip = 0;
    if (_bar && reach.to > reach.from) {
        // The distance from the window's lower edge up to the page's lower edge. It is measured
        // from the page and not from the bar, because the bar moves with the strip and would feed
        // the result back into the next reckoning.
        const int below = window()->height() - mapTo(window(), QPoint(0, height())).y();
        const int barHeight = _bar->sizeHint().height();
        // Both bands are heights above the window's lower edge. With timers from 80 to 130, a page
        // edge 60 up and a bar 56 high, the bar spans 60 to 116 and overlaps, so the strip becomes
        // 130 - 60 + 16 = 86 and the bar starts at 146. With the page edge at 0 the bar ends at
        // 56, below 80, and stays put.
        if (below < reach.to && below + barHeight > reach.from)
            strip = reach.to - below + kTimersGap;
    }
    if (_barStrip->height() != strip)
        _barStrip->setFixedHeight(strip);
}

QWidget *ActivityDetailScreen::buildTitleBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(u"activityTitleBar"_s);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.sm,
        ui::theme().spacing.sm);
    _title = new QLabel;
    _title->setObjectName(u"activityDetailTitle"_s);
    _title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    row->addWidget(_title, 1);
    _refresh = new ui::IconButton(u"refresh"_s);
    _refresh->setObjectName(u"activityRefresh"_s);
    connect(_refresh, &ui::IconButton::clicked, this, [this] {
        // The click handlers ask for the activity when clicked instead of keeping the one from the
        // last redraw, so they act on its present state and do nothing when none is shown.
        if (const std::optional<ScheduledActivity> shown = shownActivity())
            refreshAll(shown->projectId);
    });
    row->addWidget(_refresh);
    _edit = new ui::IconButton(u"edit"_s);
    _edit->setObjectName(u"activityEdit"_s);
    connect(_edit, &ui::IconButton::clicked, this,
        [this] { runForOwner(this, [this] { return edit(); }); });
    row->addWidget(_edit);
    _more = new ui::IconButton(u"more_vert"_s);
    _more->setObjectName(u"activityMenu"_s);
    connect(_more, &ui::IconButton::clicked, this, [this] {
        // The popup is placed at the lower left corner of the button, in screen coordinates.
        if (const std::optional<ScheduledActivity> shown = shownActivity())
            openMenu(*shown, _more->mapToGlobal(QPoint(0, _more->height())));
    });
    row->addWidget(_more);
    return bar;
}

// A null activity hides all three buttons, refresh included.
void ActivityDetailScreen::updateTitleBar(const ScheduledActivity *activity)
{
    _refresh->setVisible(activity);
    // The job itself is changed by who may edit activities; the stand-in refuses the others.
    _edit->setVisible(activity && !isClosedActivity(*activity) && mayEditActivities());
    // Asks for the same values openMenu() will list, so the button does not show for a menu that
    // would be empty.
    _more->setVisible(activity && !activityMenuValues(*activity, menuRights()).isEmpty());
}

bool ActivityDetailScreen::mayEditActivities() const
{
    return signedInMay(_scope, u"calendar.edit"_s);
}

// Read from the session on each call and kept nowhere in the page, so the button's visibility and
// the menu's entries each follow the rights held at that moment.
ActivityMenuRights ActivityDetailScreen::menuRights() const
{
    return { .mayEdit = mayEditActivities(),
        .mayDelete = signedInMay(_scope, u"calendar.delete"_s) };
}

// Without the edit right the result is an empty function. Calling one throws, so whoever holds it
// has to test it first.
std::function<void()> ActivityDetailScreen::rescheduleHandler()
{
    if (!mayEditActivities())
        return {};
    // The cards offer it only on an open activity; it moves the one shown when it is asked.
    return [this] {
        // This takes the activity as read, without the waiting steps laid over it, unlike the
        // title bar and the bottom bar.
        if (const std::optional<ScheduledActivity> current = activityAsRead(_scope, _id).activity)
            runForOwner(this, [this, activity = *current] { return reschedule(activity); });
    };
}

// The bar is built hidden and without a label; updateBottomBar() shows it once there is an action
// to offer.
QWidget *ActivityDetailScreen::buildBottomBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(u"activityBottomBar"_s);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm, ui::theme().spacing.lg,
        ui::theme().spacing.md);
    _barAction = new ui::Button(QString());
    _barAction->setObjectName(u"activityBarAction"_s);
    _barAction->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(_barAction, &ui::Button::clicked, this, [this] {
        const std::optional<ScheduledActivity> shown = shownActivity();
        // One flow at a time: the flag stays up while a question is open or an answer is awaited,
        // so a double click on start sends one start, not two.
        if (_barFlowRunning || !shown)
            return;
        // The action is worked out anew from the activity at the click, so it is right even if the
        // label has not caught up yet.
        const ActivityBarAction action = activityBarAction(*shown);
        if (action == ActivityBarAction::None)
            return;
        _barFlowRunning = true;
        runForOwner(
            this,
            [this, action, shown = *shown]() -> QCoro::Task<> {
                const QPointer<ActivityDetailScreen> self(this);
                // None has already returned above, so what is neither reopen nor complete is a
                // start.
                if (action == ActivityBarAction::Reopen)
                    co_await reopen();
                else if (action == ActivityBarAction::Complete)
                    co_await complete(shown);
                else
                    co_await startNow();
                // The page may have been destroyed while the flow waited, and writing the flag
                // would then touch freed memory. The failure handler below clears the flag too;
                // otherwise one failed attempt would leave the button dead.
                if (self)
                    _barFlowRunning = false;
            },
            [this](std::exception_ptr) { _barFlowRunning = false; });
    });
    row->addWidget(_barAction);
    bar->hide();
    return bar;
}

void ActivityDetailScreen::updateBottomBar(const ScheduledActivity *activity)
{
    // No activity counts as no action, which hides the bar and leaves its old label untouched.
    const ActivityBarAction action
        = activity ? activityBarAction(*activity) : ActivityBarAction::None;
    _bar->setVisible(action != ActivityBarAction::None);
    if (action == ActivityBarAction::None)
        return;
    const AppLocalizations l10n = pageTexts(this);
    // Start is the default label and icon; the two other actions overwrite both below.
    QString label = texts::startActivity(l10n);
    QString icon = u"play_arrow"_s;
    if (action == ActivityBarAction::Reopen) {
        label = texts::reopenActivity(l10n);
        icon = u"refresh"_s;
    } else if (action == ActivityBarAction::Complete) {
        label = texts::completeActivity(l10n);
        icon = u"check_circle"_s;
    }
    _barAction->setText(label);
    _barAction->setIconName(icon);
}

void ActivityDetailScreen::openMenu(const ScheduledActivity &activity, const QPoint &at)
{
    const AppLocalizations l10n = pageTexts(this);
    ui::PopupMenu menu(this);
    menu.setObjectName(u"activityMenuPopup"_s);
    // The rights are read again here, so the entries fit the moment of opening and not the last
    // redraw.
    for (const QString &value : activityMenuValues(activity, menuRights())) {
        if (value == u"-")
            menu.addSeparator();
        else if (value == u"cancel" || value == u"delete")
            menu.addDestructiveItem(menuIcon(value), menuLabel(l10n, value, activity), value);
        else
            menu.addItem(menuIcon(value), menuLabel(l10n, value, activity), value);
    }
    // An empty result means the menu was closed without a choice. The chosen value is the string
    // given to addItem() or addDestructiveItem(), which dispatch() compares again.
    const std::optional<QVariant> chosen = menu.choose(at);
    if (chosen)
        dispatch(chosen->toString(), activity);
}

// A value unknown here does nothing, whereas menuLabel() would call it delete. An entry added to
// the menu therefore needs a branch here as well as in menuLabel() and menuIcon().
void ActivityDetailScreen::dispatch(const QString &value, const ScheduledActivity &activity)
{
    // Value and activity are captured as copies, because the caller's references end as soon as
    // the coroutine first suspends.
    runForOwner(this, [this, value, activity]() -> QCoro::Task<> {
        if (value == u"edit")
            co_await edit();
        else if (value == u"complete")
            co_await complete(activity);
        else if (value == u"undo_start")
            co_await undoStart();
        else if (value == u"reschedule")
            co_await reschedule(activity);
        else if (value == u"cancel")
            co_await cancel();
        else if (value == u"link_project")
            co_await linkProject(activity);
        else if (value == u"delete")
            co_await remove();
    });
}

// For writes whose coroutine may end before the answer comes: undoing a start, cancelling and
// deleting. What should follow goes into `done`. Start, reopen and project linking await their
// answer themselves.
void ActivityDetailScreen::runWrite(
    std::function<QCoro::Task<>(ActivityActionsNotifier &)> write, std::function<void()> done)
{
    runActivityAction(this, _scope, std::move(write), { .done = std::move(done) });
}

QCoro::Task<> ActivityDetailScreen::startNow()
{
    // Awaited, so that the bar's flow lasts until the start has been answered.
    QPointer<ActivityDetailScreen> self(this);
    const auto actions = _scope.notifier(activityActionsProvider);
    auto starting = awaitAction(this, actions->startActivity(_id));
    // The result and the page's survival are both tested before the message, which needs the page
    // as its owner.
    if (!co_await std::move(starting) || !self)
        co_return;
    showFieldStepOutcome(this, _scope, _id, texts::activityStarted(pageTexts(this)));
}

QCoro::Task<> ActivityDetailScreen::undoStart()
{
    QPointer<ActivityDetailScreen> self(this);
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<bool> confirmed = co_await ConfirmationDialog::ask(this,
        texts::undoActivityStart(l10n), texts::confirmUndoActivityStart(l10n),
        confirmOptions(texts::undoActivityStart(l10n), u"undo"_s));
    // This covers a plain no as well as a dialog closed without an answer, which comes back as an
    // empty optional.
    if (confirmed != true || !self)
        co_return;
    // The write carries its own copy of the id and so does not need the page to reach the
    // notifier; only the message does.
    runWrite([id = _id](ActivityActionsNotifier &actions) { return actions.undoActivityStart(id); },
        [this] { SnackBarHelper::showSuccess(this, texts::activityStartUndone(pageTexts(this))); });
}

// The activity is taken by value because a coroutine's parameters live in its frame, while a
// reference could dangle once the flow suspends to ask the user something.
QCoro::Task<> ActivityDetailScreen::complete(ScheduledActivity activity)
{
    co_await runActivityCompletionFlow(activity, this, _scope);
}

// Awaits the backend's answer and not only the confirmation, so the bar's running flag holds until
// the reopening is settled.
QCoro::Task<> ActivityDetailScreen::reopen()
{
    QPointer<ActivityDetailScreen> self(this);
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<bool> confirmed = co_await ConfirmationDialog::ask(this,
        texts::reopenActivity(l10n), texts::confirmReopenActivity(l10n),
        confirmOptions(texts::reopenActivity(l10n), u"refresh"_s));
    if (confirmed != true || !self)
        co_return;
    const auto actions = _scope.notifier(activityActionsProvider);
    auto reopening = awaitAction(this, actions->reopenActivity(_id));
    if (!co_await std::move(reopening) || !self)
        co_return;
    SnackBarHelper::showSuccess(this, texts::activityReopened(pageTexts(this)));
}

QCoro::Task<> ActivityDetailScreen::cancel()
{
    QPointer<ActivityDetailScreen> self(this);
    const std::optional<QString> reason = co_await showActivityCancellationDialog(this);
    if (!reason || !self)
        co_return;
    // Two kinds of nothing are told apart: no reason object means the dialog was left and nothing
    // is cancelled, while an empty text means it was confirmed without a reason. The latter goes
    // on as an absent reason, not as "".
    const std::optional<QString> given = reason->isEmpty() ? std::nullopt : reason;
    runWrite([id = _id, given](
                 ActivityActionsNotifier &actions) { return actions.cancelActivity(id, given); },
        [this] { SnackBarHelper::showSuccess(this, texts::activityCancelled(pageTexts(this))); });
}

QCoro::Task<> ActivityDetailScreen::remove()
{
    QPointer<ActivityDetailScreen> self(this);
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<bool> confirmed
        = co_await ConfirmationDialog::ask(this, texts::deleteActivity(l10n),
            texts::confirmDeleteActivity(l10n), ConfirmationDialog::softDeleteOptions(this));
    if (confirmed != true || !self)
        co_return;
    runWrite([id = _id](ActivityActionsNotifier &actions) { return actions.deleteActivity(id); },
        [this] {
            // The message and the router lookup both need this page, so they come before the
            // navigation that takes it away.
            SnackBarHelper::showSuccess(this, texts::activityDeleted(pageTexts(this)));
            router::Router *router = routerOf(this);
            if (!router)
                return;
            // When no page lies beneath this one there is nothing to pop to, so the calendar is
            // opened instead of staying on a deleted activity.
            if (router->canPop())
                router->pop();
            else
                router->go(routeids::calendar.path.toString());
        });
}

QCoro::Task<> ActivityDetailScreen::edit()
{
    QPointer<ActivityDetailScreen> self(this);
    router::Router *router = routerOf(this);
    // Outside a router there is no edit page to open, and the click has no effect.
    if (!router)
        co_return;
    const QString location = locationOf(routeids::calendarActivityEdit, { { u"id", _id } });
    // The edit's change notice reloads the activity.
    co_await router->push(location);
}

QCoro::Task<> ActivityDetailScreen::linkProject(ScheduledActivity activity)
{
    QPointer<ActivityDetailScreen> self(this);
    const std::optional<ActivityProjectChoice> choice
        = co_await askActivityProject(this, _scope, activity);
    // No choice means the sheet was closed and nothing changes. A choice without a project id is a
    // real answer: it takes the project off the activity.
    if (!choice || !self)
        co_return;
    // A default Json is null, so taking the project off sends {"project_id": null,
    // "force_schedule": true}. The key has to be present with null; leaving it out would not say
    // that the project is to be cleared.
    Json changes { { "project_id",
                       choice->projectId ? Json(choice->projectId->toStdString()) : Json() },
        { "force_schedule", true } };
    const auto actions = _scope.notifier(activityActionsProvider);
    auto linking = awaitAction(this, actions->updateActivity(_id, changes));
    if (!co_await std::move(linking) || !self)
        co_return;
    SnackBarHelper::showSuccess(this, texts::activityUpdated(pageTexts(this)));
}

// Used by the menu and by the cards' handler alike. The activity is copied into the coroutine's
// frame so that it lasts as long as the sheet is open.
QCoro::Task<> ActivityDetailScreen::reschedule(ScheduledActivity activity)
{
    co_await showActivityRescheduleSheet(this, _scope, activity, RescheduleMode::Reschedule);
}
