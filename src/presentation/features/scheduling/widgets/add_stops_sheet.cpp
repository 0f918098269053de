/*
 * Lets the user tick activities that fit a route's day and assignee and adds them to that route.
 * The constructor watches the available activities, and each notice from there asks _renderSoon
 * for a render, which builds the list anew or, when it is empty, looks at the day's calendar to
 * explain why. The ticks live in _selected and not in the checkboxes, so they survive a rebuild
 * and the header button can count them. addSelected() sends them one at a time, then either
 * reports that the sheet is finished or keeps the failures ticked.
 */
#include "presentation/features/scheduling/widgets/add_stops_sheet.h"

#include "presentation/features/scheduling/providers/daily_routes_providers.h"

#include "core/tasks/run_for_owner.h"
#include "data/labels/calendar_labels.h"
#include "data/models/calendar/route_stop.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/card_payment_reviews_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/daily_routes_workflow.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/calendar_data_provider.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/widgets/dialogs/app_bottom_sheet.h"
#include "presentation/common/widgets/info_chip.h"
#include "presentation/common/widgets/labels/theme_text.h"
#include "presentation/common/widgets/page/holder_area.h"
#include "presentation/common/widgets/status/empty_state.h"

#include "state/widgets.h"
#include "ui/bottom_sheet.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/card.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Lies inside the drag range of 0.5 to 0.95 that open() sets, and has to stay there if either is
// changed.
constexpr qreal kAddStopsShare = 0.7;

// Only these two statuses close an activity; any other status counts as open.
bool isOpenActivity(const ScheduledActivity &activity)
{
    return activity.status != ScheduledActivityStatus::Completed
        && activity.status != ScheduledActivityStatus::Cancelled;
}

// As its assignee or as one of its participants.
bool worksOn(const ScheduledActivity &activity, qint64 userId)
{
    // Participants carry their id as text while the assignee is a number, so the number is
    // converted once for the comparisons: user 42 matches assignedTo 42 or a participant with id
    // "42".
    const QString id = QString::number(userId);
    return activity.assignedTo == userId
        || std::any_of(activity.participants.begin(), activity.participants.end(),
            [&id](const User &participant) { return participant.id == id; });
}

QLabel *addStopsMutedLine(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setFont(ui::theme().font(ui::theme().text.bodySmall));
    keepMutedText(label);
    return label;
}

} // namespace

