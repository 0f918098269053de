#include "core/services/sentry_event_filter.h"

#include "support/case_call.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using reporter::Event;
using reporter::ExceptionInfo;
using reporter::StackFrame;

const QDateTime kStart = QDateTime(QDate(2025, 3, 1), QTime(9, 0), QTimeZone::utc());

StackFrame frame(const QString &absolutePath, std::optional<bool> inApp = std::nullopt)
{
    return { .fileName = absolutePath.section(u'/', -1),
        .absolutePath = absolutePath,
        .function = u"run"_s,
        .inApp = inApp };
}

const StackFrame kToolkitFrame = frame(u"/usr/lib/x86_64-linux-gnu/libQt6Widgets.so.6"_s, false);
const StackFrame kEngineFrame = frame(u"/build/_engine/engine/compositor.cc"_s);
const StackFrame kAppFrame = frame(u"/opt/torvanel/lib/libapp.so"_s, true);

Event withException(QString type, QString value, QList<StackFrame> frames = {})
{
    Event event;
    event.exceptions.append(
        { .type = std::move(type), .value = std::move(value), .frames = std::move(frames) });
    return event;
}

Event withMessage(QString message)
{
    Event event;
    event.message = std::move(message);
    return event;
}

Event withContexts(Event event, nlohmann::ordered_json contexts)
{
    event.contexts = std::move(contexts);
    return event;
}

nlohmann::ordered_json inactiveUi(std::optional<bool> inForeground)
{
    nlohmann::ordered_json contexts { { "ui", { { "lifecycle_state", "inactive" } } } };
    if (inForeground)
        contexts["app"] = { { "in_foreground", *inForeground } };
    return contexts;
}

nlohmann::ordered_json renderingDetails(const char *library, const char *information)
{
    return { { "ui",
        { { "error_details",
            { { "library", library }, { "context", "during layout" },
                { "information", information } } } } } };
}

struct FilterCase {
    const char *name;
    testsupport::CaseCall<Event()> event;
    bool sent;
};

class NoiseRules : public testing::TestWithParam<FilterCase> { };

