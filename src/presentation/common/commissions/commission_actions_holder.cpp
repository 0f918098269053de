#include "presentation/common/commissions/commission_actions_holder.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "data/repositories/accounting/commission_repository_provider.h"

// Kept: no reads(...): the holder's state is nothing read; what its writes change reloads
// through the notices they send.

void CommissionActions::refused(const std::exception_ptr &failure)
{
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
        auto running = repository->approve(std::move(commissionId));
        co_return co_await std::move(running);
    } catch (...) {
        refused(std::current_exception());
    }
}

QCoro::Task<CommissionPayable> CommissionActions::cancel(QString commissionId)
{
    const auto repository = read(commissionRepositoryProvider);
    try {
        auto running = repository->cancel(std::move(commissionId));
        co_return co_await std::move(running);
    } catch (...) {
        refused(std::current_exception());
    }
}

QCoro::Task<CommissionPayable> CommissionActions::markPaid(
    QString commissionId, nlohmann::ordered_json payment)
{
    const auto repository = read(commissionRepositoryProvider);
    try {
        auto running = repository->markPaid(std::move(commissionId), std::move(payment));
        co_return co_await std::move(running);
    } catch (...) {
        refused(std::current_exception());
    }
}

QCoro::Task<> CommissionActions::deleteCommission(QString commissionId)
{
    const auto repository = read(commissionRepositoryProvider);
    try {
        auto running = repository->deleteCommission(std::move(commissionId));
        co_await std::move(running);
    } catch (...) {
        refused(std::current_exception());
    }
}

QCoro::Task<CommissionPayable> CommissionActions::createManual(nlohmann::ordered_json commission)
{
    const auto repository = read(commissionRepositoryProvider);
    try {
        auto running = repository->createManual(std::move(commission));
        co_return co_await std::move(running);
    } catch (...) {
        refused(std::current_exception());
    }
}
