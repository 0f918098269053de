/*
 * Formats UTC stamps through a payment clock, which joins a language and a 12 or 24 hour setting
 * with a time zone. The table compares whole strings on the 24 hour clock, and a separate test
 * covers the 12 hour one.
 */
#include "presentation/common/payments/payment_sheet_parts.h"

#include "core/utils/time/date_time.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace paymentclocktest {

// What the backend stamped on a payment is read on the user's own clock: the zone moves the
// hour (and the day) with its daylight saving, the language writes the date, the chosen clock
// the time.
struct MomentCase {
    const char *name;
    const char *stamp;
    const char *zone;
    LocaleCode locale;
    const char *clock;
    QString expected;
};

class PaymentMoment : public testing::TestWithParam<MomentCase> { };

TEST_P(PaymentMoment, IsReadInTheUsersZoneLanguageAndClock)
{
    const MomentCase &c = GetParam();
    const PaymentClock clock { DateFormatContext(c.locale, QString::fromLatin1(c.clock)),
        QTimeZone(QByteArray(c.zone)) };
    // The parsed stamp is dereferenced unchecked, so every `stamp` in the table must be one that
    // `DateTime::parse` accepts.
    const QString shown
        = paymentMomentText(clock, *DateTime::parse(QString::fromLatin1(c.stamp)), u"yMMMd"_s);
    EXPECT_EQ(shown, c.expected);
}

// New York is five hours behind UTC in March before the change and four in July, so 15:30 reads
// 10:30 and then 11:30. In the third row 02:30 on the 7th becomes 22:30 on the 6th. São Paulo is
// three hours behind.
INSTANTIATE_TEST_SUITE_P(Stamps, PaymentMoment,
    testing::Values(MomentCase { "newYorkWinter", "2026-03-06T15:30:00Z", "America/New_York",
                        { u"en"_s, u"US"_s }, "24h", u"Mar 6, 2026 10:30"_s },
        MomentCase { "newYorkSummer", "2026-07-06T15:30:00Z", "America/New_York",
            { u"en"_s, u"US"_s }, "24h", u"Jul 6, 2026 11:30"_s },
        MomentCase { "theDayBeforeInNewYork", "2026-07-07T02:30:00Z", "America/New_York",
            { u"en"_s, u"US"_s }, "24h", u"Jul 6, 2026 22:30"_s },
        MomentCase { "saoPauloInPortuguese", "2026-07-06T15:30:00Z", "America/Sao_Paulo",
            { u"pt"_s, u"BR"_s }, "24h", u"6 de jul. de 2026 12:30"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PaymentMoment, FollowsATwelveHourClock)
{
    const PaymentClock twelveHours { DateFormatContext(LocaleCode { u"en"_s, u"US"_s }, u"12h"_s),
        QTimeZone(QByteArray("America/New_York")) };
    const QString shown
        = paymentMomentText(twelveHours, *DateTime::parse(u"2026-07-06T19:05:00Z"_s), u"yMMMd"_s);
    // 19:05 UTC is 15:05 in New York. Start and end are checked apart, which leaves open what kind
    // of space stands before PM.
    EXPECT_TRUE(shown.startsWith(u"Jul 6, 2026 3:05"_s)) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(u"PM"_s)) << shown.toStdString();
}

} // namespace paymentclocktest
