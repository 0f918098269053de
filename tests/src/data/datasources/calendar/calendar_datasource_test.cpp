/*
 * Drives CalendarDatasource against a scripted HTTP server and checks both directions: the request
 * a call puts on the wire, and the value or exception its caller gets from a given reply. Most
 * suites are tables, where a case holds a lambda that starts one call, the test scripts the
 * server, awaitTask runs the coroutine, and the recorded request or the result is compared with
 * the row. Replies have to be scripted before the call is awaited. The path builder suite runs
 * without a server, and the last test ties it back to the data source by checking that a refused
 * id leaves no request behind.
 */
#include "data/datasources/calendar/calendar_datasource.h"

#include "core/errors/app_exception.h"
#include "core/utils/json/json_failures.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/calendar/calendar_api.h"
#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/activity_internal_note.h"
#include "data/models/calendar/activity_photo.h"
#include "data/models/calendar/cascade_plan.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/models/quotes/order.h"

#include "../../../core/network/network_fixture.h"
#include "../../datasources/datasource_probe.h"

#include "support/case_call.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace calendardatasourcetest {

// These two keys are enough for an activity to be read: the "list" reply below holds two copies
// and expects two activities. Cases that need more fields copy it and add them.
const Json kActivity { { "id", "a1" }, { "company_id", "c1" } };

// The base class is constructed before the members, so its client already exists when datasource
// is initialised from it.
class CalendarDatasourceTest : public nettest::SharedClientTest {
protected:
    CalendarDatasource datasource { client };

    // Adds the version prefix, so that cases name paths as the data source's own builders return
    // them. The script is keyed by method and path alone; query values such as paginate=false are
    // not part of it.
    void answer(const QByteArray &method, const QString &path, int status, const Json &body)
    {
        server.script(method, u"/api/v1"_s + path, ScriptedReply::json(status, body));
    }

    // Checking the count makes a case fail when a call sends a second request, even if the first
    // one is right. It uses EXPECT_ because the ASSERT_ macros need a function that returns void.
    const testsupport::RecordedRequest &only()
    {
        EXPECT_EQ(server.requests().size(), 1);
        return server.requests().first();
    }
};

// How a request carries its body.
enum class Sent { Nothing, Json, Form };

// One row of the request table, filled by position. The last three members have defaults, so a
// request without a body ends its row after the query, while a form row has to pass nullptr for
// body to get to fields.
struct ShapeCase {
    const char *name;
    // Takes the data source as an argument because the table is built before any fixture object
    // exists. Every call is brought to Task<>, so operations with different results fit in one
    // table.
    testsupport::CaseCall<QCoro::Task<>(CalendarDatasource &)> call;
    QByteArray method;
    QString path;
    QString query; // decoded
    Sent sent = Sent::Nothing;
    Json body = nullptr; // the exact JSON body, keys in order
    QList<std::pair<QString, QString>> fields = {}; // form parts: name and content or file name
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const ShapeCase &value, std::ostream *out)
{
    *out << value.name;
}

// Drops both the result and any exception of a call. The shape test gives every operation the same
// reply, which need not fit what the operation reads, and a reading error after the request was
// sent must not fail the case. A call that throws before sending is still noticed, through the
// request count in only(). The task is taken by value so that the coroutine frame owns it after
// the lambda that made it has returned.
template <typename T> QCoro::Task<> ignoring(QCoro::Task<T> task)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &) {
        // Only the request matters here.
        co_return;
    }
}

class CalendarRequestShape : public CalendarDatasourceTest,
                             public testing::WithParamInterface<ShapeCase> { };

// Runs one call to its end, then compares method, path, decoded query and body with the row. The
// body check depends on sent, so a body where none is expected fails as well as a wrong one.
TEST_P(CalendarRequestShape, SendsTheAgreedRequest)
{
    const ShapeCase &c = GetParam();
    // One reply serves the whole table. It is a single activity under data, the shape that the
    // operations returning one activity read.
    dstest::answerEverything(server, { { "data", kActivity } });
    awaitTask(c.call(datasource));

    const auto &request = only();
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.path, u"/api/v1"_s + c.path);
    EXPECT_EQ(dstest::decodedQuery(request), c.query);
    switch (c.sent) {
    case Sent::Nothing:
        // The body is streamed into the message, so a failure shows what was sent instead of only
        // "false".
        EXPECT_TRUE(request.body.isEmpty()) << request.body.toStdString();
        break;
    case Sent::Json:
        EXPECT_EQ(request.json(), c.body);
        EXPECT_EQ(dstest::bodyKeys(request).size(), c.body.size());
        {
            // The key names are compared as a sequence, so the right values in another order still
            // fail. For the signature case the sequence is signature, customer_name. This works
            // because ordered_json keeps keys in the order they were written; plain nlohmann::json
            // would sort them.
            std::vector<std::string> expectedKeys;
            for (const auto &[key, value] : c.body.items())
                expectedKeys.push_back(key);
            EXPECT_EQ(dstest::bodyKeys(request), expectedKeys);
        }
        break;
    case Sent::Form: {
        // Flattens each part to a name and one text: the file name if the part has one, else its
        // content. The bytes of a file are therefore not compared. Order and repeated names do
        // count, which the two attachments[] parts of createNoteWithFiles rely on.
        QList<std::pair<QString, QString>> parts;
        for (const auto &part : request.parts)
            parts.append({ part.name,
                part.fileName.isEmpty() ? QString::fromUtf8(part.data) : part.fileName });
        EXPECT_EQ(parts, c.fields);
        break;
    }
    }
}