TEST_P(NoiseRules, SendOrDrop)
{
    SentryEventThrottle throttle;
    const bool sent = dropEnvironmentNoise(GetParam().event(), throttle, kStart).has_value();
    EXPECT_EQ(sent, GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(Events, NoiseRules,
    testing::Values(
        FilterCase { "applicationFailure",
            [] { return withException(u"StateError"_s, u"Quote has no client"_s, { kAppFrame }); },
            true },
        FilterCase { "fileLockedByAnotherProcessAnyCase",
            [] {
                return withException(u"FileSystemException"_s,
                    u"The Process Cannot Access The File Because It Is "
                    "Being Used by another process"_s);
            },
            false },
        FilterCase { "connectionTimeoutOfTheClient",
            [] {
                return withException(
                    u"HttpFailure"_s, u"HttpFailure [connection timeout]: took 30 s"_s);
            },
            false },
        FilterCase { "receiveTimeoutIsReported",
            [] {
                return withException(
                    u"HttpFailure"_s, u"HttpFailure [receive timeout]: took 30 s"_s);
            },
            true },
        FilterCase { "noiseInTheMessage",
            [] { return withMessage(u"Request failed: UNAUTHENTICATED"_s); }, false },
        FilterCase { "browserSignInFrames",
            [] {
                return withException(u"TypeError"_s, u"x is undefined"_s,
                    { frame(u"https://accounts.test/gsi/client"_s) });
            },
            false },
        FilterCase { "supersededRequest",
            [] {
                return withException(
                    u"StateError"_s, u"multiple_request: cancelled by a second request"_s);
            },
            false },
        FilterCase { "integerThrownDuringLayout",
            [] {
                return withContexts(withException(u"int"_s, u" 42 "_s, { kToolkitFrame }),
                    renderingDetails("rendering library", "RenderBox was not laid out"));
            },
            false },
        FilterCase { "integerThrownDuringLayoutInAppCode",
            [] {
                return withContexts(withException(u"int"_s, u"42"_s, { kAppFrame }),
                    renderingDetails("rendering library", "RenderBox was not laid out"));
            },
            true },
        FilterCase { "integerWithoutLayoutSign",
            [] {
                return withContexts(withException(u"int"_s, u"42"_s),
                    renderingDetails("rendering library", "other"));
            },
            true },
        FilterCase { "integerLayoutSignInBreadcrumb",
            [] {
                Event event = withContexts(
                    withException(u"int"_s, u"7"_s), renderingDetails("rendering library", ""));
                event.breadcrumbs.append({ .timestamp = {},
                    .category = {},
                    .message = u"RenderBox was not laid out: x"_s,
                    .level = {} });
                return event;
            },
            false },
        FilterCase { "notLaidOutWhileInactiveInBackground",
            [] {
                return withContexts(withException(u"FlutterError"_s,
                                        u"RenderBox was not laid out"_s, { kToolkitFrame }),
                    inactiveUi(false));
            },
            false },
        FilterCase { "notLaidOutForegroundUnknown",
            [] {
                return withContexts(withException(u"FlutterError"_s,
                                        u"RenderBox was not laid out"_s, { kToolkitFrame }),
                    inactiveUi(std::nullopt));
            },
            true },
        FilterCase { "notLaidOutInForeground",
            [] {
                return withContexts(withException(u"FlutterError"_s,
                                        u"RenderBox was not laid out"_s, { kToolkitFrame }),
                    inactiveUi(true));
            },
            true },
        FilterCase { "nullCheckWithoutFrames",
            [] {
                return withException(u"TypeError"_s, u"Null check operator used on a null value"_s);
            },
            true },
        FilterCase { "nullCheckInEngineFrames",
            [] {
                return withException(u"TypeError"_s, u"Null check operator used on a null value"_s,
                    { kEngineFrame });
            },
            false },
        FilterCase { "nullCheckWithAnInAppFrame",
            [] {
                return withException(u"TypeError"_s, u"Null check operator used on a null value"_s,
                    { kEngineFrame, kAppFrame });
            },
            true },
        FilterCase { "laterExceptionDropsTheEvent",
            [] {
                Event event = withException(u"StateError"_s, u"real"_s);
                event.exceptions.append(
                    { .type = u"Error"_s, .value = u"Illegal invocation"_s, .frames = {} });
                return event;
            },
            false }),
    [](const auto &info) { return std::string(info.param.name); });

struct SignatureCase {
    const char *name;
    const char16_t *first;
    const char16_t *second;
    bool same;
};

class ThrottleSignature : public testing::TestWithParam<SignatureCase> { };

TEST_P(ThrottleSignature, FoldsWhatVariesBetweenRepeats)
{
    const SignatureCase &c = GetParam();
    EXPECT_EQ(sentryThrottleSignature(QString::fromUtf16(c.first))
            == sentryThrottleSignature(QString::fromUtf16(c.second)),
        c.same);
}

INSTANTIATE_TEST_SUITE_P(Texts, ThrottleSignature,
    testing::Values(SignatureCase { "numbers", u"Quote 1203 failed at 10:42",
                        u"Quote 77 failed at 11:03", true },
        SignatureCase { "hexIds", u"Widget #a1b2c3 detached", u"Widget #ffe4 detached", true },
        SignatureCase {
            "letterCaseAndBlanks", u"  Lost\tCONNECTION  now ", u"lost connection now", true },
        SignatureCase {
            "shortHashIsText", u"Widget #abc detached", u"Widget #fed detached", false },
        SignatureCase { "differentWords", u"Quote 1 failed", u"Order 1 failed", false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ThrottleSignatureLength, KeepsTheFirst200Characters)
{
    EXPECT_EQ(sentryThrottleSignature(QString(250, u'x') + u"tail"_s), QString(200, u'x'));
}

TEST(SentryEventThrottleTest, OneEventPerSignatureAndHour)
{
    SentryEventThrottle throttle;
    const QString signature = u"stateerror boom"_s;
    EXPECT_TRUE(throttle.shouldSend(signature, kStart));
    EXPECT_FALSE(throttle.shouldSend(signature, kStart.addSecs(59 * 60)));
    EXPECT_TRUE(throttle.shouldSend(signature, kStart.addSecs(60 * 60)));
    EXPECT_FALSE(throttle.shouldSend(signature, kStart.addSecs(60 * 60 + 1)));
    EXPECT_EQ(throttle.trackedSignatures(), 1);
}

TEST(SentryEventThrottleTest, TheSignatureBeyondTheLimitEvictsTheOldest)
{
    SentryEventThrottle throttle;
    for (int i = 0; i < SentryEventThrottle::kMaxSignatures; ++i)
        ASSERT_TRUE(throttle.shouldSend(u"signature "_s + QString::number(i), kStart.addSecs(i)));

    EXPECT_TRUE(throttle.shouldSend(u"one more"_s, kStart.addSecs(300)));
    EXPECT_EQ(throttle.trackedSignatures(), SentryEventThrottle::kMaxSignatures);
    EXPECT_TRUE(throttle.shouldSend(u"signature 0"_s, kStart.addSecs(301)));
    EXPECT_FALSE(throttle.shouldSend(u"signature 199"_s, kStart.addSecs(302)));
}

TEST(SentryEventThrottleTest, RepeatsDifferingInNumbersAreDroppedWithinTheHour)
{
    SentryEventThrottle throttle;
    EXPECT_TRUE(
        dropEnvironmentNoise(withMessage(u"Sync of order 1203 failed"_s), throttle, kStart));
    EXPECT_FALSE(dropEnvironmentNoise(
        withMessage(u"Sync of order 88 failed"_s), throttle, kStart.addSecs(600)));
    EXPECT_TRUE(dropEnvironmentNoise(
        withMessage(u"Sync of order 88 failed"_s), throttle, kStart.addSecs(3600)));
}

TEST(SentryEventThrottleTest, AnEventWithoutExceptionOrMessageIsThrottledOnItsTransaction)
{
    SentryEventThrottle throttle;
    Event event;
    event.transaction = u"/projects/detail"_s;
    EXPECT_TRUE(dropEnvironmentNoise(event, throttle, kStart));
    EXPECT_FALSE(dropEnvironmentNoise(event, throttle, kStart.addSecs(1)));
    event.transaction = u"/quotes"_s;
    EXPECT_TRUE(dropEnvironmentNoise(event, throttle, kStart.addSecs(2)));
}

} // namespace
