// A crew's whole day on a route while the stand-in is stopped, on a computer whose clock stands ten
// minutes ahead of the server's: every kind of field step waits on this computer and, once the
// server answers again, arrives once, stored at the moment it was made read on the server's clock,
// as the program reads it back.

#include "core/providers/platform_providers.h"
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
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/features/scheduling/providers/daily_routes_providers.h"

#include "../calendar/screens/calendar_screen_fixture.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTimeZone>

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

    static QString iso(const QDateTime &moment)
    {
        return moment.toUTC().toString(Qt::ISODateWithMs);
    }

    template <typename T> T await(QCoro::Task<T> task)
    {
        return testsupport::awaitTask(std::move(task));
    }

    QList<QDateTime> taps;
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
    tap();
    await(operations->completeStop(route, stop, job, true)); // 10
    CompletionExtras completion;
    completion.madeAt = tap();
    // The questions after the tap take their time: the completion keeps the tap's moment.
    clock->moveAhead(29 * 1000);
    await(actions->completeActivity(job, true, completion)); // 11
    tap();
    await(operations->completeRoute(route)); // 12
    ASSERT_EQ(queue->waiting(job).size() + queue->waitingOnRoute(route).size(), 13);

    // The server answers again two hours later; this computer still stands ten minutes ahead.
    const QDateTime later = kServerMorning.addSecs(2 * 3600);
    ASSERT_TRUE(backend->setClock(later));
    clock->moveAhead(clock->now().msecsTo(later.addMSecs(kAheadMs)));
    ASSERT_TRUE(backend->startAgain());
    queue->sendWaiting();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return queue->waiting(job).isEmpty() && queue->waitingOnRoute(route).isEmpty(); }));

    const ScheduledActivity done = await(calendar->getActivity(job));
    EXPECT_EQ(done.status, ScheduledActivityStatus::Completed);
    EXPECT_EQ(done.checkedInAt->toQDateTime(), onServer(3));
    EXPECT_EQ(done.totalPausedSeconds, 60);
    EXPECT_EQ(done.completedAt->toQDateTime(), onServer(11));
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
    EXPECT_EQ(worked.completedAt, iso(onServer(12)));
    ASSERT_EQ(worked.stops.size(), 1);
    const DailyRouteStop &visited = worked.stops.first();
    EXPECT_EQ(visited.status, RouteStopStatus::Completed);
    EXPECT_EQ(visited.navigatedAt, iso(onServer(1)));
    EXPECT_EQ(visited.actualArrival, iso(onServer(2)));
    EXPECT_EQ(visited.actualDeparture, iso(onServer(10)));
}

} // namespace fielddaymomentstest
