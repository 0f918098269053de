#include "core/network/api_constants.h"

#include "core/network/path_ids.h"

using namespace Qt::StringLiterals;

QString ApiConstants::sessionEnd(const QString &sessionId)
{
    return u"/sessions/"_s + pathSegment(sessionId) + u"/end"_s;
}

QString ApiConstants::sessionHeartbeat(const QString &sessionId)
{
    return u"/sessions/"_s + pathSegment(sessionId) + u"/heartbeat"_s;
}

QString ApiConstants::companyById(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId);
}

QString ApiConstants::companyStorageUsage(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/storage-usage"_s;
}

QString ApiConstants::companyActivityTypes()
{
    return u"/company-activity-types"_s;
}

QString ApiConstants::aiConnections()
{
    return u"/ai-connections"_s;
}

QString ApiConstants::companyFormDocuments()
{
    return u"/company-form-documents"_s;
}

QString ApiConstants::companyFormDocument(const QString &documentId)
{
    return companyFormDocuments() + u'/' + pathSegment(documentId);
}

QString ApiConstants::companyFiles(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/files"_s;
}

QString ApiConstants::companyReviews(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/reviews"_s;
}

QString ApiConstants::companyPublicProfile(const QString &slugOrId)
{
    return u"/companies/"_s + pathSegment(slugOrId) + u"/public"_s;
}

QString ApiConstants::emailTemplateSettings(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/settings/email-template"_s;
}

QString ApiConstants::smsSettings(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/settings/sms"_s;
}

QString ApiConstants::chatWidgetSettings(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/settings/chat-widget"_s;
}

QString ApiConstants::companySettingsSection(const QString &companyId, const QString &section)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/settings/"_s + section;
}

QString ApiConstants::companySettingsHoliday(const QString &companyId, const QString &date)
{
    return companySettingsSection(companyId, u"calendar/holidays/"_s) + pathSegment(date);
}

QString ApiConstants::companyDocumentTemplates(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/document-templates"_s;
}

QString ApiConstants::companyDocumentTemplate(const QString &companyId, const QString &templateId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/document-templates/"_s
        + pathSegment(templateId);
}

QString ApiConstants::companyDocumentTemplateDefault(
    const QString &companyId, const QString &templateId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/document-templates/"_s
        + pathSegment(templateId) + u"/default"_s;
}

QString ApiConstants::companyRequestDeletion(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/request-deletion"_s;
}

QString ApiConstants::companyCancelDeletion(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/cancel-deletion"_s;
}

QString ApiConstants::companyMedia(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/media"_s;
}

QString ApiConstants::companyMediaById(const QString &companyId, int mediaId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/media/"_s + QString::number(mediaId);
}

QString ApiConstants::companyPortalPreviewToken(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/portal-preview-token"_s;
}

QString ApiConstants::companyNextDocumentNumbers(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/next-document-numbers"_s;
}

QString ApiConstants::companyResubmit(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/resubmit"_s;
}

QString ApiConstants::companyTaxRates(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/tax-rates"_s;
}

QString ApiConstants::companyTaxRateById(const QString &companyId, const QString &taxRateId)
{
    return companyTaxRates(companyId) + u'/' + pathSegment(taxRateId);
}

QString ApiConstants::companyTaxRatesStateBase(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/tax-rates-state-base"_s;
}

QString ApiConstants::companyTeam(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/team"_s;
}

QString ApiConstants::companyTeamCreateWithUser(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/team/create-with-user"_s;
}

QString ApiConstants::companyTeamDayOverrides(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/team/day-overrides"_s;
}

QString ApiConstants::companyTeamMember(const QString &companyId, const QString &memberId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/team/"_s + pathSegment(memberId);
}

QString ApiConstants::companyTeamMemberBlock(const QString &companyId, const QString &memberId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/team/"_s + pathSegment(memberId)
        + u"/block"_s;
}

QString ApiConstants::companyTeamMemberUnblock(const QString &companyId, const QString &memberId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/team/"_s + pathSegment(memberId)
        + u"/unblock"_s;
}

QString ApiConstants::companyTeamTransferOwnership(
    const QString &companyId, const QString &memberId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/team/"_s + pathSegment(memberId)
        + u"/transfer-ownership"_s;
}

QString ApiConstants::companyTeamMemberApplyPermissionsToDepartment(
    const QString &companyId, const QString &memberId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/team/"_s + pathSegment(memberId)
        + u"/apply-permissions-to-department"_s;
}

QString ApiConstants::companyTeamMemberDayOverrides(
    const QString &companyId, const QString &memberId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/team/"_s + pathSegment(memberId)
        + u"/day-overrides"_s;
}

QString ApiConstants::companyTeamMemberDayOverridesBulk(
    const QString &companyId, const QString &memberId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/team/"_s + pathSegment(memberId)
        + u"/day-overrides/bulk"_s;
}

QString ApiConstants::companyTeamMemberDayOverrideByDate(
    const QString &companyId, const QString &memberId, const QString &date)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/team/"_s + pathSegment(memberId)
        + u"/day-overrides/"_s + pathSegment(date);
}

