/*
 * Defines the backend operations for quotes, orders, fulfillment, estimates, document templates
 * and discount presets as constant rows. A row holds the HTTP methods allowed on a path, the path
 * with its placeholders in braces, and in most cases the backend resources the operation concerns.
 * Data sources call `path` on a row, passing the ids for its placeholders. The table at the end
 * gathers the address of each row under the name "quotes". The rows come first because objects in
 * one source file are initialised from top to bottom, so they are complete when the table is
 * built.
 */
#include "data/datasources/quotes/quotes_api.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

namespace res = backendresource;

namespace quotesapi {

// One row serves both methods on this path: PricingSettingsDataSource reads with GET and stores
// with PUT. Its company id takes the place of `{companyId}`.
const ApiRow companyPricingSettings { { "GET", "PUT" },
    u"/companies/{companyId}/pricing/settings"_s, { res::company } };
const ApiRow companyDocumentTemplates { { "GET", "POST" },
    u"/companies/{companyId}/document-templates"_s, { res::company } };
const ApiRow companyDocumentTemplate { { "PUT", "DELETE" },
    u"/companies/{companyId}/document-templates/{templateId}"_s, { res::company } };
// Making a template the default is an operation of its own, a POST below the template's path,
// apart from the PUT that edits the template.
const ApiRow companyDocumentTemplateDefault { { "POST" },
    u"/companies/{companyId}/document-templates/{templateId}/default"_s, { res::company } };
const ApiRow projectEstimates { { "GET" }, u"/projects/{projectId}/estimates"_s,
    { res::projects } };
const ApiRow projectEstimateById { { "GET", "PUT", "PATCH", "DELETE" },
    u"/project-estimates/{estimateId}"_s, { res::projectEstimates } };
const ApiRow projectEstimatePayments { { "POST" }, u"/project-estimates/{estimateId}/payments"_s,
    { res::projectEstimates } };
// Names the QuickBooks history and summary besides the estimates, since an export concerns those
// records too. The order exports further down list more: the document mappings and the export
// queue as well.
const ApiRow projectEstimateExportQuickbooks { { "POST" },
    u"/project-estimates/{estimateId}/export-quickbooks"_s,
    { res::projectEstimates, res::quickBooksSyncHistory, res::quickBooksSyncSummary } };
const ApiRow projectEstimateAccept { { "POST" }, u"/project-estimates/{estimateId}/accept"_s,
    { res::projectEstimates } };
const ApiRow projectEstimateSend { { "POST" }, u"/project-estimates/{estimateId}/send"_s,
    { res::projectEstimates, res::emailLogs } };
// Listing and creating share this path. Projects are named next to quotes here and in most of the
// quote rows that write.
const ApiRow quotes { { "GET", "POST" }, u"/quotes"_s, { res::quotes, res::projects } };
const ApiRow quoteById { { "GET", "PUT", "DELETE" }, u"/quotes/{quoteId}"_s,
    { res::quotes, res::projects } };
// A plain read with no resource list; the third member may be left out.
const ApiRow quoteApprovalHistory { { "GET" }, u"/quotes/{quoteId}/approval-history"_s };
const ApiRow quoteSubmitForApproval { { "POST" }, u"/quotes/{quoteId}/submit-for-approval"_s,
    { res::quotes, res::projects } };
const ApiRow quoteApprove { { "POST" }, u"/quotes/{quoteId}/approve"_s,
    { res::quotes, res::projects } };
const ApiRow quoteReject { { "POST" }, u"/quotes/{quoteId}/reject"_s,
    { res::quotes, res::projects } };
// The list goes through movingTheStage, as it does for sending a quote, recording a deposit and
// making an order from a quote. Those rows do not name projects by hand, unlike the neighbouring
// quote rows. Payments, invoices and orders are listed because accepting a quote reaches beyond
// the quote itself.
const ApiRow quoteMarkAccepted { { "POST" }, u"/quotes/{quoteId}/mark-accepted"_s,
    res::movingTheStage({ res::quotes, res::payments, res::invoices, res::orders }) };
const ApiRow quoteCancelAcceptance { { "POST" }, u"/quotes/{quoteId}/cancel-acceptance"_s,
    { res::quotes, res::projects } };
const ApiRow quoteSend { { "POST" }, u"/quotes/{quoteId}/send"_s,
    res::movingTheStage({ res::quotes, res::emailLogs }) };
// A POST that names no resource, as with the other previews: it returns a text to look at and is
// not listed as touching any records.
const ApiRow quoteEmailPreview { { "POST" }, u"/quotes/{quoteId}/email-preview"_s };
const ApiRow quoteSharePdf { { "POST" }, u"/quotes/{quoteId}/share-pdf"_s,
    { res::quotes, res::projects } };
const ApiRow quoteShareLink { { "POST" }, u"/quotes/{quoteId}/share-link"_s,
    { res::quotes, res::projects } };
const ApiRow quoteFollowUps { { "PUT" }, u"/quotes/{quoteId}/follow-ups"_s,
    { res::quotes, res::projects } };
const ApiRow quoteRecordDeposit { { "POST" }, u"/quotes/{quoteId}/record-deposit"_s,
    res::movingTheStage({ res::quotes, res::payments, res::invoices, res::orders }) };
// Concerns only the mail log, not the quotes, whereas recording the deposit above names quotes,
// payments, invoices and orders.
const ApiRow quoteDepositRequest { { "POST" }, u"/quotes/{quoteId}/deposit-request"_s,
    { res::emailLogs } };
const ApiRow quoteDepositRequestPreview { { "POST" },
    u"/quotes/{quoteId}/deposit-request-preview"_s };
const ApiRow discountPresetById { { "PUT", "DELETE" }, u"/discount-presets/{presetId}"_s,
    { res::discountPresets } };
const ApiRow orders { { "GET", "POST" }, u"/orders"_s, { res::orders, res::projects } };
const ApiRow orderFromQuote { { "POST" }, u"/orders/from-quote/{quoteId}"_s,
    res::movingTheStage({ res::orders, res::quotes, res::invoices, res::payments }) };
// A single order is changed with PATCH, while a single quote is changed with PUT. A data source
// has to use the method its row lists, as updateOrder and updateQuote do.
const ApiRow orderById { { "GET", "PATCH", "DELETE" }, u"/orders/{orderId}"_s,
    { res::orders, res::projects } };
const ApiRow orderCancel { { "POST" }, u"/orders/{orderId}/cancel"_s,
    { res::orders, res::invoices, res::projects } };
const ApiRow orderRecordPayment { { "POST" }, u"/orders/{orderId}/record-payment"_s,
    { res::orders, res::payments, res::invoices, res::projects } };
const ApiRow orderExportQuickbooks { { "POST" }, u"/orders/{orderId}/export-quickbooks"_s,
    { res::orders, res::projects, res::quickBooksDocumentMappings, res::quickBooksExportQueue,
        res::quickBooksSyncHistory, res::quickBooksSyncSummary } };
// Carries the same resources as the first export, because a retry can end in the same results.
const ApiRow orderRetryQuickbooks { { "POST" }, u"/orders/{orderId}/retry-quickbooks"_s,
    { res::orders, res::projects, res::quickBooksDocumentMappings, res::quickBooksExportQueue,
        res::quickBooksSyncHistory, res::quickBooksSyncSummary } };
// Shorter than the two export rows: mappings, history and summary are left out, and only the
// export queue remains of the QuickBooks resources.
const ApiRow orderDisableQuickbooks { { "POST" }, u"/orders/{orderId}/disable-quickbooks"_s,
    { res::orders, res::projects, res::quickBooksExportQueue } };
const ApiRow orderFulfillment { { "GET", "PATCH" }, u"/orders/{orderId}/fulfillment"_s,
    { res::fulfillment, res::orders } };
// The placeholder is only part of the last segment, so the format becomes the file extension:
// "csv" gives `export.csv`.
const ApiRow orderFulfillmentExport { { "GET" },
    u"/orders/{orderId}/fulfillment/export.{format}"_s };
const ApiRow orderDeliveries { { "POST" }, u"/orders/{orderId}/deliveries"_s,
    { res::fulfillment, res::orders } };
const ApiRow deliveryClaims { { "POST" }, u"/orders/{orderId}/deliveries/{deliveryId}/claims"_s,
    { res::fulfillment } };
// `{claimId}` has the same position as `email-preview` and `send` in the next two paths. The
// method keeps them apart: a single claim is reached with PATCH, those two with POST.
const ApiRow deliveryClaimById { { "PATCH" },
    u"/orders/{orderId}/deliveries/{deliveryId}/claims/{claimId}"_s, { res::fulfillment } };
const ApiRow deliveryClaimsEmailPreview { { "POST" },
    u"/orders/{orderId}/deliveries/{deliveryId}/claims/email-preview"_s };
const ApiRow deliveryClaimsSend { { "POST" },
    u"/orders/{orderId}/deliveries/{deliveryId}/claims/send"_s,
    { res::fulfillment, res::emailLogs } };
const ApiRow discountPresets { { "GET", "POST" }, u"/discount-presets"_s,
    { res::discountPresets } };
const ApiRow fulfillmentProjects { { "GET" }, u"/fulfillment/projects"_s };
// This path also fits the shape of `/orders/{orderId}`, with "stats" in the place of the id, and
// both rows allow GET. Code that matches a path back to its row has to prefer the literal segment.
const ApiRow orderStats { { "GET" }, u"/orders/stats"_s };
const ApiRow projectSendPaymentLink { { "POST" }, u"/projects/{projectId}/send-payment-link"_s,
    { res::invoices, res::projects } };

} // namespace quotesapi

