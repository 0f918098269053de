/*
 * Drives a subdomain check against a fake backend whose answers the test releases by hand, so that
 * pauses, late answers and failures can be tried one at a time. Each request lands as a Call in a
 * list shared by the fixture and the fake, and the fake's coroutine polls that Call until the test
 * sets an answer or a failure. A test therefore changes the field, waits for the request to
 * appear, answers it by its index and then looks at the check's state.
 */
#include "presentation/features/company/providers/portal_subdomain_check.h"

#include "core/errors/app_exception.h"
#include "support/wait.h"

#include <QSignalSpy>

#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace portalsubdomainchecktest {

// One request to the fake backend; it answers when the test gives it an answer or a failure.
struct Call {
    std::optional<QString> companyName;
    std::optional<QString> subdomain;
    // Written by the test while the fake's coroutine is waiting; an empty value keeps the request
    // open.
    std::optional<SubdomainCheckResult> answer;
    bool fails = false;
    bool delivered = false; // the answer or the failure has reached the check
};

// Marks the call delivered as the fake's coroutine ends, before the check resumes with it.
struct DeliveredOnExit {
    // Shared with the list, so the flag can still be set and read whichever holder goes first.
    std::shared_ptr<Call> call;
    // A destructor covers both ways out of the coroutine, so a call that throws also counts as
    // delivered.
    ~DeliveredOnExit() { call->delivered = true; }
};

SubdomainCheckResult available(const QString &subdomain)
{
    return { .available = true, .subdomain = subdomain };
}

SubdomainCheckResult refused(
    const QString &subdomain, const QString &error, QStringList suggestions = {})
{
    return { .available = false,
        .subdomain = subdomain,
        .suggestions = std::move(suggestions),
        .error = error };
}

class PortalSubdomainCheckTest : public testing::Test {
protected:
    PortalSubdomainCheckTest()
        : check(
            [calls = calls](std::optional<QString> name, std::optional<QString> subdomain) {
                return answerWhenTold(calls, std::move(name), std::move(subdomain));
            },
            kTestDebounce)
        , replaced(&check, &PortalSubdomainCheck::textReplaced)
    { }

    // Being static and taking its arguments by value, the coroutine keeps all it uses in its own
    // frame. A lambda that was itself a coroutine would reach its captures through the closure,
    // which would then have to outlive every wait.
    static QCoro::Task<SubdomainCheckResult> answerWhenTold(
        std::shared_ptr<QList<std::shared_ptr<Call>>> calls, std::optional<QString> name,
        std::optional<QString> subdomain)
    {
        auto call = std::make_shared<Call>(Call { .companyName = name, .subdomain = subdomain });
        calls->append(call);
        const DeliveredOnExit delivery { call };
        // Each short sleep hands control back to the event loop, which lets the test go on and set
        // the answer that ends this loop.
        while (!call->answer && !call->fails)
            co_await QCoro::sleepFor(2ms);
        // Tested before the answer is read, because a failed call may have none to dereference.
        if (call->fails)
            throw AppException(u"offline"_s);
        co_return *call->answer;
    }

    // Types a text into the field as the user would.
    void type(const QString &text) { check.onTextChanged(text); }

    // Accepts more calls than asked for, so a test that needs an exact number has to check the
    // size itself.
    bool waitForCalls(qsizetype count)
    {
        return testsupport::waitUntil([&] { return calls->size() >= count; });
    }

    // The index counts requests in the order they were made, not in the order they are answered,
    // and the call must already exist, hence the waitForCalls before it. Returning only after
    // delivery lets the caller look at the outcome at once.
    void answer(qsizetype index, const SubdomainCheckResult &result)
    {
        const std::shared_ptr<Call> call = calls->at(index);
        call->answer = result;
        EXPECT_TRUE(testsupport::waitUntil([&] { return call->delivered; }));
    }

    // The quiet periods of 120 ms in the tests are three times this pause, so a request that was
    // only held back would still turn up within them.
    static constexpr std::chrono::milliseconds kTestDebounce { 40 };
    // Must stay above check: members are initialised in declaration order, and the constructor
    // copies this pointer into the check's callback.
    std::shared_ptr<QList<std::shared_ptr<Call>>> calls
        = std::make_shared<QList<std::shared_ptr<Call>>>();
    PortalSubdomainCheck check;
    // Declared after check because the spy connects to it on construction.
    QSignalSpy replaced;
};

TEST_F(PortalSubdomainCheckTest, SuggestionForThePartialNameFillsTheFieldOnce)
{
    check.suggestFor(u"O"_s);
    // Comes within the pause of the first name, so the two calls make one request, and it carries
    // the later name.
    check.suggestFor(u"Oa"_s);
    ASSERT_TRUE(waitForCalls(1));
    EXPECT_EQ(calls->at(0)->companyName, u"Oa"_s);
    EXPECT_TRUE(check.isChecking());
    answer(0, available(u"oa"_s));

    EXPECT_EQ(check.text(), u"oa"_s);
    ASSERT_EQ(replaced.size(), 1);
    EXPECT_EQ(replaced.at(0).at(0).toString(), u"oa"_s);
    EXPECT_TRUE(check.isEdited());
    EXPECT_FALSE(check.isChecking());
    EXPECT_EQ(check.subdomainToSend(), u"oa"_s);

    // The field has been filled by now, so a further name must cause no second request and must
    // leave the text as it is.
    check.suggestFor(u"Oak Shop"_s);
    EXPECT_TRUE(testsupport::holdsFor([&] { return calls->size() == 1; }, 120ms));
    EXPECT_EQ(check.text(), u"oa"_s);
}

