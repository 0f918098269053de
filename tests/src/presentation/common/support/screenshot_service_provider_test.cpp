/*
 * Checks that signing out drops a screenshot that was captured but not yet taken. The session
 * logic runs over a fake repository: the test waits for the signed-out state, signs in, captures
 * the workspace and logs out, then watches the service's pending capture disappear.
 */
#include "presentation/common/support/screenshot_service_provider.h"

#include "data/repositories/identity/auth_repository_provider.h"
#include "presentation/common/session/auth_provider.h"

#include "../../../core/providers/scratch_container.h"
#include "../session/fake_auth_repository.h"

#include "support/wait.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace screenshotprovidertest {

// The application's session over a fake repository, with the workspace captured once signed in.
class ScreenshotSession : public providertest::ScratchContainer, public testing::Test {
protected:
    ScreenshotSession()
    {
        container.overrideWithValue(authRepositoryProvider, std::shared_ptr<AuthRepository>(repo));
        workspace.resize(40, 20);
    }

    // The reply has to be set before login() asks for it. A failing ASSERT_TRUE here leaves this
    // helper but not the test that called it.
    void signIn(const QString &id)
    {
        repo->loginReply
            = AuthResponse { .user = authtest::userNamed(id, u"Uma"_s), .token = u"tok"_s };
        ASSERT_TRUE(testsupport::awaitTask(
            container.notifier(authProvider)->login(u"uma@example.com"_s, u"pw"_s)));
    }

    // Reads from the container, which lives in a base class and so is already built.
    std::shared_ptr<authtest::FakeAuthRepository> repo
        = std::make_shared<authtest::FakeAuthRepository>(
            container.read(tokenInvalidationManagerProvider));
    QLabel workspace { u"Workspace"_s };
};

TEST_F(ScreenshotSession, ThePendingCaptureGoesAtSignOut)
{
    // Lets the session reach its signed-out state first, so that the login does not overlap with
    // the start.
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return container.read(authProvider).status == AuthStatus::unauthenticated; }));
    signIn(u"2"_s);
    const auto service = container.read(screenshotServiceProvider);
    service->setBoundary(&workspace);
    ASSERT_TRUE(service->capture());

    testsupport::awaitTask(container.notifier(authProvider)->logout());

    EXPECT_TRUE(testsupport::waitUntil([&] { return !service->pendingCapture(); }));
}

} // namespace screenshotprovidertest
