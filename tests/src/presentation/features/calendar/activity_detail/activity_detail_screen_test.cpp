#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/activity_providers.h"
#include "presentation/common/calendar/completion_keys.h"
#include "presentation/common/calendar/customer_signature_card.h"
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/common/calendar/repair_report_sheet.h"
#include "presentation/common/checklist/project_checklist_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/features/calendar/activity_detail/activity_cancellation_dialog.h"
#include "presentation/features/calendar/activity_detail/activity_detail_screen.h"
#include "presentation/features/calendar/activity_detail/other_activities_today_card.h"
#include "presentation/features/calendar/route_info/activity_route_info.h"

#include "app/picture_credentials_binding.h"
#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/geocoding_service.h"
#include "core/services/geocoding_service_provider.h"
#include "core/services/image_picker_service.h"
#include "core/services/offline_sync_service.h"
#include "core/services/offline_sync_service_provider.h"
#include "core/services/os_permissions_provider.h"
#include "core/services/position_source.h"
#include "core/services/position_source_provider.h"
#include "core/services/timezone_service.h"
#include "core/storage/preferences_source.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/date_format_context.h"
#include "data/datasources/identity/identity_api.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/calendar/activity_photo_picker_provider.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/common/html/note_editor.h"
#include "presentation/common/html/note_text.h"
#include "presentation/common/maps/universal_map.h"
#include "presentation/common/permissions/permission_label.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/timers/activity_timer_panel.h"
#include "presentation/common/timers/activity_timer_pill.h"
#include "presentation/common/timers/floating_activity_bubble.h"
#include "presentation/common/timers/floating_activity_timer.h"
#include "presentation/common/widgets/images/network_image_cache.h"

#include "../screens/calendar_screen_fixture.h"
#include "field_day_steps.h"
#include "src/core/services/fake_os_permissions.h"
#include "support/log_capture.h"
#include "support/sent_request_log.h"
#include "support/when_shown.h"
#include "support/wider_than_window.h"
#include "support/windows_shown.h"

#include "http/client.h"
#include "http/failure.h"
#include "http/interceptor.h"
#include "prefs/preferences.h"
#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/segmented_button.h"
#include "ui/list_tile.h"
#include "ui/map/map_view.h"
#include "ui/network_image_loader.h"
#include "ui/pickers/date_picker.h"
#include "ui/popup_menu.h"
#include "ui/snack_bar.h"
#include "ui/text_area.h"
#include "ui/text_field.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTimeZone>
#include <QTimer>

#include <QImage>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

namespace activitydetailscreentest {

using namespace Qt::StringLiterals;
using calendarscreentest::Json;
using calendarscreentest::text;

// The crew's device, always at the same spot.
class FixedPosition final : public PositionSource {
public:
    QCoro::Task<std::optional<PositionFix>> lastKnownPosition() override
    {
        co_return PositionFix { -23.5, -46.25, 5 };
    }
    QCoro::Task<PositionFix> currentPosition(std::chrono::milliseconds) override
    {
        co_return PositionFix { -23.5, -46.25, 5 };
    }
};

// A device that knows where it is but takes long over a fresh fix.
// The crew's device clock, ten minutes behind the stand-in's, which holds still with it and moves
// as it moves: the stand-in reads the same skew in every step.
class CrewClock final : public AppClock {
public:
    void advance(qint64 milliseconds)
    {
        _now = _now.addMSecs(milliseconds);
        if (follow)
            follow(_now);
    }
    [[nodiscard]] QDateTime now() const override { return _now; }

    std::function<void(const QDateTime &)> follow;

private:
    QDateTime _now = QDateTime::currentDateTimeUtc().addSecs(-600);
};

// A device that last knew a place far from the site, and whose fresh fix at the site takes five
// seconds of its clock.
class FreshFixTakingFiveSeconds final : public PositionSource {
public:
    explicit FreshFixTakingFiveSeconds(std::shared_ptr<CrewClock> clock)
        : _clock(std::move(clock))
    { }
    QCoro::Task<std::optional<PositionFix>> lastKnownPosition() override
    {
        co_return PositionFix { -22.9, -43.2, 30 };
    }
    QCoro::Task<PositionFix> currentPosition(std::chrono::milliseconds) override
    {
        _clock->advance(5'000);
        co_return PositionFix { -23.6, -46.3, 5 };
    }

private:
    std::shared_ptr<CrewClock> _clock;
};

// A device whose fresh fix at the site comes once the test lets it: when `gate` is started.
class FixOnceLet final : public PositionSource {
public:
    FixOnceLet() { gate.setSingleShot(true); }
    QCoro::Task<std::optional<PositionFix>> lastKnownPosition() override
    {
        co_return PositionFix { -22.9, -43.2, 30 };
    }
    QCoro::Task<PositionFix> currentPosition(std::chrono::milliseconds) override
    {
        // Held far past any wait of the page's until the test starts the gate again at once.
        gate.start(std::chrono::hours(1));
        co_await qCoro(&gate).waitForTimeout();
        co_return PositionFix { -23.6, -46.3, 5 };
    }

    QTimer gate;
};

// The crew's file chooser: always the same small picture from disk.
class OnePicture final : public ImagePickingFacility {
public:
    explicit OnePicture(QString path)
        : _path(std::move(path))
    { }
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return { _path }; }
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits) override
    {
        co_return _path;
    }

private:
    QString _path;
};

// Two pictures picked at once.
class TwoPictures final : public ImagePickingFacility {
public:
    TwoPictures(QString first, QString second)
        : _paths { std::move(first), std::move(second) }
    { }
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return _paths; }
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits) override
    {
        co_return _paths.first();
    }

private:
    QStringList _paths;
};

// A computer with a camera: one picture taken, or two chosen from the library.
class CameraAndLibrary final : public ImagePickingFacility {
public:
    explicit CameraAndLibrary(QString path)
        : _path(std::move(path))
    { }
    [[nodiscard]] bool hasCamera() const override { return true; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return { _path, _path }; }
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource source, PickLimits) override
    {
        // One co_return: two of them in one coroutine are not safe with our compiler.
        std::optional<QString> taken;
        if (source == ImageSource::camera)
            taken = _path;
        co_return taken;
    }

private:
    QString _path;
};

// The server carries out the first request whose path matches, but its answer is lost on the way
// back: the app hears a 503.
class FirstAnswerLost final : public http::Interceptor {
public:
    explicit FirstAnswerLost(QRegularExpression path)
        : _path(std::move(path))
    { }

    QCoro::Task<http::ResponseStep> onResponse(http::Response response) override
    {
        if (!_path.match(response.request.path).hasMatch() || lost)
            co_return http::ResponseStep::next(std::move(response));
        lost = true;
        response.statusCode = 503;
        response.data = Json { { "message", "Service unavailable" } };
        http::Failure failure(http::FailureKind::BadResponse, u"answer lost"_s, response.request,
            std::move(response));
        co_return http::ResponseStep::fail(std::move(failure));
    }

    bool lost = false;

private:
    QRegularExpression _path;
};

class ActivityDetailScreenTest : public calendarscreentest::CalendarScreenTest {
protected:
    void SetUp() override
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(pictures.filePath(u"after.jpg"_s), "JPEG", 80));
        container.overrideWithValue(activityPhotoPickerProvider,
            std::shared_ptr<ImagePickingFacility>(
                new OnePicture(pictures.filePath(u"after.jpg"_s))));
        container.overrideWithValue(
            positionSourceProvider, std::shared_ptr<PositionSource>(new FixedPosition));
        // The installer agreed to share the position unless a case says otherwise.
        permissions->location = LocationPermission::whileInUse;
        container.overrideWithValue(
            osPermissionsProvider, std::shared_ptr<OsPermissions>(permissions));
        signIn();
        bindPictureCredentials(container);
        activity = addActivity(0, u"09:00"_s);
    }

    /// The company's office and the activity's address on the map, off the public geocoder: the
    /// drive between them is known once the page has asked for it.
    void placeTheOfficeAndTheActivity()
    {
        // Without the crew's agreement to share the position, the drive starts at the company.
        permissions->location = LocationPermission::denied;
        keepAddressesOffTheGeocoder();
        testsupport::awaitTask(client()->put(u"/companies/"_s + companyId,
            Json {
                { "latitude", -23.40 }, { "longitude", -46.60 }, { "address", "1 Office Rd" } }));
        Json located { { "address", "Rua Augusta 9" }, { "city", "Sao Paulo" },
            { "latitude", -23.55 }, { "longitude", -46.65 } };
        testsupport::awaitTask(client()->put(u"/activities/"_s + activity, located));
    }

    void openPage(
        int width = 1280, int height = 720, const QLocale &locale = QLocale(QLocale::English))
    {
        open(u"/calendar/activity/"_s + activity, locale);
        window->resize(width, height);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return window->findChild<QWidget *>(u"activityScheduleCard"_s) != nullptr; }));
    }

    void press(const QString &name) { fielddaysteps::press(window, name); }

    // Writes the name and draws a stroke across the pad with the mouse, then saves; `open`
    // first opens a card's pad (a sheet opens on it).
    void signOnThePad(const QString &name, bool open = true)
    {
        if (open)
            press(u"signatureCollect"_s);
        auto *field = waitForChild<ui::TextField>(u"signatureName"_s);
        ASSERT_NE(field, nullptr);
        field->lineEdit()->setText(name);
        auto *pad = waitForChild<QWidget>(u"signaturePad"_s);
        ASSERT_NE(pad, nullptr);
        pad->window()->activateWindow();
        const int y = pad->height() / 2;
        QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(20, y));
        for (int x = 30; x < pad->width() - 20; x += 15)
            QTest::mouseMove(pad, QPoint(x, y + (x / 15 % 2 ? 12 : -12)));
        QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(pad->width() - 20, y));
        press(u"signatureSave"_s);
    }

    // The application quit and started again: the window goes, and the queue, its sync service
    // and the completions' keys are built anew from nothing but what this computer kept.
    std::shared_ptr<FieldActionQueue> restartWhileTheServerIsDown()
    {
        delete window;
        window = nullptr;
        container.invalidate(completionKeysProvider);
        container.invalidate(fieldActionQueueProvider);
        container.invalidate(offlineSyncServiceProvider);
        return container.read(fieldActionQueueProvider);
    }

    QStringList waitingRows() { return fielddaysteps::waitingRows(window); }

    // Whether the checklist row of `itemId` shows ticked, and marked as waiting to be sent.
    std::pair<bool, bool> tickShown(const QString &itemId)
    {
        auto *row = window->findChild<QWidget *>(u"checklistItem_"_s + itemId);
        if (!row)
            return {};
        return { row->property("completed").toBool(),
            row->property("waiting").toBool()
                && row->findChild<QWidget *>(u"checklistItemWaiting"_s) != nullptr };
    }

    bool storedHas(const char *key)
    {
        return testsupport::waitUntil([&] { return !stored(activity)[key].is_null(); });
    }

    // The activity's sign-off as the stand-in holds it; null while it has none.
    Json signOffOf(const QString &id)
    {
        try {
            return testsupport::awaitTask(
                client()->get(u"/activities/"_s + id + u"/install-sign-off"_s))
                .data["data"];
        } catch (...) {
            // The stand-in answers 404 while the activity has none.
            return Json();
        }
    }

    QTemporaryDir pictures;
    QString activity;
    std::shared_ptr<FakeOsPermissions> permissions = std::make_shared<FakeOsPermissions>();
};

// A crew whose device's clock the test sets, ten minutes behind the stand-in's: the steps are
// stored at the moments the device made them, read on the stand-in's clock.
class ActivityDetailOnTheCrewsClockTest : public ActivityDetailScreenTest {
protected:
    void SetUp() override
    {
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
        standInNow = clock->now().addSecs(600);
        clock->follow = [this](const QDateTime &now) {
            if (backend)
                EXPECT_TRUE(backend->setClock(now.addSecs(600)));
        };
        ActivityDetailScreenTest::SetUp();
    }

    // The crew's clock now, as the stand-in stores a step made now.
    std::string nowOnTheServer() const
    {
        return clock->now().addSecs(600).toUTC().toString(Qt::ISODateWithMs).toStdString();
    }

    std::shared_ptr<CrewClock> clock = std::make_shared<CrewClock>();
};

TEST_F(ActivityDetailOnTheCrewsClockTest, ACrewTravelsChecksInPausesResumesAndChecksOutWithTheMouse)
{
    const Json item = testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/checklist/items"_s,
            Json { { "title", "Level the base" } }))
                          .data["data"];
    openPage();
    press(u"fieldStartTravel"_s);
    ASSERT_TRUE(storedHas("travel_started_at"));
    press(u"fieldCheckIn"_s);
    ASSERT_TRUE(storedHas("checked_in_at"));
    EXPECT_EQ(stored(activity)["check_in_latitude"], -23.5);
    // The break lasts 95 s on the device's clock.
    clock->advance(60'000);
    press(u"fieldPause"_s);
    ASSERT_TRUE(storedHas("paused_at"));
    clock->advance(95'000);
    press(u"fieldResume"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return stored(activity)["paused_at"].is_null(); }));
    EXPECT_EQ(stored(activity)["total_paused_seconds"], 95);
    ASSERT_NE(window->findChild<QLabel *>(u"activityWorkedTime"_s), nullptr);

    auto *tick = waitForChild<QWidget>(u"checklistItem_"_s + text(item["id"]));
    ASSERT_NE(tick, nullptr);
    QTest::mouseClick(tick, Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const Json checklist
            = testsupport::awaitTask(client()->get(u"/activities/"_s + activity + u"/checklist"_s))
                  .data["data"];
        return checklist.dump().find("\"is_completed\":true") != std::string::npos;
    }));
    // The card's counters are the activity's own, refreshed after the tick.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        auto *count = window->findChild<QLabel *>(u"checklistCount"_s);
        return count && count->text() == u"1/1"_s;
    }));

    press(u"photosAdd_after"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const Json photos
            = testsupport::awaitTask(client()->get(u"/activities/"_s + activity + u"/photos"_s))
                  .data["data"];
        return photos.value("after", Json::array()).size() == 1;
    }));
    EXPECT_TRUE(testsupport::waitUntil([&] {
        auto *section = window->findChild<QWidget *>(u"photos_after"_s);
        return section
            && section->findChildren<QWidget *>(QRegularExpression(u"^photoTile_"_s)).size() == 1;
    }));

    press(u"fieldCheckOut"_s);
    press(u"confirmationCancel"_s); // the install's sign-off, left for the completion
    ASSERT_TRUE(storedHas("checked_out_at"));
    // An install takes the customer's signature here: its page has no signature card.
    press(u"confirmationConfirm"_s);
    signOnThePad(u"Rita Gomes"_s, false);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const Json signedOne = stored(activity);
        const Json image = signedOne.value("customer_signature", Json());
        return signedOne.value("customer_signature_name", Json()) == "Rita Gomes"
            && image.is_string()
            && QString::fromStdString(image.get<std::string>())
                   .startsWith(u"data:image/png;base64,iVBOR"_s);
    }));
    press(u"confirmationCancel"_s); // no photo now
    const Json done = stored(activity);
    EXPECT_EQ(done["check_out_latitude"], -23.5);
    EXPECT_EQ(done["total_paused_seconds"], 95);
    EXPECT_EQ(window->findChild<QWidget *>(u"activitySignatureCard"_s), nullptr);
    render(u"activity-detail-1280"_s);

    press(u"activityBarAction"_s);
    press(u"confirmationCancel"_s); // the install's sign-off, skipped here
    press(u"completionHadIssues"_s);
    auto *problem = waitForChild<ui::TextArea>(u"followUpProblem"_s);
    ASSERT_NE(problem, nullptr);
    problem->textEdit()->setPlainText(u"The left door rubs"_s);
    press(u"followUpReturnVisit"_s);
    // The company's people load as chips; one is picked for the task and the visit.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *members = window->findChild<QWidget *>(u"followUpMembers"_s);
        auto *chip = members ? members->findChild<ui::Chip *>() : nullptr;
        return chip && chip->isVisible();
    }));
    QTest::mouseClick(window->findChild<QWidget *>(u"followUpMembers"_s)->findChild<ui::Chip *>(),
        Qt::LeftButton);
    EXPECT_TRUE(window->findChild<QWidget *>(u"activityCompletionDialog"_s)
                    ->grab()
                    .save(QDir(testsupport::renderFolder())
                              .absoluteFilePath(u"activity-completion-follow-up.png"_s)));
    press(u"completionConfirm"_s);
    // Looked for first: the notice lasts a few seconds, which the reads below may outlast.
    EXPECT_TRUE(
        waitForNotice([](const QString &notice) { return notice == u"Activity completed!"_s; }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return stored(activity)["status"] == "completed"; }));
    // The follow-up task and the return visit are on the stand-in.
    const Json tasks = testsupport::awaitTask(client()->get(u"/tasks"_s)).data;
    EXPECT_NE(tasks.dump().find("The left door rubs"), std::string::npos) << tasks.dump();
    const Json visits
        = testsupport::awaitTask(client()->get(u"/activities?type=repair"_s)).data["data"];
    EXPECT_NE(visits.dump().find("The left door rubs"), std::string::npos) << visits.dump();

    // The history card lists every stamped step of the trail, in its order.
    const QStringList trail { u"Created"_s, u"On the way"_s, u"Checked in"_s, u"Paused"_s,
        u"Resumed"_s, u"Checked out"_s, u"Signed"_s, u"Completed"_s };
    QStringList steps;
    EXPECT_TRUE(testsupport::waitUntil([&] {
        steps.clear();
        auto *card = window->findChild<QWidget *>(u"activityHistoryCard"_s);
        if (!card || !card->findChild<QWidget *>(u"historyCompleted"_s))
            return false;
        for (QWidget *row : card->findChildren<QWidget *>()) {
            if (row->objectName().startsWith(u"auditLogTile_"_s))
                steps.append(row->findChild<QLabel *>(u"auditEvent"_s)->text());
        }
        return steps == trail;
    })) << steps.join(u", "_s).toStdString();
    // Each entry names the record it changed in the user's words, not the stand-in's key.
    for (const ElidedLine *title : window->findChild<QWidget *>(u"activityHistoryCard"_s)
                                       ->findChildren<ElidedLine *>(u"auditTitle"_s))
        EXPECT_EQ(title->fullText(), u"Activity"_s);
}

