/*
 * Turns ids into request paths. A method hands its arguments, in the order it declares them, to
 * the endpoint constant of the same name in an area namespace such as teamapi or filesapi, and
 * returns what path() gives; no request is sent here and nothing is kept between calls. Arguments
 * are not checked, so an empty id is passed on as it is. Ids are nearly all plain QStrings, so
 * swapping two of them still compiles and asks for the wrong record. The area holding a constant
 * does not always match the method's prefix, so look it up here before changing a path.
 */
#include "data/datasources/api_constants.h"

#include "core/network/core_api.h"
#include "data/datasources/accounting/accounting_api.h"
#include "data/datasources/administration/administration_api.h"
#include "data/datasources/billing/billing_api.h"
#include "data/datasources/clients/clients_api.h"
#include "data/datasources/company/company_api.h"
#include "data/datasources/files/files_api.h"
#include "data/datasources/messaging/messaging_api.h"
#include "data/datasources/projects/projects_api.h"
#include "data/datasources/quotes/quotes_api.h"
#include "data/datasources/reviews/reviews_api.h"
#include "data/datasources/team/team_api.h"

// Session paths come from coreapi, the one area whose header is included from core/network instead
// of the datasources folders.
QString ApiConstants::sessionEnd(const QString &sessionId)
{
    return coreapi::sessionEnd.path(sessionId);
}

QString ApiConstants::sessionHeartbeat(const QString &sessionId)
{
    return coreapi::sessionHeartbeat.path(sessionId);
}

QString ApiConstants::companyById(const QString &companyId)
{
    return companyapi::companyById.path(companyId);
}

QString ApiConstants::companyStorageUsage(const QString &companyId)
{
    return companyapi::companyStorageUsage.path(companyId);
}

QString ApiConstants::companyFiles(const QString &companyId)
{
    return companyapi::companyFiles.path(companyId);
}

// The company prefix hides that this constant belongs to reviewsapi. The methods for a single
// review, further down, take the review's id and no company id.
QString ApiConstants::companyReviews(const QString &companyId)
{
    return reviewsapi::companyReviews.path(companyId);
}

// Keyed by the company id although the name does not say so, as is smsSettings; there is no id of
// a single template here.
QString ApiConstants::emailTemplateSettings(const QString &companyId)
{
    return messagingapi::emailTemplateSettings.path(companyId);
}

QString ApiConstants::smsSettings(const QString &companyId)
{
    return messagingapi::smsSettings.path(companyId);
}

// Document templates belong to quotesapi, not companyapi. This path covers the company's whole
// set, so it takes no template id.
QString ApiConstants::companyDocumentTemplates(const QString &companyId)
{
    return quotesapi::companyDocumentTemplates.path(companyId);
}

// Company first, then template, the order used by the other two-id company methods as well.
QString ApiConstants::companyDocumentTemplate(const QString &companyId, const QString &templateId)
{
    return quotesapi::companyDocumentTemplate.path(companyId, templateId);
}

// Takes the same pair as companyDocumentTemplate but has its own constant, so a change to that
// path does not reach this one.
QString ApiConstants::companyDocumentTemplateDefault(
    const QString &companyId, const QString &templateId)
{
    return quotesapi::companyDocumentTemplateDefault.path(companyId, templateId);
}

// Requesting and cancelling a deletion use two separate constants, both keyed by the company
// alone, with no id for the deletion request itself.
QString ApiConstants::companyRequestDeletion(const QString &companyId)
{
    return companyapi::companyRequestDeletion.path(companyId);
}

QString ApiConstants::companyCancelDeletion(const QString &companyId)
{
    return companyapi::companyCancelDeletion.path(companyId);
}

QString ApiConstants::companyMedia(const QString &companyId)
{
    return companyapi::companyMedia.path(companyId);
}

// The only method here that takes a number. Both places in the path are filled with text, so the
// id is written in decimal without grouping or regard to locale: 1234567 becomes "1234567". Zero
// and negative values are converted too, so -1 would go out as "-1".
QString ApiConstants::companyMediaById(const QString &companyId, int mediaId)
{
    return companyapi::companyMediaById.path(companyId, QString::number(mediaId));
}

