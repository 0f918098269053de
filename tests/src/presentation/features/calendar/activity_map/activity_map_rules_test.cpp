/*
 * Checks which calendar activities reach the map, how the map frames them, and how its link
 * carries a period and filters. The selection is tested on two calendar days that mix usable and
 * unusable places. The view is worked out from the points alone. The link tests write arguments
 * into a location and read them back through a container, which supplies the clock and the
 * company's zone when the link lacks its days.
 */
#include "presentation/features/calendar/activity_map/activity_map_link.h"
#include "presentation/features/calendar/activity_map/activity_map_rules.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/timezone_service.h"
#include "core/utils/time/app_clock.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/features/calendar/widgets/calendar_filters.h"

#include "state/container.h"

#include "support/wait.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The fields are the inside of a JSON object without braces, joined to a fixed company and day. A
// type or status goes in as raw text, so a key's letter case is kept.
ScheduledActivity onMap(const std::string &fields)
{
    return ScheduledActivity::fromJson(nlohmann::ordered_json::parse(
        R"({"company_id":"c","scheduled_date":"2026-05-04",)" + fields + "}"));
}

QStringList mapIdsOf(const QList<ScheduledActivity> &activities)
{
    QStringList ids;
    for (const ScheduledActivity &activity : activities)
        ids.append(activity.id);
    return ids;
}

TEST(MappableActivities, CancelledNeverTypeFilterExactGroupLowerCasedPlaceOrAddress)
{
    // Coordinates or an address are enough to be placed. Cancelled work is left out despite its
    // address, a latitude alone is no position, and an address of blanks is no address. The
    // Delivery type keeps its capital letter to tell exact from lower-cased comparison.
    const CalendarDays days {
        { u"2026-05-04"_s,
            { onMap(R"("id":"install","type":"install","latitude":1.0,"longitude":2.0)"),
                onMap(R"("id":"off","type":"install","status":"cancelled","address":"A St")"),
                onMap(R"("id":"bare","type":"install","latitude":1.0)"),
                onMap(R"("id":"blank","type":"repair","address":"   ")") } },
        { u"2026-05-05"_s,
            { onMap(R"("id":"measure","type":"measurement","address":"B St")"),
                onMap(R"("id":"custom","type":"Delivery","address":"C St")"),
                onMap(R"("id":"estimate","type":"estimate","address":"D St")") } },
    };
    struct Case {
        const char *name;
        QSet<QString> types;
        ActivityMapGroup group;
        QStringList ids;
    };
    // An empty set of types filters nothing. Delivery belongs to field work because the group
    // lower-cases the key, while the filter for delivery misses it. With both set an activity must
    // pass both: the estimate passes the filter but is not field work.
    const QList<Case> cases {
        { "everything", {}, ActivityMapGroup::all,
            { u"install"_s, u"measure"_s, u"custom"_s, u"estimate"_s } },
        { "measuring names measurement too", {}, ActivityMapGroup::measuring,
            { u"measure"_s, u"estimate"_s } },
        { "field work lower-cases the key", {}, ActivityMapGroup::fieldWork,
            { u"install"_s, u"custom"_s } },
        { "the type filter compares exactly", { u"delivery"_s }, ActivityMapGroup::all, {} },
        { "the custom key as written", { u"Delivery"_s }, ActivityMapGroup::all, { u"custom"_s } },
        { "filter and group together", { u"install"_s, u"estimate"_s }, ActivityMapGroup::fieldWork,
            { u"install"_s } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mapIdsOf(mappableActivities(days, c.types, c.group)), c.ids);
    }
}

