/*
 * Checks how client portal addresses are normalised, which of them are offered as a payment link,
 * and how a portal's base address is built from a subdomain. The table runs each address through
 * both the normaliser and the payment link builder, after expand() has filled in the configured
 * hosts.
 */
#include "core/utils/portal_url_helper.h"

#include "core/config/outside_services.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace portalurltest {

// Addresses are written with "{web}" and "{api}" for the configured web domain and API host.
QString expand(const char *pattern)
{
    // A text without placeholders comes back unchanged, so rows with fixed hosts can go through
    // here too.
    return QString::fromUtf8(pattern)
        .replace(u"{web}"_s, OutsideServices::webDomain())
        .replace(u"{api}"_s, OutsideServices::apiHost());
}

struct PortalCase {
    const char *name;
    const char *address;
    const char *normalised;
    // An empty text means that no payment link is offered.
    const char *payment;
};

class PortalAddress : public testing::TestWithParam<PortalCase> { };

TEST_P(PortalAddress, NormalisedAndPaymentLink)
{
    const PortalCase &c = GetParam();
    EXPECT_EQ(normalizeClientPortalUrl(expand(c.address)), expand(c.normalised));
    EXPECT_EQ(buildQuoteDepositPaymentUrl(expand(c.address)), expand(c.payment));
}

INSTANTIATE_TEST_SUITE_P(Addresses, PortalAddress,
    testing::Values(PortalCase { "otherHost", "https://pay.example.test/q/1",
                        "https://pay.example.test/q/1", "https://pay.example.test/q/1" },
        PortalCase { "subdomainKeepsQueryDropsFragment", "http://Acme.{web}/quotes/9?token=ab#top",
            "https://acme.{web}/quotes/9?token=ab", "https://acme.{web}/quotes/9?token=ab" },
        PortalCase { "apiHostLosesPortalPrefix", "https://{api}/portal/acme/quotes/9",
            "https://{api}/acme/quotes/9", "https://{api}/acme/quotes/9" },
        PortalCase {
            "bareWebDomainUnchanged", "https://{web}/x", "https://{web}/x", "https://{web}/x" },
        PortalCase {
            "scriptLinkOffersNoPayment", "javascript:alert(1)", "javascript:alert(1)", "" },
        PortalCase {
            "localFileOffersNoPayment", "file:///tmp/pay.html", "file:///tmp/pay.html", "" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PortalBase, SubdomainOrBareWebDomain)
{
    EXPECT_EQ(resolvePortalBaseUrl(u"acme"_s), expand("https://acme.{web}"));
    // Without a subdomain the host is the bare domain, with no dot left in front.
    EXPECT_EQ(resolvePortalBaseUrl(u""_s), expand("https://{web}"));
    EXPECT_EQ(buildQuoteDepositPaymentUrl(std::nullopt), u""_s);
    EXPECT_EQ(buildQuoteDepositPaymentUrl(u""_s), u""_s);
}

} // namespace portalurltest
