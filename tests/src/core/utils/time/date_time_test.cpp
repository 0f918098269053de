/*
 * Checks that DateTime reads ISO 8601 text to the microsecond, writes it back and places text
 * without a zone by the local zone. A value is an instant in microseconds since 1970 together with
 * a flag that tells UTC from local time, and both take part in equality. The table goes from text
 * to value to text and back to a value; the single tests then cover the ends of the calendar,
 * instants before 1970 and changes of the local zone. Tests whose numbers depend on a zone set it
 * through LocalZoneGuard.
 */
#include "core/utils/time/date_time.h"

#include "src/core/utils/local_zone_guard.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct ParseCase {
    const char *name;
    const char *text;
    std::optional<const char *> written; // empty: the text is no date-time
};

class DateTimeParse : public testing::TestWithParam<ParseCase> { };

TEST_P(DateTimeParse, ReadsIsoTextAndWritesItBack)
{
    const ParseCase &c = GetParam();
    const auto parsed = DateTime::parse(QString::fromUtf8(c.text));
    // Stops the test here on a mismatch, so that *c.written below is read only when it holds a
    // text.
    ASSERT_EQ(parsed.has_value(), c.written.has_value());
    if (parsed) {
        EXPECT_EQ(parsed->toIso8601(), QString::fromUtf8(*c.written));
        // The flag is part of equality, so this also shows that a local value is not read back as
        // UTC.
        EXPECT_EQ(DateTime::parse(parsed->toIso8601()), parsed);
    }
}