TEST_F(ActivityDetailScreenTest, APhotoTheStandInKeepsShowsInItsTile)
{
    openPage();
    press(u"photosAdd_after"_s);
    // The card draws its tiles afresh when the photos reload: each look finds the tile again.
    const auto tile = [&]() -> QWidget * {
        auto *section = window->findChild<QWidget *>(u"photos_after"_s);
        return section
            ? section->findChildren<QWidget *>(QRegularExpression(u"^photoTile_"_s)).value(0)
            : nullptr;
    };
    // The stand-in serves it to the signed-in session only: the dark green picture, not the
    // grey box of one still loading or refused.
    QColor middle;
    EXPECT_TRUE(testsupport::waitUntil([&] {
        QWidget *shown = tile();
        if (!shown)
            return false;
        middle = shown->grab().toImage().pixelColor(shown->rect().center());
        return middle.green() > 80 && middle.red() < 60 && middle.blue() < 60;
    })) << middle.name().toStdString();
}

// Where there is a camera, adding a photo asks whether to take it or to choose from the
// library; the library's pictures are all sent.
TEST_F(ActivityDetailScreenTest, WithACameraAPhotoIsTakenOrChosenFromTheLibrary)
{
    container.overrideWithValue(activityPhotoPickerProvider,
        std::shared_ptr<ImagePickingFacility>(
            new CameraAndLibrary(pictures.filePath(u"after.jpg"_s))));
    openPage();
    const auto afterPhotos = [&] {
        return testsupport::awaitTask(client()->get(u"/activities/"_s + activity + u"/photos"_s))
            .data["data"]
            .value("after", Json::array())
            .size();
    };
    struct Pick {
        QString choice;
        std::size_t total;
    };
    for (const Pick &pick :
        { Pick { u"checkoutTakePhoto"_s, 1u }, Pick { u"checkoutChooseFromGallery"_s, 3u } }) {
        SCOPED_TRACE(pick.choice.toStdString());
        press(u"photosAdd_after"_s);
        press(pick.choice);
        EXPECT_TRUE(testsupport::waitUntil([&] { return afterPhotos() == pick.total; }))
            << afterPhotos();
    }
}

// A pause made while the server is down is replayed through a server fault: the fault holds it
// (the steps behind it wait too), the next try sends it, and it is stored at the moment it was
// made, so the break lasts as long as it did on the crew's clock.
TEST_F(ActivityDetailOnTheCrewsClockTest, AStepReplayedThroughAServerFaultIsDelayedNotDropped)
{
    openPage(900, 1400);
    press(u"fieldStartTravel"_s);
    ASSERT_TRUE(storedHas("travel_started_at"));
    press(u"fieldCheckIn"_s);
    ASSERT_TRUE(storedHas("checked_in_at"));
    // The page has read the check-in back before the server goes.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *pause = window->findChild<QAbstractButton *>(u"fieldPause"_s);
        return pause && pause->isVisible();
    }));
    backend->stop();
    clock->advance(60'000);
    const std::string pausedAt = nowOnTheServer();
    press(u"fieldPause"_s);
    const auto queue = container.read(fieldActionQueueProvider);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !queue->waiting(activity).isEmpty(); }));

    ASSERT_TRUE(backend->failNext(1, 503));
    ASSERT_TRUE(backend->startAgain());
    queue->sendWaiting();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !stored(activity).value("paused_at", Json()).is_null(); },
        std::chrono::seconds(15)));
    EXPECT_EQ(stored(activity)["paused_at"], pausedAt);
    EXPECT_TRUE(testsupport::waitUntil([&] { return queue->waiting(activity).isEmpty(); }));
    EXPECT_NE(backend->log().indexOf(u"/check-in"_s), -1);
    EXPECT_NE(backend->log().indexOf(u" 503 "_s), -1) << "the fault was met";

    clock->advance(20'000);
    press(u"fieldResume"_s);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return stored(activity).value("total_paused_seconds", Json()) == 20; }));
}

// An installer's day with the server down from the check-in on: pause, resume, a tick, a photo,
// the notes, the check-out and the completion with a follow-up task, the sign-off left for later.
// The app is quit and started again while the server is down; when it answers, the first answer
// to the resume is lost as a 503 after the server took it. Every step is stored once, in order,
// at the moment it was made: the pause as long as it was, the work as long as it lasted.
TEST_F(ActivityDetailOnTheCrewsClockTest, AnInstallersDayOfflineArrivesWholeAcrossARestart)
{
    const QString item = text(
        testsupport::awaitTask(client()->post(u"/activities/"_s + activity + u"/checklist/items"_s,
                                   Json { { "title", "Level the base" } }))
            .data["data"]["id"]);
    const auto tasks = [&] {
        const Json reply = testsupport::awaitTask(client()->get(u"/tasks"_s)).data;
        const Json &data = reply.contains("data") ? reply["data"] : reply;
        return data.is_object() && data.contains("data") ? data["data"] : data;
    };
    const auto tasksBefore = tasks().size();
    openPage(900, 1400);
    press(u"fieldStartTravel"_s);
    ASSERT_TRUE(storedHas("travel_started_at"));
    press(u"fieldCheckIn"_s);
    ASSERT_TRUE(storedHas("checked_in_at"));
    const std::string checkedIn = text(stored(activity)["checked_in_at"]).toStdString();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *pause = window->findChild<QAbstractButton *>(u"fieldPause"_s);
        return pause && pause->isVisible();
    }));

    backend->stop();
    clock->advance(60'000);
    press(u"fieldPause"_s);
    clock->advance(30'000);
    press(u"fieldResume"_s);
    clock->advance(60'000);
    QWidget *row = waitForChild<QWidget>(u"checklistItem_"_s + item);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton);
    press(u"photosAdd_after"_s);
    press(u"activityNotesEdit"_s);
    auto *field = waitForChild<NoteEditor>(u"activityNotesEditor"_s);
    ASSERT_NE(field, nullptr);
    field->textEdit()->setPlainText(u"Side gate, ring twice"_s);
    press(u"activityNotesSave"_s);
    clock->advance(60'000);
    const std::string checkedOut = nowOnTheServer();
    press(u"fieldCheckOut"_s);
    press(u"confirmationConfirm"_s); // the sign-off left for later
    ASSERT_TRUE(testsupport::waitUntil([&] { return waitingRows().contains(u"Check-out"_s); }))
        << waitingRows().join(u", "_s).toStdString();
    ASSERT_NO_FATAL_FAILURE(fielddaysteps::declineTheCheckOutsOffers(window));
    press(u"activityBarAction"_s);
    press(u"confirmationConfirm"_s); // the sign-off left for later, again
    press(u"completionHadIssues"_s);
    auto *problem = waitForChild<ui::TextArea>(u"followUpProblem"_s);
    ASSERT_NE(problem, nullptr);
    problem->setText(u"Two hinges of the tall unit missing"_s);
    auto *title = waitForChild<ui::TextField>(u"followUpTitle"_s);
    ASSERT_NE(title, nullptr);
    title->lineEdit()->setText(u"Bring 2 hinges"_s);
    press(u"completionConfirm"_s);
    const QStringList made { u"Pause"_s, u"Resume"_s, u"Checklist item: Level the base"_s,
        u"Photo"_s, u"Notes"_s, u"Check-out"_s, u"Follow-up task"_s, u"Completion"_s };
    ASSERT_TRUE(testsupport::waitUntil([&] { return waitingRows() == made; }))
        << waitingRows().join(u", "_s).toStdString();

    // Quit and started again while the server is down: only what was kept goes on.
    const auto queue = restartWhileTheServerIsDown();
    ASSERT_EQ(queue->waiting(activity).size(), made.size());
    const auto lostAnswer
        = std::make_shared<FirstAnswerLost>(QRegularExpression(u"/activities/[^/]+/resume$"_s));
    container.read(httpClientProvider)->addInterceptor(lostAnswer);
    ASSERT_TRUE(backend->startAgain());
    queue->sendWaiting();
    // Past the back-off that follows the lost answer.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return stored(activity)["status"] == "completed"; }, std::chrono::seconds(30)));
    ASSERT_TRUE(testsupport::waitUntil([&] { return queue->waiting(activity).isEmpty(); }));
    EXPECT_TRUE(lostAnswer->lost);
    queue->sendWaiting();
    testsupport::settleLayouts();

    const Json done = stored(activity);
    EXPECT_EQ(done["checked_in_at"], checkedIn);
    EXPECT_EQ(done["total_paused_seconds"], 30);
    EXPECT_EQ(done["checked_out_at"], checkedOut);
    // From the check-in to the check-out: four and a half minutes, half a minute of it paused.
    EXPECT_EQ(done["actual_duration_minutes"], 3);
    EXPECT_EQ(done["notes"], "Side gate, ring twice");
    const Json checklist
        = testsupport::awaitTask(client()->get(u"/activities/"_s + activity + u"/checklist"_s))
              .data["data"];
    EXPECT_NE(checklist.dump().find("\"is_completed\":true"), std::string::npos);
    const Json photos
        = testsupport::awaitTask(client()->get(u"/activities/"_s + activity + u"/photos"_s))
              .data["data"];
    EXPECT_EQ(photos.value("after", Json::array()).size(), 1u);
    const Json after = tasks();
    ASSERT_EQ(after.size(), tasksBefore + 1);
    EXPECT_NE(after.dump().find("Bring 2 hinges"), std::string::npos);
}

// The check-in is stored at the moment of the tap, with the fresh fix taken after it, never the
// place the device last knew.
TEST_F(ActivityDetailOnTheCrewsClockTest, ACheckInKeepsTheTapsMomentAndCarriesAFreshFix)
{
    container.overrideWithValue(positionSourceProvider,
        std::shared_ptr<PositionSource>(new FreshFixTakingFiveSeconds(clock)));
    openPage();
    press(u"fieldStartTravel"_s);
    ASSERT_TRUE(storedHas("travel_started_at"));
    const std::string tapped = nowOnTheServer();
    press(u"fieldCheckIn"_s);
    ASSERT_TRUE(storedHas("checked_in_at"));
    const Json done = stored(activity);
    EXPECT_EQ(done["checked_in_at"], tapped);
    EXPECT_EQ(done["check_in_latitude"], -23.6);
    EXPECT_EQ(done["check_in_longitude"], -46.3);
}

// Every field edit made while the server is down is kept on this computer, shown as made, and
// arrives with the moment it was made: an item added to the checklist, the project's note, a
// photo and an internal note.
TEST_F(ActivityDetailOnTheCrewsClockTest, EveryFieldEditMadeOfflineArrivesWithItsMoment)
{
    openPage(900, 1400);
    const auto actions = container.notifier(activityActionsProvider);
    backend->stop();
    testsupport::awaitTask(actions->addChecklistItem(activity, u"Seal the sink"_s));
    // The list keeps its room however many steps wait: nothing below it moves as they come.
    auto *waitingCard = window->findChild<QWidget *>(u"waitingFieldActions"_s);
    ASSERT_NE(waitingCard, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return waitingCard->isVisible(); }));
    testsupport::settleLayouts();
    const int roomOfOne = waitingCard->height();
    clock->advance(60'000);
    testsupport::awaitTask(actions->updateProjectNote(activity, project, u"Back door code 4412"_s));
    clock->advance(60'000);
    const std::string photoTaken = nowOnTheServer();
    press(u"photosAdd_after"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return waitingRows().contains(u"Photo"_s); }));
    clock->advance(60'000);
    const std::string noteWritten = nowOnTheServer();
    testsupport::awaitTask(actions->createInternalNote(activity, u"Dog in the yard"_s));
    testsupport::waitUntil([&] { return waitingRows().size() == 4; });
    EXPECT_EQ(waitingRows(),
        QStringList({ u"Checklist item added: Seal the sink"_s, u"Project note"_s, u"Photo"_s,
            u"Internal note"_s }));
    testsupport::settleLayouts();
    EXPECT_EQ(waitingCard->height(), roomOfOne);
    // The item shows on the checklist, marked as waiting.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        for (auto *row : window->findChildren<QWidget *>())
            if (row->objectName().startsWith(u"checklistItem_added:"_s) && row->isVisible())
                return row->property("waiting").toBool();
        return false;
    }));

    ASSERT_TRUE(backend->startAgain());
    container.read(fieldActionQueueProvider)->sendWaiting();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return container.read(fieldActionQueueProvider)->waiting(activity).isEmpty(); }));
    const Json checklist
        = testsupport::awaitTask(client()->get(u"/activities/"_s + activity + u"/checklist"_s))
              .data["data"];
    EXPECT_NE(checklist.dump().find("Seal the sink"), std::string::npos) << checklist.dump();
    const Json kitchen
        = testsupport::awaitTask(client()->get(u"/projects/"_s + project)).data["data"];
    EXPECT_EQ(kitchen["description"], "Back door code 4412");
    const Json photos
        = testsupport::awaitTask(client()->get(u"/activities/"_s + activity + u"/photos"_s))
              .data["data"];
    ASSERT_EQ(photos.value("after", Json::array()).size(), 1u) << photos.dump();
    EXPECT_EQ(photos["after"][0]["taken_at"], photoTaken);
    const Json notes
        = testsupport::awaitTask(client()->get(u"/activities/"_s + activity + u"/internal-notes"_s))
              .data["data"];
    ASSERT_EQ(notes.size(), 1u) << notes.dump();
    EXPECT_EQ(notes[0]["written_at"], noteWritten);
}

