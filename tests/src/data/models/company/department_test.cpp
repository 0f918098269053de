/*
 * Checks that a department is read from JSON with its defaults, that damage in nested data is
 * reported, and that a full department survives writing and reading. The read cases cover single
 * rules, and the round trip covers members and roles together.
 */
#include "data/models/company/department.h"

#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DepartmentRead : public testing::TestWithParam<ReadCase<Department>> { };

TEST_P(DepartmentRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// Nested lists are read strictly: one member with just an id and a name fails the whole department
// as Missing instead of being skipped, and a number among activity_types fails it as Type.
INSTANTIATE_TEST_SUITE_P(Json, DepartmentRead,
    testing::Values(ReadCase<Department> { "defaults",
                        R"({"id":1,"name":"Install","members_count":3.0})", Outcome::Value,
                        [](const Department &d) {
                            EXPECT_EQ(d.color, u"#2196F3"_s);
                            // The count comes from members_count and not from the list, so it can
                            // be 3 while members is empty.
                            EXPECT_EQ(d.membersCount, 3);
                            EXPECT_TRUE(d.members.isEmpty());
                            EXPECT_TRUE(d.roles.isEmpty());
                            EXPECT_FALSE(d.requireClockPhoto);
                        } },
        ReadCase<Department> { "badMemberFailsAll",
            R"({"id":1,"name":"I","members":[{"id":1,"name":"A"}]})", Outcome::Missing },
        ReadCase<Department> {
            "memberNotObject", R"({"id":1,"name":"I","members":[1]})", Outcome::Type },
        ReadCase<Department> {
            "activityTypeNumber", R"({"id":1,"name":"I","activity_types":[1]})", Outcome::Type }),
    CaseName());

TEST(Department, WritesEveryKeyAndReadsBackEqual)
{
    // Several fields are null on purpose, so that absent values are covered along with set ones.
    expectRoundTrip<Department>(R"({"id":1,"name":"I","description":null,"color":"#000",
        "activity_types":["install"],"is_active":true,"show_in_filters":false,
        "require_clock_photo":true,"require_clock_justification":null,"members_count":1,
        "members":[{"id":5,"name":"A","email":"a@b.c","avatar":null}],
        "roles":[{"id":6,"name":"Lead","description":null,"is_custom":true,
        "permissions_count":4,"metadata":{"k":"v"}}],"inherited_permissions":["team.view"],
        "created_at":"2024-01-01T00:00:00Z","updated_at":null})");
}

} // namespace
