/*
 * Checks Project and the smaller records it holds: reading, writing, equality, copying and text
 * form. Small inputs go through the table of read cases or through projectFrom, which supplies the
 * required keys, while one sample with a value for each written key is used for the full round
 * trip. A second table follows a value that a lenient field could not read from fromJson through
 * copyWith to toJson. The last tests cover the activity and facility records on their own.
 */
#include "data/models/projects/project.h"

#include "src/core/utils/json_read_outcome.h"

#include "support/case_call.h"
#include "support/record_with.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Every key a project writes, each with a value that is not its default.
const char *const kFullProject = R"({"id":"p1","code":"P-12","company_id":"c1",
    "client_id":"cl1","pricing_tier_id":"tier","surcharge_override":true,
    "project_types":[{"id":"t1","name":"kitchen","is_system":true}],"title":"Smith kitchen",
    "custom_title":"Main kitchen","custom_type_name":"Bar top","description":"Two runs",
    "internal_notes":"Gate code 12","length_cm":300.5,"width_cm":65.0,"height_cm":90.0,
    "thickness_cm":3.0,"measurements":{"areas":[{"name":"Kitchen","shapes":[{"w":1}]}]},
    "drawing_url":"d.pdf","drawing_urls":["d.pdf","e.pdf"],"latest_drawing_thumbnail":"t.png",
    "status":"active","stage":"approved","kanban_stage_id":"k1",
    "kanban_stage":{"id":"k1","company_id":"c1","name":"Cut","slug":"cut"},
    "phases":[{"id":"ph1","project_id":"p1","name":"Phase 1","stage":"design"}],
    "kanban_order":3,"stage_label":"Approved","stage_changed_at":"2024-03-01T10:00:00.000Z",
    "days_in_stage":4,"pending_tasks_count":2,"has_overdue_tasks":true,
    "checklist_completion":80,"priority":"urgent","priority_label":"Urgent",
    "source":"web","estimated_value":1500.5,"total_value":1800.0,"assigned_to":"u1",
    "assigned_user":{"id":"u1","name":"Ana"},"salesperson_id":"u2",
    "salesperson":{"id":"u2","name":"Bo"},"tags":["vip"],"address":"12 Oak St",
    "address_line_2":"Apt 4B","city":"Austin","state":"TX","zip_code":"78701","country":"US",
    "facility_id":"f1","facility":{"id":"f1","name":"North","code":"N","city":"Austin",
    "state":"TX","is_main":true},"latitude":30.25,"longitude":-97.75,"place_id":"pl",
    "formatted_address":"12 Oak St, Austin, TX","contact_name":"Sam","contact_phone":"555",
    "site_contacts":[{"name":"Lee","show_on_activity":false}],"purchase_order":"PO-9",
    "bill_to_type":"account","bill_to_account_id":"a1","bill_to_account_name":"North Build",
    "account_id":"a1","account_name":"North Build",
    "scheduled_measurement_at":"2024-03-02T09:00:00.000Z",
    "scheduled_installation_at":"2024-04-02T09:00:00.000Z","quoted_at":"2024-03-03T09:00:00.000Z",
    "approved_at":"2024-03-04T09:00:00.000Z","production_started_at":"2024-03-05T09:00:00.000Z",
    "installed_at":"2024-04-02T15:00:00.000Z","completed_at":"2024-04-03T09:00:00.000Z",
    "deadline":"2024-04-10T00:00:00.000","production_deadline":"2024-03-20T00:00:00.000Z",
    "design_deadline":"2024-03-10T00:00:00.000Z","deadline_notes":"Firm",
    "days_until_deadline":-2,"is_overdue":true,"is_deadline_approaching":true,
    "deadline_status":"overdue","deadline_status_label":"Overdue",
    "reminder_settings":{"days_before":[3,1]},"last_reminder_sent_at":"2024-04-08T08:00:00.000Z",
    "quotes_count":2,"drawings_count":1,"reserved_pieces_count":5,"editing_user_id":"u1",
    "editing_user_name":"Ana","editing_heartbeat_at":"2024-04-08T08:00:01.000Z",
    "is_being_edited":true,"created_at":"2024-03-01T09:00:00.123456Z",
    "updated_at":"2024-04-08T08:00:00.000Z","client":{"id":"cl1","company_id":"c1","name":"Oak Homes"},
    "latest_countertop_drawing":{"total_area_sqft":41.5,"observations":null,
    "material":{"name":"Quartz"}},"box_count":12.7,
    "scheduled_activities":[{"id":"a1","type":"install","status":"scheduled",
    "scheduled_date":"2024-04-02T09:00:00.000Z","assigned_user":{"id":"u1","name":"Ana"},
    "participants":[{"id":"u2","name":"Bo"}]}]})";