// The check-in shows at once, as made, while its position is sought; it goes with the position
// once found, at the moment of the tap.
TEST_F(ActivityDetailOnTheCrewsClockTest, ACheckInShowsAtOnceWhileItsPositionIsSought)
{
    auto *device = new FixOnceLet;
    container.overrideWithValue(positionSourceProvider, std::shared_ptr<PositionSource>(device));
    openPage();
    press(u"fieldStartTravel"_s);
    ASSERT_TRUE(storedHas("travel_started_at"));
    const std::string tapped = nowOnTheServer();
    press(u"fieldCheckIn"_s);
    // On site before any fix: the job's steps are offered and the list says what it waits for.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *pause = window->findChild<QAbstractButton *>(u"fieldPause"_s);
        return pause && pause->isVisible();
    }));
    EXPECT_EQ(waitingRows(), QStringList { u"Check-in"_s });
    auto *row = window->findChild<ui::ListTile *>(u"waitingFieldAction"_s);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->subtitle(), u"Finding the position…"_s);
    EXPECT_TRUE(stored(activity).value("checked_in_at", Json()).is_null());

    clock->advance(9'000);
    device->gate.start(0);
    ASSERT_TRUE(storedHas("checked_in_at"));
    const Json done = stored(activity);
    EXPECT_EQ(done["checked_in_at"], tapped);
    EXPECT_EQ(done["check_in_latitude"], -23.6);
    EXPECT_TRUE(testsupport::waitUntil([&] { return waitingRows().isEmpty(); }));
}

// The check-out is stored at the moment of its tap, whatever the position and the install's
// sign-off question take after it.
TEST_F(ActivityDetailOnTheCrewsClockTest, ACheckOutKeepsTheTapsMomentThroughTheSignOffQuestion)
{
    openPage(900, 1400);
    press(u"fieldStartTravel"_s);
    ASSERT_TRUE(storedHas("travel_started_at"));
    clock->advance(60'000);
    press(u"fieldCheckIn"_s);
    ASSERT_TRUE(storedHas("checked_in_at"));
    clock->advance(60'000);
    const std::string tapped = nowOnTheServer();
    press(u"fieldCheckOut"_s);
    auto *question = waitForChild<QWidget>(u"confirmationDialog"_s);
    ASSERT_NE(question, nullptr);
    clock->advance(120'000); // the crew reads the sign-off question
    press(u"confirmationCancel"_s); // "Skip Sign-Off"
    ASSERT_NO_FATAL_FAILURE(fielddaysteps::declineTheCheckOutsOffers(window));
    ASSERT_TRUE(storedHas("checked_out_at"));
    EXPECT_EQ(stored(activity)["checked_out_at"], tapped);
}

TEST_F(ActivityDetailScreenTest, WithoutTheUsersAgreementACheckInAndOutSendNoPosition)
{
    permissions->location = LocationPermission::denied;
    openPage();
    press(u"fieldStartTravel"_s);
    ASSERT_TRUE(storedHas("travel_started_at"));
    press(u"fieldCheckIn"_s);
    ASSERT_TRUE(storedHas("checked_in_at"));
    press(u"fieldCheckOut"_s);
    press(u"confirmationCancel"_s); // the install's sign-off, left for the completion
    ASSERT_TRUE(storedHas("checked_out_at"));
    const Json done = stored(activity);
    EXPECT_TRUE(done["check_in_latitude"].is_null());
    EXPECT_TRUE(done["check_in_longitude"].is_null());
    EXPECT_TRUE(done["check_out_latitude"].is_null());
    EXPECT_EQ(permissions->locationRequests, 0);
}

TEST_F(ActivityDetailScreenTest, AClosedActivityOffersOnlyReopeningAndReopensIt)
{
    testsupport::awaitTask(client()->post(
        u"/activities/"_s + activity + u"/cancel"_s, Json { { "reason", "Client travelling" } }));
    openPage(500, 900);
    EXPECT_FALSE(window->findChild<QWidget *>(u"activityEdit"_s)->isVisible());
    EXPECT_EQ(window->findChild<QWidget *>(u"activityReschedule"_s), nullptr);
    EXPECT_NE(window->findChild<QWidget *>(u"activityCancellationReason"_s), nullptr);
    render(u"activity-detail-closed-500"_s);
    press(u"activityBarAction"_s);
    press(u"confirmationConfirm"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return stored(activity)["status"] == "scheduled"; }));
}

TEST_F(ActivityDetailScreenTest, ARefusedSignatureIsReportedAndTheCardStaysUnsigned)
{
    // A repair under way takes the customer's signature on its page.
    testsupport::awaitTask(client()->put(
        u"/activities/"_s + activity, Json { { "type", "repair" }, { "force_schedule", true } }));
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/start"_s, Json::object()));
    openPage(900, 1400);
    press(u"signatureCollect"_s);
    // The failure is shown in the one failure text, no longer in the card's own "Error saving:"
    // words: the text the same failed write gives.
    backend->stop();
    QString expected;
    try {
        testsupport::awaitTask(
            container.notifier(activityActionsProvider)
                ->saveSignature(activity, u"Rita"_s, u"data:image/png;base64,AA=="_s));
    } catch (...) {
        expected = apiErrorUserMessage(
            std::current_exception(), AppLocalizations(u"en"_s), permissionLabelForKey);
    }
    ASSERT_FALSE(expected.isEmpty());
    signOnThePad(u"Rita"_s, false);
    EXPECT_TRUE(waitForNotice([&](const QString &notice) { return notice == expected; }));
    EXPECT_NE(window->findChild<QWidget *>(u"signaturePad"_s), nullptr);
    ASSERT_TRUE(backend->startAgain());
    EXPECT_TRUE(stored(activity).value("customer_signature", Json()).is_null());
}

TEST_F(ActivityDetailScreenTest, TheDayPickedOnTheScheduleCardMovesTheVisitAndACancelMovesNothing)
{
    openPage(900, 900);
    const auto storedDay = [&] {
        return QString::fromStdString(stored(activity)["scheduled_date"].get<std::string>())
            .left(10);
    };
    const QString before = storedDay();
    const QDate picked = QDate::currentDate().addDays(3);
    for (const char *button : { "pickerCancel", "pickerConfirm" }) {
        press(u"activityDateRowEdit"_s);
        auto *picker = waitForChild<ui::DatePicker>(u"quickDatePicker"_s);
        ASSERT_NE(picker, nullptr) << button;
        picker->calendar()->setSelectedDate(picked);
        QTest::mouseClick(
            picker->findChild<QAbstractButton *>(QString::fromLatin1(button)), Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return window->findChild<ui::DatePicker *>(u"quickDatePicker"_s) == nullptr; }));
        if (QByteArray(button) == "pickerCancel")
            EXPECT_EQ(storedDay(), before) << "a cancelled picker moved the visit";
    }
    EXPECT_TRUE(testsupport::waitUntil([&] { return storedDay() == picked.toString(Qt::ISODate); }))
        << storedDay().toStdString();
}

TEST_F(ActivityDetailScreenTest, TheNotesAreEditedFromTheirCardAndUnchangedOnesAreNotSent)
{
    openPage(900, 900);
    const auto editTo = [&](const QString &text) {
        press(u"activityNotesEdit"_s);
        auto *field = waitForChild<NoteEditor>(u"activityNotesEditor"_s);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->textEdit()->placeholderText(), u"Type your notes here..."_s);
        field->textEdit()->setPlainText(text);
        press(u"activityNotesSave"_s);
    };
    editTo(u"  Gate code 12  "_s);
    EXPECT_TRUE(waitForNotice([](const QString &notice) { return notice == u"Notes updated"_s; }));
    EXPECT_EQ(stored(activity)["notes"], "Gate code 12");
    const auto trailSize = [&] {
        return testsupport::awaitTask(
            client()->get(u"/scheduled_activities/"_s + activity + u"/audit-logs"_s))
            .data["data"]
            .size();
    };
    const auto before = trailSize();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *text = window->findChild<NoteText *>(u"activityNotesText"_s);
        return text && text->note() == u"Gate code 12"_s;
    }));
    editTo(u"Gate code 12\n"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"activityNotesDialog"_s) == nullptr; }));
    EXPECT_EQ(trailSize(), before);
}

TEST_F(ActivityDetailScreenTest, FieldWorkDoneWhileTheServerIsDownWaitsAcrossARestartAndArrivesOnce)
{
    const Json item = testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/checklist/items"_s,
            Json { { "title", "Level the base" } }))
                          .data["data"];
    openPage(900, 1400);
    press(u"fieldStartTravel"_s);
    ASSERT_TRUE(storedHas("travel_started_at"));
    press(u"fieldCheckIn"_s);
    ASSERT_TRUE(storedHas("checked_in_at"));
    EXPECT_EQ(stored(activity)["check_in_latitude"], -23.5);

    backend->stop();
    press(u"fieldPause"_s);
    auto *tick = waitForChild<QWidget>(u"checklistItem_"_s + text(item["id"]));
    ASSERT_NE(tick, nullptr);
    QTest::mouseClick(tick, Qt::LeftButton);
    press(u"activityNotesEdit"_s);
    auto *field = waitForChild<NoteEditor>(u"activityNotesEditor"_s);
    ASSERT_NE(field, nullptr);
    field->textEdit()->setPlainText(u"Side gate, ring twice"_s);
    press(u"activityNotesSave"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return waitingRows().contains(u"Notes"_s); }));
    press(u"photosAdd_after"_s);
    // Each step is shown waiting, in the order it was made.
    const QStringList made { u"Pause"_s, u"Checklist item: Level the base"_s, u"Notes"_s,
        u"Photo"_s };
    ASSERT_TRUE(testsupport::waitUntil([&] { return waitingRows() == made; }))
        << waitingRows().join(u", "_s).toStdString();
    EXPECT_EQ(tickShown(text(item["id"])), std::pair(true, true));
    // The typed notes were not lost with the editor.
    EXPECT_TRUE(window->findChild<QWidget *>(u"activityNotesEditor"_s) == nullptr);
    // The pause keeps the moment it was made, to be stored as such when it arrives.
    const QList<WaitingFieldAction> queued
        = container.read(fieldActionQueueProvider)->waiting(activity);
    ASSERT_FALSE(queued.isEmpty());
    const std::string pausedAt
        = queued.first().madeAt.toQDateTime().toUTC().toString(Qt::ISODateWithMs).toStdString();

    // The application goes away while the server is down; what it kept is all the next run has.
    delete window;
    window = nullptr;
    const std::weak_ptr<OfflineSyncService> before = container.read(offlineSyncServiceProvider);
    container.invalidate(fieldActionQueueProvider);
    container.invalidate(offlineSyncServiceProvider);
    // Built anew, as at a start, from nothing but the stored queue.
    container.read(fieldActionQueueProvider);
    ASSERT_NE(container.read(offlineSyncServiceProvider).get(), before.lock().get());
    ASSERT_TRUE(backend->startAgain());

    EXPECT_TRUE(testsupport::waitUntil([&] {
        const Json now = stored(activity);
        return !now.value("paused_at", Json()).is_null()
            && now.value("notes", Json()) == "Side gate, ring twice";
    }));
    EXPECT_EQ(stored(activity)["paused_at"], pausedAt);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const Json photos
            = testsupport::awaitTask(client()->get(u"/activities/"_s + activity + u"/photos"_s))
                  .data["data"];
        return photos.value("after", Json::array()).size() == 1;
    }));
    const Json checklist
        = testsupport::awaitTask(client()->get(u"/activities/"_s + activity + u"/checklist"_s))
              .data["data"];
    EXPECT_NE(checklist.dump().find("\"is_completed\":true"), std::string::npos);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return container.read(fieldActionQueueProvider)->waiting(activity).isEmpty(); }));
    // A further pass sends nothing twice: still one photo, the tick still on.
    container.read(fieldActionQueueProvider)->sendWaiting();
    testsupport::settleLayouts();
    const Json photos
        = testsupport::awaitTask(client()->get(u"/activities/"_s + activity + u"/photos"_s))
              .data["data"];
    EXPECT_EQ(photos.value("after", Json::array()).size(), 1u);
    openPage(900, 1400);
    EXPECT_TRUE(waitingRows().isEmpty());
}

// An install in progress whose pause waits for the server, wide and narrow, in each language.
TEST_F(ActivityDetailScreenTest, AnInstallInProgressWithAWaitingPauseRendersReadably)
{
    for (const char *step : { "travel", "check-in" })
        testsupport::awaitTask(client()->post(
            u"/activities/"_s + activity + u"/"_s + QString::fromLatin1(step), Json::object()));
    for (const auto &[locale, tag] : { std::pair { QLocale(QLocale::English), u"en"_s },
             std::pair { QLocale(QLocale::Portuguese, QLocale::Brazil), u"pt_BR"_s },
             std::pair { QLocale(QLocale::Spanish, QLocale::Spain), u"es"_s } }) {
        SCOPED_TRACE(tag.toStdString());
        openPage(1280, 900, locale);
        // The page has read the job as running again, not as it was kept from before.
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return window->findChild<QAbstractButton *>(u"fieldPause"_s) != nullptr; }));
        backend->stop();
        testsupport::awaitTask(
            container.notifier(activityActionsProvider)->pauseActivity(activity));
        ASSERT_TRUE(testsupport::waitUntil([&] {
            auto *row = window->findChild<ui::ListTile *>(u"waitingFieldAction"_s);
            return row && row->isVisible();
        }));
        render(u"activity-in-progress-waiting-1280-"_s + tag);
        window->resize(500, 1100);
        render(u"activity-in-progress-waiting-500-"_s + tag);
        // Scrolled down to the time card.
        auto *scroll = window->findChild<QScrollArea *>(u"activityDetailScroll"_s);
        auto *card = window->findChild<QWidget *>(u"activityTimeCard"_s);
        ASSERT_TRUE(scroll && card);
        scroll->ensureWidgetVisible(card, 0, 0);
        render(u"activity-in-progress-timecard-500-"_s + tag);
        ASSERT_TRUE(backend->startAgain());
        container.read(fieldActionQueueProvider)->sendWaiting();
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return !stored(activity).value("paused_at", Json()).is_null(); }));
        testsupport::awaitTask(
            client()->post(u"/activities/"_s + activity + u"/resume"_s, Json::object()));
    }
}

