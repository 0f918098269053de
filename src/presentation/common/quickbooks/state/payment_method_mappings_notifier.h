#pragma once

#include "data/models/accounting/quickbooks_tax_mappings.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// The payment methods of the company's QuickBooks company, with which are linked already.
QCoro::Task<QList<QuickBooksPaymentMethod>> loadQuickBooksPaymentMethods(state::Ref &ref);

inline const auto quickBooksPaymentMethodsProvider
    = state::futureProvider(loadQuickBooksPaymentMethods);

/// The links of the company's payment methods with QuickBooks ones, and the writes that change
/// them. Each write's change notice loads the links and the QuickBooks methods again; a refused
/// write throws.
class PaymentMethodMappings : public state::AsyncNotifier<QList<QuickBooksPaymentMethodMapping>> {
public:
    QCoro::Task<QList<QuickBooksPaymentMethodMapping>> build() override;

    /// The backend's counts (`imported`, `updated`, `matched`) as it gives them.
    QCoro::Task<nlohmann::ordered_json> importFromQuickBooks();
    QCoro::Task<QuickBooksPaymentMethodMapping> linkPaymentMethod(
        QString paymentMethodId, QString quickBooksPaymentMethodId);
    QCoro::Task<> unlinkPaymentMethod(QString mappingId);
};

inline const auto paymentMethodMappingsProvider
    = state::asyncNotifierProvider<PaymentMethodMappings>();
