/*
 * Draws a project's schedule: a header with actions, a small calendar, phase filters and the
 * overdue, upcoming and past activities. Five watched providers and the user's clicks lead to
 * render(), which rebuilds the header and lets the holder area call buildContent() once activities
 * are available. What must survive a rebuild is kept in members: the month, the phase filter,
 * folded groups, the past block's state and the selection. Handlers change those members and then
 * render, mostly through a zero timer, because the clicked widget belongs to the content being
 * replaced. The bulk actions also hold _busy while their request runs.
 */
#include "presentation/common/schedule/project_schedule_section.h"

#include "core/navigation/push_page.h"
#include "core/navigation/router_of.h"
#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/calendar/activity_quick_view_hook.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/calendar/forms/create_activity_dialog.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/project_phases_provider.h"
#include "presentation/common/projects/project_section_header.h"
#include "presentation/common/schedule/schedule_activity_row.h"
#include "presentation/common/schedule/schedule_blocks.h"
#include "presentation/common/schedule/schedule_mini_calendar.h"
#include "presentation/common/schedule/split_phases_dialog.h"
#include "presentation/common/widgets/cards/subsection_header.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/empty_state.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/icon_button.h"
#include "ui/flow_layout.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Used twice: as the largest past block that starts unfolded, and as the number of its rows shown
// before "more" is pressed.
constexpr int kPastShownAtFirst = 5;
constexpr int kScheduleMobileWidth = 600;

// withCount("Past", 7) gives "Past (7)".
QString withCount(const QString &label, qsizetype count)
{
    return label + u" ("_s + QString::number(count) + u")"_s;
}

/// A line that acts on a click: the past block's and the groups' headers.
class TappableLine : public QWidget {
public:
    // onTap is called without a check, so it must hold a callable.
    explicit TappableLine(std::function<void()> onTap)
        : _onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Acts on release, and just for the left button inside the line, so dragging off before
        // letting go cancels the tap.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _onTap();
    }

private:
    std::function<void()> _onTap;
};

// An empty icon name leaves the leading mark out, as the group headers do. The chevron is chosen
// by the caller, since the line does not know whether its block is folded.
QWidget *tappableLine(const QString &name, const QString &icon, const QColor &iconColor,
    const QString &text, const QString &chevron, std::function<void()> onTap)
{
    auto *line = new TappableLine(std::move(onTap));
    line->setObjectName(name);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, ui::theme().spacing.xs + ui::theme().spacing.xxs, 0,
        ui::theme().spacing.xs + ui::theme().spacing.xxs);
    row->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    if (!icon.isEmpty()) {
        auto *mark = new QLabel;
        mark->setPixmap(ui::icon(icon, iconColor, 18).pixmap(18, 18));
        row->addWidget(mark);
    }
    auto *label = new QLabel(text);
    label->setObjectName(name + u"Text"_s);
    label->setFont(ui::theme().font(ui::theme().text.labelLarge));
    row->addWidget(label, 1);
    auto *fold = new QLabel;
    fold->setPixmap(ui::icon(chevron, ui::theme().colors.onSurfaceVariant, 18).pixmap(18, 18));
    row->addWidget(fold);
    return line;
}

} // namespace