// Lays the given keys over the two that a project cannot be read without. The update works on
// whole top-level keys, so an object in extra replaces one of the same name and is not merged into
// it.
Project projectFrom(const char *extra = "{}")
{
    Json json = Json::parse(R"({"id":"p1","company_id":"c1"})");
    json.update(Json::parse(extra));
    return Project::fromJson(json);
}

class ProjectRead : public testing::TestWithParam<ReadCase<Project>> { };

TEST_P(ProjectRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The outcome tells failures apart: Missing for a required key that is absent, Type for the wrong
// kind of JSON value, Format for a date text that does not parse, Argument for an unknown status
// or priority word. An unknown stage is the exception among these words and reads as lead. Nested
// records are strict: one project type without a name, or a facility without one, fails the whole
// project.
INSTANTIATE_TEST_SUITE_P(Json, ProjectRead,
    testing::Values(ReadCase<Project> { "minimal", R"({"id":"p","company_id":"c"})", Outcome::Value,
                        [](const Project &p) {
                            EXPECT_EQ(p.stage, ProjectStage::Lead);
                            EXPECT_EQ(p.status, ProjectStatus::Draft);
                            EXPECT_EQ(p.priority, ProjectPriority::Medium);
                            EXPECT_EQ(p.billToType, u"client"_s);
                            // An absent client_id gives an empty text, whereas fields such as code
                            // and title hold no value at all.
                            EXPECT_EQ(p.clientId, QString());
                            // One sum stands for six counters, so a failure here says that some
                            // counter is not zero but not which one.
                            EXPECT_EQ(p.kanbanOrder + p.daysInStage + p.pendingTasksCount
                                    + p.quotesCount + p.drawingsCount + p.reservedPiecesCount,
                                0);
                            EXPECT_FALSE(p.hasOverdueTasks || p.isOverdue || p.isDeadlineApproaching
                                || p.isBeingEdited);
                            EXPECT_TRUE(p.projectTypes.isEmpty() && p.drawingUrls.isEmpty()
                                && p.phases.isEmpty() && p.tags.isEmpty()
                                && p.siteContacts.isEmpty() && p.scheduledActivities.isEmpty());
                            // Each operand is true when the field holds a value, so a zero in
                            // estimatedValue or boxCount would count as present and fail the
                            // check.
                            EXPECT_FALSE(p.code || p.kanbanStage || p.activePhase
                                || p.estimatedValue || p.measurements || p.client
                                || p.latestCountertopDrawing || p.boxCount || p.checklistCompletion
                                || p.createdAt);
                            // The unread member keeps raw values that lenient fields could not
                            // take. Absent keys must leave nothing there, or they would be written
                            // back as if they had been sent.
                            EXPECT_EQ(p.unread, OpaqueJson());
                        } },
        ReadCase<Project> { "unknownStageIsLead",
            R"({"id":"p","company_id":"c","stage":"on_hold"})", Outcome::Value,
            [](const Project &p) { EXPECT_EQ(p.stage, ProjectStage::Lead); } },
        ReadCase<Project> { "unknownStatus", R"({"id":"p","company_id":"c","status":"on_hold"})",
            Outcome::Argument },
        ReadCase<Project> { "unknownPriority",
            R"({"id":"p","company_id":"c","priority":"critical"})", Outcome::Argument },
        ReadCase<Project> { "numericIdsOfOthers",
            R"({"id":"p","company_id":"c","client_id":42,"assigned_to":7,"editing_user_id":8})",
            Outcome::Value,
            [](const Project &p) {
                // Ids that point to other records may come as numbers and become their digits. The
                // project's own company_id may not, as the next row shows.
                EXPECT_EQ(p.clientId, u"42"_s);
                EXPECT_EQ(p.assignedTo, u"7"_s);
                EXPECT_EQ(p.editingUserId, u"8"_s);
            } },
        ReadCase<Project> { "companyIdNumber", R"({"id":"p","company_id":5})", Outcome::Type },
        ReadCase<Project> { "idMissing", R"({"company_id":"c"})", Outcome::Missing },
        ReadCase<Project> { "notAnObject", R"(["p"])", Outcome::Type },
        ReadCase<Project> { "lenientNumbers",
            R"({"id":"p","company_id":"c","kanban_order":"3","days_in_stage":2.9,
                "quotes_count":"many","estimated_value":"1500.50","total_value":"lots",
                "checklist_completion":" 75 ","days_until_deadline":"2.5"})",
            Outcome::Value,
            [](const Project &p) {
                // Text that is a whole number is accepted as one, so "3" gives 3.
                EXPECT_EQ(p.kanbanOrder, 3);
                // A JSON number with a fraction is cut, not rounded: 2.9 gives 2.
                EXPECT_EQ(p.daysInStage, 2);
                // Unreadable text falls back to what the field would hold if absent: zero for a
                // counter, no value for an optional such as totalValue.
                EXPECT_EQ(p.quotesCount, 0);
                EXPECT_EQ(p.estimatedValue, 1500.5);
                EXPECT_FALSE(p.totalValue);
                // Blanks around the digits are ignored, so " 75 " still gives 75.
                EXPECT_EQ(p.checklistCompletion, 75);
                // A fraction sent as text is refused for a whole number, although the same
                // fraction sent as a number would be cut. So "2.5" leaves no value here, while 2.9
                // above became 2.
                EXPECT_FALSE(p.daysUntilDeadline);
            } },
        ReadCase<Project> { "drawingUrlsNotAList",
            R"({"id":"p","company_id":"c","drawing_urls":"d.pdf"})", Outcome::Value,
            [](const Project &p) { EXPECT_TRUE(p.drawingUrls.isEmpty()); } },
        ReadCase<Project> { "drawingUrlsNumbersAsDigits",
            R"({"id":"p","company_id":"c","drawing_urls":["d.pdf",5]})", Outcome::Value,
            [](const Project &p) {
                // Numbers in this list become digits, unlike in tags, where a single number fails
                // the whole project.
                EXPECT_EQ(p.drawingUrls, QStringList({ u"d.pdf"_s, u"5"_s }));
            } },
        ReadCase<Project> {
            "tagNumber", R"({"id":"p","company_id":"c","tags":["a",1]})", Outcome::Type },
        ReadCase<Project> { "boxCountKeepsWholePart",
            R"({"id":"p","company_id":"c","box_count":12.7})", Outcome::Value,
            [](const Project &p) { EXPECT_EQ(p.boxCount, 12); } },
        ReadCase<Project> {
            "boxCountText", R"({"id":"p","company_id":"c","box_count":"12"})", Outcome::Type },
        ReadCase<Project> { "kanbanStageIdAlone",
            R"({"id":"p","company_id":"c","kanban_stage_id":"k1","kanban_stage":null})",
            Outcome::Value,
            [](const Project &p) {
                // The id is kept even when the stage record itself is null, so the presence of one
                // does not imply the other.
                EXPECT_EQ(p.kanbanStageId, u"k1"_s);
                EXPECT_FALSE(p.kanbanStage);
            } },
        ReadCase<Project> {
            "optionalTextNumber", R"({"id":"p","company_id":"c","title":3})", Outcome::Type },
        ReadCase<Project> { "optionalTextNull", R"({"id":"p","company_id":"c","title":null})",
            Outcome::Value, [](const Project &p) { EXPECT_FALSE(p.title); } },
        ReadCase<Project> {
            "dateWord", R"({"id":"p","company_id":"c","quoted_at":"soon"})", Outcome::Format },
        ReadCase<Project> {
            "dateNumber", R"({"id":"p","company_id":"c","quoted_at":20240101})", Outcome::Type },
        ReadCase<Project> {
            "measurementsList", R"({"id":"p","company_id":"c","measurements":[]})", Outcome::Type },
        ReadCase<Project> { "siteContactText",
            R"({"id":"p","company_id":"c","site_contacts":["Lee"]})", Outcome::Type },
        ReadCase<Project> { "badTypeFailsAll",
            R"({"id":"p","company_id":"c","project_types":[{"id":"t","name":"k"},{"id":"u"}]})",
            Outcome::Missing },
        ReadCase<Project> {
            "phaseNotObject", R"({"id":"p","company_id":"c","phases":["x"]})", Outcome::Type },
        ReadCase<Project> { "badKanbanStage",
            R"({"id":"p","company_id":"c","kanban_stage":{"id":"k","company_id":"c","name":"N"}})",
            Outcome::Missing },
        ReadCase<Project> { "facilityWithoutName",
            R"({"id":"p","company_id":"c","facility":{"id":"f"}})", Outcome::Missing },
        ReadCase<Project> { "drawingMaterialText",
            R"({"id":"p","company_id":"c","latest_countertop_drawing":{"material":"Quartz"}})",
            Outcome::Type },
        ReadCase<Project> { "clientWithoutName",
            R"({"id":"p","company_id":"c","client":{"id":"cl","company_id":"c"}})",
            Outcome::Missing },
        ReadCase<Project> {
            "userNotObject", R"({"id":"p","company_id":"c","salesperson":"Bo"})", Outcome::Type },
        ReadCase<Project> { "activityStatusUnknown",
            R"({"id":"p","company_id":"c","scheduled_activities":[{"id":"a","status":"paused"}]})",
            Outcome::Argument },
        ReadCase<Project> { "activityTypeNumber",
            R"({"id":"p","company_id":"c","scheduled_activities":[{"id":"a","type":3}]})",
            Outcome::Type }),
    CaseName());