TEST(ActivityMapView, ZoomBySpanAndCentreOfTheBounds)
{
    struct Case {
        double span;
        double zoom;
    };
    // A span on a limit takes the wider view: 0.019 still gives 13 and 0.02 gives 11, just as 3.9
    // gives 6.5 and 4 gives 5.
    for (const Case &c : QList<Case> { { 0, 13 }, { 0.019, 13 }, { 0.02, 11 }, { 0.3, 9.5 },
             { 1.0, 8 }, { 3.9, 6.5 }, { 4, 5 }, { 20, 5 } }) {
        SCOPED_TRACE(c.span);
        EXPECT_EQ(activityMapZoom(c.span), c.zoom);
    }
    // The latitudes lie 0.4 apart and the longitudes 0.1. The centre is the middle of each range,
    // -23.2 and -46.05.
    const ActivityMapView view = activityMapView({ { -23.0, -46.0 }, { -23.4, -46.1 } });
    EXPECT_DOUBLE_EQ(view.center.latitude, -23.2);
    EXPECT_DOUBLE_EQ(view.center.longitude, -46.05);
    EXPECT_EQ(view.zoom, 9.5);
    // A single point has no span and gets the closest zoom of the table above.
    EXPECT_EQ(activityMapView({ { 5, 6 } }).zoom, 13);
}

TEST(ActivityMapLink, CarriesThePeriodAndFiltersWhateverTheirCharacters)
{
    CalendarFilters filters;
    // The second key contains an ampersand and a comma, characters that would split a query or a
    // list if they went into the link unescaped.
    filters.typeKeys = { u"install"_s, u"a&b,c"_s };
    filters.personIds = { u"7"_s, u"9"_s };
    filters.salespersonIds = { u"3"_s };
    const QLocale english(QLocale::English);
    state::Container container;
    struct Case {
        CalendarViewMode mode;
        QDate start;
        QDate end;
    };
    const QDate focused(2026, 5, 13); // a Wednesday
    // Both ends belong to the period: a day starts and ends on itself, May runs from the 1st to
    // the 31st, and a week ends six days after its start.
    for (const Case &c : { Case { CalendarViewMode::Day, focused, focused },
             Case { CalendarViewMode::Month, QDate(2026, 5, 1), QDate(2026, 5, 31) },
             Case { CalendarViewMode::Week, calendarWeekStart(focused),
                 calendarWeekStart(focused).addDays(6) } }) {
        const ActivityMapArgs args = activityMapArgsFor(c.mode, focused, filters, english);
        EXPECT_EQ(args.start, c.start);
        EXPECT_EQ(args.end, c.end);
        // The link is read back as a URL, so each value has to survive the escaping and the
        // parsing. It names its own days, so the container needs no clock here.
        const ActivityMapArgs back = activityMapArgsOf(QUrl(activityMapLocation(args)), container);
        EXPECT_EQ(back.start, c.start);
        EXPECT_EQ(back.end, c.end);
        EXPECT_EQ(back.periodLabel, args.periodLabel);
        EXPECT_EQ(back.typeFilter, filters.typeKeys);
        // The salespeople stay on the calendar.
        EXPECT_EQ(back.assignedUserIds, filters.personIds);
    }
    EXPECT_EQ(activityMapArgsFor(CalendarViewMode::Month, focused, filters, english).periodLabel,
        u"May 2026"_s);
}

// A link without its days opens on the user's today: late on a Thursday evening in Chicago,
// whatever day this machine's clock reads.
TEST(ActivityMapLink, WithoutItsDaysOpensOnTheUsersToday)
{
    // Waited for before the link is read, since today has to be worked out in a named zone.
    testsupport::awaitTask(TimezoneService::initialize());
    state::Container container;
    // 04:30 UTC on 6 November is 22:30 on the 5th in Chicago, six hours behind at that time of
    // year. Taking the UTC day would give the 6th and fail.
    container.overrideWithValue(appClockProvider,
        std::shared_ptr<const AppClock>(std::make_shared<ManualClock>(
            QDateTime::fromString(u"2026-11-06T04:30:00Z"_s, Qt::ISODate))));
    container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
    // Days that cannot be read count as missing: one is a word, the other a 30 February. Both ends
    // then fall back to today.
    for (const char *link : { "/calendar/map", "/calendar/map?start=soon&end=2026-02-30" }) {
        SCOPED_TRACE(link);
        const ActivityMapArgs args = activityMapArgsOf(QUrl(QString::fromUtf8(link)), container);
        EXPECT_EQ(args.start, QDate(2026, 11, 5));
        EXPECT_EQ(args.end, QDate(2026, 11, 5));
    }
}

} // namespace
