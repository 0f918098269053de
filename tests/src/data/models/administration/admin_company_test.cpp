/*
 * Checks that an AdminCompany reads from a sparse row, and that rows with an unusable id or
 * wrongly typed fields are refused.
 */
#include "data/models/administration/admin_company.h"

#include "core/utils/json/json_failures.h"
#include "core/utils/json/json_io.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

TEST(AdminCompany, TakesAnyIdAsTextAndFillsWhatIsMissing)
{
    const AdminCompany company = AdminCompany::fromJson(
        Json::parse(R"({"id":42,"team_members_count":3.7,"phone":"555","is_active":true})"));
    EXPECT_EQ(company.id, u"42"_s);
    EXPECT_EQ(company.name, QString());
    // A fractional count is cut, not rounded: 3.7 becomes 3.
    EXPECT_EQ(company.teamMembersCount, 3);
    EXPECT_FALSE(company.email);
    EXPECT_FALSE(company.createdAt);
}

TEST(AdminCompany, RefusesRowsItCannotRead)
{
    // An absent or null id is fatal here. EXPECT_THROW also accepts types derived from
    // JsonReadError, and the streamed text names the row that failed.
    for (const char *json : { R"({"name":"Oak"})", R"({"id":null})", R"({"id":1,"name":5})",
             R"({"id":1,"created_at":20260101})", R"({"id":1,"team_members_count":"3"})" })
        EXPECT_THROW(AdminCompany::fromJson(Json::parse(json)), JsonReadError) << json;
}

} // namespace
