/*
 * Checks the values a Project works out from the JSON it was read from, along with the stage moves
 * allowed from each stage. Most checks are tables: a case struct carries the JSON text and the
 * expected result, a TEST_P body builds the project through projectWith and compares the derived
 * value, and the rows follow in INSTANTIATE_TEST_SUITE_P. No state is shared between cases, so
 * rows can be added or reordered freely. Behaviour that needs several related projects or a list
 * to compare is checked in plain TESTs instead.
 */
#include "data/models/projects/project.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The base holds just an id and a company id, and update() lays the top-level keys of extra over
// it. A key that occurs in both is replaced as a whole, not merged. The text must be a JSON
// object: parse() throws on malformed text and update() throws on another kind of value, so the
// test would fail before reaching its checks.
Project projectWith(const char *extra)
{
    Json json = Json::parse(R"({"id":"p1","company_id":"c1"})");
    json.update(Json::parse(extra));
    return Project::fromJson(json);
}

// Keeps "no value" apart from "empty text": nullptr becomes nullopt, while "" would become an
// optional holding an empty string. Rows that expect nullptr therefore fail if the project returns
// an empty text instead of none.
std::optional<QString> optionalText(const char *value)
{
    return value ? std::optional(QString::fromUtf8(value)) : std::nullopt;
}

// A derived text of a project read from the JSON, none written as nullptr.
struct ProjectTextCase {
    const char *name;
    const char *json;
    const char *expected;
};

class ProjectName : public testing::TestWithParam<ProjectTextCase> { };

TEST_P(ProjectName, FallsFromTitleToDescriptionToCode)
{
    // The name is a plain text, not an optional, so the rows of this suite each give an expected
    // text and optionalText is not needed.
    EXPECT_EQ(projectWith(GetParam().json).name(), QString::fromUtf8(GetParam().expected));
}

// Only an empty text is skipped, not a blank one: the title of two spaces is kept as it is and
// wins over the description "D". With an empty title the description is next, then the code, and
// when all three are empty the fixed text "Untitled Project" is used.
INSTANTIATE_TEST_SUITE_P(Views, ProjectName,
    testing::Values(
        ProjectTextCase { "title", R"({"title":"T","description":"D","code":"C"})", "T" },
        ProjectTextCase { "blankTitleStays", R"({"title":"  ","description":"D"})", "  " },
        ProjectTextCase {
            "emptyTitleSkipped", R"({"title":"","description":"D","code":"C"})", "D" },
        ProjectTextCase { "code", R"({"description":"","code":"C"})", "C" },
        ProjectTextCase {
            "allEmpty", R"({"title":"","description":"","code":""})", "Untitled Project" }),
    CaseName());

class ProjectClientDescription : public testing::TestWithParam<ProjectTextCase> { };

// Trimming comes before the test for emptiness, so a description of three spaces gives none rather
// than "".
TEST_P(ProjectClientDescription, IsTheTrimmedDescriptionUnlessImported)
{
    EXPECT_EQ(
        projectWith(GetParam().json).clientFacingDescription(), optionalText(GetParam().expected));
}

// The import marker is recognised despite its outer spaces and capitals, but it hides the
// description only together with the import source. The same words without that source are the
// client's own text and are returned.
INSTANTIATE_TEST_SUITE_P(Views, ProjectClientDescription,
    testing::Values(ProjectTextCase { "none", "{}", nullptr },
        ProjectTextCase { "blank", R"({"description":"   "})", nullptr },
        ProjectTextCase { "trimmed", R"({"description":" Two runs "})", "Two runs" },
        ProjectTextCase { "importMarker",
            R"({"description":" Imported QUOTE ","source":"moraware_import"})", nullptr },
        ProjectTextCase {
            "markerFromElsewhere", R"({"description":"Imported quote"})", "Imported quote" }),
    CaseName());

class ProjectFullAddress : public testing::TestWithParam<ProjectTextCase> { };

// The second line goes in behind the first comma-separated part of the formatted address. If the
// next part is a house number, such as the 1578 in the Brazilian row, it goes behind that number.
// With nothing after the street or the number, it is appended at the end.
TEST_P(ProjectFullAddress, PutsTheSecondLineAfterTheStreetOnce)
{
    EXPECT_EQ(projectWith(GetParam().json).fullAddress(), optionalText(GetParam().expected));
}

