#pragma once

#include "data/models/accounting/quickbooks_document_mappings.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// The links of the company's orders with QuickBooks invoices. Linking answers once the list shown
/// holds the new link; a refused link throws and leaves the list as it was.
class InvoiceMappings final : public state::AsyncNotifier<QList<QuickBooksInvoiceMapping>> {
public:
    QCoro::Task<QList<QuickBooksInvoiceMapping>> build() override;

    QCoro::Task<> createMapping(QString orderId, QString quickBooksInvoiceId);
};

inline const auto invoiceMappingsProvider = state::asyncNotifierProvider<InvoiceMappings>();
