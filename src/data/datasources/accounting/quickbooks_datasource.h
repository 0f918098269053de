#pragma once

#include "data/datasources/accounting/quickbooks_requests.h"

#include <nlohmann/json_fwd.hpp>

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace http {
class Client;
}

enum class QuickBooksSyncDirection;
enum class QuickBooksSyncStatus;
enum class QuickBooksSyncType;
struct QbCustomerDocs;
struct QbReconciliation;
struct QuickBooksConnection;
struct QuickBooksEstimateMapping;
struct QuickBooksInvoiceMapping;
struct QuickBooksPaymentMapping;
struct QuickBooksPaymentMethod;
struct QuickBooksPaymentMethodMapping;
struct QuickBooksPendingChange;
struct QuickBooksSyncLog;
struct QuickBooksTaxCategoryMapping;
struct QuickBooksTaxCode;
struct QuickBooksTaxRate;
struct QuickBooksTaxRateMapping;

// The backend's QuickBooks Online integration: the connection, sync runs and their history, the
// links between records on both sides, imports, reports, reconciliation and tax codes. Nothing
// is caught or translated: failures of the HTTP client and type failures of replies of the
// wrong shape reach the caller as they happened.
class QuickBooksDatasource {
public:
    using Json = nlohmann::ordered_json;

    explicit QuickBooksDatasource(std::shared_ptr<http::Client> client);

    // Connection and sync runs.
    QCoro::Task<std::optional<QuickBooksConnection>> getConnection();
    QCoro::Task<QString> getAuthUrl();
    QCoro::Task<> disconnect();
    QCoro::Task<Json> getSyncSummary();
    QCoro::Task<Json> syncAll();
    QCoro::Task<Json> syncCustomers();
    QCoro::Task<Json> syncProducts();
    QCoro::Task<Json> importUpdates();
    QCoro::Task<Json> syncPreview();
    // `operations` as the preview names them ("import_customers", "export_orders").
    QCoro::Task<Json> syncExecute(
        QStringList operations, std::optional<QStringList> orderIds = std::nullopt);
    // Only the keys the backend knows are sent, some under their wire names.
    QCoro::Task<> updateSyncSettings(Json settings);
    QCoro::Task<Json> syncCustomer(QString clientId);
    QCoro::Task<Json> syncClient(QString clientId);
    // `entity`: "quotes", "orders", "invoices" or "payments".
    QCoro::Task<Json> syncProjectSection(QString projectId, QString entity);

    // Pending changes from QuickBooks, the export queue and the history.
    QCoro::Task<QList<QuickBooksPendingChange>> getPendingChanges();
    QCoro::Task<> approvePendingChange(QString changeId);
    QCoro::Task<> rejectPendingChange(QString changeId);
    QCoro::Task<PendingChangesApproval> approveAllPendingChanges();
    QCoro::Task<QList<Json>> getExportQueue();
    QCoro::Task<> retryExport(QString entryId);
    /// The export's counts: `exported`, `failed` and the `errors` of the orders refused.
    QCoro::Task<Json> bulkExportOrders(QStringList orderIds);
    QCoro::Task<QList<QuickBooksSyncLog>> getSyncHistory(SyncHistoryFilter filter = {});

