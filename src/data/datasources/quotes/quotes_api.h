/*
 * Declares the rows that describe the backend operations of this area, so that data sources take
 * paths from one place instead of spelling them out. The definitions, with methods, paths and
 * resources, stand in quotes_api.cpp, which also registers them as one table. A caller picks a row
 * and calls `path` with the ids its placeholders need, in the order they appear.
 */
#pragma once

#include "core/network/api_row.h"

/// The backend operations of quotes, orders, their fulfillment, estimates, document templates and
/// discount presets.
namespace quotesapi {

// `extern` matters here: a const object at namespace scope is otherwise private to its source
// file. Since quotes_api.cpp includes these declarations, its definitions become visible to other
// files. The values are set when the program starts, so other files' static initialisers should
// not rely on them.
extern const ApiRow companyPricingSettings;
extern const ApiRow companyDocumentTemplates;
extern const ApiRow companyDocumentTemplate;
extern const ApiRow companyDocumentTemplateDefault;
extern const ApiRow projectEstimates;
extern const ApiRow projectEstimateById;
extern const ApiRow projectEstimatePayments;
extern const ApiRow projectEstimateExportQuickbooks;
extern const ApiRow projectEstimateAccept;
extern const ApiRow projectEstimateSend;
extern const ApiRow quotes;
extern const ApiRow quoteById;
extern const ApiRow quoteApprovalHistory;
extern const ApiRow quoteSubmitForApproval;
extern const ApiRow quoteApprove;
extern const ApiRow quoteReject;
extern const ApiRow quoteMarkAccepted;
extern const ApiRow quoteCancelAcceptance;
extern const ApiRow quoteSend;
extern const ApiRow quoteEmailPreview;
extern const ApiRow quoteSharePdf;
extern const ApiRow quoteShareLink;
extern const ApiRow quoteFollowUps;
extern const ApiRow quoteRecordDeposit;
extern const ApiRow quoteDepositRequest;
extern const ApiRow quoteDepositRequestPreview;
extern const ApiRow discountPresetById;
extern const ApiRow orders;
extern const ApiRow orderFromQuote;
extern const ApiRow orderById;
extern const ApiRow orderCancel;
extern const ApiRow orderRecordPayment;
extern const ApiRow orderExportQuickbooks;
extern const ApiRow orderRetryQuickbooks;
extern const ApiRow orderDisableQuickbooks;
extern const ApiRow orderFulfillment;
extern const ApiRow orderFulfillmentExport;
extern const ApiRow orderDeliveries;
extern const ApiRow deliveryClaims;
extern const ApiRow deliveryClaimById;
extern const ApiRow deliveryClaimsEmailPreview;
extern const ApiRow deliveryClaimsSend;
extern const ApiRow discountPresets;
extern const ApiRow fulfillmentProjects;
extern const ApiRow orderStats;
extern const ApiRow projectSendPaymentLink;

} // namespace quotesapi