// Gives a braced list the type QStringList at the call. ids({}) is a list that is present but
// empty, which is a different input from leaving the argument out.
QStringList ids(std::initializer_list<QString> values)
{
    return QStringList(values);
}

// The last argument turns each case name into part of the test name, so names have to be unique in
// the table and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Operations, CalendarRequestShape,
    testing::Values(
        ShapeCase { "calendarWithoutFilters",
            [](CalendarDatasource &r) {
                return ignoring(r.getCalendar(u"2025-03-01"_s, u"2025-03-31"_s));
            },
            "GET", u"/activities/calendar"_s, u"start_date=2025-03-01&end_date=2025-03-31"_s },
        ShapeCase { "calendarEmptyListsNotSent",
            [](CalendarDatasource &r) {
                // Empty lists must give the same query as no lists at all. Sending assigned_to=
                // with no value would be a different request.
                return ignoring(
                    r.getCalendar(u"2025-03-01"_s, u"2025-03-31"_s, ids({}), ids({})));
            },
            "GET", u"/activities/calendar"_s, u"start_date=2025-03-01&end_date=2025-03-31"_s },
        ShapeCase { "calendarListsJoined",
            [](CalendarDatasource &r) {
                // Several ids become one parameter joined by commas, so 4 and 7 arrive as
                // assigned_to=4,7. The comparison uses the decoded query, so it does not matter
                // whether the comma is percent-encoded on the wire.
                return ignoring(r.getCalendar(u"2025-03-01"_s, u"2025-03-31"_s,
                    ids({ u"4"_s, u"7"_s }), ids({ u"9"_s })));
            },
            "GET", u"/activities/calendar"_s,
            u"start_date=2025-03-01&end_date=2025-03-31&assigned_to=4,7&salesperson_id=9"_s },
        ShapeCase { "activitiesDefault",
            [](CalendarDatasource &r) { return ignoring(r.getActivities()); }, "GET",
            u"/activities"_s, u"paginate=false"_s },
        ShapeCase { "activitiesEmptySalespeople",
            [](CalendarDatasource &r) {
                // An empty list of salespeople is dropped, but paginate=false stays: it is sent
                // even when the caller sets nothing.
                return ignoring(r.getActivities({ .salespersonIds = QStringList {} }));
            },
            "GET", u"/activities"_s, u"paginate=false"_s },
        ShapeCase { "activitiesEverything",
            [](CalendarDatasource &r) {
                // Sets every filter used in this table to pin names and order. The empty q is sent
                // as "q=", so an empty text counts as given, unlike an empty list. Designated
                // initialisers must follow the order in which the members are declared.
                return ignoring(r.getActivities({ .type = u"install"_s,
                    .assignedTo = u"5"_s,
                    .salespersonIds = ids({ u"1"_s, u"2"_s }),
                    .projectId = u"p1"_s,
                    .clientId = u"c1"_s,
                    .accountId = u"ac1"_s,
                    .q = u""_s,
                    .perPage = 50,
                    .paginate = true }));
            },
            "GET", u"/activities"_s,
            u"type=install&assigned_to=5&salesperson_id=1,2&project_id=p1&client_id=c1"
            u"&account_id=ac1&q=&per_page=50&paginate=true"_s },
        ShapeCase { "schedule",
            [](CalendarDatasource &r) {
                return ignoring(r.getSchedule(u"2025-03-03"_s, u"2025-03-09"_s));
            },
            "GET", u"/activities/schedule"_s, u"start_date=2025-03-03&end_date=2025-03-09"_s },
        ShapeCase { "projectPhotos",
            [](CalendarDatasource &r) { return ignoring(r.getProjectActivityPhotos(u"p1"_s)); },
            "GET", u"/projects/p1/activity-photos"_s, u""_s },
        ShapeCase { "order", [](CalendarDatasource &r) { return ignoring(r.getOrder(u"o1"_s)); },
            "GET", u"/orders/o1"_s, u""_s },
        ShapeCase { "createSendsTheFieldsUnchanged",
            [](CalendarDatasource &r) {
                // The map goes out as it came in: the null scheduled_date must stay in the body as
                // null and not be left out.
                return ignoring(r.createActivity(
                    { { "type", "install" }, { "force", true }, { "scheduled_date", nullptr } }));
            },
            "POST", u"/activities"_s, u""_s, Sent::Json,
            { { "type", "install" }, { "force", true }, { "scheduled_date", nullptr } } },
        ShapeCase { "batchReschedule",
            [](CalendarDatasource &r) {
                // The caller passes the bare array and the data source wraps it under updates.
                // Json::array is spelled out because nlohmann otherwise decides from the braces
                // whether a list is an array or an object.
                return ignoring(r.batchReschedule(
                    Json::array({ { { "id", "a1" }, { "assigned_to", nullptr } } })));
            },
            "PATCH", u"/activities/batch/reschedule"_s, u""_s, Sent::Json,
            { { "updates", Json::array({ { { "id", "a1" }, { "assigned_to", nullptr } } }) } } },
        ShapeCase { "actionWithoutBody",
            [](CalendarDatasource &r) {
                // A null Json means no body at all. This call already returns Task<> and is not
                // wrapped in ignoring, so an exception from it fails the case.
                return r.postActivityAction(u"a1"_s, u"travel"_s, Json());
            },
            "POST", u"/activities/a1/travel"_s, u""_s },
        ShapeCase { "actionWithBody",
            [](CalendarDatasource &r) {
                // A longitude of 0.0 is a real value and must be sent, not taken for a missing
                // one.
                return r.postActivityAction(
                    u"a1"_s, u"check-in"_s, Json { { "latitude", -23.5 }, { "longitude", 0.0 } });
            },
            "POST", u"/activities/a1/check-in"_s, u""_s, Sent::Json,
            { { "latitude", -23.5 }, { "longitude", 0.0 } } },
        ShapeCase { "signature",
            [](CalendarDatasource &r) {
                // The arguments are activity, customer name and signature, but the body puts the
                // signature first. An empty customer name is still sent, as an empty text.
                return ignoring(r.saveSignature(u"a1"_s, u""_s, u"iVBORw0"_s));
            },
            "POST", u"/activities/a1/signature"_s, u""_s, Sent::Json,
            { { "signature", "iVBORw0" }, { "customer_name", "" } } },
        ShapeCase { "cascadeDryRun",
            [](CalendarDatasource &r) {
                // With no time and no picks given, scheduled_time and include_confirmed_ids are
                // absent from the body, not null or empty.
                return ignoring(r.rescheduleCascade(u"a1"_s,
                    { .newDate = u"2025-04-02"_s, .mode = u"preserve_gaps"_s, .dryRun = true }));
            },
            "POST", u"/activities/a1/reschedule-cascade"_s, u""_s, Sent::Json,
            { { "scheduled_date", "2025-04-02" }, { "mode", "preserve_gaps" },
                { "dry_run", true } } },
        ShapeCase { "cascadeApplyWithoutPicks",
            [](CalendarDatasource &r) {
                // A given time adds scheduled_time between the date and the mode. Applying without
                // picks still leaves include_confirmed_ids out, even though dry_run is now false.
                return ignoring(r.rescheduleCascade(u"a1"_s,
                    { .newDate = u"2025-04-02"_s,
                        .newTime = u"08:30"_s,
                        .mode = u"recompute_workflow"_s,
                        .dryRun = false }));
            },
            "POST", u"/activities/a1/reschedule-cascade"_s, u""_s, Sent::Json,
            { { "scheduled_date", "2025-04-02" }, { "scheduled_time", "08:30" },
                { "mode", "recompute_workflow" }, { "dry_run", false } } },
        ShapeCase { "cascadeApplyWithPicks",
            [](CalendarDatasource &r) {
                // Only now does include_confirmed_ids appear, as the last key and in the order of
                // the picks.
                return ignoring(r.rescheduleCascade(u"a1"_s,
                    { .newDate = u"2025-04-02"_s,
                        .mode = u"preserve_gaps"_s,
                        .dryRun = false,
                        .includeConfirmedIds = ids({ u"a3"_s, u"a4"_s }) }));
            },
            "POST", u"/activities/a1/reschedule-cascade"_s, u""_s, Sent::Json,
            { { "scheduled_date", "2025-04-02" }, { "mode", "preserve_gaps" },
                { "dry_run", false }, { "include_confirmed_ids", { "a3", "a4" } } } },
        ShapeCase { "photos",
            [](CalendarDatasource &r) { return ignoring(r.getActivityPhotos(u"a1"_s)); }, "GET",
            u"/activities/a1/photos"_s, u""_s },
        ShapeCase { "uploadPhoto",
            [](CalendarDatasource &r) {
                // The type part comes before the file. The photo part is compared by its name,
                // sink.jpg, and not by the bytes "jpeg".
                return ignoring(
                    r.uploadActivityPhotoBytes(u"a1"_s, "jpeg", u"sink.jpg"_s, u"after"_s));
            },
            "POST", u"/activities/a1/photos"_s, u""_s, Sent::Form, nullptr,
            { { u"type"_s, u"after"_s }, { u"photo"_s, u"sink.jpg"_s } } },
        ShapeCase { "deletePhoto",
            [](CalendarDatasource &r) { return ignoring(r.deleteActivityPhoto(u"ph1"_s)); },
            "DELETE", u"/activity-photos/ph1"_s, u""_s },
        ShapeCase { "checklist",
            [](CalendarDatasource &r) { return ignoring(r.getActivityChecklist(u"a1"_s)); },
            "GET", u"/activities/a1/checklist"_s, u""_s },
        ShapeCase { "addChecklistItem",
            [](CalendarDatasource &r) {
                // Only the title is given; the three flags default to false and are sent all the
                // same.
                return ignoring(r.addChecklistItem(u"a1"_s, u"Level base"_s));
            },
            "POST", u"/activities/a1/checklist/items"_s, u""_s, Sent::Json,
            { { "title", "Level base" }, { "is_required", false }, { "requires_photo", false },
                { "requires_note", false } } },
        ShapeCase { "toggleWithoutNoteSendsAnEmptyObject",
            [](CalendarDatasource &r) {
                // Without a note the body is the object {}, not an empty body, hence Sent::Json
                // with no keys instead of Sent::Nothing.
                return ignoring(r.toggleChecklistItemCompletion(u"i1"_s));
            },
            "POST", u"/checklist-items/i1/toggle"_s, u""_s, Sent::Json, Json::object() },
        ShapeCase { "toggleWithNote",
            [](CalendarDatasource &r) {
                // An empty note is still a note: the key is sent with an empty text, in contrast
                // to the call without the argument.
                return ignoring(r.toggleChecklistItemCompletion(u"i1"_s, u""_s));
            },
            "POST", u"/checklist-items/i1/toggle"_s, u""_s, Sent::Json, { { "note", "" } } },
        ShapeCase { "listNotes",
            [](CalendarDatasource &r) { return ignoring(r.listInternalNotes(u"a1"_s)); }, "GET",
            u"/activities/a1/internal-notes"_s, u""_s },
        ShapeCase { "createNoteEmpty",
            [](CalendarDatasource &r) {
                // With neither text nor files the form has no parts. Creating drops an empty text,
                // while updating, further down, sends it.
                return ignoring(r.createInternalNote(u"a1"_s, {}, u""_s));
            },
            "POST", u"/activities/a1/internal-notes"_s, u""_s, Sent::Form, nullptr, {} },
        ShapeCase { "createNoteWithFiles",
            [](CalendarDatasource &r) {
                // Every file uses the same part name, attachments[], in the order given and after
                // the text.
                return ignoring(r.createInternalNote(u"a1"_s,
                    { { "pdf", u"plan.pdf"_s }, { "png", u"wall.png"_s } }, u"See plan"_s));
            },
            "POST", u"/activities/a1/internal-notes"_s, u""_s, Sent::Form, nullptr,
            { { u"body"_s, u"See plan"_s }, { u"attachments[]"_s, u"plan.pdf"_s },
                { u"attachments[]"_s, u"wall.png"_s } } },
        ShapeCase { "updateNoteWithoutBody",
            [](CalendarDatasource &r) {
                // The edit travels as a POST whose first part, _method, names PATCH. With nullopt
                // there is no body part, so the request says nothing about the text.
                return ignoring(r.updateInternalNote(u"a1"_s, u"n1"_s, std::nullopt));
            },
            "POST", u"/activities/a1/internal-notes/n1"_s, u""_s, Sent::Form, nullptr,
            { { u"_method"_s, u"PATCH"_s } } },
        ShapeCase { "updateNoteToEmpty",
            [](CalendarDatasource &r) {
                // An empty text is sent as an empty body part, which keeps "make it empty" apart
                // from the nullopt case above.
                return ignoring(r.updateInternalNote(u"a1"_s, u"n1"_s, u""_s));
            },
            "POST", u"/activities/a1/internal-notes/n1"_s, u""_s, Sent::Form, nullptr,
            { { u"_method"_s, u"PATCH"_s }, { u"body"_s, u""_s } } },
        ShapeCase { "deleteNote",
            [](CalendarDatasource &r) {
                return ignoring(r.deleteInternalNote(u"a1"_s, u"n1"_s));
            },
            "DELETE", u"/activities/a1/internal-notes/n1"_s, u""_s }),
    [](const auto &info) { return std::string(info.param.name); });

