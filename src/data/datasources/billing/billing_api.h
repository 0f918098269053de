#pragma once

#include "core/network/api_row.h"

/// The backend operations of invoices, payments, payment plans, payment methods, gateways and tax
/// rates.
namespace billingapi {

extern const ApiRow companyTaxRates;
extern const ApiRow companyTaxRateById;
extern const ApiRow companyTaxRatesStateBase;
extern const ApiRow invoices;
extern const ApiRow invoiceById;
extern const ApiRow invoiceFromOrder;
extern const ApiRow paymentById;
extern const ApiRow paymentPlans;
extern const ApiRow paymentPlanInstallments;
extern const ApiRow installmentById;
extern const ApiRow paymentGatewayById;
extern const ApiRow paymentGatewayTest;
extern const ApiRow invoiceDefaults;
extern const ApiRow payments;
extern const ApiRow paymentMethods;
extern const ApiRow paymentMethodsReorder;
extern const ApiRow paymentMethodsResetDefaults;
extern const ApiRow invoiceStats;
extern const ApiRow paymentStats;
extern const ApiRow paymentGateways;
extern const ApiRow invoiceSend;
extern const ApiRow invoiceResend;
extern const ApiRow invoiceEmailPreview;
extern const ApiRow invoicePaymentLink;
extern const ApiRow invoiceActivate;
extern const ApiRow invoiceExportQuickbooks;
extern const ApiRow invoicePullQuickbooksPayments;
extern const ApiRow invoicePayments;
extern const ApiRow invoiceSharePdf;
extern const ApiRow paymentRefund;
extern const ApiRow paymentExportQuickbooks;
extern const ApiRow paymentSyncGatewayStatus;
extern const ApiRow installmentSplit;
extern const ApiRow installmentLinkPayment;
extern const ApiRow installmentSend;
extern const ApiRow paymentMethodById;

} // namespace billingapi
