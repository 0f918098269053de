// A crew's whole day on a route while the stand-in is stopped, on a computer whose clock stands ten
// minutes ahead of the server's: every kind of field step waits on this computer and, once the
// server answers again, arrives once, stored at the moment it was made read on the server's clock,
// as the program reads it back; and the same day worked with the mouse on the job's and the
// route's pages, which stay where they stand under the pointer.

#include "core/providers/platform_providers.h"
#include "core/services/offline_sync_service_provider.h"
#include "data/datasources/calendar/calendar_datasource.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "data/datasources/calendar/daily_routes_datasource.h"
#include "data/datasources/calendar/daily_routes_datasource_provider.h"
#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/activity_internal_note.h"
#include "data/models/calendar/activity_photo.h"
#include "data/models/calendar/daily_route.h"
#include "data/models/calendar/scheduled_activity.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/calendar/completion_keys.h"
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/features/calendar/activity_detail/activity_detail_screen.h"
#include "presentation/features/scheduling/providers/daily_routes_providers.h"
#include "presentation/features/scheduling/screens/route_detail_screen.h"
#include "presentation/features/scheduling/widgets/route_stop_card.h"

#include "../calendar/activity_detail/field_day_steps.h"
#include "../calendar/screens/calendar_screen_fixture.h"

#include "support/render_folder.h"

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTimer>

namespace fielddaymomentstest {

using namespace Qt::StringLiterals;
using calendarscreentest::Json;
using calendarscreentest::text;

// The server's morning; the crew's computer stands ten minutes ahead of it.
const QDateTime kServerMorning(QDate(2027, 1, 6), QTime(8, 0), QTimeZone::utc());
constexpr qint64 kAheadMs = 10 * 60 * 1000;

class FieldDayMoments : public calendarscreentest::CalendarScreenTest {
protected:
    FieldDayMoments()
    {
        standInNow = kServerMorning;
        clock->moveAhead(QDateTime::currentDateTime().msecsTo(kServerMorning) + kAheadMs);
        clock->stop();
    }

    void SetUp() override { signIn(); }

    // The crew's next tap, a minute after the one before, on this computer's clock.
    DateTime tap()
    {
        clock->moveAhead(60 * 1000);
        taps.append(clock->now().toUTC());
        return DateTime::fromQDateTime(clock->now());
    }

    // The moment the server stores for the tap at `index`: its clock is ten minutes behind.
    QDateTime onServer(qsizetype index) const { return taps.at(index).addMSecs(-kAheadMs); }

    // The server answers again two hours later, this computer still ten minutes ahead, and what
    // waits for `job` and `route` has been sent.
    void serverAnswersAgain(const QString &job, const QString &route)
    {
        const QDateTime later = kServerMorning.addSecs(2 * 3600);
        ASSERT_TRUE(backend->setClock(later));
        clock->moveAhead(clock->now().msecsTo(later.addMSecs(kAheadMs)));
        ASSERT_TRUE(backend->startAgain());
        const auto queue = container.read(fieldActionQueueProvider);
        queue->sendWaiting();
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return queue->waiting(job).isEmpty() && queue->waitingOnRoute(route).isEmpty();
        }));
    }

    static QString iso(const QDateTime &moment)
    {
        return moment.toUTC().toString(Qt::ISODateWithMs);
    }

    template <typename T> T await(QCoro::Task<T> task)
    {
        return testsupport::awaitTask(std::move(task));
    }

    // An install of the signed-in crew this morning, at a client's address.
    QString install()
    {
        const qint64 me = container.read(authProvider).user->id.toLongLong();
        return text(
            await(client()->post(u"/activities"_s,
                      Json { { "project_id", project.toStdString() }, { "type", "install" },
                          { "status", "scheduled" }, { "scheduled_date", "2027-01-06" },
                          { "scheduled_time", "09:00" }, { "duration_minutes", 240 },
                          { "assigned_to", me }, { "address", "1 Main St" }, { "latitude", -23.5 },
                          { "longitude", -46.6 }, { "force_schedule", true } }))
                .data["data"]["id"]);
    }

    // The crew's route of the day, with the job as its one stop.
    QString routeOfTheDay()
    {
        const qint64 me = container.read(authProvider).user->id.toLongLong();
        return text(await(client()->post(u"/daily-routes"_s,
                              Json { { "route_date", "2027-01-06" }, { "assigned_to", me },
                                  { "auto_populate", true } }))
                        .data["data"]["id"]);
    }

    QList<QDateTime> taps;
};