// The second line is left out when its unit is already there in another spelling: "Ste 200" covers
// "Suite 200" and "#4B" covers "Apt 4B". A match on the number as a whole word is enough, so "Unit
// 12" adds nothing to an address that starts with 12. Without a formatted address, the street,
// city, state and zip code are joined by commas, empty parts are dropped and the country is not
// used; a country alone gives none.
INSTANTIATE_TEST_SUITE_P(Views, ProjectFullAddress,
    testing::Values(
        ProjectTextCase { "secondLineAfterStreet",
            R"({"formatted_address":"12 Oak St, Austin, TX","address_line_2":"Apt 4B"})",
            "12 Oak St, Apt 4B, Austin, TX" },
        // The number after the street, as Brazil writes it: the flat goes after the number.
        ProjectTextCase { "numberAfterTheStreet",
            R"({"formatted_address":"Avenida Paulista, 1578, São Paulo - SP, 01310-200",
                "address_line_2":"apto 82"})",
            "Avenida Paulista, 1578, apto 82, São Paulo - SP, 01310-200" },
        ProjectTextCase { "numberAfterTheStreetLast",
            R"({"formatted_address":"Rua Augusta, 300","address_line_2":"sala 4"})",
            "Rua Augusta, 300, sala 4" },
        ProjectTextCase { "suiteAlreadyThere",
            R"({"formatted_address":"12 Oak St Ste 200, Austin","address_line_2":"Suite 200"})",
            "12 Oak St Ste 200, Austin" },
        ProjectTextCase { "unitNumberMarked",
            R"({"formatted_address":"12 Oak St #4B, Austin","address_line_2":"Apt 4B"})",
            "12 Oak St #4B, Austin" },
        ProjectTextCase { "oneWordWithoutComma",
            R"({"formatted_address":"12 Oak St","address_line_2":"4B"})", "12 Oak St, 4B" },
        ProjectTextCase { "unitNumberAsAWord",
            R"({"formatted_address":"12 Main St, Springfield","address_line_2":"Unit 12"})",
            "12 Main St, Springfield" },
        ProjectTextCase { "formattedTrimmed",
            R"({"formatted_address":" 12 Oak St, Austin ","address_line_2":"  "})",
            "12 Oak St, Austin" },
        ProjectTextCase { "partsJoined",
            R"({"address":"12 Oak St","address_line_2":"","city":"Austin","state":"TX",
                "zip_code":"78701","country":"US"})",
            "12 Oak St, Austin, TX, 78701" },
        ProjectTextCase { "noParts", R"({"address":"","country":"US"})", nullptr }),
    CaseName());

class ProjectSubtitle : public testing::TestWithParam<ProjectTextCase> { };

TEST_P(ProjectSubtitle, JoinsClientAndPlace)
{
    EXPECT_EQ(
        projectWith(GetParam().json).getSubtitleWithLocation(), optionalText(GetParam().expected));
}

// The dot separator appears only between two present halves. An empty client name counts as no
// client, so that row gives "Austin" without a leading dot, and with neither half the result is
// none instead of an empty text.
INSTANTIATE_TEST_SUITE_P(Views, ProjectSubtitle,
    testing::Values(ProjectTextCase { "clientAndPlace",
                        R"({"client":{"id":"c","company_id":"c1","name":"Oak Homes"},
                            "city":"Austin","state":"TX"})",
                        "Oak Homes • Austin, TX" },
        ProjectTextCase { "stateOnly", R"({"state":"TX"})", "TX" },
        ProjectTextCase { "emptyClientName",
            R"({"client":{"id":"c","company_id":"c1","name":""},"city":"Austin"})", "Austin" },
        ProjectTextCase { "nothing", "{}", nullptr }),
    CaseName());

TEST(ProjectViews, OnlyABooleanFalseKeepsASiteContactOffActivities)
{
    // Each contact carries a number n so the result shows which ones were kept. The five entries
    // cover the boolean false, the text "false", a missing key, null and true; just the first is
    // held back.
    const Project project = projectWith(R"({"site_contacts":[{"n":1,"show_on_activity":false},
        {"n":2,"show_on_activity":"false"},{"n":3},{"n":4,"show_on_activity":null},
        {"n":5,"show_on_activity":true}]})");
    QList<int> shown;
    for (const OpaqueJson &contact : project.activitySiteContacts())
        shown.append(contact.at("n").get<int>());
    // Comparing lists also checks that the kept contacts stay in the order they were sent.
    EXPECT_EQ(shown, QList<int>({ 2, 3, 4, 5 }));
}

