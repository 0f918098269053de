/*
 * Runs each write of the activity actions notifier against a scripted HTTP server and compares
 * what was sent with what the test expects, then does the same for what the caller gets back. The
 * shared fixture scripts a 200 reply for every write method, so a test only scripts the path whose
 * answer matters to it. A write is run to its end by failureOf() or run(), and only then are the
 * recorded requests read. Time stands still at 09:00 UTC on 2 March 2026, which makes the stamps
 * in the bodies exact.
 */
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/calendar_refusal.h"

#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/time/app_clock.h"
#include "data/models/calendar/cascade_plan.h"

#include "../../../core/network/network_fixture.h"

#include "support/log_capture.h"
#include "support/wait.h"

#include <QTemporaryDir>
#include <QTimeZone>

using namespace Qt::StringLiterals;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace activityactionstest {

// One reply that every record reader of these calls accepts.
const Json kRecord { { "id", "5" }, { "company_id", "1" }, { "activity_id", "7" },
    { "type", "after" }, { "path", "p.jpg" }, { "title", "Level" },
    { "attachments", Json::array() }, { "status", "scheduled" } };

class ActivityCalls : public nettest::SharedClientTest {
protected:
    // The crew's steps carry the moment they were made: this clock's.
    ActivityCalls()
        : nettest::SharedClientTest(std::make_shared<ManualClock>(
            QDateTime(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc())))
    {
        // Done before any test asks for the notifier, so its writes go out through the fixture's
        // client and end up in `server`.
        container.overrideWithValue(httpClientProvider, client);
        // A broad default for the four write methods. Tests script a narrower path later and count
        // on that one answering instead.
        for (const QByteArray method : { "POST", "PUT", "PATCH", "DELETE" }) {
            server.script(
                method, u"/api/v1/*"_s, ScriptedReply::json(200, { { "data", kRecord } }));
        }
    }

    // For writes that answer with a value. A failure is thrown on to the test, unlike in
    // failureOf().
    template <typename T> T run(QCoro::Task<T> task)
    {
        return testsupport::awaitTask(std::move(task));
    }

    // The failure the write ended with; none when it went through.
    std::exception_ptr failureOf(
        const std::function<QCoro::Task<>(ActivityActionsNotifier &)> &write)
    {
        // Held in a local until the write has ended, because the coroutine works on the object
        // behind it.
        const auto actions = container.notifier(activityActionsProvider);
        try {
            testsupport::awaitTask(write(*actions));
        } catch (...) {
            // The pointer keeps the exception alive after the catch block, so that a test can
            // still look into it, as calendarWarningsOf() does.
            return std::current_exception();
        }
        return nullptr;
    }

    // Counts everything recorded since the test began or since the last clearRequests(). A wrong
    // count is noted with EXPECT, as ASSERT cannot be used in a function that returns a value.
    const testsupport::RecordedRequest &only()
    {
        EXPECT_EQ(server.requests().size(), 1);
        return server.requests().constFirst();
    }
};

using Call = std::function<QCoro::Task<>(ActivityActionsNotifier &)>;

// One row of the table below: the call to make and the request it must lead to. The path leaves
// out the /api/v1 prefix, which the test puts in front.
struct ActionCase {
    const char *name;
    Call call;
    QByteArray method;
    QString path;
    std::optional<Json> body; // none: sent without a body
};

class ActivityAction : public ActivityCalls, public testing::WithParamInterface<ActionCase> { };

TEST_P(ActivityAction, SendsItsOneRequest)
{
    const ActionCase &c = GetParam();
    // A null exception_ptr counts as false, so this says that the write went through.
    EXPECT_FALSE(failureOf(c.call));
    const auto &request = only();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    if (c.body)
        EXPECT_EQ(request.json(), *c.body);
    else
        EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
}

// An empty object is still a body: a cancel without a reason sends {}, whereas a confirm, marked
// nullopt, sends no bytes at all.
const Json kEmpty = Json::object();

// A crew's step as sent: its fields, the moment it was made and the device's clock as it sent it.
Json made(Json fields = Json::object())
{
    // Added behind the step's own fields, as this Json type keeps insertion order: skip_sign_off
    // comes first, then occurred_at, then sent_at.
    fields["occurred_at"] = "2026-03-02T09:00:00.000Z";
    // Equal to occurred_at only because the fixture's clock does not move between making the step
    // and sending it.
    fields["sent_at"] = "2026-03-02T09:00:00.000Z";
    return fields;
}

// Steps expected through made() carry both stamps; undo, cancel, confirm, the deletes and the
// signature carry none. The closing lambda turns the row's name into the test's name, so names
// must be unique and limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Calls, ActivityAction,
    testing::Values(ActionCase { "start", [](auto &s) { return s.startActivity(u"7"_s); }, "POST",
                        u"/activities/7/start"_s, made() },
        ActionCase { "undoStart", [](auto &s) { return s.undoActivityStart(u"7"_s); }, "POST",
            u"/activities/7/undo-start"_s, std::nullopt },
        ActionCase { "checkInWithoutPosition",
            [](auto &s) { return s.checkIn(u"7"_s, std::nullopt, std::nullopt); }, "POST",
            u"/activities/7/check-in"_s, made() },
        ActionCase { "checkInAt", [](auto &s) { return s.checkIn(u"7"_s, -23.5, -46.25); }, "POST",
            u"/activities/7/check-in"_s,
            made(Json { { "latitude", -23.5 }, { "longitude", -46.25 } }) },
        ActionCase { "checkOutSkippingSignOff",
            [](auto &s) { return s.checkOut(u"7"_s, std::nullopt, std::nullopt, true); }, "POST",
            u"/activities/7/check-out"_s, made(Json { { "skip_sign_off", true } }) },
        ActionCase { "completePlain", [](auto &s) { return s.completeActivity(u"7"_s, false); },
            "POST", u"/activities/7/complete"_s, made(Json { { "force", true } }) },
        ActionCase { "completeWithTaskAndStage",
            [](auto &s) {
                // The flag becomes skip_sign_off, which is left out when false, as completePlain
                // shows; force is sent in both cases. The braces hold the follow-up task and the
                // project stage, and each adds its own key.
                return s.completeActivity(u"7"_s, true, { u"41"_s, u"installed"_s });
            },
            "POST", u"/activities/7/complete"_s,
            made(Json { { "force", true }, { "skip_sign_off", true }, { "follow_up_task_id", "41" },
                { "project_stage", "installed" } }) },
        ActionCase { "cancelWithoutReason",
            [](auto &s) { return s.cancelActivity(u"7"_s, std::nullopt); }, "POST",
            u"/activities/7/cancel"_s, kEmpty },
        ActionCase { "cancelWithReason",
            [](auto &s) { return s.cancelActivity(u"7"_s, u"Client away"_s); }, "POST",
            u"/activities/7/cancel"_s, Json { { "reason", "Client away" } } },
        ActionCase { "confirm", [](auto &s) { return s.confirmActivity(u"7"_s); }, "POST",
            u"/activities/7/confirm"_s, std::nullopt },
        ActionCase { "deleteOne", [](auto &s) { return s.deleteActivity(u"7"_s); }, "DELETE",
            u"/activities/7"_s, std::nullopt },
        ActionCase { "deleteSeveral",
            [](auto &s) {
                // Several ids travel in one POST, not in one DELETE each, so the count in only()
                // holds here too.
                return s.deleteActivities({ u"7"_s, u"8"_s });
            },
            "POST", u"/activities/bulk-delete"_s, Json { { "ids", { "7", "8" } } } },
        ActionCase { "signature",
            [](auto &s) {
                // The name comes before the image in the call, and the image is sent whole, with
                // its data: prefix.
                return s.saveSignature(u"7"_s, u"Rita"_s, u"data:image/png;base64,AAAA"_s);
            },
            "POST", u"/activities/7/signature"_s,
            Json { { "signature", "data:image/png;base64,AAAA" }, { "customer_name", "Rita" } } },
        ActionCase { "addItem", [](auto &s) { return s.addChecklistItem(u"7"_s, u"Level"_s); },
            "POST", u"/activities/7/checklist/items"_s,
            made(Json { { "title", "Level" }, { "is_required", false }, { "requires_photo", false },
                { "requires_note", false } }) },
        ActionCase { "toggleWithoutNote",
            [](auto &s) { return s.toggleChecklistItem(u"9"_s, std::nullopt); }, "POST",
            u"/checklist-items/9/toggle"_s, made() },
        ActionCase { "deletePhoto", [](auto &s) { return s.deleteActivityPhoto(u"3"_s); }, "DELETE",
            u"/activity-photos/3"_s, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ActivityCalls, ARefusedActionThrowsItsFailureAndLogsItsName)
{
    // Takes the place of the fixture's 200 for this one path.
    server.script("POST", u"/api/v1/activities/7/start"_s,
        ScriptedReply::json(422, { { "message", "The activity has already started." } }));
    // Must exist before the write, so that the line logged during it is captured.
    const testsupport::LogCapture log;
    EXPECT_TRUE(failureOf([](auto &s) { return s.startActivity(u"7"_s); }));
    const QStringList lines = testsupport::LogCapture::lines();
    // Any line may match, since others can be logged as well. Only the prefix with the action's
    // name is checked, not the text of the failure.
    EXPECT_TRUE(std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) {
        return line.startsWith(u"startActivity error: "_s);
    })) << lines.join(u'\n').toStdString();
}