QString ApiConstants::companyInvitations(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/invitations"_s;
}

QString ApiConstants::companyInvitationById(const QString &companyId, const QString &invitationId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/invitations/"_s
        + pathSegment(invitationId);
}

QString ApiConstants::companyInvitationResend(const QString &companyId, const QString &invitationId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/invitations/"_s
        + pathSegment(invitationId) + u"/resend"_s;
}

QString ApiConstants::invitationAccept(const QString &token)
{
    return u"/invitations/"_s + pathSegment(token) + u"/accept"_s;
}

QString ApiConstants::companyRoles(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/roles"_s;
}

QString ApiConstants::companyRoleById(const QString &companyId, const QString &roleId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/roles/"_s + pathSegment(roleId);
}

QString ApiConstants::duplicateRole(const QString &companyId, const QString &roleId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/roles/"_s + pathSegment(roleId)
        + u"/duplicate"_s;
}

QString ApiConstants::departmentById(const QString &departmentId)
{
    return u"/departments/"_s + pathSegment(departmentId);
}

QString ApiConstants::clientById(const QString &clientId)
{
    return u"/clients/"_s + pathSegment(clientId);
}

QString ApiConstants::clientStorage(const QString &clientId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/storage"_s;
}

QString ApiConstants::clientFiles(const QString &clientId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/files"_s;
}

QString ApiConstants::clientAuditLogs(const QString &clientId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/audit-logs"_s;
}

QString ApiConstants::clientPoRequired(const QString &clientId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/po-required"_s;
}

QString ApiConstants::clientCreditLimit(const QString &clientId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/credit-limit"_s;
}

QString ApiConstants::clientSendMagicLinkEmail(const QString &clientId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/send-magic-link-email"_s;
}

QString ApiConstants::clientGenerateMagicLink(const QString &clientId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/generate-magic-link"_s;
}

QString ApiConstants::clientPortalAccess(const QString &clientId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/portal-access"_s;
}

QString ApiConstants::clientDeactivate(const QString &clientId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/deactivate"_s;
}

QString ApiConstants::clientReactivate(const QString &clientId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/reactivate"_s;
}

QString ApiConstants::clientLock(const QString &clientId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/lock"_s;
}

QString ApiConstants::clientUnlock(const QString &clientId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/unlock"_s;
}

QString ApiConstants::clientReviewById(const QString &reviewId)
{
    return u"/client-reviews/"_s + pathSegment(reviewId);
}

QString ApiConstants::clientReviewApprove(const QString &reviewId)
{
    return u"/client-reviews/"_s + pathSegment(reviewId) + u"/approve"_s;
}

QString ApiConstants::clientReviewReject(const QString &reviewId)
{
    return u"/client-reviews/"_s + pathSegment(reviewId) + u"/reject"_s;
}

QString ApiConstants::clientReviewToggleFeatured(const QString &reviewId)
{
    return u"/client-reviews/"_s + pathSegment(reviewId) + u"/toggle-featured"_s;
}

QString ApiConstants::accountById(const QString &accountId)
{
    return u"/accounts/"_s + pathSegment(accountId);
}

QString ApiConstants::accountContacts(const QString &accountId)
{
    return u"/accounts/"_s + pathSegment(accountId) + u"/contacts"_s;
}

QString ApiConstants::accountContactById(const QString &accountId, const QString &contactId)
{
    return u"/accounts/"_s + pathSegment(accountId) + u"/contacts/"_s + pathSegment(contactId);
}

QString ApiConstants::accountTypeById(const QString &accountTypeId)
{
    return u"/account-types/"_s + pathSegment(accountTypeId);
}

QString ApiConstants::clientContacts(const QString &clientId)
{
    return clientById(clientId) + u"/contacts"_s;
}

QString ApiConstants::clientContactById(const QString &clientId, const QString &contactId)
{
    return clientContacts(clientId) + u'/' + pathSegment(contactId);
}

QString ApiConstants::clientContactSetPrimary(const QString &clientId, const QString &contactId)
{
    return clientContactById(clientId, contactId) + u"/set-primary"_s;
}

QString ApiConstants::clientAddresses(const QString &clientId)
{
    return clientById(clientId) + u"/addresses"_s;
}

QString ApiConstants::addressById(const QString &addressId)
{
    return u"/addresses/"_s + pathSegment(addressId);
}

QString ApiConstants::addressSetBilling(const QString &addressId)
{
    return addressById(addressId) + u"/set-billing"_s;
}

QString ApiConstants::addressSetPrimary(const QString &addressId)
{
    return addressById(addressId) + u"/set-primary"_s;
}

QString ApiConstants::projectById(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId);
}

QString ApiConstants::projectSummary(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/summary"_s;
}

QString ApiConstants::projectDetailsBundle(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/details-bundle"_s;
}

QString ApiConstants::projectAuditLogs(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/audit-logs"_s;
}

QString ApiConstants::projectAddNote(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/notes"_s;
}