QString ApiConstants::companyPortalPreviewToken(const QString &companyId)
{
    return companyapi::companyPortalPreviewToken.path(companyId);
}

// From here the team paths come from teamapi. Those for the whole team need the company id; those
// for one member add the member id after it.
QString ApiConstants::companyTeam(const QString &companyId)
{
    return teamapi::companyTeam.path(companyId);
}

QString ApiConstants::companyTeamCreateWithUser(const QString &companyId)
{
    return teamapi::companyTeamCreateWithUser.path(companyId);
}

// Covers the whole company. It differs by one word from companyTeamMemberDayOverrides, which needs
// a member id as well.
QString ApiConstants::companyTeamDayOverrides(const QString &companyId)
{
    return teamapi::companyTeamDayOverrides.path(companyId);
}

QString ApiConstants::companyTeamMember(const QString &companyId, const QString &memberId)
{
    return teamapi::companyTeamMember.path(companyId, memberId);
}

// Blocking and unblocking have separate constants, so the wanted state is chosen by which method
// is called, not by an argument.
QString ApiConstants::companyTeamMemberBlock(const QString &companyId, const QString &memberId)
{
    return teamapi::companyTeamMemberBlock.path(companyId, memberId);
}

QString ApiConstants::companyTeamMemberUnblock(const QString &companyId, const QString &memberId)
{
    return teamapi::companyTeamMemberUnblock.path(companyId, memberId);
}

// Only one member id goes into the path, next to the company id; there is no second place for the
// present owner.
QString ApiConstants::companyTeamTransferOwnership(
    const QString &companyId, const QString &memberId)
{
    return teamapi::companyTeamTransferOwnership.path(companyId, memberId);
}

// The path names a member but no department, so a caller cannot choose the department through it.
QString ApiConstants::companyTeamMemberApplyPermissionsToDepartment(
    const QString &companyId, const QString &memberId)
{
    return teamapi::companyTeamMemberApplyPermissionsToDepartment.path(companyId, memberId);
}

QString ApiConstants::companyTeamMemberDayOverrides(
    const QString &companyId, const QString &memberId)
{
    return teamapi::companyTeamMemberDayOverrides.path(companyId, memberId);
}

// Takes the same pair as companyTeamMemberDayOverrides and no date;
// companyTeamMemberDayOverrideByDate is the one that names a single day.
QString ApiConstants::companyTeamMemberDayOverridesBulk(
    const QString &companyId, const QString &memberId)
{
    return teamapi::companyTeamMemberDayOverridesBulk.path(companyId, memberId);
}

// The only path here built from three values. The date is text and is neither parsed nor
// reformatted, so the caller must already have it in the form the server expects.
QString ApiConstants::companyTeamMemberDayOverrideByDate(
    const QString &companyId, const QString &memberId, const QString &date)
{
    return teamapi::companyTeamMemberDayOverrideByDate.path(companyId, memberId, date);
}

QString ApiConstants::companyInvitations(const QString &companyId)
{
    return teamapi::companyInvitations.path(companyId);
}

// An invitation is reached through its company here, so both ids are needed, as they are for a
// resend.
QString ApiConstants::companyInvitationById(const QString &companyId, const QString &invitationId)
{
    return teamapi::companyInvitationById.path(companyId, invitationId);
}

QString ApiConstants::companyInvitationResend(const QString &companyId, const QString &invitationId)
{
    return teamapi::companyInvitationResend.path(companyId, invitationId);
}

// Takes the invitation's token, not the invitationId used by the two methods above, and no company
// id. Since both are strings, the compiler will not catch a mix-up.
QString ApiConstants::invitationAccept(const QString &token)
{
    return teamapi::invitationAccept.path(token);
}

// Roles are kept in companyapi, although the team members around them are in teamapi.
QString ApiConstants::companyRoles(const QString &companyId)
{
    return companyapi::companyRoles.path(companyId);
}

