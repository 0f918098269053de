/*
 * Runs the amounts-visibility provider against a settable company and a scratch preference store.
 * Each table row sets both inputs, reads the result, toggles once and reads again, then looks at
 * what was stored. Two further tests share the same fixture: one takes the permission away and
 * gives it back, the other asks which integrations the company has.
 */
#include "presentation/common/payments/financial_visibility_provider.h"

#include "data/models/identity/auth_response.h"
#include "data/models/identity/permission_map.h"
#include "presentation/common/session/signed_in_company_provider.h"

#include "../../../core/providers/scratch_container.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace financialvisibilitytest {

// Stands in for the signed-in company and starts empty. It is kept alive so that a company set
// before anything listens is still there at the first read.
inline const auto visibilityCompanyProvider = state::stateProvider(
    [](state::Ref &) { return std::optional<AuthCompany>(); }, state::Lifetime::KeepAlive);

AuthCompany companyWith(const QString &role, std::optional<bool> viewPrices)
{
    AuthCompany company;
    company.userRole = role;
    // Without a value the map stays empty, so a permission that is absent can be told from one
    // that is present and false.
    company.userPermissions = viewPrices
        ? PermissionMap { { u"pricing.view_prices"_s, *viewPrices } }
        : PermissionMap {};
    company.availableIntegrations = { u"companycam"_s };
    return company;
}

struct VisibilityCase {
    const char *name;
    std::optional<AuthCompany> company;
    std::optional<bool> stored;
    bool shown;
    bool shownAfterToggle;
};

class FinancialVisibility : public providertest::ScratchContainer,
                            public testing::TestWithParam<VisibilityCase> {
protected:
    FinancialVisibility()
    {
        // The override watches rather than reads, so setting another company in the middle of a
        // test reaches whatever depends on the signed-in company.
        container.overrideWith(signedInCompanyProvider,
            [](state::Ref &ref) { return ref.watch(visibilityCompanyProvider); });
    }
};

TEST_P(FinancialVisibility, FollowsThePermissionAndTheStoredSwitch)
{
    const VisibilityCase &c = GetParam();
    container.set(visibilityCompanyProvider, c.company);
    // An empty `stored` leaves the key unwritten, which is a different case from a stored false.
    // The write comes before the first read of the provider.
    if (c.stored)
        preferences.store().setBool(u"auth_show_financials"_s, *c.stored);
    EXPECT_EQ(container.read(financialVisibilityProvider), c.shown);
    container.notifier(financialVisibilityProvider)->toggle();
    container.settle();
    EXPECT_EQ(container.read(financialVisibilityProvider), c.shownAfterToggle);
    const std::optional<bool> storedAfter = preferences.store().getBool(u"auth_show_financials"_s);
    // A toggle that changes nothing on screen must not write either: a member without the
    // permission who had true stored still has true afterwards.
    if (c.shown != c.shownAfterToggle) {
        EXPECT_EQ(storedAfter, c.shownAfterToggle);
    } else {
        EXPECT_EQ(storedAfter, c.stored);
    }
}

INSTANTIATE_TEST_SUITE_P(Users, FinancialVisibility,
    testing::Values(VisibilityCase { "permittedNothingStored", companyWith(u"member"_s, true), {},
                        true, false },
        VisibilityCase {
            "permittedStoredHidden", companyWith(u"member"_s, true), false, false, true },
        VisibilityCase { "memberWithoutThePermission", companyWith(u"member"_s, std::nullopt), true,
            false, false },
        VisibilityCase {
            "ownerNeedsThePermissionToo", companyWith(u"owner"_s, false), true, false, false },
        VisibilityCase { "noCompanyCountsAsPermitted", std::nullopt, {}, true, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FinancialVisibility, LosingThePermissionHidesAmountsAndRegainingBringsTheChoiceBack)
{
    preferences.store().setBool(u"auth_show_financials"_s, true);
    container.set(visibilityCompanyProvider, companyWith(u"member"_s, true));
    // The handle is held in a variable so that the listener lasts through the permission changes
    // below.
    const auto shown = container.listen(financialVisibilityProvider, [](auto, auto) {});
    EXPECT_TRUE(container.read(financialVisibilityProvider));
    container.set(visibilityCompanyProvider, companyWith(u"member"_s, false));
    container.settle();
    EXPECT_FALSE(container.read(financialVisibilityProvider));
    // Nothing rewrites the preference here, so the amounts can come back only if losing the
    // permission left the stored true untouched.
    container.set(visibilityCompanyProvider, companyWith(u"member"_s, true));
    container.settle();
    EXPECT_TRUE(container.read(financialVisibilityProvider));
}

TEST_F(FinancialVisibility, IntegrationsAreThoseOfTheActiveCompany)
{
    // No company is set yet, so no integration is available.
    EXPECT_FALSE(isIntegrationAvailable(container, u"companycam"_s));
    container.set(visibilityCompanyProvider, companyWith(u"member"_s, true));
    EXPECT_TRUE(isIntegrationAvailable(container, u"companycam"_s));
    EXPECT_FALSE(isIntegrationAvailable(container, u"quickbooks_products"_s));
}

} // namespace financialvisibilitytest
