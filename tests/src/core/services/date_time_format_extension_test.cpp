/*
 * Checks the wording of dates relative to a given "now", and short dates shown in a named time
 * zone. The relative tests fix the process's local zone with a guard, build a context from a
 * locale, and compare the text from `formatRelative` with the expected phrase. Several cases sit
 * near midnight or on days when the clocks change, where counting hours instead of calendar days
 * would give another answer. The zone test at the end takes a UTC instant and needs the zone
 * service initialised first.
 */
#include "core/services/date_time_format_extension.h"

#include "core/services/timezone_service.h"
#include "core/utils/time/clock_preference.h"
#include "src/core/utils/local_zone_guard.h"
#include "support/wait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace datetimeformatextensiontest {

struct RelativeCase {
    const char *name;
    const char *locale;
    const char *timeFormat;
    QDateTime dateTime; // local unless given in UTC
    // The furthest distance in days, ahead or behind, that is still put in words; beyond it a date
    // is shown.
    int nearDays;
    // A time of day to add after the day words. When it is empty or cannot be read, the day words
    // stand alone.
    QString timeString;
    QString expected;
};

// Noon on Wednesday 10 July 2024, local time in Madrid.
const QDateTime kNow(QDate(2024, 7, 10), QTime(12, 0));

QDateTime daysFromNow(int days)
{
    // The time is 15:30 while `kNow` is noon, so distances are never whole days. Two days back is
    // only 44.5 hours ago, which would be 1 if cut to full 24-hour steps, yet the expected text is
    // "2 days ago".
    return QDateTime(kNow.date().addDays(days), QTime(15, 30));
}

class RelativeText : public testing::TestWithParam<RelativeCase> { };

TEST_P(RelativeText, CountsLocalCalendarDays)
{
    const RelativeCase &c = GetParam();
    // Set before anything is formatted, since the local zone decides which calendar day an instant
    // falls on.
    const testsupport::LocalZoneGuard zone("Europe/Madrid");
    const DateFormatContext context(
        LocaleCode::parse(QString::fromLatin1(c.locale)), QString::fromLatin1(c.timeFormat));
    EXPECT_EQ(DateTimeFormatExtension::formatRelative(
                  c.dateTime, context, kNow, c.nearDays, c.timeString),
        c.expected);
}