QString ApiConstants::companyRoleById(const QString &companyId, const QString &roleId)
{
    return companyapi::companyRoleById.path(companyId, roleId);
}

// roleId is the existing role; the path has no place for the id or name of a new one.
QString ApiConstants::duplicateRole(const QString &companyId, const QString &roleId)
{
    return companyapi::duplicateRole.path(companyId, roleId);
}

// A department is addressed by its own id alone, unlike a role, which also needs its company.
QString ApiConstants::departmentById(const QString &departmentId)
{
    return companyapi::departmentById.path(departmentId);
}

QString ApiConstants::clientById(const QString &clientId)
{
    return clientsapi::clientById.path(clientId);
}

QString ApiConstants::clientStorage(const QString &clientId)
{
    return clientsapi::clientStorage.path(clientId);
}

QString ApiConstants::clientFiles(const QString &clientId)
{
    return clientsapi::clientFiles.path(clientId);
}

// Audit log paths for clients, projects and activities all come from administrationapi, not from
// the area of the record they belong to.
QString ApiConstants::clientAuditLogs(const QString &clientId)
{
    return administrationapi::clientAuditLogs.path(clientId);
}

QString ApiConstants::clientPoRequired(const QString &clientId)
{
    return clientsapi::clientPoRequired.path(clientId);
}

QString ApiConstants::clientCreditLimit(const QString &clientId)
{
    return clientsapi::clientCreditLimit.path(clientId);
}

// Separate from clientGenerateMagicLink, which takes the same client id; neither path carries an
// email address or a link.
QString ApiConstants::clientSendMagicLinkEmail(const QString &clientId)
{
    return clientsapi::clientSendMagicLinkEmail.path(clientId);
}

QString ApiConstants::clientGenerateMagicLink(const QString &clientId)
{
    return clientsapi::clientGenerateMagicLink.path(clientId);
}

QString ApiConstants::clientPortalAccess(const QString &clientId)
{
    return clientsapi::clientPortalAccess.path(clientId);
}

// Deactivate and reactivate form one pair, lock and unlock another. The four have separate
// constants, so one path cannot be worked out from another here.
QString ApiConstants::clientDeactivate(const QString &clientId)
{
    return clientsapi::clientDeactivate.path(clientId);
}

QString ApiConstants::clientReactivate(const QString &clientId)
{
    return clientsapi::clientReactivate.path(clientId);
}

QString ApiConstants::clientLock(const QString &clientId)
{
    return clientsapi::clientLock.path(clientId);
}

QString ApiConstants::clientUnlock(const QString &clientId)
{
    return clientsapi::clientUnlock.path(clientId);
}

// Despite the client prefix, this and the next three take a review id. Passing a client id
// compiles and addresses the wrong record.
QString ApiConstants::clientReviewById(const QString &reviewId)
{
    return reviewsapi::clientReviewById.path(reviewId);
}

QString ApiConstants::clientReviewApprove(const QString &reviewId)
{
    return reviewsapi::clientReviewApprove.path(reviewId);
}

QString ApiConstants::clientReviewReject(const QString &reviewId)
{
    return reviewsapi::clientReviewReject.path(reviewId);
}

// A toggle path says nothing about the wanted state, so a caller cannot ask for on or off through
// it, unlike the approve and reject pair above.
QString ApiConstants::clientReviewToggleFeatured(const QString &reviewId)
{
    return reviewsapi::clientReviewToggleFeatured.path(reviewId);
}

// Accounts share clientsapi with clients, but an accountId and a clientId fill different paths and
// cannot stand in for each other.
QString ApiConstants::accountById(const QString &accountId)
{
    return clientsapi::accountById.path(accountId);
}

QString ApiConstants::accountContacts(const QString &accountId)
{
    return clientsapi::accountContacts.path(accountId);
}

// A contact is addressed within its account: accountContactById("a1", "c7") passes "a1" first and
// "c7" second.
QString ApiConstants::accountContactById(const QString &accountId, const QString &contactId)
{
    return clientsapi::accountContactById.path(accountId, contactId);
}

