#pragma once

#include "data/models/accounting/quickbooks_document_mappings.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// The links of the company's payments with QuickBooks payments. Linking answers once the list
/// shown holds the new link; a refused link throws and leaves the list as it was.
class PaymentTransactionMappings final
    : public state::AsyncNotifier<QList<QuickBooksPaymentMapping>> {
public:
    QCoro::Task<QList<QuickBooksPaymentMapping>> build() override;

    QCoro::Task<> createMapping(QString paymentId, QString quickBooksPaymentId);
};

inline const auto paymentTransactionMappingsProvider
    = state::asyncNotifierProvider<PaymentTransactionMappings>();
