#include "presentation/features/billing/invoice_page/invoice_payment_link_holder.h"

#include "data/datasources/billing/billing_datasource.h"
#include "data/datasources/billing/billing_datasource_provider.h"

// Kept: no reads(...): the holder's state is nothing read; a new link changes no record the
// pages show.

QCoro::Task<QString> InvoicePaymentLink::request(QString invoiceId)
{
    const auto billing = read(billingDatasourceProvider);
    auto running = billing->getPaymentLink(std::move(invoiceId));
    co_return co_await std::move(running);
}