// Keyed by the id of the account type, not by that of an account.
QString ApiConstants::accountTypeById(const QString &accountTypeId)
{
    return clientsapi::accountTypeById.path(accountTypeId);
}

QString ApiConstants::projectById(const QString &projectId)
{
    return projectsapi::projectById.path(projectId);
}

QString ApiConstants::projectSummary(const QString &projectId)
{
    return projectsapi::projectSummary.path(projectId);
}

QString ApiConstants::projectDetailsBundle(const QString &projectId)
{
    return projectsapi::projectDetailsBundle.path(projectId);
}

QString ApiConstants::projectAuditLogs(const QString &projectId)
{
    return administrationapi::projectAuditLogs.path(projectId);
}

QString ApiConstants::projectAddNote(const QString &projectId)
{
    return projectsapi::projectAddNote.path(projectId);
}

// Only the project goes into the path; the stage is not an argument, so it cannot be named here.
QString ApiConstants::projectUpdateStage(const QString &projectId)
{
    return projectsapi::projectUpdateStage.path(projectId);
}

// Names neither the stage nor the requirement to be skipped, only the project.
QString ApiConstants::projectSkipStageRequirement(const QString &projectId)
{
    return projectsapi::projectSkipStageRequirement.path(projectId);
}

// The path holds one project id and no new position or neighbouring project.
QString ApiConstants::projectReorder(const QString &projectId)
{
    return projectsapi::projectReorder.path(projectId);
}

QString ApiConstants::projectGenerateCode(const QString &projectId)
{
    return projectsapi::projectGenerateCode.path(projectId);
}

QString ApiConstants::projectJobHeaderPdf(const QString &projectId)
{
    return projectsapi::projectJobHeaderPdf.path(projectId);
}

// Most project paths come from projectsapi, but those for files, folders and drawings are in
// filesapi.
QString ApiConstants::projectInventoryFiles(const QString &projectId)
{
    return filesapi::projectInventoryFiles.path(projectId);
}

QString ApiConstants::projectDrawings(const QString &projectId)
{
    return filesapi::projectDrawings.path(projectId);
}

// A drawing is addressed by its own id, while projectDrawings above takes the project's. Phases
// below follow the same split.
QString ApiConstants::drawingById(const QString &drawingId)
{
    return filesapi::drawingById.path(drawingId);
}

QString ApiConstants::projectPhases(const QString &projectId)
{
    return projectsapi::projectPhases.path(projectId);
}

QString ApiConstants::phaseById(const QString &phaseId)
{
    return projectsapi::phaseById.path(phaseId);
}

// Takes a project id even though the name speaks of an activity; activityRootFolder is the one
// keyed by an activity.
QString ApiConstants::projectActivityFolder(const QString &projectId)
{
    return filesapi::projectActivityFolder.path(projectId);
}

// No file ids go into this path. To address a single file, use projectFileById.
QString ApiConstants::projectFilesBulkDelete(const QString &projectId)
{
    return filesapi::projectFilesBulkDelete.path(projectId);
}

QString ApiConstants::activityRootFolder(const QString &activityId)
{
    return filesapi::activityRootFolder.path(activityId);
}

QString ApiConstants::activityAuditLogs(const QString &activityId)
{
    return administrationapi::activityAuditLogs.path(activityId);
}

QString ApiConstants::projectFiles(const QString &projectId)
{
    return filesapi::projectFiles.path(projectId);
}

// The owner comes first, then the file. Activities, accounts, client documents and pieces keep the
// same order below.
QString ApiConstants::projectFileById(const QString &projectId, const QString &fileId)
{
    return filesapi::projectFileById.path(projectId, fileId);
}

QString ApiConstants::projectFolders(const QString &projectId)
{
    return filesapi::projectFolders.path(projectId);
}

// The second place takes a folder id where projectFileById takes a file id; both are strings, so
// only the method's name tells them apart.
QString ApiConstants::projectFolderById(const QString &projectId, const QString &folderId)
{
    return filesapi::projectFolderById.path(projectId, folderId);
}