// The written fraction has three digits, or six when the microseconds need them; further digits
// are cut, not rounded, so .1234569 gives .123456. A text with an offset is turned into UTC:
// 10:20:30 at -01:30 is 11:50:30Z. The range from year 1 to 9999 holds for the resulting instant,
// not for the digits as written: 23:59:59 on the last day is accepted at +05:00, where it is
// 18:59:59Z, and refused at -05:00, where it falls into year 10000.
INSTANTIATE_TEST_SUITE_P(Iso8601, DateTimeParse,
    testing::Values(
        ParseCase { "utcWithMillis", "2024-03-01T10:20:30.123Z", "2024-03-01T10:20:30.123Z" },
        ParseCase {
            "utcKeepsMicros", "2024-03-01T10:20:30.123456Z", "2024-03-01T10:20:30.123456Z" },
        ParseCase { "fractionBeyondMicrosIsCut", "2024-03-01T10:20:30.1234569Z",
            "2024-03-01T10:20:30.123456Z" },
        ParseCase { "offsetBecomesUtc", "2024-03-01T10:20:30+02:00", "2024-03-01T08:20:30.000Z" },
        ParseCase { "compactOffset", "2024-03-01T10:20:30-0130", "2024-03-01T11:50:30.000Z" },
        ParseCase { "blankSeparator", "2024-03-01 10:20:30Z", "2024-03-01T10:20:30.000Z" },
        ParseCase { "dateAloneIsLocalMidnight", "2024-03-01", "2024-03-01T00:00:00.000" },
        ParseCase { "noZoneIsLocal", "2024-03-01T10:20", "2024-03-01T10:20:00.000" },
        ParseCase { "basicForm", "20240301T102030Z", "2024-03-01T10:20:30.000Z" },
        ParseCase { "hourAloneWithZone", "2024-03-01T10Z", "2024-03-01T10:00:00.000Z" },
        ParseCase { "commaFraction", "2024-03-01T10:20:30,5Z", "2024-03-01T10:20:30.500Z" },
        ParseCase { "blankBeforeOffset", "2024-03-01T10:20:30 +02:00", "2024-03-01T08:20:30.000Z" },
        ParseCase { "offsetHoursOnly", "2024-03-01T10:20:30-03", "2024-03-01T13:20:30.000Z" },
        ParseCase { "lastInstant", "9999-12-31T23:59:59.999999Z", "9999-12-31T23:59:59.999999Z" },
        ParseCase { "firstInstant", "0001-01-01T00:00:00Z", "0001-01-01T00:00:00.000Z" },
        ParseCase { "offsetBackWithinTheLastYear", "9999-12-31T23:59:59+05:00",
            "9999-12-31T18:59:59.000Z" },
        ParseCase {
            "offsetOnWithinTheFirstYear", "0001-01-01T00:30:00-01:00", "0001-01-01T01:30:00.000Z" },
        ParseCase { "offsetPastTheLastYear", "9999-12-31T23:59:59-05:00", std::nullopt },
        ParseCase { "offsetBeforeTheFirstYear", "0001-01-01T00:30:00+01:00", std::nullopt },
        ParseCase { "yearZero", "0000-06-01T00:00:00Z", std::nullopt },
        ParseCase { "danglingColon", "2024-03-01T10:", std::nullopt },
        ParseCase { "pointWithoutFraction", "2024-03-01T10:20:30.Z", std::nullopt },
        ParseCase { "oneDigitOffset", "2024-03-01T10:20:30+2", std::nullopt },
        ParseCase { "zoneWithoutTime", "2024-03-01Z", std::nullopt },
        ParseCase { "monthThirteen", "2024-13-01", std::nullopt },
        ParseCase { "dayThirtyOfFebruary", "2024-02-30", std::nullopt },
        ParseCase { "hourTwentyFive", "2024-03-01T25:00:00Z", std::nullopt },
        ParseCase { "words", "yesterday", std::nullopt }, ParseCase { "empty", "", std::nullopt },
        ParseCase { "trailingText", "2024-03-01T10:00:00Zx", std::nullopt },
        ParseCase { "nonAsciiDigits", "２０２４-03-01", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

// A value made beyond the calendar's ends is written at the nearer end, which reads back.
TEST(DateTime, AValueMadeBeyondTheCalendarIsWrittenAtTheNearerEnd)
{
    // The ends are taken from parsed text, so the cases below lie exactly one hour after the last
    // instant and one microsecond before the first.
    const qint64 last = DateTime::parse(u"9999-12-31T23:59:59.999999Z")->microsecondsSinceEpoch();
    const qint64 first = DateTime::parse(u"0001-01-01T00:00:00Z")->microsecondsSinceEpoch();
    const struct {
        qint64 microseconds;
        QString written;
    } cases[] = { { last + 3'600'000'000, u"9999-12-31T23:59:59.999999Z"_s },
        { first - 1, u"0001-01-01T00:00:00.000Z"_s } };
    for (const auto &c : cases) {
        // The true marks the value as UTC, which gives the Z in the expected texts.
        const QString written
            = DateTime::fromMicrosecondsSinceEpoch(c.microseconds, true).toIso8601();
        EXPECT_EQ(written, c.written);
        EXPECT_TRUE(DateTime::parse(written)) << qPrintable(written);
    }
}

TEST(DateTime, EqualOnlyWithTheSameInstantAndTheSameZoneFlag)
{
    const DateTime utc = *DateTime::parse(u"2024-03-01T10:00:00Z");
    // 12:00 at +02:00 is 10:00 UTC, and a text with an offset is kept as UTC, so both instant and
    // flag agree.
    EXPECT_EQ(utc, *DateTime::parse(u"2024-03-01T12:00:00+02:00"));
    // toLocal changes only the flag, so the values differ even on a machine whose local zone is
    // UTC.
    EXPECT_NE(utc, utc.toLocal());
    EXPECT_EQ(utc.toLocal().microsecondsSinceEpoch(), utc.microsecondsSinceEpoch());
}

TEST(DateTime, TextFormUsesABlankAndKeepsMicros)
{
    EXPECT_EQ(DateTime::parse(u"2024-03-01T10:00:00.000007Z")->toText(),
        u"2024-03-01 10:00:00.000007Z"_s);
}

TEST(DateTime, InstantsBefore1970KeepTheirFraction)
{
    const auto parsed = DateTime::parse(u"1969-12-31T23:59:59.999500Z");
    ASSERT_TRUE(parsed);
    // The instant lies 500 microseconds before 1970. Splitting a negative count with a division
    // that rounds towards zero would give the wrong second and a negative fraction.
    EXPECT_EQ(parsed->microsecondsSinceEpoch(), -500);
    EXPECT_EQ(parsed->toIso8601(), u"1969-12-31T23:59:59.999500Z"_s);
}

// A value without a zone is placed by the zone in force when it is read, also when the same text
// was read a moment before under another zone.
TEST(DateTime, LocalTextFollowsTheZoneInForce)
{
    const auto read = [](const char *zone) {
        // Lives for one call, so each read has its own zone in force while the text is parsed.
        const testsupport::LocalZoneGuard guard(zone);
        return DateTime::parse(u"2024-07-01")->microsecondsSinceEpoch();
    };
    constexpr qint64 kHour = 3600LL * 1000 * 1000;
    const qint64 utc = read("UTC");
    // Midnight in São Paulo, at UTC-3, is 03:00 UTC and so comes three hours later; midnight in
    // Tokyo comes nine hours earlier.
    EXPECT_EQ(read("America/Sao_Paulo") - utc, 3 * kHour);
    EXPECT_EQ(read("Asia/Tokyo") - utc, -9 * kHour);
    // Reads the first zone once more: a result kept from Tokyo would show here.
    EXPECT_EQ(read("UTC"), utc);
}

// A reply carries many more days than are kept at once; each is placed as the zone places it,
// on both sides of the clock changes, however often the days come round.
TEST(DateTime, ManyLocalDaysReadAsTheirZonePlacesThem)
{
    // Held for the whole test, because the expected value from QDateTime below depends on the same
    // zone as the parsed one.
    const testsupport::LocalZoneGuard guard("America/New_York");
    const QDate first(2015, 1, 1);
    for (int round = 0; round < 2; ++round) {
        // The first round takes each of the 5000 days, from 2015 into 2028, and the second every
        // other day, so days come back in a different sequence.
        for (int day = 0; day < 5000; day += 1 + round) {
            const QDate date = first.addDays(day);
            const auto parsed = DateTime::parse(date.toString(Qt::ISODate));
            ASSERT_TRUE(parsed);
            // Qt's own conversion is the reference, in milliseconds and hence times 1000. New York
            // changes its clocks at 02:00, so midnight exists on each of these days. ASSERT ends
            // the test at the first wrong day instead of reporting thousands.
            ASSERT_EQ(parsed->microsecondsSinceEpoch(),
                QDateTime(date, QTime(0, 0)).toMSecsSinceEpoch() * 1000)
                << date.toString(Qt::ISODate).toStdString();
        }
    }
}

} // namespace
