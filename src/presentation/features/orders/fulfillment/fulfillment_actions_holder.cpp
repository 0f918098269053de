/*
 * Passes order and claim writes and box-list exports on to the fulfillment data source, and
 * gathers what the purchase-order PDF needs. The forwarding methods start the source's coroutine
 * and await it without a catch, so its exception reaches whoever awaits them. The PDF method reads
 * settings, company and job one after another and catches each failed read on its own, so one
 * missing part does not stop the document.
 */
#include "presentation/features/orders/fulfillment/fulfillment_actions_holder.h"

#include "core/utils/debug_log.h"
#include "data/datasources/quotes/fulfillment_datasource.h"
#include "data/datasources/quotes/fulfillment_datasource_provider.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "l10n/catalogue_units.h"
#include "presentation/common/company/company_details_provider.h"
#include "presentation/common/company/company_tax_l10n.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/settings/company_settings_holders.h"
#include "presentation/features/orders/fulfillment/purchase_order_pdf.h"

#include "state/container.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

using namespace Qt::StringLiterals;

// The parameters are taken by value because the coroutine can outlast the caller's expression,
// where a reference would dangle. They are moved on to the source, so nothing may use them after
// that call.
QCoro::Task<> FulfillmentActions::updateOrder(QString orderId, nlohmann::ordered_json changes)
{
    const auto source = read(fulfillmentDataSourceProvider);
    auto running = source->update(std::move(orderId), std::move(changes));
    co_await std::move(running);
}

QCoro::Task<> FulfillmentActions::placeOrder(
    QString orderId, nlohmann::ordered_json changes, QByteArray purchaseOrder, QString fileName)
{
    const auto source = read(fulfillmentDataSourceProvider);
    auto running = source->updateWithPurchaseOrder(
        std::move(orderId), std::move(changes), std::move(purchaseOrder), std::move(fileName));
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

namespace {

// "1585 Broadway, Suite 4" and "New York, NY 10036".
QStringList companyAddressLines(const Company &company)
{
    // A field that is missing and one of only spaces both become an empty string, which the
    // removals below drop, so no stray comma is left.
    const auto filled
        = [](const std::optional<QString> &text) { return text ? text->trimmed() : QString(); };
    QStringList street { filled(company.address), filled(company.addressLine2) };
    street.removeAll(QString());
    QStringList place { filled(company.city) };
    // A space joins these two, not a comma, and the trim removes it when one side is missing: "NY"
    // without a ZIP gives "NY", and neither gives an empty string that is dropped.
    const QString stateAndZip = (filled(company.state) + u' ' + filled(company.zipCode)).trimmed();
    place << stateAndZip;
    place.removeAll(QString());
    // A line with no parts joins to an empty string and is removed, so the result holds from zero
    // to two lines.
    QStringList lines { street.join(u", "_s), place.join(u", "_s) };
    lines.removeAll(QString());
    return lines;
}

} // namespace

QCoro::Task<QByteArray> FulfillmentActions::purchaseOrderPdf(OrderFulfillment fulfillment,
    AppLocalizations l10n, std::function<QString(QDate)> day, QDate date)
{
    PurchaseOrderParties parties;
    parties.metric = catalogue::isMetricShop();
    // The shop's units decide the paper first; the settings replace that choice only if they can
    // be read.
    PurchaseOrderLook look { .l10n = l10n, .day = std::move(day), .a4 = parties.metric };
    try {
        auto reading = readFuture(quotePdfSettingsProvider);
        const QuotePdfSettings settings = co_await std::move(reading);
        // Any format other than "letter" prints on A4.
        look.a4 = settings.pageFormat != u"letter"_s;
    } catch (const std::exception &failure) {
        debugLog(u"PO PDF: document settings unavailable: "_s + QString::fromUtf8(failure.what()));
    }
    if (const std::optional<QString> companyId = read(currentCompanyIdProvider)) {
        try {
            auto reading = readFuture(companyDetailsProvider(*companyId));
            // The await comes before the assignments, so a failed read leaves the buyer's name,
            // address and tax line all as they were.
            const Company company = co_await std::move(reading);
            parties.buyer = company.name;
            parties.buyerAddress = companyAddressLines(company);
            parties.taxLine = taxIdLine(company.taxIdLabel, company.taxId);
        } catch (const std::exception &failure) {
            debugLog(u"PO PDF: company unavailable: "_s + QString::fromUtf8(failure.what()));
        }
    }
    // The boxes go to the job; a job without an address has them come to the shop.
    if (fulfillment.order.projectId) {
        try {
            auto reading = readFuture(projectDetailProvider(*fulfillment.order.projectId));
            const Project project = co_await std::move(reading);
            parties.shipTo = project.fullAddress();
        } catch (const std::exception &failure) {
            debugLog(u"PO PDF: job unavailable: "_s + QString::fromUtf8(failure.what()));
        }
    }
    // Also the fallback when the job could not be read. The lines "1585 Broadway, Suite 4" and
    // "New York, NY 10036" become "1585 Broadway, Suite 4, New York, NY 10036"; without any
    // address line the destination stays unset.
    if (!parties.shipTo && !parties.buyerAddress.isEmpty())
        parties.shipTo = parties.buyerAddress.join(u", "_s);
    co_return buildPurchaseOrderPdf(fulfillment, parties, look, date);
}