// The sample is written once, compared with its own keys, and read again. Both the names and their
// order count, because ordered_json keeps keys in the order they were inserted. A field added to
// the project's JSON must be added to the sample at the same position, and the count below raised.
TEST(Project, FullProjectWritesItsNinetyThreeKeysAndReadsBackTheSame)
{
    const Project first = Project::fromJson(Json::parse(kFullProject));
    // Going through text and back compares what a receiver of the JSON would see, not only the
    // value held in memory.
    const Json written = Json::parse(first.toJson().dump());

    QStringList keys;
    for (const auto &[key, value] : written.items())
        keys.append(QString::fromStdString(key));
    const Json input = Json::parse(kFullProject);
    QStringList expected;
    for (const auto &[key, value] : input.items()) {
        // box_count is read but not written, so it is the one key of the sample that is not
        // expected in the output.
        if (key != "box_count")
            expected.append(QString::fromStdString(key));
    }
    // The fixed number notices a key that disappears from the sample and the writer together,
    // which the comparison of the two lists would let pass.
    EXPECT_EQ(keys.size(), 93);
    EXPECT_EQ(keys, expected);

    const Project back = Project::fromJson(written);
    EXPECT_FALSE(back.boxCount);
    // Comparing the texts also covers the order of keys and the form of numbers, for example
    // 1800.0 as opposed to 1800.
    EXPECT_EQ(back.toJson().dump(), written.dump());
    // Only the drawing summary, equal to itself alone, and the box count tell the two apart.
    EXPECT_EQ(back.copyWith([&](Project &p) {
        // The drawing is taken from the first project because a copied drawing still equals its
        // source, while one read again from the same JSON does not.
        p.latestCountertopDrawing = first.latestCountertopDrawing;
        p.boxCount = first.boxCount;
    }),
        first);
    // These values must come back exactly as sent. Among them, created_at has microseconds, and
    // deadline has no zone marker and must not gain one.
    for (const char *key : { "status", "stage", "priority", "kanban_stage_id", "estimated_value",
             "created_at", "deadline", "site_contacts", "measurements", "reminder_settings" })
        EXPECT_EQ(written[key], input[key]) << key;
    // Compared as a whole object, so the null in observations has to be written as a key with null
    // and not left out.
    EXPECT_EQ(written["latest_countertop_drawing"], input["latest_countertop_drawing"]);
}

