#pragma once

#include "core/utils/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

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

    static SendVerificationResult fromJson(const nlohmann::ordered_json &json);
    bool operator==(const SendVerificationResult &) const = default;
};

/// Where the user's e-mail verification stands, and the request for a new verification e-mail.
/// The HTTP client's failures reach the caller unchanged.
class EmailVerificationRepository {
public:
    explicit EmailVerificationRepository(std::shared_ptr<ApiClient> client);

    QCoro::Task<EmailVerificationStatus> getStatus();
    QCoro::Task<EmailVerificationStatus> refresh();
    QCoro::Task<SendVerificationResult> sendVerificationEmail();

private:
    std::shared_ptr<ApiClient> _client;
};