    // QuickBooks-side lists and the mappings.
    QCoro::Task<QList<QuickBooksPaymentMethod>> getQuickBooksPaymentMethods();
    QCoro::Task<QList<QuickBooksTaxRate>> getQuickBooksTaxRates();
    QCoro::Task<QList<Json>> getCustomerMappings();
    QCoro::Task<QList<Json>> getProductMappings();
    QCoro::Task<> createCustomerMapping(QString clientId, QString quickBooksCustomerId);
    QCoro::Task<> deleteCustomerMapping(QString mappingId);
    QCoro::Task<> deleteCustomerMappingByQbId(QString quickBooksCustomerId);
    QCoro::Task<> deleteProductMapping(QString mappingId);
    QCoro::Task<QList<QuickBooksEstimateMapping>> getEstimateMappings();
    QCoro::Task<QuickBooksEstimateMapping> createEstimateMapping(
        QString quoteId, QString quickBooksEstimateId);
    QCoro::Task<QList<QuickBooksInvoiceMapping>> getInvoiceMappings();
    QCoro::Task<QuickBooksInvoiceMapping> createInvoiceMapping(
        QString orderId, QString quickBooksInvoiceId);
    QCoro::Task<QList<QuickBooksPaymentMapping>> getPaymentMappings();
    QCoro::Task<QuickBooksPaymentMapping> createPaymentMapping(
        QString paymentId, QString quickBooksPaymentId, QuickBooksPaymentLink link = {});
    QCoro::Task<QList<QuickBooksPaymentMethodMapping>> getPaymentMethodMappings();
    QCoro::Task<QuickBooksPaymentMethodMapping> linkPaymentMethod(
        QString paymentMethodId, QString quickBooksPaymentMethodId);
    QCoro::Task<> unlinkPaymentMethod(QString mappingId);
    QCoro::Task<QList<QuickBooksTaxRateMapping>> getTaxRateMappings();
    QCoro::Task<QuickBooksTaxRateMapping> linkTaxRate(
        QString taxRateId, QString quickBooksTaxRateId);
    QCoro::Task<> unlinkTaxRate(QString mappingId);

    // Candidate QuickBooks payments and instalment links.
    QCoro::Task<QList<Json>> candidateQuickBooksPayments(QString paymentId);
    QCoro::Task<QList<Json>> candidateQuickBooksPaymentsForInstallment(QString installmentId);
    QCoro::Task<> linkInstallmentQuickBooksPayment(
        QString installmentId, QString quickBooksPaymentId, QuickBooksPaymentLink link = {});

    // Browsing QuickBooks records; `offset` counts from 1.
    QCoro::Task<Json> browseData(QString entity, int limit, std::optional<QString> search,
        int offset = 1, std::optional<QString> status = std::nullopt);

    // Imports.
    QCoro::Task<Json> importSingleCustomer(QuickBooksCustomerImport customer);
    QCoro::Task<Json> importInvoiceAsOrder(QuickBooksInvoiceImport invoice);
    QCoro::Task<Json> importClientHistory(QString clientId);
    QCoro::Task<Json> importPaymentMethods();
    QCoro::Task<Json> importTaxRates();

    // Financial reports; dates as yyyy-MM-dd.
    QCoro::Task<Json> getReportProfitAndLoss(QString startDate, QString endDate);
    QCoro::Task<Json> getReportBalanceSheet(QString startDate, QString endDate);
    QCoro::Task<Json> getReportCashFlow(QString startDate, QString endDate);
    QCoro::Task<Json> getFinancialSummary(QString startDate, QString endDate);

    // A project's reconciliation with QuickBooks.
    QCoro::Task<QbReconciliation> getProjectReconciliation(QString projectId, bool refresh = false);
    QCoro::Task<QbCustomerDocs> getProjectQuickBooksCustomerDocuments(QString projectId);
    QCoro::Task<> importProjectDocument(QString projectId, QString entity, QString quickBooksId);
    // `entityType`: "quote", "invoice" or "payment".
    QCoro::Task<> associateDocumentToProject(
        QString entityId, QString entityType, QString projectId);

    // Tax codes and tax categories; their replies are read leniently.
    QCoro::Task<QList<QuickBooksTaxCode>> getTaxCodes();
    QCoro::Task<QList<QuickBooksTaxCode>> importTaxCodes();
    QCoro::Task<QList<QuickBooksTaxCategoryMapping>> getTaxCategoryMappings();
    QCoro::Task<QList<QuickBooksTaxCategoryMapping>> updateAllTaxCategoryMappings(
        TaxCategoryCodes mappings);

private:
    QCoro::Task<Json> getData(QString path, QList<QPair<QString, QString>> query = {});
    QCoro::Task<Json> postForData(QString path);
    QCoro::Task<Json> runSync(QString path);
    QCoro::Task<QList<Json>> getObjectList(QString path);

    std::shared_ptr<http::Client> _client;
};
