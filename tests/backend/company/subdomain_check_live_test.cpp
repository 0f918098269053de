/*
 * Runs the subdomain check against a live backend where one subdomain is already in use. A test
 * feeds the check a company name or typed text, waits for the result to arrive, then reads what
 * would be shown and sent.
 */
#include "live_client.h"

#include "data/datasources/company/company_datasource.h"
#include "data/repositories/company/company_repository.h"
#include "presentation/features/company/providers/portal_subdomain_check.h"

#include "support/wait.h"

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The wizard's subdomain block through the application's repository and the stand-in.
namespace subdomainchecklive {

using backendtest::Json;

class SubdomainCheckLive : public backendtest::LiveClientTest {
protected:
    // Gives the owner's company "oak-cabinets" before a test body runs; both tests rely on that
    // subdomain being taken.
    SubdomainCheckLive()
    {
        backend.json("PUT", u"/companies/"_s + companyId, Json { { "subdomain", "oak-cabinets" } },
            ownerToken);
    }

    // Declared before the check, whose callback uses it, so it is built first and destroyed last.
    CompanyRepository repository { std::make_shared<CompanyDataSource>(apiClient()) };
    PortalSubdomainCheck check {
        [this](std::optional<QString> name, std::optional<QString> subdomain) {
            return repository.checkSubdomain(std::move(name), std::move(subdomain));
        },
        10ms
    };
};

TEST_F(SubdomainCheckLive, TheNameGetsAFreeSubdomainThatIsSent)
{
    check.suggestFor(u"Oak Cabinets"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return check.result().has_value(); }));
    // The name leads to "oak-cabinets", which is in use, so the free form with suffix 2 is filled
    // in.
    EXPECT_EQ(check.text(), u"oak-cabinets-2"_s);
    EXPECT_EQ(check.subdomainToSend(), u"oak-cabinets-2"_s);
}

TEST_F(SubdomainCheckLive, ATakenSubdomainOffersAlternatives)
{
    check.onTextChanged(u"oak-cabinets"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return check.result().has_value(); }));
    EXPECT_FALSE(check.result()->available);
    EXPECT_EQ(check.result()->error, u"taken"_s);
    EXPECT_EQ(check.shownSuggestions(),
        (QStringList { u"oak-cabinets-2"_s, u"oak-cabinets-3"_s, u"oak-cabinets-4"_s }));
    // A taken subdomain is never sent, even while alternatives are on offer.
    EXPECT_EQ(check.subdomainToSend(), std::nullopt);
}

} // namespace subdomainchecklive
