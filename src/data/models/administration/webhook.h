/*
 * Defines the value structs for webhooks: the subscription itself, the events on offer, the reply
 * to a creation and the single deliveries. They convert to and from JSON through a matching pair
 * of methods and compare member by member. The JSON library is merely forward-declared here, so
 * code that calls the conversions needs its full header.
 */
#pragma once

#include "core/utils/time/date_time.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <optional>

struct Webhook {
    QString id;
    QString name;
    QString url;
    QStringList events;
    // Matches the fallback used when the JSON has no status, so both ways of building a webhook
    // agree.
    QString status = QStringLiteral("active");
    qint64 consecutiveFailures = 0;
    std::optional<DateTime> lastSuccessAt;
    std::optional<DateTime> lastFailureAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static Webhook fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    // The defaulted comparison takes in new members by itself. It covers the failure count and the
    // timestamps too, so two reads of one webhook can differ after a delivery.
    bool operator==(const Webhook &) const = default;
};

// An event that a webhook can subscribe to.
struct WebhookEvent {
    QString event;
    QString description;

    static WebhookEvent fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const WebhookEvent &) const = default;
};

// The reply to creating a webhook: the only place that carries its signing secret.
struct WebhookCreateResult {
    QString id;
    QString name;
    QString url;
    QStringList events;
    QString status = QStringLiteral("active");
    std::optional<QString> secret;

    static WebhookCreateResult fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    // For logs: tells only whether a secret is present.
    [[nodiscard]] QString toText() const;
    // Compares the secret as well: a reply with a secret differs from the same reply without it.
    bool operator==(const WebhookCreateResult &) const = default;
};

struct WebhookDelivery {
    QString id;
    QString event;
    QString status;
    qint64 attempts = 0;
    // Unset means that no response code is known, which is not the same as 0.
    std::optional<qint64> responseStatus;
    std::optional<QString> error;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> deliveredAt;

    static WebhookDelivery fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const WebhookDelivery &) const = default;
};