QString ApiConstants::activityFiles(const QString &activityId)
{
    return filesapi::activityFiles.path(activityId);
}

QString ApiConstants::activityFileById(const QString &activityId, const QString &fileId)
{
    return filesapi::activityFileById.path(activityId, fileId);
}

QString ApiConstants::activityFolders(const QString &activityId)
{
    return filesapi::activityFolders.path(activityId);
}

QString ApiConstants::activityFolderById(const QString &activityId, const QString &folderId)
{
    return filesapi::activityFolderById.path(activityId, folderId);
}

// Files and folders of accounts come from filesapi, while the other account methods use
// clientsapi.
QString ApiConstants::accountFiles(const QString &accountId)
{
    return filesapi::accountFiles.path(accountId);
}

QString ApiConstants::accountFileById(const QString &accountId, const QString &fileId)
{
    return filesapi::accountFileById.path(accountId, fileId);
}

QString ApiConstants::accountFolders(const QString &accountId)
{
    return filesapi::accountFolders.path(accountId);
}

QString ApiConstants::accountFolderById(const QString &accountId, const QString &folderId)
{
    return filesapi::accountFolderById.path(accountId, folderId);
}

// Not the same endpoint as clientFiles: that constant is in clientsapi and this one in filesapi,
// though both take just the client id.
QString ApiConstants::clientDocuments(const QString &clientId)
{
    return filesapi::clientDocuments.path(clientId);
}

QString ApiConstants::clientDocumentById(const QString &clientId, const QString &documentId)
{
    return filesapi::clientDocumentById.path(clientId, documentId);
}

QString ApiConstants::clientDocumentFolders(const QString &clientId)
{
    return filesapi::clientDocumentFolders.path(clientId);
}

// A folder of client documents, so the first id is a client's, not that of a project, activity or
// account.
QString ApiConstants::clientDocumentFolderById(const QString &clientId, const QString &folderId)
{
    return filesapi::clientDocumentFolderById.path(clientId, folderId);
}

// Pieces have paths for files but none for folders here, unlike projects, activities and accounts.
QString ApiConstants::pieceFiles(const QString &pieceId)
{
    return filesapi::pieceFiles.path(pieceId);
}

QString ApiConstants::pieceFileById(const QString &pieceId, const QString &fileId)
{
    return filesapi::pieceFileById.path(pieceId, fileId);
}

QString ApiConstants::quoteById(const QString &quoteId)
{
    return quotesapi::quoteById.path(quoteId);
}

QString ApiConstants::quoteApprovalHistory(const QString &quoteId)
{
    return quotesapi::quoteApprovalHistory.path(quoteId);
}

QString ApiConstants::quoteSubmitForApproval(const QString &quoteId)
{
    return quotesapi::quoteSubmitForApproval.path(quoteId);
}

// Approving a quote and marking it accepted are separate endpoints, so quoteApprove and
// quoteMarkAccepted are not interchangeable.
QString ApiConstants::quoteApprove(const QString &quoteId)
{
    return quotesapi::quoteApprove.path(quoteId);
}

QString ApiConstants::quoteReject(const QString &quoteId)
{
    return quotesapi::quoteReject.path(quoteId);
}

QString ApiConstants::quoteMarkAccepted(const QString &quoteId)
{
    return quotesapi::quoteMarkAccepted.path(quoteId);
}

// Its counterpart is quoteMarkAccepted; quoteApprove and quoteReject have no such cancelling
// method here.
QString ApiConstants::quoteCancelAcceptance(const QString &quoteId)
{
    return quotesapi::quoteCancelAcceptance.path(quoteId);
}

QString ApiConstants::quoteSend(const QString &quoteId)
{
    return quotesapi::quoteSend.path(quoteId);
}

QString ApiConstants::quoteEmailPreview(const QString &quoteId)
{
    return quotesapi::quoteEmailPreview.path(quoteId);
}

// Sharing as a PDF and sharing as a link use different constants, though both need just the quote
// id.
QString ApiConstants::quoteSharePdf(const QString &quoteId)
{
    return quotesapi::quoteSharePdf.path(quoteId);
}

