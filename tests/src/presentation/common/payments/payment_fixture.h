/*
 * Shared base for the payment tests: it puts the scripted client behind the providers, shows a
 * window in US English and offers short calls to script replies and count requests. A test scripts
 * its replies first, then acts, then counts.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "l10n/localization_scope.h"

#include "../../../core/network/network_fixture.h"

#include <QWidget>

#include <nlohmann/json.hpp>

namespace paymentfixture {

using Json = nlohmann::ordered_json;

/// A window with its language, over the shared client against the scripted server: what the
/// payment views send reaches `server`, and what it answers reaches them.
class PaymentViewTest : public nettest::SharedClientTest {
protected:
    explicit PaymentViewTest(
        std::shared_ptr<const AppClock> clock = std::make_shared<const AppClock>())
        : SharedClientTest(std::move(clock))
    {
        // Both overrides wrap the same `client`, so requests made directly and through `ApiClient`
        // land in one list on `server`.
        container.overrideWithValue(httpClientProvider, client);
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
        window.resize(1000, 760);
        window.show();
    }

    /// Answers `GET path` with `data` in the envelope.
    void answer(const QByteArray &method, const QString &path, const Json &data, int status = 200)
    {
        // Callers pass paths without the `/api/v1` prefix. `success` follows from the status, so
        // 200 gives true and 400 or above gives false.
        server.script(method, QStringLiteral("/api/v1") + path,
            testsupport::ScriptedReply::json(
                status, Json { { "success", status < 400 }, { "data", data } }));
    }
    // Scripts a failure envelope, which carries a `message` and no `data`.
    void refuse(const QByteArray &method, const QString &path, int status, const char *message)
    {
        server.script(method, QStringLiteral("/api/v1") + path,
            testsupport::ScriptedReply::json(
                status, Json { { "success", false }, { "message", message } }));
    }
    // The whole path must match: `/payment-methods` does not count `/payment-methods/1`.
    [[nodiscard]] int countOf(const QByteArray &method, const QString &path) const
    {
        const QString full = QStringLiteral("/api/v1") + path;
        return int(std::count_if(server.requests().cbegin(), server.requests().cend(),
            [&](const auto &request) { return request.method == method && request.path == full; }));
    }

    // Must stay above `language`, which takes its address: members are built in this order and
    // destroyed in reverse.
    QWidget window;
    LocalizationScope language { &window, QLocale(QLocale::English, QLocale::UnitedStates) };
};

} // namespace paymentfixture
