#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// The document in which the client accepts or rejects a finished installation. Ids the backend
// left out read as the text "null", which must never reach a request path (isUsableInPath).
struct InstallSignOff {
    QString id = QStringLiteral("null");
    QString companyId = QStringLiteral("null");
    QString projectId = QStringLiteral("null");
    QString clientId = QStringLiteral("null");
    QString scheduledActivityId = QStringLiteral("null");
    QString installSignOffTemplateId = QStringLiteral("null");
    std::optional<QString> number;
    QString title;
    // Held as the backend sent it.
    QString bodyHtml;
    QString status = QStringLiteral("draft");
    // "accepted" or "rejected".
    std::optional<QString> acceptanceType;
    std::optional<QString> rejectionReason;
    bool satisfactionConfirmed = false;
    std::optional<DateTime> sentAt;
    std::optional<DateTime> viewedAt;
    std::optional<DateTime> signedAt;
    std::optional<DateTime> expiresAt;
    std::optional<QString> signedByName;
    bool hasPdf = false;
    bool hasSignedPdf = false;
    std::optional<QString> activityFileId;
    bool isSigned = false;
    bool isAccepted = false;
    bool canBeSigned = false;
    // Held as the backend sent it.
    std::optional<QString> signingUrl;
    std::optional<OpaqueJson> project;
    std::optional<OpaqueJson> client;
    std::optional<OpaqueJson> scheduledActivity;
    std::optional<OpaqueJson> template_;
    std::optional<QString> createdBy;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    // Rejected by the signer's decision or by the document's state.
    [[nodiscard]] bool isRejected() const;

    static InstallSignOff fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const InstallSignOff &) const = default;
};

std::size_t qHash(const InstallSignOff &value, std::size_t seed = 0);
