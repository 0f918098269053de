#pragma once

#include "core/network/api_row.h"

/// The backend operations of the company's history and administration: audit and mail logs, trash,
/// tokens, webhooks, access requests and the service's back office.
namespace administrationapi {

extern const ApiRow clientAuditLogs;
extern const ApiRow projectAuditLogs;
extern const ApiRow activityAuditLogs;
extern const ApiRow accessRequestDecide;
extern const ApiRow adminCompanyDetail;
extern const ApiRow adminImpersonate;
extern const ApiRow apiTokenById;
extern const ApiRow apiTokenRevoke;
extern const ApiRow webhookById;
extern const ApiRow webhookRotateSecret;
extern const ApiRow webhookTest;
extern const ApiRow webhookDeliveries;
extern const ApiRow webhookReplay;
extern const ApiRow emailLogDetail;
extern const ApiRow resendEmailLog;
extern const ApiRow trashList;
extern const ApiRow trashDeleters;
extern const ApiRow trashRestore;
extern const ApiRow auditLogs;
extern const ApiRow apiTokens;
extern const ApiRow apiTokenScopes;
extern const ApiRow webhooks;
extern const ApiRow webhookEvents;
extern const ApiRow accessRequests;
extern const ApiRow emailLogs;
extern const ApiRow emailLogSend;
extern const ApiRow trashSummary;
extern const ApiRow smsLogs;
extern const ApiRow adminDashboard;
extern const ApiRow adminLiveFeed;
extern const ApiRow adminCompanies;
extern const ApiRow adminUsers;
/// The restores of each kind the trash shows: a record restored is its kind's again, and counts
/// toward what it belonged to, as when it was written.
extern const ApiRow trashRestoreClient;
extern const ApiRow trashRestoreProject;
extern const ApiRow trashRestoreQuote;
extern const ApiRow trashRestoreOrder;
extern const ApiRow trashRestoreInvoice;
extern const ApiRow trashRestorePayment;
extern const ApiRow trashRestoreTask;
extern const ApiRow trashRestoreContract;

} // namespace administrationapi