TEST(Project, ReadsOfTheSameJsonAreEqualUnlessTheyCarryADrawing)
{
    // The two inputs differ only in the order of keys inside measurements, which must not affect
    // equality.
    const Project one = projectFrom(R"({"tags":["a"],"measurements":{"a":1,"b":2}})");
    const Project two = projectFrom(R"({"tags":["a"],"measurements":{"b":2,"a":1}})");
    EXPECT_EQ(one, two);
    // Equal projects need equal hashes, otherwise a QHash or QSet could hold the same project
    // twice.
    EXPECT_EQ(qHash(one), qHash(two));
    // Lists compare in order, so the same two tags swapped make a different project.
    EXPECT_NE(projectFrom(R"({"tags":["a","b"]})"), projectFrom(R"({"tags":["b","a"]})"));
    // Only the zone marker differs. The two must stay unequal even on a machine set to UTC, where
    // both could name the same instant, so comparing instants alone would not be enough.
    EXPECT_NE(projectFrom(R"({"quoted_at":"2024-01-01T00:00:00Z"})"),
        projectFrom(R"({"quoted_at":"2024-01-01T00:00:00"})"));

    const char *withDrawing = R"({"latest_countertop_drawing":{"total_area_sqft":3}})";
    // Each read makes a drawing that equals only itself and its copies, so a project with a
    // drawing never equals a second read of the same JSON. Code that looks for changes by
    // comparing a fresh read with an old one will see a difference here.
    EXPECT_NE(projectFrom(withDrawing), projectFrom(withDrawing));
    const Project carried = projectFrom(withDrawing);
    // An empty change shows that copying alone keeps the drawing's identity, and with it the
    // equality of the project.
    EXPECT_EQ(carried.copyWith([](Project &) {}), carried);
}

