/*
 * Checks how an activity of a project is read from JSON, written back, and given a color by its
 * type. The table of read cases hands each JSON text to the shared runReadCase helper with the
 * outcome it must have, plus a check on the value when the read succeeds. Separate tests cover the
 * text of the error for a missing type and a full round trip. The color table stands apart and
 * does not touch JSON.
 */
#include "data/models/projects/project_activity.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

class ProjectActivityRead : public testing::TestWithParam<ReadCase<ProjectActivity>> { };

TEST_P(ProjectActivityRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// The two required members fail in different ways: without a title the outcome is Missing, but
// without a type it is Argument, the same as for an unsupported type such as "stage_changed".
// Metadata that is a list does not fail the read; it becomes an empty OpaqueJson.
INSTANTIATE_TEST_SUITE_P(Json, ProjectActivityRead,
    testing::Values(ReadCase<ProjectActivity> { "typeAndTitleOnly",
                        R"({"type":"note","title":"Called"})", Outcome::Value,
                        [](const ProjectActivity &a) {
                            // Only the title is set on the expected side, so "note" must also be
                            // the type that a default-built activity has.
                            EXPECT_EQ(a, (ProjectActivity { .title = u"Called"_s }));
                            const Json written = a.toJson();
                            EXPECT_EQ(written["id"], "");
                            EXPECT_EQ(written["project_id"], "");
                            // A missing user id is written as null, while the two missing ids
                            // above are written as empty strings.
                            EXPECT_TRUE(written["user_id"].is_null());
                            EXPECT_EQ(written["metadata"], Json::object());
                        } },
        ReadCase<ProjectActivity> { "numericIdentifiers",
            R"({"id":42,"project_id":9,"user_id":7,"type":"assigned","title":"t"})", Outcome::Value,
            [](const ProjectActivity &a) {
                // Numeric ids become text and stay text when written, so 42 goes out as "42".
                EXPECT_EQ(a.id, u"42"_s);
                EXPECT_EQ(a.userId, u"7"_s);
                EXPECT_EQ(a.toJson()["id"], "42");
            } },
        ReadCase<ProjectActivity> { "metadataAsList",
            R"({"type":"note","title":"t","metadata":[1,2]})", Outcome::Value,
            [](const ProjectActivity &a) { EXPECT_EQ(a.metadata, OpaqueJson()); } },
        ReadCase<ProjectActivity> { "metadataKeptWhole",
            R"({"type":"note","title":"t","metadata":{"n":3,"from":{"stage":"lead"}}})",
            Outcome::Value,
            [](const ProjectActivity &a) {
                EXPECT_EQ(a.metadata.at("from").at("stage"), "lead");
                EXPECT_EQ(a.metadata.at("n"), 3);
            } },
        ReadCase<ProjectActivity> {
            "typeOutsideTheList", R"({"type":"stage_changed","title":"t"})", Outcome::Argument },
        ReadCase<ProjectActivity> { "typeMissing", R"({"title":"t"})", Outcome::Argument },
        ReadCase<ProjectActivity> { "titleMissing", R"({"type":"note"})", Outcome::Missing },
        ReadCase<ProjectActivity> {
            "userNotAnObject", R"({"type":"note","title":"t","user":"ana"})", Outcome::Type },
        ReadCase<ProjectActivity> { "createdAtNoDate",
            R"({"type":"note","title":"t","created_at":"x"})", Outcome::Format }),
    CaseName());

TEST(ProjectActivity, AMissingTypeNamesTheSupportedValues)
{
    try {
        ProjectActivity::fromJson(Json::parse(R"({"title":"t"})"));
        // Reached only when fromJson accepts the input; without it the test would pass with
        // nothing thrown.
        FAIL();
    } catch (const JsonArgumentError &error) {
        // Matches just the start of the list, so types may be added after project_approved, but
        // the wording and the first two names must stay in this order.
        EXPECT_NE(std::string(error.what())
                      .find("A value must be provided. Supported values: "
                            "project_created, project_approved"),
            std::string::npos);
    }
}

TEST(ProjectActivity, WritesElevenKeysAndReadsBackEqual)
{
    expectRoundTrip<ProjectActivity>(R"({"id":"a1","project_id":"p1","user_id":"u1",
        "user":{"id":"u1","name":"Ana","email":"a@b.c"},"type":"stage_change","title":"Moved",
        "description":"to install","metadata":{"from":"lead"},"icon":"arrow","color":"#fff",
        "created_at":"2024-05-01T10:00:00Z"})");
}

struct ActivityColorCase {
    ProjectActivityType type;
    quint32 color;
};

class ProjectActivityColor : public testing::TestWithParam<ActivityColorCase> { };

TEST_P(ProjectActivityColor, GivesTheTimelineColour)
{
    EXPECT_EQ(projectActivityTypeColor(GetParam().type), GetParam().color);
}

// Types may share a color: DrawingAdded and DrawingUpdated expect the same value, as do
// QuoteRejected and ActivityCancelled.
INSTANTIATE_TEST_SUITE_P(Types, ProjectActivityColor,
    testing::Values(ActivityColorCase { ProjectActivityType::ProjectCreated, 0xFF2196F3 },
        ActivityColorCase { ProjectActivityType::DrawingAdded, 0xFFFFC107 },
        ActivityColorCase { ProjectActivityType::DrawingUpdated, 0xFFFFC107 },
        ActivityColorCase { ProjectActivityType::QuoteCreated, 0xFF8F5E0F },
        ActivityColorCase { ProjectActivityType::QuoteRejected, 0xFFA63A2B },
        ActivityColorCase { ProjectActivityType::ActivityCancelled, 0xFFA63A2B },
        ActivityColorCase { ProjectActivityType::PriorityChanged, 0xFFFFEB3B },
        ActivityColorCase { ProjectActivityType::Assigned, 0xFF3F51B5 },
        ActivityColorCase { ProjectActivityType::FileUploaded, 0xFF9E9E9E }));

} // namespace
