#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

class AppClock;

// The company's link to its QuickBooks Online company. Ids read from absent values are the text
// "null" and must never reach a request path.
struct QuickBooksConnection {
    QString id;
    QString companyId;
    QString realmId;
    // Every value but "sandbox" means production.
    QString environment = QStringLiteral("production");
    bool isActive = false;
    std::optional<DateTime> lastSyncedAt;
    DateTime tokenExpiresAt;
    DateTime refreshTokenExpiresAt;
    // Settings of the QuickBooks settings screen, never interpreted here.
    std::optional<OpaqueJson> syncSettings;
    DateTime createdAt;
    DateTime updatedAt;
    bool connected = false;
    bool apiNeedsRefresh = false;
    bool apiRefreshTokenExpired = false;
    // Settings of another kind than an object, written back as they arrived.
    OpaqueJson unread;

    static QuickBooksConnection fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuickBooksConnection &) const = default;

    // Said so by the backend, or the refresh token's expiry has passed.
    [[nodiscard]] bool isRefreshTokenExpired(const AppClock &clock) const;
    [[nodiscard]] bool isFullyConnected(const AppClock &clock) const;
    [[nodiscard]] bool canSync(const AppClock &clock) const;
    // "Disconnected", "Expired" or "Connected": the same in every language.
    [[nodiscard]] QString connectionStatus(const AppClock &clock) const;
};

std::size_t qHash(const QuickBooksConnection &value, std::size_t seed = 0);
