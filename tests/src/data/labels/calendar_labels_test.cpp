/*
 * Checks the calendar's texts: time ranges on both clocks, the names of activity types and states,
 * and the types and distances of route stops. The time range cases switch a process-wide clock
 * setting before they format, so the order of setting and call matters, and the fixture puts the
 * setting back afterwards. The other tests pass their catalogue, unit and number locale as
 * arguments where the label depends on them.
 */
#include "data/labels/calendar_labels.h"

#include "l10n/app_localizations.h"
#include "ui/pickers/clock_format.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TimeRangeCase {
    const char *name;
    std::optional<QString> start;
    std::optional<QString> end;
    std::optional<qint64> duration;
    std::optional<QString> on24;
    std::optional<QString> on12;
};

class ActivityTimeRange : public testing::TestWithParam<TimeRangeCase> {
protected:
    // The clock setting outlives a test, and the last switch in the body is to 12 hours. Without
    // this reset, later tests in the same process would inherit that format.
    void TearDown() override { ui::setAlwaysUse24HourFormat(true); }
};

TEST_P(ActivityTimeRange, FollowsTheUsersClock)
{
    const auto &c = GetParam();
    ScheduledActivity activity;
    activity.scheduledTime = c.start;
    activity.endTime = c.end;
    activity.durationMinutes = c.duration;
    // Built from the same start and duration as the activity, so both formatters can be held to
    // one expected text.
    const RouteStopActivity stop { .scheduledTime = c.start, .durationMinutes = c.duration };
    ui::setAlwaysUse24HourFormat(true);
    EXPECT_EQ(activityTimeRange(activity), c.on24);
    // The stop built here carries no end time. A row such as endTimeWins, whose end of 23:00
    // overrides the 120 minutes, would expect a different range from it, so such rows skip this
    // check.
    if (!c.end) {
        EXPECT_EQ(routeStopTimeRange(stop), c.on24);
    }
    ui::setAlwaysUse24HourFormat(false);
    EXPECT_EQ(activityTimeRange(activity), c.on12);
}