QString ApiConstants::projectUpdateStage(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/stage"_s;
}

QString ApiConstants::projectSkipStageRequirement(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/stage-requirements/skip"_s;
}

QString ApiConstants::projectReorder(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/reorder"_s;
}

QString ApiConstants::projectGenerateCode(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/generate-code"_s;
}

QString ApiConstants::projectJobHeaderPdf(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/job-header-pdf"_s;
}

QString ApiConstants::projectTypeById(const QString &projectTypeId)
{
    return u"/project-types/"_s + pathSegment(projectTypeId);
}

QString ApiConstants::kanbanStages()
{
    return u"/kanban-stages"_s;
}

QString ApiConstants::kanbanStagesReorder()
{
    return u"/kanban-stages/reorder"_s;
}

QString ApiConstants::kanbanStagesResetDefaults()
{
    return u"/kanban-stages/reset-defaults"_s;
}

QString ApiConstants::kanbanStagesTrashed()
{
    return u"/kanban-stages/trashed"_s;
}

QString ApiConstants::kanbanAutoActionTypes()
{
    return u"/kanban-stages/auto-action-types"_s;
}

QString ApiConstants::kanbanWorkflowEmailTemplates()
{
    return u"/kanban-stages/workflow-email-templates"_s;
}

QString ApiConstants::kanbanStageById(const QString &stageId)
{
    return u"/kanban-stages/"_s + pathSegment(stageId);
}

QString ApiConstants::kanbanStageRestore(const QString &stageId)
{
    return u"/kanban-stages/"_s + pathSegment(stageId) + u"/restore"_s;
}

QString ApiConstants::kanbanStageNotificationPreview(const QString &stageId)
{
    return u"/kanban-stages/"_s + pathSegment(stageId) + u"/notification-preview"_s;
}

QString ApiConstants::projectStagePreview(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/stage-preview"_s;
}

QString ApiConstants::projectTravelInfo(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/travel-info"_s;
}

QString ApiConstants::projectEstimates(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/estimates"_s;
}

QString ApiConstants::projectEstimateById(const QString &estimateId)
{
    return u"/project-estimates/"_s + pathSegment(estimateId);
}

QString ApiConstants::projectEstimatePayments(const QString &estimateId)
{
    return u"/project-estimates/"_s + pathSegment(estimateId) + u"/payments"_s;
}

QString ApiConstants::projectEstimateExportQuickbooks(const QString &estimateId)
{
    return u"/project-estimates/"_s + pathSegment(estimateId) + u"/export-quickbooks"_s;
}

QString ApiConstants::projectEstimateAccept(const QString &estimateId)
{
    return u"/project-estimates/"_s + pathSegment(estimateId) + u"/accept"_s;
}

QString ApiConstants::projectEstimateSend(const QString &estimateId)
{
    return u"/project-estimates/"_s + pathSegment(estimateId) + u"/send"_s;
}

QString ApiConstants::projectChecklist(const QString &projectId, const QStringList &rest)
{
    QString path = u"/projects/"_s + pathSegment(projectId) + u"/checklist"_s;
    for (const QString &segment : rest)
        path += u'/' + pathSegment(segment);
    return path;
}

QString ApiConstants::projectInventoryFiles(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/inventory-files"_s;
}

QString ApiConstants::projectDrawings(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/drawings"_s;
}

QString ApiConstants::drawingById(const QString &drawingId)
{
    return u"/drawings/"_s + pathSegment(drawingId);
}

QString ApiConstants::projectPhases(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/phases"_s;
}

QString ApiConstants::phaseById(const QString &phaseId)
{
    return u"/phases/"_s + pathSegment(phaseId);
}

QString ApiConstants::projectActivityFolder(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/activity-folder"_s;
}

QString ApiConstants::projectFilesBulkDelete(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/files/bulk-delete"_s;
}

QString ApiConstants::activityRootFolder(const QString &activityId)
{
    return u"/activities/"_s + pathSegment(activityId) + u"/root-folder"_s;
}

QString ApiConstants::activityAuditLogs(const QString &activityId)
{
    return u"/scheduled_activities/"_s + pathSegment(activityId) + u"/audit-logs"_s;
}

QString ApiConstants::activityInstallSignOff(const QString &activityId)
{
    return u"/activities/"_s + pathSegment(activityId) + u"/install-sign-off"_s;
}

QString ApiConstants::installSignOffSign(const QString &signOffId)
{
    return u"/install-sign-offs/"_s + pathSegment(signOffId) + u"/sign"_s;
}

QString ApiConstants::projectPunchItems(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/punch-items"_s;
}

QString ApiConstants::projectPunchItemById(const QString &projectId, const QString &itemId)
{
    return projectPunchItems(projectId) + u"/"_s + pathSegment(itemId);
}

QString ApiConstants::companyCamProjectLink(const QString &projectId)
{
    return u"/companycam/projects/"_s + pathSegment(projectId) + u"/link"_s;
}

