#pragma once

#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

struct EmailVerificationStatus {
    QString email;
    bool emailVerified = false;
    std::optional<DateTime> emailVerifiedAt;

    static EmailVerificationStatus fromJson(const nlohmann::ordered_json &json);
    bool operator==(const EmailVerificationStatus &) const = default;
};

struct SendVerificationResult {
    QString message;
    bool alreadyVerified = false;
    // False when the backend says it mailed nothing (it has no way to send mail).
    bool delivered = true;

    static SendVerificationResult fromJson(const nlohmann::ordered_json &json);
    bool operator==(const SendVerificationResult &) const = default;
};