TEST(Project, TextFormNamesEveryFieldInOrder)
{
    // The client id is empty here, so nothing stands between its label and the comma, while fields
    // without a value are shown as null, as with activePhase and addressLine2 below.
    const QString text = projectFrom(R"({"code":"P-1","stage":"quoted"})").toText();
    EXPECT_TRUE(text.startsWith(u"Project(id: p1, code: P-1, companyId: c1, clientId: , "_s))
        << qPrintable(text);
    // Enum values appear with their type name in front, not as the bare word used in the JSON.
    EXPECT_TRUE(text.contains(u"stage: ProjectStage.quoted"_s));
    EXPECT_TRUE(text.contains(u"activePhase: null, kanbanOrder: 0"_s));
    EXPECT_TRUE(text.contains(u"addressLine2: null"_s));
}

// The change passed to copyWith edits a copy in place. Fields it does not touch keep their values,
// here the title and the kanban order of 4.
TEST(Project, CopyReplacesWhatIsGivenAndKeepsTheRest)
{
    const Project original = projectFrom(R"({"code":"P-1","title":"T","kanban_order":4})");
    const auto phase = testsupport::recordWith<ProjectPhase>([](ProjectPhase &value) {
        value.id = u"ph"_s;
        value.name = u"A"_s;
        value.stage = u"design"_s;
    });
    const Project copy = original.copyWith([&](Project &p) {
        // Clearing is a change of its own: because the function works on the record itself, an
        // optional can be emptied as well as replaced.
        p.code.reset();
        p.stage = ProjectStage::Quoted;
        p.activePhase = phase;
    });
    EXPECT_FALSE(copy.code);
    EXPECT_EQ(copy.title, u"T"_s);
    EXPECT_EQ(copy.stage, ProjectStage::Quoted);
    EXPECT_EQ(copy.activePhase, phase);
    EXPECT_EQ(copy.kanbanOrder, 4);
    // The active phase lives only in memory. The JSON does not carry it, so it is lost when a
    // project is written and read again, and whoever needs it must set it anew.
    EXPECT_FALSE(copy.toJson().contains("active_phase"));
    // This copy has the same changes except for the active phase, which shows that the phase takes
    // part in equality even though it is not written.
    EXPECT_NE(copy, original.copyWith([](Project &p) {
        p.code.reset();
        p.stage = ProjectStage::Quoted;
    }));
}