QString ApiConstants::companyCamPullPhotos(const QString &projectId)
{
    return u"/companycam/projects/"_s + pathSegment(projectId) + u"/pull-photos"_s;
}

QString ApiConstants::projectFiles(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/files"_s;
}

QString ApiConstants::projectFileById(const QString &projectId, const QString &fileId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/files/"_s + pathSegment(fileId);
}

QString ApiConstants::projectFolders(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/folders"_s;
}

QString ApiConstants::projectFolderById(const QString &projectId, const QString &folderId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/folders/"_s + pathSegment(folderId);
}

QString ApiConstants::activityFiles(const QString &activityId)
{
    return u"/activities/"_s + pathSegment(activityId) + u"/files"_s;
}

QString ApiConstants::activityFileById(const QString &activityId, const QString &fileId)
{
    return u"/activities/"_s + pathSegment(activityId) + u"/files/"_s + pathSegment(fileId);
}

QString ApiConstants::activityFolders(const QString &activityId)
{
    return u"/activities/"_s + pathSegment(activityId) + u"/folders"_s;
}

QString ApiConstants::activityFolderById(const QString &activityId, const QString &folderId)
{
    return u"/activities/"_s + pathSegment(activityId) + u"/folders/"_s + pathSegment(folderId);
}

QString ApiConstants::accountFiles(const QString &accountId)
{
    return u"/accounts/"_s + pathSegment(accountId) + u"/files"_s;
}

QString ApiConstants::accountFileById(const QString &accountId, const QString &fileId)
{
    return u"/accounts/"_s + pathSegment(accountId) + u"/files/"_s + pathSegment(fileId);
}

QString ApiConstants::accountFolders(const QString &accountId)
{
    return u"/accounts/"_s + pathSegment(accountId) + u"/folders"_s;
}

QString ApiConstants::accountFolderById(const QString &accountId, const QString &folderId)
{
    return u"/accounts/"_s + pathSegment(accountId) + u"/folders/"_s + pathSegment(folderId);
}

QString ApiConstants::clientDocuments(const QString &clientId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/documents"_s;
}

QString ApiConstants::clientDocumentById(const QString &clientId, const QString &documentId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/documents/"_s + pathSegment(documentId);
}

QString ApiConstants::clientDocumentFolders(const QString &clientId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/document-folders"_s;
}

QString ApiConstants::clientDocumentFolderById(const QString &clientId, const QString &folderId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/document-folders/"_s + pathSegment(folderId);
}

QString ApiConstants::pieceFiles(const QString &pieceId)
{
    return u"/pieces/"_s + pathSegment(pieceId) + u"/files"_s;
}

QString ApiConstants::pieceFileById(const QString &pieceId, const QString &fileId)
{
    return u"/pieces/"_s + pathSegment(pieceId) + u"/files/"_s + pathSegment(fileId);
}

QString ApiConstants::quotes()
{
    return u"/quotes"_s;
}

QString ApiConstants::orders()
{
    return u"/orders"_s;
}

QString ApiConstants::invoices()
{
    return u"/invoices"_s;
}

QString ApiConstants::quoteById(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId);
}

QString ApiConstants::quoteApprovalHistory(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/approval-history"_s;
}

QString ApiConstants::quoteSubmitForApproval(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/submit-for-approval"_s;
}

QString ApiConstants::quoteApprove(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/approve"_s;
}

QString ApiConstants::quoteReject(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/reject"_s;
}

QString ApiConstants::quoteMarkAccepted(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/mark-accepted"_s;
}

QString ApiConstants::quoteCancelAcceptance(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/cancel-acceptance"_s;
}

QString ApiConstants::quoteSend(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/send"_s;
}

QString ApiConstants::quoteEmailPreview(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/email-preview"_s;
}

QString ApiConstants::quoteSharePdf(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/share-pdf"_s;
}

QString ApiConstants::quoteShareLink(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/share-link"_s;
}

QString ApiConstants::quoteFollowUps(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/follow-ups"_s;
}

QString ApiConstants::quoteRecordDeposit(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/record-deposit"_s;
}

QString ApiConstants::quoteDepositRequest(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/deposit-request"_s;
}

QString ApiConstants::quoteDepositRequestPreview(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/deposit-request-preview"_s;
}

QString ApiConstants::discountPresetById(const QString &presetId)
{
    return u"/discount-presets/"_s + pathSegment(presetId);
}

QString ApiConstants::orderFromQuote(const QString &quoteId)
{
    return u"/orders/from-quote/"_s + pathSegment(quoteId);
}

QString ApiConstants::orderById(const QString &orderId)
{
    return u"/orders/"_s + pathSegment(orderId);
}

QString ApiConstants::orderCancel(const QString &orderId)
{
    return u"/orders/"_s + pathSegment(orderId) + u"/cancel"_s;
}

QString ApiConstants::orderRecordPayment(const QString &orderId)
{
    return u"/orders/"_s + pathSegment(orderId) + u"/record-payment"_s;
}

QString ApiConstants::orderExportQuickbooks(const QString &orderId)
{
    return u"/orders/"_s + pathSegment(orderId) + u"/export-quickbooks"_s;
}

