#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/billing/payment_method.h"
#include "data/models/billing/payment_method_requests.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;

/// The company's own payment methods: the list and its five writes.
class PaymentMethodDatasource : public BaseDataSource {
public:
    explicit PaymentMethodDatasource(std::shared_ptr<ApiClient> client);

    /// The company's payment methods, as the backend orders them.
    QCoro::Task<QList<PaymentMethod>> getPaymentMethods();
    QCoro::Task<PaymentMethod> createPaymentMethod(NewPaymentMethod method);
    /// Sends only what `changes` gives.
    QCoro::Task<> updatePaymentMethod(QString id, PaymentMethodChanges changes);
    QCoro::Task<> deletePaymentMethod(QString id);
    /// `ids` holds every method of the company, in the new order.
    QCoro::Task<> reorderPaymentMethods(QStringList ids);
    /// The backend replaces every method with its default set.
    QCoro::Task<> resetPaymentMethods();

private:
    std::shared_ptr<ApiClient> _client;
};
