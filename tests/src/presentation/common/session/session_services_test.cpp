/*
 * Checks that signing in resets user-scoped state exactly once, by running the auth provider over
 * a fake repository and counting calls to a reset registered under one holder's name. The fixture
 * puts both in place before the test first reads the auth provider.
 */
#include "presentation/common/session/session_services.h"

#include "data/repositories/identity/auth_repository_provider.h"
#include "fake_auth_repository.h"

#include "core/utils/provider_registry.h"
#include "presentation/common/session/auth_provider.h"

#include "../../../core/providers/scratch_container.h"

#include "support/wait.h"

using namespace Qt::StringLiterals;
using authtest::FakeAuthRepository;
using authtest::userNamed;
using testsupport::awaitTask;
using testsupport::waitUntil;

namespace {

// The session over the application's own services, with one user-scoped holder that counts
// its resets: a name the reset lists that no holder of the application registers itself.
class ApplicationSessionServices : public providertest::ScratchContainer, public testing::Test {
protected:
    ApplicationSessionServices()
    {
        // The registry is reached statically and the callback captures this fixture, so the
        // destructor has to take the entry out again.
        ProviderRegistry::add(kUserScoped, [this](state::Container &) { ++userScopeResets; });
        container.overrideWithValue(authRepositoryProvider, std::shared_ptr<AuthRepository>(repo));
    }
    ~ApplicationSessionServices() override { ProviderRegistry::remove(kUserScoped); }

    const QString kUserScoped = u"ordersListProvider"_s;
    // Built from the container's own token manager, so the fake and the session share one.
    std::shared_ptr<FakeAuthRepository> repo
        = std::make_shared<FakeAuthRepository>(container.read(tokenInvalidationManagerProvider));
    int userScopeResets = 0;
};

TEST_F(ApplicationSessionServices, ASignInResetsTheUserScopedHolders)
{
    repo->loginReply = AuthResponse { .user = userNamed(u"2"_s, u"Uma"_s), .token = u"tok"_s };
    // Startup must settle first; the count is then 0, and the later 1 can only come from the
    // login.
    ASSERT_TRUE(waitUntil(
        [this] { return container.read(authProvider).status == AuthStatus::unauthenticated; }));
    EXPECT_EQ(userScopeResets, 0);

    EXPECT_TRUE(awaitTask(container.notifier(authProvider)->login(u"uma@example.com"_s, u"pw"_s)));
    EXPECT_EQ(userScopeResets, 1);
}

} // namespace