// What a lenient field could not read is written back as it came, until a copy gives the field a
// value: then the value is written, even when it equals what the unreadable value read as.
struct ProjectUnreadCase {
    const char *name;
    const char *key;
    // Holds JSON, not plain text, so a string value needs its own quotes inside the literal. The
    // same is true of writtenAfterChange.
    const char *raw;
    // Must set the field that key stands for. A change to some other field would leave the raw
    // value in place, and the last two checks would fail.
    testsupport::CaseCall<void(Project &)> change;
    const char *writtenAfterChange;
};

class ProjectUnread : public testing::TestWithParam<ProjectUnreadCase> { };

// Follows one raw value through three writes: straight after reading, after a change to another
// field, and after a change to the field itself. The first two must give the raw value back, the
// third the new one.
TEST_P(ProjectUnread, IsKeptUntilTheFieldIsGivenAValue)
{
    const ProjectUnreadCase &c = GetParam();
    Json json = Json::parse(R"({"id":"p","company_id":"c"})");
    json[c.key] = Json::parse(c.raw);
    const Project read = Project::fromJson(json);
    EXPECT_EQ(read.toJson()[c.key], json[c.key]);
    // Editing the title must not cost the user a value in a different field that could not be
    // read.
    EXPECT_EQ(
        read.copyWith([](Project &p) { p.title = u"Other field"_s; }).toJson()[c.key], json[c.key]);
    const Project changed = read.copyWith(c.change);
    EXPECT_EQ(changed.toJson()[c.key], Json::parse(c.writtenAfterChange));
    // The raw value has to be gone from the record too, not merely hidden by the new one, since
    // unread could otherwise bring it back in a later write.
    EXPECT_EQ(changed.unread, OpaqueJson());
}

// In some rows the new value equals what the unreadable one was read as: kanban_order "3.5" reads
// as 0 and is set to 0, on_hold reads as lead and is set to lead, and "n/a" reads as no value and
// is then reset. Comparing the field before and after the copy cannot reveal these changes, so
// they are the rows to watch when copyWith is altered.
INSTANTIATE_TEST_SUITE_P(Json, ProjectUnread,
    testing::Values(ProjectUnreadCase { "moneyWithSeparator", "estimated_value", R"("1,250.00")",
                        [](Project &p) { p.estimatedValue = 1250.0; }, "1250.0" },
        ProjectUnreadCase { "moneyEmptiedByCopy", "total_value", R"("n/a")",
            [](Project &p) { p.totalValue.reset(); }, "null" },
        ProjectUnreadCase { "coordinateWithComma", "latitude", R"("30,25")",
            [](Project &p) { p.latitude = 30.25; }, "30.25" },
        ProjectUnreadCase { "measureOfAnotherKind", "length_cm", R"({"value":3})",
            [](Project &p) { p.lengthCm = 3.0; }, "3.0" },
        ProjectUnreadCase { "orderWithFraction", "kanban_order", R"("3.5")",
            [](Project &p) { p.kanbanOrder = 0; }, "0" },
        ProjectUnreadCase {
            "countAsBoolean", "quotes_count", "true", [](Project &p) { p.quotesCount = 1; }, "1" },
        ProjectUnreadCase { "percentText", "checklist_completion", R"("80%")",
            [](Project &p) { p.checklistCompletion = 80; }, "80" },
        ProjectUnreadCase { "drawingUrlsAsText", "drawing_urls", R"("d.pdf")",
            [](Project &p) { p.drawingUrls = QStringList { u"d.pdf"_s }; }, R"(["d.pdf"])" },
        ProjectUnreadCase { "unknownStage", "stage", R"("on_hold")",
            [](Project &p) { p.stage = ProjectStage::Design; }, R"("design")" },
        ProjectUnreadCase { "unknownStageMovedToLead", "stage", R"("on_hold")",
            [](Project &p) { p.stage = ProjectStage::Lead; }, R"("lead")" }),
    CaseName());

// Null and absent are not unreadable values. They are replaced by the defaults on writing, so a
// null stage goes out as "lead" and null drawing_urls as an empty array, not as the null that came
// in.
TEST(Project, AbsentAndNullLenientValuesWriteTheirDefaults)
{
    const Json written
        = projectFrom(R"({"estimated_value":null,"stage":null,"drawing_urls":null})").toJson();
    // The key is written with null, not omitted. Since the JSON is const here, operator[] may only
    // be asked for keys that exist.
    EXPECT_EQ(written["estimated_value"], Json());
    EXPECT_EQ(written["stage"], Json("lead"));
    EXPECT_EQ(written["drawing_urls"], Json::array());
    EXPECT_EQ(written["kanban_order"], Json(0));
}

