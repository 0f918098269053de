#pragma once

#include "presentation/features/billing/invoice_editor/invoice_editor_draft.h"

#include "state/state.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// The company's defaults for a new invoice (of the project, when the key names one): an empty
/// object when the backend gives none or cannot answer, so that a new invoice starts plain.
QCoro::Task<nlohmann::ordered_json> loadInvoiceDefaults(state::Ref &ref, QString projectId);
/// The lines of the order an invoice is made from, each with its own discount by the figures
/// rule; a line that cannot be read is left out.
QCoro::Task<QList<OrderInvoiceLine>> loadOrderInvoiceLines(state::Ref &ref, QString orderId);

inline const auto invoiceDefaultsProvider
    = state::futureProviderFamily<QString>(loadInvoiceDefaults);
inline const auto orderInvoiceLinesProvider
    = state::futureProviderFamily<QString>(loadOrderInvoiceLines);

/// The editor's file uploads: they keep no state, a failure reaches the caller.
struct InvoiceAttachmentUploadsIdle {
    bool operator==(const InvoiceAttachmentUploadsIdle &) const = default;
};

/// Stores a file picked for an invoice in the "invoices" folder and gives its address; it joins
/// the invoice only when the invoice is saved.
class InvoiceAttachmentUploads final : public state::Notifier<InvoiceAttachmentUploadsIdle> {
public:
    InvoiceAttachmentUploadsIdle build() override { return {}; }

    QCoro::Task<QString> upload(QByteArray bytes, QString fileName, QString mimeType);
};

inline const auto invoiceAttachmentUploadsProvider
    = state::notifierProvider<InvoiceAttachmentUploads>();

/// The type of a stored file by the extension of its name (after the last dot, any case).
QString invoiceAttachmentMimeType(const QString &fileName);
