/*
 * Feeds the design time meter touches at chosen seconds and checks the windows of work it gives
 * back. A touch starts or extends a session and returns a window only when a long gap has closed
 * the one before; a cut takes the whole seconds gathered so far, and cut(true) ends the session
 * too. Clock values and session ids come from the tests, so starts, lengths and ids can be
 * compared exactly.
 */
#include "presentation/common/layout/design_time_meter.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// Seconds (and fractions) after a fixed start, as the injected clock would give them.
DateTime at(double seconds)
{
    // Multiplied before the cast, so fractions survive: at(1.6) is 1,600,000 microseconds after
    // the start.
    return DateTime::fromMicrosecondsSinceEpoch(
        1'773'000'000'000'000 + qint64(seconds * 1'000'000), true);
}

class DesignTimeMeterTest : public testing::Test {
protected:
    DesignTimeMeter meter { u"p1"_s, u"u1"_s,
        [this] { return u"session-"_s + QString::number(++ids); } };
    int ids = 0;
};

TEST_F(DesignTimeMeterTest, SteadyWorkIsCutInWindowsOfOneSessionEachStartingWhereTheLastEnded)
{
    std::optional<DesignTimeWindow> none = meter.touch(at(0));
    EXPECT_FALSE(none);
    QList<DesignTimeWindow> windows;
    // Four touches 30 s apart make each window 120 s. The second round touches at 150, 180, 210
    // and 240, yet its window starts at 120, where the first ended.
    for (int cut = 1; cut <= 3; ++cut) {
        for (int step = 1; step <= 4; ++step)
            EXPECT_FALSE(meter.touch(at((cut - 1) * 120 + step * 30)));
        windows.append(*meter.cut());
    }
    ASSERT_EQ(windows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(windows[i].seconds, 120);
        EXPECT_EQ(windows[i].clientSessionId, u"session-1"_s);
        EXPECT_EQ(windows[i].startedAt, at(i * 120));
        EXPECT_EQ(windows[i].projectId, u"p1"_s);
        EXPECT_EQ(windows[i].userId, u"u1"_s);
    }
    // A cut without activity since the last one has nothing to count.
    EXPECT_FALSE(meter.cut());
}

TEST_F(
    DesignTimeMeterTest, AGapOfFiveMinutesStillCountsAndALongerOneEndsTheSessionAtTheLastActivity)
{
    struct Case {
        const char *what;
        double second;
        std::optional<qint64> closedSeconds;
        QString sessionAfter;
    };
    const Case cases[] {
        { "300 s apart: one session", 300, std::nullopt, u"session-1"_s },
        { "301 s apart: the first session ends at the first touch", 301, 10, u"session-2"_s },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case counts its ids from session-1 again with a fresh meter.
        ids = 0;
        meter = DesignTimeMeter(
            u"p1"_s, u"u1"_s, [this] { return u"session-"_s + QString::number(++ids); });
        meter.touch(at(0));
        meter.touch(at(10));
        // The gap is counted from the touch at 10, so the cases touch at 310 and 311. The closed
        // window is 10 s long: the idle time is not counted.
        const std::optional<DesignTimeWindow> closed = meter.touch(at(10 + c.second));
        EXPECT_EQ(closed ? std::optional(closed->seconds) : std::nullopt, c.closedSeconds);
        EXPECT_EQ(meter.sessionId(), c.sessionAfter);
    }
}

TEST_F(DesignTimeMeterTest, FractionsOfASecondAreCarriedToTheNextWindowAndLostWhenTheSessionCloses)
{
    meter.touch(at(0));
    meter.touch(at(1.6));
    EXPECT_EQ(meter.cut()->seconds, 1);
    meter.touch(at(3.2));
    // 1.6 s carried from the first cut and this one: 2 whole seconds, starting at 1 s.
    const DesignTimeWindow second = *meter.cut();
    // The first cut took 1 s of 1.6. By 3.2 another 2.2 s have gathered, of which 2 are given and
    // 0.2 carried on.
    EXPECT_EQ(second.seconds, 2);
    EXPECT_EQ(second.startedAt, at(1));
    meter.touch(at(3.9));
    // From 3 to 3.9 is less than a whole second, so closing gives no window and the rest is
    // dropped.
    EXPECT_FALSE(meter.cut(true));
    EXPECT_FALSE(meter.sessionId());
    // A session shorter than a second yields nothing.
    meter.touch(at(10));
    meter.touch(at(10.9));
    EXPECT_FALSE(meter.cut(true));
}

TEST(DesignTimeSessionIds, EachSessionGetsANewRandomUuid)
{
    const QString first = newSessionId();
    // The fixed 4 is the UUID's version, and 8, 9, a or b its variant.
    const QRegularExpression v4(
        u"^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"_s);
    EXPECT_TRUE(v4.match(first).hasMatch()) << first.toStdString();
    EXPECT_NE(first, newSessionId());
}

} // namespace