QString ApiConstants::orderRetryQuickbooks(const QString &orderId)
{
    return u"/orders/"_s + pathSegment(orderId) + u"/retry-quickbooks"_s;
}

QString ApiConstants::orderDisableQuickbooks(const QString &orderId)
{
    return u"/orders/"_s + pathSegment(orderId) + u"/disable-quickbooks"_s;
}

QString ApiConstants::orderFulfillment(const QString &orderId)
{
    return u"/orders/"_s + pathSegment(orderId) + u"/fulfillment"_s;
}

QString ApiConstants::orderFulfillmentExport(const QString &orderId, const QString &format)
{
    return u"/orders/"_s + pathSegment(orderId) + u"/fulfillment/export."_s + pathSegment(format);
}

QString ApiConstants::orderDeliveries(const QString &orderId)
{
    return u"/orders/"_s + pathSegment(orderId) + u"/deliveries"_s;
}

QString ApiConstants::deliveryClaims(const QString &orderId, const QString &deliveryId)
{
    return orderDeliveries(orderId) + u"/"_s + pathSegment(deliveryId) + u"/claims"_s;
}

QString ApiConstants::deliveryClaimById(
    const QString &orderId, const QString &deliveryId, const QString &claimId)
{
    return deliveryClaims(orderId, deliveryId) + u"/"_s + pathSegment(claimId);
}

QString ApiConstants::deliveryClaimsEmailPreview(const QString &orderId, const QString &deliveryId)
{
    return deliveryClaims(orderId, deliveryId) + u"/email-preview"_s;
}

QString ApiConstants::deliveryClaimsSend(const QString &orderId, const QString &deliveryId)
{
    return deliveryClaims(orderId, deliveryId) + u"/send"_s;
}

QString ApiConstants::invoiceSharePdf(const QString &invoiceId)
{
    return invoiceAction(invoiceId, u"share-pdf"_s);
}

QString ApiConstants::invoiceById(const QString &invoiceId)
{
    return u"/invoices/"_s + pathSegment(invoiceId);
}

QString ApiConstants::invoiceAction(const QString &invoiceId, const QString &action)
{
    return invoiceById(invoiceId) + u'/' + action;
}

QString ApiConstants::invoiceFromOrder(const QString &orderId)
{
    return u"/invoices/from-order/"_s + pathSegment(orderId);
}

QString ApiConstants::paymentById(const QString &paymentId)
{
    return u"/payments/"_s + pathSegment(paymentId);
}

QString ApiConstants::paymentAction(const QString &paymentId, const QString &action)
{
    return paymentById(paymentId) + u'/' + action;
}

QString ApiConstants::paymentPlanInstallments(const QString &planId)
{
    return u"/payment-plans/"_s + pathSegment(planId) + u"/installments"_s;
}

QString ApiConstants::installmentById(const QString &installmentId)
{
    return u"/installments/"_s + pathSegment(installmentId);
}

QString ApiConstants::installmentAction(const QString &installmentId, const QString &action)
{
    return installmentById(installmentId) + u'/' + action;
}

QString ApiConstants::commissionById(const QString &commissionId)
{
    return u"/commissions/"_s + pathSegment(commissionId);
}

QString ApiConstants::commissionApprove(const QString &commissionId)
{
    return u"/commissions/"_s + pathSegment(commissionId) + u"/approve"_s;
}

QString ApiConstants::commissionCancel(const QString &commissionId)
{
    return u"/commissions/"_s + pathSegment(commissionId) + u"/cancel"_s;
}

QString ApiConstants::commissionMarkPaid(const QString &commissionId)
{
    return u"/commissions/"_s + pathSegment(commissionId) + u"/mark-paid"_s;
}

QString ApiConstants::paymentGatewayById(const QString &gatewayId)
{
    return u"/payment-gateways/"_s + pathSegment(gatewayId);
}

QString ApiConstants::paymentGatewayTest(const QString &gatewayId)
{
    return u"/payment-gateways/"_s + pathSegment(gatewayId) + u"/test"_s;
}

QString ApiConstants::activityAction(const QString &activityId, const QString &action)
{
    return u"/activities/"_s + pathSegment(activityId) + u'/' + action;
}

QString ApiConstants::activityInternalNote(const QString &activityId, const QString &noteId)
{
    return activityAction(activityId, u"internal-notes"_s) + u'/' + pathSegment(noteId);
}

QString ApiConstants::activityPhotoById(const QString &photoId)
{
    return u"/activity-photos/"_s + pathSegment(photoId);
}

QString ApiConstants::checklistItemToggle(const QString &itemId)
{
    return u"/checklist-items/"_s + pathSegment(itemId) + u"/toggle"_s;
}

QString ApiConstants::projectActivityPhotos(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/activity-photos"_s;
}

QString ApiConstants::facilityById(const QString &facilityId)
{
    return u"/facilities/"_s + pathSegment(facilityId);
}

