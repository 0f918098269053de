/*
 * Passes commission requests on to the shared data source and returns its replies unchanged. It
 * keeps no cache or other state, so each call reaches the data source again.
 */
#include "data/repositories/accounting/commission_repository.h"

#include "data/datasources/accounting/commission_datasource.h"

#include <nlohmann/json.hpp>

CommissionRepository::CommissionRepository(std::shared_ptr<CommissionDatasource> dataSource)
    : _dataSource(std::move(dataSource))
{ }

// Arguments are taken by value because the coroutine can outlive the caller's expression. A
// reference to a temporary could dangle once the coroutine suspends.
QCoro::Task<QList<CommissionPayable>> CommissionRepository::getCommissions(
    std::optional<QString> status)
{
    co_return co_await _dataSource->getCommissions(status);
}

QCoro::Task<CommissionPayable> CommissionRepository::getCommission(QString id)
{
    co_return co_await _dataSource->getCommission(id);
}

QCoro::Task<CommissionSummary> CommissionRepository::getSummary()
{
    // The two empty optionals are the bounds of the date range, left open.
    co_return co_await _dataSource->getSummary(std::nullopt, std::nullopt);
}

QCoro::Task<CommissionPayable> CommissionRepository::approve(QString id)
{
    co_return co_await _dataSource->approve(id);
}

QCoro::Task<CommissionPayable> CommissionRepository::cancel(QString id)
{
    co_return co_await _dataSource->cancel(id);
}

QCoro::Task<CommissionPayable> CommissionRepository::markPaid(QString id, Json payment)
{
    co_return co_await _dataSource->markPaid(id, payment);
}

QCoro::Task<CommissionPayable> CommissionRepository::createManual(Json commission)
{
    co_return co_await _dataSource->createManual(commission);
}

QCoro::Task<> CommissionRepository::deleteCommission(QString id)
{
    co_await _dataSource->deleteCommission(id);
}
