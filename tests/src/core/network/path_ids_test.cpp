/*
 * Checks which ids may go into a request path: "a" is absent from the JSON and "b" is null, and
 * both are refused like empty or blank text, while "15" passes.
 */
#include "core/network/path_ids.h"

#include "core/utils/json/json_io.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PathIds, TheNullTextOfAMissingIdIsNoPathSegment)
{
    const jsonio::Json json = jsonio::Json::parse(R"({"b":null,"c":15})");
    EXPECT_FALSE(isUsableInPath(jsonio::readIdText(json, "a")));
    EXPECT_FALSE(isUsableInPath(jsonio::readIdText(json, "b")));
    EXPECT_FALSE(isUsableInPath(u""_s));
    EXPECT_FALSE(isUsableInPath(u" "_s));
    EXPECT_TRUE(isUsableInPath(u"15"_s));
}