TEST_F(PortalSubdomainCheckTest, TypingStopsSuggestionsEvenAfterTheFieldIsEmptied)
{
    type(u"w"_s);
    // Follows at once, so the pause for the single letter never runs out and no request is made
    // for it either.
    type(u""_s);
    check.suggestFor(u"Walnut"_s);
    EXPECT_TRUE(testsupport::holdsFor([&] { return calls->isEmpty(); }, 120ms));
    EXPECT_TRUE(check.isEdited());
}

TEST_F(PortalSubdomainCheckTest, EmptyingClearsTheResultAtOnceAndBlankTextIsNotAsked)
{
    type(u"walnut"_s);
    ASSERT_TRUE(waitForCalls(1));
    EXPECT_EQ(calls->at(0)->subdomain, u"walnut"_s);
    answer(0, refused(u"walnut"_s, u"taken"_s, { u"walnut-2"_s }));
    ASSERT_TRUE(check.result());

    type(u""_s);
    EXPECT_FALSE(check.result());
    EXPECT_TRUE(check.shownSuggestions().isEmpty());
    type(u"   "_s);
    EXPECT_TRUE(testsupport::holdsFor([&] { return calls->size() == 1; }, 120ms));
}

TEST_F(PortalSubdomainCheckTest, ARefusalShowsThreeChipsAndAChipIsCheckedAtOnce)
{
    type(u"oak"_s);
    ASSERT_TRUE(waitForCalls(1));
    // Five suggestions come back but three are shown, the first ones in the order received.
    answer(0,
        refused(
            u"oak"_s, u"taken"_s, { u"oak-2"_s, u"oak-3"_s, u"oak-4"_s, u"oak-5"_s, u"oak-6"_s }));
    EXPECT_EQ(check.shownSuggestions(), (QStringList { u"oak-2"_s, u"oak-3"_s, u"oak-4"_s }));
    EXPECT_EQ(check.subdomainToSend(), std::nullopt);

    check.selectSuggestion(u"oak-3"_s);
    ASSERT_EQ(calls->size(), 2); // asked before any pause
    EXPECT_EQ(calls->at(1)->subdomain, u"oak-3"_s);
    EXPECT_EQ(replaced.last().at(0).toString(), u"oak-3"_s);
    answer(1, available(u"oak-3"_s));
    EXPECT_EQ(check.subdomainToSend(), u"oak-3"_s);
}

TEST_F(PortalSubdomainCheckTest, CapitalsAreAskedAsTypedAndSentLowerCased)
{
    type(u"Oak-Shop"_s);
    ASSERT_TRUE(waitForCalls(1));
    EXPECT_EQ(calls->at(0)->subdomain, u"Oak-Shop"_s);
    // The field still holds the capitals while the answer names the lower-cased form; a difference
    // in case alone must not make the answer count as out of date.
    answer(0, available(u"oak-shop"_s));
    EXPECT_EQ(check.subdomainToSend(), u"oak-shop"_s);
}

TEST_F(PortalSubdomainCheckTest, AnOlderAnswerArrivingLastIsDropped)
{
    type(u"oak"_s);
    ASSERT_TRUE(waitForCalls(1));
    type(u"oak-shop"_s);
    ASSERT_TRUE(waitForCalls(2));
    // Answers the second request first. If the late answer to the first were taken as well,
    // available would turn true and the refusal would be lost.
    answer(1, refused(u"oak-shop"_s, u"taken"_s));
    answer(0, available(u"oak"_s));

    ASSERT_TRUE(check.result());
    EXPECT_FALSE(check.result()->available);
    EXPECT_FALSE(check.isChecking());
    EXPECT_EQ(check.subdomainToSend(), std::nullopt);
}

TEST_F(PortalSubdomainCheckTest, AnAnswerForTextNoLongerInTheFieldIsDropped)
{
    type(u"oak"_s);
    ASSERT_TRUE(waitForCalls(1));
    type(u"oak-"_s); // its own check waits for the pause
    // Nothing answers a request for the new text, even if one goes out meanwhile, so a result here
    // could come only from the outdated answer.
    answer(0, available(u"oak"_s));
    EXPECT_FALSE(check.result());
    EXPECT_EQ(check.subdomainToSend(), std::nullopt);
}

TEST_F(PortalSubdomainCheckTest, ASuggestionOvertakenByTypingNeitherFillsNorJudgesTheField)
{
    check.suggestFor(u"Oak Shop"_s);
    ASSERT_TRUE(waitForCalls(1));
    type(u"maple"_s);
    answer(0, available(u"oak-shop"_s));
    EXPECT_EQ(check.text(), u"maple"_s);
    // Typing does not raise the signal either; it is raised when the check itself puts a text into
    // the field.
    EXPECT_EQ(replaced.size(), 0);
    EXPECT_FALSE(check.result());
}

TEST_F(PortalSubdomainCheckTest, AFailedCheckKeepsTheFormerResult)
{
    type(u"oak"_s);
    ASSERT_TRUE(waitForCalls(1));
    answer(0, refused(u"oak"_s, u"reserved"_s));
    // Choosing the text already in the field asks again without a pause, and since the text is
    // unchanged the earlier refusal still applies to it.
    check.selectSuggestion(u"oak"_s);
    ASSERT_EQ(calls->size(), 2);
    // Set directly because answer() can only hand over a result. The wait is for the check to stop
    // checking, which shows that it has dealt with the failure.
    calls->at(1)->fails = true;
    ASSERT_TRUE(testsupport::waitUntil([&] { return !check.isChecking(); }));
    ASSERT_TRUE(check.result());
    EXPECT_TRUE(check.result()->isReserved());
}

} // namespace portalsubdomainchecktest