namespace {

// Takes pointers, which stay valid because the rows live as long as the program. A new operation
// needs three entries: the declaration in the header, the row above and its address here. Nothing
// in the compiler's checks ties the three together, so a row left out of this list still compiles
// and still gives paths.
const ApiTableRegistration kQuotesApiTable(u"quotes"_s,
    { &quotesapi::companyPricingSettings, &quotesapi::companyDocumentTemplates,
        &quotesapi::companyDocumentTemplate, &quotesapi::companyDocumentTemplateDefault,
        &quotesapi::projectEstimates, &quotesapi::projectEstimateById,
        &quotesapi::projectEstimatePayments, &quotesapi::projectEstimateExportQuickbooks,
        &quotesapi::projectEstimateAccept, &quotesapi::projectEstimateSend, &quotesapi::quotes,
        &quotesapi::quoteById, &quotesapi::quoteApprovalHistory, &quotesapi::quoteSubmitForApproval,
        &quotesapi::quoteApprove, &quotesapi::quoteReject, &quotesapi::quoteMarkAccepted,
        &quotesapi::quoteCancelAcceptance, &quotesapi::quoteSend, &quotesapi::quoteEmailPreview,
        &quotesapi::quoteSharePdf, &quotesapi::quoteShareLink, &quotesapi::quoteFollowUps,
        &quotesapi::quoteRecordDeposit, &quotesapi::quoteDepositRequest,
        &quotesapi::quoteDepositRequestPreview, &quotesapi::discountPresetById, &quotesapi::orders,
        &quotesapi::orderFromQuote, &quotesapi::orderById, &quotesapi::orderCancel,
        &quotesapi::orderRecordPayment, &quotesapi::orderExportQuickbooks,
        &quotesapi::orderRetryQuickbooks, &quotesapi::orderDisableQuickbooks,
        &quotesapi::orderFulfillment, &quotesapi::orderFulfillmentExport,
        &quotesapi::orderDeliveries, &quotesapi::deliveryClaims, &quotesapi::deliveryClaimById,
        &quotesapi::deliveryClaimsEmailPreview, &quotesapi::deliveryClaimsSend,
        &quotesapi::discountPresets, &quotesapi::fulfillmentProjects, &quotesapi::orderStats,
        &quotesapi::projectSendPaymentLink });

} // namespace
