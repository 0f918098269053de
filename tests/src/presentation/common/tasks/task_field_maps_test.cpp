/*
 * Turns the results of the create and edit task dialogs into request bodies and compares each with
 * a JSON text written out in the case. Both suites work alike: a case carries a result and its
 * expected body, and the two are compared as dumped strings, so the order of the keys counts as
 * much as the values. The builders differ in how they treat a missing value: creating leaves the
 * key out, while editing sends null for an empty description and for an assignee or date that was
 * cleared.
 */
#include "presentation/common/tasks/task_field_maps.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace taskfieldmapstest {

using Json = nlohmann::ordered_json;

struct CreateCase {
    const char *name;
    CreateTaskResult result;
    const char *body;
};

class CreateTaskBody : public testing::TestWithParam<CreateCase> { };

TEST_P(CreateTaskBody, SendsOnlyWhatWasGiven)
{
    // Parsing with ordered_json drops the line breaks of the raw string but keeps its key order; a
    // sorting json type here would no longer match the built body.
    EXPECT_EQ(createTaskFields(GetParam().result).dump(), Json::parse(GetParam().body).dump());
}

INSTANTIATE_TEST_SUITE_P(Bodies, CreateTaskBody,
    testing::Values(
        CreateCase { "ownTaskWithTitleOnly", { .title = u"Call"_s, .priority = u"medium"_s },
            R"({"title":"Call","priority":"medium"})" },
        CreateCase { "everythingInOrder",
            { .title = u"Call"_s,
                .description = u"About the sink"_s,
                .priority = u"urgent"_s,
                .assignee = u"12"_s,
                .dueDate = QDate(2027, 1, 5),
                .projectId = u"p9"_s },
            R"({"title":"Call","description":"About the sink","priority":"urgent",
                "assigned_to":"12","project_id":"p9","due_date":"2027-01-05"})" }),
    [](const auto &info) { return std::string(info.param.name); });

struct EditCase {
    const char *name;
    EditTaskResult result;
    const char *body;
};

class EditTaskBody : public testing::TestWithParam<EditCase> { };

TEST_P(EditTaskBody, SetsClearsOrLeavesEachValue)
{
    EXPECT_EQ(editTaskFields(GetParam().result).dump(), Json::parse(GetParam().body).dump());
}

// A missing assignee has two meanings, told apart by clearAssignee: false leaves "assigned_to"
// out, true sends it as null. The due date follows the same rule.
INSTANTIATE_TEST_SUITE_P(Bodies, EditTaskBody,
    testing::Values(
        EditCase { "nothingToClearLeavesTheKeysOut", { .title = u"Call"_s, .priority = u"low"_s },
            R"({"title":"Call","description":null,"priority":"low"})" },
        EditCase { "removedAssigneeAndDateAreNull",
            { .title = u"Call"_s,
                .description = u"Sink"_s,
                .priority = u"high"_s,
                .clearAssignee = true,
                .clearDueDate = true },
            R"({"title":"Call","description":"Sink","priority":"high","assigned_to":null,
                "due_date":null})" },
        EditCase { "keptValuesAreSentAgain",
            { .title = u"Call"_s,
                .priority = u"medium"_s,
                .assignee = u"4"_s,
                .dueDate = QDate(2026, 12, 31) },
            R"({"title":"Call","description":null,"priority":"medium","assigned_to":"4",
                "due_date":"2026-12-31"})" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace taskfieldmapstest