// The job's page and the route's as the crew finds them, at a laptop's width and a narrow
// window's, pictured as build/ui-renders/field-day-<name>-<width>-light.png (and -dark).
class FieldDayOnThePages : public FieldDayMoments {
protected:
    // The crew's address is verified, as it is on a day in the field: no banner asks for it.
    void SetUp() override
    {
        FieldDayMoments::SetUp();
        ASSERT_NO_FATAL_FAILURE(followVerificationLink(u"ana@shop.com"_s));
        testsupport::awaitTask(container.notifier(authProvider)->refreshUserSilently());
    }

    void openJob(const QString &job)
    {
        open(u"/calendar/activity/"_s + job, QLocale(QLocale::English), QSize(1280, 800));
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return window->findChild<QWidget *>(u"activityScheduleCard"_s) != nullptr; }));
        testsupport::settleWindow(*window);
    }

    void picture(const QString &name)
    {
        for (const int width : { 1280, 500 }) {
            // Narrowed as a user narrows it: the page takes its narrow layout on the way, which
            // lets the window be narrower than the wide one's columns.
            window->resize(std::max(width, 800), 800);
            testsupport::settleWindow(*window);
            window->resize(width, 800);
            render(u"field-day-"_s + name + u'-' + QString::number(width));
        }
        window->resize(1280, 800);
        testsupport::settleWindow(*window);
    }

    // The card of the page `control` stands on (the outermost, where cards hold cards), by its
    // name, where it stands in the window.
    std::pair<QString, QRect> cardAround(QWidget *control) const
    {
        QWidget *card = nullptr;
        for (QWidget *each = control; each; each = each->parentWidget())
            if (each->objectName().endsWith(u"Card"_s))
                card = each;
        if (!card)
            return {};
        return { card->objectName(), QRect(card->mapTo(window, QPoint()), card->size()) };
    }

    // Taps the control `name` of the page at the crew's next moment.
    void tapOnThePage(const QString &name)
    {
        testsupport::settleWindow(*window);
        QWidget *control = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            control = window->findChild<QWidget *>(name);
            return control && control->isVisible() && control->isEnabled();
        })) << name.toStdString();
        const std::pair<QString, QRect> card = cardAround(control);
        const QHash<QString, QRect> before = fielddaysteps::namedControlsShown(window);
        tap();
        QTest::mouseClick(control, Qt::LeftButton);
        ASSERT_NO_FATAL_FAILURE(theStepStandsWithEverythingInPlace(before, card));
    }

    // Once the step waits to be sent: the job's page has one title bar, the card of the step
    // stands where it stood, and so does every control in view but those below the step's card
    // top in its column, which the step may change.
    void theStepStandsWithEverythingInPlace(
        const QHash<QString, QRect> &before, const std::pair<QString, QRect> &card)
    {
        const auto queue = container.read(fieldActionQueueProvider);
        ASSERT_TRUE(testsupport::waitUntil([&] {
            return queue->waiting(job).size() + queue->waitingOnRoute(route).size() == taps.size();
        }));
        testsupport::settleWindow(*window);
        if (window->findChild<ActivityDetailScreen *>())
            EXPECT_EQ(window->findChildren<QWidget *>(u"activityTitleBar"_s).size(), 1);
        QWidget *cardNow = window->findChild<QWidget *>(card.first);
        ASSERT_NE(cardNow, nullptr) << card.first.toStdString();
        EXPECT_EQ(cardNow->mapTo(window, QPoint()), card.second.topLeft())
            << card.first.toStdString();
        const QHash<QString, QRect> after = fielddaysteps::namedControlsShown(window);
        for (auto each = before.cbegin(); each != before.cend(); ++each) {
            const QRect &was = each.value();
            const bool changedWithTheStep = was.top() >= card.second.top()
                && was.left() < card.second.right() && was.right() > card.second.left();
            // Out of the window's view, nothing stands under the pointer.
            const bool inView = window->rect().intersects(was);
            if (after.contains(each.key()) && inView && !changedWithTheStep)
                EXPECT_EQ(after.value(each.key()), was) << each.key().toStdString();
        }
    }

    QString job;
    QString route;
};

