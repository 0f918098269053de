/*
 * Runs a backend as its own process and puts a crew's work on calendar activities to the test
 * through HTTP requests: the steps at the site, checklists, notes, photos, rescheduling,
 * sign-offs, the audit trail and the calendar views. GoogleTest builds the fixture anew for each
 * test, so a case begins with a newly started process, two companies and one scheduled
 * installation. A test sends a request, checks its status, and mostly reads the record back, since
 * a refusal must also leave the data as it was. Tests that depend on time write the moment to a
 * clock file before the request that should see it.
 */
#include "backend_process.h"

#include "support/temporary_data_folder.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace {

// A value that is not a string makes get throw, so a request that returned no id stops the test
// here instead of leading to a path with an empty id.
QString text(const Json &value)
{
    return QString::fromStdString(value.get<std::string>());
}

// Ann owns "Oak" with one project and an installation on it; Cat owns "Elm".
class FieldWork : public testing::Test {
protected:
    // The order matters: the project is made with Ann's token, and addActivity reads both the
    // token and the project id.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
        project = text(backend.json("POST", u"/projects"_s, Json { { "title", "Kitchen" } }, ann)
                           .data()["id"]);
        activity = addActivity("2026-03-02", "09:00");
    }

    // Books an installation in Ann's project for assignee 1 and returns its id. The fields in
    // extra are laid over the defaults, so a caller names just what differs.
    QString addActivity(const char *date, const char *time, Json extra = Json::object())
    {
        Json fields = Json { { "project_id", project.toStdString() }, { "type", "installation" },
            { "status", "scheduled" }, { "scheduled_date", date }, { "scheduled_time", time },
            { "assigned_to", 1 } };
        // Written after the defaults, so a key in both takes the value from extra: {
        // "assigned_to", 7 } replaces the 1.
        for (const auto &[key, value] : extra.items())
            fields[key] = value;
        const Reply made = backend.json("POST", u"/activities"_s, fields, ann);
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions can be used only in
        // functions that return void.
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return text(made.data()["id"]);
    }

    // Posts one step on an activity. An empty token stands for Ann, so tests pass one just when
    // somebody else acts. The action is appended to the path as it is, which lets a longer one
    // such as "checklist/items" through as well.
    Reply act(const QString &id, const char *action, const Json &body = Json::object(),
        const QString &token = {})
    {
        return backend.json("POST", u"/activities/"_s + id + u'/' + QString::fromUtf8(action), body,
            token.isEmpty() ? ann : token);
    }

    // Reads as Ann whoever made the step, so the state can be checked even after a request by
    // someone who gets 404 for the same activity.
    Json stored(const QString &id) { return backend.get(u"/activities/"_s + id, ann).data(); }

    // Empty, the stand-in keeps the system's time; a case that times the crew writes its own.
    testsupport::TemporaryDataFolder clockFolder;
    // Declared after clockFolder on purpose: members are built in order of declaration and this
    // one asks the folder for a path. Destruction runs the other way, so the process object goes
    // before the folder does.
    BackendProcess backend { QString(),
        QStringList { u"--clock-file"_s, clockFolder.filePath(u"now"_s) } };
    // The first two hold the owners' access tokens, the last two hold ids. Some tests replace
    // activity with one made at a time they control.
    QString ann, cat, project, activity;
};

// A step without a reason, such as { "resume", 422 }, has its status checked and nothing more.
struct ActionStep {
    const char *action;
    int status;
    const char *reason = nullptr; // the word a refusal names its reason with
};

// The steps run in order on one activity, each from the state the earlier ones left. finalStatus
// is compared once, after the last.
struct SequenceCase {
    const char *name;
    std::vector<ActionStep> steps;
    const char *finalStatus;
};

class FieldActions : public FieldWork, public testing::WithParamInterface<SequenceCase> { };

TEST_P(FieldActions, FollowTheActivitysState)
{
    // Every step runs even if an earlier one fails its check, so a failing case reports the whole
    // sequence.
    for (const ActionStep &step : GetParam().steps) {
        const Reply reply = act(activity, step.action);
        EXPECT_EQ(reply.status, step.status) << step.action << ": " << reply.bytes.toStdString();
        // An absent reason reads as null and so fails the comparison with a message, where a plain
        // lookup might not.
        if (step.reason)
            EXPECT_EQ(reply.json.value("reason", Json()), step.reason) << step.action;
    }
    EXPECT_EQ(stored(activity)["status"], GetParam().finalStatus);
}

// The status follows the work and not the crew's whereabouts: travel leaves a job scheduled, start
// and check-in make it in_progress, and check-out after a pause still leaves it in_progress, since
// completing is a step of its own. undo-start takes back a start or a travel until the crew checks
// in, and returns a confirmed job to confirmed rather than to scheduled. A refused step changes
// nothing, so the steps after it in a case run from the state before it.
INSTANTIATE_TEST_SUITE_P(Cases, FieldActions,
    testing::Values(SequenceCase { "StartedOnce",
                        { { "start", 200 }, { "start", 422, "already_started" } }, "in_progress" },
        SequenceCase {
            "CheckOutNeedsCheckIn", { { "check-out", 422, "not_checked_in" } }, "scheduled" },
        SequenceCase { "PauseNeedsCheckIn",
            { { "pause", 422, "not_on_site" }, { "resume", 422, "not_paused" } }, "scheduled" },
        SequenceCase { "TravelThenSite",
            { { "travel", 200 }, { "check-in", 200 }, { "travel", 422, "already_checked_in" },
                { "check-in", 422, "already_checked_in" } },
            "in_progress" },
        SequenceCase { "PausedOnce",
            { { "check-in", 200 }, { "pause", 200 }, { "pause", 422, "already_paused" },
                { "resume", 200 }, { "resume", 422 }, { "check-out", 200 }, { "check-out", 422 } },
            "in_progress" },
        SequenceCase { "CompletedIsClosedUntilReopened",
            { { "complete", 200 }, { "check-in", 422, "activity_completed" }, { "cancel", 422 },
                { "reopen", 200 }, { "check-in", 200 } },
            "in_progress" },
        SequenceCase { "CancelledCannotComplete",
            { { "cancel", 200 }, { "complete", 422, "activity_cancelled" } }, "cancelled" },
        SequenceCase { "OnlyClosedReopens", { { "reopen", 422, "not_closed" } }, "scheduled" },
        SequenceCase { "StartUndoneUntilCheckedIn",
            { { "undo-start", 422 }, { "start", 200 }, { "undo-start", 200 }, { "start", 200 },
                { "check-in", 200 }, { "undo-start", 422, "start_not_undone" } },
            "in_progress" },
        SequenceCase { "UndoneStartIsScheduledAgain", { { "start", 200 }, { "undo-start", 200 } },
            "scheduled" },
        SequenceCase {
            "TravelIsNotWorkYet", { { "travel", 200 }, { "travel", 200 } }, "scheduled" },
        SequenceCase { "TravelUndoneBeforeArrival",
            { { "travel", 200 }, { "undo-start", 200 }, { "undo-start", 422 },
                { "check-in", 200 } },
            "in_progress" },
        SequenceCase { "ConfirmedStaysConfirmedWhenUndone",
            { { "confirm", 200 }, { "start", 200 }, { "undo-start", 200 } }, "confirmed" }),
    [](const auto &info) { return std::string(info.param.name); });

// travel may be repeated without an error, but the first departure is the one that counts until
// undo-start clears it.
TEST_F(FieldWork, ASecondTravelKeepsTheTimeTheCrewFirstLeft)
{
    ASSERT_EQ(act(activity, "travel").status, 200);
    const Json first = stored(activity)["travel_started_at"];
    // Without this the comparison below would also hold for two nulls, when no departure had been
    // stored at all.
    ASSERT_TRUE(first.is_string());
    ASSERT_EQ(act(activity, "travel").status, 200);
    EXPECT_EQ(stored(activity)["travel_started_at"], first);
    ASSERT_EQ(act(activity, "undo-start").status, 200);
    // undo-start takes back the travel even though no start was made.
    EXPECT_TRUE(stored(activity)["travel_started_at"].is_null());
}

