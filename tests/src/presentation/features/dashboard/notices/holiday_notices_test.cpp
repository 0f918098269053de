/*
 * Runs tables of inputs through the two functions behind the holiday notices: one picks the
 * holidays close to a given time and counts the whole days to them, the other reads a message
 * colour. The current time is passed in, so the results do not depend on the clock.
 */
#include "presentation/features/dashboard/notices/holiday_notices.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace Qt::StringLiterals;

namespace holidaynoticestest {

Holiday holiday(const QString &date, const QString &name)
{
    Holiday made;
    made.date = date;
    made.name = name;
    return made;
}

TEST(HolidayNotices, AnnouncesTheHolidaysOfTheNextTwoWeeksInWholeDaysTowardsZero)
{
    const QDate today(2026, 12, 1);
    // A bare date counts from midnight, so at ten o'clock day 2 is 38 hours away and gives 1. Day
    // 15 is 14 days and 14 hours away and still gives 14, while day 16 gives 15 and drops out.
    // Yesterday is 34 hours ago, which is already a whole day past.
    const QDateTime now(today, QTime(10, 0));
    const auto day = [&today](int offset) { return today.addDays(offset).toString(Qt::ISODate); };
    const struct {
        QString date;
        std::optional<qint64> days; // none: not announced
    } cases[] = {
        { day(0), 0 }, // ten hours ago
        { day(1), 0 }, // fourteen hours away
        { day(2), 1 },
        { day(15), 14 },
        { day(16), std::nullopt },
        { day(-1), std::nullopt },
        { day(1) + u"T09:00:00"_s, 0 }, // a time of day counts: 23 hours away
        { day(2) + u"T11:00:00"_s, 2 }, // 49 hours away
        { u"next friday"_s, std::nullopt },
        { QString(), std::nullopt },
    };
    for (const auto &c : cases) {
        const QList<HolidayNotice> notices
            = holidaysWithinTwoWeeks({ holiday(c.date, u"Feast"_s) }, now);
        if (!c.days) {
            EXPECT_TRUE(notices.isEmpty()) << c.date.toStdString();
            continue;
        }
        // Stops the test before front() is called on an empty list.
        ASSERT_EQ(notices.size(), 1) << c.date.toStdString();
        EXPECT_EQ(notices.front().days, *c.days) << c.date.toStdString();
    }

    // The settings' order stays, those too far away left out.
    const QList<HolidayNotice> notices = holidaysWithinTwoWeeks(
        { holiday(day(9), u"Late"_s), holiday(day(40), u"Far"_s), holiday(day(3), u"Soon"_s) },
        now);
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices.at(0).holiday.name, u"Late"_s);
    EXPECT_EQ(notices.at(1).holiday.name, u"Soon"_s);
}

TEST(HolidayNotices, ReadsTheMessageColourOnlyAsHexadecimalAfterAHash)
{
    // Eight digits start with the alpha, whereas QColor's constructor takes it last: the leading
    // 80 is hexadecimal for the 128 at the end.
    const struct {
        std::optional<QString> text;
        std::optional<QColor> accent;
    } cases[] = {
        { u"#00FF00"_s, QColor(0, 255, 0) },
        { u"#8000FF00"_s, QColor(0, 255, 0, 128) },
        { u"#00ff00"_s, QColor(0, 255, 0) },
        // Too few digits would read as a colour one cannot see.
        { u"#80"_s, std::nullopt },
        { u"#0FF00"_s, std::nullopt },
        { u"00FF00"_s, std::nullopt },
        { u"#GREEN"_s, std::nullopt },
        { u"#"_s, std::nullopt },
        { std::nullopt, std::nullopt },
    };
    for (const auto &c : cases) {
        const std::optional<QColor> accent = holidayAccent(c.text);
        // Past this check both sides have a value or neither has, so testing one is enough before
        // both are read.
        ASSERT_EQ(accent.has_value(), c.accent.has_value())
            << c.text.value_or(u"none"_s).toStdString();
        if (accent) {
            // rgba() includes the alpha, so a colour that lost its transparency would fail here.
            EXPECT_EQ(accent->rgba(), c.accent->rgba()) << c.text->toStdString();
        }
    }
}

} // namespace holidaynoticestest
