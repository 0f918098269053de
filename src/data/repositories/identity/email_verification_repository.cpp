/*
 * Passes each e-mail verification call straight to the data source and awaits it, keeping no
 * status between calls.
 */
#include "data/repositories/identity/email_verification_repository.h"

#include "data/datasources/identity/email_verification_datasource.h"

// Shares ownership of the data source; it must not be null, since each method dereferences it
// unchecked.
EmailVerificationRepository::EmailVerificationRepository(
    std::shared_ptr<EmailVerificationDatasource> datasource)
    : _datasource(std::move(datasource))
{ }

QCoro::Task<EmailVerificationStatus> EmailVerificationRepository::getStatus()
{
    co_return co_await _datasource->getStatus();
}

QCoro::Task<EmailVerificationStatus> EmailVerificationRepository::refresh()
{
    co_return co_await _datasource->refresh();
}

QCoro::Task<SendVerificationResult> EmailVerificationRepository::sendVerificationEmail()
{
    co_return co_await _datasource->sendVerificationEmail();
}