// The header and the holder area are created once and stay; later renders replace the header's
// title and actions and the area's content. The visible month starts from the app clock's date.
ProjectScheduleSection::ProjectScheduleSection(
    state::Scope &scope, QString projectId, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _projectId(std::move(projectId))
    , _header(new ProjectSectionHeader(u"calendar_month"_s, QString()))
    , _layout(new QVBoxLayout(this))
    , _area(new HolderArea(u"schedule"_s))
    , _visibleMonth(scope.read(appClockProvider)->now().date())
{
    setObjectName(u"projectScheduleSection"_s);
    _layout->setContentsMargins(0, 0, 0, 0);
    _layout->setSpacing(ui::theme().spacing.sm);
    _layout->addWidget(_header);
    _area->setCompact(true);
    _layout->addWidget(_area);
    // The handler ignores the value it receives, since render() and its helpers read the providers
    // themselves.
    const auto again = [this](const auto &) { render(); };
    _activities = state::watch(scope, projectScheduledActivitiesProvider(_projectId), this, again);
    _project = state::watch(scope, projectDetailProvider(_projectId), this, again);
    _phases = state::watch(scope, projectPhasesProvider(_projectId), this, again);
    _settings = state::watch(scope, calendarSettingsProvider(QString()), this, again);
    // The rows and the calendar's marks take each type's colour, icon and name from the
    // company's types.
    _types = state::watch(scope, activityTypeLookupProvider, this, again);
}

void ProjectScheduleSection::render()
{
    renderHeader();
    // Invalidating the provider makes it load again; the watch then brings the result back through
    // render().
    const auto retry
        = [this] { _scope.invalidate(projectScheduledActivitiesProvider(_projectId)); };
    // Its empty view carries the calendar and the way to schedule, as the activities do.
    _area->show<QList<ScheduledActivity>>(
        _scope.read(projectScheduledActivitiesProvider(_projectId)), retry,
        [this](const QList<ScheduledActivity> &activities) { return buildContent(activities); });
}

// Runs on each render because the title carries the selection count and the buttons depend on
// _busy and _selectedIds.
void ProjectScheduleSection::renderHeader()
{
    const AppLocalizations l10n = pageTexts(this);
    _header->setTitle(_selectionMode
            ? texts::quickbooksSelectedCount(l10n, int(_selectedIds.size()))
            : texts::schedule(l10n));
    // In selection mode the bulk actions take the place of select and add.
    if (_selectionMode) {
        _header->setActions(selectionActions());
        return;
    }
    auto *actions = new QWidget;
    auto *row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    auto *select = new ui::IconButton(u"checklist"_s);
    select->setObjectName(u"scheduleSelect"_s);
    select->setToolTip(texts::select(l10n));
    connect(select, &ui::IconButton::clicked, this, [this] { enterSelectionMode(); });
    row->addWidget(select);
    ui::Button *add = projectActionButton(u"add"_s, texts::schedule(l10n),
        [this] { runForOwner(this, [this] { return showCreateActivityDialog(); }); });
    add->setObjectName(u"scheduleAdd"_s);
    row->addWidget(add);
    _header->setActions(actions);
}

QWidget *ProjectScheduleSection::selectionActions()
{
    const AppLocalizations l10n = pageTexts(this);
    auto *actions = new QWidget;
    auto *row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ui::theme().spacing.xs);
    // Complete and delete need at least one selected activity and no request in progress. The
    // coroutines test the same two conditions again before they start.
    const bool canAct = !_busy && !_selectedIds.isEmpty();
    auto *complete = new ui::IconButton(u"task_alt"_s);
    complete->setObjectName(u"scheduleCompleteSelected"_s);
    complete->setToolTip(texts::markAsCompleted(l10n));
    complete->setContentColor(QColor::fromRgba(fixedcolors::kForest));
    complete->setEnabled(canAct);
    connect(complete, &ui::IconButton::clicked, this,
        [this] { runForOwner(this, [this] { return completeSelected(); }); });
    row->addWidget(complete);
    auto *remove = new ui::IconButton(u"delete"_s);
    remove->setObjectName(u"scheduleDeleteSelected"_s);
    remove->setToolTip(texts::delete_(l10n));
    remove->setContentColor(QColor::fromRgba(fixedcolors::kBrick));
    remove->setEnabled(canAct);
    connect(remove, &ui::IconButton::clicked, this,
        [this] { runForOwner(this, [this] { return deleteSelected(); }); });
    row->addWidget(remove);
    auto *cancel = new ui::IconButton(u"close"_s);
    cancel->setObjectName(u"scheduleCancelSelection"_s);
    cancel->setToolTip(texts::cancel(l10n));
    // Locked during a request, so the selection it works on is not cleared from here.
    cancel->setEnabled(!_busy);
    connect(cancel, &ui::IconButton::clicked, this, [this] { exitSelection(); });
    row->addWidget(cancel);
    return actions;
}

