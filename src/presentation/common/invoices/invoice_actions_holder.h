#pragma once

#include "data/datasources/billing/billing_requests.h"
#include "data/models/billing/invoice.h"

#include "state/state.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// The invoice writes' state: they keep none, a failure reaches the caller.
struct InvoiceActionsIdle {
    bool operator==(const InvoiceActionsIdle &) const = default;
};

/// Creates, changes, sends, activates, syncs and deletes invoices. Each write throws its
/// failure (an `AppException`; `InvoiceAlreadyExistsException` for an order already invoiced);
/// its change notice reloads what shows the invoices.
class InvoiceActions final : public state::Notifier<InvoiceActionsIdle> {
public:
    InvoiceActionsIdle build() override { return {}; }

    QCoro::Task<Invoice> createInvoice(nlohmann::ordered_json body);
    QCoro::Task<Invoice> createFromOrder(QString orderId, bool depositFirst = false);
    /// `changes` holds only the fields the user changed.
    QCoro::Task<Invoice> updateInvoice(QString invoiceId, nlohmann::ordered_json changes);
    /// `extra` (the PDFs to attach) is sent after the recipients and wins over them.
    QCoro::Task<Invoice> sendInvoice(
        QString invoiceId, InvoiceSending sending, nlohmann::ordered_json extra);
    QCoro::Task<Invoice> resendInvoice(
        QString invoiceId, InvoiceSending sending, nlohmann::ordered_json extra);
    QCoro::Task<Invoice> activateInvoice(QString invoiceId);
    QCoro::Task<Invoice> exportToQuickBooks(QString invoiceId);
    QCoro::Task<Invoice> pullQuickBooksPayments(QString invoiceId);
    /// Hides the invoice from the lists at once; a refused deletion shows it again, whether or
    /// not the page that asked is still there.
    QCoro::Task<> deleteInvoice(QString invoiceId);

private:
    void rereadAfterRefusal(const QString &invoiceId);
};

/// Kept from its first use: a deletion still on its way when its page closes is undone in the
/// lists when it is refused.
inline const auto invoiceActionsProvider
    = state::notifierProvider<InvoiceActions>(state::Lifetime::KeepAlive);
