#pragma once

#include "core/network/api_row.h"

/// The backend operations of commissions and of QuickBooks: the connection, its runs, mappings,
/// reports and card payments.
namespace accountingapi {

extern const ApiRow commissionById;
extern const ApiRow commissionApprove;
extern const ApiRow commissionCancel;
extern const ApiRow commissionMarkPaid;
extern const ApiRow quickBooksCustomerSync;
extern const ApiRow quickBooksRetryExport;
extern const ApiRow quickBooksBrowse;
extern const ApiRow qbPaymentsClientMethods;
extern const ApiRow qbPaymentsRefund;
extern const ApiRow qbPaymentsMethodById;
extern const ApiRow qbPaymentsMethodDefault;
extern const ApiRow qbPaymentsStatus;
extern const ApiRow qbPaymentsGateways;
extern const ApiRow qbPaymentsCharge;
extern const ApiRow qbPaymentsChargeSaved;
extern const ApiRow qbPaymentsCardMethod;
extern const ApiRow qbPaymentsCardMethodDirect;
extern const ApiRow quickBooksReportsProfitAndLoss;
extern const ApiRow quickBooksReportsBalanceSheet;
extern const ApiRow quickBooksReportsCashFlow;
extern const ApiRow quickBooksReportsFinancialSummary;
extern const ApiRow quickBooksAssociateProject;
extern const ApiRow quickBooksTaxCodes;
extern const ApiRow quickBooksImportTaxCodes;
extern const ApiRow quickBooksMappingsTaxCategories;
extern const ApiRow quickBooksPaymentMethods;
extern const ApiRow quickBooksTaxRates;
extern const ApiRow quickBooksMappingsCustomers;
extern const ApiRow quickBooksMappingsProducts;
extern const ApiRow quickBooksMappingsEstimates;
extern const ApiRow quickBooksMappingsInvoices;
extern const ApiRow quickBooksMappingsPayments;
extern const ApiRow quickBooksMappingsPaymentMethods;
extern const ApiRow quickBooksMappingsTaxRates;
extern const ApiRow quickBooksImportCustomer;
extern const ApiRow quickBooksImportInvoice;
extern const ApiRow quickBooksImportPaymentMethods;
extern const ApiRow quickBooksImportTaxRates;
extern const ApiRow quickBooksStatus;
extern const ApiRow quickBooksAuthUrl;
extern const ApiRow quickBooksDisconnect;
extern const ApiRow quickBooksSyncSummary;
extern const ApiRow quickBooksSyncAll;
extern const ApiRow quickBooksSyncCustomers;
extern const ApiRow quickBooksSyncProducts;
extern const ApiRow quickBooksImportUpdates;
extern const ApiRow quickBooksSyncPreview;
extern const ApiRow quickBooksSyncExecute;
extern const ApiRow quickBooksSettings;
extern const ApiRow quickBooksPendingChanges;
extern const ApiRow quickBooksPendingChangesApproveAll;
extern const ApiRow quickBooksExportQueue;
extern const ApiRow quickBooksBulkExport;
extern const ApiRow quickBooksSyncHistory;
extern const ApiRow commissions;
extern const ApiRow commissionSummary;
extern const ApiRow paymentQuickBooksCandidates;
extern const ApiRow installmentQuickBooksCandidates;
extern const ApiRow installmentQuickBooksLink;
extern const ApiRow clientQuickBooksSync;
extern const ApiRow clientQuickBooksImportHistory;
extern const ApiRow projectQuickBooksSync;
extern const ApiRow projectQuickBooksReconciliation;
extern const ApiRow projectQuickBooksCustomerDocuments;
extern const ApiRow projectQuickBooksImport;
extern const ApiRow quickBooksPendingChangeApprove;
extern const ApiRow quickBooksPendingChangeReject;
extern const ApiRow quickBooksCustomerMappingById;
extern const ApiRow quickBooksCustomerMappingByQuickBooksId;
extern const ApiRow quickBooksProductMappingById;
extern const ApiRow quickBooksPaymentMethodMappingById;
extern const ApiRow quickBooksTaxRateMappingById;

} // namespace accountingapi
