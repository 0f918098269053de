/*
 * Builds the activity's time card from JSON against a fixed clock and reads back the widgets a
 * user would see. Each case gets its own container, whose clock is replaced before the card is
 * built, and a page carrying an English localization scope. The card is then searched by object
 * name for its step buttons, worked time, badge and banners. One parameterized suite covers jobs
 * already checked in; a second test walks the travel states that come before the check-in.
 */
#include "presentation/features/calendar/activity_detail/activity_time_card.h"

#include "core/providers/shared_state_providers.h"
#include "core/utils/time/app_clock.h"
#include "l10n/localization_scope.h"

#include "state/container.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace activitytimecardtest {

// Checked in at 09:00, the clock of the page at 11:00 (UTC).
const QDateTime kNow(QDate(2026, 3, 2), QTime(11, 0), QTimeZone::utc());

// One state of a checked-in job and what its card must show. The first fields shape the JSON and
// the rest are expectations. The button lists hold object names and are compared in the order the
// card yields them.
struct CardCase {
    const char *name;
    const char *status;
    bool paused;
    const char *cancelledAt; // null: not cancelled
    QStringList enabled; // the steps offered, in order, that may be pressed
    QStringList disabled; // offered but not to be pressed yet
    const char *worked; // the working time shown
    bool ticking;
    const char *badge;
    const char *banner; // the pause banner, null when none
    bool ready = false; // told to start the job from the page's bar
};

class ActivityTimeCardStates : public testing::TestWithParam<CardCase> { };

// The case's status, pause and cancellation go into the JSON, the card is built from it, and each
// visible part is compared with the case. The check-in stays at 09:00 throughout, so the worked
// time depends on where counting stops.
TEST_P(ActivityTimeCardStates, OfferTheStepsThatFitAndStopTheClockOfACancelledJob)
{
    const CardCase &c = GetParam();
    state::Container container;
    // The provider must yield the manual clock before the card is built; with the real time the
    // worked times below could not be fixed texts.
    container.overrideWithValue(
        appClockProvider, std::shared_ptr<const AppClock>(std::make_shared<ManualClock>(kNow)));
    Json json { { "id", "7" }, { "company_id", "1" }, { "type", "install" }, { "status", c.status },
        { "scheduled_date", "2026-03-02" }, { "checked_in_at", "2026-03-02T09:00:00Z" } };
    // A pause at 10:00 leaves one hour of work since the check-in, however far the clock has moved
    // on.
    if (c.paused)
        json["paused_at"] = "2026-03-02T10:00:00Z";
    if (c.cancelledAt)
        json["cancelled_at"] = c.cancelledAt;
    QWidget page;
    // The expected badge and banner texts are English, so the page carries an English scope before
    // the card is built on it.
    new LocalizationScope(&page, QLocale(QLocale::English));
    QWidget *card = activityTimeCard(container, &page, ScheduledActivity::fromJson(json));
    ASSERT_NE(card, nullptr);
    QStringList enabled, disabled;
    for (const QAbstractButton *button : card->findChildren<QAbstractButton *>()) {
        // Buttons whose name lacks the prefix are not steps and are left out. The name goes to one
        // list or the other, so a step that is shown but disabled still has to be expected.
        if (button->objectName().startsWith(u"field"_s))
            (button->isEnabled() ? enabled : disabled).append(button->objectName());
    }
    EXPECT_EQ(enabled, c.enabled);
    EXPECT_EQ(disabled, c.disabled);
    const auto *worked = card->findChild<QLabel *>(u"activityWorkedTime"_s);
    ASSERT_NE(worked, nullptr);
    EXPECT_EQ(worked->text(), QString::fromLatin1(c.worked));
    // The presence of the timer is what counts as ticking; its interval and running state are not
    // looked at.
    EXPECT_EQ(card->findChild<QTimer *>(u"activityWorkedTimeTicks"_s) != nullptr, c.ticking);
    const auto *badge = card->findChild<QLabel *>(u"activityTimeBadge"_s);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->text(), QString::fromUtf8(c.badge));
    const auto *banner = card->findChild<QLabel *>(u"activityPauseBanner"_s);
    EXPECT_EQ(banner ? banner->text() : QString(), QString::fromUtf8(c.banner ? c.banner : ""));
    const auto *ready = card->findChild<QWidget *>(u"activityReadyToStart"_s);
    // The banner must be absent as well as present at the right time: a case that does not set
    // ready fails if one is found.
    EXPECT_EQ(ready != nullptr, c.ready);
    if (ready) {
        EXPECT_EQ(
            ready->findChild<QLabel *>(u"infoBannerTitle"_s)->text(), u"Ready to start the job"_s);
        EXPECT_EQ(ready->findChild<QLabel *>(u"infoBannerMessage"_s)->text(),
            u"Click \"Start Job\" below to begin"_s);
    }
}