// A member who sees only her own activities acts on those alone, whatever the action.
TEST_F(FieldWork, AMemberLimitedToHerOwnActivitiesFindsNoOtherOnAnyFieldAction)
{
    // memberOf returns a token like the owner's; the numeric id that assigned_to needs is looked
    // up from it with userId.
    const QString mia = backend.memberOf(ann, u"mia@example.com"_s, u"member"_s);
    const QString own = addActivity(
        "2026-03-02", "11:00", Json { { "assigned_to", backend.userId(mia).toStdString() } });
    // Several of these steps would be refused with 422 for Ann too, such as resume on a job that
    // is not paused. Mia must get 404 for them as well, so what she may see is settled before the
    // activity's state is looked at, and the answer does not tell her the activity exists.
    for (const char *action : { "start", "undo-start", "travel", "check-in", "pause", "resume",
             "check-out", "complete", "reopen", "cancel", "confirm", "unconfirm" })
        EXPECT_EQ(act(activity, action, Json::object(), mia).status, 404) << action;
    // Signing takes a body of its own, so it is sent apart from the loop, with a signature and a
    // name to keep a missing field from being the cause of the refusal.
    EXPECT_EQ(
        act(activity, "signature",
            Json { { "signature", "data:image/png;base64,AA==" }, { "customer_name", "Al" } }, mia)
            .status,
        404);
    EXPECT_EQ(stored(activity)["status"], "scheduled");
    EXPECT_TRUE(stored(activity)["confirmed_at"].is_null());
    // The same member succeeds on her own activity, which shows that the 404s above come from the
    // assignment and not from her role.
    EXPECT_EQ(act(own, "check-in", Json::object(), mia).status, 200);
    EXPECT_EQ(act(own, "cancel", Json { { "reason", "Rain" } }, mia).status, 200);
}

// The paths that name a checklist item, a sign-off or a photo rather than the activity keep
// another's activity from an installer who sees only her own: nothing is read, ticked, signed or
// deleted, and the project's photo history shows her own activities' photos alone.
TEST_F(FieldWork, AMemberLimitedToHerOwnActivitiesReachesNoOtherThroughItsItemsSignOffOrPhotos)
{
    // The role differs from the one in the test before, so the limit to one's own activities is
    // covered for two roles.
    const QString mia = backend.memberOf(ann, u"mia@example.com"_s, u"fabricator"_s);
    const QString own = addActivity(
        "2026-03-02", "11:00", Json { { "assigned_to", backend.userId(mia).toStdString() } });
    // This and the next two helpers create their record as Ann. The record therefore exists when
    // Mia asks for it, and a 404 means that it is hidden from her, not that it is absent.
    const auto itemOf = [&](const QString &id) {
        return text(act(id, "checklist/items", Json { { "title", "Level" } }).data()["id"]);
    };
    const auto signOffOf = [&](const QString &id) {
        return text(backend
                        .json("POST", u"/install-sign-offs"_s,
                            Json { { "scheduled_activity_id", id.toStdString() } }, ann)
                        .data()["id"]);
    };
    // Each call uploads another photo, so the counts further down depend on how often this is
    // called and which of the photos Mia manages to delete.
    const auto photoOf = [&](const QString &id) {
        return text(backend
                        .form(u"/activities/"_s + id + u"/photos"_s, { { u"type"_s, u"after"_s } },
                            { { u"photo"_s, u"wall.jpg"_s, "image/jpeg", "jpegbytes" } }, ann)
                        .data()["id"]);
    };
    const Json signing { { "acceptance_type", "accepted" }, { "name", "Al" },
        { "signature", "data:image/png;base64,AA==" } };
    // One pass over another's activity and one over her own run the same requests, so the two
    // differ in the assignment alone.
    struct Target {
        const char *name;
        QString activity;
        int status;
    };
    const QString ownSignOff = signOffOf(own);
    for (const Target &target :
        { Target { "another's", activity, 404 }, Target { "her own", own, 200 } }) {
        SCOPED_TRACE(target.name);
        const QString id = target.activity;
        const QString toggle = u"/checklist-items/"_s + itemOf(id) + u"/toggle"_s;
        EXPECT_EQ(backend.json("POST", toggle, Json::object(), mia).status, target.status);
        EXPECT_EQ(backend.get(u"/scheduled_activities/"_s + id + u"/audit-logs"_s, mia).status,
            target.status);
        // An activity takes one sign-off and a second request for one is refused with 409, so her
        // own activity must use the one made before the loop.
        const QString signOff = id == own ? ownSignOff : signOffOf(id);
        EXPECT_EQ(
            backend.json("POST", u"/install-sign-offs/"_s + signOff + u"/sign"_s, signing, mia)
                .status,
            target.status);
        EXPECT_EQ(backend.send("DELETE", u"/activity-photos/"_s + photoOf(id), {}, mia).status,
            target.status);
    }
    // Another's activity gains no sign-off of hers, and its own one stays unsigned.
    EXPECT_EQ(backend
                  .json("POST", u"/install-sign-offs"_s,
                      Json { { "scheduled_activity_id", activity.toStdString() } }, mia)
                  .status,
        404);
    // A reply without is_signed counts as unsigned here.
    EXPECT_FALSE(backend.get(u"/activities/"_s + activity + u"/install-sign-off"_s, ann)
                     .data()
                     .value("is_signed", false));
    // The loop uploaded one photo to this activity, and it is still there after Mia's attempt to
    // delete it.
    EXPECT_EQ(
        backend.get(u"/activities/"_s + activity + u"/photos"_s, ann).data()["after"].size(), 1u);
    // The project's photo history shows her the photos of her own activities alone.
    photoOf(own);
    const QString history = u"/projects/"_s + project + u"/activity-photos"_s;
    // The history has one entry per activity, with its photos inside. Mia's photo from the loop
    // was deleted, so the one just uploaded gives her activity its entry. She gets that one, while
    // Ann gets two: this activity's and the other's.
    const Json hers = backend.get(history, mia).data();
    ASSERT_EQ(hers.size(), 1u) << hers.dump();
    EXPECT_EQ(text(hers[0]["activity_id"]), own);
    EXPECT_EQ(backend.get(history, ann).data().size(), 2u);
}

TEST_F(FieldWork, PausesAddUpToTheSecondAndCheckOutClosesARunningPause)
{
    // Sets the backend's present moment. A step sent without occurred_at is stamped with it, so
    // the file has to be written before the request.
    const auto at = [&](const char *time) { clockFolder.write(u"now"_s, time); };
    at("2026-03-02T09:00:00.000Z");
    ASSERT_EQ(
        act(activity, "check-in", Json { { "latitude", 38.7 }, { "longitude", -9.1 } }).status,
        200);
    at("2026-03-02T10:00:00.000Z");
    ASSERT_EQ(act(activity, "pause").status, 200);
    EXPECT_FALSE(stored(activity)["paused_at"].is_null());
    at("2026-03-02T10:01:15.000Z");
    ASSERT_EQ(act(activity, "resume").status, 200);
    const Json resumed = stored(activity);
    EXPECT_TRUE(resumed["paused_at"].is_null());
    // From 10:00:00 to 10:01:15 is 75 seconds. The total is kept in seconds, so short pauses are
    // not lost to rounding.
    EXPECT_EQ(resumed["total_paused_seconds"].get<int>(), 75);
    at("2026-03-02T11:00:00.000Z");
    ASSERT_EQ(act(activity, "pause").status, 200);
    at("2026-03-02T11:00:45.000Z");
    // The crew leaves without resuming. Check-out ends the open pause at its own moment, so the 45
    // seconds since 11:00:00 still count as paused.
    const Json out = act(activity, "check-out").data();
    EXPECT_TRUE(out["paused_at"].is_null());
    // The second pause is added to the first: 75 + 45 = 120. On site from 09:00:00 to 11:00:45
    // makes 7245 seconds, less 120 is 7125, or 118.75 minutes, and the part of a minute is
    // dropped.
    EXPECT_EQ(out["total_paused_seconds"].get<int>(), 120);
    EXPECT_EQ(out["checked_out_at"], "2026-03-02T11:00:45.000Z");
    // Two hours and 45 seconds on site, two minutes of them paused.
    EXPECT_EQ(out["actual_duration_minutes"].get<int>(), 118);
    // The position sent with the check-in is still on the record after the later steps.
    EXPECT_EQ(out["check_in_latitude"], 38.7);
}