QString ApiConstants::facilityToggleActive(const QString &facilityId)
{
    return u"/facilities/"_s + pathSegment(facilityId) + u"/toggle-active"_s;
}

QString ApiConstants::facilitySetMain(const QString &facilityId)
{
    return u"/facilities/"_s + pathSegment(facilityId) + u"/set-main"_s;
}

QString ApiConstants::facilityServiceAreas(const QString &facilityId)
{
    return u"/facilities/"_s + pathSegment(facilityId) + u"/service-areas"_s;
}

QString ApiConstants::facilityServiceAreaById(
    const QString &facilityId, const QString &serviceAreaId)
{
    return u"/facilities/"_s + pathSegment(facilityId) + u"/service-areas/"_s
        + pathSegment(serviceAreaId);
}

QString ApiConstants::reminderById(const QString &reminderId)
{
    return u"/reminders/"_s + pathSegment(reminderId);
}

QString ApiConstants::reminderCancel(const QString &reminderId)
{
    return u"/reminders/"_s + pathSegment(reminderId) + u"/cancel"_s;
}

QString ApiConstants::reminderReschedule(const QString &reminderId)
{
    return u"/reminders/"_s + pathSegment(reminderId) + u"/reschedule"_s;
}

QString ApiConstants::catalogItemById(const QString &itemId)
{
    return u"/catalog/items/"_s + pathSegment(itemId);
}

QString ApiConstants::catalogManufacturerById(const QString &manufacturerId)
{
    return u"/catalog/manufacturers/"_s + pathSegment(manufacturerId);
}

QString ApiConstants::catalogLineById(const QString &lineId)
{
    return u"/catalog/lines/"_s + pathSegment(lineId);
}

QString ApiConstants::catalogLineRates(const QString &lineId)
{
    return u"/catalog/lines/"_s + pathSegment(lineId) + u"/rates"_s;
}

QString ApiConstants::catalogLineSwatchImage(const QString &lineId)
{
    return u"/catalog/lines/"_s + pathSegment(lineId) + u"/swatch-image"_s;
}

QString ApiConstants::catalogLaborRateById(const QString &laborRateId)
{
    return u"/catalog/labor-rates/"_s + pathSegment(laborRateId);
}

QString ApiConstants::catalogEntityById(const QString &kind, const QString &entityId)
{
    return u"/catalog/"_s + pathSegment(kind) + u'/' + pathSegment(entityId);
}

QString ApiConstants::quoteCatalogPricing(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/catalog-pricing"_s;
}

QString ApiConstants::projectLayout(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/layout"_s;
}

QString ApiConstants::projectLayoutCopy(const QString &projectId)
{
    return projectLayout(projectId) + u"/copy"_s;
}

QString ApiConstants::projectLayoutImportProKitchen(const QString &projectId)
{
    return projectLayout(projectId) + u"/import/prokitchen"_s;
}

QString ApiConstants::projectLayoutAiRender(const QString &projectId)
{
    return projectLayout(projectId) + u"/ai-render"_s;
}

QString ApiConstants::projectLayoutPresentation(const QString &projectId)
{
    return projectLayout(projectId) + u"/presentation"_s;
}

QString ApiConstants::projectLayoutShare(const QString &projectId)
{
    return projectLayout(projectId) + u"/share"_s;
}

QString ApiConstants::projectLayoutShareSend(const QString &projectId)
{
    return projectLayout(projectId) + u"/share/send"_s;
}

QString ApiConstants::projectLayoutMaterialPrices(const QString &projectId)
{
    return projectLayout(projectId) + u"/material-prices"_s;
}

QString ApiConstants::projectLayoutCountertopSheet(const QString &projectId)
{
    return projectLayout(projectId) + u"/countertop-sheet"_s;
}

QString ApiConstants::projectDesignTime(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/design-time"_s;
}

QString ApiConstants::conversationMessages(const QString &conversationId)
{
    return u"/conversations/"_s + pathSegment(conversationId) + u"/messages"_s;
}

QString ApiConstants::archiveConversation(const QString &conversationId)
{
    return u"/conversations/"_s + pathSegment(conversationId) + u"/archive"_s;
}

QString ApiConstants::unarchiveConversation(const QString &conversationId)
{
    return u"/conversations/"_s + pathSegment(conversationId) + u"/unarchive"_s;
}

QString ApiConstants::updateGroupConversation(const QString &conversationId)
{
    return u"/conversations/"_s + pathSegment(conversationId) + u"/group"_s;
}

QString ApiConstants::addGroupParticipant(const QString &conversationId)
{
    return u"/conversations/"_s + pathSegment(conversationId) + u"/participants"_s;
}

QString ApiConstants::removeGroupParticipant(
    const QString &conversationId, const QString &participantId)
{
    return u"/conversations/"_s + pathSegment(conversationId) + u"/participants/"_s
        + pathSegment(participantId);
}

QString ApiConstants::conversationMarkRead(const QString &conversationId)
{
    return u"/conversations/"_s + pathSegment(conversationId) + u"/mark-read"_s;
}