// Returns a new widget per call and may correct _phaseFilter on the way. Phases and settings that
// have not loaded count as empty, so the activities appear without waiting for them.
QWidget *ProjectScheduleSection::buildContent(const QList<ScheduledActivity> &all)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ui::theme().spacing.sm);
    const bool projectLoaded = _scope.read(projectDetailProvider(_projectId)).hasValue();
    // Tests the full list, not the filtered one: a phase filter that matches nothing must still
    // show the chips, or the user could not leave it.
    if (all.isEmpty()) {
        // The split dialog needs the project, so its button waits until that has loaded.
        if (projectLoaded)
            column->addWidget(phaseButton(), 0, Qt::AlignLeft);
        auto *empty = new EmptyState({ .icon = u"event_busy"_s,
            .message = texts::noActivitiesScheduled(l10n),
            .iconSize = 48 });
        empty->setObjectName(u"scheduleEmpty"_s);
        column->addWidget(empty);
        return body;
    }
    const auto phasesValue = _scope.read(projectPhasesProvider(_projectId));
    const QList<ProjectPhase> phases
        = phasesValue.hasValue() ? phasesValue.value() : QList<ProjectPhase> {};
    // Stored back before use, so that the filter below, the checked chip and the grouping in
    // addBlocks() agree on one value.
    _phaseFilter = effectivePhaseFilter(_phaseFilter, phases);
    const QList<ScheduledActivity> filtered = activitiesOfPhase(all, _phaseFilter, phases);

    const QDate today = _scope.read(appClockProvider)->now().date();
    auto *calendar = new ScheduleMiniCalendar(_visibleMonth,
        markedDays(filtered, _scope.read(activityTypeLookupProvider)), effectiveCalendarExpanded(),
        today, body);
    // The first tap turns the width-based default into an explicit choice: if the calendar is open
    // by default, the tap stores false, and later window widths no longer matter.
    connect(calendar, &ScheduleMiniCalendar::headerTapped, this, [this] {
        _calendarExpanded = !effectiveCalendarExpanded();
        render();
    });
    // The month is kept here because each render creates a new calendar, which would otherwise
    // jump back.
    connect(calendar, &ScheduleMiniCalendar::monthChanged, this, [this](QDate month) {
        _visibleMonth = month;
        render();
    });
    connect(calendar, &ScheduleMiniCalendar::dayTapped, this, [this] {
        if (router::Router *router = routerOf(this))
            pushPage(*router, locationOf(routeids::calendar));
    });
    column->addWidget(calendar);

    // With a single phase there is nothing to choose between. The "whole project" test runs over
    // all activities, so that chip does not vanish when another filter is picked.
    if (phases.size() > 1) {
        const bool anyWithoutPhase = std::any_of(all.cbegin(), all.cend(),
            [&phases](const ScheduledActivity &a) { return !schedulePhaseOf(a, phases); });
        column->addWidget(phaseFilterChips(anyWithoutPhase));
    }
    if (projectLoaded)
        column->addWidget(phaseButton(), 0, Qt::AlignLeft);

    // Until the settings load, both step lists are empty and the blocks are built without a
    // configured order.
    const auto settings = _scope.read(calendarSettingsProvider(QString()));
    const QStringList stepOrder
        = settings.hasValue() ? settings.value().scheduleStepOrder : QStringList {};
    const QStringList finalSteps
        = settings.hasValue() ? settings.value().scheduleFinalSteps : QStringList {};
    addBlocks(
        column, scheduleBlocks(filtered, today, phases, stepOrder, finalSteps), int(phases.size()));
    return body;
}

