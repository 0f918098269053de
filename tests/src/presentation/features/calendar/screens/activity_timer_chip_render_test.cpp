// The page of a job under way with the floating timer chip over it, as the crew sees it, light and
// dark, in the three languages, 1280 and 500 wide: build/ui-renders/activity-timer-chip-*.png.
// Every text must be readable and nothing may hold the window wider than itself.
#include "calendar_screen_fixture.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/geocoding_service.h"
#include "core/services/geocoding_service_provider.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/timers/floating_activity_bubble.h"
#include "presentation/common/timers/floating_activity_timer.h"

#include "http/client.h"
#include "support/scripted_server.h"
#include "support/wider_than_window.h"

namespace activitytimerchiprendertest {

using calendarscreentest::Json;
using calendarscreentest::text;
using namespace Qt::StringLiterals;

class ActivityTimerChipRender : public calendarscreentest::CalendarScreenTest,
                                public testing::WithParamInterface<const char *> { };

TEST_P(ActivityTimerChipRender, ThePageUnderTheChipAtEachWidth)
{
    // The job's address is placed by a geocoder on this machine, never the public one.
    testsupport::ScriptedServer geocoder;
    geocoder.script("GET", u"/search"_s,
        testsupport::ScriptedReply::json(200,
            nlohmann::ordered_json::array({ { { "lat", "30.2672" }, { "lon", "-97.7431" },
                { "display_name", "12 Oak Avenue, Austin, TX 78701" } } })));
    container.overrideWithValue(geocodingServiceProvider,
        std::make_shared<GeocodingService>(std::make_shared<http::Client>(http::BaseOptions {
                                               .baseUrl = geocoder.url().toString() }),
            container.read(appClockProvider), u"crew@example.test"_s));
    signIn();
    const QString activity = text(testsupport::awaitTask(
        client()->post(u"/activities"_s,
            Json { { "project_id", project.toStdString() }, { "type", "install" },
                { "scheduled_date", userToday(container).toString(Qt::ISODate).toStdString() },
                { "scheduled_time", "09:00" }, { "duration_minutes", 120 },
                { "address", "12 Oak Avenue, Austin, TX 78701" }, { "force_schedule", true } }))
                                      .data["data"]["id"]);
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/check-in"_s, Json::object()));
    const QString language = QString::fromLatin1(GetParam());
    open(u"/calendar/activity/"_s + activity, QLocale(language), QSize(1280, 900));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"activityScheduleCard"_s) != nullptr; }));
    // The window owns it, as the application's window does.
    auto *bubble = new FloatingActivityBubble(container, window, [](const QString &) {});
    ASSERT_TRUE(testsupport::waitUntil([&] {
        FloatingActivityTimer *timer = bubble->timers().value(0);
        return timer && timer->isVisible();
    }));
    ASSERT_TRUE(geocoder.waitForRequests(1)) << "the page did not place the job's address";
    for (const int width : { 1280, 500 }) {
        for (int again = 0; again < 2; ++again) {
            window->resize(width, 900);
            testsupport::settleWindow(*window);
        }
        const QString name = u"activity-timer-chip-"_s + QString::number(width) + u'-' + language;
        EXPECT_EQ(window->width(), width)
            << name.toStdString() << " "
            << testsupport::widerthanwindow::widestChain(window, width).toStdString();
        EXPECT_EQ(testsupport::widerThanWindow(window), QStringList()) << name.toStdString();
        render(name);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ActivityTimerChipRender, testing::Values("en", "pt_BR", "es"));

} // namespace activitytimerchiprendertest
