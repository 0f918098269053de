#pragma once

#include "data/models/identity/email_verification.h"

#include <qcoro/qcorotask.h>

#include <memory>

class EmailVerificationDatasource;

/// Where the user's e-mail verification stands, and the request for a new verification e-mail.
/// The HTTP client's failures reach the caller unchanged.
class EmailVerificationRepository {
public:
    explicit EmailVerificationRepository(std::shared_ptr<EmailVerificationDatasource> datasource);

    QCoro::Task<EmailVerificationStatus> getStatus();
    QCoro::Task<EmailVerificationStatus> refresh();
    QCoro::Task<SendVerificationResult> sendVerificationEmail();

private:
    std::shared_ptr<EmailVerificationDatasource> _datasource;
};
