/*
 * Offers one awaitable front for the QuickBooks calls. Each method is a coroutine that awaits the
 * datasource method of the same name and hands on its result, with no caching, checking or
 * conversion here. Nothing is caught, so an exception from the datasource reaches whoever awaits
 * the task. Parameters are taken by value because the coroutine frame must own them across a
 * suspension; strings, lists and records are then moved on at their only use. The model headers
 * are needed because result types must be complete where a coroutine returns them.
 */
#include "data/repositories/accounting/quickbooks_repository.h"

#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/models/accounting/qb_reconciliation.h"
#include "data/models/accounting/quickbooks_connection.h"
#include "data/models/accounting/quickbooks_document_mappings.h"
#include "data/models/accounting/quickbooks_pending_change.h"
#include "data/models/accounting/quickbooks_sync_log.h"
#include "data/models/accounting/quickbooks_tax_mappings.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// The datasource must not be null: the methods dereference it without a check.
QuickBooksRepository::QuickBooksRepository(std::shared_ptr<QuickBooksDatasource> datasource)
    : _datasource(std::move(datasource))
{ }

// Builds a new datasource around the client and delegates to the constructor above, so both ways
// of construction leave the object in the same state.
QuickBooksRepository::QuickBooksRepository(std::shared_ptr<http::Client> client)
    : QuickBooksRepository(std::make_shared<QuickBooksDatasource>(std::move(client)))
{ }

// The optional passes through unchanged, so an empty one is an ordinary result that callers must
// test for, not a failure.
QCoro::Task<std::optional<QuickBooksConnection>> QuickBooksRepository::getConnection()
{
    co_return co_await _datasource->getConnection();
}

QCoro::Task<QString> QuickBooksRepository::getAuthUrl()
{
    co_return co_await _datasource->getAuthUrl();
}

// Task<> carries no value: completion without an exception is the only sign of success, here and
// in the other methods that return it.
QCoro::Task<> QuickBooksRepository::disconnect()
{
    co_await _datasource->disconnect();
}

// The JSON is handed on as it comes, so callers must check for the keys they read.
QCoro::Task<Json> QuickBooksRepository::getSyncSummary()
{
    co_return co_await _datasource->getSyncSummary();
}

QCoro::Task<Json> QuickBooksRepository::syncAll()
{
    co_return co_await _datasource->syncAll();
}

QCoro::Task<Json> QuickBooksRepository::syncCustomers()
{
    co_return co_await _datasource->syncCustomers();
}

QCoro::Task<Json> QuickBooksRepository::syncProducts()
{
    co_return co_await _datasource->syncProducts();
}

QCoro::Task<Json> QuickBooksRepository::importUpdates()
{
    co_return co_await _datasource->importUpdates();
}

QCoro::Task<Json> QuickBooksRepository::syncPreview()
{
    co_return co_await _datasource->syncPreview();
}

// An absent orderIds and an empty list are different values and stay so on the way down; don't
// collapse one into the other.
QCoro::Task<Json> QuickBooksRepository::syncExecute(
    QStringList operations, std::optional<QStringList> orderIds)
{
    co_return co_await _datasource->syncExecute(std::move(operations), std::move(orderIds));
}

QCoro::Task<> QuickBooksRepository::updateSyncSettings(Json settings)
{
    co_await _datasource->updateSyncSettings(std::move(settings));
}

// Takes a clientId just as syncClient does but awaits a different datasource call, so one can't
// stand in for the other.
QCoro::Task<Json> QuickBooksRepository::syncCustomer(QString clientId)
{
    co_return co_await _datasource->syncCustomer(std::move(clientId));
}

QCoro::Task<Json> QuickBooksRepository::syncClient(QString clientId)
{
    co_return co_await _datasource->syncClient(std::move(clientId));
}

// Both arguments are QStrings, so the compiler won't notice a swap: the project comes first, the
// entity second.
QCoro::Task<Json> QuickBooksRepository::syncProjectSection(QString projectId, QString entity)
{
    co_return co_await _datasource->syncProjectSection(std::move(projectId), std::move(entity));
}