// Used where only the number of photos or items matters; the tests below never look at the fields.
const Json kPhoto { { "id", "ph1" }, { "activity_id", "a1" }, { "type", "after" },
    { "path", "p/1.jpg" } };
const Json kItem { { "id", "i1" }, { "activity_id", "a1" }, { "title", "Level" } };

struct ListReply {
    const char *name;
    Json body;
    qsizetype activities; // -1: a type failure
};

void PrintTo(const ListReply &value, std::ostream *out)
{
    *out << value.name;
}

class ActivityListReply : public CalendarDatasourceTest,
                          public testing::WithParamInterface<ListReply> { };

// Covers how tolerant the reading of getActivities is. A negative count marks replies that must
// throw, and that branch returns early because there is no list to measure.
TEST_P(ActivityListReply, ReadsTheListWhereverTheBackendPutsIt)
{
    answer("GET", u"/activities"_s, 200, GetParam().body);
    if (GetParam().activities < 0) {
        EXPECT_THROW(awaitTask(datasource.getActivities()), JsonReadError);
        return;
    }
    EXPECT_EQ(awaitTask(datasource.getActivities()).size(), GetParam().activities);
}

// The list may be in data or, for a paged reply, in data.data: "paged" holds one activity there
// and gives 1. A data that is missing, null, a number or an object without an inner list reads as
// an empty list. An inner data that is not a list, an element that is not an object, or a body
// that is not an object must throw, so that damaged replies do not pass for empty ones.
INSTANTIATE_TEST_SUITE_P(Replies, ActivityListReply,
    testing::Values(ListReply { "list", { { "data", { kActivity, kActivity } } }, 2 },
        ListReply { "paged", { { "data", { { "data", { kActivity } } } } }, 1 },
        ListReply { "noData", Json::object(), 0 },
        ListReply { "nullData", { { "data", nullptr } }, 0 },
        ListReply { "numberData", { { "data", 3 } }, 0 },
        ListReply { "objectWithoutList", { { "data", { { "total", 4 } } } }, 0 },
        ListReply { "pagedListNotAList", { { "data", { { "data", "x" } } } }, -1 },
        ListReply { "elementNotAnObject", { { "data", { kActivity, 1 } } }, -1 },
        ListReply { "bodyNotAnObject", Json::array({ kActivity }), -1 }),
    [](const auto &info) { return std::string(info.param.name); });

