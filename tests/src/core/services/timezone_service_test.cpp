#include "core/services/timezone_service.h"

#include "src/core/utils/captured_log.h"
#include "support/wait.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace timezoneservicetest {

using testsupport::awaitTask;

QDateTime utc(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

TEST(TimezoneDatabase, TwoCallersBeforeTheLoadEndsShareOneLoad)
{
    int loads = 0;
    TimezoneDatabase database([&loads] {
        ++loads;
        return QList<QByteArray> { "America/New_York" };
    });
    QCoro::Task<> first = database.initialize();
    QCoro::Task<> second = database.initialize();
    EXPECT_FALSE(database.isLoaded());

    awaitTask(std::move(second));
    awaitTask(std::move(first));
    awaitTask(database.initialize());

    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(database.isLoaded());
}

TEST(TimezoneDatabase, BeforeTheLoadEveryZoneIsUtc)
{
    TimezoneDatabase database;
    const QDateTime converted
        = database.convertToTimezone(utc(2024, 7, 1, 12, 0), u"America/New_York"_s);
    EXPECT_EQ(converted.time(), QTime(12, 0));
    EXPECT_EQ(converted.offsetFromUtc(), 0);
}

TEST(TimezoneDatabase, AFailedLoadEndsNormallyAndLeavesUtc)
{
    TimezoneDatabase database([]() -> QList<QByteArray> { throw std::runtime_error("broken"); });
    awaitTask(database.initialize());
    EXPECT_FALSE(database.isLoaded());
    EXPECT_EQ(database.getLocation(u"Europe/Madrid"_s), QTimeZone::utc());
}

struct ConversionCase {
    const char *name;
    QDateTime instant;
    QString zone;
    QTime wallClock;
    int offsetSeconds;
};

class TimezoneConversion : public testing::TestWithParam<ConversionCase> { };

TEST_P(TimezoneConversion, GivesTheZonesWallClockAndOffset)
{
    const ConversionCase &c = GetParam();
    awaitTask(TimezoneService::initialize());
    const QDateTime converted = TimezoneService::convertToTimezone(c.instant, c.zone);
    EXPECT_EQ(converted.time(), c.wallClock);
    EXPECT_EQ(converted.offsetFromUtc(), c.offsetSeconds);
    EXPECT_EQ(converted.toMSecsSinceEpoch(), c.instant.toMSecsSinceEpoch());
}

INSTANTIATE_TEST_SUITE_P(Zones, TimezoneConversion,
    testing::Values(ConversionCase { "summerInNewYork", utc(2024, 7, 1, 12, 0),
                        u"America/New_York"_s, QTime(8, 0), -4 * 3600 },
        ConversionCase { "localInputSameInstant", utc(2024, 7, 1, 12, 0).toLocalTime(),
            u"America/New_York"_s, QTime(8, 0), -4 * 3600 },
        ConversionCase { "winterInNewYork", utc(2024, 1, 15, 12, 0), u"America/New_York"_s,
            QTime(7, 0), -5 * 3600 },
        ConversionCase {
            "saoPaulo", utc(2024, 7, 1, 12, 0), u"America/Sao_Paulo"_s, QTime(9, 0), -3 * 3600 },
        ConversionCase {
            "unknownNameIsUtc", utc(2024, 7, 1, 12, 0), u"Mars/Olympus"_s, QTime(12, 0), 0 },
        ConversionCase {
            "nameIsNotTrimmed", utc(2024, 7, 1, 12, 0), u" America/New_York"_s, QTime(12, 0), 0 },
        ConversionCase { "emptyNameIsUtc", utc(2024, 7, 1, 12, 0), QString(), QTime(12, 0), 0 },
        ConversionCase { "aLinkNameIsItsZone", utc(2024, 7, 1, 12, 0), u"US/Eastern"_s, QTime(8, 0),
            -4 * 3600 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TimezoneServiceLog, AnUnknownNameIsToldOncePerLookup)
{
    awaitTask(TimezoneService::initialize());
    const CapturedLog log("default");
    EXPECT_EQ(TimezoneService::getLocation(u"Mars/Olympus"_s), QTimeZone::utc());
    EXPECT_EQ(log.lines(),
        QStringList { u"[TimezoneService] Unknown timezone \"Mars/Olympus\", using local"_s });
}

// The machine's own zone is often named by a link of the zone data.
TEST(TimezoneServiceLog, EtcUtcIsUtcWithoutAWord)
{
    awaitTask(TimezoneService::initialize());
    const CapturedLog log("default");
    EXPECT_EQ(
        TimezoneService::getLocation(u"Etc/UTC"_s).offsetFromUtc(QDateTime::currentDateTimeUtc()),
        0);
    EXPECT_EQ(log.lines(), QStringList {});
}

struct ResolveCase {
    const char *name;
    std::optional<QString> company;
    std::optional<QString> user;
    QString expected;
};

class CompanyTimezone : public testing::TestWithParam<ResolveCase> { };

TEST_P(CompanyTimezone, ChoosesTheZoneCompanyDatesAreShownIn)
{
    const ResolveCase &c = GetParam();
    EXPECT_EQ(TimezoneService::resolveCompanyTimezone(c.company, c.user), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Choices, CompanyTimezone,
    testing::Values(ResolveCase { "companyTrimmedWins", u"  America/Chicago "_s, u"Europe/Madrid"_s,
                        u"America/Chicago"_s },
        ResolveCase {
            "lowerUtcYieldsToUser", u"utc"_s, u"America/Sao_Paulo"_s, u"America/Sao_Paulo"_s },
        ResolveCase { "utcWithoutUser", u"UTC"_s, std::nullopt, u"UTC"_s },
        ResolveCase { "lowerUtcWithoutUserKeepsItsCase", u"utc"_s, u"  "_s, u"utc"_s },
        ResolveCase { "noCompanyBlankUser", std::nullopt, u"   "_s, u"UTC"_s },
        ResolveCase { "noCompanyUserTrimmed", u""_s, u" Europe/Madrid "_s, u"Europe/Madrid"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace timezoneservicetest