// A tick made while the server is down brings the waiting card and the offline banner: neither
// moves a control the pointer may be on, on a laptop's screen or a narrow window, in Portuguese
// and Spanish.
TEST_F(ActivityDetailScreenTest, TheWaitingCardAndTheOfflineBannerMoveNothingUnderThePointer)
{
    for (const char *step : { "travel", "check-in" })
        testsupport::awaitTask(client()->post(
            u"/activities/"_s + activity + u"/"_s + QString::fromLatin1(step), Json::object()));
    for (const auto &[locale, tag] :
        { std::pair { QLocale(QLocale::Portuguese, QLocale::Brazil), u"pt_BR"_s },
            std::pair { QLocale(QLocale::Spanish, QLocale::Spain), u"es"_s } }) {
        for (const QSize size : { QSize(1280, 800), QSize(500, 800) }) {
            const QString name = tag + u"-"_s + QString::number(size.width());
            SCOPED_TRACE(name.toStdString());
            const Json item = testsupport::awaitTask(
                client()->post(u"/activities/"_s + activity + u"/checklist/items"_s,
                    Json { { "title", "Level the base" } }))
                                  .data["data"];
            openPage(size.width(), size.height(), locale);
            const QString row = u"checklistItem_"_s + text(item["id"]);
            ASSERT_NE(waitForChild<QWidget>(row), nullptr);
            render(u"activity-before-waiting-"_s + name);
            const QHash<QWidget *, QRect> before = fielddaysteps::controlsShown(window);
            QWidget *tick = window->findChild<QWidget *>(row);
            ASSERT_TRUE(tick && before.contains(tick));
            const QRect aimedAt = before.value(tick);

            backend->stop();
            QTest::mouseClick(tick, Qt::LeftButton);
            ASSERT_TRUE(testsupport::waitUntil([&] {
                auto *row = window->findChild<ui::ListTile *>(u"waitingFieldAction"_s);
                auto *banner = window->findChild<QWidget *>(u"offlineBanner"_s);
                return row && row->isVisible() && banner && banner->isVisible();
            }));
            testsupport::settleLayouts();
            render(u"activity-after-waiting-"_s + name);
            const QHash<QWidget *, QRect> after = fielddaysteps::controlsShown(window);
            for (auto each = before.cbegin(); each != before.cend(); ++each) {
                if (!after.contains(each.key()))
                    continue; // built again for the step, as the checklist's row is
                EXPECT_EQ(after.value(each.key()), each.value())
                    << each.key()->objectName().toStdString();
            }
            // The ticked row, built again, stands where it stood.
            QWidget *ticked = window->findChild<QWidget *>(row);
            ASSERT_NE(ticked, nullptr);
            EXPECT_EQ(ticked->mapTo(window, QPoint()), aimedAt.topLeft());
            // The waiting card's rows, scrolled to in its own list.
            auto *scroll = window->findChild<QScrollArea *>(u"waitingFieldActionsList"_s);
            auto *waiting = window->findChild<ui::ListTile *>(u"waitingFieldAction"_s);
            ASSERT_TRUE(scroll && waiting);
            scroll->ensureWidgetVisible(waiting, 0, 0);
            render(u"activity-after-waiting-"_s + name + u"-scrolled"_s);

            ASSERT_TRUE(backend->startAgain());
            container.read(fieldActionQueueProvider)->sendWaiting();
            ASSERT_TRUE(testsupport::waitUntil([&] {
                return container.read(fieldActionQueueProvider)->waiting(activity).isEmpty();
            }));
            delete window;
            window = nullptr;
        }
    }
}

// The waiting list with a step of each standing: set aside (its photo's file gone), refused by
// the server (a pause of a job not started), and waiting for the server, each saying why.
TEST_F(ActivityDetailScreenTest, TheWaitingListSaysWhereEachStepStands)
{
    const auto queue = container.read(fieldActionQueueProvider);
    const auto service = container.read(offlineSyncServiceProvider);
    const auto actions = container.notifier(activityActionsProvider);
    // Read while the server answers; shown as kept while it does not.
    openPage(1280, 900);
    backend->stop();
    testsupport::awaitTask(
        actions->uploadActivityPhoto(activity, pictures.filePath(u"after.jpg"_s), u"after"_s));
    int passes = 0;
    QObject::connect(service.get(), &OfflineSyncService::syncStatusChanged, service.get(),
        [&passes](SyncStatus status) { passes += status == SyncStatus::Partial; });
    testsupport::awaitTask(actions->pauseActivity(activity));
    ASSERT_TRUE(testsupport::waitUntil([&] { return passes > 0; }, std::chrono::seconds(20)));
    ASSERT_TRUE(QFile::remove(
        QString::fromStdString(service->pendingOperations().first().data.json()["file"])));
    ASSERT_TRUE(backend->startAgain());
    queue->sendWaiting();
    ASSERT_TRUE(testsupport::waitUntil([&] { return service->pendingOperations().isEmpty(); }));
    backend->stop();
    testsupport::awaitTask(actions->startTravel(activity));
    const QList<WaitingFieldAction> shown = queue->waiting(activity);
    ASSERT_EQ(shown.size(), 3);
    using Standing = WaitingFieldAction::Standing;
    EXPECT_EQ(shown[0].standing, Standing::SetAside);
    EXPECT_EQ(shown[1].standing, Standing::Refused);
    EXPECT_EQ(shown[2].standing, Standing::Waiting);
    // The refusal is told from the word the server names it with, in the user's language.
    const QHash<QString, QString> refused {
        { u"en"_s, u"Refused: Only a job on site can be paused."_s },
        { u"pt_BR"_s, u"Recusado: Só um trabalho em andamento na obra pode ser pausado."_s },
        { u"es"_s, u"Rechazado: Solo se puede pausar un trabajo en la obra."_s },
    };
    for (const auto &[locale, tag] : { std::pair { QLocale(QLocale::English), u"en"_s },
             std::pair { QLocale(QLocale::Portuguese, QLocale::Brazil), u"pt_BR"_s },
             std::pair { QLocale(QLocale::Spanish, QLocale::Spain), u"es"_s } }) {
        SCOPED_TRACE(tag.toStdString());
        openPage(1280, 900, locale);
        QStringList standings;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            standings.clear();
            for (auto *row : window->findChildren<ui::ListTile *>())
                if (row->isVisible() && row->objectName().endsWith(u"FieldAction"_s))
                    standings.append(row->subtitle());
            return standings.size() == 3;
        }));
        EXPECT_EQ(standings.value(1), refused.value(tag));
        if (tag == u"en"_s)
            EXPECT_EQ(standings,
                QStringList({ u"Set aside: The photo's file is no longer on this computer."_s,
                    refused.value(tag), u"Waiting for the server"_s }));
        render(u"activity-waiting-reasons-1280-"_s + tag);
        window->resize(500, 1000);
        render(u"activity-waiting-reasons-500-"_s + tag);
    }
}

// A step waits for the company it was made in: after a switch to another company it is not sent
// there (where it would be refused as unknown), and it goes once its company is current again.
TEST_F(ActivityDetailScreenTest, AWaitingStepIsSentOnlyInTheCompanyItWasMadeIn)
{
    for (const char *step : { "travel", "check-in" })
        testsupport::awaitTask(client()->post(
            u"/activities/"_s + activity + u"/"_s + QString::fromLatin1(step), Json::object()));
    openPage(900, 1000);
    backend->stop();
    press(u"fieldPause"_s);
    const auto queue = container.read(fieldActionQueueProvider);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !queue->waiting(activity).isEmpty(); }));
    Company home;
    home.id = container.read(authProvider).user->company->id;
    home.name = container.read(authProvider).user->company->name;
    Company other = home;
    other.id = u"999"_s;
    container.notifier(authProvider)->updateCompanyFromModel(other);

    ASSERT_TRUE(backend->startAgain());
    const auto service = container.read(offlineSyncServiceProvider);
    int passes = 0;
    QObject::connect(service.get(), &OfflineSyncService::syncStatusChanged, service.get(),
        [&passes](SyncStatus status) { passes += status == SyncStatus::Partial; });
    queue->sendWaiting();
    ASSERT_TRUE(testsupport::waitUntil([&] { return passes > 0; }));
    EXPECT_TRUE(stored(activity).value("paused_at", Json()).is_null());
    // Kept, and not shown as made in the company it does not belong to.
    EXPECT_EQ(service->pendingOperations().size(), 1);
    EXPECT_TRUE(queue->waiting(activity).isEmpty());

    container.notifier(authProvider)->updateCompanyFromModel(home);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return !stored(activity).value("paused_at", Json()).is_null(); }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return queue->waiting(activity).isEmpty(); }));
}

TEST_F(ActivityDetailScreenTest, AStepTheServerDidNotHearIsToldAsWaitingNotAsDone)
{
    openPage(900, 1000);
    backend->stop();
    press(u"fieldStartTravel"_s);
    EXPECT_TRUE(waitForNotice([](const QString &shown) {
        return shown == u"Saved on this computer. It will be sent when the server answers."_s;
    })) << notice().toStdString();
}

// Told too when the cards are built again while the step is on its way (here for a wider window;
// a late reply does the same), which deletes the card whose button was pressed.
TEST_F(ActivityDetailScreenTest, AStepIsToldWhenTheCardsAreBuiltAgainWhileItIsOnItsWay)
{
    openPage(900, 1000);
    const QPointer<QWidget> card = window->findChild<QWidget *>(u"activityTimeCard"_s);
    backend->stop();
    press(u"fieldStartTravel"_s);
    window->resize(1280, 1000);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !card; }));
    EXPECT_TRUE(waitForNotice([](const QString &shown) {
        return shown == u"Saved on this computer. It will be sent when the server answers."_s;
    })) << notice().toStdString();
}

// A notes save and a check-out made while the server is down wait on this computer: neither is
// told as done.
TEST_F(ActivityDetailScreenTest, NotesAndACheckOutTheServerDidNotHearAreToldAsWaiting)
{
    testsupport::awaitTask(client()->put(
        u"/activities/"_s + activity, Json { { "type", "delivery" }, { "force_schedule", true } }));
    for (const char *step : { "travel", "check-in" })
        testsupport::awaitTask(client()->post(
            u"/activities/"_s + activity + u"/"_s + QString::fromLatin1(step), Json::object()));
    openPage(900, 1400);
    const QString waits = u"Saved on this computer. It will be sent when the server answers."_s;
    backend->stop();
    press(u"activityNotesEdit"_s);
    auto *field = waitForChild<NoteEditor>(u"activityNotesEditor"_s);
    ASSERT_NE(field, nullptr);
    field->textEdit()->setPlainText(u"Leave it at the back door"_s);
    press(u"activityNotesSave"_s);
    EXPECT_TRUE(waitForNotice([&](const QString &shown) { return shown == waits; }))
        << notice().toStdString();
    // The check-out's own notice, not the one the notes left.
    const QPointer<ui::SnackBar> notesNotice = ui::SnackBar::current(window);
    press(u"fieldCheckOut"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return (notesNotice.isNull() || ui::SnackBar::current(window) != notesNotice.data())
            && notice() == waits;
    })) << notice().toStdString();
}

// "Start Job" clicked twice before the server answers sends one start, told once it is done.
TEST_F(ActivityDetailScreenTest, ASecondClickOnStartJobWhileTheStartIsSentSendsNothing)
{
    testsupport::awaitTask(client()->put(u"/activities/"_s + activity,
        Json { { "status", "not_started" }, { "force_schedule", true } }));
    openPage(900, 1400);
    const auto log = testsupport::SentRequestLog::attachTo(*container.read(httpClientProvider));
    QAbstractButton *start = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        start = window->findChild<QAbstractButton *>(u"activityBarAction"_s);
        return start && start->isVisible() && start->isEnabled();
    }));
    QTest::mouseClick(start, Qt::LeftButton);
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_TRUE(waitForNotice([](const QString &shown) { return shown == u"Activity started!"_s; }))
        << notice().toStdString();
    // The page has read the started job again: any second start was sent before that.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *bar = window->findChild<QAbstractButton *>(u"activityBarAction"_s);
        return bar && bar->isVisible() && bar->text() == u"Complete Job"_s;
    }));
    const auto starts = std::ranges::count_if(log->sent, [&](const auto &sent) {
        return sent.method == "POST"
            && sent.encodedPath.endsWith(u"/activities/"_s + activity + u"/start"_s);
    });
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(notice(), u"Activity started!"_s);
}

TEST_F(ActivityDetailScreenTest, AFieldStepTheServerRefusesOnReturnIsShownWithItsReason)
{
    openPage(900, 1000);
    backend->stop();
    // Paused before it was ever started: the stand-in refuses it once it hears of it.
    container.read(fieldActionQueueProvider);
    testsupport::awaitTask(container.notifier(activityActionsProvider)->pauseActivity(activity));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<ui::ListTile *>(u"waitingFieldAction"_s) != nullptr; }));
    ASSERT_TRUE(backend->startAgain());
    container.read(fieldActionQueueProvider)->sendWaiting();
    ui::ListTile *refused = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        refused = window->findChild<ui::ListTile *>(u"refusedFieldAction"_s);
        return refused && refused->isVisible();
    }));
    EXPECT_TRUE(refused->subtitle().startsWith(u"Refused: "_s))
        << refused->subtitle().toStdString();
    EXPECT_GT(refused->subtitle().size(), QString(u"Refused: "_s).size());
    press(u"refusedFieldActionDismiss"_s);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return container.read(fieldActionQueueProvider)->waiting(activity).isEmpty(); }));
}

// While the server is down the page shows each step as made: the paused job's clock stands and
// Resume is offered, which waits behind the pause; the tick shows ticked, marked as waiting and
// named in the waiting list; the check-out ends the work. Each then arrives with its moment.
TEST_F(ActivityDetailOnTheCrewsClockTest, StepsThatWaitShowAsMadeAndArriveWithTheirMoments)
{
    testsupport::awaitTask(client()->put(
        u"/activities/"_s + activity, Json { { "type", "delivery" }, { "force_schedule", true } }));
    const QString item = text(
        testsupport::awaitTask(client()->post(u"/activities/"_s + activity + u"/checklist/items"_s,
                                   Json { { "title", "Level the base" } }))
            .data["data"]["id"]);
    openPage(900, 1400);
    press(u"fieldStartTravel"_s);
    ASSERT_TRUE(storedHas("travel_started_at"));
    press(u"fieldCheckIn"_s);
    ASSERT_TRUE(storedHas("checked_in_at"));
    clock->advance(60'000);
    // The floating timer beside the page, as the application's window has it.
    auto *bubble = new FloatingActivityBubble(container, window, [](const QString &) {});
    ASSERT_TRUE(testsupport::waitUntil([&] {
        FloatingActivityTimer *timer = bubble->timers().value(0);
        return timer && timer->isVisible();
    }));
    const auto floating = [&] {
        FloatingActivityTimer *timer = bubble->timers().value(0);
        return timer && timer->pill() ? timer->pill()->timeText() : QString();
    };
    const auto shown = [&](const QString &name) {
        auto *widget = window->findChild<QWidget *>(name);
        return widget && widget->isVisible();
    };
    const auto shownText = [&](const QString &name) {
        auto *label = window->findChild<QLabel *>(name);
        return label && label->isVisible() ? label->text() : QString();
    };

    backend->stop();
    press(u"fieldPause"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return shown(u"fieldResume"_s) && !shownText(u"activityPauseBanner"_s).isEmpty(); }));
    const QString worked = shownText(u"activityWorkedTime"_s);
    const QString pausedFor = shownText(u"activityPauseBanner"_s);
    clock->advance(90'000);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return shownText(u"activityPauseBanner"_s) != pausedFor; }));
    EXPECT_EQ(shownText(u"activityWorkedTime"_s), worked);
    // The same time, which the page says with its hours and the pill from the first hour on.
    EXPECT_TRUE(worked.endsWith(floating())) << worked.toStdString();
    press(u"fieldResume"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown(u"fieldPause"_s); }));
    clock->advance(60'000);
    QWidget *row = waitForChild<QWidget>(u"checklistItem_"_s + item);
    ASSERT_NE(row, nullptr);
    QTest::mouseClick(row, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return tickShown(item) == std::pair(true, true); }));
    press(u"fieldCheckOut"_s);
    const QStringList made { u"Pause"_s, u"Resume"_s, u"Checklist item: Level the base"_s,
        u"Check-out"_s };
    ASSERT_TRUE(testsupport::waitUntil([&] { return waitingRows() == made; }))
        << waitingRows().join(u", "_s).toStdString();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !shown(u"fieldPause"_s) && !shown(u"fieldCheckOut"_s); }));

    ASSERT_TRUE(backend->startAgain());
    container.read(fieldActionQueueProvider)->sendWaiting();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !stored(activity).value("checked_out_at", Json()).is_null(); }));
    const Json done = stored(activity);
    EXPECT_EQ(done["total_paused_seconds"], 90);
    EXPECT_EQ(done["actual_duration_minutes"], 2);
    // The page then shows what the server holds: ticked, no longer waiting.
    EXPECT_TRUE(testsupport::waitUntil([&] { return tickShown(item) == std::pair(true, false); }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return waitingRows().isEmpty(); }));
}

