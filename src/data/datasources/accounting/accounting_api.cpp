/*
 * Defines the accounting endpoints of the backend as constant rows and hands their addresses to
 * one table named "accounting". A row joins the HTTP methods with a path template, whose names in
 * braces mark the variable parts; each row with a writing method also names the backend resources
 * tied to the call. The rows come first and the table last, because objects of one source file are
 * initialized in order of definition. A new endpoint therefore needs both a row and an entry in
 * the list at the end.
 */
#include "data/datasources/accounting/accounting_api.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

namespace res = backendresource;

namespace accountingapi {

// One resource list serves the whole row, so it stands for the GET as well as the DELETE.
const ApiRow commissionById { { "GET", "DELETE" }, u"/commissions/{commissionId}"_s,
    { res::commissions } };
// Approving, cancelling and marking as paid each have a path of their own below the commission, so
// the action is told by the last segment and not by the HTTP method, which is PUT for all three.
const ApiRow commissionApprove { { "PUT" }, u"/commissions/{commissionId}/approve"_s,
    { res::commissions } };
const ApiRow commissionCancel { { "PUT" }, u"/commissions/{commissionId}/cancel"_s,
    { res::commissions } };
const ApiRow commissionMarkPaid { { "PUT" }, u"/commissions/{commissionId}/mark-paid"_s,
    { res::commissions } };
// Names the same four resources as clientQuickBooksSync, which asks for a client's sync through
// another path. When one list changes, check the other.
const ApiRow quickBooksCustomerSync { { "PUT" }, u"/quickbooks/customers/{clientId}/sync"_s,
    { res::clients, res::quickBooksSyncHistory, res::quickBooksSyncSummary,
        res::quickBooksCustomerMappings } };
// The record of the entry goes again, of whichever kind it is.
const ApiRow quickBooksRetryExport { { "POST" }, u"/quickbooks/retry/{entryId}"_s,
    { res::quickBooksSyncHistory, res::quickBooksSyncSummary, res::quickBooksExportQueue,
        res::orders, res::clients, res::catalog, res::payments, res::quickBooksCustomerMappings,
        res::quickBooksProductMappings, res::quickBooksDocumentMappings } };
// The variable segment here is a kind of record rather than the id of one. The row only reads and
// names no resources.
const ApiRow quickBooksBrowse { { "GET" }, u"/quickbooks/browse/{entity}"_s };
// This template has the same shape as that of qbPaymentsMethodById: one variable segment after
// "methods". Only the HTTP method tells them apart, GET taking a client's id there and DELETE a
// method's id. It is also the one row here that only reads and still names a resource.
const ApiRow qbPaymentsClientMethods { { "GET" }, u"/quickbooks/payments/methods/{clientId}"_s,
    { res::paymentMethods } };
// The path takes the charge's id, not the payment's. The list is given as it stands, with projects
// written out, while the two charge rows pass theirs through res::movingTheStage.
const ApiRow qbPaymentsRefund { { "POST" }, u"/quickbooks/payments/refund/{chargeId}"_s,
    { res::payments, res::invoices, res::orders, res::projects } };
const ApiRow qbPaymentsMethodById { { "DELETE" }, u"/quickbooks/payments/methods/{methodId}"_s,
    { res::paymentMethods } };
const ApiRow qbPaymentsMethodDefault { { "PUT" },
    u"/quickbooks/payments/methods/{methodId}/default"_s, { res::paymentMethods } };
const ApiRow qbPaymentsStatus { { "GET" }, u"/quickbooks/payments/status"_s };
const ApiRow qbPaymentsGateways { { "GET" }, u"/quickbooks/payments/gateways"_s };
// The row keeps what res::movingTheStage returns for this list, not the bare list. The charge with
// a saved method and installmentQuickBooksLink do the same. Compared with the saved charge, this
// one also names paymentMethods.
const ApiRow qbPaymentsCharge { { "POST" }, u"/quickbooks/payments/charge"_s,
    res::movingTheStage({ res::payments, res::invoices, res::orders, res::paymentMethods }) };
const ApiRow qbPaymentsChargeSaved { { "POST" }, u"/quickbooks/payments/charge-saved"_s,
    res::movingTheStage({ res::payments, res::invoices, res::orders }) };
// "card" would fit the variable segment of the two "methods" templates above, but those take GET
// and DELETE and this row takes POST, so method and path together stay unambiguous.
const ApiRow qbPaymentsCardMethod { { "POST" }, u"/quickbooks/payments/methods/card"_s,
    { res::paymentMethods } };
const ApiRow qbPaymentsCardMethodDirect { { "POST" }, u"/quickbooks/payments/methods/card-direct"_s,
    { res::paymentMethods } };
// The four report rows leave the resource list out, since they only read.
const ApiRow quickBooksReportsProfitAndLoss { { "GET" }, u"/quickbooks/reports/profit-and-loss"_s };
const ApiRow quickBooksReportsBalanceSheet { { "GET" }, u"/quickbooks/reports/balance-sheet"_s };
const ApiRow quickBooksReportsCashFlow { { "GET" }, u"/quickbooks/reports/cash-flow"_s };
const ApiRow quickBooksReportsFinancialSummary { { "GET" },
    u"/quickbooks/reports/financial-summary"_s };
const ApiRow quickBooksAssociateProject { { "POST" }, u"/quickbooks/associate-project"_s,
    { res::quotes, res::invoices, res::payments, res::projects } };
const ApiRow quickBooksTaxCodes { { "GET" }, u"/quickbooks/tax-codes"_s };
// The import names the category mappings as well as the codes, so both count as touched by one
// call.
const ApiRow quickBooksImportTaxCodes { { "POST" }, u"/quickbooks/import-tax-codes"_s,
    { res::quickBooksTaxCodes, res::quickBooksTaxCategoryMappings } };
// The mappings of tax categories are written with PUT, while the other mapping collections below
// take POST; a caller cannot treat them all alike.
const ApiRow quickBooksMappingsTaxCategories { { "GET", "PUT" },
    u"/quickbooks/mappings/tax-categories"_s, { res::quickBooksTaxCategoryMappings } };
const ApiRow quickBooksPaymentMethods { { "GET" }, u"/quickbooks/payment-methods"_s };
const ApiRow quickBooksTaxRates { { "GET" }, u"/quickbooks/tax-rates"_s };
// Clients are named next to the mappings, here and in the two rows that delete a customer mapping,
// so adding and removing a mapping concern the same resources.
const ApiRow quickBooksMappingsCustomers { { "GET", "POST" }, u"/quickbooks/mappings/customers"_s,
    { res::clients, res::quickBooksCustomerMappings } };
const ApiRow quickBooksMappingsProducts { { "GET", "POST" }, u"/quickbooks/mappings/products"_s,
    { res::quickBooksProductMappings } };
// Estimates, invoices and payments have separate paths but share the one resource
// quickBooksDocumentMappings. A write through any of the three rows therefore concerns whatever
// depends on the mappings of the other two.
const ApiRow quickBooksMappingsEstimates { { "GET", "POST" }, u"/quickbooks/mappings/estimates"_s,
    { res::quickBooksDocumentMappings } };
const ApiRow quickBooksMappingsInvoices { { "GET", "POST" }, u"/quickbooks/mappings/invoices"_s,
    { res::quickBooksDocumentMappings } };
// Unlike the estimate and invoice rows, this one names the mapped records themselves too.
const ApiRow quickBooksMappingsPayments { { "GET", "POST" }, u"/quickbooks/mappings/payments"_s,
    { res::quickBooksDocumentMappings, res::payments } };
// Payment methods and tax rates have link resources of their own, apart from the document
// mappings. The import and the delete row of each kind name the same link resource, so a rename
// must reach all three places.
const ApiRow quickBooksMappingsPaymentMethods { { "GET", "POST" },
    u"/quickbooks/mappings/payment-methods"_s, { res::quickBooksPaymentMethodLinks } };
const ApiRow quickBooksMappingsTaxRates { { "GET", "POST" }, u"/quickbooks/mappings/tax-rates"_s,
    { res::quickBooksTaxRateLinks } };
const ApiRow quickBooksImportCustomer { { "POST" }, u"/quickbooks/import-customer"_s,
    { res::clients, res::quickBooksCustomerMappings } };
const ApiRow quickBooksImportInvoice { { "POST" }, u"/quickbooks/import-invoice"_s,
    { res::orders, res::quickBooksDocumentMappings } };
// This import and the next one name a resource of the company beside the links: its payment
// methods here, the company itself for tax rates.
const ApiRow quickBooksImportPaymentMethods { { "POST" }, u"/quickbooks/import-payment-methods"_s,
    { res::quickBooksPaymentMethodLinks, res::companyPaymentMethods } };
const ApiRow quickBooksImportTaxRates { { "POST" }, u"/quickbooks/import-tax-rates"_s,
    { res::quickBooksTaxRateLinks, res::company } };
const ApiRow quickBooksStatus { { "GET" }, u"/quickbooks/status"_s };
const ApiRow quickBooksAuthUrl { { "GET" }, u"/quickbooks/auth-url"_s };
// Besides the connection only the pending changes are named; mappings and sync history are not
// part of this call's list.
const ApiRow quickBooksDisconnect { { "POST" }, u"/quickbooks/disconnect"_s,
    { res::quickBooksConnection, res::quickBooksPendingChanges } };
const ApiRow quickBooksSyncSummary { { "GET" }, u"/quickbooks/sync-summary"_s };
// A run stamps the connection's last sync.
const ApiRow quickBooksSyncAll { { "POST" }, u"/quickbooks/sync-all"_s,
    { res::quickBooksSyncHistory, res::quickBooksSyncSummary, res::quickBooksCustomerMappings,
        res::quickBooksProductMappings, res::quickBooksDocumentMappings, res::clients, res::catalog,
        res::payments, res::quickBooksConnection } };
// A narrower form of quickBooksSyncAll. The full run's list is that of this row and
// quickBooksSyncProducts taken together, plus the document mappings and payments; a resource added
// to either part belongs in the full run as well.
const ApiRow quickBooksSyncCustomers { { "POST" }, u"/quickbooks/sync-customers"_s,
    { res::quickBooksSyncHistory, res::quickBooksSyncSummary, res::quickBooksCustomerMappings,
        res::clients, res::quickBooksConnection } };
const ApiRow quickBooksSyncProducts { { "POST" }, u"/quickbooks/sync-products"_s,
    { res::quickBooksSyncHistory, res::quickBooksSyncSummary, res::quickBooksProductMappings,
        res::catalog, res::quickBooksConnection } };
// Names the pending changes but no clients, catalog, invoices or payments. Those records appear in
// the rows that approve a change.
const ApiRow quickBooksImportUpdates { { "POST" }, u"/quickbooks/import-updates"_s,
    { res::quickBooksSyncHistory, res::quickBooksPendingChanges, res::quickBooksConnection } };
const ApiRow quickBooksSyncPreview { { "GET" }, u"/quickbooks/sync-preview"_s };
// Holds everything quickBooksSyncAll names, and the export queue and orders in addition. The
// preview above is a GET without resources, so only this row stands for a write.
const ApiRow quickBooksSyncExecute { { "POST" }, u"/quickbooks/sync-execute"_s,
    { res::quickBooksSyncHistory, res::quickBooksSyncSummary, res::quickBooksCustomerMappings,
        res::quickBooksProductMappings, res::quickBooksDocumentMappings, res::quickBooksExportQueue,
        res::clients, res::catalog, res::payments, res::orders, res::quickBooksConnection } };
// The settings have no resource of their own here: writing them concerns the connection.
const ApiRow quickBooksSettings { { "PUT" }, u"/quickbooks/settings"_s,
    { res::quickBooksConnection } };
const ApiRow quickBooksPendingChanges { { "GET" }, u"/quickbooks/pending-changes"_s };
// Must name the same resources as quickBooksPendingChangeApprove, since approving all changes and
// approving one can reach the same kinds of record. Rejecting names the pending changes alone.
const ApiRow quickBooksPendingChangesApproveAll { { "POST" },
    u"/quickbooks/pending-changes/approve-all"_s,
    { res::quickBooksPendingChanges, res::clients, res::catalog, res::invoices, res::payments } };
const ApiRow quickBooksExportQueue { { "GET" }, u"/quickbooks/export-queue"_s };
// Orders are the only business records named; the rest of the list is the sync history, its
// summary, the queue and the document mappings.
const ApiRow quickBooksBulkExport { { "POST" }, u"/quickbooks/bulk-export"_s,
    { res::quickBooksSyncHistory, res::quickBooksSyncSummary, res::quickBooksExportQueue,
        res::orders, res::quickBooksDocumentMappings } };
const ApiRow quickBooksSyncHistory { { "GET" }, u"/quickbooks/sync-history"_s };
const ApiRow commissions { { "GET", "POST" }, u"/commissions"_s, { res::commissions } };
// "summary" also fits the variable segment of commissionById, which accepts GET too. Both
// templates thus match this path, and code that finds a row from a finished path has to tell them
// apart by more than shape and method.
const ApiRow commissionSummary { { "GET" }, u"/commissions/summary"_s };
// Candidates are read for a payment here and for an installment in the next row; the two paths
// differ in their first segment and in the id they expect.
const ApiRow paymentQuickBooksCandidates { { "GET" },
    u"/payments/{paymentId}/quickbooks/candidate-payments"_s };
const ApiRow installmentQuickBooksCandidates { { "GET" },
    u"/installments/{installmentId}/quickbooks/candidate-payments"_s };
// Linking is a POST that passes its resources through res::movingTheStage, as the charges do, and
// adds the document mappings to invoices, payments and orders.
const ApiRow installmentQuickBooksLink { { "POST" },
    u"/installments/{installmentId}/quickbooks/link"_s,
    res::movingTheStage(
        { res::invoices, res::payments, res::orders, res::quickBooksDocumentMappings }) };
const ApiRow clientQuickBooksSync { { "POST" }, u"/clients/{clientId}/quickbooks/sync"_s,
    { res::clients, res::quickBooksSyncHistory, res::quickBooksSyncSummary,
        res::quickBooksCustomerMappings } };
// Names the clients alone, while the client sync above also names the sync history, its summary
// and the customer mappings.
const ApiRow clientQuickBooksImportHistory { { "POST" },
    u"/clients/{clientId}/quickbooks/import-history"_s, { res::clients } };
// The project's sync and its import share quotes, orders, invoices, payments, projects and the
// sync history. Only the sync adds the summary, the document mappings and the export queue.
const ApiRow projectQuickBooksSync { { "POST" }, u"/projects/{projectId}/quickbooks/sync"_s,
    { res::quotes, res::orders, res::invoices, res::payments, res::projects,
        res::quickBooksSyncHistory, res::quickBooksSyncSummary, res::quickBooksDocumentMappings,
        res::quickBooksExportQueue } };
// Reconciliation and customer documents are plain reads below a project and name no resources.
const ApiRow projectQuickBooksReconciliation { { "GET" },
    u"/projects/{projectId}/quickbooks/reconciliation"_s };
const ApiRow projectQuickBooksCustomerDocuments { { "GET" },
    u"/projects/{projectId}/quickbooks/customer-documents"_s };
const ApiRow projectQuickBooksImport { { "POST" }, u"/projects/{projectId}/quickbooks/import"_s,
    { res::quotes, res::orders, res::invoices, res::payments, res::projects,
        res::quickBooksSyncHistory } };
const ApiRow quickBooksPendingChangeApprove { { "POST" },
    u"/quickbooks/pending-changes/{changeId}/approve"_s,
    { res::quickBooksPendingChanges, res::clients, res::catalog, res::invoices, res::payments } };
const ApiRow quickBooksPendingChangeReject { { "POST" },
    u"/quickbooks/pending-changes/{changeId}/reject"_s, { res::quickBooksPendingChanges } };
const ApiRow quickBooksCustomerMappingById { { "DELETE" },
    u"/quickbooks/mappings/customers/{mappingId}"_s,
    { res::clients, res::quickBooksCustomerMappings } };
// The extra "by-qb-id" segment keeps this path apart from the one above. Both templates call their
// variable part mappingId, yet this one expects the QuickBooks id, so passing the wrong kind of id
// would still build a well-formed path.
const ApiRow quickBooksCustomerMappingByQuickBooksId { { "DELETE" },
    u"/quickbooks/mappings/customers/by-qb-id/{mappingId}"_s,
    { res::clients, res::quickBooksCustomerMappings } };
// This row and the two after it name the same resource as the collection row of their kind, so
// deleting one mapping concerns what adding one does.
const ApiRow quickBooksProductMappingById { { "DELETE" },
    u"/quickbooks/mappings/products/{mappingId}"_s, { res::quickBooksProductMappings } };
const ApiRow quickBooksPaymentMethodMappingById { { "DELETE" },
    u"/quickbooks/mappings/payment-methods/{mappingId}"_s, { res::quickBooksPaymentMethodLinks } };
const ApiRow quickBooksTaxRateMappingById { { "DELETE" },
    u"/quickbooks/mappings/tax-rates/{mappingId}"_s, { res::quickBooksTaxRateLinks } };

} // namespace accountingapi