// Either source is enough to count as having phases, so the label is right while the phases
// provider is still loading but the project already lists some.
QWidget *ProjectScheduleSection::phaseButton()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto project = _scope.read(projectDetailProvider(_projectId));
    const auto phases = _scope.read(projectPhasesProvider(_projectId));
    const bool hasPhases = (phases.hasValue() && !phases.value().isEmpty())
        || (project.hasValue() && !project.value().phases.isEmpty());
    auto *button = new ui::Button(hasPhases ? texts::addPhase(l10n) : texts::splitIntoPhases(l10n),
        ui::Button::Variant::Text);
    button->setObjectName(u"schedulePhaseButton"_s);
    button->setIconName(u"call_split"_s);
    connect(button, &ui::Button::clicked, this, [this] {
        // Read again at click time, since the values may have changed after the button was built.
        const auto loaded = _scope.read(projectDetailProvider(_projectId));
        if (!loaded.hasValue())
            return;
        Project project = loaded.value();
        const auto phases = _scope.read(projectPhasesProvider(_projectId));
        // The phases provider's list replaces the one inside the copied project, so the dialog
        // starts from the same phases as this section.
        if (phases.hasValue())
            project.phases = phases.value();
        runForOwner(
            this, [this, project] { return SplitPhasesDialog::present(this, _scope, project); });
    });
    return button;
}