// An internal note written while the server is down waits on this computer, told so and named
// in the waiting list, and is stored once when the server answers.
TEST_F(ActivityDetailScreenTest, AnInternalNoteWrittenWhileTheServerIsDownWaitsAndArrivesOnce)
{
    openPage(900, 1200);
    auto *which = waitForChild<ui::SegmentedButton>(u"activityNotesSwitch"_s);
    ASSERT_NE(which, nullptr);
    QTest::mouseClick(which, Qt::LeftButton, {}, which->itemRect(1).center());
    auto *field = waitForChild<ui::TextArea>(u"internalNoteField"_s);
    ASSERT_NE(field, nullptr);
    backend->stop();
    field->textEdit()->setPlainText(u"Bring the long ladder"_s);
    press(u"internalNoteAdd"_s);
    // Queued once the upload's own tries have failed.
    EXPECT_TRUE(testsupport::waitUntil(
        [&] {
            return notice()
                == u"Saved on this computer. It will be sent when the server answers."_s;
        },
        std::chrono::seconds(20)))
        << notice().toStdString();
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return waitingRows() == QStringList { u"Internal note"_s };
    })) << waitingRows().join(u", "_s).toStdString();
    // What was written was taken: the field is free for the next note.
    EXPECT_TRUE(field->text().isEmpty());

    ASSERT_TRUE(backend->startAgain());
    const auto queue = container.read(fieldActionQueueProvider);
    queue->sendWaiting();
    const auto notes = [&] {
        return testsupport::awaitTask(
            client()->get(u"/activities/"_s + activity + u"/internal-notes"_s))
            .data["data"];
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return queue->waiting(activity).isEmpty(); }));
    queue->sendWaiting();
    testsupport::settleLayouts();
    ASSERT_EQ(notes().size(), 1u);
    EXPECT_EQ(notes()[0]["body"], "Bring the long ladder");
    EXPECT_NE(waitForChild<QWidget>(u"internalNote_"_s + text(notes()[0]["id"])), nullptr);
}

// An installer may not edit the activity's notes: neither their edit nor "Add notes" is offered,
// so none is taken offline to be refused later; the office's notes stay theirs to add.
TEST_F(ActivityDetailScreenTest, OnlyWhoMayEditTheNotesIsOfferedTheirEdit)
{
    const QString fay = addMember(u"fay@shop.com"_s, u"fabricator"_s);
    testsupport::awaitTask(client()->put(u"/activities/"_s + activity,
        Json { { "assigned_to", fay.toLongLong() }, { "force_schedule", true } }));
    signInAs(u"fay@shop.com"_s);
    openPage(900, 1200);
    auto *none = waitForChild<QLabel>(u"activityNotesNone"_s);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->text(), u"No notes yet."_s);
    EXPECT_EQ(window->findChild<QWidget *>(u"activityNotesEdit"_s), nullptr);
    EXPECT_EQ(window->findChild<QWidget *>(u"activityNotesAdd"_s), nullptr);
    auto *which = waitForChild<ui::SegmentedButton>(u"activityNotesSwitch"_s);
    ASSERT_NE(which, nullptr);
    QTest::mouseClick(which, Qt::LeftButton, {}, which->itemRect(1).center());
    EXPECT_NE(waitForChild<QWidget>(u"internalNoteAdd"_s), nullptr);
}

// The installer on the job is offered his own work on it: neither its edit, nor its day and time,
// its confirmation, moving it or linking it to another project, which the stand-in refuses him;
// the owner is offered all of them.
TEST_F(ActivityDetailScreenTest, TheJobsChangesAreOfferedOnlyToWhoMayMakeThem)
{
    const QString fay = addMember(u"fay@shop.com"_s, u"fabricator"_s);
    testsupport::awaitTask(client()->put(u"/activities/"_s + activity,
        Json { { "assigned_to", fay.toLongLong() }, { "force_schedule", true } }));
    const QStringList changes { u"activityEdit"_s, u"activityDateRowEdit"_s,
        u"activityTimeRowEdit"_s, u"activityReschedule"_s, u"activityConfirmationSwitch"_s };
    const auto offered = [&] {
        QStringList shown;
        for (const QString &name : changes) {
            auto *control = window->findChild<QWidget *>(name);
            if (control && control->isVisible())
                shown.append(name);
        }
        return shown;
    };
    const auto menuEntries = [&] {
        QStringList entries;
        testsupport::whenShown<ui::PopupMenu>([&entries](ui::PopupMenu *menu) {
            for (QAction *action : menu->actions())
                if (!action->isSeparator())
                    entries.append(action->data().toString());
            menu->close();
        });
        press(u"activityMenu"_s);
        EXPECT_TRUE(testsupport::waitUntil([&] { return !entries.isEmpty(); }));
        return entries;
    };
    openPage(1280, 900);
    EXPECT_EQ(offered(), changes);
    EXPECT_EQ(menuEntries(),
        QStringList({ u"edit"_s, u"complete"_s, u"reschedule"_s, u"cancel"_s, u"link_project"_s,
            u"delete"_s }));

    signInAs(u"fay@shop.com"_s);
    openPage(1280, 900);
    EXPECT_EQ(offered(), QStringList());
    EXPECT_EQ(menuEntries(), QStringList({ u"complete"_s }));
    // His own work goes on.
    EXPECT_NE(waitForChild<QAbstractButton>(u"fieldCheckIn"_s), nullptr);
}

// Notes the server refuses on arrival keep their text in the waiting list, to be read and
// copied, until the user puts them away.
TEST_F(ActivityDetailScreenTest, RefusedNotesKeepTheirTextToCopy)
{
    openPage(900, 1200);
    backend->stop();
    press(u"activityNotesEdit"_s);
    auto *field = waitForChild<NoteEditor>(u"activityNotesEditor"_s);
    ASSERT_NE(field, nullptr);
    // Longer than the server keeps: refused once it hears of it.
    const QString written = u"Side gate, ring twice. "_s.repeated(900);
    field->textEdit()->setPlainText(written);
    press(u"activityNotesSave"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return waitingRows() == QStringList { u"Notes"_s }; }));
    ASSERT_TRUE(backend->startAgain());
    container.read(fieldActionQueueProvider)->sendWaiting();
    auto *kept = waitForChild<QLabel>(u"refusedFieldActionText"_s);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->text(), written.trimmed());
    EXPECT_TRUE(stored(activity).value("notes", Json()).is_null());
    press(u"refusedFieldActionCopy"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), written.trimmed());
    press(u"refusedFieldActionDismiss"_s);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return container.read(fieldActionQueueProvider)->waiting(activity).isEmpty(); }));
}

// The office's notes that could not be read say so and are asked again from their own button.
TEST_F(ActivityDetailScreenTest, InternalNotesThatFailedToReadOfferARetry)
{
    // The first read is refused; the ones after it reach the stand-in.
    auto refused = std::make_shared<bool>(true);
    container.overrideWith(activityInternalNotesProvider(activity),
        [this, refused](state::Ref &ref) -> QCoro::Task<QList<ActivityInternalNote>> {
            if (std::exchange(*refused, false))
                throw AppException(u"The notes could not be read"_s);
            co_return co_await loadActivityInternalNotes(ref, activity);
        });
    openPage(900, 1200);
    auto *which = waitForChild<ui::SegmentedButton>(u"activityNotesSwitch"_s);
    ASSERT_NE(which, nullptr);
    QTest::mouseClick(which, Qt::LeftButton, {}, which->itemRect(1).center());
    auto *failure = waitForChild<QWidget>(u"internalNotesError"_s);
    ASSERT_NE(failure, nullptr);
    EXPECT_NE(window->findChild<ui::TextArea *>(u"internalNoteField"_s), nullptr);
    QTest::mouseClick(failure->findChild<QAbstractButton *>(u"errorStateRetry"_s), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"internalNotesError"_s) == nullptr; }));
}

TEST_F(ActivityDetailScreenTest, AnInternalNoteIsAddedAndDeletedByItsAuthor)
{
    openPage(900, 1200);
    // The notes card switches to the office's notes at its lock.
    auto *which = waitForChild<ui::SegmentedButton>(u"activityNotesSwitch"_s);
    ASSERT_NE(which, nullptr);
    QTest::mouseClick(which, Qt::LeftButton, {}, which->itemRect(1).center());
    auto *field = waitForChild<ui::TextArea>(u"internalNoteField"_s);
    ASSERT_NE(field, nullptr);
    field->textEdit()->setPlainText(u"  Bring the long ladder  "_s);
    press(u"internalNoteAdd"_s);
    const auto notes = [&] {
        return testsupport::awaitTask(
            client()->get(u"/activities/"_s + activity + u"/internal-notes"_s))
            .data["data"];
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return notes().size() == 1; }));
    EXPECT_EQ(notes()[0]["body"], "Bring the long ladder");
    const QString id = text(notes()[0]["id"]);
    ASSERT_TRUE(testsupport::waitUntil([&] { return field->text().isEmpty(); }));
    // Its author may change it; surrounding blanks alone change nothing.
    EXPECT_NE(waitForChild<QLabel>(u"internalNoteDate"_s), nullptr);
    press(u"internalNoteEdit_"_s + id);
    auto *editor = waitForChild<NoteEditor>(u"internalNoteEditor"_s);
    ASSERT_NE(editor, nullptr);
    editor->textEdit()->setPlainText(u"Bring the **short** ladder"_s);
    press(u"internalNoteSave"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return notes()[0]["body"] == "Bring the **short** ladder"; }));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *body = window->findChild<NoteText *>(u"internalNoteBody"_s);
        return body && body->note() == u"Bring the **short** ladder"_s;
    }));
    press(u"internalNoteDelete_"_s + id);
    press(u"confirmationConfirm"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return notes().empty(); }));
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"internalNote_"_s + id) == nullptr; }));
    // A picture alone makes a note without text.
    press(u"internalNoteAttachPhoto"_s);
    ASSERT_NE(waitForChild<QWidget>(u"internalNotePendingFile"_s), nullptr);
    press(u"internalNoteAdd"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return notes().size() == 1; }));
    const Json body = notes()[0].value("body", Json());
    EXPECT_TRUE(body.is_null() || body == "") << notes().dump();
    EXPECT_EQ(notes()[0].value("attachments", Json::array()).size(), 1u) << notes().dump();
    // The picture shows as a picture, not as a file to open.
    auto *picture = waitForChild<QWidget>(u"internalNotePicture"_s);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->size(), QSize(72, 72));
    EXPECT_EQ(window->findChild<QWidget *>(u"internalNoteAttachment"_s), nullptr);
    const QString url
        = QString::fromStdString(notes()[0]["attachments"][0]["url"].get<std::string>());
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return networkImageCache().inMemory(url).has_value(); }));
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"internalNotePendingFile"_s) == nullptr; }));
}

// A running job's floating timer beside its page: both read the same time at every moment, and
// the page's cards scroll above it, the last of them too.
TEST_F(ActivityDetailScreenTest, TheFloatingTimerShowsThePagesTimeAndCoversNoCard)
{
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/check-in"_s, Json::object()));
    openPage(1280, 900);
    // The window owns it, as the application's window does.
    auto *bubble = new FloatingActivityBubble(container, window, [](const QString &) {});
    FloatingActivityTimer *timer = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        timer = bubble->timers().value(0);
        return timer && timer->isVisible();
    }));
    // The page builds its time card again as replies come; the clock is read where it stands.
    const auto pageClock = [&] {
        auto *worked = window->findChild<QLabel *>(u"activityWorkedTime"_s);
        return worked ? worked->text() : QString();
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return !pageClock().isEmpty(); }));
    for (int second = 0; second < 3; ++second) {
        // Read both in the middle of a second, away from the moment they change.
        ASSERT_TRUE(testsupport::waitUntil([] { return QTime::currentTime().msec() < 200; }));
        ASSERT_TRUE(testsupport::waitUntil([] {
            const int msec = QTime::currentTime().msec();
            return msec > 400 && msec < 600;
        }));
        // The same time: the page's clock says its hours always, the pill only from the first.
        EXPECT_TRUE(pageClock().endsWith(timer->pill()->timeText()))
            << pageClock().toStdString() << " " << timer->pill()->timeText().toStdString();
    }

    auto *scroll = window->findChild<QScrollArea *>(u"activityDetailScroll"_s);
    ASSERT_NE(scroll, nullptr);
    testsupport::settleLayouts();
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    testsupport::settleLayouts();
    const QRect chip(timer->mapTo(window, QPoint(0, 0)), timer->size());
    const QRect viewport(
        scroll->viewport()->mapTo(window, QPoint(0, 0)), scroll->viewport()->size());
    QStringList covered;
    for (QWidget *card :
        window->findChildren<QWidget *>(QRegularExpression(u"^activity.*Card$"_s))) {
        if (!card->isVisible())
            continue;
        const QRect shown = QRect(card->mapTo(window, QPoint(0, 0)), card->size()) & viewport;
        if (shown.intersects(chip))
            covered.append(card->objectName());
    }
    EXPECT_TRUE(covered.isEmpty()) << covered.join(u", "_s).toStdString();
    render(u"activity-with-floating-timer"_s);
}

// A job under way: the floating timer chip in the lower right corner, the page's "Complete Job"
// bar along the bottom, which the bottom navigation lifts in narrow windows.
class ActivityTimerChipClearance : public ActivityDetailScreenTest,
                                   public testing::WithParamInterface<int> { };

TEST_P(ActivityTimerChipClearance, TheChipCoversNoneOfTheBottomBar)
{
    const int width = GetParam();
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/check-in"_s, Json::object()));
    openPage(width, 900, QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto *bubble = new FloatingActivityBubble(container, window, [](const QString &) {});
    FloatingActivityTimer *timer = nullptr;
    QAbstractButton *complete = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        timer = bubble->timers().value(0);
        complete = window->findChild<QAbstractButton *>(u"activityBarAction"_s);
        return timer && timer->isVisible() && complete && complete->isVisible()
            && complete->text() == u"Concluir Trabalho"_s;
    }));
    testsupport::settleLayouts();
    const QRect chip(timer->mapTo(window, QPoint(0, 0)), timer->size());
    const QRect button(complete->mapTo(window, QPoint(0, 0)), complete->size());
    EXPECT_FALSE(chip.intersects(button)) << "chip " << chip.y() << ".." << chip.bottom()
                                          << ", button " << button.y() << ".." << button.bottom();
    EXPECT_TRUE(window->rect().contains(button));
    render(u"activity-timer-chip-"_s + QString::number(width));
}