namespace {

// The list holds addresses, not copies, which works because the rows live as long as the program.
// It follows the order of the definitions above, which makes a forgotten row easy to spot: the
// compiler does not report a row that is defined but not listed.
const ApiTableRegistration kAccountingApiTable(u"accounting"_s,
    { &accountingapi::commissionById, &accountingapi::commissionApprove,
        &accountingapi::commissionCancel, &accountingapi::commissionMarkPaid,
        &accountingapi::quickBooksCustomerSync, &accountingapi::quickBooksRetryExport,
        &accountingapi::quickBooksBrowse, &accountingapi::qbPaymentsClientMethods,
        &accountingapi::qbPaymentsRefund, &accountingapi::qbPaymentsMethodById,
        &accountingapi::qbPaymentsMethodDefault, &accountingapi::qbPaymentsStatus,
        &accountingapi::qbPaymentsGateways, &accountingapi::qbPaymentsCharge,
        &accountingapi::qbPaymentsChargeSaved, &accountingapi::qbPaymentsCardMethod,
        &accountingapi::qbPaymentsCardMethodDirect, &accountingapi::quickBooksReportsProfitAndLoss,
        &accountingapi::quickBooksReportsBalanceSheet, &accountingapi::quickBooksReportsCashFlow,
        &accountingapi::quickBooksReportsFinancialSummary,
        &accountingapi::quickBooksAssociateProject, &accountingapi::quickBooksTaxCodes,
        &accountingapi::quickBooksImportTaxCodes, &accountingapi::quickBooksMappingsTaxCategories,
        &accountingapi::quickBooksPaymentMethods, &accountingapi::quickBooksTaxRates,
        &accountingapi::quickBooksMappingsCustomers, &accountingapi::quickBooksMappingsProducts,
        &accountingapi::quickBooksMappingsEstimates, &accountingapi::quickBooksMappingsInvoices,
        &accountingapi::quickBooksMappingsPayments,
        &accountingapi::quickBooksMappingsPaymentMethods,
        &accountingapi::quickBooksMappingsTaxRates, &accountingapi::quickBooksImportCustomer,
        &accountingapi::quickBooksImportInvoice, &accountingapi::quickBooksImportPaymentMethods,
        &accountingapi::quickBooksImportTaxRates, &accountingapi::quickBooksStatus,
        &accountingapi::quickBooksAuthUrl, &accountingapi::quickBooksDisconnect,
        &accountingapi::quickBooksSyncSummary, &accountingapi::quickBooksSyncAll,
        &accountingapi::quickBooksSyncCustomers, &accountingapi::quickBooksSyncProducts,
        &accountingapi::quickBooksImportUpdates, &accountingapi::quickBooksSyncPreview,
        &accountingapi::quickBooksSyncExecute, &accountingapi::quickBooksSettings,
        &accountingapi::quickBooksPendingChanges,
        &accountingapi::quickBooksPendingChangesApproveAll, &accountingapi::quickBooksExportQueue,
        &accountingapi::quickBooksBulkExport, &accountingapi::quickBooksSyncHistory,
        &accountingapi::commissions, &accountingapi::commissionSummary,
        &accountingapi::paymentQuickBooksCandidates,
        &accountingapi::installmentQuickBooksCandidates, &accountingapi::installmentQuickBooksLink,
        &accountingapi::clientQuickBooksSync, &accountingapi::clientQuickBooksImportHistory,
        &accountingapi::projectQuickBooksSync, &accountingapi::projectQuickBooksReconciliation,
        &accountingapi::projectQuickBooksCustomerDocuments, &accountingapi::projectQuickBooksImport,
        &accountingapi::quickBooksPendingChangeApprove,
        &accountingapi::quickBooksPendingChangeReject,
        &accountingapi::quickBooksCustomerMappingById,
        &accountingapi::quickBooksCustomerMappingByQuickBooksId,
        &accountingapi::quickBooksProductMappingById,
        &accountingapi::quickBooksPaymentMethodMappingById,
        &accountingapi::quickBooksTaxRateMappingById });

} // namespace