// A missing end is worked out from the duration and wraps at midnight: 22:30 plus 120 minutes
// gives 00:30. With neither end nor duration the start stands alone, its seconds dropped. A start
// that cannot be read as a time, such as 9 or ab:cd, is shown unchanged on both clocks, and no
// start gives no text even when an end is present.
INSTANTIATE_TEST_SUITE_P(Clock, ActivityTimeRange,
    testing::Values(TimeRangeCase { "pastMidnight", u"22:30"_s, std::nullopt, 120,
                        u"22:30 - 00:30"_s, u"10:30 PM - 12:30 AM"_s },
        TimeRangeCase { "endTimeWins", u"22:30"_s, u"23:00"_s, 120, u"22:30 - 23:00"_s,
            u"10:30 PM - 11:00 PM"_s },
        TimeRangeCase { "withinTheHour", u"09:30"_s, std::nullopt, 45, u"09:30 - 10:15"_s,
            u"9:30 AM - 10:15 AM"_s },
        TimeRangeCase {
            "noon", u"12:15"_s, std::nullopt, 30, u"12:15 - 12:45"_s, u"12:15 PM - 12:45 PM"_s },
        TimeRangeCase {
            "secondsFollow", u"07:30:00"_s, std::nullopt, std::nullopt, u"07:30"_s, u"7:30 AM"_s },
        TimeRangeCase {
            "startOnly", u"09:00"_s, std::nullopt, std::nullopt, u"09:00"_s, u"9:00 AM"_s },
        TimeRangeCase { "noColon", u"9"_s, std::nullopt, 60, u"9"_s, u"9"_s },
        TimeRangeCase { "notAnHour", u"ab:cd"_s, std::nullopt, 60, u"ab:cd"_s, u"ab:cd"_s },
        TimeRangeCase { "noStart", std::nullopt, u"10:00"_s, 60, std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CalendarLabels, NameTypesStatesAndRoutesInTheCataloguesLanguage)
{
    const AppLocalizations english(u"en"_s);
    const AppLocalizations portuguese(u"pt"_s);
    EXPECT_EQ(activityTypeLabel(english, ScheduledActivityType::Template), u"Field measure"_s);
    EXPECT_EQ(activityTypeLabel(portuguese, ScheduledActivityType::Layout), u"Desenho"_s);
    EXPECT_EQ(activityTypeLabel(english, ScheduledActivityType::Pickup), u"Customer Pickup"_s);
    EXPECT_EQ(activityTypeLabel(english, ScheduledActivityType::Custom), u"Custom"_s);
    EXPECT_EQ(
        activityStatusLabel(english, ScheduledActivityStatus::AutoSchedule), u"Auto-Schedule"_s);
    EXPECT_EQ(
        activityStatusLabel(portuguese, ScheduledActivityStatus::InProgress), u"Em andamento"_s);
    EXPECT_EQ(activityCurrentStateLabel(english, ActivityCurrentState::OnSite), u"On Site"_s);
    EXPECT_EQ(activityCurrentStateLabel(english, ActivityCurrentState::Overdue), u"Overdue"_s);
    EXPECT_EQ(
        activityCurrentStateLabel(english, ActivityCurrentState::Unconfirmed), u"Unconfirmed"_s);
    // The route status label takes no catalogue, unlike the activity labels above.
    EXPECT_EQ(dailyRouteStatusLabel(DailyRouteStatus::Draft), u"Draft"_s);
    EXPECT_EQ(dailyRouteStatusLabel(DailyRouteStatus::InProgress), u"In Progress"_s);
}

// A route stop names its kind from the catalogue, the company's own kinds by their names.
TEST(RouteStopLabels, TypesAndDistancesAsTheUserReadsThem)
{
    const AppLocalizations en(u"en"_s);
    const AppLocalizations pt(u"pt"_s, u"BR"_s);
    const struct {
        const char *type;
        // The company's name for its own kind. When it is missing and the type is not a built-in
        // one, the raw type is shown, as in the last row.
        std::optional<QString> companyName;
        const AppLocalizations *l10n;
        QString shown;
    } types[] = {
        { "template", std::nullopt, &en, u"Field measure"_s },
        { "delivery", std::nullopt, &pt, u"Entrega"_s },
        { "install", std::nullopt, &pt, u"Instalação"_s },
        { "cabinet_check", u"Cabinet check"_s, &en, u"Cabinet check"_s },
        { "cabinet_check", std::nullopt, &en, u"cabinet_check"_s },
    };
    for (const auto &c : types) {
        SCOPED_TRACE(c.type);
        const RouteStopActivity stop { .type = QString::fromLatin1(c.type),
            .typeLabel = c.companyName };
        EXPECT_EQ(routeStopTypeLabel(*c.l10n, stop), c.shown);
    }

    // Metres become kilometres or miles with one decimal: 5600 / 1609.344 is about 3.48, shown as
    // 3.5 mi. The locale sets the decimal mark, hence 5,6 km for Brazil. Zero reads 0 ft in the
    // imperial form, and an unknown distance gives no text.
    const struct {
        std::optional<qint64> meters;
        bool metric;
        std::optional<QString> shown;
        QLocale numbers = QLocale(QLocale::English);
    } distances[] = {
        { 5600, true, u"5.6 km"_s },
        { 5600, true, u"5,6 km"_s, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        { 5600, false, u"3.5 mi"_s },
        { 870, false, u"0.5 mi"_s },
        { 0, false, u"0 ft"_s },
        { std::nullopt, false, std::nullopt },
    };
    for (const auto &c : distances) {
        // -1 stands for an unknown distance in the failure trace and is not passed to the
        // formatter.
        SCOPED_TRACE(c.meters.value_or(-1));
        EXPECT_EQ(routeDistanceText(c.meters, c.metric, c.numbers), c.shown);
    }
}

} // namespace