INSTANTIATE_TEST_SUITE_P(Widths, ActivityTimerChipClearance, testing::Values(500, 1280));

// The sign-off's moment in the user's zone, its date ordered as their locale writes it,
// around the night Chicago's clocks go forward.
// A crew in New York on a machine kept on UTC, with a clock the test sets.
class ActivityDetailInNewYorkTest : public ActivityDetailScreenTest {
protected:
    void SetUp() override
    {
        testsupport::awaitTask(TimezoneService::initialize());
        container.overrideWithValue(appClockProvider, std::shared_ptr<const AppClock>(clock));
        container.overrideWithValue(companyTimezoneProvider, u"America/New_York"_s);
        ActivityDetailScreenTest::SetUp();
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
};

// Late on the activity's evening in New York it is already the next day on the machine: the
// schedule card still says today and counts from the crew's own wall clock.
TEST_F(ActivityDetailInNewYorkTest, TheScheduleCardReadsTodayAndTheCountdownInTheUsersZone)
{
    // The application's clock tells the machine's local time, as the real one does.
    clock->set(QDateTime(monday, QTime(23, 30), QTimeZone("America/New_York")).toLocalTime());
    openPage(899, 1400);
    const auto shows = [&](const QString &name, const QString &text) {
        auto *row = window->findChild<QWidget *>(name);
        if (!row)
            return false;
        QList<QLabel *> labels = row->findChildren<QLabel *>();
        if (auto *self = qobject_cast<QLabel *>(row))
            labels.append(self);
        return std::ranges::any_of(labels, [&](QLabel *label) { return label->text() == text; });
    };
    EXPECT_TRUE(shows(u"activityDateRow"_s, u"Today"_s));
    EXPECT_TRUE(shows(u"activityCountdown"_s, u"Overdue by 14h 30min"_s));
}

TEST(SignedAt, IsShownInTheUsersZoneAndLocale)
{
    testsupport::awaitTask(TimezoneService::initialize());
    const auto join = [](QString date, QString time) { return date + u" | "_s + time; };
    const struct {
        QDateTime signedAt;
        const char *locale;
        QString zone;
        QString shown;
    } cases[] = {
        { QDateTime(QDate(2026, 12, 29), QTime(15, 5), QTimeZone::utc()), "en-US",
            u"America/Chicago"_s, u"12/29/2026 | 09:05"_s },
        { QDateTime(QDate(2026, 12, 29), QTime(15, 5), QTimeZone::utc()), "pt-BR",
            u"America/Chicago"_s, u"29/12/2026 | 09:05"_s },
        { QDateTime(QDate(2026, 3, 8), QTime(5, 30), QTimeZone::utc()), "en-US",
            u"America/Chicago"_s, u"3/7/2026 | 23:30"_s },
        { QDateTime(QDate(2026, 3, 8), QTime(8, 30), QTimeZone::utc()), "pt-BR",
            u"America/Chicago"_s, u"08/03/2026 | 03:30"_s },
        { QDateTime(QDate(2026, 3, 8), QTime(8, 30), QTimeZone::utc()), "pt-BR",
            u"America/Sao_Paulo"_s, u"08/03/2026 | 05:30"_s },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.locale + (u" "_s + c.zone).toStdString());
        const DateFormatContext dates(LocaleCode::parse(QString::fromLatin1(c.locale)), u"24h"_s);
        EXPECT_EQ(signedAtText(c.signedAt, c.zone, dates, join), c.shown);
    }
}

// The day's other activities lie at distances in the user's own units, whatever the company's.
TEST_F(ActivityDetailScreenTest, TheDaysOtherActivitiesReadTheirDistanceInTheUsersUnits)
{
    const SameDayActivity nearby { .id = u"9"_s, .address = u"Rua Augusta 9"_s, .distanceKm = 3.5 };
    const QList<std::pair<QString, QString>> cases { { u"metric"_s, u"3.5 km"_s },
        { u"imperial"_s, u"2.2 mi"_s } };
    for (const auto &[unit, shown] : cases) {
        SCOPED_TRACE(unit.toStdString());
        testsupport::awaitTask(client()->put(
            identityapi::authSettings.path(), Json { { "measurement_unit", unit.toStdString() } }));
        testsupport::awaitTask(container.notifier(userSettingsProvider)->refresh());
        const QString wanted = unit;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const auto settings = container.read(userSettingsProvider);
            return settings.hasValue() && settings.value().measurementUnit == wanted;
        }));
        const OtherActivitiesTodayCard card(container, { nearby }, false);
        const auto *distance = card.findChild<QLabel *>(u"activitySameDayDistance"_s);
        ASSERT_NE(distance, nullptr);
        EXPECT_EQ(distance->text(), shown);
    }
}

TEST_F(ActivityDetailScreenTest, TheAddressCardDrawsTheDriveFromTheCompanyAndTheDayAround)
{
    const testsupport::LogCapture log;
    placeTheOfficeAndTheActivity();
    const QString other = addActivity(0, u"14:00"_s);
    testsupport::awaitTask(client()->put(u"/activities/"_s + other,
        Json { { "address", "Rua Oscar Freire 2" }, { "latitude", -23.56 },
            { "longitude", -46.67 } }));
    // The crew measures in kilometres, whatever the company's delivery unit.
    testsupport::awaitTask(
        client()->put(identityapi::authSettings.path(), Json { { "measurement_unit", "metric" } }));
    testsupport::awaitTask(container.notifier(userSettingsProvider)->refresh());
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto settings = container.read(userSettingsProvider);
        return settings.hasValue() && settings.value().measurementUnit == u"metric"_s;
    }));
    openPage(500, 1400);

    QWidget *banner = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (banner = window->findChild<QWidget *>(u"activityTravelBanner"_s)); },
        std::chrono::seconds(20)));
    QStringList shown;
    for (const QLabel *label : banner->findChildren<QLabel *>())
        shown.append(label->text());
    EXPECT_TRUE(shown.contains(u"Travel from company"_s)) << shown.join(u'|').toStdString();
    EXPECT_TRUE(std::ranges::any_of(shown, [](const QString &line) {
        return line.contains(u" km · "_s);
    })) << shown.join(u'|').toStdString();
    auto *map = window->findChild<UniversalMap *>(u"activityRouteMap"_s);
    ASSERT_NE(map, nullptr);
    QStringList ids;
    for (const ui::MapMarkerData &marker : map->mapView().features().markers)
        ids.append(marker.id);
    EXPECT_TRUE(ids.contains(u"destination"_s));
    EXPECT_TRUE(ids.contains(u"company"_s));
    // Its corner button shows the same map at the window's size, closed from its own button.
    press(u"activityMapExpand"_s);
    auto *dialog = waitForChild<QDialog>(u"activityMapDialog"_s);
    ASSERT_NE(dialog, nullptr);
    auto *large = dialog->findChild<UniversalMap *>(u"activityMapDialogMap"_s);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->mapView().features().markers.size(), map->mapView().features().markers.size());
    EXPECT_EQ(dialog->findChild<ElidedLine *>(u"activityMapDialogAddress"_s)->fullText(),
        u"Rua Augusta 9, Sao Paulo"_s);
    EXPECT_GT(large->width(), window->width() * 8 / 10);
    press(u"activityMapDialogClose"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QDialog *>(u"activityMapDialog"_s) == nullptr; }));
    const QList<QWidget *> rows = window->findChildren<QWidget *>(u"activitySameDayRow"_s);
    ASSERT_EQ(rows.size(), 1);
    // The day's list is read once the company has arrived, not by a build that arrival ended.
    EXPECT_FALSE(testsupport::LogCapture::lines().join(u'\n').contains(u"same-day"_s))
        << testsupport::LogCapture::lines().join(u'\n').toStdString();
    if (auto *scroll = window->findChild<QScrollArea *>(u"activityDetailScroll"_s))
        scroll->ensureWidgetVisible(map);
    render(u"activity-route"_s);
    if (auto *scroll = window->findChild<QScrollArea *>(u"activityDetailScroll"_s))
        scroll->ensureWidgetVisible(rows.first());
    render(u"activity-same-day"_s);

    // The other activity is named by its project, which the day's list carries.
    EXPECT_EQ(rows.first()->findChild<QLabel *>(u"activitySameDayTitle"_s)->text(), u"Kitchen"_s);
    EXPECT_EQ(
        rows.first()->findChild<QLabel *>(u"activitySameDayStatus"_s)->text(), u"Scheduled"_s);

    // The day's other appointment opens its own page, whose list shows the first one; dismissed
    // there, the list stays away on every activity of this device.
    QTest::mouseClick(rows.first(), Qt::LeftButton);
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return appRouter->state().matchedLocation == u"/calendar/activity/"_s + other; }));
    QWidget *card = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            for (QWidget *shown : window->findChildren<QWidget *>(u"activitySameDayCard"_s)) {
                if (shown->isVisible())
                    card = shown;
            }
            return card != nullptr;
        },
        std::chrono::seconds(20)));
    QTest::mouseClick(
        card->findChild<QAbstractButton *>(u"activitySameDayDismiss"_s), Qt::LeftButton);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(container.read(preferencesSourceProvider)
                  ->open()
                  .getBool(QString::fromLatin1(OtherActivitiesTodayCard::kDismissedKey)),
        true);
    delete window;
    openPage(500, 1400);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"activityTravelBanner"_s) != nullptr; }));
    for (QWidget *shown : window->findChildren<QWidget *>(u"activitySameDayCard"_s))
        EXPECT_FALSE(shown->isVisible());
}

// Drawn anew for a wider window once the drive is known, the time to leave shows in its card at
// once, never before as a window of its own.
TEST_F(ActivityDetailScreenTest, TheTimeToLeaveDrawnAnewShowsInItsCard)
{
    placeTheOfficeAndTheActivity();
    openPage(500, 1400);
    QPointer<QWidget> departure;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            departure = window->findChild<QWidget *>(u"activityDepartureTile"_s);
            return departure && departure->isVisible();
        },
        std::chrono::seconds(20)));
    const testsupport::WindowsShown windows;
    window->resize(1280, 1400);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto *tile = window->findChild<QWidget *>(u"activityDepartureTile"_s);
        return tile && tile != departure && tile->isVisible();
    }));
    EXPECT_EQ(windows.names(), QStringList());
}

// The advice on when to leave comes once the drive is read; the crew's first steps below it
// stand where they stood before it came, so a click meant for one is not taken by another.
TEST_F(ActivityDetailScreenTest, TheTimeToLeaveMovesNoStepUnderThePointer)
{
    placeTheOfficeAndTheActivity();
    openPage(900, 1400);
    // Where the step stands once the page has taken the window's width: two reads alike.
    const auto checkIn = [&] { return window->findChild<QAbstractButton *>(u"fieldCheckIn"_s); };
    QPoint before(-1, -1);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        testsupport::settleLayouts();
        const QAbstractButton *onSite = checkIn();
        if (!onSite || !onSite->isVisible())
            return false;
        const QPoint now = onSite->mapToGlobal(QPoint(0, 0));
        const bool steady = now == before;
        before = now;
        return steady;
    }));
    ASSERT_TRUE(testsupport::waitUntil(
        [&] {
            auto *tile = window->findChild<QWidget *>(u"activityDepartureTile"_s);
            return tile && tile->isVisible();
        },
        std::chrono::seconds(20)));
    testsupport::settleLayouts();
    const QAbstractButton *onSite = checkIn();
    ASSERT_NE(onSite, nullptr);
    EXPECT_EQ(onSite->mapToGlobal(QPoint(0, 0)), before);
}

TEST_F(ActivityDetailScreenTest, ReadsInEachLanguageAtEachWidth)
{
    // The job's client, whom the contacts card shows with their ways of reaching them.
    const QString customer = text(
        testsupport::awaitTask(client()->post(u"/clients"_s,
                                   Json { { "name", "Rita Gomes" }, { "cell", "(415) 555-0100" },
                                       { "email", "rita@example.com" }, { "country", "US" } }))
            .data["data"]["id"]);
    testsupport::awaitTask(
        client()->put(u"/projects/"_s + project, Json { { "client_id", customer.toStdString() } }));
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/travel"_s, Json::object()));
    struct Case {
        QLocale locale;
        int width;
        const char *name;
    };
    for (const Case &c : { Case { QLocale(QLocale::Portuguese, QLocale::Brazil), 900, "pt-900" },
             Case { QLocale(QLocale::Spanish, QLocale::Spain), 500, "es-500" },
             Case { QLocale(QLocale::English), 900, "en-900" } }) {
        delete window;
        window = new QWidget;
        window->resize(c.width, 1200);
        new LocalizationScope(window, c.locale);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins({});
        layout->addWidget(new ActivityDetailScreen(container, activity));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return window->findChild<QWidget *>(u"activityPhotosCard"_s) != nullptr; }));
        ASSERT_NE(window->findChild<QWidget *>(u"fieldCheckIn"_s), nullptr) << c.name;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            for (auto *value : window->findChildren<QLabel *>(u"contactValue"_s)) {
                if (value->text().contains(u"rita@example.com"_s))
                    return true;
            }
            return false;
        })) << c.name;
        render(u"activity-detail-"_s + QString::fromLatin1(c.name));
    }
}

// A project checklist that could not be read says so and is asked again from its own button,
// never shown as a checklist without items.
TEST_F(ActivityDetailScreenTest, AProjectChecklistThatFailedToReadOffersARetry)
{
    // The first read is refused; the ones after it reach the stand-in.
    auto refused = std::make_shared<bool>(true);
    container.overrideWith(projectChecklistProvider(project),
        [this, refused](state::Ref &ref) -> QCoro::Task<std::optional<ProjectChecklist>> {
            if (std::exchange(*refused, false))
                throw AppException(u"The checklist could not be read"_s);
            co_return co_await loadProjectChecklist(ref, project);
        });
    openPage(900, 1400);
    auto *failure = waitForChild<QWidget>(u"relatedChecklistError"_s);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(window->findChild<QLabel *>(u"relatedChecklistEmpty"_s), nullptr);
    QTest::mouseClick(failure->findChild<QAbstractButton *>(u"errorStateRetry"_s), Qt::LeftButton);
    EXPECT_NE(waitForChild<QLabel>(u"relatedChecklistEmpty"_s), nullptr);
}

TEST_F(ActivityDetailScreenTest, TheProjectChecklistOfTheVisitIsCreatedAddedToAndTicked)
{
    openPage(900, 1400);
    auto *empty = waitForChild<QLabel>(u"relatedChecklistEmpty"_s);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text(), u"No custom items added yet"_s);
    // The project's checklist as the stand-in holds it; none until it is created.
    const auto projectChecklist = [&]() -> std::optional<Json> {
        try {
            const http::Response read = testsupport::awaitTask(
                client()->get(u"/projects/"_s + project + u"/checklist"_s));
            if (read.statusCode == 200)
                return read.data["data"];
        } catch (const std::exception &) { }
        return std::nullopt;
    };
    EXPECT_FALSE(projectChecklist());

    // A blank description is refused in the dialog; a real one creates the project's checklist
    // and adds the item under the installation category.
    press(u"relatedChecklistAdd"_s);
    auto *name = waitForChild<ui::TextField>(u"relatedChecklistItemName"_s);
    ASSERT_NE(name, nullptr);
    name->lineEdit()->setText(u"   "_s);
    press(u"relatedChecklistAddConfirm"_s);
    ASSERT_NE(window->findChild<ui::TextField *>(u"relatedChecklistItemName"_s), nullptr);
    name->lineEdit()->setText(u" Shim the uppers "_s);
    press(u"relatedChecklistAddConfirm"_s);
    Json items;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const std::optional<Json> read = projectChecklist();
        items = read ? read->value("custom_items", Json::array()) : Json::array();
        return items.size() == 1;
    }));
    EXPECT_EQ(items[0]["name"], "Shim the uppers");
    EXPECT_EQ(items[0]["category"], "installation");

    const QString row = u"relatedChecklistItem_"_s + text(items[0]["id"]);
    auto *tile = waitForChild<QWidget>(row);
    ASSERT_NE(tile, nullptr);
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(60, tile->height() / 2));
    EXPECT_TRUE(testsupport::waitUntil([&] {
        auto *count = window->findChild<QLabel *>(u"relatedChecklistCount"_s);
        return count && count->text() == u"1/1"_s;
    }));
    render(u"activity-related-checklist"_s);
}

