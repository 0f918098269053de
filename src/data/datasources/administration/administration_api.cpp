#include "data/datasources/administration/administration_api.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

namespace res = backendresource;

namespace administrationapi {

const ApiRow clientAuditLogs { { "GET" }, u"/clients/{clientId}/audit-logs"_s };
const ApiRow projectAuditLogs { { "GET" }, u"/projects/{projectId}/audit-logs"_s };
const ApiRow activityAuditLogs { { "GET" }, u"/scheduled_activities/{activityId}/audit-logs"_s };
const ApiRow accessRequestDecide { { "POST" }, u"/access-requests/{accessRequestId}/decide"_s,
    { res::notifications } };
const ApiRow adminCompanyDetail { { "GET" }, u"/admin/companies/{companyId}"_s };
const ApiRow adminImpersonate { { "POST" }, u"/admin/users/{userId}/impersonate"_s };
const ApiRow apiTokenById { { "DELETE" }, u"/api-tokens/{tokenId}"_s };
const ApiRow apiTokenRevoke { { "POST" }, u"/api-tokens/{tokenId}/revoke"_s };
const ApiRow webhookById { { "PUT", "DELETE" }, u"/webhooks/{webhookId}"_s, { res::webhooks } };
const ApiRow webhookRotateSecret { { "POST" }, u"/webhooks/{webhookId}/rotate-secret"_s,
    { res::webhooks } };
const ApiRow webhookTest { { "POST" }, u"/webhooks/{webhookId}/test"_s, { res::webhooks } };
const ApiRow webhookDeliveries { { "GET" }, u"/webhooks/{webhookId}/deliveries"_s };
const ApiRow webhookReplay { { "POST" }, u"/webhooks/deliveries/{deliveryId}/replay"_s,
    { res::webhooks } };
const ApiRow emailLogDetail { { "GET" }, u"/email-logs/{emailLogId}"_s };
const ApiRow resendEmailLog { { "POST" }, u"/email-logs/{emailLogId}/resend"_s,
    { res::emailLogs } };
const ApiRow trashList { { "GET" }, u"/trash/{type}"_s };
const ApiRow trashDeleters { { "GET" }, u"/trash/{type}/deleters"_s };
const ApiRow trashRestore { { "POST" }, u"/trash/{type}/{itemId}/restore"_s };
const ApiRow auditLogs { { "GET" }, u"/audit-logs"_s };
const ApiRow apiTokens { { "GET", "POST" }, u"/api-tokens"_s };
const ApiRow apiTokenScopes { { "GET" }, u"/api-tokens/scopes"_s };
const ApiRow webhooks { { "GET", "POST" }, u"/webhooks"_s, { res::webhooks } };
const ApiRow webhookEvents { { "GET" }, u"/webhooks/events"_s };
const ApiRow accessRequests { { "POST" }, u"/access-requests"_s, { res::notifications } };
const ApiRow emailLogs { { "GET" }, u"/email-logs"_s };
const ApiRow emailLogSend { { "POST" }, u"/email-logs/send"_s, { res::emailLogs } };
const ApiRow trashSummary { { "GET" }, u"/trash/summary"_s };
const ApiRow smsLogs { { "GET" }, u"/sms-logs"_s };
const ApiRow adminDashboard { { "GET" }, u"/admin/dashboard"_s };
const ApiRow adminLiveFeed { { "GET" }, u"/admin/live-feed"_s };
const ApiRow adminCompanies { { "GET" }, u"/admin/companies"_s };
const ApiRow adminUsers { { "GET" }, u"/admin/users"_s };
const ApiRow trashRestoreClient { { "POST" }, u"/trash/clients/{itemId}/restore"_s,
    { res::clients } };
const ApiRow trashRestoreProject { { "POST" }, u"/trash/projects/{itemId}/restore"_s,
    { res::projects } };
const ApiRow trashRestoreQuote { { "POST" }, u"/trash/quotes/{itemId}/restore"_s,
    { res::quotes, res::projects } };
const ApiRow trashRestoreOrder { { "POST" }, u"/trash/orders/{itemId}/restore"_s,
    { res::orders, res::projects } };
const ApiRow trashRestoreInvoice { { "POST" }, u"/trash/invoices/{itemId}/restore"_s,
    { res::invoices, res::orders, res::projects } };
const ApiRow trashRestorePayment { { "POST" }, u"/trash/payments/{itemId}/restore"_s,
    { res::payments, res::invoices, res::orders, res::projects } };
const ApiRow trashRestoreTask { { "POST" }, u"/trash/tasks/{itemId}/restore"_s, { res::tasks } };
const ApiRow trashRestoreContract { { "POST" }, u"/trash/contracts/{itemId}/restore"_s,
    { res::contracts, res::projects } };

} // namespace administrationapi

namespace {

const ApiTableRegistration kAdministrationApiTable(u"administration"_s,
    { &administrationapi::clientAuditLogs, &administrationapi::projectAuditLogs,
        &administrationapi::activityAuditLogs, &administrationapi::accessRequestDecide,
        &administrationapi::adminCompanyDetail, &administrationapi::adminImpersonate,
        &administrationapi::apiTokenById, &administrationapi::apiTokenRevoke,
        &administrationapi::webhookById, &administrationapi::webhookRotateSecret,
        &administrationapi::webhookTest, &administrationapi::webhookDeliveries,
        &administrationapi::webhookReplay, &administrationapi::emailLogDetail,
        &administrationapi::resendEmailLog, &administrationapi::trashList,
        &administrationapi::trashDeleters, &administrationapi::trashRestore,
        &administrationapi::auditLogs, &administrationapi::apiTokens,
        &administrationapi::apiTokenScopes, &administrationapi::webhooks,
        &administrationapi::webhookEvents, &administrationapi::accessRequests,
        &administrationapi::emailLogs, &administrationapi::emailLogSend,
        &administrationapi::trashSummary, &administrationapi::smsLogs,
        &administrationapi::adminDashboard, &administrationapi::adminLiveFeed,
        &administrationapi::adminCompanies, &administrationapi::adminUsers,
        &administrationapi::trashRestoreClient, &administrationapi::trashRestoreProject,
        &administrationapi::trashRestoreQuote, &administrationapi::trashRestoreOrder,
        &administrationapi::trashRestoreInvoice, &administrationapi::trashRestorePayment,
        &administrationapi::trashRestoreTask, &administrationapi::trashRestoreContract });

} // namespace