TEST_F(ActivityCalls, APhotoGoesAsItsFileUnderItsNameAndAnUnreadableOneFails)
{
    QTemporaryDir folder;
    // The space in the name is deliberate: the name must arrive unchanged in the part's file name.
    const QString path = folder.filePath(u"after 1.jpg"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("jpeg bytes");
    // Closing flushes the bytes to disk, where the upload reads them by path.
    file.close();
    EXPECT_FALSE(
        failureOf([&](auto &s) { return s.uploadActivityPhoto(u"7"_s, path, u"after"_s); }));
    const auto &request = only();
    // Stops the test here if the part is absent, as the next lines dereference it.
    ASSERT_NE(request.part(u"photo"_s), nullptr);
    EXPECT_EQ(request.part(u"photo"_s)->data, "jpeg bytes");
    EXPECT_EQ(request.part(u"photo"_s)->fileName, u"after 1.jpg"_s);
    EXPECT_EQ(request.part(u"type"_s)->data, "after");

    // Without this the first upload would still be counted below. `request` refers to a recorded
    // request and is not used after this point.
    server.clearRequests();
    // A path inside the folder at which no file was ever created. The upload has to fail before a
    // request leaves.
    const QString gone = folder.filePath(u"gone.jpg"_s);
    EXPECT_TRUE(
        failureOf([&](auto &s) { return s.uploadActivityPhoto(u"7"_s, gone, u"after"_s); }));
    EXPECT_TRUE(server.requests().isEmpty());
}

// A flow keeps the holder across its writes (a repair's photos, then its note), with the event
// loop turning in between; each write still goes out.
TEST_F(ActivityCalls, AHolderKeptAcrossTurnsSendsEachWrite)
{
    const auto actions = container.notifier(activityActionsProvider);
    testsupport::awaitTask(actions->startActivity(u"7"_s));
    // No write is in flight while the loop turns, so the holder itself has to last from one write
    // to the next.
    testsupport::runQueuedWork();
    testsupport::awaitTask(actions->confirmActivity(u"7"_s));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().at(1).path, u"/api/v1/activities/7/confirm"_s);
}

