#include "core/network/unexpected_error_manager.h"

#include "core/utils/app_clock.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

UnexpectedErrorContext failure(
    const QString &path, int status = 500, const QString &method = u"GET"_s)
{
    return { .method = method, .path = path, .statusCode = status };
}

class UnexpectedErrorRelay : public testing::Test {
protected:
    UnexpectedErrorRelay()
    {
        UnexpectedErrorManager::reset();
        UnexpectedErrorManager::setOnUnexpectedError(
            [this](const UnexpectedErrorContext &context) { relayed.append(context.path); });
    }
    ~UnexpectedErrorRelay() override { UnexpectedErrorManager::reset(); }

    ManualClock clock;
    QStringList relayed;
};

struct RepeatCase {
    const char *name;
    UnexpectedErrorContext second;
    qint64 afterMs;
    bool relayed;
};

class UnexpectedErrorRepeat : public UnexpectedErrorRelay,
                              public testing::WithParamInterface<RepeatCase> { };

TEST_P(UnexpectedErrorRepeat, DropsTheSameFailureWithinAMinute)
{
    UnexpectedErrorManager::notify(failure(u"/projects"_s));
    clock.advance(GetParam().afterMs);
    UnexpectedErrorManager::notify(GetParam().second);
    EXPECT_EQ(relayed.size(), GetParam().relayed ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnexpectedErrorRepeat,
    testing::Values(RepeatCase { "sameAfter30s", failure(u"/projects"_s), 30'000, false },
        RepeatCase { "sameJustUnderAMinute", failure(u"/projects"_s), 59'999, false },
        RepeatCase { "sameAfterAMinute", failure(u"/projects"_s), 60'000, true },
        RepeatCase { "sameAfter61s", failure(u"/projects"_s), 61'000, true },
        RepeatCase { "otherStatus", failure(u"/projects"_s, 501), 0, true },
        RepeatCase { "otherMethod", failure(u"/projects"_s, 500, u"POST"_s), 0, true },
        RepeatCase { "otherPath", failure(u"/clients"_s), 0, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UnexpectedErrorRelay, OnlyTheLastKeyIsRemembered)
{
    for (int i = 0; i < 3; ++i) {
        UnexpectedErrorManager::notify(failure(u"/a"_s));
        UnexpectedErrorManager::notify(failure(u"/b"_s));
    }
    EXPECT_EQ(relayed.size(), 6);
}

TEST_F(UnexpectedErrorRelay, HandsOnAtMostTenPerRun)
{
    for (int i = 0; i < 12; ++i)
        UnexpectedErrorManager::notify(failure(u"/p/"_s + QString::number(i)));
    clock.advance(3'600'000);
    UnexpectedErrorManager::notify(failure(u"/later"_s));
    EXPECT_EQ(relayed.size(), 10);
    EXPECT_EQ(relayed.constLast(), u"/p/9"_s);
}

TEST_F(UnexpectedErrorRelay, WithoutListenerNothingIsCounted)
{
    UnexpectedErrorManager::setOnUnexpectedError({});
    for (int i = 0; i < 10; ++i)
        UnexpectedErrorManager::notify(failure(u"/p/"_s + QString::number(i)));
    UnexpectedErrorManager::setOnUnexpectedError(
        [this](const UnexpectedErrorContext &context) { relayed.append(context.path); });
    UnexpectedErrorManager::notify(failure(u"/p/0"_s));
    EXPECT_EQ(relayed, QStringList { u"/p/0"_s });
}

} // namespace
