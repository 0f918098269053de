#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class CommissionDatasource;
struct CommissionPayable;
struct CommissionSummary;

/// The commissions owed to salespeople; the data source's typed failures reach the caller.
class CommissionRepository {
public:
    using Json = nlohmann::ordered_json;

    explicit CommissionRepository(std::shared_ptr<CommissionDatasource> dataSource);

    QCoro::Task<QList<CommissionPayable>> getCommissions(std::optional<QString> status);
    QCoro::Task<CommissionPayable> getCommission(QString id);
    /// Over every date: the summary screens ask for no range.
    QCoro::Task<CommissionSummary> getSummary();
    QCoro::Task<CommissionPayable> approve(QString id);
    QCoro::Task<CommissionPayable> cancel(QString id);
    QCoro::Task<CommissionPayable> markPaid(QString id, Json payment);
    QCoro::Task<CommissionPayable> createManual(Json commission);
    QCoro::Task<> deleteCommission(QString id);

private:
    std::shared_ptr<CommissionDatasource> _dataSource;
};