// The body in question is the form part of that name, not the HTTP body: without a text the part
// is left out, while the attachments still go as a multipart request.
TEST_F(ActivityCalls, ANoteOfAttachmentsOnlySendsNoBody)
{
    EXPECT_FALSE(failureOf([](auto &s) {
        return s.createInternalNote(u"7"_s, std::nullopt, { { "bytes", u"a.txt"_s } });
    }));
    const auto &request = only();
    EXPECT_EQ(request.part(u"body"_s), nullptr);
    ASSERT_NE(request.part(u"attachments[]"_s), nullptr);
    EXPECT_EQ(request.part(u"attachments[]"_s)->fileName, u"a.txt"_s);
}

// Updates and reschedules: the calendar's refusal is a warning to offer, not a failure.
struct WarningCase {
    const char *name;
    int status;
    Json body;
    // Whether calendarWarningsOf() gives a list at all. An empty list is still a warning, so this
    // cannot be told from `warnings` alone.
    bool calendarWarning;
    QStringList warnings;
};

class CalendarRefusal : public ActivityCalls, public testing::WithParamInterface<WarningCase> { };

TEST_P(CalendarRefusal, IsReadAsWarningsOrAFailure)
{
    const WarningCase &c = GetParam();
    // Both calls get the same reply, so each row checks that an update and a reschedule read it
    // alike.
    server.script("PUT", u"/api/v1/activities/7"_s, ScriptedReply::json(c.status, c.body));
    server.script(
        "POST", u"/api/v1/activities/7/reschedule"_s, ScriptedReply::json(c.status, c.body));
    const std::exception_ptr updated = failureOf([](ActivityActionsNotifier &actions) {
        return actions.updateActivity(u"7"_s, Json { { "duration_minutes", 90 } });
    });
    const std::exception_ptr moved = failureOf([](ActivityActionsNotifier &actions) {
        return actions.rescheduleActivity(u"7"_s, { u"2026-03-02"_s });
    });
    for (const std::exception_ptr &failure : { updated, moved }) {
        // The write throws in every row; the warning is read from the failure afterwards and does
        // not replace it.
        ASSERT_TRUE(failure);
        const std::optional<QStringList> warnings = calendarWarningsOf(failure);
        EXPECT_EQ(warnings.has_value(), c.calendarWarning);
        // No list and an empty list look the same here, which is why has_value() is compared
        // first.
        EXPECT_EQ(warnings.value_or(QStringList()), c.warnings);
    }
}

