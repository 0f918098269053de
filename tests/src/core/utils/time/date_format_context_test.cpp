/*
 * Checks the date and time texts that a DateFormatContext writes for a language and a clock
 * setting. The table formats one fixed afternoon through each context method in English,
 * Portuguese and Spanish; the later tests cover the fixed backend form, the ways to build a
 * context and the chat stamp. A context gets its clock either from a settings text or, through
 * fromLocale, from the shared ClockPreference flag, so a test that turns the flag on has to turn
 * it off again.
 */
#include "core/utils/time/date_format_context.h"

#include "core/utils/time/clock_preference.h"
#include "src/core/utils/local_zone_guard.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace dateformatcontexttest {

using Format = std::function<QString(const DateFormatContext &, const QDateTime &)>;

struct SkeletonCase {
    const char *name;
    const char *locale;
    const char *timeFormat;
    Format format;
    QString expected;
};

// Monday 1 July 2024, 14:05, wherever the test runs: the fields are formatted as they stand.
const QDateTime kAfternoon(QDate(2024, 7, 1), QTime(14, 5), Qt::UTC);

class DateSkeletons : public testing::TestWithParam<SkeletonCase> { };

TEST_P(DateSkeletons, FollowTheLanguagesOwnPatterns)
{
    const SkeletonCase &c = GetParam();
    // The clock comes from the row's own text, so this test leaves the shared flag alone.
    const DateFormatContext context(
        LocaleCode::parse(QString::fromLatin1(c.locale)), QString::fromLatin1(c.timeFormat));
    EXPECT_EQ(c.format(context, kAfternoon), c.expected);
}

// std::function calls a member pointer with its first argument as the object, so c.format(context,
// kAfternoon) runs the method on that context.
const Format kDate = &DateFormatContext::formatDate;
const Format kShort = &DateFormatContext::formatShortDate;
const Format kFull = &DateFormatContext::formatFullDate;
const Format kDay = &DateFormatContext::formatDayOfMonth;
const Format kWeekday = &DateFormatContext::formatWeekdayShort;
const Format kTime = &DateFormatContext::formatTime;
const Format kDateTime = &DateFormatContext::formatDateTime;
const Format kShortWithTime = &DateFormatContext::formatShortDateWithTime;

