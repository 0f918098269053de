/*
 * Checks the result of creating an API token and the description of a token scope. The creation
 * result nests a full token object beside the plain token text, and both parts are required.
 */
#include "data/models/administration/api_token_results.h"

#include "core/utils/json/json_failures.h"
#include "core/utils/json/json_io.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Holds the token fields shared by the cases below, including both dates, so that a failure there
// comes from the outer object and not from the token.
const char *const kTokenJson
    = R"({"id":"k1","name":"Zapier","created_at":"2026-01-01T00:00:00Z","updated_at":"2026-01-01T00:00:00Z"})";

TEST(ApiTokenCreateResult, HoldsTheTokenAndItsSecretText)
{
    const auto created = ApiTokenCreateResult::fromJson(
        Json { { "token", Json::parse(kTokenJson) }, { "plain_token", "tvk_1" } });
    EXPECT_EQ(created.token.name, u"Zapier"_s);
    EXPECT_EQ(created.plainToken, u"tvk_1"_s);
    EXPECT_THROW(
        ApiTokenCreateResult::fromJson(Json { { "plain_token", "tvk_1" } }), JsonReadError);
    EXPECT_THROW(ApiTokenCreateResult::fromJson(Json { { "token", Json::parse(kTokenJson) } }),
        JsonReadError);
    // A text where the token object belongs is a type failure, distinct from the absent key
    // checked above.
    EXPECT_THROW(
        ApiTokenCreateResult::fromJson(Json { { "token", "k1" }, { "plain_token", "tvk_1" } }),
        JsonTypeError);
}

// The description is required even though the scope alone would identify the entry, and a number
// is not converted to text.
TEST(ApiTokenScope, NeedsBothTexts)
{
    const auto scope = ApiTokenScope::fromJson(
        Json::parse(R"({"scope":"quotes.read","description":"Read quotes"})"));
    EXPECT_EQ(scope.scope, u"quotes.read"_s);
    EXPECT_THROW(ApiTokenScope::fromJson(Json::parse(R"({"scope":"quotes.read"})")), JsonReadError);
    EXPECT_THROW(
        ApiTokenScope::fromJson(Json::parse(R"({"scope":1,"description":"d"})")), JsonTypeError);
}

} // namespace