// Steps made offline arrive hours later: each is stored at the moment the device made it, so the
// pause is as long as it was and the work as long as the crew worked.
TEST_F(FieldWork, StepsSentLaterKeepTheMomentsTheyWereMade)
{
    // The activity from SetUp was made at the system's time, which this test does not control, and
    // a first step may not lie before the activity was made. A new one made at 08:00 leaves room
    // for a check-in at 09:00.
    clockFolder.write(u"now"_s, "2026-03-02T08:00:00.000Z");
    // Takes the place of the fixture's activity, and at 13:00 stays clear of the 09:00 slot
    // already booked for the same assignee.
    activity = addActivity("2026-03-02", "13:00");
    clockFolder.write(u"now"_s, "2026-03-02T15:00:00.000Z");
    // The body is taken by value because the moment is added to it. All four steps are sent while
    // the backend's clock stands at 15:00.
    const auto step = [&](const char *action, const char *made, Json body = Json::object()) {
        body["occurred_at"] = made;
        return act(activity, action, body).status;
    };
    ASSERT_EQ(step("check-in", "2026-03-02T09:00:00.000Z", Json { { "latitude", 38.7 } }), 200);
    // The moment carries its own offset: 07:00 at -03:00 is 10:00 UTC. Read without the offset it
    // would fall before the check-in, be held at 09:00, and make the pause 3620 seconds long
    // instead of 20.
    ASSERT_EQ(step("pause", "2026-03-02T07:00:00.000-03:00"), 200);
    ASSERT_EQ(step("resume", "2026-03-02T10:00:20.000Z"), 200);
    const Json out = [&] {
        EXPECT_EQ(step("check-out", "2026-03-02T12:00:00.000Z"), 200);
        return stored(activity);
    }();
    EXPECT_EQ(out["checked_in_at"], "2026-03-02T09:00:00.000Z");
    EXPECT_EQ(out["total_paused_seconds"].get<int>(), 20);
    // Had the times of arrival been used, all the moments would be 15:00 and the duration zero. As
    // it is, 10800 seconds less 20 is 10780, or 179.67 minutes, stored as 179.
    EXPECT_EQ(out["checked_out_at"], "2026-03-02T12:00:00.000Z");
    // Three hours on site less the 20 seconds paused.
    EXPECT_EQ(out["actual_duration_minutes"].get<int>(), 179);
}

// A null in stored goes with a refusal: the activity must then have no running pause.
struct MomentCase {
    const char *name;
    const char *made; // the pause's `occurred_at`
    int status;
    const char *stored; // the pause as stored
};

class StepMoment : public FieldWork, public testing::WithParamInterface<MomentCase> { };

// A step's moment lies between the step before it and now; one that cannot be placed is refused.
TEST_P(StepMoment, IsHeldBetweenTheLastStepAndNow)
{
    // Sets the limits for the pause: the activity is made at 08:00, the check-in before it is at
    // 09:00, and now is 15:00.
    clockFolder.write(u"now"_s, "2026-03-02T08:00:00.000Z");
    activity = addActivity("2026-03-02", "13:00");
    clockFolder.write(u"now"_s, "2026-03-02T15:00:00.000Z");
    ASSERT_EQ(
        act(activity, "check-in", Json { { "occurred_at", "2026-03-02T09:00:00.000Z" } }).status,
        200);
    // The moment is sent exactly as the case has it, including text that is no time at all.
    const Reply paused = act(activity, "pause", Json { { "occurred_at", GetParam().made } });
    ASSERT_EQ(paused.status, GetParam().status) << paused.bytes.toStdString();
    if (GetParam().stored)
        EXPECT_EQ(stored(activity)["paused_at"], GetParam().stored);
    else
        EXPECT_TRUE(stored(activity)["paused_at"].is_null());
}

