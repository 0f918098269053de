/*
 * Sends a table of JSON bodies to the project endpoints, one test per row, and checks that each is
 * accepted or refused with the offending member named. Words in braces in a row stand for records,
 * which the fixture creates through the API when the row needs them. A last test leaves the table
 * and sends form fields instead, then reads the API description to see that both kinds of body are
 * declared.
 */
#include "body_cases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;
using backendtest::Reply;

namespace projectsbodiestest {

// The projects' writes take the bodies the office sends, typed amounts as text included, and
// refuse a member of another kind, out of its bounds or not theirs, naming it. Each case has
// records of its own: `{project}`, `{estimate}` (2 x 150 plus 20 tax on it), `{punch}`,
// `{phase}`, `{file}` and `{folder}` of the project, `{checklisted}`, the project once it has
// its checklist, and `{stage}`, a stage of the company.
class ProjectBodies : public backendtest::BodyTable<ProjectBodies> {
protected:
    // Turns a word from a path or body into the id of a record made for it. Records build on each
    // other: "/project-estimates/{estimate}" asks for an estimate, whose own path asks for
    // "{project}", so the project is created first. A new word in the table needs a branch here
    // unless the base class knows it.
    QString value(const QString &word) override
    {
        // The root of most other words, made with a title alone, so rows that change a project
        // start from one with nothing else set by the test.
        if (word == u"project")
            return made("/projects", R"({"title":"Oak"})");
        if (word == u"estimate") {
            // The lines come to 300 and the tax brings the estimate to 320, so the payment of
            // 50.25 in the table is a partial one and its refused neighbours fail for their method
            // or their wording, not for being too large.
            return made("/projects/{project}/estimates",
                R"({"tax":20,"line_items":[{"description":"Base","quantity":2,)"
                R"("unit_price":150}]})");
        }
        // The row that uses this word also names "{project}" in its path, so both words have to
        // lead to the same project for the item to be found under it.
        if (word == u"punch")
            return made("/projects/{project}/punch-items", R"({"description":"Door rubs"})");
        // The endpoint takes a list, so even a single phase is sent inside an array; the result is
        // used as one id in "/phases/{phase}".
        if (word == u"phase")
            return made("/projects/{project}/phases", R"({"phases":[{"name":"Upper"}]})");
        if (word == u"file") {
            // Files are uploaded as a multipart form and not as JSON, so this branch fills the
            // path itself and takes the id out of the reply. The content starts with the PDF
            // signature, in keeping with the name and type given.
            return backendtest::idIn(backend->form(filled(u"/projects/{project}/files"_s), {},
                { { u"files[]"_s, u"plan.pdf"_s, "application/pdf", "%PDF-1.4 plan" } },
                firstCaller()));
        }
        // Made inside the project, because the folder's path in the table carries the project as
        // well.
        if (word == u"folder")
            return made("/projects/{project}/folders", R"({"name":"Plans"})");
        if (word == u"checklisted") {
            // Fills the word through the common path instead of posting a project directly, so
            // this branch builds on the same record as "{project}" would.
            const QString project = filled(u"{project}"_s);
            // An empty object is enough to give the project its checklist. EXPECT and not ASSERT,
            // because a fatal assertion can't be used in a function that returns a value; a
            // failure is recorded and the id is still returned.
            EXPECT_EQ(
                backend
                    ->send("PUT", u"/projects/"_s + project + u"/checklist"_s, "{}", firstCaller())
                    .status,
                200);
            // The project's id and not the checklist's: the rows put this word after "/projects/",
            // in front of the checklist path.
            return project;
        }
        // A new stage for the rows that patch one, so they don't touch the stages that other
        // requests refer to by slug, such as "design".
        if (word == u"stage")
            return made("/kanban-stages", R"({"name":"Survey"})");
        // Words not handled above are left to the base class.
        return BodyTable::value(word);
    }
};

// Runs once per row of the table below. The fixture's value() supplies the records, and the row's
// last field decides which answer is expected.
TEST_P(ProjectBodies, AreTakenOrRefusedNamingTheMember)
{
    expectAnswer();
}

// A row holds its name, method, path, body and the member a refusal must name, or nullptr when the
// body is to be accepted. Members inside lists are written with dots and a zero-based index:
// "line_items.0.quantity" is the quantity of the first line. Many rows come in pairs, such as an
// amount of "50.25" taken as text and "fifty" refused. 1e308 still fits a double, so those rows
// test the bounds and not the parsing. Names become part of the test names, so they must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Projects, ProjectBodies,
    testing::Values(
        BodyCase { "ProjectOfTypedMeasures", "POST", "/projects",
            R"({"title":"Oak kitchen","length_cm":"120.5","width_cm":60,"tags":["walnut","rush"],)"
            R"("priority":"high","deadline":"2030-06-01","latitude":30.2672,)"
            R"("longitude":-97.7431,"status":"active"})",
            nullptr },
        BodyCase { "ProjectRenamed", "PUT", "/projects/{project}",
            R"({"title":"Walnut kitchen","client_id":null,"code":"P-104"})", nullptr },
        BodyCase { "ProjectTitleAsAnObject", "POST", "/projects", R"({"title":{}})", "title" },
        BodyCase { "ProjectBeyondAnyPlace", "POST", "/projects",
            R"({"title":"Oak","latitude":1e308})", "latitude" },
        BodyCase { "ProjectStatusAsMarkup", "POST", "/projects",
            R"({"title":"Oak","status":"<script>"})", "status" },
        BodyCase { "ProjectBeforeTheFirstCard", "PATCH", "/projects/{project}",
            R"({"kanban_order":-1})", "kanban_order" },
        BodyCase { "ProjectGivenAnOwner", "PATCH", "/projects/{project}", R"({"owner_id":"9"})",
            "owner_id" },
        BodyCase {
            "ProjectCodeAsANumber", "PUT", "/projects/{project}", R"({"code":104})", "code" },
        BodyCase { "MovedToDesignWithAVisit", "PATCH", "/projects/{project}/stage",
            R"({"stage":"design","skip_client_notification":true,"activity_overrides":[)"
            R"({"title":"Site visit","activity_type":"appointment",)"
            R"("scheduled_date":"2030-05-06","time":"08:15"}]})",
            nullptr },
        BodyCase { "MovedSkippingTheTasksInWords", "PATCH", "/projects/{project}/stage",
            R"({"stage":"design","skip_create_task":"yes"})", "skip_create_task" },
        BodyCase { "MovedWithAnOverrideOfAnotherKind", "PATCH", "/projects/{project}/stage",
            R"({"stage":"design","activity_overrides":[3]})", "activity_overrides.0" },
        BodyCase { "ReorderedFirstInWords", "PATCH", "/projects/{project}/reorder",
            R"({"new_order":"first"})", "new_order" },
        BodyCase { "EstimateOfTwoLinesOfOneSkuWithTax", "POST", "/projects/{project}/estimates",
            R"({"tax":20.5,"valid_until":"2030-01-31","currency":"USD","line_items":[)"
            R"({"description":"Base 600","quantity":2,"unit_price":"289.95"},)"
            R"({"description":"Base 600","quantity":1.5,"unit_price":289.95}]})",
            nullptr },
        BodyCase { "EstimateQuantityInWords", "POST", "/projects/{project}/estimates",
            R"({"line_items":[{"quantity":"abc","unit_price":10}]})", "line_items.0.quantity" },
        BodyCase { "EstimateQuantityBeyondAnyShop", "POST", "/projects/{project}/estimates",
            R"({"line_items":[{"quantity":1e308,"unit_price":10}]})", "line_items.0.quantity" },
        BodyCase { "EstimateQuantityFarBelowZero", "POST", "/projects/{project}/estimates",
            R"({"line_items":[{"quantity":-9.2e18,"unit_price":10}]})", "line_items.0.quantity" },
        BodyCase { "EstimatePriceBelowZero", "POST", "/projects/{project}/estimates",
            R"({"line_items":[{"quantity":1,"unit_price":-100}]})", "line_items.0.unit_price" },
        BodyCase { "EstimateLinesOfNumbers", "POST", "/projects/{project}/estimates",
            R"({"line_items":[1,2]})", "line_items.0" },
        BodyCase {
            "EstimateTaxAsTrue", "PUT", "/project-estimates/{estimate}", R"({"tax":true})", "tax" },
        BodyCase { "EstimateCurrencyAsTrue", "PUT", "/project-estimates/{estimate}",
            R"({"currency":true})", "currency" },
        BodyCase { "EstimateCurrencyAsAnObject", "PUT", "/project-estimates/{estimate}",
            R"({"currency":{}})", "currency" },
        BodyCase { "EstimateCurrencyLongerThanACode", "PUT", "/project-estimates/{estimate}",
            R"({"currency":"US Dollars"})", "currency" },
        BodyCase { "EstimateAcceptedByHand", "PATCH", "/project-estimates/{estimate}",
            R"({"status":"accepted"})", "status" },
        BodyCase { "EstimatePaidTypedAsText", "POST", "/project-estimates/{estimate}/payments",
            R"({"amount":"50.25","payment_method":"cash","payment_date":"2030-01-01"})", nullptr },
        BodyCase { "EstimatePaidByMarkup", "POST", "/project-estimates/{estimate}/payments",
            R"({"amount":50,"payment_method":"<script>","payment_date":"2030-01-01"})",
            "payment_method" },
        BodyCase { "EstimatePaidInWords", "POST", "/project-estimates/{estimate}/payments",
            R"({"amount":"fifty","payment_method":"cash","payment_date":"2030-01-01"})", "amount" },
        BodyCase { "ChecklistOfAKitchenJob", "PUT", "/projects/{project}/checklist",
            R"({"room_type":"kitchen","sqft":42.5,"deposit_amount":"500.00",)"
            R"("sink_in_stock":true,"notes":"Call first"})",
            nullptr },
        BodyCase { "ChecklistAreaInWords", "PUT", "/projects/{project}/checklist",
            R"({"sqft":"abc"})", "sqft" },
        BodyCase { "ChecklistOfAGarage", "PUT", "/projects/{project}/checklist",
            R"({"room_type":"garage"})", "room_type" },
        BodyCase { "ChecklistItemOptionsAsText", "POST",
            "/projects/{checklisted}/checklist/custom-items",
            R"({"name":"Sink","options":"Undermount"})", "options" },
        BodyCase { "ChecklistTemplateOfNumbers", "POST",
            "/projects/{checklisted}/checklist/apply-template", R"({"items":[1]})", "items.0" },
        BodyCase { "PunchItemOfARubbingDoor", "POST", "/projects/{project}/punch-items",
            R"({"description":"Door rubs on the frame","location":"B24"})", nullptr },
        BodyCase { "PunchItemAsANumber", "POST", "/projects/{project}/punch-items",
            R"({"description":5})", "description" },
        BodyCase { "PunchItemFixed", "PUT", "/projects/{project}/punch-items/{punch}",
            R"({"status":"fixed"})", "status" },
        BodyCase { "FileShownToTheClient", "PUT", "/projects/{project}/files/{file}",
            R"({"name":"Plan B.pdf","notes":"Rev B","client_visible":true})", nullptr },
        BodyCase { "FileShownInWords", "PUT", "/projects/{project}/files/{file}",
            R"({"client_visible":"yes"})", "client_visible" },
        BodyCase { "FolderNamedByANumber", "POST", "/projects/{project}/folders", R"({"name":5})",
            "name" },
        BodyCase { "FolderMovedIntoAText", "PUT", "/projects/{project}/folders/{folder}",
            R"({"parent_id":"Plans"})", "parent_id" },
        BodyCase { "FilesDeletedByObjects", "POST", "/projects/{project}/files/bulk-delete",
            R"({"file_ids":[{}]})", "file_ids.0" },
        BodyCase { "StageOfTheWorkshop", "POST", "/kanban-stages",
            R"({"name":"Shop","color_hex":"#1E88E5","wip_limit":3,"is_final":false})", nullptr },
        BodyCase { "StageOfNegativeRoom", "POST", "/kanban-stages",
            R"({"name":"Shop","wip_limit":-1})", "wip_limit" },
        BodyCase { "StageColourAsANumber", "POST", "/kanban-stages",
            R"({"name":"Shop","color_hex":5})", "color_hex" },
        BodyCase { "StageActionsOfNumbers", "PATCH", "/kanban-stages/{stage}",
            R"({"auto_actions":[1]})", "auto_actions.0" },
        BodyCase { "StageRequirementOfNoKind", "PATCH", "/kanban-stages/{stage}",
            R"({"requirements":[{"label":"Quote"}]})", "requirements.0.type" },
        BodyCase { "StagesReorderedWithANull", "POST", "/kanban-stages/reorder",
            R"({"stage_ids":[null]})", "stage_ids.0" },
        BodyCase { "PaymentLinkTypedAsText", "POST", "/projects/{project}/send-payment-link",
            R"({"amount":"99.90","description":"Second instalment"})", nullptr },
        BodyCase { "PaymentLinkBelowZero", "POST", "/projects/{project}/send-payment-link",
            R"({"amount":-5})", "amount" },
        BodyCase { "SessionOfAProjectOfNoClient", "POST", "/visualizer/photo-sessions",
            R"({"project_id":"{project}","client_id":""})", nullptr },
        BodyCase { "SessionOfNoProject", "POST", "/visualizer/photo-sessions",
            R"({"project_id":"abc"})", "project_id" },
        BodyCase { "ContractOfTrue", "POST", "/contracts",
            R"({"project_id":true,"contract_template_id":"1"})", "project_id" },
        BodyCase { "PhasesOfNumbers", "POST", "/projects/{project}/phases", R"({"phases":[1]})",
            "phases.0" },
        BodyCase { "PhaseOfNegativeArea", "PATCH", "/phases/{phase}", R"({"total_sqft":-1})",
            "total_sqft" },
        BodyCase { "NoteAsANumber", "POST", "/projects/{project}/notes", R"({"note":5})", "note" },
        BodyCase { "DesignTimeInText", "POST", "/projects/{project}/design-time",
            R"({"seconds":"60","client_session_id":"s1","started_at":"2030-03-02T09:00:00.000"})",
            "seconds" },
        BodyCase { "RequirementSkippedForLater", "PUT",
            "/projects/{project}/stage-requirements/skip", R"({"req_key":"quote","mode":"later"})",
            "mode" }),
    backendtest::bodyCaseName);

// Borrows the backend and the caller of the table's fixture for a test without a row. A TEST_F has
// no parameter, so nothing that reads the current row may be called from it.
class ProjectForms : public ProjectBodies { };

// The project's form, its files and flags as text, is taken beside its JSON, as the
// application's project editor sends it; the description says both.
TEST_F(ProjectForms, AreTakenBesideTheirJson)
{
    // Every value travels as text, the flag included: "1" stands where JSON would have true. The
    // empty braces after the fields mean that no file goes along.
    const Reply created = backend->form(u"/projects"_s,
        { { u"title"_s, u"Oak kitchen"_s }, { u"priority"_s, u"high"_s },
            { u"surcharge_override"_s, u"1"_s } },
        {}, firstCaller());
    // Fatal, because the id is read from this reply next; the body is printed to show what was
    // refused.
    ASSERT_EQ(created.status, 201) << created.bytes.toStdString();
    const QString id = QString::fromStdString(created.data()["id"].get<std::string>());
    // form() is given no method, so the change to the existing project is asked for by the
    // "_method" field, sent among the others as text.
    const Reply changed = backend->form(u"/projects/"_s + id,
        { { u"title"_s, u"Walnut"_s }, { u"_method"_s, u"PUT"_s } }, {}, firstCaller());
    ASSERT_EQ(changed.status, 200) << changed.bytes.toStdString();
    // Read back with a separate request, so the check covers what was stored and not just what the
    // form's reply said.
    EXPECT_EQ(backend->get(u"/projects/"_s + id, firstCaller()).data()["title"], "Walnut");

    // Walks the OpenAPI description down to the body of POST /projects, where each accepted
    // content type has an entry of its own. The request names no caller.
    const Json content = backend->get(u"/openapi.json"_s, {})
                             .json["paths"]["/projects"]["post"]["requestBody"]["content"];
    EXPECT_TRUE(content.contains("multipart/form-data"));
    // In JSON Schema, false here closes the object: a member that the schema doesn't list makes
    // the body invalid. Allowing forms must not loosen that for JSON.
    EXPECT_EQ(content["application/json"]["schema"]["additionalProperties"], false);
}

} // namespace projectsbodiestest
