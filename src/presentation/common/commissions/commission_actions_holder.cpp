#include "presentation/common/commissions/commission_actions_holder.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "data/repositories/accounting/commission_repository_provider.h"
#include "presentation/common/commissions/commissions_provider.h"

// Kept: no reads(...): the holder's state is nothing read; what its writes change reloads
// through the notices they send.

void CommissionActions::showBackendAgain(const std::optional<QString> &commissionId)
{
    // Kept: a refused write announces no change, yet the report must show what the backend
    // holds now (another member may have approved or paid the commission meanwhile). Once the
    // holder is gone (a new session), these do nothing.
    invalidate(commissionsProvider);
    if (commissionId)
        invalidate(commissionProvider(*commissionId));
    invalidate(commissionSummaryProvider);
}

void CommissionActions::refused(
    const std::exception_ptr &failure, const std::optional<QString> &commissionId)
{
    showBackendAgain(commissionId);
    try {
        std::rethrow_exception(failure);
    } catch (const AppException &) {
        throw;
    } catch (...) {
        throw AppException(friendlyErrorMessage(failure));
    }
}

QCoro::Task<CommissionPayable> CommissionActions::approve(QString commissionId)
{
    const auto repository = read(commissionRepositoryProvider);
    try {
        auto running = repository->approve(commissionId);
        co_return co_await std::move(running);
    } catch (...) {
        refused(std::current_exception(), commissionId);
    }
}

QCoro::Task<CommissionPayable> CommissionActions::cancel(QString commissionId)
{
    const auto repository = read(commissionRepositoryProvider);
    try {
        auto running = repository->cancel(commissionId);
        co_return co_await std::move(running);
    } catch (...) {
        refused(std::current_exception(), commissionId);
    }
}

QCoro::Task<CommissionPayable> CommissionActions::markPaid(
    QString commissionId, nlohmann::ordered_json payment)
{
    const auto repository = read(commissionRepositoryProvider);
    try {
        auto running = repository->markPaid(commissionId, std::move(payment));
        co_return co_await std::move(running);
    } catch (...) {
        refused(std::current_exception(), commissionId);
    }
}

QCoro::Task<> CommissionActions::deleteCommission(QString commissionId)
{
    const auto repository = read(commissionRepositoryProvider);
    try {
        auto running = repository->deleteCommission(std::move(commissionId));
        co_await std::move(running);
    } catch (...) {
        refused(std::current_exception(), std::nullopt);
    }
}

QCoro::Task<CommissionPayable> CommissionActions::createManual(nlohmann::ordered_json commission)
{
    const auto repository = read(commissionRepositoryProvider);
    try {
        auto running = repository->createManual(std::move(commission));
        co_return co_await std::move(running);
    } catch (...) {
        refused(std::current_exception(), std::nullopt);
    }
}