// Worked times count from 09:00. Running to the clock at 11:00 gives 02:00:00, a pause at 10:00
// gives 01:00:00, and a cancellation at 10:30 gives 01:30:00. When a job is paused at 10:00 and
// cancelled at 10:30, the earlier pause wins and 01:00:00 stays. The timer is expected during a
// pause too, but not after a cancellation.
INSTANTIATE_TEST_SUITE_P(States, ActivityTimeCardStates,
    testing::Values(
        CardCase { "working", "in_progress", false, nullptr,
            { u"fieldPause"_s, u"fieldCheckOut"_s }, {}, "02:00:00", true, "In Progress", nullptr },
        CardCase { "pausedChecksOutOnceResumed", "in_progress", true, nullptr, { u"fieldResume"_s },
            { u"fieldCheckOut"_s }, "01:00:00", true, "Job paused",
            "Job paused\nPaused since 10:00 · 1h 00m" },
        CardCase { "cancelledOnSite", "cancelled", false, "2026-03-02T10:30:00Z", {}, {},
            "01:30:00", false, "Cancelled", nullptr },
        CardCase { "cancelledWhilePaused", "cancelled", true, "2026-03-02T10:30:00Z", {}, {},
            "01:00:00", false, "Cancelled", nullptr },
        CardCase { "onSiteBeforeTheJobStarted", "confirmed", false, nullptr, {}, {}, "02:00:00",
            true, "In Progress", nullptr, true }),
    [](const auto &info) { return std::string(info.param.name); });

// Before the check-in: the steps follow the travel, whether the type travels and an arrival
// already noted.
TEST(ActivityTimeCardSteps, BeforeTheCheckInFollowTheTravel)
{
    struct Case {
        const char *name;
        bool travels;
        const char *travelStartedAt;
        const char *arrivedAt;
        QStringList steps;
    };
    // Travel under way leaves just the check-in. Once an arrival is noted, a type that travels
    // offers the start of travel again beside the check-in, as it does before leaving. A type that
    // does not travel gets the check-in alone, even when a travel start is stored.
    const Case cases[] = {
        { "travelling", true, "2026-03-02T08:30:00Z", nullptr, { u"fieldCheckIn"_s } },
        { "travellingTypeWithoutTravel", false, "2026-03-02T08:30:00Z", nullptr,
            { u"fieldCheckIn"_s } },
        { "arrivedEarlier", true, "2026-03-02T08:30:00Z", "2026-03-02T08:50:00Z",
            { u"fieldStartTravel"_s, u"fieldCheckIn"_s } },
        { "notLeft", true, nullptr, nullptr, { u"fieldStartTravel"_s, u"fieldCheckIn"_s } },
        { "noTravel", false, nullptr, nullptr, { u"fieldCheckIn"_s } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        state::Container container;
        container.overrideWithValue(
            appClockProvider, std::shared_ptr<const AppClock>(std::make_shared<ManualClock>(kNow)));
        Json json { { "id", "7" }, { "company_id", "1" }, { "type", "install" },
            { "status", "scheduled" }, { "scheduled_date", "2026-03-02" },
            { "type_requires_travel", c.travels } };
        // Absent times are left out of the JSON altogether rather than written as null.
        if (c.travelStartedAt)
            json["travel_started_at"] = c.travelStartedAt;
        if (c.arrivedAt)
            json["arrived_at"] = c.arrivedAt;
        QWidget page;
        new LocalizationScope(&page, QLocale(QLocale::English));
        QWidget *card = activityTimeCard(container, &page, ScheduledActivity::fromJson(json));
        ASSERT_NE(card, nullptr);
        QStringList steps;
        // Enabled and disabled steps are gathered alike here; this test is about which steps are
        // offered and in what order.
        for (const QAbstractButton *button : card->findChildren<QAbstractButton *>()) {
            if (button->objectName().startsWith(u"field"_s))
                steps.append(button->objectName());
        }
        EXPECT_EQ(steps, c.steps);
    }
}

} // namespace activitytimecardtest