// Goes through saveSignature because its reply is a single activity. The text "90" must become 90,
// and " 12 " must lose its spaces and become 12.
TEST_F(CalendarDatasourceTest, NumbersSentAsTextsReachTheActivityAsNumbers)
{
    Json activity = kActivity;
    activity["duration_minutes"] = "90";
    activity["assigned_to"] = " 12 ";
    answer("POST", u"/activities/a1/signature"_s, 200, { { "data", activity } });

    const ScheduledActivity signedOff
        = awaitTask(datasource.saveSignature(u"a1"_s, u"Rita"_s, u"iVBORw0"_s));

    EXPECT_EQ(signedOff.durationMinutes, 90);
    EXPECT_EQ(signedOff.assignedTo, 12);
}

// A group is kept when its value is a list, even an empty one. Here during is null and count is a
// number, so both are left out, and before, after and arrival remain with 1, 0 and 2 photos.
TEST_F(CalendarDatasourceTest, PhotoGroupsKeepTheirOrderAndEmptyGroups)
{
    answer("GET", u"/activities/a1/photos"_s, 200,
        { { "data",
            { { "before", { kPhoto } }, { "during", nullptr }, { "after", Json::array() },
                { "count", 1 }, { "arrival", { kPhoto, kPhoto } } } } });

    const ActivityPhotoGroups groups = awaitTask(datasource.getActivityPhotos(u"a1"_s));

    // Collected into a list of pairs so that the comparison covers the order of the groups as well
    // as their sizes.
    QList<std::pair<QString, qsizetype>> sizes;
    for (const auto &[group, photos] : groups)
        sizes.append({ group, photos.size() });
    EXPECT_EQ(sizes,
        (QList<std::pair<QString, qsizetype>> {
            { u"before"_s, 1 }, { u"after"_s, 0 }, { u"arrival"_s, 2 } }));
}