QString ApiConstants::conversationTyping(const QString &conversationId)
{
    return u"/conversations/"_s + pathSegment(conversationId) + u"/typing"_s;
}

QString ApiConstants::projectMessages(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/messages"_s;
}

QString ApiConstants::projectMessagesUnreadCount(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/messages/unread-count"_s;
}

QString ApiConstants::projectMessagesMarkRead(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/messages/mark-read"_s;
}

QString ApiConstants::projectTyping(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/typing"_s;
}

QString ApiConstants::notificationById(const QString &notificationId)
{
    return u"/notifications/"_s + pathSegment(notificationId);
}

QString ApiConstants::markNotificationAsRead(const QString &notificationId)
{
    return u"/notifications/"_s + pathSegment(notificationId) + u"/read"_s;
}

QString ApiConstants::supportTicketById(const QString &ticketId)
{
    return u"/support/tickets/"_s + pathSegment(ticketId);
}

QString ApiConstants::supportTicketMessages(const QString &ticketId)
{
    return u"/support/tickets/"_s + pathSegment(ticketId) + u"/messages"_s;
}

QString ApiConstants::supportTicketRate(const QString &ticketId)
{
    return u"/support/tickets/"_s + pathSegment(ticketId) + u"/rate"_s;
}

QString ApiConstants::supportTicketReopen(const QString &ticketId)
{
    return u"/support/tickets/"_s + pathSegment(ticketId) + u"/reopen"_s;
}

QString ApiConstants::supportTicketResolve(const QString &ticketId)
{
    return u"/support/tickets/"_s + pathSegment(ticketId) + u"/resolve"_s;
}

QString ApiConstants::supportTicketAttachmentDownload(
    const QString &ticketId, const QString &attachmentId)
{
    return u"/support/tickets/"_s + pathSegment(ticketId) + u"/attachments/"_s
        + pathSegment(attachmentId) + u"/download"_s;
}

QString ApiConstants::supportTicketMessageById(const QString &ticketId, const QString &messageId)
{
    return u"/support/tickets/"_s + pathSegment(ticketId) + u"/messages/"_s
        + pathSegment(messageId);
}

QString ApiConstants::supportChatActionConfirm(const QString &actionId)
{
    return u"/support/chat/actions/"_s + pathSegment(actionId) + u"/confirm"_s;
}

QString ApiConstants::supportChatActionCancel(const QString &actionId)
{
    return u"/support/chat/actions/"_s + pathSegment(actionId) + u"/cancel"_s;
}

QString ApiConstants::supportChatReset(const QString &sessionId)
{
    return u"/support/chat/sessions/"_s + pathSegment(sessionId) + u"/reset"_s;
}

QString ApiConstants::accessRequestDecide(const QString &accessRequestId)
{
    return u"/access-requests/"_s + pathSegment(accessRequestId) + u"/decide"_s;
}

QString ApiConstants::changelogInteractionComment(const QString &version)
{
    return u"/changelog/interactions/"_s + pathSegment(version) + u"/comment"_s;
}

QString ApiConstants::changelogInteractionReaction(const QString &version)
{
    return u"/changelog/interactions/"_s + pathSegment(version) + u"/reaction"_s;
}

QString ApiConstants::adminCompanyDetail(const QString &companyId)
{
    return u"/admin/companies/"_s + pathSegment(companyId);
}

QString ApiConstants::adminImpersonate(const QString &userId)
{
    return u"/admin/users/"_s + pathSegment(userId) + u"/impersonate"_s;
}

QString ApiConstants::apiTokenById(const QString &tokenId)
{
    return u"/api-tokens/"_s + pathSegment(tokenId);
}

QString ApiConstants::apiTokenRevoke(const QString &tokenId)
{
    return u"/api-tokens/"_s + pathSegment(tokenId) + u"/revoke"_s;
}

QString ApiConstants::webhookById(const QString &webhookId)
{
    return u"/webhooks/"_s + pathSegment(webhookId);
}

QString ApiConstants::webhookRotateSecret(const QString &webhookId)
{
    return u"/webhooks/"_s + pathSegment(webhookId) + u"/rotate-secret"_s;
}

QString ApiConstants::webhookTest(const QString &webhookId)
{
    return u"/webhooks/"_s + pathSegment(webhookId) + u"/test"_s;
}

QString ApiConstants::webhookDeliveries(const QString &webhookId)
{
    return u"/webhooks/"_s + pathSegment(webhookId) + u"/deliveries"_s;
}

QString ApiConstants::webhookReplay(const QString &deliveryId)
{
    return u"/webhooks/deliveries/"_s + pathSegment(deliveryId) + u"/replay"_s;
}

QString ApiConstants::leadSourceById(const QString &leadSourceId)
{
    return u"/lead-sources/"_s + pathSegment(leadSourceId);
}

QString ApiConstants::leadSourceSample(const QString &leadSourceId)
{
    return u"/lead-sources/"_s + pathSegment(leadSourceId) + u"/last-payload"_s;
}