// A warning needs status 422 and calendar_warning as a real boolean; the text "true" or a 409
// leaves an ordinary failure. The words come from the lists under errors, in the order of the
// reply: holiday precedes crew, so sorting by key would wrongly put Busy and Late first. An entry
// that is not a list is passed over, and message is used only when no list gave any words. With an
// empty message too, the warning stands with no words.
INSTANTIATE_TEST_SUITE_P(Replies, CalendarRefusal,
    testing::Values(
        WarningCase { "everyListInOrder", 422,
            Json { { "calendar_warning", true }, { "message", "first" },
                { "errors", { { "holiday", { "Holiday" } }, { "crew", { "Busy", "Late" } } } } },
            true, { u"Holiday"_s, u"Busy"_s, u"Late"_s } },
        WarningCase { "messageWhenNoList", 422,
            Json { { "calendar_warning", true }, { "errors", { { "x", "text, not a list" } } },
                { "message", "Off that day" } },
            true, { u"Off that day"_s } },
        WarningCase { "noWordsAtAll", 422,
            Json { { "calendar_warning", true }, { "errors", Json::object() }, { "message", "" } },
            true, {} },
        WarningCase { "flagAsTextIsNoWarning", 422,
            Json { { "calendar_warning", "true" }, { "message", "Bad date" } }, false, {} },
        WarningCase { "otherStatus", 409, Json { { "calendar_warning", true } }, false, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ActivityCalls, AForcedRescheduleAfterWarningsSendsTheSameMoveWithForce)
{
    ActivityReschedule move { u"2026-03-02"_s, u"09:30"_s, false, u"Rain"_s };
    // Takes the move by value, so each write sends it as it was when moving() was called, whatever
    // is changed in `move` later.
    const auto moving = [](ActivityReschedule sent) {
        return [sent](ActivityActionsNotifier &actions) {
            return actions.rescheduleActivity(u"7"_s, sent);
        };
    };
    EXPECT_FALSE(failureOf(moving(move)));
    // The only difference from the first move. It adds force_schedule to the body; while false,
    // the key is absent.
    move.force = true;
    EXPECT_FALSE(failureOf(moving(move)));
    // The third field being true sends scheduled_time as null, even though 10:00 is given. With no
    // reason set, change_reason is left out.
    ActivityReschedule untimed { u"2026-03-03"_s, u"10:00"_s, true };
    EXPECT_FALSE(failureOf(moving(untimed)));
    ASSERT_EQ(server.requests().size(), 3);
    EXPECT_EQ(server.requests().at(0).json(),
        (Json { { "scheduled_date", "2026-03-02" }, { "scheduled_time", "09:30" },
            { "change_reason", "Rain" } }));
    EXPECT_EQ(server.requests().at(1).json(),
        (Json { { "scheduled_date", "2026-03-02" }, { "scheduled_time", "09:30" },
            { "change_reason", "Rain" }, { "force_schedule", true } }));
    EXPECT_EQ(server.requests().at(2).json(),
        (Json { { "scheduled_date", "2026-03-03" }, { "scheduled_time", nullptr } }));
}

TEST_F(ActivityCalls, NotesWithNeitherTextSendNothing)
{
    // Nothing to write counts as success, not as a failure.
    EXPECT_FALSE(failureOf([](ActivityActionsNotifier &actions) {
        return actions.updateActivityNotes(u"7"_s, std::nullopt, std::nullopt);
    }));
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_FALSE(failureOf([](ActivityActionsNotifier &actions) {
        return actions.updateActivityNotes(u"7"_s, u"Gate code 12"_s, std::nullopt);
    }));
    // Since the count runs from the start of the test, this also confirms that the first call sent
    // nothing. The absent second text gives no key at all, not a null.
    EXPECT_EQ(only().method, "PATCH");
    EXPECT_EQ(only().json(), (Json { { "notes", "Gate code 12" } }));
}

TEST_F(ActivityCalls, CascadePreviewThenApplyCountsTheMovedFollowers)
{
    // The same change is listed three times in the reply, because applyCascade() is expected to
    // answer with the number of entries in changes: 3.
    const Json change { { "activity_id", "8" }, { "type", "install" }, { "old_date", "2026-03-02" },
        { "new_date", "2026-03-03" } };
    server.script("POST", u"/api/v1/activities/7/reschedule-cascade"_s,
        ScriptedReply::json(200,
            { { "data",
                { { "changes", { change, change, change } }, { "skipped", Json::array() } } } }));
    CascadeRequest request { u"2026-03-03"_s, std::nullopt, u"preserve_gaps"_s, false, {} };
    const auto actions = container.notifier(activityActionsProvider);
    EXPECT_TRUE(run(actions->previewCascade(u"7"_s, request)).hasFollowers());
    EXPECT_EQ(run(actions->applyCascade(u"7"_s, request)), 3);
    ASSERT_EQ(server.requests().size(), 2);
    // The fallback is the opposite of the expected value, here and in the next line, so a request
    // without dry_run fails the check.
    EXPECT_EQ(server.requests().at(0).json().value("dry_run", false), true);
    EXPECT_EQ(server.requests().at(1).json().value("dry_run", true), false);

    // From here on the same path answers 500, for the preview as well as for applying.
    server.script("POST", u"/api/v1/activities/7/reschedule-cascade"_s,
        ScriptedReply::json(500, { { "message", "down" } }));
    // previewCascade() answers with a value, while failureOf() takes a task without one, so a
    // small coroutine awaits it and drops the result. Its captured request lives in the lambda,
    // which failureOf() keeps until the task has ended.
    EXPECT_TRUE(failureOf([request](ActivityActionsNotifier &actions) -> QCoro::Task<> {
        co_await actions.previewCascade(u"7"_s, request);
    }));
    EXPECT_TRUE(failureOf([request](ActivityActionsNotifier &actions) -> QCoro::Task<> {
        co_await actions.applyCascade(u"7"_s, request);
    }));
}

} // namespace activityactionstest
