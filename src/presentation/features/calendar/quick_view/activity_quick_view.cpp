/*
 * Draws one activity in a bottom sheet and runs the changes offered on it. The sheet starts from
 * the caller's copy, then watches the detail provider; a value that arrives replaces the copy and
 * the column is built again from it. Clicks lead to coroutines or to notifier actions on the
 * scope, and a state change that succeeds ends by emitting closeRequested, which show() ties to
 * the sheet's reject. Because the sheet may be gone after an await or a close, the code checks a
 * QPointer to it, and sends messages and navigation through the widget that opened it.
 */
#include "presentation/features/calendar/quick_view/activity_quick_view.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/labels/calendar_labels.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/preferences_profile.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_completion_flow.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/common/calendar/run_activity_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/html/note_text.h"
#include "presentation/common/projects/project_code_badge.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/fields/selector_row_parts.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/calendar/activity_detail/activity_cancellation_dialog.h"
#include "presentation/features/calendar/quick_view/activity_quick_edits.h"
#include "presentation/features/calendar/quick_view/quick_view_rows.h"
#include "presentation/features/calendar/quick_view/quick_view_state_menu.h"
#include "presentation/features/calendar/schedule/week_schedule_chip_painter.h"

#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/popup_menu.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int kQuickMenuItemHeight = 48;
// The most of the window the sheet takes before its content scrolls.
constexpr qreal kQuickSheetShare = 0.85;
constexpr int kQuickSheetSlack = 48;

ui::Button *quickButton(const QString &text, const QString &icon, const QString &name,
    ui::Button::Variant variant = ui::Button::Variant::Outlined)
{
    auto *button = new ui::Button(text, variant);
    button->setIconName(icon);
    button->setObjectName(name);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

// The notes as a box that opens their editor; read only without one.
class QuickNotesBox : public QFrame {
public:
    // An empty onTap makes the box read only: no hand cursor, no pencil icon, and a release of the
    // mouse does nothing. The same test of _onTap decides all three, so the look and the behaviour
    // can't drift apart.
    QuickNotesBox(const QString &notes, std::function<void()> onTap)
        : _onTap(std::move(onTap))
    {
        const ui::Theme &theme = ui::theme();
        setObjectName(u"quickViewNotes"_s);
        if (_onTap)
            setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(ui::theme().spacing.md, ui::theme().spacing.md,
            ui::theme().spacing.md, ui::theme().spacing.md);
        row->setSpacing(ui::theme().spacing.sm);
        row->addWidget(
            new IconView(u"sticky_note_2"_s, 16, theme.colors.onSurfaceVariant), 0, Qt::AlignTop);
        auto *text = new NoteText(notes, 12);
        text->setFont(theme.font(theme.text.bodySmall));
        row->addWidget(text, 1);
        if (_onTap)
            row->addWidget(new IconView(u"edit"_s, 14, theme.colors.outline), 0, Qt::AlignTop);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ui::theme().colors.surfaceContainerLow);
        painter.drawRoundedRect(rect(), 8, 8);
    }

    // The tap counts on release and inside the box, so pressing and then dragging off before
    // letting go cancels it. The callback comes last, after which nothing of the box is touched,
    // since an edit may lead to the sheet being rebuilt.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (_onTap && event->button() == Qt::LeftButton
            && rect().contains(event->position().toPoint()))
            _onTap();
    }

private:
    std::function<void()> _onTap;
};

} // namespace

