/*
 * Checks how hours and minutes turn into clock text under the shared 12-hour flag of
 * ClockPreference, and which settings text switches that flag on. A table row holds the flag
 * value, a formatting call to run later and the text it must give; the test sets the flag, runs
 * the call and compares. The flag is static state that outlasts a test, so both tests end with it
 * off.
 */
#include "core/utils/time/clock_preference.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace clockpreferencetest {

struct ClockCase {
    const char *name;
    bool twelveHour;
    // Runs only after the flag is set; text formatted while the table is built would ignore the
    // row's flag.
    testsupport::CaseCall<QString()> format;
    QString expected;
};

class ClockTexts : public testing::TestWithParam<ClockCase> { };

TEST_P(ClockTexts, FollowTheFlag)
{
    const ClockCase &c = GetParam();
    ClockPreference::setUse12HourClock(c.twelveHour);
    EXPECT_EQ(c.format(), c.expected);
    // EXPECT_EQ does not leave the test on a mismatch, so this reset is reached even then.
    ClockPreference::setUse12HourClock(false);
}

std::function<QString()> parts(int hour, int minute)
{
    return [=] { return ClockPreference::fromParts(hour, minute); };
}

std::function<QString()> hm(const QString &text)
{
    // Copies the text, since the table's temporary is gone when the call runs.
    return [=] { return ClockPreference::hm(text); };
}

std::function<QString()> hourLabel(int hour)
{
    return [=] { return ClockPreference::hourLabel(hour); };
}

INSTANTIATE_TEST_SUITE_P(Values, ClockTexts,
    testing::Values(ClockCase { "midnightIsTwelveAm", true, parts(0, 5), u"12:05 AM"_s },
        ClockCase { "noonIsTwelvePm", true, parts(12, 0), u"12:00 PM"_s },
        ClockCase { "afternoonUnpadded", true, parts(13, 7), u"1:07 PM"_s },
        ClockCase { "twentyFourPadded", false, parts(9, 5), u"09:05"_s },
        ClockCase { "secondsIgnored", false, hm(u"7:30:59"_s), u"07:30"_s },
        ClockCase { "hmTwelveHour", true, hm(u"18:45"_s), u"6:45 PM"_s },
        ClockCase { "noColonUnchanged", false, hm(u"0730"_s), u"0730"_s },
        ClockCase { "notANumberUnchanged", true, hm(u"7:xx"_s), u"7:xx"_s },
        ClockCase { "hourRowMidnight12h", true, hourLabel(0), u"12 AM"_s },
        ClockCase { "hourRowAfternoon12h", true, hourLabel(15), u"3 PM"_s },
        ClockCase { "hourRowMidnight24h", false, hourLabel(0), u"00:00"_s },
        ClockCase { "hourRowMorning24h", false, hourLabel(7), u"07:00"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ClockPreferenceSync, OnlyTwelveHourTextTurnsItOn)
{
    ClockPreference::syncFromTimeFormat(u"12h"_s);
    EXPECT_TRUE(ClockPreference::use12HourClock());
    // Case counts: "12H" turns the flag off again.
    ClockPreference::syncFromTimeFormat(u"12H"_s);
    EXPECT_FALSE(ClockPreference::use12HourClock());
}

} // namespace clockpreferencetest
