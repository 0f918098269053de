#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/quotes/fulfillment.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;

/// The manufacturer side of orders on the backend: fulfillment, deliveries, claims and the
/// export of the manufacturer order.
class FulfillmentDataSource : public BaseDataSource {
public:
    explicit FulfillmentDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<OrderFulfillment> get(QString orderId);
    /// Project id to its manufacturer order at a glance; empty when the reply holds no map.
    QCoro::Task<QMap<QString, ProjectFulfillment>> projectsSummary();
    QCoro::Task<ClaimEmail> emailPreview(QString orderId, QString deliveryId, QStringList claimIds);
    /// The order as a file of one of the named formats ("csv", "tsv", "txt"); any other format
    /// fails before a request is sent.
    QCoro::Task<QByteArray> exportFile(QString orderId, QString format);
    /// The "txt" export as text; bytes that are not UTF-8 fail with std::range_error.
    QCoro::Task<QString> exportText(QString orderId);

    QCoro::Task<OrderFulfillment> update(QString orderId, Json fields);
    /// `update` with the purchase order's PDF, which the backend's mail to the distributor
    /// carries: the fields go as the parts of a form, null as an empty text.
    QCoro::Task<OrderFulfillment> updateWithPurchaseOrder(
        QString orderId, Json fields, QByteArray purchaseOrder, QString fileName);
    /// The id of the stored delivery.
    QCoro::Task<QString> recordDelivery(QString orderId, Json delivery);
    QCoro::Task<ClaimRecord> createClaim(QString orderId, QString deliveryId, Json claim);
    /// The delivery is the claim's own.
    QCoro::Task<> setClaimStatus(ClaimRecord claim, QString orderId, QString status);
    QCoro::Task<> sendClaims(QString orderId, QString deliveryId, QString body,
        QStringList claimIds, QString subject, QString to);

private:
    std::shared_ptr<ApiClient> _client;
};