// data is what the reply holds under its data key; phases are the names expected back, in reply
// order.
struct ChecklistReply {
    const char *name;
    Json data;
    QStringList phases;
};

void PrintTo(const ChecklistReply &value, std::ostream *out)
{
    *out << value.name;
}

class ActivityChecklistReply : public CalendarDatasourceTest,
                               public testing::WithParamInterface<ChecklistReply> { };

TEST_P(ActivityChecklistReply, KeepsOnlyPhasesWithItems)
{
    answer("GET", u"/activities/a1/checklist"_s, 200, { { "data", GetParam().data } });

    QStringList phases;
    for (const auto &[phase, items] : awaitTask(datasource.getActivityChecklist(u"a1"_s)))
        phases.append(phase);
    EXPECT_EQ(phases, GetParam().phases);
}

// In the first reply pre is an empty list and during is a text, so only post and arrival are left,
// in that order. Unlike photo groups, a phase with an empty list is dropped. Items missing, or a
// list where an object is expected, give no phases and no exception.
INSTANTIATE_TEST_SUITE_P(Replies, ActivityChecklistReply,
    testing::Values(ChecklistReply { "phasesInReplyOrder",
                        { { "items",
                            { { "post", { kItem } }, { "pre", Json::array() }, { "during", "none" },
                                { "arrival", { kItem, kItem } } } } },
                        { u"post"_s, u"arrival"_s } },
        ChecklistReply { "noItems", Json::object(), {} },
        ChecklistReply { "itemsAList", { { "items", { kItem } } }, {} }),
    [](const auto &info) { return std::string(info.param.name); });