// The scroll area, body and column have to exist before the first rebuild(), which fills the
// column and sizes the scroll area from the body's hint. The scope is kept by reference and must
// outlive the sheet.
ActivityQuickViewSheet::ActivityQuickViewSheet(
    state::Container &scope, ScheduledActivity activity, QWidget *opener, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _activity(std::move(activity))
    , _opener(opener)
    , _column(nullptr)
{
    setObjectName(u"activityQuickView"_s);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea;
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setWidgetResizable(true);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    _body = new QWidget;
    _column = new QVBoxLayout(_body);
    _column->setContentsMargins(
        ui::theme().spacing.lg, 0, ui::theme().spacing.lg, ui::theme().spacing.lg);
    _column->setSpacing(0);
    _scroll->setWidget(_body);
    _scroll->viewport()->setAutoFillBackground(false);
    outer->addWidget(_scroll);
    rebuild();
    // Loading, or a failure without a value, leaves the activity on screen as it is. The id is
    // read once here, so the sheet stays with the same activity however often its copy is
    // replaced.
    _detail = state::watch(_scope, activityDetailProvider(_activity.id), this,
        [this](const state::AsyncValue<ScheduledActivity> &detail) {
            if (!detail.hasValue())
                return;
            _activity = detail.value();
            rebuild();
        });
}

// `context` serves twice: as the parent the view is made with and as the opener it remembers for
// messages and navigation after closing. With a null `context` nothing is built and the caller
// gets null back.
ActivityQuickViewSheet *ActivityQuickViewSheet::show(
    QWidget *context, state::Container &scope, const ScheduledActivity &activity)
{
    if (!context)
        return nullptr;
    auto *view = new ActivityQuickViewSheet(scope, activity, context);
    ui::BottomSheet *sheet = AppBottomSheet::build(context->window(), view, 0, false);
    sheet->setObjectName(u"activityQuickViewSheet"_s);
    connect(view, &ActivityQuickViewSheet::closeRequested, sheet, &QDialog::reject);
    sheet->open();
    return view;
}

// Builds the column from _activity and from nothing kept between calls, so it can run as often as
// a new copy arrives. The old rows go first, or the new ones would be stacked under them. Pointers
// to earlier rows, such as the state chip, are not to be used after a rebuild.
void ActivityQuickViewSheet::rebuild()
{
    deleteLayoutItems(_column);
    const AppLocalizations l10n = pageTexts(this);
    _column->addWidget(header());
    _column->addSpacing(ui::theme().spacing.md);
    if (_activity.project)
        _column->addWidget(projectTitle());
    _column->addSpacing(ui::theme().spacing.sm);
    for (QWidget *row : quickViewInfoRows(_scope, l10n, _activity))
        _column->addWidget(row);
    _column->addWidget(creatorLine());
    _column->addSpacing(ui::theme().spacing.lg);
    _column->addWidget(actionRow());
    _column->addSpacing(ui::theme().spacing.sm);
    addCancellationRows(_column);
    if (QWidget *notes = notesBox()) {
        _column->addWidget(notes);
        _column->addSpacing(ui::theme().spacing.sm);
    }
    const QList<User> &participants = _activity.participants;
    QStringList names;
    for (const User &participant : participants)
        names.append(participant.name);
    // Choosing who takes part changes the job, the office's to decide: the others read who does.
    if (signedInMay(_scope, u"calendar.edit"_s)) {
        // The button doubles as the list of names. quickAssignParticipants takes the activity by
        // value, so the picker works on the copy of the moment of the click.
        auto *people
            = quickButton(names.isEmpty() ? texts::selectParticipants(l10n) : names.join(u", "_s),
                u"group_add"_s, u"quickViewParticipants"_s);
        connect(people, &QAbstractButton::clicked, this,
            [this] { quickAssignParticipants(this, _scope, _activity); });
        _column->addWidget(people);
        _column->addSpacing(ui::theme().spacing.sm);
    } else if (!names.isEmpty()) {
        _column->addWidget(
            quickViewRow(l10n, { u"group"_s, texts::participants(l10n), names.join(u", "_s) }));
        _column->addSpacing(ui::theme().spacing.sm);
    }
    _column->addWidget(bottomRow());
    _column->addStretch(1);
    // As tall as its content, up to most of the window, then it scrolls.
    const QWidget *window = _opener ? _opener->window() : nullptr;
    // With a window 800 high the limit is 680: a content hint of 500 gives 548 and fits, while 700
    // would give 748 and is held at 680, where it scrolls. Without an opener the limit is the hint
    // itself, so the slack drops out.
    const int most = window ? int(window->height() * kQuickSheetShare) : _body->sizeHint().height();
    // The hint is taken before the rows have their width; wrapped lines may add a little.
    const int wanted = _body->sizeHint().height() + kQuickSheetSlack;
    _scroll->setMinimumHeight(std::min(wanted, most));
}

QWidget *ActivityQuickViewSheet::header()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    auto *widget = new QWidget;
    auto *row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
    const QColor color = types.scheduledActivityColor(_activity);
    row->addWidget(rowTag(types.scheduledActivityIcon(_activity),
        types.scheduledActivityTypeLabel(l10n, _activity), schedulechip::textColorOf(color),
        theme.text.labelMedium.withWeight(600), 0.15, 4));
    // The state is worked out from the activity and the clock, so it holds for the moment of the
    // build; openStateMenu() works it out again on the click.
    const ActivityCurrentState state = _activity.currentState(*_scope.read(appClockProvider));
    const bool menu = !quickStateActions(_activity, state).isEmpty();
    auto *chip = new QuickViewStateChip(
        activityCurrentStateLabel(l10n, state), schedulechip::stateColor(state), menu);
    chip->setObjectName(u"quickViewState"_s);
    connect(chip, &QAbstractButton::clicked, this, [this, chip] { openStateMenu(chip); });
    row->addWidget(chip);
    row->addStretch(1);
    auto *open = new ui::IconButton(u"open_in_new"_s);
    open->setObjectName(u"quickViewOpenPage"_s);
    open->setToolTip(texts::viewDetails(l10n));
    connect(open, &ui::IconButton::clicked, this, &ActivityQuickViewSheet::openActivityPage);
    row->addWidget(open);
    return widget;
}

