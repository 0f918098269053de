/*
 * Shows one day's activities as a dashboard card, with the day held as an offset from today. Every
 * change goes one way: setOffset stores the offset, watchDay replaces the subscription for that
 * day's calendar, and the subscription's callback calls render. Render then throws away the
 * switcher and the list and builds both anew from the offset and from what the providers hold at
 * that moment. The activity types have a subscription of their own that leads to the same render.
 * The callbacks ignore the value they are handed, because the build methods read it again through
 * the scope.
 */
#include "presentation/features/dashboard/agenda/dashboard_today_agenda.h"

#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/calendar_data_provider.h"
#include "presentation/common/calendar/forms/create_activity_dialog.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/settings/user_units.h"
#include "presentation/features/dashboard/agenda/agenda_activity_tile.h"
#include "presentation/features/dashboard/agenda/agenda_day.h"
#include "presentation/features/dashboard/parts/dashboard_navigation.h"
#include "presentation/features/dashboard/parts/dashboard_section.h"
#include "presentation/features/dashboard/parts/dashboard_section_bodies.h"

#include "state/widgets.h"
#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/buttons/segmented_button.h"
#include "ui/theme.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace { } // namespace

// The order here matters: render uses _section and the layout of _content, and a watch may call it
// at once, so both must be in place before watchDay runs.
DashboardTodayAgenda::DashboardTodayAgenda(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _section(nullptr)
    , _content(new QWidget)
{
    setObjectName(u"dashboardTodayAgenda"_s);
    DashboardSectionOptions options { .icon = u"today"_s,
        .iconColor = argb(fixedcolors::kBlue500),
        .onViewAll = [this] { openFromDashboard(this, locationOf(routeids::calendar)); },
        .viewAllLabel = texts::viewCalendar(pageTexts(this)) };
    // The options are completed before the section is made, since it receives them in its
    // constructor. Without the right to manage the calendar, onAdd stays unset.
    if (signedInMay(_scope, u"calendar.manage"_s)) {
        options.onAdd = [this] { runForOwner(this, [this] { return createActivity(); }); };
        options.addTooltip = texts::newActivity(pageTexts(this));
    }
    _section = new DashboardSection(scope, DashboardCardId::todaysAgenda, options, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_section);
    auto *column = new QVBoxLayout(_content);
    column->setContentsMargins({});
    column->setSpacing(ui::theme().spacing.sm);
    _section->setBody(_content);
    watchDay();
    _types = state::watch(
        _scope, activityTypeLookupProvider, this, [this](const auto &) { render(); });
}

// Reads the clock on every call, so the day is counted from the current date. With today at 10
// March and an offset of -1 it is 9 March.
QDate DashboardTodayAgenda::shownDay() const
{
    return agendaDay(_scope.read(appClockProvider)->now().date(), _offset);
}

// Builds a fresh row that reflects _offset. It comes back without a parent and gets one when
// render adds it to the column.
QWidget *DashboardTodayAgenda::buildSwitcher()
{
    auto *switcher = new QWidget;
    switcher->setObjectName(u"agendaSwitcher"_s);
    auto *row = new QHBoxLayout(switcher);
    row->setContentsMargins({});
    row->setSpacing(ui::theme().spacing.xs);
    auto *previous = new ui::IconButton(u"chevron_left"_s);
    previous->setObjectName(u"agendaPreviousDay"_s);
    previous->setToolTip(texts::yesterday(pageTexts(this)));
    connect(previous, &ui::IconButton::clicked, this, [this] { setOffset(_offset - 1); });
    row->addWidget(previous);
    auto *segments = new ui::SegmentedButton;
    segments->setObjectName(u"agendaSegments"_s);
    segments->setShowsSelectedIcon(false);
    const AppLocalizations l10n = pageTexts(this);
    segments->addSegment(texts::today(l10n));
    segments->addSegment(texts::tomorrow(l10n));
    const std::optional<int> segment = agendaSegment(_offset);
    // An offset outside the two segments leaves neither selected: at 3 the set is empty and the
    // day label tells which day is shown. The selection is made before the signal is connected, so
    // setting it up can't call setOffset.
    segments->setSelected(segment ? QSet<int> { *segment } : QSet<int> {});
    connect(
        segments, &ui::SegmentedButton::selectionChanged, this, [this](const QSet<int> &chosen) {
            // Segment indexes double as offsets, 0 for today and 1 for tomorrow. An empty
            // selection or a click on the day already shown changes nothing.
            if (chosen.size() == 1 && *chosen.begin() != _offset)
                setOffset(*chosen.begin());
        });
    row->addWidget(segments);
    const QString day = agendaDayLabel(_offset, shownDay(), pageTexts(this));
    if (!day.isEmpty()) {
        auto *label = new QLabel(day);
        label->setObjectName(u"agendaDayLabel"_s);
        label->setFont(ui::theme().font(ui::theme().text.bodySmall.withWeight(600)));
        row->addWidget(label);
    }
    auto *next = new ui::IconButton(u"chevron_right"_s);
    next->setObjectName(u"agendaNextDay"_s);
    connect(next, &ui::IconButton::clicked, this, [this] { setOffset(_offset + 1); });
    row->addWidget(next);
    return switcher;
}

// The offset must be stored before watchDay, which derives its calendar key from it. An unchanged
// offset returns early and keeps the present subscription and widgets.
void DashboardTodayAgenda::setOffset(int offset)
{
    if (offset == _offset)
        return;
    _offset = offset;
    watchDay();
}

void DashboardTodayAgenda::watchDay()
{
    _day = state::watch(_scope, calendarDataProvider(agendaCalendarKey(shownDay())), this,
        [this](const auto &) { render(); });
}

void DashboardTodayAgenda::render()
{
    _section->setTitle(texts::todaysAgenda(pageTexts(this)));
    // Rebuilt whole: the switcher may be running the click that asked for the new day.
    for (QWidget *old : { _switcher, _activities }) {
        if (old) {
            _content->layout()->removeWidget(old);
            // Deletion waits for the event loop, so the old widget is hidden now; otherwise it
            // could stay visible beside its replacement until then.
            old->hide();
            old->deleteLater();
        }
    }
    _switcher = buildSwitcher();
    _activities = buildActivities();
    // The cast holds because the constructor gave _content a QVBoxLayout. The box type is needed
    // for the stretch and alignment arguments.
    auto *column = static_cast<QVBoxLayout *>(_content->layout());
    column->addWidget(_switcher, 0, Qt::AlignHCenter);
    column->addWidget(_activities);
}

QWidget *DashboardTodayAgenda::buildActivities()
{
    const AppLocalizations l10n = pageTexts(this);
    const auto days = _scope.read(calendarDataProvider(agendaCalendarKey(shownDay())));
    // Loading shows only when there is nothing good to keep: no value yet, or a new try after an
    // error. A refresh over a good value leaves the old list on screen.
    if (days.isLoading() && (!days.hasValue() || days.hasError()))
        return dashboardLoadingBody();
    if (days.hasError()) {
        // The key is worked out when the retry is pressed, so it follows the day shown then.
        const auto retry
            = [this] { _scope.invalidate(calendarDataProvider(agendaCalendarKey(shownDay()))); };
        return dashboardFailureBody(u"agenda"_s, retry, days.error());
    }
    const QList<ScheduledActivity> activities = agendaActivities(days.valueOr({}), shownDay());
    if (activities.isEmpty())
        return dashboardEmptyBody(u"event_available"_s, texts::noActivitiesScheduled(l10n));
    const ActivityTypeLookup types = _scope.read(activityTypeLookupProvider);
    const bool metric = usesMetric(_scope);
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins({});
    column->setSpacing(0);
    for (const ScheduledActivity &activity : activities.mid(0, kAgendaShown)) {
        // The location is copied into the click callback, because the callback outlives this
        // loop's activity.
        const QString location = locationOf(routeids::calendarActivity, { { u"id", activity.id } });
        column->addWidget(new AgendaActivityTile(activity, types.scheduledActivityColor(activity),
            l10n, metric, [this, location] { openFromDashboard(this, location); }));
    }
    // With 14 activities the list has 10 tiles and the button counts the other 4; with exactly 10
    // there is no button.
    if (activities.size() > kAgendaShown) {
        auto *more = new ui::Button(
            texts::viewAll(l10n, int(activities.size()) - kAgendaShown), ui::Button::Variant::Text);
        more->setObjectName(u"agendaViewMore"_s);
        connect(more, &ui::Button::clicked, this,
            [this] { openFromDashboard(this, locationOf(routeids::calendar)); });
        column->addWidget(more, 0, Qt::AlignLeft);
    }
    return list;
}

// The dialog opens on the day shown when the coroutine starts. Its arguments live in the
// coroutine's frame, so they last until the awaited dialog is done.
QCoro::Task<> DashboardTodayAgenda::createActivity()
{
    CreateActivityDialogArgs args;
    args.initialDate = shownDay();
    co_await showCreateActivityDialog(this, _scope, args);
}

// Texts are copied into the widgets as they are built, so a new locale needs a render to reach the
// title, the switcher and the list.
void DashboardTodayAgenda::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LocaleChange)
        render();
    QWidget::changeEvent(event);
}