// Copies the few values it needs, so the route may go away once the constructor returns. The date
// is cut to its first ten characters, so "2030-05-01T00:00:00" becomes "2030-05-01", the form that
// the calendar lookup parses and uses as its key. The assignee's name is kept apart from the id
// because the user record can be absent while the id is set.
AddStopsSheet::AddStopsSheet(state::Scope &scope, const DailyRoute &route, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _routeId(route.id)
    , _routeDate(route.routeDate.left(10))
    , _assignee(route.assignedTo)
    , _assigneeName(route.assignedUser ? std::optional(route.assignedUser->name) : std::nullopt)
    , _add(new ui::Button(QString()))
    , _area(new HolderArea(u"addStops"_s))
{
    setObjectName(u"addStopsSheet"_s);
    const AppLocalizations l10n = pageTexts(parent);
    auto *header = new QHBoxLayout;
    header->setContentsMargins(
        ui::theme().spacing.lg, 0, ui::theme().spacing.lg, ui::theme().spacing.sm);
    auto *title = new QLabel(texts::addStopsToRoute(l10n));
    title->setFont(ui::theme().font(ui::theme().text.titleLarge));
    header->addWidget(title, 1);
    _add->setObjectName(u"addStopsButton"_s);
    _add->setIconName(u"add"_s);
    connect(_add, &ui::Button::clicked, this, &AddStopsSheet::addSelected);
    header->addWidget(_add);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(header);
    _area->setCompact(true);
    layout->addWidget(_area, 1);
    // Gives the button its text and hides it, since nothing is ticked yet.
    refreshHeader();
    // The callback ignores the value it is given, because render() reads the provider itself.
    // Nothing else in the constructor asks for a render, so the first one depends on this callback
    // too.
    _activities = state::watch(_scope, availableActivitiesProvider(params()), this,
        [this](const auto &) { _renderSoon.request(); });
}

AddStopsSheet::~AddStopsSheet() = default;

ui::BottomSheet *AddStopsSheet::open(QWidget *context, state::Scope &scope, const DailyRoute &route)
{
    auto *content = new AddStopsSheet(scope, route, context);
    ui::BottomSheet *sheet = AppBottomSheet::build(context, content, kAddStopsShare, true);
    sheet->setDragRange(0.5, 0.95);
    // addSelected() emits finished only when no activity failed, so an accepted sheet means that
    // all the ticked ones went in.
    connect(content, &AddStopsSheet::finished, sheet, &QDialog::accept);
    sheet->open();
    return sheet;
}

// Watching, reading and retrying all take their key from here, so they address the same provider
// entry. Neither value changes after construction.
AvailableActivitiesParams AddStopsSheet::params() const
{
    return { .date = _routeDate, .assignedTo = _assignee };
}

void AddStopsSheet::setSelected(const QString &activityId, bool ticked)
{
    // Removing first keeps an id in the list at most once and puts a newly ticked one last. With A
    // and B ticked, unticking A and ticking it again gives B, A, and that is the order in which
    // addSelected() sends them.
    _selected.removeAll(activityId);
    if (ticked)
        _selected.append(activityId);
    refreshHeader();
}

// Has to run after each change of _selected or _adding, since the button shows both: the count in
// its text, hidden at zero, and disabled while stops are being added.
void AddStopsSheet::refreshHeader()
{
    const AppLocalizations l10n = pageTexts(this);
    _add->setText(texts::add(l10n) + u" ("_s + QString::number(_selected.size()) + u')');
    _add->setVisible(!_selected.isEmpty());
    _add->setEnabled(!_adding);
}

void AddStopsSheet::render()
{
    const auto activities = _scope.read(availableActivitiesProvider(params()));
    // Only a list that was fetched without error and is empty leads to the explanation. One still
    // loading or failed goes on to the holder area below, with the retry.
    if (activities.hasValue() && !activities.hasError() && activities.value().isEmpty()) {
        showNothingToAdd();
        return;
    }
    const auto retry = [this] { _scope.invalidate(availableActivitiesProvider(params())); };
    _area->show<QList<ScheduledActivity>>(activities, retry,
        [this](const QList<ScheduledActivity> &listed) { return buildList(listed); });
}

// Runs again on each render with a list to show, so whatever must outlast a rebuild has to be kept
// in the sheet and not in these widgets.
QWidget *AddStopsSheet::buildList(const QList<ScheduledActivity> &activities)
{
    const AppLocalizations l10n = pageTexts(this);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(ui::theme().spacing.lg, ui::theme().spacing.sm,
        ui::theme().spacing.lg, ui::theme().spacing.lg);
    column->setSpacing(ui::theme().spacing.sm);
    // A short-lived sheet: the company's types as they stand when it lists the activities.
    const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
    for (const ScheduledActivity &activity : activities) {
        auto *card = new ui::Card(ui::Card::Variant::Outlined);
        card->setObjectName(u"addStopsActivity"_s);
        auto *row = new QHBoxLayout;
        card->contentLayout()->addLayout(row);
        const QColor color = types.scheduledActivityColor(activity);
        auto *icon = new QLabel;
        icon->setPixmap(ui::icon(types.scheduledActivityIcon(activity), color, 24).pixmap(24, 24));
        row->addWidget(icon, 0, Qt::AlignTop);
        auto *lines = new QVBoxLayout;
        auto *title
            = new QLabel(activity.project ? activity.project->name() : texts::unknownProject(l10n));
        title->setObjectName(u"addStopsActivityTitle"_s);
        title->setFont(ui::theme().font(ui::theme().text.titleSmall));
        lines->addWidget(title);
        if (activity.project && activity.project->client)
            lines->addWidget(
                addStopsMutedLine(activity.project->client->name, u"addStopsClient"_s));
        auto *facts = new QHBoxLayout;
        facts->addWidget(new InfoChip({ .label = types.scheduledActivityTypeLabel(l10n, activity),
            .color = color,
            .compact = true }));
        if (activity.scheduledTime)
            facts->addWidget(addStopsMutedLine(*activity.scheduledTime, u"addStopsTime"_s));
        facts->addStretch(1);
        lines->addLayout(facts);
        if (activity.address && !activity.address->isEmpty()) {
            // The label gets its font first, because the text is then shortened to 420 pixels by
            // that label's own font metrics.
            auto *address = addStopsMutedLine(activity.fullAddress(), u"addStopsAddress"_s);
            address->setText(
                address->fontMetrics().elidedText(activity.fullAddress(), Qt::ElideRight, 420));
            lines->addWidget(address);
        }
        row->addLayout(lines, 1);
        auto *tick = new ui::Checkbox;
        tick->setObjectName(u"addStopsTick"_s);
        // Set before the signal is connected. Otherwise restoring a tick would call setSelected(),
        // which moves the id to the end and so changes the order of adding.
        tick->setCheckState(_selected.contains(activity.id) ? Qt::Checked : Qt::Unchecked);
        // The id is copied into the handler, because the activity belongs to a list that need not
        // exist any more when the user clicks.
        connect(tick, &ui::Checkbox::checkStateChanged, this,
            [this, id = activity.id](
                Qt::CheckState state) { setSelected(id, state == Qt::Checked); });
        row->addWidget(tick, 0, Qt::AlignVCenter);
        column->addWidget(card);
    }
    // Takes up the spare height, so that a few cards stay together at the top.
    column->addStretch(1);
    scroll->setWidget(list);
    return scroll;
}

void AddStopsSheet::showNothingToAdd()
{
    // The route's day is given for both dates, so the key covers that single day.
    const CalendarDataKey key = calendarDataKey({}, QDate::fromString(_routeDate, Qt::ISODate),
        QDate::fromString(_routeDate, Qt::ISODate), {});
    // The calendar is watched only once the available list has turned out empty. Later renders
    // find the subscription active and keep it, which is right because the key depends only on
    // _routeDate.
    if (!_day.active())
        _day = state::watch(_scope, calendarDataProvider(key), this,
            [this](const auto &) { _renderSoon.request(); });
    const auto retry = [this, key] { _scope.invalidate(calendarDataProvider(key)); };
    _area->show<CalendarDays>(_scope.read(calendarDataProvider(key)), retry,
        [this](const CalendarDays &days) { return buildNothingToAdd(days); });
}

// Reached only when no activity is available. If the day still holds an open one that the assignee
// works on, it must be in a route already; if not, there was nothing to offer. For a route of user
// 5, an open activity of user 5 gives the first text, while a completed one of user 5 or an open
// one of user 8 alone gives the second.
QWidget *AddStopsSheet::buildNothingToAdd(const CalendarDays &days)
{
    const AppLocalizations l10n = pageTexts(this);
    // A day without an entry gives an empty list and so ends in the text for no activities.
    const QList<ScheduledActivity> listed = days.value(_routeDate);
    const bool anyOpen
        = std::any_of(listed.begin(), listed.end(), [this](const ScheduledActivity &activity) {
              return isOpenActivity(activity) && (!_assignee || worksOn(activity, *_assignee));
          });
    EmptyStateOptions options;
    options.icon = u"event_available"_s;
    if (anyOpen) {
        options.title = texts::noAvailableActivities(l10n);
        options.message = texts::allActivitiesAssigned(l10n);
    } else {
        options.title = texts::noActivitiesScheduled(l10n);
        // The personal text needs the name as well as the id; a route whose assignee came without
        // a user record gets the general one.
        options.message = _assignee && _assigneeName
            ? texts::routeOwnerHasNoActivities(l10n, *_assigneeName)
            : texts::noActivitiesOnRouteDate(l10n);
    }
    auto *empty = new EmptyState(options);
    empty->setObjectName(anyOpen ? u"addStopsAllRouted"_s : u"addStopsNoneThatDay"_s);
    return empty;
}

void AddStopsSheet::addSelected()
{
    // A second click during a run would send the same activities again.
    if (_selected.isEmpty() || _adding)
        return;
    _adding = true;
    refreshHeader();
    const auto operations = _scope.read(dailyRoutesNotifierProvider);
    // The sheet can be closed and deleted while a request is under way, and this pointer then
    // turns null.
    QPointer<AddStopsSheet> self(this);
    // The ids and the route id are copied, so the loop needs nothing from the sheet while it
    // waits, and ticks changed meanwhile do not alter this run.
    runForOwner(this, [this, self, operations, ids = _selected, id = _routeId]() -> QCoro::Task<> {
        // One after another, in the order they were ticked, so the backend places them so.
        QStringList failed;
        for (const QString &activityId : ids) {
            // Each activity has its own try, so one failure does not stop the rest: of A, B and C
            // with B failing, C is still sent and only B is kept as failed.
            try {
                co_await operations->addStop(id, activityId);
            } catch (...) {
                failed.append(activityId);
            }
        }
        // From here on the code uses members, so it must stop if the sheet is gone.
        if (!self)
            co_return;
        // _adding stays true on this path, so a further click does nothing while the sheet closes.
        if (failed.isEmpty()) {
            emit finished();
            co_return;
        }
        // What did go in has left the list; what failed stays ticked to try again.
        _selected = failed;
        _adding = false;
        refreshHeader();
        // Builds the checkboxes again from the shortened _selected.
        _renderSoon.request();
        SnackBarHelper::showError(this, texts::routeStopsNotAdded(pageTexts(this), failed.size()));
    });
}
