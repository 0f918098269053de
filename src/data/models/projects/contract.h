#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// The agreement a company sends a client for a project. A plain value without equality, text
// form or JSON writing.
struct Contract {
    QString id;
    QString projectId;
    QString clientId;
    std::optional<QString> number;
    QString title;
    // Held as the backend sent it.
    QString bodyHtml;
    // "draft", "sent", "viewed", "signed" or "expired".
    QString status = QStringLiteral("draft");
    std::optional<DateTime> sentAt;
    std::optional<DateTime> viewedAt;
    std::optional<DateTime> signedAt;
    std::optional<DateTime> expiresAt;
    std::optional<QString> signedByName;
    std::optional<QString> signedByEmail;
    bool hasSignedPdf = false;
    std::optional<OpaqueJson> project;
    std::optional<OpaqueJson> client;
    std::optional<DateTime> createdAt;

    static Contract fromJson(const nlohmann::ordered_json &json);
};