QString ApiConstants::quoteShareLink(const QString &quoteId)
{
    return quotesapi::quoteShareLink.path(quoteId);
}

QString ApiConstants::quoteFollowUps(const QString &quoteId)
{
    return quotesapi::quoteFollowUps.path(quoteId);
}

QString ApiConstants::quoteRecordDeposit(const QString &quoteId)
{
    return quotesapi::quoteRecordDeposit.path(quoteId);
}

// The request for a deposit, its preview and the recording of a deposit are three endpoints; none
// of their paths carries an amount.
QString ApiConstants::quoteDepositRequest(const QString &quoteId)
{
    return quotesapi::quoteDepositRequest.path(quoteId);
}

QString ApiConstants::quoteDepositRequestPreview(const QString &quoteId)
{
    return quotesapi::quoteDepositRequestPreview.path(quoteId);
}

// The only order method keyed by a quote. Those that follow need the id of an order, and a quote
// id passed to them would still compile.
QString ApiConstants::orderFromQuote(const QString &quoteId)
{
    return quotesapi::orderFromQuote.path(quoteId);
}

// Orders have no area of their own: their constants are in quotesapi with the quotes, not in
// billingapi.
QString ApiConstants::orderById(const QString &orderId)
{
    return quotesapi::orderById.path(orderId);
}

QString ApiConstants::orderCancel(const QString &orderId)
{
    return quotesapi::orderCancel.path(orderId);
}

QString ApiConstants::orderRecordPayment(const QString &orderId)
{
    return quotesapi::orderRecordPayment.path(orderId);
}

// Export, retry and disable are three constants keyed by the same order id, with no id for a
// particular export attempt.
QString ApiConstants::orderExportQuickbooks(const QString &orderId)
{
    return quotesapi::orderExportQuickbooks.path(orderId);
}

QString ApiConstants::orderRetryQuickbooks(const QString &orderId)
{
    return quotesapi::orderRetryQuickbooks.path(orderId);
}

QString ApiConstants::orderDisableQuickbooks(const QString &orderId)
{
    return quotesapi::orderDisableQuickbooks.path(orderId);
}

// Comes from billingapi, whereas quoteSharePdf comes from quotesapi, so changing one leaves the
// other as it was.
QString ApiConstants::invoiceSharePdf(const QString &invoiceId)
{
    return billingapi::invoiceSharePdf.path(invoiceId);
}

// Commissions are the only paths taken from accountingapi.
QString ApiConstants::commissionById(const QString &commissionId)
{
    return accountingapi::commissionById.path(commissionId);
}

QString ApiConstants::commissionApprove(const QString &commissionId)
{
    return accountingapi::commissionApprove.path(commissionId);
}

QString ApiConstants::commissionCancel(const QString &commissionId)
{
    return accountingapi::commissionCancel.path(commissionId);
}

QString ApiConstants::commissionMarkPaid(const QString &commissionId)
{
    return accountingapi::commissionMarkPaid.path(commissionId);
}

QString ApiConstants::paymentGatewayById(const QString &gatewayId)
{
    return billingapi::paymentGatewayById.path(gatewayId);
}

// Takes the gateway's id, so it can address only a gateway that already has one.
QString ApiConstants::paymentGatewayTest(const QString &gatewayId)
{
    return billingapi::paymentGatewayTest.path(gatewayId);
}

QString ApiConstants::facilityById(const QString &facilityId)
{
    return companyapi::facilityById.path(facilityId);
}

// Carries no wanted state, like the toggle for featured reviews.
QString ApiConstants::facilityToggleActive(const QString &facilityId)
{
    return companyapi::facilityToggleActive.path(facilityId);
}

// Only the facility to become the main one is named; the one it replaces has no place in the path.
QString ApiConstants::facilitySetMain(const QString &facilityId)
{
    return companyapi::facilitySetMain.path(facilityId);
}

QString ApiConstants::facilityServiceAreas(const QString &facilityId)
{
    return companyapi::facilityServiceAreas.path(facilityId);
}