// With 14 near days, day 14 is "In 14 days" and day 15 becomes "Jul 25"; a date in another year is
// written in full. The case at 23:30 UTC is 01:30 on 11 July in Madrid, hence "Tomorrow". In the
// time text "9:5" is padded to 09:05, seconds are dropped, and text without a colon or with a
// non-numeric hour is ignored. The 12-hour form has a narrow no-break space before PM. For "en-BR"
// the language alone picks the words.
INSTANTIATE_TEST_SUITE_P(Days, RelativeText,
    testing::Values(RelativeCase { "enToday", "en-US", "24h", daysFromNow(0), 14, {}, u"Today"_s },
        RelativeCase { "ptTomorrow", "pt-BR", "24h", daysFromNow(1), 14, {}, u"Amanhã"_s },
        RelativeCase { "esYesterday", "es-ES", "24h", daysFromNow(-1), 14, {}, u"Ayer"_s },
        RelativeCase { "enInThreeDays", "en-US", "24h", daysFromNow(3), 14, {}, u"In 3 days"_s },
        RelativeCase { "ptInThreeDays", "pt-BR", "24h", daysFromNow(3), 14, {}, u"Em 3 dias"_s },
        RelativeCase { "esInThreeDays", "es-ES", "24h", daysFromNow(3), 14, {}, u"En 3 días"_s },
        RelativeCase {
            "enFourteenAhead", "en-US", "24h", daysFromNow(14), 14, {}, u"In 14 days"_s },
        RelativeCase {
            "enFifteenAheadThisYear", "en-US", "24h", daysFromNow(15), 14, {}, u"Jul 25"_s },
        RelativeCase { "enNextYearIsFullDate", "en-US", "24h",
            QDateTime(QDate(2025, 1, 3), QTime(9, 0)), 14, {}, u"1/3/2025"_s },
        RelativeCase { "enTwoAgo", "en-US", "24h", daysFromNow(-2), 14, {}, u"2 days ago"_s },
        RelativeCase { "esTwoAgo", "es-ES", "24h", daysFromNow(-2), 14, {}, u"Hace 2 días"_s },
        RelativeCase { "ptTwoAgo", "pt-BR", "24h", daysFromNow(-2), 14, {}, u"Há 2 dias"_s },
        RelativeCase { "itTwoAgo", "it-IT", "24h", daysFromNow(-2), 14, {}, u"2 giorni fa"_s },
        RelativeCase {
            "itTomorrowAt", "it", "24h", daysFromNow(1), 14, u"9:5"_s, u"Domani alle 09:05"_s },
        RelativeCase {
            "enFourteenAgo", "en-US", "24h", daysFromNow(-14), 14, {}, u"14 days ago"_s },
        RelativeCase {
            "ptFifteenAgoIsDate", "pt-BR", "24h", daysFromNow(-15), 14, {}, u"25 de jun."_s },
        RelativeCase { "nearOneKeepsWords", "en-US", "24h", daysFromNow(1), 1, {}, u"Tomorrow"_s },
        RelativeCase {
            "nearOneTwoAheadIsDate", "en-US", "24h", daysFromNow(2), 1, {}, u"Jul 12"_s },
        RelativeCase {
            "countryPlaysNoPart", "en-BR", "24h", daysFromNow(5), 14, {}, u"In 5 days"_s },
        RelativeCase { "lateUtcEveningIsTomorrowLocally", "en-US", "24h",
            QDateTime(QDate(2024, 7, 10), QTime(23, 30), Qt::UTC), 14, {}, u"Tomorrow"_s },
        RelativeCase { "oneDigitTimeIsPadded", "en-US", "24h", daysFromNow(0), 14, u"9:5"_s,
            u"Today at 09:05"_s },
        RelativeCase { "twelveHourTime", "en-US", "12h", daysFromNow(0), 14, u"21:15"_s,
            u"Today at 9:15\u202fPM"_s },
        RelativeCase { "spanishAtForEveryHour", "es-ES", "24h", daysFromNow(0), 14, u"13:00"_s,
            u"Hoy a las 13:00"_s },
        RelativeCase { "portugueseAt", "pt-BR", "24h", daysFromNow(-1), 14, u"08:30:15"_s,
            u"Ontem às 08:30"_s },
        RelativeCase {
            "timeWithoutColon", "en-US", "24h", daysFromNow(0), 14, u"0930"_s, u"Today"_s },
        RelativeCase {
            "hourNotANumber", "en-US", "24h", daysFromNow(0), 14, u"ab:30"_s, u"Today"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RelativeTextDaylightSaving, TheDayAfterTheChangeIsTomorrow)
{
    const testsupport::LocalZoneGuard zone("America/New_York");
    const DateFormatContext context = DateFormatContext::fromLocale(LocaleCode::parse(u"en"_s));
    // 10 March 2024 has 23 hours in New York: 23.5 hours later is already the next day.
    const QDateTime now(QDate(2024, 3, 9), QTime(12, 0));
    // Cut to full 24-hour steps the distance would be 0 and read "Today", so the count has to come
    // from the two calendar dates.
    const QDateTime next(QDate(2024, 3, 10), QTime(12, 30));
    // The near-day limit and the time are left out here, so their defaults are used.
    EXPECT_EQ(DateTimeFormatExtension::formatRelative(next, context, now), u"Tomorrow"_s);
}

struct ChangeDayCase {
    const char *name;
    const char *zone;
    QDate day; // a day of 23 or 25 hours in `zone`
    QString timeString;
    QString expected;
};

class RelativeTimeOnChangeDay : public testing::TestWithParam<ChangeDayCase> { };

// The time text must be read as a wall-clock time, not added to midnight as a duration. On 10
// March 2024 in New York, 9 hours 5 minutes after midnight the clock shows 10:05, because an hour
// was skipped, but the text must say 09:05.
TEST_P(RelativeTimeOnChangeDay, ShowsTheTimeAsWritten)
{
    const ChangeDayCase &c = GetParam();
    const testsupport::LocalZoneGuard zone(c.zone);
    const DateFormatContext context = DateFormatContext::fromLocale(LocaleCode::parse(u"en"_s));
    // Both instants lie on the changed day itself, so the day part is "Today" throughout and only
    // the time can go wrong.
    const QDateTime now(c.day, QTime(12, 0));
    EXPECT_EQ(DateTimeFormatExtension::formatRelative(
                  QDateTime(c.day, QTime(15, 30)), context, now, 14, c.timeString),
        c.expected);
}

// The spring cases would come out an hour late and the autumn ones an hour early if durations were
// added. 01:30 in New York lies before the change at 02:00 and must not shift either. Hours beyond
// 23 wrap within the same day: 25:10 becomes 01:10 and the text still says "Today".
INSTANTIATE_TEST_SUITE_P(Zones, RelativeTimeOnChangeDay,
    testing::Values(ChangeDayCase { "newYorkSpring", "America/New_York", QDate(2024, 3, 10),
                        u"09:05"_s, u"Today at 09:05"_s },
        ChangeDayCase { "newYorkSpringBeforeChange", "America/New_York", QDate(2024, 3, 10),
            u"01:30"_s, u"Today at 01:30"_s },
        ChangeDayCase { "newYorkAutumn", "America/New_York", QDate(2024, 11, 3), u"08:05"_s,
            u"Today at 08:05"_s },
        ChangeDayCase {
            "madridSpring", "Europe/Madrid", QDate(2024, 3, 31), u"09:05"_s, u"Today at 09:05"_s },
        ChangeDayCase {
            "madridAutumn", "Europe/Madrid", QDate(2024, 10, 27), u"21:45"_s, u"Today at 21:45"_s },
        ChangeDayCase { "hoursPastTheDayCarryOver", "Europe/Madrid", QDate(2024, 10, 27),
            u"25:10"_s, u"Today at 01:10"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DateInZone, ShowsTheZonesWallClock)
{
    // The zone service is asynchronous to set up, so the test waits for it before the first zone
    // is named.
    testsupport::awaitTask(TimezoneService::initialize());
    const DateFormatContext context = DateFormatContext::fromLocale(LocaleCode::parse(u"en-US"_s));
    // Chicago is five hours behind UTC in July, so 02:30 on the 2nd is 21:30 on the 1st there.
    // Both the day and the hour must move. No local zone is fixed, as the named zone alone should
    // decide the result.
    const QDateTime instant(QDate(2024, 7, 2), QTime(2, 30), Qt::UTC);
    EXPECT_EQ(DateTimeFormatExtension::formatShortDateInTz(instant, context, u"America/Chicago"_s),
        u"Jul 1"_s);
    // This context writes the hour as 21:30 and not 9:30 PM, although the locale is en-US.
    EXPECT_EQ(
        DateTimeFormatExtension::formatShortDateTimeInTz(instant, context, u"America/Chicago"_s),
        u"Jul 1 21:30"_s);
}

} // namespace datetimeformatextensiontest
