#include "data/datasources/billing/billing_api.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

namespace res = backendresource;

namespace billingapi {

const ApiRow companyTaxRates { { "GET", "POST" }, u"/companies/{companyId}/tax-rates"_s,
    { res::company } };
const ApiRow companyTaxRateById { { "PUT", "DELETE" },
    u"/companies/{companyId}/tax-rates/{taxRateId}"_s, { res::company } };
const ApiRow companyTaxRatesStateBase { { "GET", "POST" },
    u"/companies/{companyId}/tax-rates-state-base"_s, { res::company } };
const ApiRow invoices { { "GET", "POST" }, u"/invoices"_s, res::movingTheStage({ res::invoices }) };
const ApiRow invoiceById { { "GET", "PUT", "DELETE" }, u"/invoices/{invoiceId}"_s,
    { res::invoices, res::orders, res::projects } };
const ApiRow invoiceFromOrder { { "POST" }, u"/invoices/from-order/{orderId}"_s,
    res::movingTheStage({ res::invoices, res::payments, res::orders }) };
const ApiRow paymentById { { "GET", "PUT", "DELETE" }, u"/payments/{paymentId}"_s,
    { res::payments, res::invoices, res::orders, res::projects } };
const ApiRow paymentPlans { { "POST" }, u"/payment-plans"_s,
    { res::invoices, res::payments, res::orders } };
const ApiRow paymentPlanInstallments { { "PUT" }, u"/payment-plans/{planId}/installments"_s,
    { res::invoices, res::payments, res::orders } };
const ApiRow installmentById { { "PUT", "DELETE" }, u"/installments/{installmentId}"_s,
    { res::invoices, res::payments, res::orders } };
const ApiRow paymentGatewayById { { "POST", "PUT", "DELETE" }, u"/payment-gateways/{gatewayId}"_s,
    { res::paymentGateways } };
const ApiRow paymentGatewayTest { { "POST" }, u"/payment-gateways/{gatewayId}/test"_s };
const ApiRow invoiceDefaults { { "GET" }, u"/invoices/defaults"_s };
const ApiRow payments { { "GET", "POST" }, u"/payments"_s,
    res::movingTheStage({ res::payments, res::invoices, res::orders }) };
const ApiRow paymentMethods { { "GET", "POST" }, u"/payment-methods"_s,
    { res::companyPaymentMethods } };
const ApiRow paymentMethodsReorder { { "POST" }, u"/payment-methods/reorder"_s,
    { res::companyPaymentMethods } };
const ApiRow paymentMethodsResetDefaults { { "POST" }, u"/payment-methods/reset-defaults"_s,
    { res::companyPaymentMethods } };
const ApiRow invoiceStats { { "GET" }, u"/invoices/stats"_s };
const ApiRow paymentStats { { "GET" }, u"/payments/stats"_s };
const ApiRow paymentGateways { { "GET" }, u"/payment-gateways"_s };
const ApiRow invoiceSend { { "POST" }, u"/invoices/{invoiceId}/send"_s,
    { res::invoices, res::projects, res::emailLogs } };
const ApiRow invoiceResend { { "POST" }, u"/invoices/{invoiceId}/resend"_s,
    { res::invoices, res::projects, res::emailLogs } };
const ApiRow invoiceEmailPreview { { "POST" }, u"/invoices/{invoiceId}/email-preview"_s };
const ApiRow invoicePaymentLink { { "POST" }, u"/invoices/{invoiceId}/payment-link"_s,
    { res::invoices, res::projects } };
const ApiRow invoiceActivate { { "POST" }, u"/invoices/{invoiceId}/activate"_s,
    { res::invoices, res::projects } };
const ApiRow invoiceExportQuickbooks { { "POST" }, u"/invoices/{invoiceId}/export-quickbooks"_s,
    { res::invoices, res::projects, res::quickBooksSyncHistory, res::quickBooksSyncSummary } };
const ApiRow invoicePullQuickbooksPayments { { "POST" },
    u"/invoices/{invoiceId}/pull-quickbooks-payments"_s, { res::invoices, res::projects } };
const ApiRow invoicePayments { { "GET" }, u"/invoices/{invoiceId}/payments"_s };
const ApiRow invoiceSharePdf { { "POST" }, u"/invoices/{invoiceId}/share-pdf"_s };
const ApiRow paymentRefund { { "POST" }, u"/payments/{paymentId}/refund"_s,
    { res::payments, res::invoices, res::orders, res::projects } };
const ApiRow paymentExportQuickbooks { { "POST" }, u"/payments/{paymentId}/export-quickbooks"_s,
    { res::payments, res::invoices, res::orders, res::projects, res::quickBooksDocumentMappings,
        res::quickBooksSyncHistory, res::quickBooksSyncSummary } };
const ApiRow paymentSyncGatewayStatus { { "POST" }, u"/payments/{paymentId}/sync-gateway-status"_s,
    { res::payments, res::invoices, res::orders, res::projects } };
const ApiRow installmentSplit { { "POST" }, u"/installments/{installmentId}/split"_s,
    { res::invoices, res::payments, res::orders } };
const ApiRow installmentLinkPayment { { "POST", "DELETE" },
    u"/installments/{installmentId}/link-payment"_s,
    { res::invoices, res::payments, res::orders } };
const ApiRow installmentSend { { "POST" }, u"/installments/{installmentId}/send"_s,
    { res::emailLogs } };
const ApiRow paymentMethodById { { "PUT", "PATCH", "DELETE" }, u"/payment-methods/{methodId}"_s,
    { res::companyPaymentMethods } };

} // namespace billingapi

namespace {

const ApiTableRegistration kBillingApiTable(u"billing"_s,
    { &billingapi::companyTaxRates, &billingapi::companyTaxRateById,
        &billingapi::companyTaxRatesStateBase, &billingapi::invoices, &billingapi::invoiceById,
        &billingapi::invoiceFromOrder, &billingapi::paymentById, &billingapi::paymentPlans,
        &billingapi::paymentPlanInstallments, &billingapi::installmentById,
        &billingapi::paymentGatewayById, &billingapi::paymentGatewayTest,
        &billingapi::invoiceDefaults, &billingapi::payments, &billingapi::paymentMethods,
        &billingapi::paymentMethodsReorder, &billingapi::paymentMethodsResetDefaults,
        &billingapi::invoiceStats, &billingapi::paymentStats, &billingapi::paymentGateways,
        &billingapi::invoiceSend, &billingapi::invoiceResend, &billingapi::invoiceEmailPreview,
        &billingapi::invoicePaymentLink, &billingapi::invoiceActivate,
        &billingapi::invoiceExportQuickbooks, &billingapi::invoicePullQuickbooksPayments,
        &billingapi::invoicePayments, &billingapi::invoiceSharePdf, &billingapi::paymentRefund,
        &billingapi::paymentExportQuickbooks, &billingapi::paymentSyncGatewayStatus,
        &billingapi::installmentSplit, &billingapi::installmentLinkPayment,
        &billingapi::installmentSend, &billingapi::paymentMethodById });

} // namespace
