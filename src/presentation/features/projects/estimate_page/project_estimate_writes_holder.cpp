/*
 * Runs the estimate writes as coroutines: each one reads the CRM repository from its provider when
 * called, hands its arguments on and waits for the request. Nothing is caught or returned, so an
 * exception from the repository leaves through the caller's co_await. The holder's own state is
 * not touched, and no write depends on another having run first.
 */
#include "presentation/features/projects/estimate_page/project_estimate_writes_holder.h"

#include "data/models/projects/project_estimate.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

QCoro::Task<> ProjectEstimateWritesHolder::send(QString estimateId)
{
    const auto crm = read(crmRepositoryProvider);
    auto sending = crm->sendProjectEstimate(std::move(estimateId));
    co_await std::move(sending);
}

QCoro::Task<> ProjectEstimateWritesHolder::accept(QString estimateId)
{
    const auto crm = read(crmRepositoryProvider);
    auto accepting = crm->acceptProjectEstimate(std::move(estimateId));
    co_await std::move(accepting);
}

QCoro::Task<> ProjectEstimateWritesHolder::exportToQuickBooks(QString estimateId)
{
    const auto crm = read(crmRepositoryProvider);
    auto exporting = crm->exportProjectEstimateToQuickBooks(std::move(estimateId));
    co_await std::move(exporting);
}

QCoro::Task<> ProjectEstimateWritesHolder::recordPayment(EstimatePayment payment)
{
    const auto crm = read(crmRepositoryProvider);
    auto recording = crm->recordProjectEstimatePayment(std::move(payment));
    co_await std::move(recording);
}

QCoro::Task<> ProjectEstimateWritesHolder::patch(QString estimateId, nlohmann::ordered_json fields)
{
    const auto crm = read(crmRepositoryProvider);
    // The repository takes the fields first and the id second, the reverse of this method's order.
    auto patching = crm->patchProjectEstimate(std::move(fields), std::move(estimateId));
    co_await std::move(patching);
}

QCoro::Task<> ProjectEstimateWritesHolder::remove(QString estimateId)
{
    const auto crm = read(crmRepositoryProvider);
    auto deleting = crm->deleteProjectEstimate(std::move(estimateId));
    co_await std::move(deleting);
}