// Expects _activity.project to be set, which rebuild() checks before the call. A missing code and
// an empty one are treated alike: no badge.
QWidget *ActivityQuickViewSheet::projectTitle()
{
    const ui::Theme &theme = ui::theme();
    auto *widget = new QWidget;
    auto *column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.xxs);
    const Project &project = *_activity.project;
    if (!project.code.value_or(QString()).isEmpty())
        column->addWidget(new ProjectCodeBadge(*project.code, true), 0, Qt::AlignLeft);
    QLabel *name
        = rowText(project.name(), theme.text.titleMedium.withWeight(600), theme.colors.onSurface);
    name->setWordWrap(true);
    column->addWidget(name);
    return widget;
}

// An autoActionConfig marks the activity as made by a workflow, which picks the icon and the
// wording. Four cases follow: a person's name, the system text when no creator is known, the
// workflow text alone, or the workflow text, a comma and who triggered it.
QWidget *ActivityQuickViewSheet::creatorLine()
{
    const AppLocalizations l10n = pageTexts(this);
    const ui::Theme &theme = ui::theme();
    const bool automated = _activity.autoActionConfig.has_value();
    QString text;
    if (!automated)
        text = _activity.creator ? texts::activityCreatedByName(l10n, _activity.creator->name)
                                 : texts::themeSystem(l10n);
    else {
        text = texts::activityCreatedByWorkflow(l10n);
        if (_activity.creator)
            text += u", "_s + texts::activityWorkflowTriggeredBy(l10n, _activity.creator->name);
    }
    auto *widget = new QWidget;
    auto *row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    row->addWidget(new IconView(
        automated ? u"settings_suggest"_s : u"person_outline"_s, 14, theme.colors.outline));
    QLabel *label = rowText(text, theme.text.bodySmall, theme.colors.onSurfaceVariant);
    label->setObjectName(u"quickViewCreator"_s);
    row->addWidget(label, 1);
    return widget;
}

// A cancelled activity shows its schedule button disabled, for those who may edit, and a reopen
// button in the place of cancel. Otherwise cancel appears when canToggleConfirmation() holds and
// the user may edit; if either fails, that place stays empty.
QWidget *ActivityQuickViewSheet::actionRow()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *widget = new QWidget;
    auto *row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    const bool cancelled = _activity.status == ScheduledActivityStatus::Cancelled;
    // Moving an activity takes the right to edit activities; without it the stand-in refuses.
    if (signedInMay(_scope, u"calendar.edit"_s)) {
        auto *schedule = quickButton(
            quickScheduleLabel(l10n, _activity), u"schedule"_s, u"quickViewSchedule"_s);
        schedule->setEnabled(!cancelled);
        // quickEditSchedule takes the activity by value, so a detail that arrives while its sheet
        // is open replaces _activity without changing the copy being edited.
        connect(schedule, &QAbstractButton::clicked, this, [this] {
            runForOwner(this,
                [this]() -> QCoro::Task<> { co_await quickEditSchedule(this, _scope, _activity); });
        });
        row->addWidget(schedule, 1);
    }
    // Cancelling a job is the office's to decide: it takes the right to edit activities.
    if (!cancelled && _activity.canToggleConfirmation()
        && signedInMay(_scope, u"calendar.edit"_s)) {
        auto *cancel = quickButton(texts::cancel(l10n), u"cancel"_s, u"quickViewCancel"_s);
        // The error colour reads on both themes where the brick red falls short of it.
        cancel->setDestructive(true);
        connect(cancel, &QAbstractButton::clicked, this,
            [this] { runForOwner(this, [this] { return cancelFromQuickView(); }); });
        row->addWidget(cancel, 1);
    } else if (cancelled) {
        auto *reopen
            = quickButton(texts::reopenActivity(l10n), u"restart_alt"_s, u"quickViewReopen"_s);
        connect(reopen, &QAbstractButton::clicked, this,
            [this] { runForOwner(this, [this] { return reopenFromQuickView(); }); });
        row->addWidget(reopen, 1);
    }
    return widget;
}

