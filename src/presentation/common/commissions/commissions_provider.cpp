/*
 * Loads commissions, their summary or a single commission through the repository. Each loader
 * declares the commissions resource it reads, which ties it to the change notices of commission
 * writes, and watches the repository provider before it asks for data.
 */
#include "presentation/common/commissions/commissions_provider.h"

#include "core/network/backend_resources.h"
#include "data/repositories/accounting/commission_repository_provider.h"

#include <QHashFunctions>

std::size_t qHash(const CommissionsQuery &query, std::size_t seed)
{
    // An absent status hashes as a fixed 1, so two queries for every status get equal hashes, as
    // their equality requires. A collision with a real status is harmless, since `==` still tells
    // them apart.
    return qHashMulti(seed, query.status ? qHash(*query.status) : std::size_t(1));
}

QCoro::Task<QList<CommissionPayable>> loadCommissions(state::Ref &ref, CommissionsQuery query)
{
    ref.reads({ backendresource::commissions });
    const auto repository = ref.watch(commissionRepositoryProvider);
    auto reading = repository->getCommissions(std::move(query.status));
    co_return co_await std::move(reading);
}

QCoro::Task<CommissionSummary> loadCommissionSummary(state::Ref &ref)
{
    ref.reads({ backendresource::commissions });
    const auto repository = ref.watch(commissionRepositoryProvider);
    auto reading = repository->getSummary();
    co_return co_await std::move(reading);
}

QCoro::Task<CommissionPayable> loadCommission(state::Ref &ref, QString commissionId)
{
    ref.reads({ backendresource::commissions });
    const auto repository = ref.watch(commissionRepositoryProvider);
    auto reading = repository->getCommission(std::move(commissionId));
    co_return co_await std::move(reading);
}
