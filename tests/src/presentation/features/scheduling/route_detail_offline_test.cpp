// A crew's route worked with the mouse while the stand-in is stopped: each stop's step shows as
// made, waits on this computer across a restart of the program, and reaches the stand-in with
// the moment it was taken.

#include "presentation/features/scheduling/screens/route_detail_screen.h"

#include "core/providers/platform_providers.h"
#include "core/services/offline_sync_service_provider.h"
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/features/scheduling/widgets/route_stop_card.h"

#include "../calendar/screens/calendar_screen_fixture.h"

#include "support/when_shown.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "ui/text_field.h"

#include "presentation/common/widgets/dialogs/text_prompt_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace routedetailofflinetest {

using namespace Qt::StringLiterals;
using calendarscreentest::Json;
using calendarscreentest::text;

class RouteDayOffline : public calendarscreentest::CalendarScreenTest {
protected:
    void SetUp() override
    {
        registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
        container.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
        signIn();
    }

    QString measurement(const char *time, double latitude)
    {
        const qint64 me = container.read(authProvider).user->id.toLongLong();
        return text(testsupport::awaitTask(
            client()->post(u"/activities"_s,
                Json { { "project_id", project.toStdString() }, { "type", "measurement" },
                    { "scheduled_date", userToday(container).toString(Qt::ISODate).toStdString() },
                    { "scheduled_time", time }, { "duration_minutes", 60 }, { "assigned_to", me },
                    { "address", "1 Main St" }, { "latitude", latitude }, { "longitude", -46.6 },
                    { "force_schedule", true } }))
                        .data["data"]["id"]);
    }

    // The signed-in crew's route of today, with the day's activities as its stops.
    void planTheDay()
    {
        route = text(testsupport::awaitTask(
            client()->post(u"/daily-routes"_s,
                Json { { "route_date", userToday(container).toString(Qt::ISODate).toStdString() },
                    { "assigned_to", container.read(authProvider).user->id.toLongLong() },
                    { "auto_populate", true } }))
                         .data["data"]["id"]);
    }

    Json storedRoute()
    {
        return testsupport::awaitTask(client()->get(u"/daily-routes/"_s + route)).data["data"];
    }

    RouteDetailScreen *screen() const { return window->findChild<RouteDetailScreen *>(); }

    // Clicks the button `name` on the stop card at `index`, made again with each change.
    void clickOnStop(int index, const QString &name)
    {
        QAbstractButton *button = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const QList<RouteStopCard *> cards
                = screen() ? screen()->stopCards() : QList<RouteStopCard *>();
            button = cards.size() > index ? cards.at(index)->findChild<QAbstractButton *>(name)
                                          : nullptr;
            return button && button->isVisible() && button->isEnabled();
        })) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QString route;
    bool mapsOpen = true;
    plugins::UrlLauncher launcher { [this](const QUrl &) { return mapsOpen; } };
    plugins::Registry registry;
};