struct ProjectDrawingStateCase {
    const char *name;
    // JSON text that is put in as the value of "measurements", so "null" here means a JSON null,
    // not a word.
    const char *measurements;
    bool parsed;
    bool shapes;
    bool cleared;
};

class ProjectDrawingState : public testing::TestWithParam<ProjectDrawingStateCase> { };

TEST_P(ProjectDrawingState, TellsParsedShapesAndCleared)
{
    const ProjectDrawingStateCase &c = GetParam();
    // The case text is joined in without quotes and must be one complete JSON value. The temporary
    // string lives until the end of this statement, which is long enough because projectWith
    // parses the text before it returns.
    const Project project
        = projectWith((std::string(R"({"measurements":)") + c.measurements + "}").c_str());
    EXPECT_EQ(project.hasParsedMeasurements(), c.parsed);
    EXPECT_EQ(project.hasDrawingShapes(), c.shapes);
    EXPECT_EQ(project.hasClearedDrawing(), c.cleared);
}

// An empty object does not count as parsed, but an empty "shapes" list does, and parsed without
// any shape is what cleared means in these rows. Shapes inside an area count too, even when a
// neighbouring area is a plain text. Where "shapes" is a text or an object it holds no shapes, yet
// the measurements still count as parsed, so the last row is cleared.
INSTANTIATE_TEST_SUITE_P(Views, ProjectDrawingState,
    testing::Values(ProjectDrawingStateCase { "none", "null", false, false, false },
        ProjectDrawingStateCase { "empty", "{}", false, false, false },
        ProjectDrawingStateCase { "emptyShapes", R"({"shapes":[]})", true, false, true },
        ProjectDrawingStateCase { "shapes", R"({"shapes":[{}]})", true, true, false },
        ProjectDrawingStateCase {
            "shapesInAnArea", R"({"areas":["x",{"shapes":[{}]}]})", true, true, false },
        ProjectDrawingStateCase { "shapesOfOtherKinds",
            R"({"shapes":"many","areas":[{"shapes":{}}]})", true, false, true }),
    CaseName());

TEST(ProjectViews, AreaNamesComeFromMeasurementsElseFromTheDrawing)
{
    // Names are trimmed, so " Island " becomes "Island". A null name, a missing name and an area
    // that is a plain text are passed over without failing the read. As two names remain, the
    // drawing's "Bar" is not added.
    const Project measured = projectWith(R"({"measurements":{"areas":[{"name":"Kitchen"},
        {"name":" Island "},{"name":null},{},"Pantry"]},
        "latest_countertop_drawing":{"areas":[{"name":"Bar"}]}})");
    EXPECT_EQ(measured.areaNamesForTitle(), QStringList({ u"Kitchen"_s, u"Island"_s }));

    // A blank name is no name, so the measurements yield nothing and the drawing's areas are used.
    const Project drawn = projectWith(R"({"measurements":{"areas":[{"name":"  "}]},
        "latest_countertop_drawing":{"areas":[{"name":"Bar"}]}})");
    EXPECT_EQ(drawn.areaNamesForTitle(), QStringList({ u"Bar"_s }));
    EXPECT_TRUE(projectWith("{}").areaNamesForTitle().isEmpty());
    // "areas" as an object instead of a list gives no names rather than an error.
    EXPECT_TRUE(areaNamesFromMeasurements(OpaqueJson(Json::parse(R"({"areas":{}})"))).isEmpty());
}

TEST(ProjectViews, AKanbanStageDecidesColourAndIcon)
{
    const Project fixed = projectWith(R"({"stage":"production"})");
    // The colour is a 32-bit value with the alpha in the top byte; FF there means opaque.
    EXPECT_EQ(fixed.stageColor(), 0xFF7B1FA2u);
    EXPECT_EQ(fixed.stageIcon(), u"precision_manufacturing"_s);

    // The stage stays "production" so that a difference from the project above can come only from
    // the kanban stage.
    const Project inColumn = projectWith(R"({"stage":"production","kanban_stage":{"id":"k",
        "company_id":"c","name":"N","slug":"n","color_hex":"#00FF00","icon_name":"rocket"}})");
    // The six digits of "#00FF00" carry no alpha, so FF is put in front: 0xFF00FF00.
    EXPECT_EQ(inColumn.stageColor(), 0xFF00FF00u);
    // The column sends "rocket" but "folder" is expected: neither the sent name nor the icon of
    // the production stage comes through.
    EXPECT_EQ(inColumn.stageIcon(), u"folder"_s);
}