// Yields typed records, unlike getExportQueue, whose entries stay raw JSON.
QCoro::Task<QList<QuickBooksPendingChange>> QuickBooksRepository::getPendingChanges()
{
    co_return co_await _datasource->getPendingChanges();
}

QCoro::Task<> QuickBooksRepository::approvePendingChange(QString changeId)
{
    co_await _datasource->approvePendingChange(std::move(changeId));
}

QCoro::Task<> QuickBooksRepository::rejectPendingChange(QString changeId)
{
    co_await _datasource->rejectPendingChange(std::move(changeId));
}

// Unlike the approval of a single change, this one returns a result, which callers should look at
// as well as handling exceptions.
QCoro::Task<PendingChangesApproval> QuickBooksRepository::approveAllPendingChanges()
{
    co_return co_await _datasource->approveAllPendingChanges();
}

QCoro::Task<QList<Json>> QuickBooksRepository::getExportQueue()
{
    co_return co_await _datasource->getExportQueue();
}

QCoro::Task<> QuickBooksRepository::retryExport(QString entryId)
{
    co_await _datasource->retryExport(std::move(entryId));
}

// The whole list goes down in one call, and no result per order comes back.
QCoro::Task<> QuickBooksRepository::bulkExportOrders(QStringList orderIds)
{
    co_await _datasource->bulkExportOrders(std::move(orderIds));
}

QCoro::Task<QList<QuickBooksSyncLog>> QuickBooksRepository::getSyncHistory(SyncHistoryFilter filter)
{
    co_return co_await _datasource->getSyncHistory(std::move(filter));
}

// These are the QuickBooks entries themselves; their links to payment methods come separately,
// from getPaymentMethodMappings.
QCoro::Task<QList<QuickBooksPaymentMethod>> QuickBooksRepository::getQuickBooksPaymentMethods()
{
    co_return co_await _datasource->getQuickBooksPaymentMethods();
}

QCoro::Task<QList<QuickBooksTaxRate>> QuickBooksRepository::getQuickBooksTaxRates()
{
    co_return co_await _datasource->getQuickBooksTaxRates();
}

QCoro::Task<QList<Json>> QuickBooksRepository::getCustomerMappings()
{
    co_return co_await _datasource->getCustomerMappings();
}

QCoro::Task<QList<Json>> QuickBooksRepository::getProductMappings()
{
    co_return co_await _datasource->getProductMappings();
}

// Returns nothing, while the estimate, invoice and payment counterparts return the mapping; a
// caller that needs the new entry must look for it in getCustomerMappings.
QCoro::Task<> QuickBooksRepository::createCustomerMapping(
    QString clientId, QString quickBooksCustomerId)
{
    co_await _datasource->createCustomerMapping(
        std::move(clientId), std::move(quickBooksCustomerId));
}

// Expects the id of the mapping itself; with the customer's QuickBooks id in hand, use
// deleteCustomerMappingByQbId.
QCoro::Task<> QuickBooksRepository::deleteCustomerMapping(QString mappingId)
{
    co_await _datasource->deleteCustomerMapping(std::move(mappingId));
}

QCoro::Task<> QuickBooksRepository::deleteCustomerMappingByQbId(QString quickBooksCustomerId)
{
    co_await _datasource->deleteCustomerMappingByQbId(std::move(quickBooksCustomerId));
}

QCoro::Task<> QuickBooksRepository::deleteProductMapping(QString mappingId)
{
    co_await _datasource->deleteProductMapping(std::move(mappingId));
}

QCoro::Task<QList<QuickBooksEstimateMapping>> QuickBooksRepository::getEstimateMappings()
{
    co_return co_await _datasource->getEstimateMappings();
}

// The result has the element type of getEstimateMappings, so a caller can add it to a list it
// already holds without another read.
QCoro::Task<QuickBooksEstimateMapping> QuickBooksRepository::createEstimateMapping(
    QString quoteId, QString quickBooksEstimateId)
{
    co_return co_await _datasource->createEstimateMapping(
        std::move(quoteId), std::move(quickBooksEstimateId));
}

