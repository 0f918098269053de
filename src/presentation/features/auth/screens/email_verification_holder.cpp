#include "presentation/features/auth/screens/email_verification_holder.h"

#include "data/repositories/identity/email_verification_repository.h"
#include "data/repositories/identity/email_verification_repository_provider.h"

QCoro::Task<EmailVerificationStatus> EmailVerificationHolder::status()
{
    const auto repository = read(emailVerificationRepositoryProvider);
    const EmailVerificationStatus status = co_await repository->getStatus();
    co_return status;
}

QCoro::Task<EmailVerificationStatus> EmailVerificationHolder::refreshedStatus()
{
    const auto repository = read(emailVerificationRepositoryProvider);
    const EmailVerificationStatus status = co_await repository->refresh();
    co_return status;
}

QCoro::Task<SendVerificationResult> EmailVerificationHolder::sendVerificationEmail()
{
    const auto repository = read(emailVerificationRepositoryProvider);
    const SendVerificationResult result = co_await repository->sendVerificationEmail();
    co_return result;
}