// Uses two projects so that each reply has a path of its own. The first reply has no data key and
// must read as empty; in the second, an entry without photos still makes a group.
TEST_F(CalendarDatasourceTest, ProjectPhotosWithoutDataAreEmpty)
{
    answer("GET", u"/projects/p1/activity-photos"_s, 200, { { "total", 0 } });
    EXPECT_TRUE(awaitTask(datasource.getProjectActivityPhotos(u"p1"_s)).isEmpty());

    answer("GET", u"/projects/p2/activity-photos"_s, 200,
        { { "data", { { { "activity_id", "a1" }, { "type", "install" } } } } });
    const auto groups = awaitTask(datasource.getProjectActivityPhotos(u"p2"_s));
    // An ASSERT_, because first() on an empty list is not allowed.
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.first().activityId, u"a1"_s);
}

// The numeric id 42 has to arrive as the text "42". The skipped entries are split by is_confirmed:
// a3 carries the boolean true and awaits confirmation, while a4 carries the text "true", which
// does not count as confirmed, and ends up among the locked ones.
TEST_F(CalendarDatasourceTest, CascadePlanIsReadFromData)
{
    answer("POST", u"/activities/a1/reschedule-cascade"_s, 200,
        { { "data",
            { { "changes", { { { "id", 42 }, { "new_date", "2025-04-09" } } } },
                { "skipped",
                    { { { "id", "a3" }, { "is_confirmed", true } },
                        { { "id", "a4" }, { "is_confirmed", "true" } } } } } } });

    const CascadePlan plan = awaitTask(datasource.rescheduleCascade(
        u"a1"_s, { .newDate = u"2025-04-02"_s, .mode = u"preserve_gaps"_s }));

    ASSERT_EQ(plan.changes.size(), 1);
    EXPECT_EQ(plan.changes.first().id, u"42"_s);
    ASSERT_EQ(plan.confirmedAwaiting().size(), 1);
    EXPECT_EQ(plan.confirmedAwaiting().first().id, u"a3"_s);
    ASSERT_EQ(plan.locked().size(), 1);
    EXPECT_EQ(plan.locked().first().id, u"a4"_s);
}

// One row of the failure table: the scripted reply, the call that meets it, and which of the two
// kinds of exception must come out.
struct FailureCase {
    const char *name;
    QByteArray method;
    QString path;
    int status;
    Json body;
    testsupport::CaseCall<QCoro::Task<>(CalendarDatasource &)> call;
    bool transport; // else a type failure of the reading
};

void PrintTo(const FailureCase &value, std::ostream *out)
{
    *out << value.name;
}

// The counterpart of ignoring: it drops the result but lets exceptions through. With ignoring in
// its place no exception would reach EXPECT_THROW and every failure case would fail.
template <typename T> QCoro::Task<> dropping(QCoro::Task<T> task)
{
    co_await std::move(task);
}

class CalendarFailure : public CalendarDatasourceTest,
                        public testing::WithParamInterface<FailureCase> { };