TEST_F(FieldDayMoments, EveryStepMadeOfflineArrivesOnceAtTheMomentOfItsTap)
{
    const qint64 me = container.read(authProvider).user->id.toLongLong();
    const QString job = text(await(
        client()->post(u"/activities"_s,
            Json { { "project_id", project.toStdString() }, { "type", "install" },
                { "scheduled_date", "2027-01-06" }, { "scheduled_time", "09:00" },
                { "duration_minutes", 240 }, { "assigned_to", me }, { "address", "1 Main St" },
                { "latitude", -23.5 }, { "longitude", -46.6 }, { "force_schedule", true } }))
                                 .data["data"]["id"]);
    const auto calendar = container.read(calendarDatasourceProvider);
    const auto routes = container.read(dailyRoutesDatasourceProvider);
    const ActivityChecklistItem level = await(calendar->addChecklistItem(job, u"Level the base"_s));
    const QString route = text(await(client()->post(u"/daily-routes"_s,
                                         Json { { "route_date", "2027-01-06" },
                                             { "assigned_to", me }, { "auto_populate", true } }))
                                   .data["data"]["id"]);
    const DailyRoute planned = await(routes->getRoute(route));
    ASSERT_EQ(planned.stops.size(), 1);
    const QString stop = planned.stops.first().id;
    QTemporaryDir folder;
    const QString picture = folder.filePath(u"base.jpg"_s);
    QImage(40, 30, QImage::Format_RGB32).save(picture);

    backend->stop();
    const auto actions = container.notifier(activityActionsProvider);
    const auto operations = container.read(dailyRoutesNotifierProvider);
    const auto queue = container.read(fieldActionQueueProvider);
    tap();
    await(operations->startRoute(route)); // 0
    tap();
    await(operations->navigateToStop(route, stop, job)); // 1
    tap();
    await(operations->startWorkAtStop(route, stop, job)); // 2
    tap();
    await(actions->checkIn(job, -23.5, -46.6)); // 3
    tap();
    await(actions->uploadActivityPhoto(job, picture, u"after"_s)); // 4
    tap();
    await(actions->createInternalNote(job, u"Dog in the yard"_s)); // 5
    tap();
    await(actions->toggleChecklistItem(level.id, std::nullopt, job, level.title)); // 6
    tap();
    await(actions->addChecklistItem(job, u"Seal the sink"_s)); // 7
    tap();
    await(actions->pauseActivity(job)); // 8
    tap();
    await(actions->resumeActivity(job)); // 9
    // The stop is done, and its job with it. The questions after the tap take their time: the
    // completion keeps the tap's moment.
    const DateTime completed = tap();
    clock->moveAhead(29 * 1000);
    await(operations->completeStop(route, stop, job, true, completed)); // 10
    tap();
    await(operations->completeRoute(route)); // 11
    ASSERT_EQ(queue->waiting(job).size() + queue->waitingOnRoute(route).size(), 12);

    ASSERT_NO_FATAL_FAILURE(serverAnswersAgain(job, route));

    const ScheduledActivity done = await(calendar->getActivity(job));
    EXPECT_EQ(done.status, ScheduledActivityStatus::Completed);
    EXPECT_EQ(done.checkedInAt->toQDateTime(), onServer(3));
    EXPECT_EQ(done.totalPausedSeconds, 60);
    EXPECT_EQ(done.completedAt->toQDateTime(), onServer(10));
    const ActivityPhotoGroups photos = await(calendar->getActivityPhotos(job));
    ASSERT_EQ(photos.size(), 1);
    ASSERT_EQ(photos.first().second.size(), 1);
    EXPECT_EQ(photos.first().second.first().takenAt->toQDateTime(), onServer(4));
    const QList<ActivityInternalNote> notes = await(calendar->listInternalNotes(job));
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(notes.first().writtenAt->toQDateTime(), onServer(5));
    QList<ActivityChecklistItem> items;
    for (const auto &[phase, list] : await(calendar->getActivityChecklist(job)))
        items += list;
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0].isCompleted);
    EXPECT_EQ(items[0].completedAt->toQDateTime(), onServer(6));
    EXPECT_EQ(items[1].title, u"Seal the sink"_s);
    EXPECT_EQ(items[1].addedAt->toQDateTime(), onServer(7));
    const DailyRoute worked = await(routes->getRoute(route));
    EXPECT_EQ(worked.status, DailyRouteStatus::Completed);
    EXPECT_EQ(worked.startedAt, iso(onServer(0)));
    EXPECT_EQ(worked.completedAt, iso(onServer(11)));
    ASSERT_EQ(worked.stops.size(), 1);
    const DailyRouteStop &visited = worked.stops.first();
    EXPECT_EQ(visited.status, RouteStopStatus::Completed);
    EXPECT_EQ(visited.navigatedAt, iso(onServer(1)));
    EXPECT_EQ(visited.actualArrival, iso(onServer(2)));
    EXPECT_EQ(visited.actualDeparture, iso(onServer(10)));
}