// Draws a stroke across the pad that is open, writes the name and saves.
void drawOnOpenPad(QWidget *window, const QString &name)
{
    auto *field = window->findChild<ui::TextField *>(u"signatureName"_s);
    ASSERT_NE(field, nullptr);
    field->lineEdit()->setText(name);
    auto *pad = window->findChild<QWidget *>(u"signaturePad"_s);
    ASSERT_NE(pad, nullptr);
    const int y = pad->height() / 2;
    QTest::mousePress(pad, Qt::LeftButton, {}, QPoint(20, y));
    for (int x = 30; x < pad->width() - 20; x += 15)
        QTest::mouseMove(pad, QPoint(x, y + (x / 15 % 2 ? 12 : -12)));
    QTest::mouseRelease(pad, Qt::LeftButton, {}, QPoint(pad->width() - 20, y));
    QTest::mouseClick(window->findChild<QAbstractButton *>(u"signatureSave"_s), Qt::LeftButton);
}

TEST_F(ActivityDetailScreenTest, AnInstallIsCompletedOnceTheCustomerSignsTheSignOff)
{
    testsupport::awaitTask(TimezoneService::initialize());
    // The user reads times in Chicago on a machine that keeps another zone.
    const QTimeZone chicago("America/Chicago");
    container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/start"_s, Json::object()));
    openPage(900, 1400);
    press(u"activityBarAction"_s);
    press(u"confirmationConfirm"_s); // "Sign Sign-Off"
    QPointer<QWidget> sheet = waitForChild<QWidget>(u"installSignOffSheet"_s);
    ASSERT_NE(sheet, nullptr);
    // The sheet's warnings show over the sheet itself.
    const auto warned = [&](const QString &text) {
        return testsupport::waitUntil([&] {
            ui::SnackBar *bar = sheet ? ui::SnackBar::current(sheet) : nullptr;
            return bar && bar->message() == text;
        });
    };
    // Asked to sign, the activity got its sign-off before the form opened.
    EXPECT_FALSE(signOffOf(activity).is_null());

    // Nothing is sent while an answer is missing.
    press(u"installSignOffSubmit"_s);
    EXPECT_TRUE(warned(u"Select accept or reject"_s));
    auto *decision = waitForChild<ui::SegmentedButton>(u"installSignOffDecision"_s);
    ASSERT_NE(decision, nullptr);
    QTest::mouseClick(decision, Qt::LeftButton, {}, decision->itemRect(1).center());
    press(u"installSignOffSubmit"_s);
    EXPECT_TRUE(warned(u"Please enter the rejection reason"_s));
    auto *reason = waitForChild<ui::TextArea>(u"installSignOffReason"_s);
    ASSERT_NE(reason, nullptr);
    reason->textEdit()->setPlainText(u"Scratched door"_s);
    // Accepting after all drops the reason and ticks the satisfaction box.
    QTest::mouseClick(decision, Qt::LeftButton, {}, decision->itemRect(0).center());
    EXPECT_FALSE(reason->isVisible());
    EXPECT_TRUE(window->findChild<ui::Checkbox *>(u"installSignOffSatisfied"_s)->isChecked());
    press(u"installSignOffSubmit"_s);
    EXPECT_TRUE(warned(u"Please collect the signature"_s));
    EXPECT_TRUE(sheet->grab().save(
        QDir(testsupport::renderFolder()).absoluteFilePath(u"install-sign-off-sheet.png"_s)));
    const QString before = QDateTime::currentDateTime().toTimeZone(chicago).toString(u"HH:mm"_s);
    drawOnOpenPad(window, u"Rita Gomes"_s);
    QLabel *signedAt = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (signedAt = sheet->findChild<QLabel *>(u"signatureSignedAt"_s)); }));
    const QString after = QDateTime::currentDateTime().toTimeZone(chicago).toString(u"HH:mm"_s);
    EXPECT_TRUE(signedAt->text().endsWith(before) || signedAt->text().endsWith(after))
        << signedAt->text().toStdString() << " " << after.toStdString();
    press(u"installSignOffSubmit"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"installSignOffSheet"_s) == nullptr; }));

    press(u"completionAllGood"_s); // "Did everything go well?"
    auto *stage = waitForChild<QWidget>(u"completionStage"_s);
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(window->findChild<QWidget *>(u"activityCompletionDialog"_s)
                    ->grab()
                    .save(QDir(testsupport::renderFolder())
                              .absoluteFilePath(u"activity-completion-stage.png"_s)));
    press(u"completionConfirm"_s); // the project stays in its stage
    EXPECT_TRUE(testsupport::waitUntil([&] { return stored(activity)["status"] == "completed"; }));
    const Json signOff = signOffOf(activity);
    EXPECT_EQ(signOff["acceptance_type"], "accepted");
    EXPECT_EQ(signOff["signed_by_name"], "Rita Gomes");
    EXPECT_EQ(signOff["satisfaction_confirmed"], true);
    EXPECT_TRUE(signOff.value("rejection_reason", Json()).is_null());
}

TEST_F(ActivityDetailScreenTest, SkippingTheSignOffCompletesWithoutAForm)
{
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/start"_s, Json::object()));
    openPage(900, 1400);
    press(u"activityBarAction"_s);
    press(u"confirmationCancel"_s); // "Skip Sign-Off"
    auto *question = waitForChild<QWidget>(u"activityCompletionDialog"_s);
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->grab().save(
        QDir(testsupport::renderFolder()).absoluteFilePath(u"activity-completion-question.png"_s)));
    press(u"completionAllGood"_s);
    press(u"completionConfirm"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return stored(activity)["status"] == "completed"; }));
    EXPECT_TRUE(signOffOf(activity).is_null());
}

TEST_F(ActivityDetailScreenTest, ASecondClickOnTheBottomBarWhileItsFlowRunsStartsNothing)
{
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/start"_s, Json::object()));
    openPage(900, 1400);
    QAbstractButton *complete = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        complete = window->findChild<QAbstractButton *>(u"activityBarAction"_s);
        return complete && complete->isVisible() && complete->isEnabled();
    }));
    QTest::mouseClick(complete, Qt::LeftButton);
    QTest::mouseClick(complete, Qt::LeftButton);
    ASSERT_NE(waitForChild<QWidget>(u"confirmationCancel"_s), nullptr);
    press(u"confirmationCancel"_s); // "Skip Sign-Off"
    ASSERT_NE(waitForChild<QWidget>(u"activityCompletionDialog"_s), nullptr);
    // One flow: once the answered question has closed, no second one waits behind the dialog.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        const auto questions = window->findChildren<QWidget *>(u"confirmationCancel"_s);
        return std::ranges::none_of(questions, [](QWidget *button) { return button->isVisible(); });
    }));
    press(u"completionAllGood"_s);
    press(u"completionConfirm"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return stored(activity)["status"] == "completed"; }));
}

// With the server down the sign-off cannot be read: the crew may go on with it left for later,
// and the completion waits on this computer until the server answers, then arrives as made.
TEST_F(ActivityDetailScreenTest, WithTheServerDownAnInstallIsCompletedWithItsSignOffLeftForLater)
{
    for (const char *step : { "travel", "check-in" })
        testsupport::awaitTask(client()->post(
            u"/activities/"_s + activity + u"/"_s + QString::fromLatin1(step), Json::object()));
    openPage(900, 1400);
    backend->stop();
    press(u"activityBarAction"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] {
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->isVisible()
                && label->text()
                    == u"The install sign-off cannot be collected without the server. Go on and "
                       "leave the sign-off for later?"_s)
                return true;
        }
        return false;
    }));
    press(u"confirmationConfirm"_s); // "Leave for later"
    press(u"completionAllGood"_s);
    press(u"completionConfirm"_s);
    const auto queue = container.read(fieldActionQueueProvider);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !queue->waiting(activity).isEmpty(); }));
    ASSERT_TRUE(backend->startAgain());
    queue->sendWaiting();
    EXPECT_TRUE(testsupport::waitUntil([&] { return stored(activity)["status"] == "completed"; }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return queue->waiting(activity).isEmpty(); }));

    // The sign-off waits on the job, and is collected from it once the customer is there.
    openPage(900, 1400);
    const auto cardShown = [&] {
        auto *card = window->findChild<QWidget *>(u"signOffToCollect"_s);
        return card && card->isVisible();
    };
    ASSERT_TRUE(testsupport::waitUntil(cardShown));
    press(u"signOffToCollectButton"_s);
    auto *decision = waitForChild<ui::SegmentedButton>(u"installSignOffDecision"_s);
    ASSERT_NE(decision, nullptr);
    QTest::mouseClick(decision, Qt::LeftButton, {}, decision->itemRect(0).center());
    drawOnOpenPad(window, u"Rita Gomes"_s);
    press(u"installSignOffSubmit"_s);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return signOffOf(activity).value("is_accepted", false); }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return !cardShown(); }));

    // Reopened, the job worked and checked out before is completed again.
    press(u"activityBarAction"_s); // "Reopen"
    press(u"confirmationConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return stored(activity)["status"] == "scheduled"; }));
    ASSERT_TRUE(testsupport::waitUntil([&] {
        auto *bar = window->findChild<QAbstractButton *>(u"activityBarAction"_s);
        return bar && bar->isVisible() && bar->text() == u"Complete Job"_s;
    }));
    press(u"activityBarAction"_s);
    press(u"completionAllGood"_s);
    press(u"completionConfirm"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return stored(activity)["status"] == "completed"; }));
}

// The installer collects the sign-off left for later on his own computer: the owner's page of the
// job, left open in Portuguese, hears of it on its own and tells the customer's decision, who
// signed and when, and the project's page lists it in her words, its mark named.
TEST_F(ActivityDetailScreenTest, TheOfficeSeesASignOffTheInstallerCollected)
{
    const QString ivo = addMember(u"ivo@shop.com"_s, u"fabricator"_s);
    testsupport::awaitTask(
        client()->put(u"/activities/"_s + activity, Json { { "assigned_to", ivo.toLongLong() } }));
    testsupport::awaitTask(client()->post(u"/activities/"_s + activity + u"/complete"_s,
        Json { { "force", true }, { "skip_sign_off", true } }));
    const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    openPage(1280, 720, portuguese);
    const auto shown = [&](const char *name) {
        auto *part = window->findChild<QWidget *>(QString::fromLatin1(name));
        return part && part->isVisible();
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown("signOffToCollect"); }));
    EXPECT_FALSE(shown("signOffOutcome"));

    const QString token = QString::fromStdString(sendToBackend("POST", u"/auth/login"_s,
        Json { { "email", "ivo@shop.com" }, { "password", "fay-secret-1" } }, {})["data"]["token"]
                                                     .get<std::string>());
    const Json made = sendToBackend("POST", u"/install-sign-offs"_s,
        Json { { "scheduled_activity_id", activity.toStdString() } }, token)["data"];
    ASSERT_TRUE(made.contains("id")) << made.dump();
    const Json signedOff
        = sendToBackend("POST", u"/install-sign-offs/"_s + text(made["id"]) + u"/sign"_s,
            Json { { "acceptance_type", "accepted" }, { "name", "Rita Gomes" },
                { "signature", "data:image/png;base64,iVBORw0KGgo=" },
                { "satisfaction_confirmed", true } },
            token)["data"];
    ASSERT_EQ(signedOff.value("is_signed", false), true) << signedOff.dump();

    // Nobody touches the page: it reads the job again as it does every half minute on screen,
    // which the test brings forward.
    auto *ticks = window->findChild<QTimer *>(u"pageRefreshTicks"_s);
    ASSERT_NE(ticks, nullptr);
    QObject::connect(ticks, &QTimer::timeout, ticks, [ticks] { ticks->stop(); });
    ticks->start(0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return shown("signOffOutcome"); }));
    EXPECT_FALSE(shown("signOffToCollect"));
    EXPECT_EQ(window->findChild<QLabel *>(u"signOffDecision"_s)->text(), u"Aceito"_s);
    EXPECT_TRUE(window->findChild<QLabel *>(u"signOffSigner"_s)
                    ->text()
                    .startsWith(u"Assinado por Rita Gomes em "_s))
        << window->findChild<QLabel *>(u"signOffSigner"_s)->text().toStdString();
    // The office's page fits its window, the sign-off's card in view.
    EXPECT_EQ(testsupport::widerThanWindow(window), QStringList());
    window->findChild<QScrollArea *>(u"activityDetailScroll"_s)
        ->ensureWidgetVisible(window->findChild<QWidget *>(u"activitySignOffCard"_s));
    render(u"activity-sign-off-seen-pt-1280"_s);

    open(u"/projects/detail/"_s + project, portuguese);
    window->resize(1280, 1400);
    QWidget *list = waitForChild<QWidget>(u"installSignOffsList"_s);
    ASSERT_NE(list, nullptr);
    const QList<ui::ListTile *> rows = list->findChildren<ui::ListTile *>();
    ASSERT_EQ(rows.size(), 1);
    const QString subtitle = rows.first()->subtitle();
    EXPECT_TRUE(subtitle.contains(u"Aceito · Rita Gomes"_s)) << subtitle.toStdString();
    EXPECT_FALSE(subtitle.split(u" · "_s).contains(text(made["id"]))) << subtitle.toStdString();
    auto *mark = list->findChild<QWidget *>(u"installSignOffAccepted"_s);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->toolTip(), u"Aceito"_s);
}