// The data source must not translate errors: an HTTP error status stays an http::Failure, and a
// 200 reply of the wrong shape stays a JsonReadError.
TEST_P(CalendarFailure, ReachesTheCallerUnchanged)
{
    const FailureCase &c = GetParam();
    answer(c.method, c.path, c.status, c.body);
    if (c.transport)
        EXPECT_THROW(awaitTask(c.call(datasource)), http::Failure);
    else
        EXPECT_THROW(awaitTask(c.call(datasource)), JsonReadError);
}

INSTANTIATE_TEST_SUITE_P(Failures, CalendarFailure,
    testing::Values(
        FailureCase { "serverError", "GET", u"/activities/calendar"_s, 500, Json::object(),
            [](CalendarDatasource &r) {
                return dropping(r.getCalendar(u"2025-03-01"_s, u"2025-03-02"_s));
            },
            true },
        FailureCase { "notFoundOnDelete", "DELETE", u"/activity-photos/ph1"_s, 404,
            { { "message", "gone" } },
            [](CalendarDatasource &r) { return dropping(r.deleteActivityPhoto(u"ph1"_s)); }, true },
        FailureCase { "calendarBodyAList", "GET", u"/activities/calendar"_s, 200, Json::array(),
            [](CalendarDatasource &r) {
                // The status is 200, so the transport succeeds and the failure can only come from
                // reading a list where an object is expected.
                return dropping(r.getCalendar(u"2025-03-01"_s, u"2025-03-02"_s));
            },
            false },
        FailureCase { "signatureWithoutData", "POST", u"/activities/a1/signature"_s, 200,
            { { "success", true } },
            [](CalendarDatasource &r) {
                // The caller is promised an activity, so a reply that reports success without data
                // cannot be read as one and has to throw.
                return dropping(r.saveSignature(u"a1"_s, u"Rita"_s, u"iVBORw0"_s));
            },
            false },
        FailureCase { "orderDataAList", "GET", u"/orders/o1"_s, 200, { { "data", Json::array() } },
            [](CalendarDatasource &r) { return dropping(r.getOrder(u"o1"_s)); }, false },
        FailureCase { "notesDataMissing", "GET", u"/activities/a1/internal-notes"_s, 200,
            Json::object(),
            [](CalendarDatasource &r) { return dropping(r.listInternalNotes(u"a1"_s)); }, false },
        FailureCase { "noteElementNotAnObject", "GET", u"/activities/a1/internal-notes"_s, 200,
            { { "data", { "n1" } } },
            [](CalendarDatasource &r) { return dropping(r.listInternalNotes(u"a1"_s)); }, false },
        FailureCase { "photosDataAList", "GET", u"/activities/a1/photos"_s, 200,
            { { "data", Json::array() } },
            [](CalendarDatasource &r) { return dropping(r.getActivityPhotos(u"a1"_s)); }, false },
        FailureCase { "cascadeDataAList", "POST", u"/activities/a1/reschedule-cascade"_s, 200,
            { { "data", Json::array() } },
            [](CalendarDatasource &r) {
                return dropping(r.rescheduleCascade(u"a1"_s, { .newDate = u"2025-04-02"_s }));
            },
            false },
        FailureCase { "cascadeChangesNotAList", "POST", u"/activities/a1/reschedule-cascade"_s, 200,
            { { "data", { { "changes", { { "id", "a2" } } } } } },
            [](CalendarDatasource &r) {
                // The braces around id and a2 form a single pair with a text in front, which
                // nlohmann reads as an object, so changes arrives as an object instead of a list.
                return dropping(r.rescheduleCascade(u"a1"_s, { .newDate = u"2025-04-02"_s }));
            },
            false }),
    [](const auto &info) { return std::string(info.param.name); });

// The warnings of a 422 are only of use to the caller if the whole reply body survives, so the
// exception must still be the http::Failure that holds it.
TEST_F(CalendarDatasourceTest, ScheduleWarningsOfACreateStayOnTheTransportFailure)
{
    const Json warnings { { "message", "Conflicts" },
        { "warnings", { { { "type", "overlap" }, { "activity_id", "a9" } } } } };
    answer("POST", u"/activities"_s, 422, warnings);

    try {
        // AppException is caught first, so a mapped failure gets a message of its own instead of
        // an unexplained exception. FAIL() returns from the test and does not throw, so the
        // handlers cannot catch it.
        awaitTask(datasource.createActivity({ { "type", "install" } }));
        FAIL() << "the create succeeded";
    } catch (const AppException &) {
        FAIL() << "the failure was mapped";
    } catch (const http::Failure &failure) {
        // A transport failure need not carry a response, so this is checked before the response is
        // read.
        ASSERT_TRUE(failure.response());
        EXPECT_EQ(failure.response()->statusCode, 422);
        EXPECT_EQ(failure.response()->data, warnings);
    }
}

