/*
 * Feeds quote, deposit and bad-moment events to the review service and reads the outcome from two
 * places: the number of prompts the facility counted and the values left in the preferences. The
 * service gets its time from a manual clock, so quiet periods of hours or months are tested
 * without waiting. Each test has a fresh data folder, which keeps counts and times from leaking
 * into the next one.
 */
#include "core/services/app_review_service.h"

#include "core/utils/time/app_clock.h"

#include "support/temporary_data_folder.h"

#include "prefs/preferences.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace appreviewtest {

// Milliseconds, in 64 bits: 121 days are 10,454,400,000, more than a 32-bit integer holds.
constexpr qint64 kHour = 60LL * 60 * 1000;
constexpr qint64 kDay = 24 * kHour;

class CountingReviewFacility final : public ReviewFacility {
public:
    bool available = true;
    int requests = 0;
    bool isAvailable() override { return available; }
    void requestReview() override { ++requests; }
};

/// One installation's preferences, a review facility that counts prompts and a clock the test
/// sets.
class AppReviewServiceTest : public testing::Test {
protected:
    // Members are built in the order written, and the later ones use the earlier: the preferences
    // need the folder's path, and the service needs the facility and the clock.
    testsupport::TemporaryDataFolder folder;
    prefs::Preferences preferences { folder.filePath(u"prefs.ini"_s) };
    std::shared_ptr<CountingReviewFacility> facility = std::make_shared<CountingReviewFacility>();
    std::shared_ptr<ManualClock> clock
        = std::make_shared<ManualClock>(QDateTime::fromMSecsSinceEpoch(1'700'000'000'000));
    AppReviewService service { facility, clock };

    qint64 now() const { return clock->now().toMSecsSinceEpoch(); }
    void store(const char *key, qint64 value)
    {
        preferences.setInt(QString::fromLatin1(key), value);
    }
};

TEST_F(AppReviewServiceTest, TheThirdQuoteSentAsksForAReview)
{
    service.onQuoteSent(preferences);
    service.onQuoteSent(preferences);
    EXPECT_EQ(facility->requests, 0);
    service.onQuoteSent(preferences);
    EXPECT_EQ(facility->requests, 1);
    // The time of the prompt is stored as well, since the quiet period after a prompt is measured
    // from it.
    EXPECT_EQ(preferences.getInt(QString::fromLatin1(AppReviewService::kPromptLastAtKey)), now());
}

TEST_F(AppReviewServiceTest, EachPaidQuoteCountsOnceAndTheLast200AreKept)
{
    // Without a facility no prompt can happen, yet the ids must still be recorded.
    facility->available = false;
    for (int load = 0; load < 5; ++load)
        service.onDepositPaid(preferences, u"q0"_s);
    const QString key = QString::fromLatin1(AppReviewService::kPaidQuoteIdsKey);
    EXPECT_EQ(preferences.getStringList(key), QStringList { u"q0"_s });

    // With q0 already stored this makes 201 ids, one over the limit. The oldest, q0, drops out,
    // leaving q1 to q200 in order.
    for (int id = 1; id <= 200; ++id)
        service.onDepositPaid(preferences, u"q"_s + QString::number(id));
    const QStringList ids = preferences.getStringList(key).value_or(QStringList());
    EXPECT_EQ(ids.size(), 200);
    EXPECT_EQ(ids.front(), u"q1"_s);
    EXPECT_EQ(ids.back(), u"q200"_s);
}

struct QuietCase {
    const char *name;
    const char *key;
    // How long before the clock's present time the event under the key took place, in
    // milliseconds.
    qint64 age;
    bool prompts;
};

class ReviewQuietPeriods : public AppReviewServiceTest,
                           public testing::WithParamInterface<QuietCase> { };

TEST_P(ReviewQuietPeriods, BlockThePromptWhileTheyLast)
{
    const QuietCase &c = GetParam();
    // Has to be stored before the deposit, because the service decides during that call. One paid
    // deposit is enough to prompt when nothing blocks it.
    store(c.key, now() - c.age);
    service.onDepositPaid(preferences, u"q1"_s);
    EXPECT_EQ(facility->requests, c.prompts ? 1 : 0);
}

// The rows stand on either side of each limit, which places the quiet period after a bad moment
// between 23 and 25 hours and the one after a prompt between 119 and 121 days.
INSTANTIATE_TEST_SUITE_P(Periods, ReviewQuietPeriods,
    testing::Values(
        QuietCase { "badMoment23HoursAgo", AppReviewService::kLastBadAtKey, 23 * kHour, false },
        QuietCase { "badMoment25HoursAgo", AppReviewService::kLastBadAtKey, 25 * kHour, true },
        QuietCase { "prompt119DaysAgo", AppReviewService::kPromptLastAtKey, 119 * kDay, false },
        QuietCase { "prompt121DaysAgo", AppReviewService::kPromptLastAtKey, 121 * kDay, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AppReviewServiceTest, AnUnavailableFacilityLeavesNoPromptTime)
{
    service.onBadMoment(preferences);
    EXPECT_EQ(preferences.getInt(QString::fromLatin1(AppReviewService::kLastBadAtKey)), now());

    // Moves past the quiet period of the bad moment, so that a missing prompt can be put down to
    // the facility alone.
    clock->advance(2 * kDay);
    UnavailableReviewFacility desktop;
    // The facility is a local variable, so the shared pointer gets a deleter that does nothing. It
    // is declared before the service and therefore outlives it.
    AppReviewService onDesktop { std::shared_ptr<ReviewFacility>(&desktop, [](auto *) {}), clock };
    for (int quote = 0; quote < 3; ++quote)
        onDesktop.onQuoteSent(preferences);
    EXPECT_FALSE(preferences.contains(QString::fromLatin1(AppReviewService::kPromptLastAtKey)));
}

} // namespace appreviewtest
