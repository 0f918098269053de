/*
 * Checks the project, project type and reminder datasources against a scripted server, from the
 * request a call sends to the result or exception a reply leads to. Most tests are tables: a case
 * holds a lambda that makes one datasource call, and a short test body runs it and compares.
 * Separate tables cover plain requests, multipart forms, malformed replies and ids placed in
 * paths, while single tests handle paging, action results, PDF bytes, logging and error status.
 * The lambdas are stored when the tables are built and run later, against the sources of the
 * running test.
 */
#include "../requests/request_case_fixture.h"

#include "core/errors/app_exception.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/utils/captured_log.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

namespace crmprojectstest {
namespace {

using crmtest::Json;
using crmtest::kProject;

using crmtest::Call;
using crmtest::PathCase;
using crmtest::RequestCase;
using crmtest::ShapeCase;

const Json kReminder = Json::parse(R"({"id":"r1","company_id":"co1","remindable_type":"Project",
    "remindable_id":"p1","type":"follow_up","remind_date":"2025-03-07","title":"Call",
    "message":"Call back"})");
const Json kProjectType = Json::parse(R"({"id":"t1","name":"Kitchen"})");
const Json kActivity = Json::parse(R"({"id":"n1","type":"note","title":"Note"})");

using crmtest::localMoment;

class CrmProjectRequests : public crmtest::CrmCaseTest<RequestCase> { };

// Serves both tables below. A case gives name, method, path and reply, then the call, the expected
// query pairs and, where one is expected, the body.
TEST_P(CrmProjectRequests, SendsTheDocumentedRequest)
{
    expectRequest(GetParam());
}

// nlohmann reads a braced list of pairs that start with a string as an object and other lists as
// arrays, so this is {"data":[]}.
const Json kEmptyList { { "data", Json::array() } };
const Json kProjectReply { { "project", kProject } };
// Stage moves and reorders answer with the project one level deeper, under data, than the reply
// above.
const Json kStageReply { { "data", { { "project", kProject } } } };

// Copies the options into the lambda because the case table outlives this function's argument. The
// stage reference is built from 4 and install; the expected bodies below carry only install, as
// stage.
Call stageChange(StageMoveOptions options)
{
    return [options](CrmTestSources &crm) {
        const StageChange change { .projectId = u"p1"_s,
            .stage = KanbanStageRef { u"4"_s, u"install"_s },
            .options = options };
        awaitTask(crm.projects.updateProjectStage(change));
    };
}

// Sets every option that the full stage body below expects. Two of the flags are false, which
// shows that a false is sent and an unset option is left out: with no options the body is just
// {"stage":"install"}.
StageMoveOptions everyStageOption()
{
    StageMoveOptions options;
    options.skipClientNotification = true;
    options.skipNotifyTeam = false;
    options.skipAutoScheduling = true;
    options.skipReviewRequest = true;
    options.skipUpdateField = true;
    options.skipSendContract = true;
    options.skipCreateTask = true;
    options.skipRequestDeposit = false;
    options.activityOverrides = QList<OpaqueJson> { OpaqueJson(Json { { "type", "measure" } }) };
    // The braced 3 turns into a one-element array, giving {"notify_team":{"member_ids":[3]}}.
    options.recipientOverrides
        = OpaqueJson(Json { { "notify_team", { { "member_ids", { 3 } } } } });
    // An empty list is not the same as an unset one: it is sent as "additional_actions":[].
    options.additionalActions = QList<OpaqueJson> {};
    return options;
}

// The datasources decide some query values by themselves: a warnings offset of 0 is left out while
// 20 is sent as offset=20, and project types go without a query.
INSTANTIATE_TEST_SUITE_P(Reads, CrmProjectRequests,
    testing::Values(
        RequestCase { "listAlwaysPageOneAndAnEmptySearchIsSent", "GET", u"/projects"_s, kEmptyList,
            [](CrmTestSources &crm) {
                // No page is given, yet page=1 is expected. The empty search is also expected, as
                // search=, unlike in the paged call below, where it is dropped.
                const ProjectListQuery query {
                    .accountId = u"a1"_s, .clientId = u"c1"_s, .perPage = 10, .search = u""_s
                };
                awaitTask(crm.projects.getProjects(query));
            },
            { u"page=1"_s, u"per_page=10"_s, u"client_id=c1"_s, u"account_id=a1"_s,
                u"search="_s } },
        RequestCase { "pageSkipsAnEmptySearch", "GET", u"/projects"_s, kEmptyList,
            [](CrmTestSources &crm) {
                // Here the page is the caller's, and the empty search must leave no parameter
                // behind; clientId and status are sent because they hold text. perPage is not set
                // and no per_page is expected.
                const ProjectPageQuery query {
                    .page = 3, .clientId = u"c1"_s, .search = u""_s, .status = u"active"_s
                };
                awaitTask(crm.projects.getProjectsPaginated(query));
            },
            { u"page=3"_s, u"client_id=c1"_s, u"status=active"_s } },
        RequestCase { "warningsWithoutOffset", "GET", u"/projects/pending-warnings"_s, kEmptyList,
            [](CrmTestSources &crm) { awaitTask(crm.projects.getPendingWarnings(10, 0)); },
            { u"limit=10"_s } },
        RequestCase { "warningsWithOffset", "GET", u"/projects/pending-warnings"_s, kEmptyList,
            [](CrmTestSources &crm) { awaitTask(crm.projects.getPendingWarnings(10, 20)); },
            { u"limit=10"_s, u"offset=20"_s } },
        RequestCase { "projectTypesWithoutQuery", "GET", u"/project-types"_s, kEmptyList,
            [](CrmTestSources &crm) { awaitTask(crm.projectTypes.getProjectTypes()); }, {} },
        RequestCase { "remindersPageOneAndFilters", "GET", u"/reminders"_s, kEmptyList,
            [](CrmTestSources &crm) {
                // The two arguments map to status and type in that order. Both are plain strings,
                // so swapping them would compile and send the wrong filters. The call adds page=1
                // by itself.
                awaitTask(crm.reminders.getReminders(u"pending"_s, u"deadline_approaching"_s));
            },
            { u"page=1"_s, u"status=pending"_s, u"type=deadline_approaching"_s } }),
    crmtest::kCaseName);

// Some writes expect no body, such as generate-code and cancel, so those cases end after the query
// list. The replies differ in envelope too: project, data, reminder, activity or the bare object,
// and each call has to accept the one scripted for it.
INSTANTIATE_TEST_SUITE_P(Writes, CrmProjectRequests,
    testing::Values(
        RequestCase { "patchSendsTheMapUnchanged", "PUT", u"/projects/p1"_s, kProjectReply,
            [](CrmTestSources &crm) {
                // The null has to arrive as "priority":null; dropping it would lose the difference
                // between a null value and a key that was not given.
                Json fields { { "stage", "install" }, { "priority", nullptr } };
                awaitTask(crm.projects.patchProject(fields, u"p1"_s));
            },
            {}, R"({"stage":"install","priority":null})" },
        RequestCase { "note", "POST", u"/projects/p1/notes"_s, { { "activity", kActivity } },
            [](CrmTestSources &crm) {
                awaitTask(crm.projects.addProjectNote(u"Call back"_s, u"p1"_s));
            },
            {}, R"({"note":"Call back"})" },
        RequestCase { "codeGeneratedWithoutBody", "POST", u"/projects/p1/generate-code"_s,
            kProjectReply,
            [](CrmTestSources &crm) { awaitTask(crm.projects.generateProjectCode(u"p1"_s)); }, {} },
        RequestCase { "codeSet", "PUT", u"/projects/p1"_s, kProjectReply,
            [](CrmTestSources &crm) {
                // Setting a code uses the project's own PUT route with a body of one key, whereas
                // generating one posts to a separate route.
                awaitTask(crm.projects.patchProjectCode(u"K-7"_s, u"p1"_s));
            },
            {}, R"({"code":"K-7"})" },
        RequestCase { "stageOnlyWithNothingGiven", "PATCH", u"/projects/p1/stage"_s, kStageReply,
            stageChange({}), {}, R"({"stage":"install"})" },
        RequestCase { "stageWithEveryOptionInOrder", "PATCH", u"/projects/p1/stage"_s, kStageReply,
            stageChange(everyStageOption()), {},
            R"({"stage":"install","skip_client_notification":true,"skip_notify_team":false,)"
            R"("skip_auto_scheduling":true,"skip_review_request":true,"skip_update_field":true,)"
            R"("skip_send_contract":true,"skip_create_task":true,)"
            R"("skip_request_deposit":false,"activity_overrides":[{"type":"measure"}],)"
            R"("recipient_overrides":{"notify_team":{"member_ids":[3]}},)"
            R"("additional_actions":[]})" },
        RequestCase { "reorderWithinTheColumn", "PATCH", u"/projects/p1/reorder"_s, kStageReply,
            [](CrmTestSources &crm) {
                // With no stage given, the body is only the new order; nothing about stages or
                // options goes along.
                const ProjectReorder reorder { .projectId = u"p1"_s, .newOrder = 2 };
                awaitTask(crm.projects.reorderProject(reorder));
            },
            {}, R"({"new_order":2})" },
        RequestCase { "reorderIntoAStage", "PATCH", u"/projects/p1/reorder"_s, kStageReply,
            [](CrmTestSources &crm) {
                // An order of 0 is a value like any other and is sent as "new_order":0. Giving a
                // stage adds it and the set options after the order, with the same keys a stage
                // move uses.
                ProjectReorder reorder { .projectId = u"p1"_s,
                    .newOrder = 0,
                    .stage = KanbanStageRef { u"4"_s, u"install"_s } };
                reorder.options.skipCreateTask = true;
                awaitTask(crm.projects.reorderProject(reorder));
            },
            {}, R"({"new_order":0,"stage":"install","skip_create_task":true})" },
        RequestCase { "projectDeleted", "DELETE", u"/projects/p1"_s, Json::object(),
            [](CrmTestSources &crm) { awaitTask(crm.projects.deleteProject(u"p1"_s)); }, {} },
        RequestCase { "typeCreated", "POST", u"/project-types"_s, { { "data", kProjectType } },
            [](CrmTestSources &crm) {
                const ProjectTypeFields type {
                    .name = u"Bath"_s, .icon = u"bath"_s, .color = u"#00f"_s
                };
                awaitTask(crm.projectTypes.createProjectType(type));
            },
            {}, R"({"name":"Bath","icon":"bath","color":"#00f"})" },
        RequestCase { "typeRenamed", "PUT", u"/project-types/t1"_s, kProjectType,
            [](CrmTestSources &crm) {
                // The icon and color are unset and stay out of the body, so a rename does not send
                // empty values for them.
                const ProjectTypeFields type { .name = u"Bath"_s };
                awaitTask(crm.projectTypes.updateProjectType(u"t1"_s, type));
            },
            {}, R"({"name":"Bath"})" },
        RequestCase { "typesReordered", "POST", u"/project-types/reorder"_s, Json::object(),
            [](CrmTestSources &crm) {
                // The order of the list is what is being sent: t2 before t1 must arrive as
                // ["t2","t1"], so the ids must not be sorted on the way.
                awaitTask(crm.projectTypes.reorderProjectTypes({ u"t2"_s, u"t1"_s }));
            },
            {}, R"({"ids":["t2","t1"]})" },
        RequestCase { "typeDeleted", "DELETE", u"/project-types/t1"_s, Json::object(),
            [](CrmTestSources &crm) { awaitTask(crm.projectTypes.deleteProjectType(u"t1"_s)); },
            {} },
        RequestCase { "reminderChangedOnItsLocalDate", "PUT", u"/reminders/r1"_s,
            { { "reminder", kReminder } },
            [](CrmTestSources &crm) {
                // The moment is half an hour before midnight, so a shift to UTC would show: at
                // five hours behind UTC, 23:30 on 7 March is 04:30 on 8 March. The body must keep
                // 2025-03-07. The time of day sent is remindTime, 09:00, and not the 23:30 of the
                // date.
                const ReminderUpdate update { .id = u"r1"_s,
                    .title = u"Call"_s,
                    .message = u"Call back"_s,
                    .remindDate = localMoment("2025-03-07T23:30:00"),
                    .remindTime = u"09:00"_s,
                    .channels = { u"email"_s, u"push"_s } };
                awaitTask(crm.reminders.updateReminder(update));
            },
            {},
            R"({"title":"Call","message":"Call back","remind_date":"2025-03-07",)"
            R"("remind_time":"09:00","channels":["email","push"]})" },
        RequestCase { "reminderRescheduled", "POST", u"/reminders/r1/reschedule"_s,
            { { "data", kReminder } },
            [](CrmTestSources &crm) {
                // Rescheduling sends the date alone; the 08:00 is dropped, and there is no
                // remind_time in the body.
                awaitTask(
                    crm.reminders.rescheduleReminder(u"r1"_s, localMoment("2025-12-31T08:00:00")));
            },
            {}, R"({"remind_date":"2025-12-31"})" },
        RequestCase { "reminderCancelledWithoutBody", "POST", u"/reminders/r1/cancel"_s,
            Json::object(),
            [](CrmTestSources &crm) { awaitTask(crm.reminders.cancelReminder(u"r1"_s)); }, {} },
        RequestCase { "reminderDeleted", "DELETE", u"/reminders/r1"_s, Json::object(),
            [](CrmTestSources &crm) { awaitTask(crm.reminders.deleteReminder(u"r1"_s)); }, {} }),
    crmtest::kCaseName);

// The project form goes as a multipart form; what it holds, field by field in order.
struct FormCase {
    const char *name;
    // Relative to /api/v1, which the test puts in front.
    QString path;
    Call call;
    // Expected parts as name=value; a field sent empty ends with the equals sign, as in deadline=.
    QStringList fields;
};

class CrmProjectForms : public crmtest::CrmCaseTest<FormCase> { };

// An update is scripted as POST just like a create, since the form carries the intended method in
// a _method=PUT field. An update sent as a real PUT would not match the script.
TEST_P(CrmProjectForms, SendsTheFieldsInOrder)
{
    const FormCase &c = GetParam();
    server.script("POST", u"/api/v1"_s + c.path, ScriptedReply::json(200, kProjectReply));
    c.call(crm);

    const auto &request = lastRequest();
    // Only the start is compared because the boundary follows in the same header.
    EXPECT_TRUE(request.header("Content-Type").startsWith("multipart/form-data"));
    QStringList fields;
    // Flattening the parts into one list keeps order and repeats, so an extra, missing or moved
    // field makes the comparison fail. Two types give two parts with the same name,
    // project_type_ids[].
    for (const auto &part : request.parts)
        fields.append(part.name + u'=' + QString::fromUtf8(part.data));
    EXPECT_EQ(fields, c.fields);
}

// Shorthand for form fields with nothing but types set, so a case can show that the remaining
// unset fields send nothing.
ProjectFormFields typed(QStringList projectTypeIds)
{
    ProjectFormFields fields;
    fields.projectTypeIds = std::move(projectTypeIds);
    return fields;
}

Call create(NewProject project)
{
    return [project](CrmTestSources &crm) { awaitTask(crm.projects.createProject(project)); };
}

Call update(ProjectUpdate project)
{
    return [project](CrmTestSources &crm) { awaitTask(crm.projects.updateProject(project)); };
}

// Fills the fields in a different order from the one they are sent in: the types are set second
// here and expected last. The 23:30 deadline is expected as the bare date 2025-03-07, and off
// becomes surcharge_override=0.
NewProject fullNewProject()
{
    NewProject project;
    project.clientId = u"c1"_s;
    project.fields = typed({ u"t1"_s, u"t2"_s });
    project.fields.title = u"Kitchen"_s;
    project.widthCm = 240.5;
    project.fields.deadline = localMoment("2025-03-07T23:30:00");
    project.fields.city = u"Porto"_s;
    project.country = u"PT"_s;
    project.fields.latitude = 41.15;
    project.contactPhone = u"555"_s;
    // The whole list travels as compact JSON text in a single part, with the keys in the order
    // given here and the false kept.
    project.fields.siteContacts = QList<OpaqueJson> { OpaqueJson(
        Json { { "name", "Bo" }, { "show_on_activity", false } }) };
    project.fields.pricingTierId = u"tier"_s;
    project.fields.surchargeOverride = u"off"_s;
    return project;
}

// The id goes into the path and is not among the expected form fields; the path table further down
// replaces p1 with its own value.
ProjectUpdate projectUpdate(ProjectFormFields fields)
{
    ProjectUpdate project;
    project.id = u"p1"_s;
    project.fields = std::move(fields);
    return project;
}

// Combines clearing with a new value. Clearing the geo data empties longitude, place_id and
// formatted_address, but the given latitude wins and goes out as -8.5. The cleared pricing tier is
// sent as an empty field, and on becomes 1.
ProjectUpdate clearingGeoWithLatitude()
{
    ProjectUpdate project = projectUpdate(typed({}));
    project.clientId = u"c1"_s;
    project.fields.latitude = -8.5;
    project.clearAddressGeo = true;
    project.clearPricingTier = true;
    project.fields.surchargeOverride = u"on"_s;
    project.status = u"active"_s;
    project.code = u"K-7"_s;
    return project;
}

// In the first case an empty client id sends no client_id field at all. Taken together, the update
// cases put the method field after the ordinary fields but before the type ids.
INSTANTIATE_TEST_SUITE_P(Project, CrmProjectForms,
    testing::Values(FormCase { "createWithNothingButTypes", u"/projects"_s,
                        create({ .fields = typed({ u"t1"_s }), .clientId = u""_s }),
                        { u"project_type_ids[]=t1"_s } },
        FormCase { "createInOrderWithTypesLast", u"/projects"_s, create(fullNewProject()),
            { u"client_id=c1"_s, u"title=Kitchen"_s, u"width_cm=240.5"_s, u"deadline=2025-03-07"_s,
                u"city=Porto"_s, u"country=PT"_s, u"latitude=41.15"_s, u"contact_phone=555"_s,
                uR"(site_contacts=[{"name":"Bo","show_on_activity":false}])"_s,
                u"pricing_tier_id=tier"_s, u"surcharge_override=0"_s, u"project_type_ids[]=t1"_s,
                u"project_type_ids[]=t2"_s } },
        FormCase { "updateWithoutDeadlineLeavesItAlone", u"/projects/p1"_s,
            update(projectUpdate(typed({ u"t1"_s }))),
            { u"_method=PUT"_s, u"project_type_ids[]=t1"_s } },
        FormCase { "updateClearingTheDeadlineSendsItEmpty", u"/projects/p1"_s, update([] {
                      // Without the flag an unset deadline sends no field, as in the case above;
                      // with it the field goes out empty. Merging the two would make every update
                      // touch the deadline. The lambda is called on the spot, so the table holds a
                      // finished update.
                      ProjectUpdate project = projectUpdate(typed({}));
                      project.clearDeadline = true;
                      return project;
                  }()),
            { u"deadline="_s, u"_method=PUT"_s } },
        FormCase { "updateClearingTheGeoKeepsAGivenLatitude", u"/projects/p1"_s,
            update(clearingGeoWithLatitude()),
            { u"client_id=c1"_s, u"status=active"_s, u"latitude=-8.5"_s, u"longitude="_s,
                u"place_id="_s, u"formatted_address="_s, u"code=K-7"_s, u"pricing_tier_id="_s,
                u"surcharge_override=1"_s, u"_method=PUT"_s } },
        FormCase { "surchargeInheritIsEmpty", u"/projects/p1"_s, update([] {
                      // The override has four outcomes: on gives 1, off gives 0, inherit gives an
                      // empty field and an unset one gives no field.
                      ProjectUpdate project = projectUpdate(typed({}));
                      project.fields.surchargeOverride = u"inherit"_s;
                      return project;
                  }()),
            { u"surcharge_override="_s, u"_method=PUT"_s } },
        FormCase { "notesOnlyWhatIsGiven", u"/projects/p1"_s,
            [](CrmTestSources &crm) {
                // An empty text counts as given and is sent empty, while note fields left unset
                // are not sent.
                const ProjectNotesUpdate notes { .id = u"p1"_s, .internalNotes = u""_s };
                awaitTask(crm.projects.updateProjectNotes(notes));
            },
            { u"internal_notes="_s, u"_method=PUT"_s } }),
    crmtest::kCaseName);

class CrmProjectReplies : public crmtest::CrmScriptedTest { };

// With no meta the page number comes from the request, 3, the last page is 1 and the total is the
// number of projects read, 2.
TEST_F(CrmProjectReplies, APageWithoutMetaFallsBackToTheRequest)
{
    server.script("GET", u"/api/v1/projects"_s,
        ScriptedReply::json(200, { { "data", { kProject, kProject } } }));
    const ProjectPageQuery query { .page = 3 };
    const PaginatedProjects page = awaitTask(crm.projects.getProjectsPaginated(query));
    EXPECT_EQ(page.data.size(), 2);
    EXPECT_EQ(page.currentPage, 3);
    EXPECT_EQ(page.lastPage, 1);
    EXPECT_EQ(page.total, 2);
}

// A missing last_page does not discard the rest of meta: it alone falls back to 1, while the total
// stays 40 although data is empty.
TEST_F(CrmProjectReplies, APageTakesEachMetaValueOnItsOwn)
{
    server.script("GET", u"/api/v1/projects"_s,
        ScriptedReply::bytes(
            200, R"({"data":[],"meta":{"current_page":2,"total":40}})", "application/json"));
    const ProjectPageQuery query { .page = 2 };
    const PaginatedProjects page = awaitTask(crm.projects.getProjectsPaginated(query));
    EXPECT_EQ(page.currentPage, 2);
    EXPECT_EQ(page.lastPage, 1);
    EXPECT_EQ(page.total, 40);
}

TEST_F(CrmProjectReplies, AStageMoveGivesTheActionResults)
{
    server.script("PATCH", u"/api/v1/projects/p1/stage"_s,
        ScriptedReply::json(200,
            { { "success", true },
                { "data",
                    { { "project", kProject },
                        { "action_results",
                            { { { "type", "notify_client" }, { "status", "success" } } } } } } }));
    const StageChange change { .projectId = u"p1"_s,
        .stage = KanbanStageRef { u"4"_s, u"install"_s } };
    const StageUpdateResult result = awaitTask(crm.projects.updateProjectStage(change));
    // ASSERT stops the test here on a wrong size, since first() must not be called on an empty
    // list.
    ASSERT_EQ(result.actionResults.size(), 1);
    EXPECT_TRUE(result.actionResults.first().isSuccess());
}

// An empty action_results list reads as no results. This one goes through reorderProject, whose
// reply has the same shape as that of a stage move.
TEST_F(CrmProjectReplies, AStageMoveWithoutResultsGivesNone)
{
    server.script("PATCH", u"/api/v1/projects/p1/reorder"_s,
        ScriptedReply::json(
            200, { { "data", { { "project", kProject }, { "action_results", Json::array() } } } }));
    const ProjectReorder reorder { .projectId = u"p1"_s };
    EXPECT_FALSE(awaitTask(crm.projects.reorderProject(reorder)).hasResults());
}

TEST_F(CrmProjectReplies, TheJobHeaderPdfArrivesAsBytes)
{
    // The last two bytes, 0xff and 0xfe, never occur in valid UTF-8, so a detour through text
    // would change them and the comparison would fail.
    server.script("GET", u"/api/v1/projects/p1/job-header-pdf"_s,
        ScriptedReply::bytes(200, "%PDF-1.7\n\xff\xfe", "application/pdf"));
    EXPECT_EQ(
        awaitTask(crm.projects.exportJobHeaderPdf(u"p1"_s)), QByteArray("%PDF-1.7\n\xff\xfe"));
}

// The second project has no id. One bad entry must make the whole list fail rather than come back
// one project short, and the failure kind is Missing because the key is absent.
TEST_F(CrmProjectReplies, OneUnreadableProjectFailsTheListAndIsNamedInTheDebugLog)
{
    server.script("GET", u"/api/v1/projects"_s,
        ScriptedReply::bytes(200,
            R"({"data":[{"id":"p1","company_id":"co1","title":"A"},)"
            R"({"company_id":"co1","title":"Broken","budget":12,"tags":["x"]}]})",
            "application/json"));
    // Set up before the call so that the lines written while the reply is read are captured.
    CapturedLog log("default");
    const ProjectListQuery query;
    try {
        awaitTask(crm.projects.getProjects(query));
        FAIL() << "a project without an id was read";
    } catch (const JsonReadError &failure) {
        EXPECT_EQ(failure.kind(), JsonFailureKind::Missing);
    }
#ifndef NDEBUG
    // These lines are expected only where NDEBUG is not defined. They name the broken project by
    // its title and give the type and value of a plain field such as budget.
    const QString written = log.lines().join(u'\n');
    EXPECT_TRUE(written.contains(u"(Broken)"_s)) << written.toStdString();
    // Either spelling of the number's type is accepted.
    EXPECT_TRUE(written.contains(u"budget: number_integer = 12"_s)
        || written.contains(u"budget: number = 12"_s))
        << written.toStdString();
    // The tags value is an array, and it must not be listed the way budget is.
    EXPECT_FALSE(written.contains(u"tags:"_s));
#endif
}

class CrmProjectShapes : public crmtest::CrmCaseTest<ShapeCase> { };

TEST_P(CrmProjectShapes, FailAsTheReadingSays)
{
    expectShapeFailure(GetParam());
}

// The kind depends on what was being read. A list that is absent counts as Type, as in the first
// case, whereas an object that lacks its id counts as Missing. In the second case the first
// warning is readable, and the list still fails because of the next one.
INSTANTIATE_TEST_SUITE_P(Replies, CrmProjectShapes,
    testing::Values(ShapeCase { "warningsWithoutData", "GET", u"/projects/pending-warnings"_s,
                        R"({"success":true})",
                        [](CrmTestSources &crm) { awaitTask(crm.projects.getPendingWarnings(5)); },
                        JsonFailureKind::Type },
        ShapeCase { "warningWithoutProjectIdFailsTheList", "GET", u"/projects/pending-warnings"_s,
            R"({"data":[{"project_id":"p1"},{"project_name":"Kitchen"}]})",
            [](CrmTestSources &crm) { awaitTask(crm.projects.getPendingWarnings(5)); },
            JsonFailureKind::Missing },
        ShapeCase { "stageMoveProjectWithoutId", "PATCH", u"/projects/p1/stage"_s,
            R"({"data":{"project":{"company_id":"co1","title":"A"},"action_results":[]}})",
            [](CrmTestSources &crm) {
                // The empty action_results is readable; the failure comes from the project, which
                // has a title but no id.
                const StageChange change { .projectId = u"p1"_s,
                    .stage = KanbanStageRef { u"4"_s, u"install"_s } };
                awaitTask(crm.projects.updateProjectStage(change));
            },
            JsonFailureKind::Missing },
        ShapeCase { "pageMetaNotWhole", "GET", u"/projects"_s,
            R"({"data":[],"meta":{"total":"40"}})",
            [](CrmTestSources &crm) {
                // A total of "40" is text and is not converted, so the page fails. An absent meta
                // value gets a fallback, as tested above, but one of the wrong type is an error.
                const ProjectPageQuery query;
                awaitTask(crm.projects.getProjectsPaginated(query));
            },
            JsonFailureKind::Type },
        ShapeCase { "projectNotAnObject", "GET", u"/projects/p1"_s, R"({"project":[1]})",
            [](CrmTestSources &crm) { awaitTask(crm.projects.getProject(u"p1"_s)); },
            JsonFailureKind::Type },
        ShapeCase { "typeListNotAList", "GET", u"/project-types"_s, R"({"data":"none"})",
            [](CrmTestSources &crm) { awaitTask(crm.projectTypes.getProjectTypes()); },
            JsonFailureKind::Type }),
    crmtest::kCaseName);

// The reply's status has to survive into the exception, so that callers can tell 403 from other
// failures by statusCode(). Catching AppException also accepts any type derived from it.
TEST_F(CrmProjectReplies, AServerFailureArrivesTyped)
{
    server.script("DELETE", u"/api/v1/projects/p1"_s,
        ScriptedReply::json(403, { { "message", "Not allowed" } }));
    try {
        awaitTask(crm.projects.deleteProject(u"p1"_s));
        FAIL() << "the project was deleted";
    } catch (const AppException &failure) {
        EXPECT_EQ(failure.statusCode(), 403);
    }
}

// Every value of the caller's in a path: encoded as one segment, or refused before anything is
// sent.
class CrmProjectPaths : public crmtest::CrmCaseTest<PathCase> { };

// An id like a/b pasted in raw would give /projects/a/b, a route with one segment too many;
// encoded as one segment it is a%2Fb.
TEST_P(CrmProjectPaths, NeverLetAValueNameAnotherResource)
{
    expectPathsGuarded(GetParam());
}

// %1 marks the place of the value. Each entry varies just that value and fixes the rest. A new
// call with an id in its path needs an entry here to be covered.
INSTANTIATE_TEST_SUITE_P(Builders, CrmProjectPaths,
    testing::Values(
        PathCase { "project",
            [](CrmTestSources &crm, const QString &id) { awaitTask(crm.projects.getProject(id)); },
            u"/projects/%1"_s },
        PathCase { "summary",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.projects.getProjectSummary(id));
            },
            u"/projects/%1/summary"_s },
        PathCase { "detailsBundle",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.projects.getProjectDetailsBundle(id));
            },
            u"/projects/%1/details-bundle"_s },
        PathCase { "jobHeaderPdf",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.projects.exportJobHeaderPdf(id));
            },
            u"/projects/%1/job-header-pdf"_s },
        PathCase { "update",
            [](CrmTestSources &crm, const QString &id) {
                // The p1 set by the helper is overwritten, so the tested value is the one that
                // reaches the path.
                ProjectUpdate project = projectUpdate(typed({}));
                project.id = id;
                awaitTask(crm.projects.updateProject(project));
            },
            u"/projects/%1"_s },
        PathCase { "patch",
            [](CrmTestSources &crm, const QString &id) {
                // The map comes first and the id second; an empty object will do because only the
                // path matters here.
                awaitTask(crm.projects.patchProject(Json::object(), id));
            },
            u"/projects/%1"_s },
        PathCase { "notes",
            [](CrmTestSources &crm, const QString &id) {
                // With just an id no notes are given; the path is the same as that of a full
                // update.
                const ProjectNotesUpdate notes { .id = id };
                awaitTask(crm.projects.updateProjectNotes(notes));
            },
            u"/projects/%1"_s },
        PathCase { "note",
            [](CrmTestSources &crm, const QString &id) {
                // The note text comes before the id. Both are strings, so swapped arguments would
                // compile and put the note into the path.
                awaitTask(crm.projects.addProjectNote(u"x"_s, id));
            },
            u"/projects/%1/notes"_s },
        PathCase { "generateCode",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.projects.generateProjectCode(id));
            },
            u"/projects/%1/generate-code"_s },
        PathCase { "code",
            [](CrmTestSources &crm, const QString &id) {
                // Text first, then id, as with the note above.
                awaitTask(crm.projects.patchProjectCode(u"K"_s, id));
            },
            u"/projects/%1"_s },
        PathCase { "stage",
            [](CrmTestSources &crm, const QString &id) {
                // The stage stays fixed because it travels in the body; only projectId belongs to
                // the path.
                const StageChange change { .projectId = id,
                    .stage = KanbanStageRef { u"4"_s, u"install"_s } };
                awaitTask(crm.projects.updateProjectStage(change));
            },
            u"/projects/%1/stage"_s },
        PathCase { "reorder",
            [](CrmTestSources &crm, const QString &id) {
                // Neither stage nor order is set, as the id alone decides the path.
                const ProjectReorder reorder { .projectId = id };
                awaitTask(crm.projects.reorderProject(reorder));
            },
            u"/projects/%1/reorder"_s },
        PathCase { "delete",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.projects.deleteProject(id));
            },
            u"/projects/%1"_s },
        PathCase { "typeUpdate",
            [](CrmTestSources &crm, const QString &id) {
                // For types the id comes first and the fields second, the reverse of patchProject
                // above.
                const ProjectTypeFields type { .name = u"Bath"_s };
                awaitTask(crm.projectTypes.updateProjectType(id, type));
            },
            u"/project-types/%1"_s },
        PathCase { "typeDelete",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.projectTypes.deleteProjectType(id));
            },
            u"/project-types/%1"_s },
        PathCase { "reminderUpdate",
            [](CrmTestSources &crm, const QString &id) {
                // A fixed date fills the body. The value under test is a member of the update
                // here, not an argument of its own.
                const ReminderUpdate update { .id = id, .remindDate = localMoment("2025-01-01") };
                awaitTask(crm.reminders.updateReminder(update));
            },
            u"/reminders/%1"_s },
        PathCase { "reminderReschedule",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.reminders.rescheduleReminder(id, localMoment("2025-01-01")));
            },
            u"/reminders/%1/reschedule"_s },
        PathCase { "reminderCancel",
            [](CrmTestSources &crm, const QString &id) {
                // Cancelling goes to a route below the reminder while deleting acts on the
                // reminder itself, so the two paths differ by the last segment.
                awaitTask(crm.reminders.cancelReminder(id));
            },
            u"/reminders/%1/cancel"_s },
        PathCase { "reminderDelete",
            [](CrmTestSources &crm, const QString &id) {
                awaitTask(crm.reminders.deleteReminder(id));
            },
            u"/reminders/%1"_s }),
    crmtest::kCaseName);

} // namespace
} // namespace crmprojectstest