QCoro::Task<QList<QuickBooksInvoiceMapping>> QuickBooksRepository::getInvoiceMappings()
{
    co_return co_await _datasource->getInvoiceMappings();
}

QCoro::Task<QuickBooksInvoiceMapping> QuickBooksRepository::createInvoiceMapping(
    QString orderId, QString quickBooksInvoiceId)
{
    co_return co_await _datasource->createInvoiceMapping(
        std::move(orderId), std::move(quickBooksInvoiceId));
}

QCoro::Task<QList<QuickBooksPaymentMapping>> QuickBooksRepository::getPaymentMappings()
{
    co_return co_await _datasource->getPaymentMappings();
}

// The link travels beside the two ids as one record; linkInstallmentQuickBooksPayment takes the
// same type but gives no mapping back.
QCoro::Task<QuickBooksPaymentMapping> QuickBooksRepository::createPaymentMapping(
    QString paymentId, QString quickBooksPaymentId, QuickBooksPaymentLink link)
{
    co_return co_await _datasource->createPaymentMapping(
        std::move(paymentId), std::move(quickBooksPaymentId), std::move(link));
}

QCoro::Task<QList<QuickBooksPaymentMethodMapping>> QuickBooksRepository::getPaymentMethodMappings()
{
    co_return co_await _datasource->getPaymentMethodMappings();
}

QCoro::Task<QuickBooksPaymentMethodMapping> QuickBooksRepository::linkPaymentMethod(
    QString paymentMethodId, QString quickBooksPaymentMethodId)
{
    co_return co_await _datasource->linkPaymentMethod(
        std::move(paymentMethodId), std::move(quickBooksPaymentMethodId));
}

// Takes a mapping id rather than the pair of ids passed to linkPaymentMethod; unlinkTaxRate
// follows the same pattern.
QCoro::Task<> QuickBooksRepository::unlinkPaymentMethod(QString mappingId)
{
    co_await _datasource->unlinkPaymentMethod(std::move(mappingId));
}

QCoro::Task<QList<QuickBooksTaxRateMapping>> QuickBooksRepository::getTaxRateMappings()
{
    co_return co_await _datasource->getTaxRateMappings();
}

QCoro::Task<QuickBooksTaxRateMapping> QuickBooksRepository::linkTaxRate(
    QString taxRateId, QString quickBooksTaxRateId)
{
    co_return co_await _datasource->linkTaxRate(
        std::move(taxRateId), std::move(quickBooksTaxRateId));
}

QCoro::Task<> QuickBooksRepository::unlinkTaxRate(QString mappingId)
{
    co_await _datasource->unlinkTaxRate(std::move(mappingId));
}

QCoro::Task<QList<Json>> QuickBooksRepository::candidateQuickBooksPayments(QString paymentId)
{
    co_return co_await _datasource->candidateQuickBooksPayments(std::move(paymentId));
}

// Has the same result type as candidateQuickBooksPayments but looks up by installment id; a
// payment id passed by mistake would still compile.
QCoro::Task<QList<Json>> QuickBooksRepository::candidateQuickBooksPaymentsForInstallment(
    QString installmentId)
{
    co_return co_await _datasource->candidateQuickBooksPaymentsForInstallment(
        std::move(installmentId));
}

QCoro::Task<> QuickBooksRepository::linkInstallmentQuickBooksPayment(
    QString installmentId, QString quickBooksPaymentId, QuickBooksPaymentLink link)
{
    co_await _datasource->linkInstallmentQuickBooksPayment(
        std::move(installmentId), std::move(quickBooksPaymentId), std::move(link));
}

// limit and offset are both ints with search between them, so mind the order: browseData(entity,
// 50, {}, 100, {}) means a limit of 50 and an offset of 100. Neither is range-checked here, and
// empty optionals are passed on as empty.
QCoro::Task<Json> QuickBooksRepository::browseData(QString entity, int limit,
    std::optional<QString> search, int offset, std::optional<QString> status)
{
    co_return co_await _datasource->browseData(
        std::move(entity), limit, std::move(search), offset, std::move(status));
}

QCoro::Task<Json> QuickBooksRepository::importSingleCustomer(QuickBooksCustomerImport customer)
{
    co_return co_await _datasource->importSingleCustomer(std::move(customer));
}

