#pragma once

#include "data/models/identity/email_verification.h"

#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;

/// Where the user's e-mail verification stands, and the request for a new verification e-mail.
/// Each status read reaches the backend. The HTTP client's failures reach the caller unchanged.
class EmailVerificationDatasource {
public:
    explicit EmailVerificationDatasource(std::shared_ptr<ApiClient> client);

    QCoro::Task<EmailVerificationStatus> getStatus();
    QCoro::Task<EmailVerificationStatus> refresh();
    QCoro::Task<SendVerificationResult> sendVerificationEmail();

private:
    std::shared_ptr<ApiClient> _client;
};