// A service area is addressed within its facility, so facilityServiceAreaById("f1", "s3") passes
// "f1" first and "s3" second.
QString ApiConstants::facilityServiceAreaById(
    const QString &facilityId, const QString &serviceAreaId)
{
    return companyapi::facilityServiceAreaById.path(facilityId, serviceAreaId);
}

// Reminders are kept in projectsapi, yet their paths take the reminder id alone and no project id.
QString ApiConstants::reminderById(const QString &reminderId)
{
    return projectsapi::reminderById.path(reminderId);
}

QString ApiConstants::reminderCancel(const QString &reminderId)
{
    return projectsapi::reminderCancel.path(reminderId);
}

// The new time is not an argument, so the path names only the reminder.
QString ApiConstants::reminderReschedule(const QString &reminderId)
{
    return projectsapi::reminderReschedule.path(reminderId);
}

QString ApiConstants::conversationMessages(const QString &conversationId)
{
    return messagingapi::conversationMessages.path(conversationId);
}

// Archiving and unarchiving are two endpoints, so the direction lies in the method chosen.
QString ApiConstants::archiveConversation(const QString &conversationId)
{
    return messagingapi::archiveConversation.path(conversationId);
}

QString ApiConstants::unarchiveConversation(const QString &conversationId)
{
    return messagingapi::unarchiveConversation.path(conversationId);
}

QString ApiConstants::updateGroupConversation(const QString &conversationId)
{
    return messagingapi::updateGroupConversation.path(conversationId);
}

// The participant to be added does not go into the path, whereas removeGroupParticipant names the
// one to be removed.
QString ApiConstants::addGroupParticipant(const QString &conversationId)
{
    return messagingapi::addGroupParticipant.path(conversationId);
}

// Conversation first, then participant.
QString ApiConstants::removeGroupParticipant(
    const QString &conversationId, const QString &participantId)
{
    return messagingapi::removeGroupParticipant.path(conversationId, participantId);
}

QString ApiConstants::notificationById(const QString &notificationId)
{
    return messagingapi::notificationById.path(notificationId);
}

QString ApiConstants::markNotificationAsRead(const QString &notificationId)
{
    return messagingapi::markNotificationAsRead.path(notificationId);
}

// Support tickets, chat actions and changelog interactions all come from messagingapi, next to
// conversations and notifications.
QString ApiConstants::supportTicketById(const QString &ticketId)
{
    return messagingapi::supportTicketById.path(ticketId);
}

QString ApiConstants::supportTicketMessages(const QString &ticketId)
{
    return messagingapi::supportTicketMessages.path(ticketId);
}

QString ApiConstants::supportTicketRate(const QString &ticketId)
{
    return messagingapi::supportTicketRate.path(ticketId);
}

QString ApiConstants::supportTicketReopen(const QString &ticketId)
{
    return messagingapi::supportTicketReopen.path(ticketId);
}

QString ApiConstants::supportTicketResolve(const QString &ticketId)
{
    return messagingapi::supportTicketResolve.path(ticketId);
}

// An attachment is reached through its ticket, so the attachment id alone is not enough; the
// ticket comes first.
QString ApiConstants::supportTicketAttachmentDownload(
    const QString &ticketId, const QString &attachmentId)
{
    return messagingapi::supportTicketAttachmentDownload.path(ticketId, attachmentId);
}

// Confirm and cancel take the id of a proposed action, not that of a ticket or chat session.
QString ApiConstants::supportChatActionConfirm(const QString &actionId)
{
    return messagingapi::supportChatActionConfirm.path(actionId);
}

QString ApiConstants::supportChatActionCancel(const QString &actionId)
{
    return messagingapi::supportChatActionCancel.path(actionId);
}

// Keyed by a session id, unlike the two action methods above.
QString ApiConstants::supportChatReset(const QString &sessionId)
{
    return messagingapi::supportChatReset.path(sessionId);
}

// The key is a version as text, not a record id, and it is handed on unchanged, as it is for the
// reaction path.
QString ApiConstants::changelogInteractionComment(const QString &version)
{
    return messagingapi::changelogInteractionComment.path(version);
}