// The phases must have loaded, as value() is taken unchecked; buildContent() calls this after
// finding more than one phase.
QWidget *ProjectScheduleSection::phaseFilterChips(bool anyWithoutPhase)
{
    const AppLocalizations l10n = pageTexts(this);
    const auto phases = _scope.read(projectPhasesProvider(_projectId)).value();
    auto *holder = new QWidget;
    holder->setObjectName(u"schedulePhaseChips"_s);
    auto *flow = new ui::FlowLayout(holder, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    // A chip's value is what _phaseFilter becomes: no value for all activities, a phase id for one
    // phase, kNoPhaseKey for activities without a phase.
    const auto addChip = [this, flow](const QString &label, const std::optional<QString> &value) {
        auto *chip = new ui::Chip(label, ui::Chip::Kind::Choice);
        chip->setObjectName(u"schedulePhaseChip"_s);
        chip->setCheckable(true);
        chip->setChecked(_phaseFilter == value);
        connect(chip, &ui::Chip::clicked, this, [this, value] {
            _phaseFilter = value;
            // The render waits for the next turn of the event loop, because it replaces the chip
            // whose click is being handled. With this as context, the timer does nothing if the
            // section is destroyed first.
            QTimer::singleShot(0, this, [this] { render(); });
        });
        flow->addWidget(chip);
    };
    addChip(texts::all(l10n), std::nullopt);
    for (const ProjectPhase &phase : phases)
        addChip(phase.name, phase.id);
    if (anyWithoutPhase)
        addChip(texts::wholeProject(l10n), kNoPhaseKey);
    return holder;
}

// Adds the blocks in the order overdue, upcoming, past; an empty block adds no header either.
void ProjectScheduleSection::addBlocks(
    QVBoxLayout *column, const ScheduleBlocks &blocks, int phaseCount)
{
    const AppLocalizations l10n = pageTexts(this);
    if (!blocks.overdue.isEmpty()) {
        column->addWidget(
            new SubsectionHeader({ .title = withCount(texts::overdue(l10n), blocks.overdue.size()),
                .icon = u"warning"_s,
                .color = ui::theme().colors.error }));
        for (const ScheduledActivity &activity : blocks.overdue)
            column->addWidget(activityRow(activity, false));
    }
    if (!blocks.upcoming.isEmpty()) {
        column->addWidget(new SubsectionHeader(
            { .title = withCount(texts::upcoming(l10n), blocks.upcoming.size()),
                .icon = u"schedule"_s,
                .color = QColor::fromRgba(fixedcolors::kBlue500) }));
        // Grouping by phase makes sense while all phases are shown. Once a filter is set, the list
        // is already narrowed and stays flat.
        if (phaseCount > 1 && !_phaseFilter) {
            addGroupedUpcoming(column, blocks.upcoming);
        } else {
            for (const ScheduledActivity &activity : blocks.upcoming)
                column->addWidget(activityRow(activity, false));
        }
    }
    if (!blocks.past.isEmpty())
        addPast(column, blocks.past);
}

// Groups follow the order of the phases, with the activities of no phase last; inside a group the
// incoming order is kept. The phases must have loaded, which the count above 1 in addBlocks()
// ensures.
void ProjectScheduleSection::addGroupedUpcoming(
    QVBoxLayout *column, const QList<ScheduledActivity> &upcoming)
{
    const QList<ProjectPhase> phases = _scope.read(projectPhasesProvider(_projectId)).value();
    const auto addGroup = [this, column](const QString &key, const QString &name,
                              const QList<ScheduledActivity> &activities) {
        // A phase without upcoming activities gets no header.
        if (activities.isEmpty())
            return;
        const bool collapsed = _collapsedGroups.contains(key);
        column->addWidget(
            tappableLine(u"scheduleGroup_"_s + key, {}, {}, withCount(name, activities.size()),
                collapsed ? u"chevron_right"_s : u"expand_more"_s, [this, key] {
                    // remove() tells whether the key was there, so one call both tests and
                    // unfolds: a folded group is removed, an open one gives false and is inserted.
                    if (!_collapsedGroups.remove(key))
                        _collapsedGroups.insert(key);
                    QTimer::singleShot(0, this, [this] { render(); });
                }));
        if (collapsed)
            return;
        for (const ScheduledActivity &activity : activities)
            column->addWidget(activityRow(activity, false));
    };
    for (const ProjectPhase &phase : phases) {
        QList<ScheduledActivity> ofPhase;
        for (const ScheduledActivity &activity : upcoming) {
            // Compared by the phase that schedulePhaseOf() resolves, the same rule that decides
            // whether an activity falls into the last group.
            const std::optional<ProjectPhase> own = schedulePhaseOf(activity, phases);
            if (own && own->id == phase.id)
                ofPhase.append(activity);
        }
        addGroup(phase.id, phase.name, ofPhase);
    }
    QList<ScheduledActivity> withoutPhase;
    for (const ScheduledActivity &activity : upcoming) {
        if (!schedulePhaseOf(activity, phases))
            withoutPhase.append(activity);
    }
    // The group without a phase folds under kNoPhaseKey, as it has no phase id to serve as key.
    addGroup(kNoPhaseKey, texts::wholeProject(pageTexts(this)), withoutPhase);
}

void ProjectScheduleSection::addPast(QVBoxLayout *column, const QList<ScheduledActivity> &past)
{
    const AppLocalizations l10n = pageTexts(this);
    // Until the user taps the header, the size decides: 5 past activities start open, 6 start
    // folded. A stored choice then wins, whatever the size.
    const bool expanded = _pastExpanded.value_or(past.size() <= kPastShownAtFirst);
    column->addWidget(tappableLine(u"schedulePastHeader"_s, u"history"_s,
        ui::theme().colors.onSurfaceVariant, withCount(texts::past(l10n), past.size()),
        expanded ? u"expand_less"_s : u"expand_more"_s, [this, expanded] {
            // Stores the opposite of what was drawn, not of the member, which may still be empty.
            _pastExpanded = !expanded;
            QTimer::singleShot(0, this, [this] { render(); });
        }));
    if (!expanded)
        return;
    // Example: with 8 past activities and _showAllPast off, 5 rows are added and the button below
    // counts 3 more.
    const qsizetype shown
        = _showAllPast ? past.size() : qMin<qsizetype>(past.size(), kPastShownAtFirst);
    for (qsizetype i = 0; i < shown; ++i) {
        QWidget *row = activityRow(past.at(i), true);
        // The cast relies on activityRow() creating a ScheduleActivityRow; it must be changed if
        // that method ever returns another type or a wrapper.
        static_cast<ScheduleActivityRow *>(row)->showAsPast();
        column->addWidget(row);
    }
    if (past.size() <= kPastShownAtFirst)
        return;
    auto *more = new ui::Button(_showAllPast
            ? texts::showLess(l10n)
            : texts::andMoreItems(l10n, int(past.size() - kPastShownAtFirst)),
        ui::Button::Variant::Text);
    more->setObjectName(u"schedulePastMore"_s);
    connect(more, &ui::Button::clicked, this, [this] {
        _showAllPast = !_showAllPast;
        QTimer::singleShot(0, this, [this] { render(); });
    });
    column->addWidget(more, 0, Qt::AlignHCenter);
}

// The handlers capture copies of the activity or its id, so they do not depend on the list used
// during this render. The row learns its selected state here, at creation.
QWidget *ProjectScheduleSection::activityRow(const ScheduledActivity &activity, bool past)
{
    auto *row = new ScheduleActivityRow(
        _scope, activity, _projectId, _selectionMode, _selectedIds.contains(activity.id));
    const QString id = activity.id;
    connect(row, &ScheduleActivityRow::tapped, this,
        [this, activity, past] { openActivity(activity, past); });
    connect(row, &ScheduleActivityRow::selectionChanged, this,
        [this, id](bool selected) { toggleSelection(id, selected); });
    connect(row, &ScheduleActivityRow::longPressed, this, [this, id] { startSelection(id); });
    return row;
}

void ProjectScheduleSection::openActivity(const ScheduledActivity &activity, bool past)
{
    const ActivityQuickView quickView = _scope.read(activityQuickViewProvider);
    // Upcoming and overdue activities open in the quick view when one is provided; past ones, and
    // all of them without a quick view, go to the activity's page.
    if (!past && quickView) {
        quickView(this, _scope, activity);
        return;
    }
    if (router::Router *router = routerOf(this))
        pushPage(*router, locationOf(routeids::calendarActivity, { { u"id", activity.id } }));
}

// Starts with nothing selected, so the bulk buttons are disabled until a row is ticked.
void ProjectScheduleSection::enterSelectionMode()
{
    _selectionMode = true;
    _selectedIds.clear();
    QTimer::singleShot(0, this, [this] { render(); });
}

// A long press replaces an earlier selection with the pressed activity.
void ProjectScheduleSection::startSelection(const QString &id)
{
    _selectionMode = true;
    _selectedIds = { id };
    QTimer::singleShot(0, this, [this] { render(); });
}

void ProjectScheduleSection::toggleSelection(const QString &id, bool selected)
{
    if (selected) {
        // Ids must stay unique, as the list's size is shown as the selected count and used in the
        // delete question.
        if (!_selectedIds.contains(id))
            _selectedIds.append(id);
    } else {
        _selectedIds.removeAll(id);
        // Unticking the last activity leaves selection mode, while enterSelectionMode() may begin
        // it with an empty list.
        if (_selectedIds.isEmpty())
            _selectionMode = false;
    }
    QTimer::singleShot(0, this, [this] { render(); });
}

void ProjectScheduleSection::exitSelection()
{
    _selectionMode = false;
    _selectedIds.clear();
    QTimer::singleShot(0, this, [this] { render(); });
}

// Renders at once, so the header's buttons are locked before the request starts.
void ProjectScheduleSection::setBusy(bool busy)
{
    _busy = busy;
    render();
}

bool ProjectScheduleSection::effectiveCalendarExpanded() const
{
    // Without a stored choice the window's width decides: 600 opens the calendar, 599 folds it.
    return _calendarExpanded.value_or(window()->width() >= kScheduleMobileWidth);
}

// Completes the selected activities one after another once the user has confirmed. The widget may
// be destroyed at either await, so self is checked after both.
QCoro::Task<> ProjectScheduleSection::completeSelected()
{
    if (_selectedIds.isEmpty() || _busy)
        co_return;
    const AppLocalizations l10n = pageTexts(this);
    const auto loaded = _scope.read(projectScheduledActivitiesProvider(_projectId));
    // The texts count the activities left to complete, not the ticks: if 4 are selected and 3 come
    // back from here, the question says 3.
    const QList<ScheduledActivity> open = openSelectedActivities(
        loaded.hasValue() ? loaded.value() : QList<ScheduledActivity> {}, _selectedIds);
    if (open.isEmpty()) {
        SnackBarHelper::showInfo(this, texts::noActivitiesToComplete(l10n));
        co_return;
    }
    const int count = int(open.size());
    QPointer<ProjectScheduleSection> self(this);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::markAsCompleted(l10n);
    auto asking = ConfirmationDialog::ask(this, texts::completeSelectedActivities(l10n, count),
        texts::completeSelectedActivitiesConfirm(l10n, count), options);
    const std::optional<bool> confirmed = co_await std::move(asking);
    // Dismissing the question leaves an empty optional, which also differs from true and stops
    // here with the selection intact.
    if (!self || confirmed != true)
        co_return;
    setBusy(true);
    // Stops at the first refused step; the steps before it stay done.
    auto completing = [](auto actions, QList<ScheduledActivity> open) -> QCoro::Task<> {
        // The actions and the list are parameters rather than captures: parameters are copied into
        // the coroutine's frame, while captures would die with the temporary lambda at the end of
        // the statement.
        for (const ScheduledActivity &activity : open)
            co_await actions->completeActivity(activity.id, true);
    }(_scope.notifier(activityActionsProvider), open);
    const bool completed = co_await awaitAction(this, std::move(completing));
    if (!self)
        co_return;
    // Set directly instead of through setBusy(), so the selection can be settled first and a
    // single render at the end shows both.
    _busy = false;
    // On failure the selection and its mode are kept, so the user can try again.
    if (completed) {
        _selectionMode = false;
        _selectedIds.clear();
        SnackBarHelper::showSuccess(this, texts::activitiesCompleted(l10n, count));
    }
    render();
}

// Follows the same steps as completeSelected(), but sends the ids in one call and does not look at
// the activities' state.
QCoro::Task<> ProjectScheduleSection::deleteSelected()
{
    if (_selectedIds.isEmpty() || _busy)
        co_return;
    const AppLocalizations l10n = pageTexts(this);
    // Taken now because the selection is cleared before the success message needs the number.
    const int count = int(_selectedIds.size());
    QPointer<ProjectScheduleSection> self(this);
    auto asking = ConfirmationDialog::ask(this, texts::deleteSelectedActivities(l10n, count),
        texts::deleteSelectedActivitiesConfirm(l10n, count),
        ConfirmationDialog::deleteOptions(this));
    const std::optional<bool> confirmed = co_await std::move(asking);
    if (!self || confirmed != true)
        co_return;
    setBusy(true);
    const auto actions = _scope.notifier(activityActionsProvider);
    const bool deleted = co_await awaitAction(this, actions->deleteActivities(_selectedIds));
    if (!self)
        co_return;
    // The lock is lifted on success and failure alike; otherwise the bulk buttons would stay
    // disabled.
    _busy = false;
    if (deleted) {
        _selectionMode = false;
        _selectedIds.clear();
        SnackBarHelper::showSuccess(this, texts::activitiesDeleted(l10n, count));
    }
    render();
}

QCoro::Task<> ProjectScheduleSection::showCreateActivityDialog()
{
    CreateActivityDialogArgs args;
    args.projectId = _projectId;
    // The form starts on the app clock's today, not on the month shown in the calendar.
    args.initialDate = _scope.read(appClockProvider)->now().date();
    // The new activity's change notice reloads the schedule.
    auto creating = ::showCreateActivityDialog(this, _scope, args);
    co_await std::move(creating);
}
