/*
 * Checks that redaction replaces token-carrying addresses in a JSON body and returns the rest
 * unchanged, leaving the structure around them in place.
 */
#include "core/network/secret_redaction.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace secretredactiontest {

using Json = nlohmann::ordered_json;

// Addresses that carry a token in their path never reach a ticket; other addresses do.
TEST(SecretRedaction, HidesAddressesThatCarryATokenAndKeepsTheOthers)
{
    // Mixes depths and schemes: one address at the top and two inside nested objects, one of them
    // webcal. The logo address and the plain name are there to show that not every address or text
    // is replaced.
    const Json body { { "url", "https://oak.torvanel.com/portal/preview/abc" },
        { "source", Json { { "endpoint_url", "https://api.test/lead-sources/hook/xyz" } } },
        { "feed", Json { { "webcal_url", "webcal://api.test/calendar-feed/f3e9.ics" } } },
        { "logo_url", "https://files.test/logo.png" }, { "name", "Landing page" } };
    const Json hidden = withoutSecrets(body);
    EXPECT_EQ(hidden["url"], "[REDACTED]");
    EXPECT_EQ(hidden["source"]["endpoint_url"], "[REDACTED]");
    EXPECT_EQ(hidden["feed"]["webcal_url"], "[REDACTED]");
    EXPECT_EQ(hidden["logo_url"], "https://files.test/logo.png");
    EXPECT_EQ(hidden["name"], "Landing page");
}

} // namespace secretredactiontest