// The reason text decides, not the status: without one, after trimming, neither row is added, even
// if a cancellation time is known.
void ActivityQuickViewSheet::addCancellationRows(QVBoxLayout *column)
{
    const AppLocalizations l10n = pageTexts(this);
    const QString reason = _activity.cancellationReason.value_or(QString()).trimmed();
    if (reason.isEmpty())
        return;
    column->addWidget(
        quickViewRow(l10n, { u"cancel"_s, texts::cancellationReason(l10n), reason, {}, 1, {} }));
    if (_activity.cancelledAt) {
        // Converted to local time before the day and the hour are taken from it, so both belong to
        // the same clock: 23:30 UTC reads as 01:30 on the next day two hours further east.
        const QDateTime at = _activity.cancelledAt->toQDateTime().toLocalTime();
        column->addWidget(quickViewRow(l10n,
            { u"history"_s,
                calendarDateText(l10n, at.date(), u"yMMMd"_s) + u" "_s
                    + calendarDateTimeText(l10n, at, u"jm"_s) }));
    }
    column->addSpacing(ui::theme().spacing.sm);
}

// Returns one of three: a box with the notes, a button to add some, or null for a reader when
// there are none. The caller must test for null. Notes made of spaces alone count as none.
QWidget *ActivityQuickViewSheet::notesBox()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto edit = [this] {
        runForOwner(
            this, [this]() -> QCoro::Task<> { co_await quickEditNotes(this, _scope, _activity); });
    };
    // The notes are the job's, changed by who may edit activities; the others read them.
    const bool mayEdit = signedInMay(_scope, u"calendar.edit"_s);
    const QString notes = _activity.notes.value_or(QString()).trimmed();
    // The std::function is spelled out because the lambda and nullptr have no common type for the
    // conditional; the null one turns into an empty function, which QuickNotesBox takes as read
    // only.
    if (!notes.isEmpty())
        return new QuickNotesBox(notes, mayEdit ? std::function<void()>(edit) : nullptr);
    if (!mayEdit)
        return nullptr;
    auto *add = quickButton(texts::addNotes(l10n), u"sticky_note_2"_s, u"quickViewAddNotes"_s);
    connect(add, &QAbstractButton::clicked, this, edit);
    return add;
}

QWidget *ActivityQuickViewSheet::bottomRow()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *widget = new QWidget;
    auto *row = new QHBoxLayout(widget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.sm);
    auto *project
        = quickButton(texts::projectDetails(l10n), u"folder_open"_s, u"quickViewProject"_s);
    connect(project, &QAbstractButton::clicked, this, &ActivityQuickViewSheet::openProject);
    auto *details = quickButton(texts::viewDetails(l10n), u"visibility"_s, u"quickViewDetails"_s,
        ui::Button::Variant::Filled);
    connect(details, &QAbstractButton::clicked, this, &ActivityQuickViewSheet::openActivityPage);
    row->addWidget(project, 1);
    row->addWidget(details, 1);
    return widget;
}

// State and actions are worked out afresh here, since the clock may have moved on since the chip
// was built. The chip is needed just to place the menu; by the time a choice comes back a rebuild
// may have replaced it, so what follows uses the sheet alone.
void ActivityQuickViewSheet::openStateMenu(QWidget *chip)
{
    const AppLocalizations l10n = pageTexts(this);
    const ActivityCurrentState state = _activity.currentState(*_scope.read(appClockProvider));
    ui::PopupMenu menu(this);
    menu.setObjectName(u"quickViewStateMenu"_s);
    menu.setItemHeight(kQuickMenuItemHeight);
    for (const QuickStateAction action : quickStateActions(_activity, state)) {
        const int value = int(action);
        switch (action) {
        case QuickStateAction::Complete:
            menu.addItem(
                u"task_alt"_s, texts::markAsCompleted(l10n), value, argb(fixedcolors::kForest));
            break;
        case QuickStateAction::Confirm:
            menu.addItem(u"check_circle_outline"_s, texts::activityConfirm(l10n), value,
                argb(fixedcolors::kGreen500));
            break;
        case QuickStateAction::Unconfirm:
            menu.addItem(u"undo"_s, texts::markAsUnconfirmed(l10n), value);
            break;
        case QuickStateAction::Cancel:
            if (signedInMay(_scope, u"calendar.edit"_s))
                menu.addItem(u"cancel"_s, texts::cancel(l10n), value, argb(fixedcolors::kRed500));
            break;
        }
    }
    const std::optional<QVariant> chosen
        = menu.choose(chip->mapToGlobal(chip->rect().bottomLeft()));
    if (chosen)
        runForOwner(this, [this, action = chosen->toInt()] { return runStateAction(action); });
}