// Every path value of the data source goes through one builder; each keeps a value to one
// segment or refuses it.
struct BuilderCase {
    const char *name;
    testsupport::CaseCall<QString(const QString &)> build;
    QString pattern; // {} stands for the encoded value
};

void PrintTo(const BuilderCase &value, std::ostream *out)
{
    *out << value.name;
}

class CalendarPathValue : public testing::TestWithParam<BuilderCase> { };

// Runs every value through one builder and expects either the pattern with the encoded value in
// place or an AppException.
TEST_P(CalendarPathValue, IsOneSegmentOrRefused)
{
    // A slash is encoded, so "../x" becomes the single segment "..%2Fx", while ".." alone has
    // nothing to encode and is refused. The percent sign is encoded too: "%2e" becomes "%252e" and
    // decodes back to the text "%2e", not to a dot. The empty text and the word "null" are
    // refused, and letters outside ASCII are encoded as their UTF-8 bytes.
    const struct {
        QString value;
        QString segment; // empty: refused
    } values[] = { { u"../x"_s, u"..%2Fx"_s }, { u"a/b"_s, u"a%2Fb"_s }, { u"?x"_s, u"%3Fx"_s },
        { u"#"_s, u"%23"_s }, { u"%2e"_s, u"%252e"_s }, { u""_s, u""_s }, { u"null"_s, u""_s },
        { u".."_s, u""_s }, { u"a\u00e7\u00e3o"_s, u"a%C3%A7%C3%A3o"_s } };
    for (const auto &[value, segment] : values) {
        SCOPED_TRACE(value.toStdString());
        // QString::replace changes the string it is called on, so the expected path is built on a
        // copy of the pattern.
        if (segment.isEmpty())
            EXPECT_THROW(GetParam().build(value), AppException);
        else
            EXPECT_EQ(
                GetParam().build(value), QString(GetParam().pattern).replace(u"{}"_s, segment));
    }
}

// A note path takes two ids, so it has two rows, each varying one position while the other stays
// fixed. A builder that checked only its first value would fail the "note" row.
INSTANTIATE_TEST_SUITE_P(Builders, CalendarPathValue,
    testing::Values(
        BuilderCase { "activityAction",
            [](const QString &id) { return calendarapi::activityStep.path(id, u"check-in"_s); },
            u"/activities/{}/check-in"_s },
        BuilderCase { "noteOfActivity",
            [](const QString &id) { return calendarapi::activityInternalNote.path(id, u"n1"_s); },
            u"/activities/{}/internal-notes/n1"_s },
        BuilderCase { "note",
            [](const QString &id) { return calendarapi::activityInternalNote.path(u"a1"_s, id); },
            u"/activities/a1/internal-notes/{}"_s },
        BuilderCase { "photo",
            [](const QString &id) { return calendarapi::activityPhotoById.path(id); },
            u"/activity-photos/{}"_s },
        BuilderCase { "checklistItem",
            [](const QString &id) { return calendarapi::checklistItemToggle.path(id); },
            u"/checklist-items/{}/toggle"_s },
        BuilderCase { "projectPhotos",
            [](const QString &id) { return calendarapi::projectActivityPhotos.path(id); },
            u"/projects/{}/activity-photos"_s },
        BuilderCase { "order", [](const QString &id) { return ApiConstants::orderById(id); },
            u"/orders/{}"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CalendarDatasourceTest, ARefusedIdSendsNothing)
{
    // With a reply ready, a request sent by mistake would be answered and recorded, and the last
    // check would catch it.
    dstest::answerEverything(server, { { "data", kActivity } });
    for (const QString &id : { u""_s, u"null"_s, u".."_s }) {
        EXPECT_THROW(
            awaitTask(datasource.postActivityAction(id, u"travel"_s, Json())), AppException);
        // The activity id is valid here and only the note id is refused, so the second position is
        // covered as well.
        EXPECT_THROW(awaitTask(datasource.deleteInternalNote(u"a1"_s, id)), AppException);
        EXPECT_THROW(awaitTask(datasource.toggleChecklistItemCompletion(id)), AppException);
        EXPECT_THROW(awaitTask(datasource.getOrder(id)), AppException);
        EXPECT_THROW(awaitTask(datasource.rescheduleCascade(id, { .newDate = u"2025-04-02"_s })),
            AppException);
    }
    // Refusing an id must happen while the path is built, before anything is sent; an exception
    // after the request would not be enough.
    EXPECT_TRUE(server.requests().isEmpty());
}

} // namespace calendardatasourcetest
