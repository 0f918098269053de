/*
 * Shows one month by feeding a grid canvas from the calendar data of the month's whole visible
 * range. The constructor does all the wiring: the bar's and the canvas's signals are passed on as
 * the page's own, and the frame loads the days and hands them to a callback. The callback works
 * out the overdue ids and gives the canvas its days. People and salespeople are part of the data
 * key, so they change what is loaded; activity types are applied afterwards, to the loaded days.
 */
#include "presentation/features/calendar/widgets/calendar_month_page.h"

#include "core/providers/shared_state_providers.h"
#include "l10n/app_localizations.h"
#include "presentation/common/calendar/activity_type_lookup.h"
#include "presentation/common/calendar/calendar_data_provider.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/features/calendar/screens/calendar_periods.h"
#include "presentation/features/calendar/widgets/calendar_page_frame.h"
#include "presentation/features/calendar/widgets/calendar_period_nav_bar.h"
#include "presentation/features/calendar/widgets/calendar_week_page.h"
#include "presentation/features/calendar/widgets/month_grid_canvas.h"

#include "state/widgets.h"

#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

CalendarDataKey monthKey(QDate month, const CalendarFilters &filters)
{
    // The same range is worked out again when the days arrive; the two must agree, or the grid
    // would have cells whose days were not loaded.
    const CalendarRange range = calendarRangeFor(CalendarViewMode::Month, month);
    return calendarDataKey(filters.personIds, range.start, range.end, filters.salespersonIds);
}

} // namespace

CalendarMonthPage::CalendarMonthPage(state::Container &scope, QDate month, CalendarFilters filters,
    QWidget *viewModeButton, QWidget *parent)
    : QWidget(parent)
    , _month(month)
    , _filters(std::move(filters))
    , _canvas(new MonthGridCanvas)
    , _frame(new CalendarPageFrame(scope, _canvas, viewModeButton))
{
    setObjectName(u"calendarMonthPage"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_frame);
    connect(_frame->bar(), &CalendarPeriodNavBar::previousRequested, this,
        &CalendarMonthPage::previousPeriod);
    connect(
        _frame->bar(), &CalendarPeriodNavBar::nextRequested, this, &CalendarMonthPage::nextPeriod);
    connect(_canvas, &MonthGridCanvas::dayOpened, this, &CalendarMonthPage::dayOpened);
    // The callback can run inside this call when the days are at hand, so the canvas and the frame
    // are set up before it.
    _frame->watchDays(monthKey(month, _filters), [this, &scope](const CalendarDays &days) {
        const CalendarRange range = calendarRangeFor(CalendarViewMode::Month, _month);
        const auto clock = scope.read(appClockProvider);
        QSet<QString> overdue;
        for (const QList<ScheduledActivity> &day : days) {
            for (const ScheduledActivity &activity : day) {
                if (activity.isOverdue(*clock))
                    overdue.insert(activity.id);
            }
        }
        // `daysTo` counts the steps between two dates, so one is added to take in the last day: 30
        // June to 3 August is 34 steps and 35 cells, five whole weeks.
        _canvas->setDays(_month,
            calendarDays(days, range.start, int(range.start.daysTo(range.end)) + 1,
                _filters.typeKeys, userToday(scope)),
            overdue);
    });
    _types = state::watch(scope, activityTypeLookupProvider, this,
        [this](const ActivityTypeLookup &types) { _canvas->setActivityTypes(types); });
    // The texts are looked up through the widget, so the title waits for the next turn of the
    // event loop, when the page can already have been placed.
    QTimer::singleShot(0, this, [this] {
        _frame->bar()->setTitle(
            calendarDateText(AppLocalizations::of(this), _month, u"MMMMyyyy"_s));
    });
}
