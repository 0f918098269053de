#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/accounting/commission_payable.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// The commissions the company owes to salespeople and other recipients on sold work.
class CommissionDatasource : public BaseDataSource {
public:
    explicit CommissionDatasource(std::shared_ptr<ApiClient> client);

    /// Every page, in the backend's order.
    virtual QCoro::Task<QList<CommissionPayable>> getCommissions(std::optional<QString> status);
    virtual QCoro::Task<CommissionPayable> getCommission(QString id);
    /// Plain dates (year-month-day), each sent only when given.
    virtual QCoro::Task<CommissionSummary> getSummary(
        std::optional<QString> dateFrom, std::optional<QString> dateTo);
    virtual QCoro::Task<CommissionPayable> approve(QString id);
    virtual QCoro::Task<CommissionPayable> cancel(QString id);
    /// `payment` is sent as it stands: `amount`, and `payment_method` and `payment_reference`
    /// when chosen.
    virtual QCoro::Task<CommissionPayable> markPaid(QString id, Json payment);
    virtual QCoro::Task<CommissionPayable> createManual(Json commission);
    virtual QCoro::Task<> deleteCommission(QString id);

private:
    QCoro::Task<CommissionPayable> putWithoutBody(QString path);

    std::shared_ptr<ApiClient> _client;
};