QString ApiConstants::leadSourceRegenerateToken(const QString &leadSourceId)
{
    return u"/lead-sources/"_s + pathSegment(leadSourceId) + u"/regenerate-token"_s;
}

QString ApiConstants::widgetBlockById(const QString &blockId)
{
    return u"/widget-blocks/"_s + pathSegment(blockId);
}

QString ApiConstants::emailLogDetail(const QString &emailLogId)
{
    return u"/email-logs/"_s + pathSegment(emailLogId);
}

QString ApiConstants::resendEmailLog(const QString &emailLogId)
{
    return u"/email-logs/"_s + pathSegment(emailLogId) + u"/resend"_s;
}

QString ApiConstants::importBatchRevert(const QString &batchId)
{
    return u"/import-batches/"_s + pathSegment(batchId) + u"/revert"_s;
}

QString ApiConstants::visualizerPhotoSessionById(const QString &photoSessionId)
{
    return u"/visualizer/photo-sessions/"_s + pathSegment(photoSessionId);
}

QString ApiConstants::trashList(const QString &type)
{
    return u"/trash/"_s + pathSegment(type);
}

QString ApiConstants::trashDeleters(const QString &type)
{
    return u"/trash/"_s + pathSegment(type) + u"/deleters"_s;
}

QString ApiConstants::trashRestore(const QString &type, const QString &itemId)
{
    return u"/trash/"_s + pathSegment(type) + u"/"_s + pathSegment(itemId) + u"/restore"_s;
}

QString ApiConstants::quickBooksCustomerSync(const QString &clientId)
{
    return u"/quickbooks/customers/"_s + pathSegment(clientId) + u"/sync"_s;
}

QString ApiConstants::clientQuickBooks(const QString &clientId, const QString &action)
{
    return clientById(clientId) + u"/quickbooks/"_s + action;
}

QString ApiConstants::projectQuickBooks(const QString &projectId, const QString &action)
{
    return projectById(projectId) + u"/quickbooks/"_s + action;
}

QString ApiConstants::quickBooksPendingChange(const QString &changeId, const QString &action)
{
    return u"/quickbooks/pending-changes/"_s + pathSegment(changeId) + u'/' + action;
}

QString ApiConstants::quickBooksRetryExport(const QString &entryId)
{
    return u"/quickbooks/retry/"_s + pathSegment(entryId);
}

QString ApiConstants::quickBooksMappingById(const QString &kind, const QString &mappingId)
{
    return u"/quickbooks/mappings/"_s + kind + u'/' + pathSegment(mappingId);
}

QString ApiConstants::quickBooksBrowse(const QString &entity)
{
    return u"/quickbooks/browse/"_s + pathSegment(entity);
}

QString ApiConstants::qbPaymentsClientMethods(const QString &clientId)
{
    return u"/quickbooks/payments/methods/"_s + pathSegment(clientId);
}

QString ApiConstants::qbPaymentsRefund(const QString &chargeId)
{
    return u"/quickbooks/payments/refund/"_s + pathSegment(chargeId);
}

QString ApiConstants::qbPaymentsMethodById(const QString &methodId)
{
    return u"/quickbooks/payments/methods/"_s + pathSegment(methodId);
}

QString ApiConstants::qbPaymentsMethodDefault(const QString &methodId)
{
    return qbPaymentsMethodById(methodId) + u"/default"_s;
}

QString ApiConstants::taskById(const QString &taskId)
{
    return u"/tasks/"_s + pathSegment(taskId);
}

QString ApiConstants::taskAction(const QString &taskId, const QString &action)
{
    return taskById(taskId) + u'/' + action;
}

QString ApiConstants::taskComment(const QString &taskId, const QString &commentId)
{
    return taskAction(taskId, u"comments"_s) + u'/' + pathSegment(commentId);
}

QString ApiConstants::companyPricingSettings(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/pricing/settings"_s;
}

QString ApiConstants::projectContracts(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/contracts"_s;
}

QString ApiConstants::contracts()
{
    return u"/contracts"_s;
}

QString ApiConstants::contractTemplates()
{
    return u"/kanban-stages/contract-templates"_s;
}

QString ApiConstants::contractById(const QString &contractId)
{
    return u"/contracts/"_s + pathSegment(contractId);
}

QString ApiConstants::contractAction(const QString &contractId, const QString &action)
{
    return contractById(contractId) + u"/"_s + action;
}

QString ApiConstants::dailyRouteById(const QString &routeId)
{
    return u"/daily-routes/"_s + pathSegment(routeId);
}

QString ApiConstants::dailyRouteAction(const QString &routeId, const QString &action)
{
    return dailyRouteById(routeId) + u'/' + action;
}

QString ApiConstants::dailyRouteStop(const QString &routeId, const QString &stopId)
{
    return dailyRouteById(routeId) + u"/stops/"_s + pathSegment(stopId);
}

QString ApiConstants::dailyRouteStopAction(
    const QString &routeId, const QString &stopId, const QString &action)
{
    return dailyRouteStop(routeId, stopId) + u'/' + action;
}
