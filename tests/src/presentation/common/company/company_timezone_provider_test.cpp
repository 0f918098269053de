/*
 * Checks which time zone is shown for a signed-in user, given the company's zone and the user's
 * own settings, and that loading those settings also sets the shop's units. A test prepares the
 * fake repository, signs in, and then reads the zone once the settings have finished loading.
 */
#include "presentation/common/company/company_timezone_provider.h"

#include "data/repositories/identity/auth_repository_provider.h"
#include "features/layout/domain/shop_units.h"

#include "../../../core/providers/scratch_container.h"
#include "../session/fake_auth_repository.h"

#include "support/record_with.h"
#include "support/wait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace companytimezoneprovidertest {

using authtest::FakeAuthRepository;
using authtest::userNamed;
using testsupport::awaitTask;
using testsupport::waitUntil;

// A signed-in user of one company, whose settings come from the fake repository.
class CompanyTimezoneTest : public providertest::ScratchContainer, public testing::Test {
protected:
    CompanyTimezoneTest()
    {
        container.overrideWithValue(authRepositoryProvider, std::shared_ptr<AuthRepository>(repo));
    }
    // ShopUnits is reached through static functions and outlives the container, so default
    // settings are synced back to keep one test's units out of the next.
    ~CompanyTimezoneTest() override { layout::ShopUnits::sync(UserSettings {}); }

    void signIn(const std::optional<QString> &companyZone)
    {
        AuthUser user = userNamed(u"2"_s, u"Uma"_s);
        user.company = testsupport::recordWith<AuthCompany>([&](AuthCompany &company) {
            company.id = u"c1"_s;
            company.name = u"Oak & Co"_s;
            company.timezone = companyZone;
        });
        repo->loginReply = AuthResponse { .user = user, .token = u"tok"_s };
        // Reading the provider starts it, and login waits until it has settled as signed out, so
        // that the start-up check cannot overlap with the login.
        ASSERT_TRUE(waitUntil(
            [this] { return container.read(authProvider).status == AuthStatus::unauthenticated; }));
        ASSERT_TRUE(
            awaitTask(container.notifier(authProvider)->login(u"uma@example.com"_s, u"pw"_s)));
    }

    // A failed load ends the wait as well, since it just waits for loading to stop; the failure
    // test relies on this.
    QString zoneOnceSettingsSettle()
    {
        container.read(userSettingsProvider);
        EXPECT_TRUE(
            waitUntil([this] { return !container.read(userSettingsProvider).isLoading(); }));
        return container.read(companyTimezoneProvider);
    }

    // Member initialisers run after the base classes are built and before the constructor body, so
    // the container can be read here and the repo exists when the constructor installs it.
    std::shared_ptr<FakeAuthRepository> repo
        = std::make_shared<FakeAuthRepository>(container.read(tokenInvalidationManagerProvider));
};

// Lower-case "utc" must be recognised as UTC, and the spaces around the user's zone must be
// trimmed.
TEST_F(CompanyTimezoneTest, ACompanyLeftOnUtcShowsTheUsersOwnZone)
{
    repo->settings.timezone = u" America/Sao_Paulo "_s;
    signIn(u"utc"_s);
    EXPECT_EQ(zoneOnceSettingsSettle(), u"America/Sao_Paulo"_s);
}

TEST_F(CompanyTimezoneTest, FailedSettingsCountAsNoUserZone)
{
    repo->settings.timezone = u"Europe/Madrid"_s;
    repo->failing.insert(u"getSettings"_s);
    signIn(u"utc"_s);
    // With no user zone to use, the company's value comes back exactly as stored, still in lower
    // case.
    EXPECT_EQ(zoneOnceSettingsSettle(), u"utc"_s);
}

TEST_F(CompanyTimezoneTest, TheLoadedSettingsSetTheShopsUnits)
{
    repo->settings.measurementUnit = u"metric"_s;
    repo->settings.currency = u"EUR"_s;
    signIn(u"America/Chicago"_s);
    EXPECT_EQ(zoneOnceSettingsSettle(), u"America/Chicago"_s);
    EXPECT_TRUE(layout::ShopUnits::current().metric);
    EXPECT_EQ(layout::ShopUnits::current().currencyCode, u"EUR"_s);
}

} // namespace companytimezoneprovidertest
