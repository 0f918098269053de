#include "presentation/features/billing/invoice_send/invoice_send_holder.h"

#include "data/datasources/billing/billing_datasource.h"
#include "data/datasources/billing/billing_datasource_provider.h"

// Kept: no reads(...): the holder's state is nothing read; a kept PDF changes no record the
// pages show, and the send that uses it announces itself.

QCoro::Task<nlohmann::ordered_json> InvoiceSendPreparation::emailPreview(
    QString invoiceId, QString customMessage)
{
    const auto billing = read(billingDatasourceProvider);
    auto running = billing->invoiceEmailPreview(std::move(invoiceId), std::move(customMessage));
    co_return co_await std::move(running);
}

QCoro::Task<> InvoiceSendPreparation::keepPdf(QString invoiceId, SharedInvoicePdf pdf)
{
    const auto billing = read(billingDatasourceProvider);
    auto running = billing->shareInvoicePdf(std::move(invoiceId), std::move(pdf));
    co_await std::move(running);
}