// The office keeps a checklist on the install stage and moves the job there; the installer, on
// his own computer, finds it on his visit's page. The follow-up he raises when he completes is
// named after the visit as his language says it, and the salesperson finds it among his tasks.
TEST_F(ActivityDetailScreenTest, TheInstallStagesChecklistReachesTheJobAndItsFollowUpTheOffice)
{
    const std::string ana
        = text(testsupport::awaitTask(client()->get(u"/auth/user"_s)).data["data"]["user"]["id"])
              .toStdString();
    std::string install;
    const Json stages = testsupport::awaitTask(client()->get(u"/kanban-stages"_s)).data["data"];
    for (const Json &stage : stages) {
        if (stage["slug"] == "installation")
            install = text(stage["id"]).toStdString();
    }
    ASSERT_FALSE(install.empty());
    testsupport::awaitTask(client()->put(u"/companies/"_s + companyId + u"/settings/job-workflow"_s,
        Json { { "checklist_templates",
                   { { "installation", { "Level the base run", "Fit the crown moulding" } } } },
            { "checklist_category_stages", { { "installation", install } } },
            { "checklist_category_order", { "installation" } } }));
    testsupport::awaitTask(
        client()->put(u"/projects/"_s + project, Json { { "salesperson_id", ana } }));
    testsupport::awaitTask(client()->patch(
        u"/projects/"_s + project + u"/stage"_s, Json { { "stage", "installation" } }));
    const QString ivo = addMember(u"ivo@shop.com"_s, u"fabricator"_s);
    testsupport::awaitTask(
        client()->put(u"/activities/"_s + activity, Json { { "assigned_to", ivo.toLongLong() } }));

    signInAs(u"ivo@shop.com"_s);
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/start"_s, Json::object()));
    for (const int width : { 500, 1280 }) {
        openPage(width, 800);
        QStringList items;
        ASSERT_TRUE(testsupport::waitUntil([&] {
            items.clear();
            for (QLabel *label : window->findChildren<QLabel *>(u"relatedChecklistName"_s))
                if (label->isVisibleTo(window))
                    items.append(label->text());
            return items.size() == 2;
        })) << items.join(u", "_s).toStdString();
        EXPECT_EQ(items, (QStringList { u"Level the base run"_s, u"Fit the crown moulding"_s }));
        auto *scroll = window->findChild<QScrollArea *>(u"activityDetailScroll"_s);
        ASSERT_NE(scroll, nullptr);
        scroll->ensureWidgetVisible(window->findChild<QWidget *>(u"relatedChecklistCount"_s));
        render(u"activity-stage-checklist-"_s + QString::number(width));
    }

    press(u"activityBarAction"_s);
    press(u"confirmationCancel"_s); // "Skip Sign-Off"
    press(u"completionHadIssues"_s);
    auto *title = waitForChild<ui::TextField>(u"followUpTitle"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), u"Follow-up: Installation"_s);
    auto *problem = waitForChild<ui::TextArea>(u"followUpProblem"_s);
    ASSERT_NE(problem, nullptr);
    problem->setText(u"W1830 wall cabinet never arrived"_s);
    press(u"completionConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return stored(activity)["status"] == "completed"; }));

    ASSERT_TRUE(testsupport::awaitTask(
        container.notifier(authProvider)->login(u"ana@shop.com"_s, u"correct horse"_s)));
    open(u"/tasks"_s);
    window->resize(1280, 800);
    QLabel *row = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        row = nullptr;
        for (QLabel *label : window->findChildren<QLabel *>(u"taskTileTitle"_s))
            if (label->isVisible() && label->text() == u"Follow-up: Installation"_s)
                row = label;
        return row != nullptr;
    }));
    auto *tile = row->parentWidget();
    while (tile && tile->objectName() != u"fullTaskTile"_s)
        tile = tile->parentWidget();
    ASSERT_NE(tile, nullptr);
    auto *person = tile->findChild<QLabel *>(u"taskTilePerson"_s);
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->text(), u"Fay"_s); // who raised it
    auto *job = tile->findChild<QLabel *>(u"taskTileProject"_s);
    ASSERT_NE(job, nullptr);
    EXPECT_TRUE(job->text().contains(u"Kitchen"_s)) << job->text().toStdString();
    render(u"tasks-follow-up-from-the-field-1280"_s);
}

// An install completed with the server down, with a follow-up task (and its photo) and a return
// visit: all of it waits on this computer, across a restart, and arrives in order once the server
// answers: one task with its photo, one visit, and the completion naming the task, though the
// answer to the photos is lost once and they are sent again.
TEST_F(ActivityDetailScreenTest, AFollowUpMadeWhileTheServerIsDownWaitsWithItsCompletion)
{
    const auto listed = [&](const QString &path) {
        const Json reply = testsupport::awaitTask(client()->get(path)).data;
        const Json &data = reply.contains("data") ? reply["data"] : reply;
        return data.is_object() && data.contains("data") ? data["data"] : data;
    };
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/start"_s, Json::object()));
    const auto tasksBefore = listed(u"/tasks"_s).size();
    const auto activitiesBefore = listed(u"/activities"_s).size();
    const auto log = testsupport::SentRequestLog::attachTo(*container.read(httpClientProvider));
    openPage(900, 1400);
    backend->stop();
    press(u"activityBarAction"_s);
    press(u"confirmationConfirm"_s); // the sign-off left for later
    press(u"completionHadIssues"_s);
    auto *problem = waitForChild<ui::TextArea>(u"followUpProblem"_s);
    ASSERT_NE(problem, nullptr);
    problem->setText(u"Two hinges of the tall unit missing"_s);
    auto *title = waitForChild<ui::TextField>(u"followUpTitle"_s);
    ASSERT_NE(title, nullptr);
    title->lineEdit()->setText(u"Bring 2 hinges"_s);
    press(u"followUpAttachPhotos"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"followUpPhoto"_s) != nullptr; }));
    press(u"followUpReturnVisit"_s);
    press(u"completionConfirm"_s);
    const QStringList made { u"Follow-up task"_s, u"Return visit"_s, u"Completion"_s };
    ASSERT_TRUE(testsupport::waitUntil([&] { return waitingRows() == made; }))
        << waitingRows().join(u", "_s).toStdString();

    // Quit and started again while the server is down: only what was kept goes on.
    const auto queue = restartWhileTheServerIsDown();
    ASSERT_EQ(queue->waiting(activity).size(), 3);
    log->sent.clear();
    const auto lostAnswer
        = std::make_shared<FirstAnswerLost>(QRegularExpression(u"/tasks/[^/]+/photos$"_s));
    container.read(httpClientProvider)->addInterceptor(lostAnswer);
    ASSERT_TRUE(backend->startAgain());
    queue->sendWaiting();
    // Past the back-off that follows the lost answer.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return stored(activity)["status"] == "completed"; }, std::chrono::seconds(30)));
    ASSERT_TRUE(testsupport::waitUntil([&] { return queue->waiting(activity).isEmpty(); }));
    // A further pass makes nothing again.
    queue->sendWaiting();
    testsupport::settleLayouts();

    const Json tasks = listed(u"/tasks"_s);
    ASSERT_EQ(tasks.size(), tasksBefore + 1);
    const auto found = std::ranges::find_if(
        tasks, [](const Json &each) { return each.value("title", Json()) == "Bring 2 hinges"; });
    ASSERT_NE(found, tasks.end());
    const Json task = *found;
    const Json withPhotos
        = testsupport::awaitTask(client()->get(u"/tasks/"_s + text(task["id"]))).data["data"];
    EXPECT_EQ(withPhotos.value("photos", Json::array()).size(), 1u);
    const Json activities = listed(u"/activities"_s);
    ASSERT_EQ(activities.size(), activitiesBefore + 1);
    const auto visits = std::ranges::count_if(
        activities, [](const Json &each) { return each.value("type", Json()) == "repair"; });
    EXPECT_EQ(visits, 1);
    const auto completion = std::ranges::find_if(log->sent, [&](const auto &sent) {
        return sent.encodedPath.endsWith(u"/activities/"_s + activity + u"/complete"_s);
    });
    ASSERT_NE(completion, log->sent.end());
    EXPECT_EQ(text(completion->json["follow_up_task_id"]), text(task["id"]));
    // The task with its photos went before the visit, and both before the completion (each
    // tried as often as it took: a first pass may run before the server listens, and the photos
    // whose answer was lost went again, to the task made the first time).
    EXPECT_TRUE(lostAnswer->lost);
    QStringList order;
    for (const auto &sent : log->sent) {
        const QString path = sent.encodedPath.section(u"/api/v1"_s, 1);
        if (sent.method == "POST" && (order.isEmpty() || order.last() != path))
            order.append(path);
    }
    EXPECT_EQ(order,
        (QStringList { u"/tasks"_s, u"/tasks/"_s + text(task["id"]) + u"/photos"_s,
            u"/activities"_s, u"/activities/"_s + activity + u"/complete"_s }));
}

// The crew reports a problem, asks a return visit and completes; the completion is refused
// after the task and the visit were made (the office cancelled the job meanwhile). Completed
// again once the job is back on, the same task and visit stand: nothing is made twice.
TEST_F(ActivityDetailScreenTest, ACompletionTriedAgainMakesOneTaskAndOneVisit)
{
    const auto count = [&](const QString &path) {
        const Json reply = testsupport::awaitTask(client()->get(path)).data;
        const Json &data = reply.contains("data") ? reply["data"] : reply;
        return (data.is_object() && data.contains("data") ? data["data"] : data).size();
    };
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/check-in"_s, Json::object()));
    const auto activitiesBefore = count(u"/activities"_s);
    const auto tasksBefore = count(u"/tasks"_s);
    openPage(900, 1400);
    const auto completeWithAProblem = [&] {
        // The page shows the job in progress once it has read it (a page opened again first
        // shows what it held before).
        const QString complete = texts::completeActivity(AppLocalizations(u"en"_s));
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const auto *action = window->findChild<QAbstractButton *>(u"activityBarAction"_s);
            return action && action->isVisible() && action->text() == complete;
        }));
        press(u"activityBarAction"_s);
        press(u"confirmationCancel"_s); // "Skip Sign-Off"
        press(u"completionHadIssues"_s);
        auto *problem = waitForChild<ui::TextArea>(u"followUpProblem"_s);
        ASSERT_NE(problem, nullptr);
        problem->setText(u"Door hinge missing"_s);
        if (auto *title = window->findChild<ui::TextField *>(u"followUpTitle"_s))
            title->lineEdit()->setText(u"Bring the hinge"_s);
        press(u"followUpReturnVisit"_s);
        press(u"completionConfirm"_s);
    };
    testsupport::awaitTask(client()->post(
        u"/activities/"_s + activity + u"/cancel"_s, Json { { "reason", "Office" } }));
    completeWithAProblem();
    EXPECT_TRUE(
        waitForNotice([](const QString &notice) { return notice.contains(u"cancelled"_s); }));
    ASSERT_EQ(stored(activity)["status"], "cancelled");
    EXPECT_EQ(count(u"/tasks"_s), tasksBefore + 1);
    EXPECT_EQ(count(u"/activities"_s), activitiesBefore + 1);

    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/reopen"_s, Json::object()));
    testsupport::awaitTask(
        client()->put(u"/activities/"_s + activity, Json { { "status", "in_progress" } }));
    openPage(900, 1400);
    completeWithAProblem();
    EXPECT_TRUE(testsupport::waitUntil([&] { return stored(activity)["status"] == "completed"; }));
    EXPECT_EQ(count(u"/tasks"_s), tasksBefore + 1);
    EXPECT_EQ(count(u"/activities"_s), activitiesBefore + 1);
}

// The running job's floating timer, over the page, completes it through the page's own flow.
TEST_F(ActivityDetailScreenTest, TheFloatingTimerCompletesAJobThroughTheCompletionFlow)
{
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/check-in"_s, Json::object()));
    openPage(1280, 900);
    auto *bubble = new FloatingActivityBubble(container, window, [](const QString &) {});
    FloatingActivityTimer *timer = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        timer = bubble->timers().isEmpty() ? nullptr : bubble->timers().first();
        return timer != nullptr;
    }));
    timer->setExpanded(true);
    QWidget *complete = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        complete = timer->panel()->findChild<QWidget *>(u"activityTimerComplete"_s);
        return complete && complete->isVisible();
    }));
    QTest::mouseClick(complete, Qt::LeftButton, {}, QPoint(5, 5));
    press(u"confirmationCancel"_s); // "Skip Sign-Off"
    press(u"completionAllGood"_s);
    press(u"completionConfirm"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return stored(activity)["status"] == "completed"; }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return bubble->timers().isEmpty(); }));
}

TEST_F(ActivityDetailScreenTest, ARepairRetrySendsOnlyThePhotosNotYetSentThenItsNote)
{
    testsupport::awaitTask(
        client()->put(u"/activities/"_s + activity, Json { { "type", "repair" } }));
    testsupport::awaitTask(
        client()->post(u"/activities/"_s + activity + u"/start"_s, Json::object()));
    // The second picture is gone from the disk by the time it is sent.
    container.overrideWithValue(activityPhotoPickerProvider,
        std::shared_ptr<ImagePickingFacility>(new TwoPictures(
            pictures.filePath(u"after.jpg"_s), pictures.filePath(u"vanished.jpg"_s))));
    openPage(900, 1400);
    press(u"activityBarAction"_s);
    press(u"confirmationConfirm"_s); // document the repair
    press(u"repairAttachPhotos"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChildren<QLabel *>(u"repairPhoto"_s).size() == 2; }));
    auto *notes = waitForChild<ui::TextArea>(u"repairNotes"_s);
    ASSERT_NE(notes, nullptr);
    notes->textEdit()->setPlainText(u"  Hinge replaced  "_s);
    EXPECT_TRUE(window->findChild<QWidget *>(u"repairDocumentationSheet"_s)
                    ->grab()
                    .save(QDir(testsupport::renderFolder())
                              .absoluteFilePath(u"repair-documentation-sheet.png"_s)));
    press(u"repairConfirm"_s);
    const auto afterPhotos = [&] {
        const Json photos
            = testsupport::awaitTask(client()->get(u"/activities/"_s + activity + u"/photos"_s))
                  .data["data"];
        return photos.value("after", Json::array()).size();
    };
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return window->findChild<QAbstractButton *>(u"repairConfirm"_s)->isEnabled()
            && afterPhotos() == 1;
    }));
    EXPECT_NE(window->findChild<QWidget *>(u"repairDocumentationSheet"_s), nullptr);

    // Without the lost picture the retry sends the note alone.
    QList<QAbstractButton *> removers
        = window->findChildren<QAbstractButton *>(u"repairPhotoRemove"_s);
    ASSERT_EQ(removers.size(), 2);
    QTest::mouseClick(removers.last(), Qt::LeftButton);
    press(u"repairConfirm"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"repairDocumentationSheet"_s) == nullptr; }));
    EXPECT_EQ(afterPhotos(), 1);
    const Json notesStored
        = testsupport::awaitTask(client()->get(u"/activities/"_s + activity + u"/internal-notes"_s))
              .data["data"];
    ASSERT_EQ(notesStored.size(), 1);
    EXPECT_EQ(QString::fromStdString(notesStored[0]["body"].get<std::string>()),
        repairNoteText(u"Repair"_s, QDate::currentDate(), u"Hinge replaced"_s));

    press(u"completionAllGood"_s);
    press(u"completionConfirm"_s);
    EXPECT_TRUE(testsupport::waitUntil([&] { return stored(activity)["status"] == "completed"; }));
}

struct ReasonCase {
    const char *name;
    QString typed;
    bool confirm;
    std::optional<QString> answer;
};

class CancellationReason : public ActivityDetailScreenTest,
                           public testing::WithParamInterface<ReasonCase> { };

TEST_P(CancellationReason, IsAnsweredTrimmedOrNotAtAll)
{
    const ReasonCase &c = GetParam();
    openPage(900, 800);
    std::optional<std::optional<QString>> answer;
    auto task
        = [&]() -> QCoro::Task<> { answer = co_await showActivityCancellationDialog(window); };
    auto running = task();
    auto *field = waitForChild<ui::TextArea>(u"cancellationReason"_s);
    ASSERT_NE(field, nullptr);
    field->textEdit()->setPlainText(c.typed);
    QTest::mouseClick(window->findChild<QAbstractButton *>(
                          c.confirm ? u"cancellationConfirm"_s : u"cancellationDecline"_s),
        Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, c.answer);
}

INSTANTIATE_TEST_SUITE_P(Reasons, CancellationReason,
    testing::Values(
        ReasonCase { "typed", u"  Client away\nuntil May \n"_s, true, u"Client away\nuntil May"_s },
        ReasonCase { "blank", u" \n "_s, true, u""_s },
        ReasonCase { "declined", u"Rain"_s, false, std::nullopt },
        ReasonCase { "cutAtTheLimit", QString(300, u'x'), true, QString(280, u'x') }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace activitydetailscreentest