// Confirm and Unconfirm hand their request to runActivityAction and close from its done callback;
// Complete and Cancel await a flow of their own. The id is copied into the lambdas so the request
// doesn't read _activity later, when a new detail may have replaced it.
QCoro::Task<> ActivityQuickViewSheet::runStateAction(int action)
{
    QPointer<ActivityQuickViewSheet> self = this;
    QPointer<QWidget> opener = _opener;
    const QString id = _activity.id;
    switch (QuickStateAction(action)) {
    case QuickStateAction::Confirm:
        runActivityAction(this, _scope,
            [id](ActivityActionsNotifier &actions) { return actions.confirmActivity(id); },
            { .done = [this, opener] {
                // Shown over the opener, since the sheet is about to close and would take the
                // message with it; the sheet stands in when the opener is gone.
                SnackBarHelper::show(opener ? opener.data() : this,
                    texts::activityConfirmedSuccess(pageTexts(this)));
                emit closeRequested();
            } });
        break;
    case QuickStateAction::Unconfirm:
        runActivityAction(this, _scope,
            [id](ActivityActionsNotifier &actions) { return actions.unconfirmActivity(id); },
            { .done = [this] { emit closeRequested(); } });
        break;
    case QuickStateAction::Complete: {
        // The flow can outlast the sheet, so `self` is tested before the signal is emitted. An
        // empty result or false leaves the sheet open for another choice.
        const std::optional<bool> done
            = co_await runActivityCompletionFlow(_activity, this, _scope);
        if (done == true && self)
            emit closeRequested();
        break;
    }
    case QuickStateAction::Cancel:
        co_await cancelFromQuickView();
        break;
    }
}

// Asks first: an empty answer or false ends here with nothing sent. The test for `self` must come
// before _activity.id and _scope are read, because the sheet can be destroyed while the question
// is open. The texts are taken before the await and carried into the done callback by copy.
QCoro::Task<> ActivityQuickViewSheet::reopenFromQuickView()
{
    QPointer<ActivityQuickViewSheet> self = this;
    const AppLocalizations l10n = pageTexts(this);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::reopenActivity(l10n);
    options.iconName = u"restart_alt"_s;
    const std::optional<bool> confirmed = co_await ConfirmationDialog::ask(
        this, texts::reopenActivity(l10n), texts::confirmReopenActivity(l10n), options);
    if (confirmed != true || !self)
        co_return;
    runActivityAction(this, _scope,
        [id = _activity.id](
            ActivityActionsNotifier &actions) { return actions.reopenActivity(id); },
        { .done = [this, l10n] {
            SnackBarHelper::show(_opener ? _opener.data() : this, texts::activityReopened(l10n));
            emit closeRequested();
        } });
}

// Two kinds of empty mean different things: no value is a dialog left without cancelling the
// activity, and an empty string is a cancellation without a reason. The second is sent on as no
// value, so the notifier gets either a non-empty text or nothing.
QCoro::Task<> ActivityQuickViewSheet::cancelFromQuickView()
{
    QPointer<ActivityQuickViewSheet> self = this;
    const std::optional<QString> reason = co_await showActivityCancellationDialog(this);
    if (!reason || !self)
        co_return;
    const std::optional<QString> sent = reason->isEmpty() ? std::nullopt : reason;
    runActivityAction(this, _scope,
        [id = _activity.id, sent](
            ActivityActionsNotifier &actions) { return actions.cancelActivity(id, sent); },
        { .done = [this] {
            SnackBarHelper::show(
                _opener ? _opener.data() : this, texts::activityCancelled(pageTexts(this)));
            emit closeRequested();
        } });
}

void ActivityQuickViewSheet::openActivityPage()
{
    push(locationOf(routeids::calendarActivity, { { u"id", _activity.id } }));
}

// An activity without a project has no project page to go to, so the button just closes the sheet.
void ActivityQuickViewSheet::openProject()
{
    if (_activity.projectId)
        push(locationOf(routeids::projectDetail, { { u"id", *_activity.projectId } }));
    else
        emit closeRequested();
}

// Closes the sheet and then opens the page, in that order, so the page isn't left under the sheet.
// The opener is copied to a local before the signal, since closing may destroy this object; from
// there on no member is touched. Without an opener or a router around it, the sheet closes and no
// page opens.
void ActivityQuickViewSheet::push(const QString &location)
{
    QPointer<QWidget> opener = _opener;
    emit closeRequested();
    if (!opener)
        return;
    if (router::Router *router = routerOf(opener))
        pushPage(*router, location);
}
