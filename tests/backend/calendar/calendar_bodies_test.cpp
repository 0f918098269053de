/*
 * Runs one table of JSON bodies against the calendar's write endpoints, each row expecting the
 * body either to be taken or to be refused with the offending member named. Words in braces in a
 * path or body are filled in before sending: the fixture creates the record a word stands for on
 * demand, and a record's own path or body may hold further words, so one word can build a chain of
 * records. The owner's id is the exception, stored once for the whole suite. A stop takes several
 * calls in a fixed order, because the route and the stop must both be under way.
 */
#include "body_cases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;

namespace calendarbodiestest {

// The calendar's writes take the bodies the crew's devices and the office send, and refuse a
// member of another kind, out of its bounds or not theirs, naming it. Each case has records of
// its own: `{project}`, `{activity}` (booked on the project), `{item}` (of its checklist),
// `{signoff}` (of its installation), `{task}`, `{reminder}`, `{route}` and `{stop}` (the activity
// on the route, started); `{me}` is the owner.
class CalendarBodies : public backendtest::BodyTable<CalendarBodies> {
protected:
    // Googletest calls this once before the first case of the suite, so what it stores is shared
    // by all the rows, unlike the records that value() makes for a case.
    static void SetUpTestSuite()
    {
        // The base goes first: the next statement already needs the backend and its first caller.
        BodyTable::SetUpTestSuite();
        // The table writes this id both bare, as in `[{me}]`, which sends a number, and quoted, as
        // in `"{me}"`, which sends a string. Rows of both forms expect to be taken.
        values[u"me"_s] = backend->userId(firstCaller());
    }
    // Turns a word from a path or body into the id of a record, making that record through the API
    // as a client would. Paths and bodies given to made() may hold words themselves: `{item}` asks
    // for `{activity}`, which asks for `{project}`, so a row for a checklist item ends up with
    // three records. The chain must stay free of circles, or filling it in would not end. A new
    // kind of record needs a branch here before a row can use its word.
    QString value(const QString &word) override
    {
        if (word == u"project")
            return made("/projects", R"({"title":"Oak"})");
        // Booked on `{project}`, so a row that names only the activity still gets a project behind
        // it. The two raw strings are joined with nothing between them, which is why the comma
        // stands at the end of the first.
        if (word == u"activity") {
            return made("/activities",
                R"({"type":"install","project_id":"{project}","scheduled_date":"2030-03-04",)"
                R"("scheduled_time":"09:00","force_schedule":true})");
        }
        // The activity's id is needed in the path here, not in the body, so the words have to be
        // filled in there as well.
        if (word == u"item")
            return made("/activities/{activity}/checklist/items", R"({"title":"Level"})");
        // Tied to an activity of type install, the type that `{activity}` is booked with.
        if (word == u"signoff")
            return made("/install-sign-offs", R"({"scheduled_activity_id":"{activity}"})");
        if (word == u"task")
            return made("/tasks", R"({"title":"Order hinges"})");
        // Created with a date but no time or channels; the rows that PUT to it bring those
        // themselves.
        if (word == u"reminder") {
            return made("/reminders",
                R"({"title":"Call Ann","status":"pending","remind_date":"2030-03-01"})");
        }
        // The date matches the `scheduled_date` of `{activity}`, 2030-03-04, so the activity that
        // startedStop() adds belongs to the route's own day.
        if (word == u"route")
            return made("/daily-routes", R"({"route_date":"2030-03-04"})");
        // A stop cannot come from a single POST like the others: it has to be added to a route and
        // then taken through its states.
        if (word == u"stop")
            return startedStop();
        // Words this class does not know are left to the base, so a branch above takes precedence
        // over a base word of the same name.
        return BodyTable::value(word);
    }
    // The case's activity added to its route, with the crew at it: a stop in progress is one
    // that may be completed.
    QString startedStop()
    {
        // Sent directly and not through made(), because the id wanted is not that of the record
        // answered but one inside its `stops` list. Filling in `{route}` and `{activity}` leads
        // back into value(). `{route}` is filled in again for each later call, so it must go on
        // meaning the same route throughout the case.
        const backendtest::Reply added
            = backend->send("POST", filled(u"/daily-routes/{route}/stops"_s),
                filled(uR"({"activity_id":"{activity}"})"_s).toUtf8(), firstCaller());
        // An EXPECT, since a fatal ASSERT can only be used in a function that returns void; the
        // code below therefore has to cope with a reply that holds no stops.
        EXPECT_LT(added.status, 300) << added.bytes.toStdString();
        // The empty array stands in when the reply has no `stops` member, which leads to the early
        // return instead of an exception.
        const backendtest::Json stops = added.data().value("stops", backendtest::Json::array());
        // back() on an empty array is undefined, so this check must come before it. The empty id
        // then ends up in the row's path, and the failure recorded above tells why that row went
        // wrong.
        if (stops.empty())
            return QString();
        // The last stop is taken as the one just added.
        const backendtest::Json &id = stops.back()["id"];
        // Takes an id of either JSON kind. A number 12 becomes the text 12 through dump(), but
        // dump() on a string would keep its quotation marks and spoil the path, so strings are
        // read with get().
        const QString stop
            = QString::fromStdString(id.is_string() ? id.get<std::string>() : id.dump());
        // The route is started before its stop is touched; the steps that follow act on a stop of
        // a route already under way.
        backend->send("POST", filled(u"/daily-routes/{route}/start"_s), "{}", firstCaller());
        // The order matters: the crew first travels to the stop and then begins work there. The
        // `start` here belongs to the stop and is a different endpoint from the route's `start`
        // above.
        for (const QString &step : { u"navigate"_s, u"start"_s }) {
            backend->send("POST", filled(u"/daily-routes/{route}/stops/"_s + stop + u'/' + step),
                "{}", firstCaller());
        }
        // The row receives a stop that has been begun but not finished, which serves both the row
        // that completes it and the row that tries to skip it.
        return stop;
    }
};

// One body serves the whole table: the row supplies the request and the expected outcome, so a new
// rule is covered by adding a row, not a test.
TEST_P(CalendarBodies, AreTakenOrRefusedNamingTheMember)
{
    expectAnswer();
}

// Each row gives a name, the HTTP method, the path, the body and the member the refusal must name;
// nullptr there means the body is to be taken. A member inside a list is named with its position
// counted from zero: `{"updates":[1,2]}` is answered with `updates.0`, the first wrong element.
// Refused rows mostly spoil a single member and keep the rest acceptable, so the name in the
// answer can only come from that one. The latitude 1e308 is still a finite double, so it tests the
// bounds and not the parsing of the number.
INSTANTIATE_TEST_SUITE_P(Calendar, CalendarBodies,
    testing::Values(
        BodyCase { "JobBookedWithTwoLinkedVisits", "POST", "/activities",
            R"({"type":"install","project_id":"{project}","scheduled_date":"2030-03-04",)"
            R"("scheduled_time":"09:00","duration_minutes":90,"participant_ids":[{me}],)"
            R"("latitude":-23.5614,"longitude":-46.6559,"notes":"Bring the **template**",)"
            R"("force_schedule":true,"linked_activities":[{"type":"repair",)"
            R"("scheduled_date":"2030-03-11","notes":"Check doors"},{"type":"inspection",)"
            R"("scheduled_date":"2030-03-18","scheduled_time":"10:30"}]})",
            nullptr },
        BodyCase { "JobMovedWithAReason", "PUT", "/activities/{activity}",
            R"({"scheduled_date":"2030-03-05","change_reason":"Client asked",)"
            R"("force_schedule":true})",
            nullptr },
        BodyCase { "JobTimeAsANumber", "POST", "/activities",
            R"({"type":"install","scheduled_time":930})", "scheduled_time" },
        BodyCase { "JobLatitudeInWords", "POST", "/activities",
            R"({"type":"install","latitude":"north"})", "latitude" },
        BodyCase { "JobLatitudeBeyondAnyPlace", "POST", "/activities",
            R"({"type":"install","latitude":1e308})", "latitude" },
        BodyCase { "JobOfNegativeLength", "POST", "/activities",
            R"({"type":"install","duration_minutes":-30})", "duration_minutes" },
        BodyCase { "JobStatusAsMarkup", "POST", "/activities",
            R"({"type":"install","status":"<script>"})", "status" },
        // The records know no such status: a list holding one could not be read.
        BodyCase { "JobStatusTheRecordsDoNotKnow", "POST", "/activities",
            R"({"type":"install","status":"unconfirmed"})", "status" },
        BodyCase { "JobCrewOfAnotherKind", "POST", "/activities",
            R"({"type":"install","participant_ids":[true]})", "participant_ids.0" },
        BodyCase { "JobLinkedVisitsOfAnotherKind", "POST", "/activities",
            R"({"type":"install","linked_activities":[1]})", "linked_activities.0" },
        BodyCase { "JobMovedToAnotherCompany", "PATCH", "/activities/{activity}",
            R"({"company_id":"9"})", "company_id" },
        BodyCase { "CheckInAtThePositionTakenOffline", "POST", "/activities/{activity}/check-in",
            R"({"latitude":-23.5614,"longitude":-46.6559})", nullptr },
        BodyCase { "CheckInPositionInWords", "POST", "/activities/{activity}/check-in",
            R"({"latitude":"north"})", "latitude" },
        BodyCase { "CheckInOffTheGlobe", "POST", "/activities/{activity}/check-in",
            R"({"longitude":200})", "longitude" },
        BodyCase { "CheckOutSignOffWaivedInWords", "POST", "/activities/{activity}/check-out",
            R"({"skip_sign_off":"yes"})", "skip_sign_off" },
        BodyCase { "CompletedWithTheSignOffWaived", "POST", "/activities/{activity}/complete",
            R"({"force":true,"skip_sign_off":true,"latitude":-23.5,"longitude":-46.6})", nullptr },
        BodyCase { "CompletionFollowUpOfNoRecord", "POST", "/activities/{activity}/complete",
            R"({"force":true,"follow_up_task_id":"abc"})", "follow_up_task_id" },
        BodyCase { "StartThatSetsItsOwnStatus", "POST", "/activities/{activity}/start",
            R"({"status":"completed"})", "status" },
        BodyCase { "PauseWithAReason", "POST", "/activities/{activity}/pause",
            R"({"reason":"Lunch"})", "reason" },
        BodyCase { "SignatureAsANumber", "POST", "/activities/{activity}/signature",
            R"({"signature":5,"customer_name":"Rita Gomes"})", "signature" },
        BodyCase { "CancelledForRain", "POST", "/activities/{activity}/cancel",
            R"({"reason":"Rain"})", nullptr },
        BodyCase { "CancelReasonAsAList", "POST", "/activities/{activity}/cancel",
            R"({"reason":["Rain"]})", "reason" },
        BodyCase { "RescheduledWithATime", "POST", "/activities/{activity}/reschedule",
            R"({"scheduled_date":"2030-03-05","scheduled_time":"13:30",)"
            R"("change_reason":"Client travels","force_schedule":true})",
            nullptr },
        BodyCase { "RescheduledToADayAsANumber", "POST", "/activities/{activity}/reschedule",
            R"({"scheduled_date":20300305})", "scheduled_date" },
        BodyCase { "CascadePreviewed", "POST", "/activities/{activity}/reschedule-cascade",
            R"({"scheduled_date":"2030-03-06","mode":"preserve_gaps","dry_run":true})", nullptr },
        BodyCase { "CascadeModeAsMarkup", "POST", "/activities/{activity}/reschedule-cascade",
            R"({"scheduled_date":"2030-03-06","mode":"<script>"})", "mode" },
        BodyCase { "BatchMovedToAnotherCrew", "PATCH", "/activities/batch/reschedule",
            R"({"updates":[{"id":"{activity}","scheduled_date":"2030-03-07",)"
            R"("scheduled_time":"08:00","assigned_to":null}],"force_schedule":true})",
            nullptr },
        BodyCase { "BatchOfNumbers", "PATCH", "/activities/batch/reschedule",
            R"({"updates":[1,2]})", "updates.0" },
        BodyCase {
            "BulkDeleteOfAll", "POST", "/activities/bulk-delete", R"({"ids":"all"})", "ids" },
        BodyCase {
            "NotesAsANumber", "PATCH", "/activities/{activity}/notes", R"({"notes":5})", "notes" },
        BodyCase { "ChecklistItemOfNoPhase", "POST", "/activities/{activity}/checklist/items",
            R"({"title":"Level","phase":"never"})", "phase" },
        BodyCase { "ChecklistTickNoteAsAList", "POST", "/checklist-items/{item}/toggle",
            R"({"note":["Scratch"]})", "note" },
        BodyCase { "SignOffAnsweredMaybe", "POST", "/install-sign-offs/{signoff}/sign",
            R"({"acceptance_type":"maybe","name":"Al","signature":"data:image/png;base64,AA"})",
            "acceptance_type" },
        BodyCase { "SignOffStateAsATestSeedsIt", "PUT", "/install-sign-offs/{signoff}",
            R"({"is_accepted":true,"status":"rejected","rejection_reason":"Porta riscada"})",
            nullptr },
        BodyCase { "SignOffOfNoStatus", "PUT", "/install-sign-offs/{signoff}",
            R"({"status":"lost"})", "status" },
        BodyCase { "SignOffAcceptedInWords", "PUT", "/install-sign-offs/{signoff}",
            R"({"is_accepted":"yes"})", "is_accepted" },
        BodyCase { "SignOffSignatureWrittenPlainly", "PUT", "/install-sign-offs/{signoff}",
            R"({"signature":"data:image/png;base64,AA"})", "signature" },
        BodyCase { "ActivityTypeOfTheCompanysOwn", "POST", "/company-activity-types",
            R"({"name":"Verificação da obra","color_hex":"#7B1FA2",)"
            R"("sort_order":2,"is_active":true,"default_duration_minutes":90})",
            nullptr },
        BodyCase { "ActivityTypeGivenItsKey", "POST", "/company-activity-types",
            R"({"key":"site_check","name":"Site check"})", "key" },
        BodyCase { "ActivityTypeOrderedBelowZero", "POST", "/company-activity-types",
            R"({"name":"Site check","sort_order":-1})", "sort_order" },
        BodyCase { "ActivityTypeActiveAsText", "POST", "/company-activity-types",
            R"({"name":"Site check","is_active":"true"})", "is_active" },
        BodyCase { "TaskOfTheOwnerOnAProject", "POST", "/tasks",
            R"({"title":"Order hinges","priority":"high","due_date":"2030-03-02",)"
            R"("project_id":"{project}","assigned_to":"{me}","status":"pending"})",
            nullptr },
        BodyCase { "TaskHeldByTrue", "POST", "/tasks", R"({"title":"Call","assigned_to":true})",
            "assigned_to" },
        BodyCase { "TaskTitleAsAnObject", "POST", "/tasks", R"({"title":{}})", "title" },
        BodyCase { "TaskPhotosOfNumbers", "POST", "/tasks", R"({"title":"Call","photos":[1]})",
            "photos.0" },
        BodyCase { "TaskFinished", "PATCH", "/tasks/{task}", R"({"status":"finished"})", "status" },
        BodyCase { "CommentMentioningEveryone", "POST", "/tasks/{task}/comments",
            R"({"body":"@all look","mentioned_user_ids":"all"})", "mentioned_user_ids" },
        BodyCase { "ReminderMovedToFivePastNine", "PUT", "/reminders/{reminder}",
            R"({"title":"Call Ann","message":"Deadline soon","remind_date":"2030-03-01",)"
            R"("remind_time":"09:05","channels":["push","email"]})",
            nullptr },
        BodyCase { "ReminderByText", "PUT", "/reminders/{reminder}",
            R"({"title":"Call","message":"Soon","remind_date":"2030-03-01","channels":["sms"]})",
            "channels.0" },
        BodyCase { "ReminderTimeAsANumber", "PUT", "/reminders/{reminder}",
            R"({"title":"Call","message":"Soon","remind_date":"2030-03-01","remind_time":905,)"
            R"("channels":["push"]})",
            "remind_time" },
        BodyCase { "ReminderDoneInWords", "POST", "/reminders",
            R"({"title":"Call","is_completed":"true"})", "is_completed" },
        BodyCase { "RouteOfTheCrewFromTheShop", "POST", "/daily-routes",
            R"({"route_date":"2030-03-04","crew_user_ids":["{me}"],"start_latitude":-23.55,)"
            R"("start_longitude":-46.63,"return_to_start":true,"name":"Morning"})",
            nullptr },
        BodyCase { "RouteStartInWords", "POST", "/daily-routes",
            R"({"route_date":"2030-03-04","start_latitude":"north"})", "start_latitude" },
        BodyCase { "RouteCrewOfObjects", "POST", "/daily-routes",
            R"({"route_date":"2030-03-04","crew_user_ids":[{}]})", "crew_user_ids.0" },
        BodyCase {
            "RouteRenamedAsANumber", "PATCH", "/daily-routes/{route}", R"({"name":5})", "name" },
        BodyCase { "StopCompletedWithItsSignOffLeftForLater", "POST",
            "/daily-routes/{route}/stops/{stop}/complete", R"({"skip_sign_off":true})", nullptr },
        BodyCase { "StopSkippedForAReasonOfAnotherKind", "POST",
            "/daily-routes/{route}/stops/{stop}/skip", R"({"reason":{"why":"rain"}})", "reason" }),
    backendtest::bodyCaseName);

} // namespace calendarbodiestest