struct ProjectClosedCase {
    const char *name;
    const char *json;
    bool closed;
};

class ProjectClosed : public testing::TestWithParam<ProjectClosedCase> { };

TEST_P(ProjectClosed, ByStatusStageOrKanbanStage)
{
    EXPECT_EQ(projectWith(GetParam().json).isClosed(), GetParam().closed);
}

// One closing sign is enough: the status, the project's own stage, or a kanban stage flagged final
// or cancelled. An open column does not reopen a completed stage, and a final column closes a
// project whose stage is still lead.
INSTANTIATE_TEST_SUITE_P(Views, ProjectClosed,
    testing::Values(ProjectClosedCase { "open", R"({"status":"active","stage":"design"})", false },
        ProjectClosedCase { "statusCompleted", R"({"status":"completed"})", true },
        ProjectClosedCase { "statusCancelled", R"({"status":"cancelled"})", true },
        ProjectClosedCase { "stageLost", R"({"stage":"lost"})", true },
        ProjectClosedCase { "completedStageInOpenColumn",
            R"({"stage":"completed","kanban_stage":{"id":"k",
            "company_id":"c","name":"N","slug":"n"}})",
            true },
        ProjectClosedCase { "leadInFinalColumn", R"({"stage":"lead","kanban_stage":{"id":"k",
            "company_id":"c","name":"N","slug":"n","is_final":true}})",
            true },
        ProjectClosedCase { "leadInCancelledColumn", R"({"kanban_stage":{"id":"k","company_id":"c",
            "name":"N","slug":"n","is_cancelled":true}})",
            true }),
    CaseName());

struct ProjectTransitionCase {
    const char *name;
    ProjectStage from;
    // The moves in their expected order, since QList equality compares position by position.
    QList<ProjectStage> to;
};

class ProjectStageTransitions : public testing::TestWithParam<ProjectTransitionCase> { };

TEST_P(ProjectStageTransitions, ForwardBackThenOut)
{
    EXPECT_EQ(allowedTransitions(GetParam().from), GetParam().to);
}

using FixedStage = ProjectStage;
// In the middle stages the next stage comes first, then the previous one, then Cancelled and Lost.
// Lead has no previous stage, so its list has three entries. Completed leads only back to
// Installation, and Cancelled and Lost lead only to Lead.
INSTANTIATE_TEST_SUITE_P(Stages, ProjectStageTransitions,
    testing::Values(ProjectTransitionCase { "lead", FixedStage::Lead,
                        { FixedStage::Design, FixedStage::Cancelled, FixedStage::Lost } },
        ProjectTransitionCase { "design", FixedStage::Design,
            { FixedStage::Quoted, FixedStage::Lead, FixedStage::Cancelled, FixedStage::Lost } },
        ProjectTransitionCase { "quoted", FixedStage::Quoted,
            { FixedStage::Approved, FixedStage::Design, FixedStage::Cancelled, FixedStage::Lost } },
        ProjectTransitionCase { "approved", FixedStage::Approved,
            { FixedStage::Production, FixedStage::Quoted, FixedStage::Cancelled,
                FixedStage::Lost } },
        ProjectTransitionCase { "production", FixedStage::Production,
            { FixedStage::Installation, FixedStage::Approved, FixedStage::Cancelled,
                FixedStage::Lost } },
        ProjectTransitionCase { "installation", FixedStage::Installation,
            { FixedStage::Completed, FixedStage::Production, FixedStage::Cancelled,
                FixedStage::Lost } },
        ProjectTransitionCase { "completed", FixedStage::Completed, { FixedStage::Installation } },
        ProjectTransitionCase { "cancelled", FixedStage::Cancelled, { FixedStage::Lead } },
        ProjectTransitionCase { "lost", FixedStage::Lost, { FixedStage::Lead } }),
    CaseName());

} // namespace