QString ApiConstants::changelogInteractionReaction(const QString &version)
{
    return messagingapi::changelogInteractionReaction.path(version);
}

// A different endpoint from companyById although both take a company id: this one is in
// administrationapi, the other in companyapi.
QString ApiConstants::adminCompanyDetail(const QString &companyId)
{
    return administrationapi::adminCompanyDetail.path(companyId);
}

// Takes a user id, while the company path above takes a company id.
QString ApiConstants::adminImpersonate(const QString &userId)
{
    return administrationapi::adminImpersonate.path(userId);
}

QString ApiConstants::apiTokenById(const QString &tokenId)
{
    return administrationapi::apiTokenById.path(tokenId);
}

// Revoking has its own endpoint, apart from the path in apiTokenById.
QString ApiConstants::apiTokenRevoke(const QString &tokenId)
{
    return administrationapi::apiTokenRevoke.path(tokenId);
}

// WebhooksDataSource uses this one path for both updating and deleting; the HTTP method, PUT or
// DELETE, tells them apart.
QString ApiConstants::webhookById(const QString &webhookId)
{
    return administrationapi::webhookById.path(webhookId);
}

// Posted to without a body; the reply's data object carries the new secret.
QString ApiConstants::webhookRotateSecret(const QString &webhookId)
{
    return administrationapi::webhookRotateSecret.path(webhookId);
}

QString ApiConstants::webhookTest(const QString &webhookId)
{
    return administrationapi::webhookTest.path(webhookId);
}

QString ApiConstants::webhookDeliveries(const QString &webhookId)
{
    return administrationapi::webhookDeliveries.path(webhookId);
}

// Takes a delivery id, not a webhook id, because one webhook can have many deliveries.
QString ApiConstants::webhookReplay(const QString &deliveryId)
{
    return administrationapi::webhookReplay.path(deliveryId);
}

QString ApiConstants::leadSourceById(const QString &leadSourceId)
{
    return clientsapi::leadSourceById.path(leadSourceId);
}

// Sample and token paths hang on the same lead source id but have separate constants.
QString ApiConstants::leadSourceSample(const QString &leadSourceId)
{
    return clientsapi::leadSourceSample.path(leadSourceId);
}

QString ApiConstants::leadSourceRegenerateToken(const QString &leadSourceId)
{
    return clientsapi::leadSourceRegenerateToken.path(leadSourceId);
}

// Widget blocks come from messagingapi, which the name does not suggest.
QString ApiConstants::widgetBlockById(const QString &blockId)
{
    return messagingapi::widgetBlockById.path(blockId);
}

QString ApiConstants::emailLogDetail(const QString &emailLogId)
{
    return administrationapi::emailLogDetail.path(emailLogId);
}

// Uses the same log id as emailLogDetail; no recipient goes into the path.
QString ApiConstants::resendEmailLog(const QString &emailLogId)
{
    return administrationapi::resendEmailLog.path(emailLogId);
}

// Names a whole import batch, so a single imported record cannot be picked out through it.
QString ApiConstants::importBatchRevert(const QString &batchId)
{
    return clientsapi::importBatchRevert.path(batchId);
}

// Kept in projectsapi but keyed by the photo session alone, with no project id.
QString ApiConstants::visualizerPhotoSessionById(const QString &photoSessionId)
{
    return projectsapi::visualizerPhotoSessionById.path(photoSessionId);
}

// type is the kind of record, such as "clients" or "quotes", not an id. The page, filters and sort
// order of a TrashQuery have no place in this path.
QString ApiConstants::trashList(const QString &type)
{
    return administrationapi::trashList.path(type);
}

QString ApiConstants::trashDeleters(const QString &type)
{
    return administrationapi::trashDeleters.path(type);
}

// The kind comes first because an item is addressed within its kind: trashRestore("quotes", "15")
// passes "quotes" and then "15".
QString ApiConstants::trashRestore(const QString &type, const QString &itemId)
{
    return administrationapi::trashRestore.path(type, itemId);
}