TEST_F(RouteDayOffline, NavigateStartCompleteAndSkipArriveWithTheMomentsTaken)
{
    measurement("09:00", -23.5);
    measurement("11:00", -23.4);
    planTheDay();
    const Json planned = storedRoute();
    ASSERT_EQ(planned["stops"].size(), 2u) << planned.dump();
    const QString first = text(planned["stops"][0]["id"]);
    const QString second = text(planned["stops"][1]["id"]);
    open(u"/daily-routes/detail/"_s + route, QLocale(QLocale::English), QSize(900, 900));
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return screen() && screen()->stopCards().size() == 2; }));
    QAbstractButton *start = waitForChild<QAbstractButton>(u"routeDetailBottomAction"_s);
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return start->isEnabled(); }));
    QTest::mouseClick(start, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return storedRoute()["status"] == "in_progress"; }));

    // The day goes on without the server: each step shows as made, so the next one is offered.
    // This computer's clock holds still, so that the server reads no skew in it on the return.
    clock->stop();
    backend->stop();
    ASSERT_NO_FATAL_FAILURE(clickOnStop(0, u"routeStopNavigate"_s));
    ASSERT_NO_FATAL_FAILURE(clickOnStop(0, u"routeStopStartWork"_s));
    // The step the crew takes, in the words of a step.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *complete = screen()->stopCards().value(0)
            ? screen()->stopCards().value(0)->findChild<QAbstractButton *>(u"routeStopComplete"_s)
            : nullptr;
        return complete && complete->text() == u"Complete"_s;
    }));
    ASSERT_NO_FATAL_FAILURE(clickOnStop(0, u"routeStopComplete"_s));
    testsupport::whenShown<TextPromptDialog>([this](TextPromptDialog *dialog) {
        // The cards are built again while the reason is asked: the skip still names its stop.
        const QPointer<RouteStopCard> asked(screen()->stopCards().at(1));
        emit container.read(fieldActionQueueProvider)->changed();
        ASSERT_TRUE(testsupport::waitUntil([&] { return !asked; }));
        QTest::keyClicks(dialog->field()->lineEdit(), u"Gate locked"_s);
        QTest::keyClick(dialog->field()->lineEdit(), Qt::Key_Return);
    });
    ASSERT_NO_FATAL_FAILURE(clickOnStop(1, u"routeStopSkip"_s));
    const auto queue = [&] { return container.read(fieldActionQueueProvider); };
    ASSERT_TRUE(testsupport::waitUntil([&] { return queue()->waitingOnRoute(route).size() == 4; }));
    QStringList steps;
    QList<std::string> moments;
    for (const WaitingFieldAction &each : queue()->waitingOnRoute(route)) {
        steps.append(each.action.itemId + u' ' + each.action.step);
        moments.append(each.madeAt.toQDateTime().toUTC().toString(Qt::ISODateWithMs).toStdString());
    }
    EXPECT_EQ(steps,
        QStringList({ first + u" navigate"_s, first + u" start"_s, first + u" complete"_s,
            second + u" skip"_s }));
    // The cards show the route as worked: the first stop done, the second skipped.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const QList<RouteStopCard *> cards = screen()->stopCards();
        return cards.size() == 2 && cards[0]->stop().status == RouteStopStatus::Completed
            && cards[1]->stop().status == RouteStopStatus::Skipped;
    }));

    // The program quits and starts again while the server is down; then the server answers.
    delete window;
    window = nullptr;
    container.invalidate(fieldActionQueueProvider);
    container.invalidate(offlineSyncServiceProvider);
    ASSERT_EQ(queue()->waitingOnRoute(route).size(), 4);
    ASSERT_TRUE(backend->setClock(clock->now()));
    ASSERT_TRUE(backend->startAgain());
    queue()->sendWaiting();
    ASSERT_TRUE(testsupport::waitUntil([&] { return queue()->waitingOnRoute(route).isEmpty(); }));

    Json worked = storedRoute();
    Json done = worked["stops"][0];
    Json skipped = worked["stops"][1];
    SCOPED_TRACE(worked.dump());
    EXPECT_EQ(done["status"], "completed");
    EXPECT_EQ(done["navigated_at"], moments[0]);
    EXPECT_EQ(done["actual_arrival"], moments[1]);
    EXPECT_EQ(done["actual_departure"], moments[2]);
    EXPECT_EQ(skipped["status"], "skipped");
    EXPECT_EQ(skipped["skipped_at"], moments[3]);
    EXPECT_EQ(skipped["notes"], "Gate locked");
}

// Without a maps program to open, the crew still sets out: the stop is on its way, and its
// address is offered to copy, for a while: the notice goes on its own and takes no keyboard focus
// from the page.
TEST_F(RouteDayOffline, NavigateWithoutAMapsProgramRecordsTheStepAndOffersTheAddress)
{
    mapsOpen = false;
    measurement("09:00", -23.5);
    planTheDay();
    testsupport::awaitTask(
        client()->post(u"/daily-routes/"_s + route + u"/start"_s, Json::object()));
    open(u"/daily-routes/detail/"_s + route, QLocale(QLocale::English), QSize(900, 900));
    ASSERT_NO_FATAL_FAILURE(clickOnStop(0, u"routeStopNavigate"_s));
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return storedRoute()["stops"][0]["status"] == "en_route"; }));
    QAbstractButton *copy = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (!copy)
                copy = top->findChild<QAbstractButton *>(u"snackBarAction"_s);
        return copy && copy->isVisible();
    }));
    EXPECT_EQ(copy->text(), u"Copy address"_s);
    QWidget *notice = copy->parentWidget();
    testsupport::settleLayouts();
    QWidget *focused = QApplication::focusWidget();
    EXPECT_FALSE(focused && (focused == notice || notice->isAncestorOf(focused)))
        << focused->objectName().toStdString();
    const QList<QTimer *> timers = notice->findChildren<QTimer *>();
    EXPECT_TRUE(std::any_of(timers.cbegin(), timers.cend(),
        [](const QTimer *timer) { return timer->isActive() && timer->remainingTime() <= 10'000; }));
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"1 Main St"_s);
}

} // namespace routedetailofflinetest