// The 12h setting changes the text only in the en-US rows: 14:05 becomes 2:05 PM there and stays
// 14:05 in pt-BR and es-ES. The blank before PM is U+202F, a narrow no-break space, so an ordinary
// blank would not match. A date with a time is the date text, one ordinary blank and the time
// text.
INSTANTIATE_TEST_SUITE_P(Languages, DateSkeletons,
    testing::Values(SkeletonCase { "enDate", "en-US", "24h", kDate, u"7/1/2024"_s },
        SkeletonCase { "enShort", "en-US", "24h", kShort, u"Jul 1"_s },
        SkeletonCase { "enFull", "en-US", "24h", kFull, u"Monday, July 1, 2024"_s },
        SkeletonCase { "enDay", "en-US", "24h", kDay, u"1"_s },
        SkeletonCase { "enWeekday", "en-US", "24h", kWeekday, u"Mon"_s },
        SkeletonCase { "enTime24", "en-US", "24h", kTime, u"14:05"_s },
        SkeletonCase { "enTime12", "en-US", "12h", kTime, u"2:05\u202fPM"_s },
        SkeletonCase { "enDateTime", "en-US", "24h", kDateTime, u"7/1/2024 14:05"_s },
        SkeletonCase {
            "enShortWithTime12", "en-US", "12h", kShortWithTime, u"Jul 1 2:05\u202fPM"_s },
        SkeletonCase { "ptDate", "pt-BR", "24h", kDate, u"01/07/2024"_s },
        SkeletonCase { "ptShort", "pt-BR", "24h", kShort, u"1 de jul."_s },
        SkeletonCase { "ptFull", "pt-BR", "24h", kFull, u"segunda-feira, 1 de julho de 2024"_s },
        SkeletonCase { "ptDay", "pt-BR", "24h", kDay, u"1"_s },
        SkeletonCase { "ptWeekday", "pt-BR", "24h", kWeekday, u"seg."_s },
        SkeletonCase { "ptTime24", "pt-BR", "24h", kTime, u"14:05"_s },
        SkeletonCase { "ptTime12", "pt-BR", "12h", kTime, u"14:05"_s },
        SkeletonCase { "ptDateTime", "pt-BR", "24h", kDateTime, u"01/07/2024 14:05"_s },
        SkeletonCase { "esDate", "es-ES", "24h", kDate, u"1/7/2024"_s },
        SkeletonCase { "esShort", "es-ES", "24h", kShort, u"1 jul"_s },
        SkeletonCase { "esFull", "es-ES", "24h", kFull, u"lunes, 1 de julio de 2024"_s },
        SkeletonCase { "esDay", "es-ES", "24h", kDay, u"1"_s },
        SkeletonCase { "esWeekday", "es-ES", "24h", kWeekday, u"lun"_s },
        SkeletonCase { "esTime24", "es-ES", "24h", kTime, u"14:05"_s },
        SkeletonCase { "esTime12", "es-ES", "12h", kTime, u"14:05"_s },
        SkeletonCase { "esShortWithTime", "es-ES", "24h", kShortWithTime, u"1 jul 14:05"_s },
        SkeletonCase { "otherClockTextIs24h", "en-US", "12H", kTime, u"14:05"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DateFormatContextApi, TheBackendFormIsFixedWhateverTheLanguage)
{
    // A year below 1000 is padded to four digits, and a time one minute before midnight must not
    // move the day.
    const QDateTime early(QDate(987, 3, 4), QTime(23, 59), Qt::UTC);
    EXPECT_EQ(DateFormatContext::formatForApi(early), u"0987-03-04"_s);
    EXPECT_EQ(DateFormatContext::formatForApi(kAfternoon), u"2024-07-01"_s);
}

// fromSettings accepts this local type, so it is a template that needs no more of the settings
// than these two members.
struct FakeSettings {
    QString locale;
    QString timeFormat;
};

TEST(DateFormatContextConstruction, SettingsGiveTheirLanguageAndClock)
{
    const LocaleCode fallback = LocaleCode::parse(u"es-ES"_s);
    // Without settings the fallback gives the language, and the clock is 24h.
    const DateFormatContext none
        = DateFormatContext::fromSettings(std::optional<FakeSettings> {}, fallback);
    EXPECT_EQ(none.languageTag(), u"es-ES"_s);
    EXPECT_EQ(none.timeFormat(), u"24h"_s);

    const DateFormatContext chosen = DateFormatContext::fromSettings(
        std::optional(FakeSettings { u"pt-BR"_s, u"12h"_s }), fallback);
    // The context reports the chosen clock even in pt-BR, where the table shows that times are
    // still written as 14:05.
    EXPECT_EQ(chosen.languageTag(), u"pt-BR"_s);
    EXPECT_TRUE(chosen.uses12HourClock());

    // The two contexts differ only in the flag's value when they are made.
    ClockPreference::setUse12HourClock(true);
    EXPECT_TRUE(DateFormatContext::fromLocale(fallback).uses12HourClock());
    ClockPreference::setUse12HourClock(false);
    EXPECT_FALSE(DateFormatContext::fromLocale(fallback).uses12HourClock());
}

TEST(DateFormatContextChat, TodayShowsTheTimeAloneOtherDaysTheDateToo)
{
    // Pins the zone to UTC-3, so 23:59 on 1 July is 02:59 UTC on 2 July. Comparing days in UTC
    // would take that message for one of today and drop its date.
    const testsupport::LocalZoneGuard zone("America/Sao_Paulo");
    // Takes the clock from the shared flag, so the 24-hour texts below rely on other tests having
    // left it false.
    const DateFormatContext context = DateFormatContext::fromLocale(LocaleCode::parse(u"en-US"_s));
    const QDateTime now(QDate(2024, 7, 2), QTime(10, 0));
    // 23:59 local yesterday is already today in UTC.
    const QDateTime lateYesterday = QDateTime(QDate(2024, 7, 1), QTime(23, 59)).toUTC();
    EXPECT_EQ(context.formatChatStamp(lateYesterday, now), u"Jul 1 23:59"_s);
    // 03:01 UTC, which must be shown in local time as 00:01.
    const QDateTime earlyToday = QDateTime(QDate(2024, 7, 2), QTime(0, 1)).toUTC();
    EXPECT_EQ(context.formatChatStamp(earlyToday, now), u"00:01"_s);
}

} // namespace dateformatcontexttest