struct ProjectActivityTypeCase {
    const char *name;
    const char *json;
    ScheduledActivityType type;
    std::optional<QString> typeKey;
    // The expected value under "type" in the JSON, which comes from typeKey: the enum alone cannot
    // tell "sealing" from "__custom__".
    Json written;
};

class ProjectActivityType : public testing::TestWithParam<ProjectActivityTypeCase> { };

// Reading splits one JSON key into two fields, the enum and the text as sent. Writing joins them
// again, and the final comparison checks that nothing was lost on the way.
TEST_P(ProjectActivityType, KeepsTheTypeAsSent)
{
    const ProjectActivityTypeCase &c = GetParam();
    const auto activity = ProjectActivitySummary::fromJson(Json::parse(c.json));
    EXPECT_EQ(activity.type, c.type);
    EXPECT_EQ(activity.typeKey, c.typeKey);
    EXPECT_EQ(activity.toJson()["type"], c.written);
    EXPECT_EQ(ProjectActivitySummary::fromJson(activity.toJson()), activity);
}

// A word outside the known types, such as sealing, becomes Custom and keeps its text. An absent
// type becomes appointment in both fields and is then written out, although the input had no such
// key.
INSTANTIATE_TEST_SUITE_P(Json, ProjectActivityType,
    testing::Values(ProjectActivityTypeCase { "listed", R"({"id":"a","type":"install"})",
                        ScheduledActivityType::Install, u"install"_s, Json("install") },
        ProjectActivityTypeCase { "companyOwn", R"({"id":"a","type":"sealing"})",
            ScheduledActivityType::Custom, u"sealing"_s, Json("sealing") },
        ProjectActivityTypeCase { "customMarker", R"({"id":"a","type":"__custom__"})",
            ScheduledActivityType::Custom, u"__custom__"_s, Json("__custom__") },
        ProjectActivityTypeCase { "absent", R"({"id":"a"})", ScheduledActivityType::Appointment,
            u"appointment"_s, Json("appointment") }),
    CaseName());

// The type key gets no JSON key of its own, hence six keys, while the text form shows it beside
// the enum value.
TEST(ProjectActivitySummary, WritesSixKeysAndNamesItsTypeKeyInTheTextForm)
{
    const auto activity = ProjectActivitySummary::fromJson(Json::parse(R"({"id":"a",
        "type":"sealing","status":"in_progress","participants":[{"id":"u","name":"Bo"}]})"));
    const Json written = activity.toJson();
    QStringList keys;
    for (const auto &[key, value] : written.items())
        keys.append(QString::fromStdString(key));
    // scheduled_date and assigned_user were not in the input, yet their keys are written, so the
    // set of keys does not depend on which values are present.
    EXPECT_EQ(keys,
        QStringList({ u"id"_s, u"type"_s, u"status"_s, u"scheduled_date"_s, u"assigned_user"_s,
            u"participants"_s }));
    EXPECT_EQ(ProjectActivitySummary::fromJson(written), activity);
    EXPECT_TRUE(activity.toText().startsWith(u"ProjectActivitySummary(id: a, type: "
                                             u"ScheduledActivityType.custom, typeKey: sealing, "
                                             u"status: ScheduledActivityStatus.inProgress"_s))
        << qPrintable(activity.toText());
}

TEST(ProjectFacility, ReadsDefaultsAndWritesSixKeys)
{
    const auto facility = ProjectFacility::fromJson(Json::parse(R"({"id":"f","name":"North"})"));
    EXPECT_FALSE(facility.isMain);
    // Comparing the dumped text fixes the order of the keys and requires absent values to be
    // written as null instead of being left out.
    EXPECT_EQ(facility.toJson().dump(),
        R"({"id":"f","name":"North","code":null,"city":null,"state":null,"is_main":false})");
    EXPECT_TRUE(facility.toText().startsWith(u"ProjectFacility(id: f"_s));
}

} // namespace
