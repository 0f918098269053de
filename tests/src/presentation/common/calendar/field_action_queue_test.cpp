// The crew's field queue against the stand-in: one person's waiting steps never hold another's,
// a step the server fails on or is too busy for is kept with its moment and sent later, and a
// step this computer can no longer send is set aside with its reason while the rest go on.

#include "presentation/common/calendar/field_action_queue_manager.h"

#include "core/services/offline_sync_service.h"
#include "core/services/offline_sync_service_provider.h"
#include "l10n/app_localizations.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/field_action_words.h"
#include "presentation/common/calendar/run_activity_action.h"

#include "../../features/calendar/screens/calendar_screen_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace fieldactionqueuetest {

using namespace Qt::StringLiterals;
using calendarscreentest::Json;
using calendarscreentest::text;
using Standing = WaitingFieldAction::Standing;

class FieldQueueProbe : public calendarscreentest::CalendarScreenTest {
protected:
    void SetUp() override
    {
        // A failed try is tried again soon, so that the case need not wait the minutes of a
        // shop's machine; a wait the server asks for still holds.
        container.overrideWith(offlineSyncServiceProvider, [](state::Ref &ref) {
            return createOfflineSyncServiceRetryingAfter(ref, std::chrono::milliseconds(100));
        });
        signIn();
        activity = addActivity(0, u"09:00"_s);
        for (const char *step : { "travel", "check-in" })
            testsupport::awaitTask(client()->post(
                u"/activities/"_s + activity + u"/"_s + QString::fromLatin1(step), Json::object()));
        queue = container.read(fieldActionQueueProvider);
        service = container.read(offlineSyncServiceProvider);
    }

    void pause()
    {
        testsupport::awaitTask(
            container.notifier(activityActionsProvider)->pauseActivity(activity));
    }

    Json storedOr(const char *key) { return stored(activity).value(key, Json()); }

    static std::string momentText(const DateTime &moment)
    {
        return moment.toQDateTime().toUTC().toString(Qt::ISODateWithMs).toStdString();
    }

    QString me() { return container.read(authProvider).user->id; }

    QString activity;
    std::shared_ptr<FieldActionQueue> queue;
    std::shared_ptr<OfflineSyncService> service;
};

// Left on this computer by the crew's mate, and by the signed-in installer while she worked for
// her other company: with the server up, her pause here is sent at once, theirs stay for their
// own sessions, and a pass sends none of them.
TEST_F(FieldQueueProbe, AnotherPersonsOrCompanysWaitingStepsHoldNobody)
{
    const DateTime earlier = DateTime::fromQDateTime(QDateTime::currentDateTimeUtc().addSecs(-60));
    service->enqueue(FieldAction { .activityId = activity, .step = u"check-out"_s }.toOperation(
        { .userId = u"999"_s, .companyId = companyId }, earlier));
    service->enqueue(FieldAction { .activityId = activity, .step = u"check-out"_s }.toOperation(
        { .userId = me(), .companyId = u"998"_s }, earlier));

    pause();
    EXPECT_FALSE(storedOr("paused_at").is_null()) << "the pause waited behind another's step";
    EXPECT_FALSE(fieldStepWaits(container, activity));
    EXPECT_TRUE(queue->waiting(activity).isEmpty());

    int passes = 0;
    QObject::connect(service.get(), &OfflineSyncService::syncStatusChanged, service.get(),
        [&passes](SyncStatus status) { passes += status == SyncStatus::Partial; });
    queue->sendWaiting();
    ASSERT_TRUE(testsupport::waitUntil([&] { return passes > 0; }));
    EXPECT_EQ(service->pendingOperations().size(), 2);
    EXPECT_TRUE(storedOr("checked_out_at").is_null());
}

struct FaultCase {
    const char *name;
    int status;
    std::optional<int> retryAfterSeconds;
};

class FieldQueueFault : public FieldQueueProbe, public testing::WithParamInterface<FaultCase> { };

