/*
 * Checks when the notification service registers a device token with the backend, sends it again
 * or removes it, and what it does on failure. The tests run the service against a scripted server
 * and a fake messaging client, then look at the recorded requests and at isInitialized(). Replies
 * are scripted in SetUp(), before a test makes its service, and a derived fixture turns them into
 * server errors.
 */
#include "core/services/notification_service.h"

#include "../network/network_fixture.h"

#include "plugins/plugin.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace notificationservicetest {

// A messaging client that hands out a fixed token, or none.
class FakeMessaging final : public PushMessagingClient {
public:
    explicit FakeMessaging(std::optional<QString> token)
        : token(std::move(token))
    { }

    QCoro::Task<bool> readAuthorization() override { co_return true; }
    QCoro::Task<> requestPermission() override { co_return; }
    QCoro::Task<std::optional<QString>> getToken() override { co_return token; }

    // Empty stands for a device that has no token; initialize() then succeeds without a request.
    std::optional<QString> token;
};

class NotificationServiceTest : public nettest::SharedClientTest {
protected:
    void SetUp() override { answerWith(200); }

    // Scripts the same status for registering and removing; the body says success only for 200, so
    // 500 gives false in both.
    void answerWith(int status)
    {
        for (const QByteArray method : { "POST", "DELETE" })
            server.script(method, u"/api/v1/auth/device-token"_s,
                testsupport::ScriptedReply::json(status, { { "success", status == 200 } }));
    }

    // The service gets a callback rather than the client itself; the capture shares ownership, so
    // the client outlives this function.
    NotificationService serviceWith(std::optional<QString> token)
    {
        auto messaging = std::make_shared<FakeMessaging>(std::move(token));
        return NotificationService(
            std::make_shared<ApiClient>(client, context), [messaging] { return messaging; });
    }

    QList<QByteArray> methods() const
    {
        QList<QByteArray> sent;
        for (const auto &request : server.requests())
            sent << request.method;
        return sent;
    }
};

// Without a messaging client nothing reaches the backend: every step fails before a request.
TEST_F(NotificationServiceTest, WithoutAMessagingClientEveryOperationFailsBeforeAnyRequest)
{
    NotificationService service(
        std::make_shared<ApiClient>(client, context), desktopPushMessaging());
    EXPECT_THROW(testsupport::awaitTask(service.initialize({})), plugins::Unavailable);
    EXPECT_THROW(testsupport::awaitTask(service.initialize({ .askPermission = true })),
        plugins::Unavailable);
    EXPECT_THROW(testsupport::awaitTask(service.removeTokenFromServer()), plugins::Unavailable);
    EXPECT_FALSE(service.isInitialized());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(NotificationServiceTest, RegistersTheTokenAndSendsTheStoredOneOnASecondStart)
{
    NotificationService service = serviceWith(u"token-1"_s);
    testsupport::awaitTask(service.initialize({}));
    // Stops the test here if no request arrived, since at(0) on an empty list is invalid.
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_EQ(server.requests().at(0).json(),
        nlohmann::ordered_json({ { "token", "token-1" }, { "platform", "android" } }));

    // Being initialized does not turn the second call into a no-op: it posts token-1 again.
    testsupport::awaitTask(service.initialize({}));
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(methods(), (QList<QByteArray> { "POST", "POST" }));
    EXPECT_EQ(server.requests().at(1).json()["token"], "token-1");
}

TEST_F(NotificationServiceTest, RemovingWithoutATokenChangesNothing)
{
    NotificationService service = serviceWith(std::nullopt);
    testsupport::awaitTask(service.initialize({}));
    ASSERT_TRUE(service.isInitialized());
    testsupport::awaitTask(service.removeTokenFromServer());
    // No token means no DELETE, and the initialized state stays as it was, unlike after a removal
    // that was sent.
    EXPECT_TRUE(service.isInitialized());
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(NotificationServiceTest, RemovingSendsTheTokenAndForgetsIt)
{
    NotificationService service = serviceWith(u"token-1"_s);
    testsupport::awaitTask(service.initialize({}));
    testsupport::awaitTask(service.removeTokenFromServer());
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(methods(), (QList<QByteArray> { "POST", "DELETE" }));
    // The removal names only the token; the platform goes with the registration alone.
    EXPECT_EQ(server.requests().at(1).json(), nlohmann::ordered_json({ { "token", "token-1" } }));
    EXPECT_FALSE(service.isInitialized());
}

class NotificationServiceRefusedTest : public NotificationServiceTest {
protected:
    void SetUp() override { answerWith(500); }
};

// A refused registration is logged and swallowed: sign-in goes on.
TEST_F(NotificationServiceRefusedTest, ARefusedRegistrationIsSwallowed)
{
    NotificationService service = serviceWith(u"token-1"_s);
    EXPECT_NO_THROW(testsupport::awaitTask(service.initialize({})));
    // The 500 does not count as a failed start, unlike a missing messaging client.
    EXPECT_TRUE(service.isInitialized());
}

} // namespace notificationservicetest
