#pragma once

#include "data/models/billing/payment_method.h"
#include "data/models/billing/payment_method_requests.h"

#include "state/state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

/// Every method of the company, by `sequence`; fetched again when the gateways change.
QCoro::Task<QList<PaymentMethod>> loadPaymentMethods(state::Ref &ref);
QCoro::Task<QList<PaymentMethod>> loadActivePaymentMethods(state::Ref &ref);

inline const auto paymentMethodsListProvider = state::futureProvider(loadPaymentMethods);
inline const auto activePaymentMethodsProvider = state::futureProvider(loadActivePaymentMethods);

/// The company's payment methods as `paymentMethodsListProvider` holds them, and the writes that
/// change them. Nothing changes before the backend has it: each write's change notice makes the
/// list load again, and a refused write throws and leaves every list as it was.
class PaymentMethodsNotifier : public state::AsyncNotifier<QList<PaymentMethod>> {
public:
    QCoro::Task<QList<PaymentMethod>> build() override;

    QCoro::Task<PaymentMethod> createMethod(NewPaymentMethod method);
    QCoro::Task<> updateMethod(QString id, PaymentMethodChanges changes);
    QCoro::Task<> deleteMethod(QString id);
    /// `ids` holds every method of the company, in the new order.
    QCoro::Task<> reorderMethods(QStringList ids);
    /// Every method gives way to the backend's default set.
    QCoro::Task<> resetToDefaults();
};

inline const auto paymentMethodsProvider = state::asyncNotifierProvider<PaymentMethodsNotifier>();

/// The ids of `methods` with the one at `oldIndex` moved to `newIndex`, counted as a
/// reorderable list reports a drop: before the row was taken out.
QStringList reorderedMethodIds(const QList<PaymentMethod> &methods, int oldIndex, int newIndex);
