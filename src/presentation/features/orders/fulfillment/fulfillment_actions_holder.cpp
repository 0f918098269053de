#include "presentation/features/orders/fulfillment/fulfillment_actions_holder.h"

#include "core/utils/debug_log.h"
#include "data/datasources/quotes/fulfillment_datasource.h"
#include "data/datasources/quotes/fulfillment_datasource_provider.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/company/company_tax_l10n.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/features/orders/fulfillment/purchase_order_pdf.h"

#include "state/container.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

using namespace Qt::StringLiterals;

QCoro::Task<> FulfillmentActions::updateOrder(QString orderId, nlohmann::ordered_json changes)
{
    const auto source = read(fulfillmentDataSourceProvider);
    auto running = source->update(std::move(orderId), std::move(changes));
    co_await std::move(running);
}

QCoro::Task<> FulfillmentActions::setClaimStatus(ClaimRecord claim, QString orderId, QString status)
{
    const auto source = read(fulfillmentDataSourceProvider);
    auto running = source->setClaimStatus(std::move(claim), std::move(orderId), std::move(status));
    co_await std::move(running);
}

QCoro::Task<QByteArray> FulfillmentActions::exportFile(QString orderId, QString format)
{
    const auto source = read(fulfillmentDataSourceProvider);
    auto running = source->exportFile(std::move(orderId), std::move(format));
    co_return co_await std::move(running);
}

QCoro::Task<QString> FulfillmentActions::exportText(QString orderId)
{
    const auto source = read(fulfillmentDataSourceProvider);
    auto running = source->exportText(std::move(orderId));
    co_return co_await std::move(running);
}

QCoro::Task<QByteArray> FulfillmentActions::purchaseOrderPdf(
    OrderFulfillment fulfillment, QDate today)
{
    std::optional<QString> taxLine;
    if (const std::optional<QString> companyId = read(currentCompanyIdProvider)) {
        try {
            auto reading = readFuture(companyDetailsProvider(*companyId));
            const Company company = co_await std::move(reading);
            taxLine = taxIdLine(company.taxIdLabel, company.taxId);
        } catch (const std::exception &failure) {
            debugLog(u"PO PDF: company unavailable: "_s + QString::fromUtf8(failure.what()));
        }
    }
    co_return buildPurchaseOrderPdf(fulfillment, taxLine, today);
}
