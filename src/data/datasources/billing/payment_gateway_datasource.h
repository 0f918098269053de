#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/billing/payment_gateway_config.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// The company's payment gateways and their credentials. A gateway is named by its key, the
/// `gateway` of its configuration. Credentials travel in request bodies only; a failure never
/// shows one.
class PaymentGatewayDatasource : public BaseDataSource {
public:
    explicit PaymentGatewayDatasource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<PaymentGatewayConfig>> getGateways();
    /// For a gateway not configured yet; `settings` is sent as it stands.
    QCoro::Task<> configureGateway(QString gateway, Json settings);
    /// For a gateway configured already; `settings` is sent as it stands.
    QCoro::Task<> updateGateway(QString gateway, Json settings);
    /// The reply's `data` with its `message` and `success` beside them, or the reply itself.
    /// Credentials are sent only when there are any.
    QCoro::Task<Json> testGateway(
        QString gateway, std::optional<Json> credentials, QString environment);
    QCoro::Task<> disconnectGateway(QString gateway);

private:
    /// PUT when `replace`, else POST.
    QCoro::Task<> sendSettings(bool replace, QString gateway, Json settings);

    std::shared_ptr<ApiClient> _client;
};
