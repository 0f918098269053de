/*
 * Checks which e-mail addresses count as demo accounts: those starting with "demo+" in lower case
 * whose domain is exactly the service's own. Most cases give the part up to the domain and have
 * the configured one appended, so they hold for whatever domain is configured.
 */
#include "core/utils/demo_account.h"

#include "core/config/env_config.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct DemoCase {
    const char *name;
    std::optional<QString> localPartAndAt; // the service's mail domain is appended
    std::optional<QString> whole; // used as it stands when set
    bool expected;
};

class DemoAccount : public testing::TestWithParam<DemoCase> { };

TEST_P(DemoAccount, NeedsTheDemoPrefixAndTheServiceDomainExactly)
{
    const DemoCase &c = GetParam();
    std::optional<QString> email = c.whole;
    // A local part takes precedence over whole; with neither set the email stays nullopt, which
    // must give false.
    if (c.localPartAndAt)
        email = *c.localPartAndAt + EnvConfig::mailDomain();
    EXPECT_EQ(isDemoAccount(email), c.expected);
}

// "demo+shop@evil" plus the service domain ends in the right text but names another domain, so
// comparing the ending alone would accept it.
INSTANTIATE_TEST_SUITE_P(Addresses, DemoAccount,
    testing::Values(DemoCase { "demo", u"demo+shop1@"_s, std::nullopt, true },
        DemoCase { "bareDemoPrefix", u"demo+@"_s, std::nullopt, true },
        DemoCase { "noPlus", u"demo@"_s, std::nullopt, false },
        DemoCase { "upperCasePrefix", u"Demo+shop@"_s, std::nullopt, false },
        DemoCase { "prefixNotAtStart", u"x.demo+shop@"_s, std::nullopt, false },
        DemoCase { "domainOnlyAsSuffix", u"demo+shop@evil"_s, std::nullopt, false },
        DemoCase { "otherDomain", std::nullopt, u"demo+shop@example.com"_s, false },
        DemoCase { "domainAsSubdomain", std::nullopt, u"demo+shop@mail.example.org"_s, false },
        DemoCase { "empty", std::nullopt, u""_s, false },
        DemoCase { "absent", std::nullopt, std::nullopt, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
