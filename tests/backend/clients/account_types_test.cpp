/*
 * Checks the rules for a company's own account types through backend requests: how a slug is made,
 * which names are refused and who may change a type. The backend lists seven built-in types ahead
 * of the custom ones, so index 7 is the first custom type and a list of eight holds exactly one.
 * The refusal cases share a shop and must leave that count alone, while the other tests each make
 * their own.
 */
#include "sales_fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using salestest::idOf;
using salestest::Json;
using salestest::Reply;
using salestest::SalesShop;

namespace {

// Keeps the order of the list, which is part of what the caller compares.
std::vector<std::string> typeSlugsOf(const Json &types)
{
    std::vector<std::string> slugs;
    for (const Json &type : types)
        slugs.push_back(type["slug"]);
    return slugs;
}

TEST(AccountTypes, BuiltInsComeFirstAndACompanysTypeTakesASlugFromItsName)
{
    SalesShop s;
    const Reply made = s.backend.json(
        "POST", u"/account-types"_s, Json { { "name", "  Interior Designer " } }, s.ann);
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    // "  Interior Designer " is trimmed to give the name, then put in lower case with a hyphen for
    // the space to give the slug.
    EXPECT_EQ(made.data()["slug"], "interior-designer");
    EXPECT_EQ(made.data()["name"], "Interior Designer");
    // Bob's type has nearly the same name, yet it must not appear in Ann's list below.
    s.backend.json("POST", u"/account-types"_s, Json { { "name", "Interior designer!" } }, s.bob);

    const Json types = s.backend.get(u"/account-types"_s, s.ann).data();
    EXPECT_EQ(typeSlugsOf(types),
        (std::vector<std::string> { "builder", "contractor", "dealer", "architect", "designer",
            "developer", "other", "interior-designer" }));
    EXPECT_EQ(types[0]["is_builtin"], true);
    // Without an id, a built-in type cannot be addressed by the update and delete paths, which end
    // in one.
    EXPECT_FALSE(types[0].contains("id"));
    EXPECT_EQ(types[7]["is_builtin"], false);
    EXPECT_EQ(types[7]["is_active"], true);

    const QString id = idOf(made);
    // Sends is_active alone, so an update need not repeat the name.
    const Reply off
        = s.backend.json("PUT", u"/account-types/"_s + id, Json { { "is_active", false } }, s.ann);
    EXPECT_EQ(off.status, 200);
    EXPECT_EQ(s.backend.get(u"/account-types"_s, s.ann).data()[7]["is_active"], false);
    EXPECT_EQ(s.backend.send("DELETE", u"/account-types/"_s + id, {}, s.ann).status, 200);
    // Back to the seven built-in types: a deleted type leaves the list, whereas one switched off
    // stays in it.
    EXPECT_EQ(s.backend.get(u"/account-types"_s, s.ann).data().size(), 7u);
}

struct AccountTypeRefusedCase {
    const char *name;
    Json body;
};

class AccountTypeRefusal : public testing::TestWithParam<AccountTypeRefusedCase> { };

TEST_P(AccountTypeRefusal, KeepsBuiltInSlugsAndNamesUnique)
{
    static SalesShop *s = &keptForTheRun(std::make_unique<SalesShop>());
    // Static, so the type is posted by the first case only. Posting it again would be refused as a
    // duplicate and fail the later cases.
    static const bool made
        = s->backend
              .json("POST", u"/account-types"_s, Json { { "name", "Kitchen Studio" } }, s->ann)
              .status
        == 201;
    ASSERT_TRUE(made);
    const Reply refused = s->backend.json("POST", u"/account-types"_s, GetParam().body, s->ann);
    EXPECT_EQ(refused.status, 422) << refused.bytes.toStdString();
    // Seven built-in types and Kitchen Studio make eight, so a refused type that was stored anyway
    // would show up as a ninth.
    EXPECT_EQ(s->backend.get(u"/account-types"_s, s->ann).data().size(), 8u);
}

// Names are compared without regard to case, against built-in and custom types alike. A name of
// spaces only is refused like a missing one, and so is one of 101 characters.
INSTANTIATE_TEST_SUITE_P(Backend, AccountTypeRefusal,
    testing::Values(AccountTypeRefusedCase { "builtInName", Json { { "name", "builder" } } },
        AccountTypeRefusedCase { "builtInNameOtherCase", Json { { "name", "DEALER" } } },
        AccountTypeRefusedCase { "sameNameOtherCase", Json { { "name", "kitchen studio" } } },
        AccountTypeRefusedCase { "blank", Json { { "name", "   " } } },
        AccountTypeRefusedCase { "missing", Json::object() },
        AccountTypeRefusedCase { "tooLong", Json { { "name", std::string(101, 'x') } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AccountTypes, ARenameToATakenNameIsRefusedAndAnotherCompanysTypeIsOutOfReach)
{
    SalesShop s;
    const QString studio
        = idOf(s.backend.json("POST", u"/account-types"_s, Json { { "name", "Studio" } }, s.ann));
    s.backend.json("POST", u"/account-types"_s, Json { { "name", "Showroom" } }, s.ann);
    // Differs from the taken "Showroom" only in case, which is enough for a refusal.
    EXPECT_EQ(
        s.backend.json("PUT", u"/account-types/"_s + studio, Json { { "name", "showroom" } }, s.ann)
            .status,
        422);
    EXPECT_EQ(
        s.backend
            .json("PUT", u"/account-types/"_s + studio, Json { { "name", "Studio One" } }, s.ann)
            .status,
        200);
    // Bob gets 404 and not 422, although the name "Mine" is free: the type does not exist for him.
    EXPECT_EQ(
        s.backend.json("PUT", u"/account-types/"_s + studio, Json { { "name", "Mine" } }, s.bob)
            .status,
        404);
    // Still at index 7 ahead of Showroom, so custom types keep the order they were added in and
    // are not sorted by name. The name also shows that Bob's change left no trace.
    EXPECT_EQ(s.backend.get(u"/account-types"_s, s.ann).data()[7]["name"], "Studio One");
}

} // namespace