// A readable moment outside the limits is accepted and moved to the nearer one: 18:00 becomes
// 15:00, and 08:00 becomes the check-in's 09:00. A refusal is kept for text that names no definite
// moment, and a time without an offset counts as such, since it could mean a different instant in
// each zone.
INSTANTIATE_TEST_SUITE_P(Cases, StepMoment,
    testing::Values(
        MomentCase { "as_made", "2026-03-02T10:30:00.000Z", 200, "2026-03-02T10:30:00.000Z" },
        MomentCase {
            "ahead_of_now_is_now", "2026-03-02T18:00:00.000Z", 200, "2026-03-02T15:00:00.000Z" },
        MomentCase { "before_the_check_in_is_the_check_in", "2026-03-02T08:00:00.000Z", 200,
            "2026-03-02T09:00:00.000Z" },
        MomentCase { "without_an_offset_is_refused", "2026-03-02T10:30:00", 422, nullptr },
        MomentCase { "no_moment_is_refused", "half past ten", 422, nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

// made and sent are both readings of the device's clock. The difference between sent and the
// backend's own time of receipt is the skew by which made is corrected.
struct FirstStepCase {
    const char *name;
    const char *made; // the check-in's `occurred_at`
    const char *sent; // the device's clock as it sent it; empty: not sent
    const char *stored; // the check-in as stored
};

class FirstStepMoment : public FieldWork, public testing::WithParamInterface<FirstStepCase> { };

// The first step of a job made at 08:30 lies after the job was made, read on our clock: a device
// ten minutes behind ours sends 08:25 for a check-in at our 08:35. The skew a device claims is
// believed up to twelve hours: a device that says it is in 2000 cannot place a step before the job.
TEST_P(FirstStepMoment, IsReadOnOurClockAfterTheActivityWasMade)
{
    const FirstStepCase &c = GetParam();
    // The job is made at 08:30 and its check-in arrives at 15:00, so these are the earliest and
    // latest moments the check-in can be given.
    clockFolder.write(u"now"_s, "2026-03-02T08:30:00.000Z");
    const QString job = addActivity("2026-03-02", "13:00");
    clockFolder.write(u"now"_s, "2026-03-02T15:00:00.000Z");
    Json body { { "occurred_at", c.made } };
    // For an empty text the field is left out altogether, not sent as an empty string.
    if (*c.sent)
        body["sent_at"] = c.sent;
    const Reply checkedIn = act(job, "check-in", body);
    ASSERT_EQ(checkedIn.status, 200) << checkedIn.bytes.toStdString();
    EXPECT_EQ(stored(job)["checked_in_at"], c.stored);
}

// The skew is now less sent_at. Sent at 14:50 and received at 15:00 it is ten minutes, so 08:25
// becomes 08:35; sent at 17:00 it is minus two hours, so 11:00 becomes 09:00. The limits apply
// after the correction: 07:00 becomes 07:10 and is then raised to 08:30. A device at 01:00 claims
// fourteen hours, of which twelve are used, so 00:00 becomes 12:00. For the device in 2000 twelve
// hours change little, and the result is raised to 08:30.
INSTANTIATE_TEST_SUITE_P(Cases, FirstStepMoment,
    testing::Values(FirstStepCase { "as_made", "2026-03-02T09:00:00.000Z",
                        "2026-03-02T15:00:00.000Z", "2026-03-02T09:00:00.000Z" },
        FirstStepCase { "before_the_job_was_made_is_its_making", "2026-03-02T05:05:00.000Z",
            "2026-03-02T15:00:00.000Z", "2026-03-02T08:30:00.000Z" },
        FirstStepCase { "without_the_devices_clock_its_skew_is_none", "2026-03-02T08:25:00.000Z",
            "", "2026-03-02T08:30:00.000Z" },
        FirstStepCase { "a_device_behind_ours_is_moved_by_its_skew", "2026-03-02T08:25:00.000Z",
            "2026-03-02T14:50:00.000Z", "2026-03-02T08:35:00.000Z" },
        FirstStepCase { "a_device_ahead_of_ours_is_moved_by_its_skew", "2026-03-02T11:00:00.000Z",
            "2026-03-02T17:00:00.000Z", "2026-03-02T09:00:00.000Z" },
        FirstStepCase { "a_device_behind_ours_is_held_after_the_making", "2026-03-02T07:00:00.000Z",
            "2026-03-02T14:50:00.000Z", "2026-03-02T08:30:00.000Z" },
        FirstStepCase { "a_skew_past_the_window_moves_it_by_the_window", "2026-03-02T00:00:00.000Z",
            "2026-03-02T01:00:00.000Z", "2026-03-02T12:00:00.000Z" },
        FirstStepCase { "a_device_in_2000_is_held_after_the_making", "2000-01-01T08:00:00.000Z",
            "2000-01-01T08:01:00.000Z", "2026-03-02T08:30:00.000Z" }),
    [](const auto &info) { return std::string(info.param.name); });

// A project's sign-offs as the member sees them: the installer his own job's, the owner all, and
// another company's project none.
TEST_F(FieldWork, AProjectsSignOffsAreThoseOfTheJobsTheMemberSees)
{
    const QString lee = backend.memberOf(ann, u"lee@example.com"_s, u"fabricator"_s);
    // The id goes out as a number here and as a string in other tests; the backend takes
    // assigned_to in either form.
    const QString his = addActivity(
        "2026-03-03", "09:00", Json { { "assigned_to", backend.userId(lee).toLongLong() } });
    const auto signOff = [&](const QString &job) {
        const Reply made = backend.json("POST", u"/install-sign-offs"_s,
            Json { { "scheduled_activity_id", job.toStdString() } }, ann);
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        return text(made.data()["id"]);
    };
    const QString others = signOff(activity);
    // Despite its name this is the sign-off of Lee's activity, while others holds the one of the
    // activity from SetUp.
    const QString hers = signOff(his);
    // The installer signs it with his own token, which shows that a sign-off made by the owner can
    // be signed by the member the job is assigned to.
    ASSERT_EQ(backend
                  .json("POST", u"/install-sign-offs/"_s + hers + u"/sign"_s,
                      Json { { "acceptance_type", "accepted" }, { "name", "Rita Gomes" },
                          { "signature", "data:image/png;base64,AAAA" } },
                      lee)
                  .status,
        200);
    const QString path = u"/projects/"_s + project + u"/install-sign-offs"_s;
    // Collects the ids in the order of the reply, so that the comparisons below also check the
    // sorting.
    const auto listed = [&](const QString &token) {
        QStringList ids;
        for (const Json &each : backend.get(path, token).data())
            ids.append(text(each["id"]));
        return ids;
    };
    // The sign-off made last, for the later day, comes first. The round brackets about the braces
    // are needed: without them the preprocessor would take the comma in the list for one between
    // macro arguments.
    EXPECT_EQ(listed(ann), QStringList({ hers, others }));
    EXPECT_EQ(listed(lee), QStringList { hers });
    // The first entry is the one Lee signed, so the list also carries whether each is signed.
    EXPECT_EQ(backend.get(path, ann).data()[0]["is_signed"], true);
    // A project of another company is answered as not found, not with an empty list.
    EXPECT_EQ(backend.get(path, cat).status, 404);
}

TEST_F(FieldWork, NotesChangeOnlyTheTextsSent)
{
    const QString path = u"/activities/"_s + activity + u"/notes"_s;
    EXPECT_EQ(backend.json("PATCH", path, Json { { "notes", "Gate 12" } }, ann).status, 200);
    // Sent without notes, which must keep the "Gate 12" of the request before: a field left out is
    // untouched, not cleared.
    EXPECT_EQ(backend.json("PATCH", path, Json { { "internal_notes", "Dog" } }, ann).status, 200);
    // A number is refused instead of being turned into text, and the stored note stays as it was.
    EXPECT_EQ(backend.json("PATCH", path, Json { { "notes", 5 } }, ann).status, 422);
    const Json noted = stored(activity);
    EXPECT_EQ(noted["notes"], "Gate 12");
    EXPECT_EQ(noted["internal_notes"], "Dog");
    // The path and body are valid, so the 404 is due to the company alone.
    EXPECT_EQ(backend.json("PATCH", path, Json { { "notes", "x" } }, cat).status, 404);
}

TEST_F(FieldWork, BulkDeleteRemovesAllOrNone)
{
    const QString second = addActivity("2026-03-03", "10:00");
    // Belongs to Cat's company, so for Ann this id is as good as unknown.
    const QString elsewhere
        = text(backend
                   .json("POST", u"/activities"_s,
                       Json { { "type", "repair" }, { "scheduled_date", "2026-03-02" } }, cat)
                   .data()["id"]);
    // Sends the ids as given and returns just the status, since what was deleted is checked by
    // reading each activity.
    const auto remove = [&](const Json &ids) {
        return backend.json("POST", u"/activities/bulk-delete"_s, Json { { "ids", ids } }, ann)
            .status;
    };
    // Two plain strings in braces make a JSON array. The id that may be deleted comes first, so a
    // loop that deleted as it went would already have removed it by the time it met the foreign
    // one.
    EXPECT_EQ(remove(Json { activity.toStdString(), elsewhere.toStdString() }), 404);
    EXPECT_EQ(backend.get(u"/activities/"_s + activity, ann).status, 200);
    // With both ids in Ann's company the same kind of request goes through, and both activities
    // are gone afterwards.
    EXPECT_EQ(remove(Json { activity.toStdString(), second.toStdString() }), 200);
    EXPECT_EQ(backend.get(u"/activities/"_s + activity, ann).status, 404);
    EXPECT_EQ(backend.get(u"/activities/"_s + second, ann).status, 404);
    EXPECT_EQ(backend.get(u"/activities/"_s + elsewhere, cat).status, 200);
}

TEST_F(FieldWork, TheAuditTrailHoldsEachStepWithWhoAndTheValuesItReplaced)
{
    ASSERT_EQ(act(activity, "check-in").status, 200);
    // force_schedule keeps a calendar warning from standing in the way, as the test is about the
    // entry the move leaves.
    ASSERT_EQ(act(activity, "reschedule",
                  Json { { "scheduled_date", "2026-03-04" }, { "force_schedule", true } })
                  .status,
        200);
    const QString trail = u"/scheduled_activities/"_s + activity + u"/audit-logs"_s;
    const Json entries = backend.get(trail, ann).data();
    // The three entries are the creation in SetUp, the check-in and the move, oldest first. The
    // checks below rely on that order.
    ASSERT_EQ(entries.size(), 3u) << entries.dump();
    EXPECT_EQ(entries[0]["event"], "created");
    // The shared audit tile names the record kind from this.
    for (const Json &entry : entries)
        EXPECT_EQ(entry["subject_type"], "ScheduledActivity") << entry.dump();
    EXPECT_EQ(entries[1]["event"], "check-in");
    // attributes holds the values after the step and old those before it, so an entry can be read
    // without looking at its neighbours.
    EXPECT_EQ(entries[1]["properties"]["attributes"]["status"], "in_progress");
    EXPECT_EQ(entries[1]["properties"]["old"]["status"], "scheduled");
    EXPECT_EQ(entries[2]["event"], "rescheduled");
    EXPECT_EQ(entries[2]["properties"]["old"]["scheduled_date"], "2026-03-02");
    EXPECT_EQ(entries[2]["properties"]["attributes"]["scheduled_date"], "2026-03-04");
    EXPECT_FALSE(entries[2]["causer_name"].is_null());
    // The moment of the last change is left out of the values listed as changed.
    EXPECT_FALSE(entries[2]["properties"]["attributes"].contains("last_changed_at"));
    EXPECT_EQ(backend.get(trail, cat).status, 404);
}

TEST_F(FieldWork, AnotherCompanysActivityIsNotFoundAndStaysUnchanged)
{
    // One body serves all five actions. The date is there for reschedule, so that its 404 cannot
    // be confused with a complaint about a missing field.
    for (const char *action : { "start", "check-in", "complete", "cancel", "reschedule" })
        EXPECT_EQ(
            act(activity, action, Json { { "scheduled_date", "2026-04-01" } }, cat).status, 404)
            << action;
    EXPECT_EQ(backend.get(u"/activities/"_s + activity + u"/checklist"_s, cat).status, 404);
    // Read as Ann: neither the status nor the date shows a trace of Cat's five attempts.
    const Json unchanged = stored(activity);
    EXPECT_EQ(unchanged["status"], "scheduled");
    EXPECT_EQ(unchanged["scheduled_date"], "2026-03-02");
}

TEST_F(FieldWork, ChecklistItemsToggleAndAskForTheirNote)
{
    const QString base = u"/activities/"_s + activity + u"/checklist"_s;
    // The JSON string converts to std::string on assignment and, like get, throws if the reply
    // holds no string id.
    const std::string plain
        = backend.json("POST", base + u"/items"_s, Json { { "title", "Level" } }, ann).data()["id"];
    const std::string noted
        = backend
              .json("POST", base + u"/items"_s,
                  Json { { "title", "Damage" }, { "requires_note", true } }, ann)
              .data()["id"];
    const QString toggle = u"/checklist-items/"_s + QString::fromStdString(plain) + u"/toggle"_s;
    // The same request ticks and unticks the item, so its result depends on the state before.
    // Cat's refused attempt comes between two of Ann's: had it changed anything, the third request
    // would give true instead of false.
    EXPECT_EQ(backend.json("POST", toggle, Json::object(), ann).data()["is_completed"], true);
    EXPECT_EQ(backend.json("POST", toggle, Json::object(), cat).status, 404);
    EXPECT_EQ(backend.json("POST", toggle, Json::object(), ann).data()["is_completed"], false);
    const QString toggleNoted
        = u"/checklist-items/"_s + QString::fromStdString(noted) + u"/toggle"_s;
    // An item that requires a note cannot be ticked without one; the next request brings the note
    // along and ticks it.
    EXPECT_EQ(backend.json("POST", toggleNoted, Json::object(), ann).status, 422);
    EXPECT_EQ(backend.json("POST", toggleNoted, Json { { "note", "Scratch" } }, ann).data()["note"],
        "Scratch");
    const Json list = backend.get(base, ann).data();
    // Items added without naming a group are listed under "general".
    EXPECT_EQ(list["items"]["general"].size(), 2u);
    // The plain item was ticked and unticked again, so just the one with the note counts as
    // completed.
    EXPECT_EQ(list["completed"], 1);
}

TEST_F(FieldWork, OnlyTheAuthorChangesAnInternalNote)
{
    // An admin of the same company, the closest anyone but the author comes to being allowed to
    // edit.
    const QString bob = backend.memberOf(ann, u"bob@example.com"_s, u"admin"_s);
    const QString notes = u"/activities/"_s + activity + u"/internal-notes"_s;
    // The client sends a new note as a form: its text and any attached files.
    const Reply created = backend.form(notes, { { u"body"_s, u"Gate code 1234"_s } },
        { { u"attachments[]"_s, u"gate.jpg"_s, "image/jpeg", "jpegbytes" },
            { u"attachments[]"_s, u"plan.pdf"_s, "application/pdf", "pdfbytes" },
            // A picture the client sent without its type is still a picture.
            { u"attachments[]"_s, u"door.png"_s, "application/octet-stream",
                QByteArray("\x89PNG\r\n\x1a\n-door", 13) } },
        ann);
    ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
    // The author's id is a number, as the client's note record reads it.
    EXPECT_EQ(created.data()["user_id"], backend.userId(ann).toLongLong());
    const Json attached = created.data()["attachments"];
    ASSERT_EQ(attached.size(), 3u);
    EXPECT_EQ(attached[0]["original_name"], "gate.jpg");
    EXPECT_EQ(attached[0]["is_image"], true);
    EXPECT_EQ(attached[1]["is_image"], false);
    // Sent as application/octet-stream, though its name ends in .png and its bytes begin with the
    // PNG signature; it is stored as image/png, and is_image follows from that.
    EXPECT_EQ(attached[2]["mime_type"], "image/png");
    EXPECT_EQ(attached[2]["is_image"], true);
    const QString note = notes + u'/' + text(created.data()["id"]);

    // Bob may read the note and so gets 403 when he tries to change it. Cat may not know of it and
    // gets 404.
    EXPECT_EQ(backend.json("PATCH", note, Json { { "body", "changed" } }, bob).status, 403);
    EXPECT_EQ(backend.send("DELETE", note, {}, bob).status, 403);
    EXPECT_EQ(backend.json("PATCH", note, Json { { "body", "x" } }, cat).status, 404);
    // Shows two things at once: the refused edits left the text alone, and can_edit depends on who
    // reads, being false for Bob and true for Ann on the same note.
    const Json seenByBob = backend.get(notes, bob).data()[0];
    EXPECT_EQ(seenByBob["body"], "Gate code 1234");
    EXPECT_EQ(seenByBob["can_edit"], false);
    EXPECT_EQ(backend.get(notes, ann).data()[0]["can_edit"], true);
    // The client sends its edit as a form with `_method`.
    const Reply edited = backend.form(
        note, { { u"_method"_s, u"PATCH"_s }, { u"body"_s, u"Gate 99"_s } }, {}, ann);
    // 200 and not 201: the form was taken as a change to the note in the path, not as a new note.
    EXPECT_EQ(edited.status, 200);
    EXPECT_EQ(edited.data()["body"], "Gate 99");
    EXPECT_EQ(backend.send("DELETE", note, {}, ann).status, 200);
}

// status and warns together tell three outcomes apart: 200 moves the activity, 422 with a warning
// can be overridden with force, and 422 without one is invalid input that force does not help.
struct RescheduleCase {
    const char *name;
    const char *date;
    const char *time;
    bool force;
    int status;
    bool warns; // refused with calendar warnings rather than as invalid input
};

class Reschedule : public FieldWork, public testing::WithParamInterface<RescheduleCase> { };

// A holiday on 2026-03-10, and the same crew busy on 2026-03-03 at 09:00.
TEST_P(Reschedule, WarnsAboutHolidaysAndDoubleBookingsUnlessForced)
{
    const RescheduleCase &c = GetParam();
    ASSERT_EQ(backend
                  .json("POST",
                      u"/companies/"_s + backend.companyId(ann) + u"/settings/calendar/holidays"_s,
                      Json { { "date", "2026-03-10" }, { "name", "Founders day" } }, ann)
                  .status,
        201);
    // Books the busy slot for the same assignee as the activity under test, which is what makes
    // 09:00 on that day a clash.
    addActivity("2026-03-03", "09:00");
    Json body = Json { { "scheduled_date", c.date }, { "scheduled_time", c.time },
        { "change_reason", "Client asked" } };
    // Left out when the case does not force, so the unforced cases test the default.
    if (c.force)
        body["force_schedule"] = true;
    const Reply reply = act(activity, "reschedule", body);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    EXPECT_EQ(reply.json.value("calendar_warning", false), c.warns);
    // A refusal must list its errors and leave the day from SetUp. A move must store the reason
    // together with the new day.
    if (c.status == 422) {
        EXPECT_FALSE(reply.json["errors"].empty());
        EXPECT_EQ(stored(activity)["scheduled_date"], "2026-03-02");
    } else {
        EXPECT_EQ(stored(activity)["scheduled_date"], c.date);
        EXPECT_EQ(stored(activity)["change_reason"], "Client asked");
    }
}

// A clash needs the same crew at the same time: 09:00 on the busy day warns, while 14:00 on that
// day is free. Force gets past a holiday or a clash but not past a date that does not exist, such
// as 30 February. NoDate sends an empty text, which is refused as invalid and carries no warning.
INSTANTIATE_TEST_SUITE_P(Cases, Reschedule,
    testing::Values(RescheduleCase { "FreeDay", "2026-03-04", "09:00", false, 200, false },
        RescheduleCase { "Holiday", "2026-03-10", "09:00", false, 422, true },
        RescheduleCase { "HolidayForced", "2026-03-10", "09:00", true, 200, false },
        RescheduleCase { "CrewBusy", "2026-03-03", "09:00", false, 422, true },
        RescheduleCase { "CrewBusyForced", "2026-03-03", "09:00", true, 200, false },
        RescheduleCase { "CrewFreeLater", "2026-03-03", "14:00", false, 200, false },
        RescheduleCase { "NoDate", "", "09:00", false, 422, false },
        RescheduleCase { "NotADate", "2026-02-30", "09:00", true, 422, false }),
    [](const auto &info) { return std::string(info.param.name); });

// Every kind of move of a company that asks a reason: the activity's own reschedule, the week
// schedule's drag (a batch), the cascade's move and a change of the activity's day; a preview
// moves nothing and asks none.
TEST_F(FieldWork, AMoveWithoutTheReasonTheCompanyRequiresIsRefused)
{
    // Turned on for this company here; the other tests move activities without a reason.
    ASSERT_EQ(backend
                  .json("PUT", u"/companies/"_s + backend.companyId(ann) + u"/settings/calendar"_s,
                      Json { { "require_reschedule_reason", true } }, ann)
                  .status,
        200);
    // One way of moving an activity. Method, path and body are kept as data so that the loop can
    // put the same questions to all of them.
    struct Move {
        const char *name;
        QByteArray method;
        QString path;
        Json body;
    };
    const QString at = u"/activities/"_s + activity;
    // All four aim at 2026-03-04, so one set of checks fits them. The cascade has to say dry_run
    // false, because without it the request is a preview and would move nothing.
    const std::vector<Move> moves {
        { "reschedule", "POST", at + u"/reschedule"_s,
            Json { { "scheduled_date", "2026-03-04" }, { "force_schedule", true } } },
        { "weekDrag", "PATCH", u"/activities/batch/reschedule"_s,
            Json { { "updates",
                       Json::array({ Json { { "id", activity.toStdString() },
                           { "scheduled_date", "2026-03-04" } } }) },
                { "force_schedule", true } } },
        { "cascade", "POST", at + u"/reschedule-cascade"_s,
            Json { { "scheduled_date", "2026-03-04" }, { "mode", "preserve_gaps" },
                { "dry_run", false } } },
        { "change", "PATCH", at,
            Json { { "scheduled_date", "2026-03-04" }, { "force_schedule", true } } },
    };
    for (const Move &move : moves) {
        SCOPED_TRACE(move.name);
        // Null stands for leaving the field out. Two blanks are sent as they are and must count as
        // no reason too.
        for (const Json &reason : { Json(), Json("  ") }) {
            Json body = move.body;
            if (!reason.is_null())
                body["change_reason"] = reason;
            const Reply refused = backend.json(move.method, move.path, body, ann);
            EXPECT_EQ(refused.status, 422) << refused.bytes.toStdString();
            EXPECT_TRUE(refused.json["errors"].contains("change_reason"));
            EXPECT_EQ(stored(activity)["scheduled_date"], "2026-03-02");
        }
        Json body = move.body;
        // The blanks around the reason are taken off before it is stored.
        body["change_reason"] = " Client asked ";
        const Reply moved = backend.json(move.method, move.path, body, ann);
        EXPECT_EQ(moved.status, 200) << moved.bytes.toStdString();
        EXPECT_EQ(stored(activity)["scheduled_date"], "2026-03-04");
        EXPECT_EQ(stored(activity)["change_reason"], "Client asked");
        // Back to the first day, so that the next way of moving has a day to change and its
        // refusals can be checked against 2026-03-02. This is a move as well and therefore needs a
        // reason of its own.
        ASSERT_EQ(act(activity, "reschedule",
                      Json { { "scheduled_date", "2026-03-02" }, { "force_schedule", true },
                          { "change_reason", "back" } })
                      .status,
            200);
    }
    // Neither dry_run nor a reason is sent: the request is taken as a preview and goes through.
    const Reply preview = backend.json("POST", at + u"/reschedule-cascade"_s,
        Json { { "scheduled_date", "2026-03-04" }, { "mode", "preserve_gaps" } }, ann);
    EXPECT_EQ(preview.status, 200) << preview.bytes.toStdString();
}

TEST_F(FieldWork, AnotherAssigneeOnTheSameDayNeedsNoReasonAndKeepsTheEarlierOne)
{
    ASSERT_EQ(backend
                  .json("PUT", u"/companies/"_s + backend.companyId(ann) + u"/settings/calendar"_s,
                      Json { { "require_reschedule_reason", true } }, ann)
                  .status,
        200);
    // A proper move first, so that there is a reason on record which the next request could wipe
    // out.
    ASSERT_EQ(act(activity, "reschedule",
                  Json { { "scheduled_date", "2026-03-03" }, { "force_schedule", true },
                      { "change_reason", "Client asked" } })
                  .status,
        200);
    // The day is sent but equals the stored one, and the null takes the assignee off. What counts
    // as a move is a changed day, not the presence of scheduled_date.
    const Json same { { "id", activity.toStdString() }, { "scheduled_date", "2026-03-03" },
        { "assigned_to", nullptr } };
    const Reply moved = backend.json("PATCH", u"/activities/batch/reschedule"_s,
        Json { { "updates", Json::array({ same }) }, { "force_schedule", true } }, ann);
    EXPECT_EQ(moved.status, 200) << moved.bytes.toStdString();
    // The batch brought no reason, and the one that explains the last real move is kept.
    EXPECT_EQ(stored(activity)["change_reason"], "Client asked");
}

TEST_F(FieldWork, ACascadePreviewsThenMovesTheFollowersItMay)
{
    const QString follower = addActivity("2026-03-05", "10:00");
    // Confirmed when it is made. A confirmed follower is passed over unless the request names it.
    const QString confirmed
        = addActivity("2026-03-09", "10:00", Json { { "confirmed_at", "2026-02-01" } });
    // Completed work is passed over as well, and stays on its day even when the cascade is carried
    // out.
    const QString done = addActivity("2026-03-12", "10:00", Json { { "status", "completed" } });
    addActivity("2026-02-20", "10:00"); // before the moved one: not a follower
    const QString path = u"/activities/"_s + activity + u"/reschedule-cascade"_s;
    Json body = Json { { "scheduled_date", "2026-03-04" }, { "mode", "preserve_gaps" },
        { "dry_run", true } };

    // The activity goes from 2026-03-02 to 2026-03-04, two days on. preserve_gaps shifts the
    // followers by the same two days, so 2026-03-05 becomes 2026-03-07. changes lists the
    // followers and not the activity itself, which is why there is one.
    const Json plan = backend.json("POST", path, body, ann).data();
    ASSERT_EQ(plan["changes"].size(), 1u);
    EXPECT_EQ(plan["changes"][0]["id"], follower.toStdString());
    EXPECT_EQ(plan["changes"][0]["new_date"], "2026-03-07");
    // In order of date: the confirmed one of 2026-03-09, then the completed one of 2026-03-12.
    ASSERT_EQ(plan["skipped"].size(), 2u);
    EXPECT_EQ(plan["skipped"][0]["is_confirmed"], true);
    EXPECT_EQ(plan["skipped"][1]["is_confirmed"], false);
    // The dry run worked out the new day without storing it.
    EXPECT_EQ(stored(follower)["scheduled_date"], "2026-03-05");

    body["dry_run"] = false;
    // Naming the confirmed follower lets it move along, so there are now two changes and it goes
    // from 2026-03-09 to 2026-03-11.
    body["include_confirmed_ids"] = Json::array({ confirmed.toStdString() });
    const Json applied = backend.json("POST", path, body, ann).data();
    EXPECT_EQ(applied["changes"].size(), 2u);
    EXPECT_EQ(stored(activity)["scheduled_date"], "2026-03-04");
    EXPECT_EQ(stored(follower)["scheduled_date"], "2026-03-07");
    EXPECT_EQ(stored(confirmed)["scheduled_date"], "2026-03-11");
    EXPECT_EQ(stored(done)["scheduled_date"], "2026-03-12");

    body["mode"] = "sideways";
    EXPECT_EQ(backend.json("POST", path, body, ann).status, 422);
    // The mode is still the unknown one, yet Cat gets 404 where Ann got 422: whether the activity
    // is hers to see is settled before the body is judged.
    EXPECT_EQ(backend.json("POST", path, body, cat).status, 404);
}

TEST_F(FieldWork, ASignOffEscapesWhatUsersTypedAndIsSignedOnce)
{
    // A name with markup and an ampersand, the characters that would change the page if they were
    // copied into the HTML unescaped.
    const std::string client
        = backend.json("POST", u"/clients"_s, Json { { "name", "<b>Tom & Co</b>" } }, ann)
              .data()["id"];
    // The name reaches the sign-off by way of the project, so the client must be set on it before
    // the sign-off is made.
    backend.json("PUT", u"/projects/"_s + project, Json { { "client_id", client } }, ann);
    // A sign-off does not come with the activity: until one is made there is nothing to find.
    EXPECT_EQ(backend.get(u"/activities/"_s + activity + u"/install-sign-off"_s, ann).status, 404);
    const Json created = backend
                             .json("POST", u"/install-sign-offs"_s,
                                 Json { { "scheduled_activity_id", activity.toStdString() } }, ann)
                             .data();
    // Both sides are checked: the escaped form must be in the text, and the raw tag must not be.
    const std::string html = created["body_html"];
    EXPECT_NE(html.find("&lt;b&gt;Tom &amp; Co&lt;/b&gt;"), std::string::npos) << html;
    EXPECT_EQ(html.find("<b>Tom"), std::string::npos);
    EXPECT_EQ(backend
                  .json("POST", u"/install-sign-offs"_s,
                      Json { { "scheduled_activity_id", activity.toStdString() } }, ann)
                  .status,
        409);
    // Cat gets 404 and not the 409 Ann just got, so the answer does not reveal that a sign-off
    // exists.
    EXPECT_EQ(backend
                  .json("POST", u"/install-sign-offs"_s,
                      Json { { "scheduled_activity_id", activity.toStdString() } }, cat)
                  .status,
        404);

    const QString sign = u"/install-sign-offs/"_s + text(created["id"]) + u"/sign"_s;
    // A rejection has to say why. The refused attempt must leave the sign-off unsigned, or the
    // acceptance below would meet a 409.
    const Json rejectedWithoutReason = Json { { "acceptance_type", "rejected" }, { "name", "Tom" },
        { "signature", "data:image/png;base64,AA" }, { "satisfaction_confirmed", false } };
    EXPECT_EQ(backend.json("POST", sign, rejectedWithoutReason, ann).status, 422);
    const Json accepted = Json { { "acceptance_type", "accepted" }, { "name", "Tom" },
        { "signature", "data:image/png;base64,AA" }, { "satisfaction_confirmed", true } };
    EXPECT_EQ(backend.json("POST", sign, accepted, cat).status, 404);
    const Reply signedOnce = backend.json("POST", sign, accepted, ann);
    ASSERT_EQ(signedOnce.status, 200);
    EXPECT_EQ(signedOnce.data()["is_signed"], true);
    EXPECT_EQ(signedOnce.data()["signed_by_name"], "Tom");
    // A signature is final: even the same body sent again is refused.
    EXPECT_EQ(backend.json("POST", sign, accepted, ann).status, 409);
    EXPECT_EQ(
        backend.get(u"/activities/"_s + activity + u"/install-sign-off"_s, ann).data()["status"],
        "accepted");
}

// An empty signOff means that none is made at all, which is different from one that was made and
// rejected.
struct SignOffRuleCase {
    const char *name;
    const char *type;
    bool companyAsks;
    const char *signOff; // "accepted", "rejected", or "" for none
    bool leftForLater;
    int status;
};

// Where the crew completes the job: on its own page, or at its stop of the day's route, which
// completes the job with it.
enum class CompletedWhere { OnItsPage, AtItsStop };

// Combine hands over a tuple, so each rule is tried in both places by the same test body.
class InstallCompletion
    : public FieldWork,
      public testing::WithParamInterface<std::tuple<SignOffRuleCase, CompletedWhere>> {
protected:
    // The job's stop on a route of its day that is under way, the crew at work there.
    QString stopAtWork(const QString &job)
    {
        // auto_populate fills the route with the assignee's activities of that day. The job must
        // therefore exist already, belong to Ann and be dated 2026-03-02.
        const Reply made = backend.json("POST", u"/daily-routes"_s,
            Json { { "route_date", "2026-03-02" },
                { "assigned_to", backend.userId(ann).toLongLong() }, { "auto_populate", true } },
            ann);
        EXPECT_EQ(made.status, 201) << made.bytes.toStdString();
        const QString route = text(made.data()["id"]);
        QString stop;
        const Json planned = backend.get(u"/daily-routes/"_s + route, ann).data();
        // The route may hold other stops, so the right one is found by the activity it stands for.
        for (const Json &each : planned["stops"])
            if (text(each["scheduled_activity_id"]) == job)
                stop = text(each["id"]);
        EXPECT_FALSE(stop.isEmpty()) << planned.dump();
        const QString at = u"/daily-routes/"_s + route + u"/stops/"_s + stop;
        EXPECT_EQ(
            backend.json("POST", u"/daily-routes/"_s + route + u"/start"_s, Json::object(), ann)
                .status,
            200);
        // The order is that of the crew: the route is under way, then they drive to the stop, then
        // they start there. This leaves the stop in_progress.
        for (const QString step : { u"/navigate"_s, u"/start"_s })
            EXPECT_EQ(backend.json("POST", at + step, Json::object(), ann).status, 200);
        // The path and not the bare id, because the caller posts to it and stopOf takes both ids
        // from it.
        return at;
    }

    // Finds the stop again by reading its route, so the result is what is stored and not what a
    // reply claimed.
    Json stopOf(const QString &at)
    {
        // The path starts with a slash, so section 0 is empty: of "/daily-routes/7/stops/3",
        // sections 0 to 2 give "/daily-routes/7" and section 4 gives "3".
        const QString route = at.section(u'/', 0, 2);
        const QString stop = at.section(u'/', 4, 4);
        const Json shown = backend.get(route, ann).data();
        for (const Json &each : shown["stops"])
            if (text(each["id"]) == stop)
                return each;
        return Json();
    }
};

// An installation is completed only with its client's accepted sign-off while the company asks
// for one, or with the sign-off said to be left for later; other work, and a company that does
// not ask, complete as they are. At its stop as on its page: the stop and the job are done
// together at the moment the crew made it, or neither is.
TEST_P(InstallCompletion, KeepsTheCompanysSignOffRule)
{
    const auto &[c, where] = GetParam();
    // The job, its sign-off and the start at the stop are all made at 08:00, well before the 14:30
    // at which the crew says it finished.
    clockFolder.write(u"now"_s, "2026-03-02T08:00:00.000Z");
    // Just the exception is set. A company that has said nothing asks for the sign-off, so the
    // other cases also test that default.
    if (!c.companyAsks) {
        ASSERT_EQ(
            backend
                .json("PUT", u"/companies/"_s + backend.companyId(ann) + u"/settings/calendar"_s,
                    Json { { "require_install_sign_off", false } }, ann)
                .status,
            200);
    }
    // The type comes from the case and replaces the installation of addActivity. The day and the
    // assignee are those stopAtWork uses for its route.
    const QString job = addActivity("2026-03-02", "14:00",
        Json { { "type", c.type }, { "force_schedule", true }, { "address", "1 Main St" },
            { "latitude", 38.7 }, { "longitude", -9.1 },
            { "assigned_to", backend.userId(ann).toLongLong() } });
    if (*c.signOff) {
        const Json made = backend
                              .json("POST", u"/install-sign-offs"_s,
                                  Json { { "scheduled_activity_id", job.toStdString() } }, ann)
                              .data();
        Json signing { { "acceptance_type", c.signOff }, { "name", "Tom" },
            { "signature", "data:image/png;base64,AA" } };
        // A rejection without a reason would be refused, and the case would then run with an
        // unsigned sign-off.
        if (std::string(c.signOff) == "rejected")
            signing["rejection_reason"] = "A door rubs";
        ASSERT_EQ(backend
                      .json("POST", u"/install-sign-offs/"_s + text(made["id"]) + u"/sign"_s,
                          signing, ann)
                      .status,
            200);
    }
    // Done while the clock still stands at 08:00, so that completion at 14:30 comes after the stop
    // was started and before now.
    const QString stop = where == CompletedWhere::AtItsStop ? stopAtWork(job) : QString();
    clockFolder.write(u"now"_s, "2026-03-02T15:00:00.000Z");
    Json body { { "occurred_at", "2026-03-02T14:30:00.000Z" } };
    // force is sent on the job's page alone, and does not get round the rule: without a sign-off
    // the answer there is still 409.
    if (where == CompletedWhere::OnItsPage)
        body["force"] = true;
    if (c.leftForLater)
        body["skip_sign_off"] = true;
    const Reply reply = where == CompletedWhere::OnItsPage
        ? act(job, "complete", body)
        : backend.json("POST", stop + u"/complete"_s, body, ann);
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
    const Json done = stored(job);
    // The moment the crew gave is stored, not the 15:00 at which the request arrived.
    if (c.status == 200) {
        EXPECT_EQ(done["status"], "completed");
        EXPECT_EQ(done["completed_at"], "2026-03-02T14:30:00.000Z");
    } else {
        // Holds at the stop too: starting work there leaves the job itself scheduled, and a
        // refused completion does not change that.
        EXPECT_EQ(done["status"], "scheduled");
    }
    if (where == CompletedWhere::AtItsStop) {
        const Json atTheStop = stopOf(stop);
        // The stop goes with the job: completed when the job is, and otherwise still in_progress
        // so that the crew can try again.
        EXPECT_EQ(atTheStop["status"], c.status == 200 ? "completed" : "in_progress");
        if (c.status == 200)
            EXPECT_EQ(atTheStop["actual_departure"], "2026-03-02T14:30:00.000Z");
    }
}

// Seven rules in two places make fourteen tests. skip_sign_off lets an installation be completed
// even after the client rejected it, and without it a rejection counts the same as no sign-off.
// The delivery needs none although the company asks, because the rule is for installations.
INSTANTIATE_TEST_SUITE_P(Cases, InstallCompletion,
    testing::Combine(
        testing::Values(SignOffRuleCase { "WithoutASignOff", "install", true, "", false, 409 },
            SignOffRuleCase { "SignedOff", "install", true, "accepted", false, 200 },
            SignOffRuleCase { "RejectedByTheClient", "install", true, "rejected", false, 409 },
            SignOffRuleCase { "RejectedAndLeftForLater", "install", true, "rejected", true, 200 },
            SignOffRuleCase { "LeftForLater", "install", true, "", true, 200 },
            SignOffRuleCase { "CompanyAsksNone", "install", false, "", false, 200 },
            SignOffRuleCase { "ADelivery", "delivery", true, "", false, 200 }),
        testing::Values(CompletedWhere::OnItsPage, CompletedWhere::AtItsStop)),
    [](const auto &info) {
        // The place is part of the name because each rule appears twice and GoogleTest requires
        // names to be unique within a suite.
        return std::string(std::get<0>(info.param).name)
            + (std::get<1>(info.param) == CompletedWhere::OnItsPage ? "OnItsPage" : "AtItsStop");
    });

// The sign-off names the activity's day as the shop's country writes it, never in ISO form, in
// the language of a company that names none but its country.
TEST_F(FieldWork, ASignOffWritesTheDayAsTheShopsCountryDoes)
{
    // 2 March tells the two orders apart: month first gives 03/02, day first gives 02/03. The word
    // before the day shows the language, which follows from the country.
    const struct {
        const char *country;
        const char *day;
        const char *on;
    } cases[] = { { "US", "03/02/2026", " on " }, { "BR", "02/03/2026", " em " } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.country);
        backend.json("PUT", u"/companies/"_s + backend.companyId(ann),
            Json { { "country", c.country } }, ann);
        // Made after the country is set. The second round books the slot of the first again, hence
        // the force.
        const QString installed
            = addActivity("2026-03-02", "13:00", Json { { "force_schedule", true } });
        const std::string html
            = backend
                  .json("POST", u"/install-sign-offs"_s,
                      Json { { "scheduled_activity_id", installed.toStdString() } }, ann)
                  .data()["body_html"];
        // The word, the day and the blanks around them are looked for as one piece, so a day
        // written elsewhere or in another form does not pass.
        EXPECT_NE(html.find(std::string(c.on) + c.day + " "), std::string::npos) << html;
        EXPECT_EQ(html.find("2026-03-02"), std::string::npos) << html;
    }
}

TEST_F(FieldWork, BookingAndEditingWarnAboutTheSlotUnlessForced)
{
    backend.json("POST",
        u"/companies/"_s + backend.companyId(ann) + u"/settings/calendar/holidays"_s,
        Json { { "date", "2026-03-10" }, { "name", "Founders day" } }, ann);
    // No assignee is named, so the warning can come from the holiday alone and not from a busy
    // crew.
    const Json onHoliday = Json { { "type", "measure" }, { "scheduled_date", "2026-03-10" },
        { "scheduled_time", "08:00" } };
    const Reply warned = backend.json("POST", u"/activities"_s, onHoliday, ann);
    EXPECT_EQ(warned.status, 422);
    EXPECT_EQ(warned.json.value("calendar_warning", false), true);
    Json forced = onHoliday;
    forced["force_schedule"] = true;
    const Reply booked = backend.json("POST", u"/activities"_s, forced, ann);
    ASSERT_EQ(booked.status, 201);
    // force_schedule steers the request and does not become a field of the activity.
    EXPECT_FALSE(booked.data().contains("force_schedule"));

    const QString other = addActivity("2026-03-03", "09:00");
    // No time is sent, so the activity keeps its 09:00 and lands on the slot the one from SetUp
    // holds for the same assignee. The clash is judged on the stored values and the sent ones
    // together.
    const Reply clash = backend.json(
        "PUT", u"/activities/"_s + other, Json { { "scheduled_date", "2026-03-02" } }, ann);
    EXPECT_EQ(clash.status, 422);
    EXPECT_EQ(stored(other)["scheduled_date"], "2026-03-03");
    // A change that does not move the activity is not checked.
    EXPECT_EQ(backend
                  .json("PATCH", u"/activities/"_s + activity,
                      Json { { "notes", "Bring a ladder" } }, ann)
                  .status,
        200);
    EXPECT_EQ(
        backend.json("PUT", u"/activities/"_s + activity, Json { { "notes", "x" } }, cat).status,
        404);
}

TEST_F(FieldWork, TheCalendarAndTheWeekScheduleShowTheCompanysDays)
{
    // Someone who has left the company keeps the activities they had: the week shows them as
    // unassigned.
    const QString leaver
        = backend.userId(backend.memberOf(ann, u"lee@example.com"_s, u"fabricator"_s));
    // Booked while Lee is still in the team; the removal below must not take the activity with it.
    addActivity("2026-03-03", "08:00", Json { { "assigned_to", leaver.toStdString() } });
    ASSERT_EQ(backend
                  .send("DELETE", u"/companies/"_s + backend.companyId(ann) + u"/team/"_s + leaver,
                      {}, ann)
                  .status,
        200);
    // Outside the week asked for. Together with Cat's activity on 2026-03-02 it would upset the
    // counts if the range or the company were not respected.
    addActivity("2026-03-20", "08:00");
    backend.json("POST", u"/activities"_s,
        Json { { "scheduled_date", "2026-03-02" }, { "scheduled_time", "07:00" } }, cat);
    const QString range = u"start_date=2026-03-01&end_date=2026-03-07"_s;

    // The days are keyed by date with both ends included, and a day without activities is present
    // with an empty list.
    const Json days = backend.get(u"/activities/calendar?"_s + range, ann).data()["calendar"];
    ASSERT_EQ(days.size(), 7u);
    EXPECT_EQ(days["2026-03-02"]["activities"].size(), 1u);
    EXPECT_EQ(days["2026-03-03"]["activities"].size(), 1u);
    EXPECT_TRUE(days["2026-03-01"]["activities"].empty());
    // The filter drops the activity of the member who left and keeps the one from SetUp, whose
    // assignee is 1.
    const Json mine
        = backend.get(u"/activities/calendar?assigned_to=1&"_s + range, ann).data()["calendar"];
    EXPECT_TRUE(mine["2026-03-03"]["activities"].empty());
    EXPECT_EQ(mine["2026-03-02"]["activities"][0]["id"], activity.toStdString());
    // A range that ends before it begins is refused, not answered with no days.
    EXPECT_EQ(backend.get(u"/activities/calendar?start_date=2026-03-07&end_date=2026-03-01"_s, ann)
                  .status,
        422);

    const Json week = backend.get(u"/activities/schedule?"_s + range, ann).data();
    EXPECT_EQ(week["days"].size(), 7u);
    // The member who left has no row of their own, so their activity of 2026-03-03 would vanish
    // from the week if it were not listed as unassigned.
    ASSERT_EQ(week["members"].size(), 1u);
    EXPECT_EQ(week["members"][0]["by_date"]["2026-03-02"].size(), 1u);
    EXPECT_EQ(week["unassigned"]["2026-03-03"].size(), 1u);
    EXPECT_EQ(week["meta"]["start_date"], "2026-03-01");
}

TEST_F(FieldWork, PhotosAreGroupedByKindAndStayInTheirCompany)
{
    const QString photos = u"/activities/"_s + activity + u"/photos"_s;
    const Reply uploaded = backend.form(photos, { { u"type"_s, u"before"_s } },
        { { u"photo"_s, u"wall.jpg"_s, "image/jpeg", "jpegbytes" } }, ann);
    ASSERT_EQ(uploaded.status, 201) << uploaded.bytes.toStdString();
    // A kind without a file is refused.
    EXPECT_EQ(backend.form(photos, { { u"type"_s, u"after"_s } }, {}, ann).status, 422);
    EXPECT_EQ(backend
                  .form(photos, { { u"type"_s, u"after"_s } },
                      { { u"photo"_s, u"x.jpg"_s, "image/jpeg", "x" } }, cat)
                  .status,
        404);
    const Json groups = backend.get(photos, ann).data();
    ASSERT_EQ(groups["before"].size(), 1u);
    // Neither refused upload left anything behind, and a kind without photos has no key, where an
    // empty list might be expected.
    EXPECT_FALSE(groups.contains("after"));
    // The project's history lists activities with their photos inside, hence one entry that holds
    // one photo.
    const Json byProject
        = backend.get(u"/projects/"_s + project + u"/activity-photos"_s, ann).data();
    ASSERT_EQ(byProject.size(), 1u);
    EXPECT_EQ(byProject[0]["photos"].size(), 1u);
    const QString photo = u"/activity-photos/"_s + text(uploaded.data()["id"]);
    // Cat tries before Ann deletes the photo, while it still exists, so the 404 is about the
    // company.
    EXPECT_EQ(backend.send("DELETE", photo, {}, cat).status, 404);
    EXPECT_EQ(backend.send("DELETE", photo, {}, ann).status, 200);
    // With the last photo its group goes too, and the reply is empty.
    EXPECT_TRUE(backend.get(photos, ann).data().empty());
}

} // namespace
