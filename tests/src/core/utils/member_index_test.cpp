#include "core/utils/json/json_io.h"
#include "core/utils/member_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using jsonio::Json;

namespace memberindextest {

Json wideObject(int members)
{
    Json object = Json::object();
    for (int i = 0; i < members; ++i)
        object["member_" + std::to_string(i)] = i;
    return object;
}

struct LookupCase {
    const char *name;
    Json object;
    std::vector<std::string> keys;
};

class MemberIndexLookup : public testing::TestWithParam<LookupCase> { };

// Whatever the object, a lookup while its table is in force finds the very member a walk finds.
TEST_P(MemberIndexLookup, FindsWhatAWalkFinds)
{
    const LookupCase &c = GetParam();
    for (const std::string &key : c.keys) {
        const Json *walked = jsonio::find(c.object, key);
        const jsonio::MemberIndex index(c.object);
        EXPECT_EQ(jsonio::find(c.object, key), walked) << key;
    }
}

Json repeatedKey()
{
    Json object = Json::object();
    auto &members = object.get_ref<Json::object_t &>();
    members.push_back({ "status", "first" });
    members.push_back({ "status", "second" });
    return object;
}

INSTANTIATE_TEST_SUITE_P(Objects, MemberIndexLookup,
    testing::Values(LookupCase { "empty", Json::object(), { "id", "" } },
        LookupCase { "shortAndLongKeys",
            Json { { "id", 1 }, { "tax", 2 }, { "valid_until", "2026-01-31" },
                { "discount_amount", 0 }, { "", "blank key" } },
            { "id", "tax", "valid_until", "discount_amount", "discount_value", "", "i", "taxes" } },
        // Same length and the same first and last eight bytes: the same hash, told apart by
        // comparing the keys.
        LookupCase { "keysThatShareTheirHash",
            Json { { "abcdefgh_x_12345678", 1 }, { "abcdefgh_y_12345678", 2 } },
            { "abcdefgh_x_12345678", "abcdefgh_y_12345678", "abcdefgh_z_12345678" } },
        LookupCase {
            "nullIsAbsent", Json { { "notes", nullptr }, { "name", "x" } }, { "notes", "name" } },
        LookupCase { "repeatedKeyGivesTheFirst", repeatedKey(), { "status" } },
        LookupCase { "fillsTheTable", wideObject(128), { "member_0", "member_127", "member_128" } },
        LookupCase {
            "widerThanTheTable", wideObject(200), { "member_0", "member_199", "member_200" } }),
    [](const auto &info) { return std::string(info.param.name); });

// A record read inside another has a table of its own; the outer one is back when it ends, and
// lookups in any other object meanwhile walk it.
TEST(MemberIndex, NestedReadingsKeepTheirOwnObjects)
{
    const Json outer { { "name", "outer" }, { "item", { { "name", "inner" } } } };
    const Json &inner = outer["item"];
    const jsonio::MemberIndex outerIndex(outer);
    {
        const jsonio::MemberIndex innerIndex(inner);
        EXPECT_EQ(jsonio::find(inner, "name"), &inner["name"]);
        EXPECT_EQ(jsonio::find(outer, "name"), &outer["name"]);
        EXPECT_EQ(jsonio::MemberIndex::of(outer), nullptr);
    }
    EXPECT_NE(jsonio::MemberIndex::of(outer), nullptr);
    EXPECT_EQ(jsonio::find(outer, "item"), &inner);
}

} // namespace memberindextest
