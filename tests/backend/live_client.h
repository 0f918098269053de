#pragma once

#include "backend_process.h"

#include "core/network/api_client.h"
#include "presentation/common/session/auth_provider.h"

#include "../src/core/network/network_fixture.h"

#include <memory>

namespace backendtest {

/// The application's own client (its interceptors and request context) signed in to the
/// stand-in as the owner of a fresh company: what the data sources and repositories send
/// reaches real server behaviour.
class LiveClientTest : public nettest::SharedClientTest {
protected:
    /// Without a clock, the system's; `backendArguments` start the stand-in with more flags.
    explicit LiveClientTest(
        std::shared_ptr<const AppClock> clock = std::make_shared<const AppClock>(),
        QStringList backendArguments = {})
        : nettest::SharedClientTest(std::move(clock))
        , backend(QString(), std::move(backendArguments))
    {
        ownerToken = backend.ownerWithCompany(
            QStringLiteral("owner@shop.test"), QStringLiteral("Oak Cabinets"));
        companyId = backend.companyId(ownerToken);
        live = makeSharedClient(backend.baseUrl(), context);
        signIn(ownerToken);
    }

    /// From now on requests go as the user of `token`.
    void signIn(const QString &token) { context.tokens->setToken(token, backend.userId(token)); }

    /// Starts the session of `token` from the stored sign-in, as after a restart: pages that
    /// read the session (the member's rights) find it, and its start does not sign the client
    /// out, as it does when only the client holds the token.
    void startSession(const QString &token)
    {
        signIn(token);
        const auto storage = container.read(secureStorageServiceProvider);
        testsupport::awaitTask(storage->write(QStringLiteral("auth_token"), token));
        testsupport::awaitTask(storage->write(QStringLiteral("user_id"), backend.userId(token)));
        container.read(authProvider);
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return container.read(authProvider).status == AuthStatus::authenticated; }));
    }

    [[nodiscard]] std::shared_ptr<ApiClient> apiClient() const
    {
        return std::make_shared<ApiClient>(live, context);
    }

    BackendProcess backend;
    QString ownerToken;
    QString companyId;
    std::shared_ptr<http::Client> live;
};

} // namespace backendtest
