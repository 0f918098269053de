/*
 * Checks the relay that passes unexpected failures to one listener while holding back noise. A
 * notice is dropped when it repeats the last one within a minute, and after ten notices nothing
 * more is passed on. The fixture's listener records the paths that get through, and time moves
 * only when a test advances the clock.
 */
#include "core/network/unexpected_error_manager.h"

#include "core/utils/time/app_clock.h"

#include "failed_call.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class UnexpectedErrorRelay : public testing::Test {
protected:
    UnexpectedErrorRelay()
    {
        manager.setOnUnexpectedError(
            [this](const UnexpectedErrorContext &context) { relayed.append(context.path); });
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    // Takes the clock at construction, so it has to be declared after it.
    UnexpectedErrorManager manager { clock };
    QStringList relayed;
};

struct RepeatCase {
    const char *name;
    UnexpectedErrorContext second;
    // The limit itself is outside the minute: 59,999 ms still drops the repeat, 60,000 ms lets it
    // through.
    qint64 afterMs;
    bool relayed;
};

class UnexpectedErrorRepeat : public UnexpectedErrorRelay,
                              public testing::WithParamInterface<RepeatCase> { };

TEST_P(UnexpectedErrorRepeat, DropsTheSameFailureWithinAMinute)
{
    manager.notify(failedCall(u"/projects"_s));
    clock->advance(GetParam().afterMs);
    manager.notify(GetParam().second);
    // The first notice always gets through, so the count is 1 when the second is dropped and 2
    // when it is passed on.
    EXPECT_EQ(relayed.size(), GetParam().relayed ? 2 : 1);
}

// Path, method and status together make two failures the same; changing any one of them gets the
// second through with no time passed.
INSTANTIATE_TEST_SUITE_P(Cases, UnexpectedErrorRepeat,
    testing::Values(RepeatCase { "sameAfter30s", failedCall(u"/projects"_s), 30'000, false },
        RepeatCase { "sameJustUnderAMinute", failedCall(u"/projects"_s), 59'999, false },
        RepeatCase { "sameAfterAMinute", failedCall(u"/projects"_s), 60'000, true },
        RepeatCase { "sameAfter61s", failedCall(u"/projects"_s), 61'000, true },
        RepeatCase { "otherStatus", failedCall(u"/projects"_s, 501), 0, true },
        RepeatCase { "otherMethod", failedCall(u"/projects"_s, 500, u"POST"_s), 0, true },
        RepeatCase { "otherPath", failedCall(u"/clients"_s), 0, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UnexpectedErrorRelay, OnlyTheLastKeyIsRemembered)
{
    // The clock stands still, yet all six get through: each "/b" takes the place of "/a" as the
    // remembered failure and the other way round.
    for (int i = 0; i < 3; ++i) {
        manager.notify(failedCall(u"/a"_s));
        manager.notify(failedCall(u"/b"_s));
    }
    EXPECT_EQ(relayed.size(), 6);
}

TEST_F(UnexpectedErrorRelay, HandsOnAtMostTenPerRun)
{
    // Twelve different paths rule out the repeat check, so only the limit can stop "/p/10" and
    // "/p/11". An hour later "/later" is held back as well, since time does not renew the
    // allowance.
    for (int i = 0; i < 12; ++i)
        manager.notify(failedCall(u"/p/"_s + QString::number(i)));
    clock->advance(3'600'000);
    manager.notify(failedCall(u"/later"_s));
    EXPECT_EQ(relayed.size(), 10);
    EXPECT_EQ(relayed.constLast(), u"/p/9"_s);
}

TEST_F(UnexpectedErrorRelay, WithoutListenerNothingIsCounted)
{
    manager.setOnUnexpectedError({});
    // Ten notices would use up the whole allowance if they counted, and "/p/0" would then not
    // reach the listener set afterwards.
    for (int i = 0; i < 10; ++i)
        manager.notify(failedCall(u"/p/"_s + QString::number(i)));
    manager.setOnUnexpectedError(
        [this](const UnexpectedErrorContext &context) { relayed.append(context.path); });
    manager.notify(failedCall(u"/p/0"_s));
    EXPECT_EQ(relayed, QStringList { u"/p/0"_s });
}

} // namespace