// Made while the server answers, the step meets a fault or a busy server: it is kept with the
// moment it was made, told as waiting, and sent later, not before the wait the server asked for.
TEST_P(FieldQueueFault, KeepsTheStepWithItsMomentAndSendsItLater)
{
    const FaultCase &c = GetParam();
    ASSERT_TRUE(backend->failNext(1, c.status, c.retryAfterSeconds));
    pause();
    QElapsedTimer sinceRefused;
    sinceRefused.start();
    const QList<WaitingFieldAction> kept = queue->waiting(activity);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first().standing, Standing::Waiting);
    EXPECT_EQ(fieldActionStanding(kept.first(), AppLocalizations(QLocale(QLocale::English))),
        u"Waiting for the server"_s);
    const std::string madeAt = momentText(kept.first().madeAt);

    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !storedOr("paused_at").is_null(); }, std::chrono::seconds(15)));
    EXPECT_EQ(storedOr("paused_at"), madeAt);
    if (c.retryAfterSeconds)
        EXPECT_GE(sinceRefused.elapsed(), *c.retryAfterSeconds * 1000 * 3 / 4);
    EXPECT_TRUE(testsupport::waitUntil([&] { return queue->waiting(activity).isEmpty(); }));
}

INSTANTIATE_TEST_SUITE_P(Faults, FieldQueueFault,
    testing::Values(FaultCase { "serverError", 500, std::nullopt },
        FaultCase { "badGateway", 502, std::nullopt },
        FaultCase { "requestTimeout", 408, std::nullopt },
        FaultCase { "tooManyRequestsWithRetryAfter", 429, 2 }),
    [](const auto &info) { return std::string(info.param.name); });

// A photo queued while the server was down whose kept copy is gone by the time it answers: it is
// set aside with why, and the pause made after it is sent all the same.
TEST_F(FieldQueueProbe, APhotoWhoseFileIsGoneIsSetAsideAndTheNextStepGoes)
{
    QTemporaryDir pictures;
    const QString picture = pictures.filePath(u"after.jpg"_s);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    ASSERT_TRUE(image.save(picture, "JPEG", 80));
    backend->stop();
    const auto actions = container.notifier(activityActionsProvider);
    testsupport::awaitTask(actions->uploadActivityPhoto(activity, picture, u"after"_s));
    int passes = 0;
    QObject::connect(service.get(), &OfflineSyncService::syncStatusChanged, service.get(),
        [&passes](SyncStatus status) { passes += status == SyncStatus::Partial; });
    pause();
    ASSERT_EQ(service->pendingOperations().size(), 2);
    // The pass the pause started has given up on the silent server before the copy goes.
    ASSERT_TRUE(testsupport::waitUntil([&] { return passes > 0; }, std::chrono::seconds(20)));
    const QString keptCopy
        = QString::fromStdString(service->pendingOperations().first().data.json()["file"]);
    ASSERT_TRUE(QFile::remove(keptCopy));

    ASSERT_TRUE(backend->startAgain());
    queue->sendWaiting();
    ASSERT_TRUE(testsupport::waitUntil([&] { return !storedOr("paused_at").is_null(); }));
    const QList<WaitingFieldAction> left = queue->waiting(activity);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.first().action.kind, FieldAction::Kind::Photo);
    EXPECT_EQ(left.first().standing, Standing::SetAside);
    EXPECT_EQ(fieldActionStanding(left.first(), AppLocalizations(QLocale(QLocale::English))),
        u"Set aside: The photo's file is no longer on this computer."_s);
    EXPECT_TRUE(service->pendingOperations().isEmpty());
    const Json photos
        = testsupport::awaitTask(client()->get(u"/activities/"_s + activity + u"/photos"_s))
              .data["data"];
    EXPECT_TRUE(photos.value("after", Json::array()).empty()) << photos.dump();

    queue->dismiss(left.first().id);
    EXPECT_TRUE(queue->waiting(activity).isEmpty());
}

} // namespace fieldactionqueuetest