QCoro::Task<Json> QuickBooksRepository::importInvoiceAsOrder(QuickBooksInvoiceImport invoice)
{
    co_return co_await _datasource->importInvoiceAsOrder(std::move(invoice));
}

QCoro::Task<Json> QuickBooksRepository::importClientHistory(QString clientId)
{
    co_return co_await _datasource->importClientHistory(std::move(clientId));
}

QCoro::Task<Json> QuickBooksRepository::importPaymentMethods()
{
    co_return co_await _datasource->importPaymentMethods();
}

// Returns raw JSON, not a typed list as importTaxCodes does.
QCoro::Task<Json> QuickBooksRepository::importTaxRates()
{
    co_return co_await _datasource->importTaxRates();
}

// Dates travel as text, and neither their format nor their order is checked here; the same holds
// for the three period methods that follow.
QCoro::Task<Json> QuickBooksRepository::getReportProfitAndLoss(QString startDate, QString endDate)
{
    co_return co_await _datasource->getReportProfitAndLoss(
        std::move(startDate), std::move(endDate));
}

QCoro::Task<Json> QuickBooksRepository::getReportBalanceSheet(QString startDate, QString endDate)
{
    co_return co_await _datasource->getReportBalanceSheet(std::move(startDate), std::move(endDate));
}

QCoro::Task<Json> QuickBooksRepository::getReportCashFlow(QString startDate, QString endDate)
{
    co_return co_await _datasource->getReportCashFlow(std::move(startDate), std::move(endDate));
}

QCoro::Task<Json> QuickBooksRepository::getFinancialSummary(QString startDate, QString endDate)
{
    co_return co_await _datasource->getFinancialSummary(std::move(startDate), std::move(endDate));
}

// refresh is passed on as given; this class keeps no earlier reconciliation that it could reuse or
// discard.
QCoro::Task<QbReconciliation> QuickBooksRepository::getProjectReconciliation(
    QString projectId, bool refresh)
{
    co_return co_await _datasource->getProjectReconciliation(std::move(projectId), refresh);
}

QCoro::Task<QbCustomerDocs> QuickBooksRepository::getProjectQuickBooksCustomerDocuments(
    QString projectId)
{
    co_return co_await _datasource->getProjectQuickBooksCustomerDocuments(std::move(projectId));
}

// The project comes first here but last in associateDocumentToProject, and all three arguments are
// QStrings, so a mix-up compiles.
QCoro::Task<> QuickBooksRepository::importProjectDocument(
    QString projectId, QString entity, QString quickBooksId)
{
    co_await _datasource->importProjectDocument(
        std::move(projectId), std::move(entity), std::move(quickBooksId));
}

// The id precedes the type, the reverse of importProjectDocument, where the entity stands before
// the QuickBooks id.
QCoro::Task<> QuickBooksRepository::associateDocumentToProject(
    QString entityId, QString entityType, QString projectId)
{
    co_await _datasource->associateDocumentToProject(
        std::move(entityId), std::move(entityType), std::move(projectId));
}

QCoro::Task<QList<QuickBooksTaxCode>> QuickBooksRepository::getTaxCodes()
{
    co_return co_await _datasource->getTaxCodes();
}

// Returns the same type as getTaxCodes, so callers can handle both lists with the same code.
QCoro::Task<QList<QuickBooksTaxCode>> QuickBooksRepository::importTaxCodes()
{
    co_return co_await _datasource->importTaxCodes();
}

QCoro::Task<QList<QuickBooksTaxCategoryMapping>> QuickBooksRepository::getTaxCategoryMappings()
{
    co_return co_await _datasource->getTaxCategoryMappings();
}

// The codes are handed over as one value, and the mappings that come back have the type
// getTaxCategoryMappings gives.
QCoro::Task<QList<QuickBooksTaxCategoryMapping>> QuickBooksRepository::updateAllTaxCategoryMappings(
    TaxCategoryCodes mappings)
{
    co_return co_await _datasource->updateAllTaxCategoryMappings(std::move(mappings));
}
