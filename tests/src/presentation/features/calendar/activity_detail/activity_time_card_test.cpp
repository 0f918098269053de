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
};

class ActivityTimeCardStates : public testing::TestWithParam<CardCase> { };

TEST_P(ActivityTimeCardStates, OfferTheStepsThatFitAndStopTheClockOfACancelledJob)
{
    const CardCase &c = GetParam();
    state::Container container;
    container.overrideWithValue(
        appClockProvider, std::shared_ptr<const AppClock>(std::make_shared<ManualClock>(kNow)));
    Json json { { "id", "7" }, { "company_id", "1" }, { "type", "install" }, { "status", c.status },
        { "scheduled_date", "2026-03-02" }, { "checked_in_at", "2026-03-02T09:00:00Z" } };
    if (c.paused)
        json["paused_at"] = "2026-03-02T10:00:00Z";
    if (c.cancelledAt)
        json["cancelled_at"] = c.cancelledAt;
    QWidget page;
    new LocalizationScope(&page, QLocale(QLocale::English));
    QWidget *card = activityTimeCard(container, &page, ScheduledActivity::fromJson(json));
    ASSERT_NE(card, nullptr);
    QStringList enabled, disabled;
    for (const QAbstractButton *button : card->findChildren<QAbstractButton *>()) {
        if (button->objectName().startsWith(u"field"_s))
            (button->isEnabled() ? enabled : disabled).append(button->objectName());
    }
    EXPECT_EQ(enabled, c.enabled);
    EXPECT_EQ(disabled, c.disabled);
    const auto *worked = card->findChild<QLabel *>(u"activityWorkedTime"_s);
    ASSERT_NE(worked, nullptr);
    EXPECT_EQ(worked->text(), QString::fromLatin1(c.worked));
    EXPECT_EQ(card->findChild<QTimer *>(u"activityWorkedTimeTicks"_s) != nullptr, c.ticking);
    const auto *badge = card->findChild<QLabel *>(u"activityTimeBadge"_s);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->text(), QString::fromUtf8(c.badge));
    const auto *banner = card->findChild<QLabel *>(u"activityPauseBanner"_s);
    EXPECT_EQ(banner ? banner->text() : QString(), QString::fromUtf8(c.banner ? c.banner : ""));
}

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
            "01:00:00", false, "Cancelled", nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace activitytimecardtest