// With the stand-in stopped the crew checks in, ticks the checklist and pauses on the job's page,
// the program is quit and started again, the crew resumes, and completes the stop on the route's
// page, the sign-off's question left open half a minute. Each step is stored at its tap's moment
// once the server answers, and the pages never moved a control under the pointer.
TEST_F(FieldDayOnThePages, EveryTapKeepsItsMomentAndThePageStaysPut)
{
    job = install();
    const auto calendar = container.read(calendarDatasourceProvider);
    const ActivityChecklistItem level = await(calendar->addChecklistItem(job, u"Level the base"_s));
    route = routeOfTheDay();
    const DailyRoute planned
        = await(container.read(dailyRoutesDatasourceProvider)->getRoute(route));
    ASSERT_EQ(planned.stops.size(), 1);
    const QString stop = planned.stops.first().id;
    for (const char *step : { "/start", "/stops/%1/navigate", "/stops/%1/start" })
        await(client()->post(
            u"/daily-routes/"_s + route + QString::fromLatin1(step).arg(stop), Json::object()));
    // Both pages read while the server answers.
    open(u"/daily-routes/detail/"_s + route, QLocale(QLocale::English), QSize(1280, 800));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *screen = window->findChild<RouteDetailScreen *>();
        return screen && screen->stopCards().size() == 1;
    }));
    ASSERT_NO_FATAL_FAILURE(openJob(job));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"checklistItem_"_s + level.id) != nullptr; }));
    picture(u"before"_s);

    backend->stop();
    ASSERT_NO_FATAL_FAILURE(tapOnThePage(u"fieldCheckIn"_s)); // 0
    ASSERT_NO_FATAL_FAILURE(tapOnThePage(u"checklistItem_"_s + level.id)); // 1
    // On a laptop's screen the steps waiting to be sent leave the checklist's field for a new item
    // in view.
    window->resize(1280, 720);
    testsupport::settleWindow(*window);
    QWidget *view = window->findChild<QScrollArea *>(u"activityDetailScroll"_s)->viewport();
    QWidget *newItem = window->findChild<QWidget *>(u"checklistAddField"_s);
    ASSERT_NE(newItem, nullptr);
    EXPECT_TRUE(QRect(view->mapTo(window, QPoint()), view->size())
                    .contains(QRect(newItem->mapTo(window, QPoint()), newItem->size())));
    window->resize(1280, 800);
    ASSERT_NO_FATAL_FAILURE(tapOnThePage(u"fieldPause"_s)); // 2
    picture(u"paused"_s);

    // Quit and started again while the server is down: the queue and what the pages read are
    // built anew from what this computer kept.
    delete window;
    window = nullptr;
    container.invalidate(completionKeysProvider);
    container.invalidate(fieldActionQueueProvider);
    container.invalidate(offlineSyncServiceProvider);
    container.invalidate(activityDetailProvider);
    container.invalidate(activityChecklistProvider);
    container.invalidate(activityPhotosProvider);
    ASSERT_NO_FATAL_FAILURE(openJob(job));
    auto *scroll = window->findChild<QScrollArea *>(u"activityDetailScroll"_s);
    ASSERT_NE(scroll, nullptr);
    const int scrolled = scroll->verticalScrollBar()->value();
    ASSERT_NO_FATAL_FAILURE(tapOnThePage(u"fieldResume"_s)); // 3
    EXPECT_EQ(scroll->verticalScrollBar()->value(), scrolled);
    picture(u"resumed"_s);

    open(u"/daily-routes/detail/"_s + route, QLocale(QLocale::English), QSize(1280, 800));
    RouteStopCard *card = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *screen = window->findChild<RouteDetailScreen *>();
        card = screen && screen->stopCards().size() == 1 ? screen->stopCards().first() : nullptr;
        return card && card->findChild<QAbstractButton *>(u"routeStopComplete"_s);
    }));
    testsupport::settleWindow(*window);
    const std::pair<QString, QRect> stopCard = cardAround(card);
    const QHash<QString, QRect> before = fielddaysteps::namedControlsShown(window);
    tap(); // 4
    // The sign-off cannot be collected without the server: the question stays open half a minute
    // of this computer's clock before it is left for later.
    bool asked = false;
    QTimer::singleShot(0, window, [&] {
        QWidget *leave = nullptr;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (!leave && top->isVisible())
                    leave = top->findChild<QAbstractButton *>(u"confirmationConfirm"_s);
            return leave != nullptr;
        }));
        asked = true;
        clock->moveAhead(30 * 1000);
        QTest::mouseClick(leave, Qt::LeftButton);
    });
    QTest::mouseClick(card->findChild<QAbstractButton *>(u"routeStopComplete"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return asked; }));
    ASSERT_NO_FATAL_FAILURE(theStepStandsWithEverythingInPlace(before, stopCard));
    picture(u"route-done"_s);

    ASSERT_NO_FATAL_FAILURE(serverAnswersAgain(job, route));

    const ScheduledActivity done = await(calendar->getActivity(job));
    EXPECT_EQ(done.status, ScheduledActivityStatus::Completed);
    EXPECT_EQ(done.checkedInAt->toQDateTime(), onServer(0));
    EXPECT_EQ(done.totalPausedSeconds, taps.at(2).secsTo(taps.at(3)));
    EXPECT_EQ(done.completedAt->toQDateTime(), onServer(4));
    QList<ActivityChecklistItem> items;
    for (const auto &[phase, list] : await(calendar->getActivityChecklist(job)))
        items += list;
    ASSERT_EQ(items.size(), 1);
    EXPECT_TRUE(items[0].isCompleted);
    EXPECT_EQ(items[0].completedAt->toQDateTime(), onServer(1));
    const DailyRoute worked = await(container.read(dailyRoutesDatasourceProvider)->getRoute(route));
    ASSERT_EQ(worked.stops.size(), 1);
    EXPECT_EQ(worked.stops.first().status, RouteStopStatus::Completed);
    EXPECT_EQ(worked.stops.first().actualDeparture, iso(onServer(4)));
}

} // namespace fielddaymomentstest
