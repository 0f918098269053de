/*
 * Builds the backend's request paths from fixed words and ids. Ids are mostly passed through
 * pathSegment, while parameters called action are joined as they stand. Some paths are built on
 * shorter ones, so a change to projectLayout or smsSettings moves what hangs below it; others
 * spell their prefix out and have to be changed one by one. Nothing here keeps state or sends a
 * request. ApiClient takes query parameters separately and makes the path part of the key under
 * which it remembers reads, so they do not belong in these strings.
 */
#include "core/network/api_constants.h"

#include "core/network/path_ids.h"

using namespace Qt::StringLiterals;

QString ApiConstants::systemHealth()
{
    return u"/system/health"_s;
}

// Begins with /sessions/, the prefix ApiClient tests for: a write reported under it does not make
// the client forget its reads. Session 15 gives /sessions/15/end. The examples in this file take
// pathSegment to leave plain digits and letters as they are.
QString ApiConstants::sessionEnd(const QString &sessionId)
{
    return u"/sessions/"_s + pathSegment(sessionId) + u"/end"_s;
}

// Needs the same prefix as sessionEnd. Under another one, each heartbeat reported as a write would
// clear the answers ApiClient remembers and its list of reads on the way, so equal reads would go
// out again.
QString ApiConstants::sessionHeartbeat(const QString &sessionId)
{
    return u"/sessions/"_s + pathSegment(sessionId) + u"/heartbeat"_s;
}

// The other /companies/ paths repeat this prefix instead of calling the function, so a rename here
// alone would leave them on the old path.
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

// Built on the list path, so the two cannot drift apart: type 4 gives /company-activity-types/4.
// The company is in neither path.
QString ApiConstants::companyActivityTypeById(const QString &typeId)
{
    return companyActivityTypes() + u'/' + pathSegment(typeId);
}

QString ApiConstants::aiConnections()
{
    return u"/ai-connections"_s;
}

QString ApiConstants::companyFormDocuments()
{
    return u"/company-form-documents"_s;
}

// Document 9 gives /company-form-documents/9. Like the activity types, form documents are
// addressed without the company's id.
QString ApiConstants::companyFormDocument(const QString &documentId)
{
    return companyFormDocuments() + u'/' + pathSegment(documentId);
}

QString ApiConstants::companyFiles(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/files"_s;
}

// Reviews below one company. reviews() is a top-level path without a company, and clientReviews()
// starts a third family, /client-reviews, so the three do not stand in for each other.
QString ApiConstants::companyReviews(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/reviews"_s;
}

QString ApiConstants::reviews()
{
    return u"/reviews"_s;
}

// A slug and an id fill the same segment: "north" gives /companies/north/public and 12 gives
// /companies/12/public. Nothing in the result tells which was passed.
QString ApiConstants::companyPublicProfile(const QString &slugOrId)
{
    return u"/companies/"_s + pathSegment(slugOrId) + u"/public"_s;
}

// Base of the emailTemplate functions near the end, which append words such as /smtp/test. It must
// not end in a slash, or their paths would hold two in a row.
QString ApiConstants::emailTemplateSettings(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/settings/email-template"_s;
}

// Base of smsTest and the smsSandbox paths, which add their own leading slash to
// /companies/12/settings/sms.
QString ApiConstants::smsSettings(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/settings/sms"_s;
}

QString ApiConstants::chatWidgetSettings(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/settings/chat-widget"_s;
}

// The section is joined as it stands, so it may span several levels, as companySettingsHoliday
// shows. It is passed without a leading slash, because the text before it already ends in one.
QString ApiConstants::companySettingsSection(const QString &companyId, const QString &section)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/settings/"_s + section;
}

QString ApiConstants::companySettingsHoliday(const QString &companyId, const QString &date)
{
    // The section brings its own closing slash, which is what separates the date. For company 12
    // the call returns /companies/12/settings/calendar/holidays/ and the date becomes the last
    // segment.
    return companySettingsSection(companyId, u"calendar/holidays/"_s) + pathSegment(date);
}

QString ApiConstants::companyDocumentTemplates(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/document-templates"_s;
}

// Template 3 of company 12 gives /companies/12/document-templates/3. The prefix is written out
// here, in the list path and in the default path, so a rename touches three places.
QString ApiConstants::companyDocumentTemplate(const QString &companyId, const QString &templateId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/document-templates/"_s
        + pathSegment(templateId);
}

// Both ids are strings, so the compiler accepts them swapped; the company comes first, here and in
// the other functions that take a company and something it holds.
QString ApiConstants::companyDocumentTemplateDefault(
    const QString &companyId, const QString &templateId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/document-templates/"_s
        + pathSegment(templateId) + u"/default"_s;
}

// Pairs with companyCancelDeletion. authRequestDeletion and authCancelDeletion use the same two
// words below /auth, with no id in the path.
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

// The media id is an int, unlike the string ids elsewhere in this file. QString::number writes it
// as plain decimal digits, so it needs no pathSegment: 305 gives /companies/12/media/305.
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

// Rate 5 of company 12 gives /companies/12/tax-rates/5, one level below the list path it calls.
QString ApiConstants::companyTaxRateById(const QString &companyId, const QString &taxRateId)
{
    return companyTaxRates(companyId) + u'/' + pathSegment(taxRateId);
}

// A sibling of tax-rates, not a level below it: the words are joined by a hyphen, so this path
// cannot be built from companyTaxRates with a slash.
QString ApiConstants::companyTaxRatesStateBase(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/tax-rates-state-base"_s;
}

QString ApiConstants::companyTeam(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/team"_s;
}

// Stands in the segment where companyTeamMember puts a member id, as day-overrides does in the
// next function. A member whose id was one of those words would get the same path.
QString ApiConstants::companyTeamCreateWithUser(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/team/create-with-user"_s;
}

// Overrides of the team as a whole. With a member the same word moves one level down:
// /companies/12/team/day-overrides against /companies/12/team/7/day-overrides.
QString ApiConstants::companyTeamDayOverrides(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/team/day-overrides"_s;
}

QString ApiConstants::companyTeamMember(const QString &companyId, const QString &memberId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/team/"_s + pathSegment(memberId);
}

// Blocking and unblocking are two paths, not one path with a flag, so the choice is made by
// calling this function or the next. Member 7 gives /companies/12/team/7/block.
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

// The path names the member alone. The department is not a parameter, so it has to follow from the
// member or from the rest of the request.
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

// The word bulk fills the segment in which companyTeamMemberDayOverrideByDate puts a date; nothing
// but the text tells the two apart.
QString ApiConstants::companyTeamMemberDayOverridesBulk(
    const QString &companyId, const QString &memberId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/team/"_s + pathSegment(memberId)
        + u"/day-overrides/bulk"_s;
}

// The date is taken as finished text and is not parsed or reformatted here, so the caller has to
// bring it in the form the backend expects.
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

// Reaches an invitation by its id within a company. invitationByToken is the other way in and
// needs no company.
QString ApiConstants::companyInvitationById(const QString &companyId, const QString &invitationId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/invitations/"_s
        + pathSegment(invitationId);
}

// Invitation 8 of company 12 gives /companies/12/invitations/8/resend.
QString ApiConstants::companyInvitationResend(const QString &companyId, const QString &invitationId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/invitations/"_s
        + pathSegment(invitationId) + u"/resend"_s;
}

// The token replaces both the company and the invitation id, so the path can be built by someone
// who knows nothing but the token.
QString ApiConstants::invitationAccept(const QString &token)
{
    return u"/invitations/"_s + pathSegment(token) + u"/accept"_s;
}

QString ApiConstants::invitationByToken(const QString &token)
{
    return u"/invitations/"_s + pathSegment(token);
}

// A path of its own beside invitationAccept. Both repeat the /invitations/ prefix rather than
// calling invitationByToken, so the prefix stands in three places.
QString ApiConstants::invitationAcceptWithRegistration(const QString &token)
{
    return u"/invitations/"_s + pathSegment(token) + u"/accept-with-registration"_s;
}

QString ApiConstants::companyRoles(const QString &companyId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/roles"_s;
}

QString ApiConstants::companyRoleById(const QString &companyId, const QString &roleId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/roles/"_s + pathSegment(roleId);
}

// Role 3 of company 12 gives /companies/12/roles/3/duplicate; the id is that of the role to copy.
QString ApiConstants::duplicateRole(const QString &companyId, const QString &roleId)
{
    return u"/companies/"_s + pathSegment(companyId) + u"/roles/"_s + pathSegment(roleId)
        + u"/duplicate"_s;
}

// A department is addressed at the top level, while the roles and team members above sit below
// their company.
QString ApiConstants::departmentById(const QString &departmentId)
{
    return u"/departments/"_s + pathSegment(departmentId);
}

// clientContacts, clientAddresses and clientQuickBooks are built on this. The functions that
// follow spell /clients/ out, so a new prefix has to be entered in both kinds.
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

// Deactivate and reactivate form one pair of paths, lock and unlock another. They are separate
// words on the backend's side too, so neither pair replaces the other.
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

// A review is named by its own id, with no client in the path. The words statistics, settings and
// send-test-invitation, returned further down, fill this same segment.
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

// The path carries no wanted state, just the review: review 6 gives
// /client-reviews/6/toggle-featured whether the flag is to go on or off.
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

// Contact 21 of account 8 gives /accounts/8/contacts/21. The client's contacts have the same shape
// but are built step by step from clientById.
QString ApiConstants::accountContactById(const QString &accountId, const QString &contactId)
{
    return u"/accounts/"_s + pathSegment(accountId) + u"/contacts/"_s + pathSegment(contactId);
}

// Types have a top-level path of their own, so an account type's id can never be taken for an
// account's.
QString ApiConstants::accountTypeById(const QString &accountTypeId)
{
    return u"/account-types/"_s + pathSegment(accountTypeId);
}

// First step of a chain through clientContactById to clientContactSetPrimary. Each step adds its
// own leading slash, so none of them may return a closing one.
QString ApiConstants::clientContacts(const QString &clientId)
{
    return clientById(clientId) + u"/contacts"_s;
}

QString ApiConstants::clientContactById(const QString &clientId, const QString &contactId)
{
    return clientContacts(clientId) + u'/' + pathSegment(contactId);
}

// For client 31 and contact 6 the chain grows from /clients/31 to /clients/31/contacts, then
// /clients/31/contacts/6, and ends in /set-primary.
QString ApiConstants::clientContactSetPrimary(const QString &clientId, const QString &contactId)
{
    return clientContactById(clientId, contactId) + u"/set-primary"_s;
}

// Addresses are reached through their client here, while one address is reached by addressById
// without the client.
QString ApiConstants::clientAddresses(const QString &clientId)
{
    return clientById(clientId) + u"/addresses"_s;
}

// Base of the two set functions below. The address id is enough; client contacts, by contrast,
// need both ids.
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

// projectQuickBooks is built on this; the other /projects/ paths write the prefix themselves and
// do not follow a change made here.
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

// Project, client and activity each have an audit-logs path below their id, while auditLogs() is
// the top-level one without an id.
QString ApiConstants::projectAuditLogs(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/audit-logs"_s;
}

// The path says notes and no more: project 44 gives /projects/44/notes. That a note is added has
// to come from the request's method.
QString ApiConstants::projectAddNote(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/notes"_s;
}

// As with notes, the verb of the function's name is not in the path, which is /projects/44/stage;
// the new stage is not in it either and travels with the request.
QString ApiConstants::projectUpdateStage(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/stage"_s;
}

QString ApiConstants::projectSkipStageRequirement(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/stage-requirements/skip"_s;
}

// Names the project concerned, unlike kanbanStagesReorder and projectTypeReorder, whose paths hold
// no id.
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

// The functions of this family write /kanban-stages out instead of calling this one. A rename has
// to reach each of them, and contractTemplates() far below, which lives under the same prefix.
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

// Not the path of workflowEmailTemplates(), which is the top-level /workflow-email-templates
// without the stages in front.
QString ApiConstants::kanbanWorkflowEmailTemplates()
{
    return u"/kanban-stages/workflow-email-templates"_s;
}

// The id shares its segment with the fixed words reorder, reset-defaults, trashed,
// auto-action-types, workflow-email-templates and contract-templates, so none of these can serve
// as a stage id.
QString ApiConstants::kanbanStageById(const QString &stageId)
{
    return u"/kanban-stages/"_s + pathSegment(stageId);
}

QString ApiConstants::kanbanStageRestore(const QString &stageId)
{
    return u"/kanban-stages/"_s + pathSegment(stageId) + u"/restore"_s;
}

// Starts from a stage: stage 5 gives /kanban-stages/5/notification-preview. The next function is
// the preview that starts from a project.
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

// One estimate is addressed at the top level, although projectEstimates lists them below their
// project. Callers therefore need no project id once they hold the estimate's.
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

// Estimate 17 gives /project-estimates/17/accept. Like its neighbours it repeats the prefix and
// does not call projectEstimateById.
QString ApiConstants::projectEstimateAccept(const QString &estimateId)
{
    return u"/project-estimates/"_s + pathSegment(estimateId) + u"/accept"_s;
}

QString ApiConstants::projectEstimateSend(const QString &estimateId)
{
    return u"/project-estimates/"_s + pathSegment(estimateId) + u"/send"_s;
}

// The rest holds the levels below the checklist, in order. An empty list gives the checklist
// itself; project 44 with the entries "items" and "9" gives /projects/44/checklist/items/9.
QString ApiConstants::projectChecklist(const QString &projectId, const QStringList &rest)
{
    QString path = u"/projects/"_s + pathSegment(projectId) + u"/checklist"_s;
    // Each entry becomes one level with its own slash in front, so a caller passes two levels as
    // two entries, not as one text.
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

// Takes the drawing's id alone, while projectDrawings goes by project. Phases follow the same
// split between projectPhases and phaseById.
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

// The files to delete are not in the path, so their ids have to travel with the request. The word
// bulk-delete stands where projectFileById puts a file id.
QString ApiConstants::projectFilesBulkDelete(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/files/bulk-delete"_s;
}

QString ApiConstants::activityRootFolder(const QString &activityId)
{
    return u"/activities/"_s + pathSegment(activityId) + u"/root-folder"_s;
}

// Uses /scheduled_activities/, with an underscore, where activityById uses /activities/. Building
// this on activityById would change the address that is requested.
QString ApiConstants::activityAuditLogs(const QString &activityId)
{
    return u"/scheduled_activities/"_s + pathSegment(activityId) + u"/audit-logs"_s;
}

// Goes by activity: activity 9 gives /activities/9/install-sign-off. Signing, in the next
// function, goes by the sign-off's own id.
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

// Item 4 of project 44 gives /projects/44/punch-items/4, built on the list path.
QString ApiConstants::projectPunchItemById(const QString &projectId, const QString &itemId)
{
    return projectPunchItems(projectId) + u"/"_s + pathSegment(itemId);
}

// Project 44 gives /companycam/projects/44/link. The part before the id is the same text
// companyCamProjects() returns, written out again here.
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

// Projects, activities and accounts share one shape for stored files: files, files with an id,
// folders, folders with an id. File 5 of project 44 gives /projects/44/files/5.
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
    // Folders sit beside files, not above them, so a file's path does not change with the folder
    // that holds it.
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

// Folder 2 of activity 9 gives /activities/9/folders/2. activityRootFolder is a separate path that
// needs no folder id.
QString ApiConstants::activityFolderById(const QString &activityId, const QString &folderId)
{
    return u"/activities/"_s + pathSegment(activityId) + u"/folders/"_s + pathSegment(folderId);
}

QString ApiConstants::accountFiles(const QString &accountId)
{
    return u"/accounts/"_s + pathSegment(accountId) + u"/files"_s;
}

// Needs the account as well as the file: file 5 of account 8 gives /accounts/8/files/5.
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

// Not the same as clientFiles: client 31 has both /clients/31/documents and /clients/31/files, and
// the single-item and folder paths exist here for documents.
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

// The word document-folders stands beside documents, so a folder's id never fills the segment of a
// document's id.
QString ApiConstants::clientDocumentFolderById(const QString &clientId, const QString &folderId)
{
    return u"/clients/"_s + pathSegment(clientId) + u"/document-folders/"_s + pathSegment(folderId);
}

QString ApiConstants::pieceFiles(const QString &pieceId)
{
    return u"/pieces/"_s + pathSegment(pieceId) + u"/files"_s;
}

// Pieces follow the files half of that shape: file 5 of piece 3 gives /pieces/3/files/5.
QString ApiConstants::pieceFileById(const QString &pieceId, const QString &fileId)
{
    return u"/pieces/"_s + pathSegment(pieceId) + u"/files/"_s + pathSegment(fileId);
}

// The paths of a single quote, order or invoice do not call quotes(), orders() or invoices() but
// repeat the word, so a renamed list has to be renamed there too.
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

// Approval has the words submit-for-approval, approve and reject; acceptance has mark-accepted and
// cancel-acceptance. The two groups are separate paths, and approving a quote is not requested
// through mark-accepted.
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

// Quote 18 gives /quotes/18/send. The preview is a sibling path, not a level below send.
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

// Recording a deposit and requesting one are different paths, /quotes/18/record-deposit and
// /quotes/18/deposit-request; the amount is in neither.
QString ApiConstants::quoteRecordDeposit(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/record-deposit"_s;
}

QString ApiConstants::quoteDepositRequest(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/deposit-request"_s;
}

// The preview is joined to deposit-request by a hyphen, so it cannot be built by adding a level to
// quoteDepositRequest.
QString ApiConstants::quoteDepositRequestPreview(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/deposit-request-preview"_s;
}

QString ApiConstants::discountPresetById(const QString &presetId)
{
    return u"/discount-presets/"_s + pathSegment(presetId);
}

// The id is a quote's although the path begins with /orders/: quote 18 gives
// /orders/from-quote/18. invoiceFromOrder works the same way with an order's id.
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

// Payments on an order are recorded below the order: order 27 gives /orders/27/record-payment.
// paymentById takes over once the payment has an id.
QString ApiConstants::orderRecordPayment(const QString &orderId)
{
    return u"/orders/"_s + pathSegment(orderId) + u"/record-payment"_s;
}

QString ApiConstants::orderExportQuickbooks(const QString &orderId)
{
    return u"/orders/"_s + pathSegment(orderId) + u"/export-quickbooks"_s;
}

// Names the order. quickBooksRetryExport is a different path that takes the id of an export entry.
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

// The format becomes the extension of the last segment: order 27 with "csv" gives
// /orders/27/fulfillment/export.csv. It is passed without a dot, because the text before it
// already ends in one.
QString ApiConstants::orderFulfillmentExport(const QString &orderId, const QString &format)
{
    return u"/orders/"_s + pathSegment(orderId) + u"/fulfillment/export."_s + pathSegment(format);
}

QString ApiConstants::orderDeliveries(const QString &orderId)
{
    return u"/orders/"_s + pathSegment(orderId) + u"/deliveries"_s;
}

// Middle of a chain that starts at orderDeliveries: order 27 and delivery 3 give
// /orders/27/deliveries/3/claims. The claim functions below append to it.
QString ApiConstants::deliveryClaims(const QString &orderId, const QString &deliveryId)
{
    return orderDeliveries(orderId) + u"/"_s + pathSegment(deliveryId) + u"/claims"_s;
}

// Claim 14 gives /orders/27/deliveries/3/claims/14. The words email-preview and send fill the same
// segment in the next two functions.
QString ApiConstants::deliveryClaimById(
    const QString &orderId, const QString &deliveryId, const QString &claimId)
{
    return deliveryClaims(orderId, deliveryId) + u"/"_s + pathSegment(claimId);
}

QString ApiConstants::deliveryClaimsEmailPreview(const QString &orderId, const QString &deliveryId)
{
    return deliveryClaims(orderId, deliveryId) + u"/email-preview"_s;
}

// Takes no claim id, so it concerns the delivery's claims together:
// /orders/27/deliveries/3/claims/send.
QString ApiConstants::deliveryClaimsSend(const QString &orderId, const QString &deliveryId)
{
    return deliveryClaims(orderId, deliveryId) + u"/send"_s;
}

// A fixed case of invoiceAction: invoice 52 first gives /invoices/52 and then
// /invoices/52/share-pdf.
QString ApiConstants::invoiceSharePdf(const QString &invoiceId)
{
    return invoiceAction(invoiceId, u"share-pdf"_s);
}

QString ApiConstants::invoiceById(const QString &invoiceId)
{
    return u"/invoices/"_s + pathSegment(invoiceId);
}

// The action is joined as it stands, so it has to be text already fit for a path, and it comes
// without a leading slash because one is added here. The other functions with an action parameter
// ask the same of their callers.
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

// For payment 70 the action follows /payments/70/. The words from paymentStats() and others like
// it need no id and so do not pass through here.
QString ApiConstants::paymentAction(const QString &paymentId, const QString &action)
{
    return paymentById(paymentId) + u'/' + action;
}

QString ApiConstants::paymentPlans()
{
    return u"/payment-plans"_s;
}

// Installments are listed below their plan: plan 4 gives /payment-plans/4/installments. One
// installment is then addressed by installmentById, without the plan.
QString ApiConstants::paymentPlanInstallments(const QString &planId)
{
    return u"/payment-plans/"_s + pathSegment(planId) + u"/installments"_s;
}

QString ApiConstants::installmentById(const QString &installmentId)
{
    return u"/installments/"_s + pathSegment(installmentId);
}

// Installment 33 gives /installments/33/ and the action; a change of installmentById carries over
// to it.
QString ApiConstants::installmentAction(const QString &installmentId, const QString &action)
{
    return installmentById(installmentId) + u'/' + action;
}

QString ApiConstants::commissionById(const QString &commissionId)
{
    return u"/commissions/"_s + pathSegment(commissionId);
}

// Approving, cancelling and marking as paid are three paths below one commission: commission 10
// gives /commissions/10/approve here.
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

// Gateway 2 gives /payment-gateways/2/test, below the path of the gateway itself.
QString ApiConstants::paymentGatewayTest(const QString &gatewayId)
{
    return u"/payment-gateways/"_s + pathSegment(gatewayId) + u"/test"_s;
}

// Lies below webhooks(), not below /payment-gateways. The word fills the segment where webhookById
// puts an id, so a webhook id equal to a gateway's word would give the same path.
QString ApiConstants::paymentGatewayWebhook(const QString &word)
{
    return webhooks() + u'/' + pathSegment(word);
}

// Serves activityInternalNote as well as callers with an action of their own, so a change to the
// way the parts are joined moves the notes too.
QString ApiConstants::activityAction(const QString &activityId, const QString &action)
{
    return u"/activities/"_s + pathSegment(activityId) + u'/' + action;
}

// Note 2 of activity 9 gives /activities/9/internal-notes/2; the fixed word is handed over as the
// action and the note's id is added here.
QString ApiConstants::activityInternalNote(const QString &activityId, const QString &noteId)
{
    return activityAction(activityId, u"internal-notes"_s) + u'/' + pathSegment(noteId);
}

QString ApiConstants::activityPhotoById(const QString &photoId)
{
    return u"/activity-photos/"_s + pathSegment(photoId);
}

// The item's id is enough, whereas projectChecklist starts from the project. Like the featured
// toggle of a review, the path says nothing of the wanted state.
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

// Area 11 of facility 2 gives /facilities/2/service-areas/11. Both ids are strings, so their order
// is not checked by the compiler.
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

// The new time is not part of the path /reminders/19/reschedule and has to be sent with the
// request.
QString ApiConstants::reminderReschedule(const QString &reminderId)
{
    return u"/reminders/"_s + pathSegment(reminderId) + u"/reschedule"_s;
}

// The words import-rows and parse-price-list, returned further down, stand in the segment of this
// id.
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

// The kind is the word after /catalog/. With "items" and 5 the result equals catalogItemById("5"),
// which is /catalog/items/5; the same holds for "lines", "manufacturers" and "labor-rates" and
// their own functions.
QString ApiConstants::catalogEntityById(const QString &kind, const QString &entityId)
{
    return u"/catalog/"_s + pathSegment(kind) + u'/' + pathSegment(entityId);
}

// Lies below the quote and not below /catalog: quote 18 gives /quotes/18/catalog-pricing.
QString ApiConstants::quoteCatalogPricing(const QString &quoteId)
{
    return u"/quotes/"_s + pathSegment(quoteId) + u"/catalog-pricing"_s;
}

// Base of the layout functions that follow. They append their own slash and word, so this must go
// on ending in the bare word layout.
QString ApiConstants::projectLayout(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/layout"_s;
}

QString ApiConstants::projectLayoutCopy(const QString &projectId)
{
    return projectLayout(projectId) + u"/copy"_s;
}

// Adds two levels at once: project 44 gives /projects/44/layout/import/prokitchen.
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

// Writes /share/send in full and does not call projectLayoutShare, so the word share has to be
// changed in both.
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

// Hangs on the project itself, beside the layout. designTimeReport() is the path without a
// project, /reports/design-time.
QString ApiConstants::projectDesignTime(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/design-time"_s;
}

QString ApiConstants::conversationMessages(const QString &conversationId)
{
    return u"/conversations/"_s + pathSegment(conversationId) + u"/messages"_s;
}

// Archiving and unarchiving are two paths, told apart by their last word: conversation 6 gives
// /conversations/6/archive here.
QString ApiConstants::archiveConversation(const QString &conversationId)
{
    return u"/conversations/"_s + pathSegment(conversationId) + u"/archive"_s;
}

QString ApiConstants::unarchiveConversation(const QString &conversationId)
{
    return u"/conversations/"_s + pathSegment(conversationId) + u"/unarchive"_s;
}

// Here the word group follows the conversation's id. groupConversations() puts it in the place of
// the id and names no conversation.
QString ApiConstants::updateGroupConversation(const QString &conversationId)
{
    return u"/conversations/"_s + pathSegment(conversationId) + u"/group"_s;
}

QString ApiConstants::addGroupParticipant(const QString &conversationId)
{
    return u"/conversations/"_s + pathSegment(conversationId) + u"/participants"_s;
}

// The path of addGroupParticipant with one more segment: participant 13 of conversation 6 gives
// /conversations/6/participants/13. That the participant is removed has to come from the request's
// method.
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

// Conversations and projects each have a typing path; projectTyping is the one for a project's
// messages.
QString ApiConstants::conversationTyping(const QString &conversationId)
{
    return u"/conversations/"_s + pathSegment(conversationId) + u"/typing"_s;
}

QString ApiConstants::projectMessages(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/messages"_s;
}

// Counts for one project. messagesUnreadCount() is the path without a project,
// /messages/unread-count.
QString ApiConstants::projectMessagesUnreadCount(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/messages/unread-count"_s;
}

// For a project the word mark-read lies below messages, while a conversation has it directly after
// its id, as in /conversations/6/mark-read.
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

// The path ends in read, not in the longer wording of the function's name. read-all, the path for
// every notification at once, fills the segment of the id instead.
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

// Rating, reopening and resolving each have a path below the ticket: ticket 40 gives
// /support/tickets/40/rate.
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

// Attachment 2 of ticket 40 gives /support/tickets/40/attachments/2/download. Both ids are needed,
// and no message id appears even if the attachment came with a message.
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

// The action is named by its own id, without a chat session: action 3 gives
// /support/chat/actions/3/confirm, and cancel is the other answer.
QString ApiConstants::supportChatActionConfirm(const QString &actionId)
{
    return u"/support/chat/actions/"_s + pathSegment(actionId) + u"/confirm"_s;
}

QString ApiConstants::supportChatActionCancel(const QString &actionId)
{
    return u"/support/chat/actions/"_s + pathSegment(actionId) + u"/cancel"_s;
}

// Does not begin with /sessions/ although it contains the word, so ApiClient's anchored pattern
// does not match: a reset reported as a write makes it forget its reads.
QString ApiConstants::supportChatReset(const QString &sessionId)
{
    return u"/support/chat/sessions/"_s + pathSegment(sessionId) + u"/reset"_s;
}

// One path for either outcome: the decision itself is not in /access-requests/5/decide and has to
// be sent with the request.
QString ApiConstants::accessRequestDecide(const QString &accessRequestId)
{
    return u"/access-requests/"_s + pathSegment(accessRequestId) + u"/decide"_s;
}

// Entries are keyed by a version text instead of an id. It passes through pathSegment like an id,
// and the reaction path below does the same.
QString ApiConstants::changelogInteractionComment(const QString &version)
{
    return u"/changelog/interactions/"_s + pathSegment(version) + u"/comment"_s;
}

QString ApiConstants::changelogInteractionReaction(const QString &version)
{
    return u"/changelog/interactions/"_s + pathSegment(version) + u"/reaction"_s;
}

// A different path from companyById, with /admin in front: company 12 gives /admin/companies/12.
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

// Revoking is a word of its own below the token: token 4 gives /api-tokens/4/revoke. scopes,
// returned further down, fills the segment of the token id.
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

// Deliveries of one webhook: webhook 5 gives /webhooks/5/deliveries. These are not the deliveries
// of an order.
QString ApiConstants::webhookDeliveries(const QString &webhookId)
{
    return u"/webhooks/"_s + pathSegment(webhookId) + u"/deliveries"_s;
}

// Takes the id of a delivery, not of a webhook, and turns the order of the words around: delivery
// 88 gives /webhooks/deliveries/88/replay.
QString ApiConstants::webhookReplay(const QString &deliveryId)
{
    return u"/webhooks/deliveries/"_s + pathSegment(deliveryId) + u"/replay"_s;
}

QString ApiConstants::leadSourceById(const QString &leadSourceId)
{
    return u"/lead-sources/"_s + pathSegment(leadSourceId);
}

// The path word is last-payload, which differs from the function's name: source 6 gives
// /lead-sources/6/last-payload.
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

// Log entry 90 gives /email-logs/90/resend. emailLogSend() has no entry to name, and its send
// fills the segment of the id.
QString ApiConstants::resendEmailLog(const QString &emailLogId)
{
    return u"/email-logs/"_s + pathSegment(emailLogId) + u"/resend"_s;
}

// Batch 3 gives /import-batches/3/revert; the prefix is repeated from importBatches(), which
// stands below.
QString ApiConstants::importBatchRevert(const QString &batchId)
{
    return u"/import-batches/"_s + pathSegment(batchId) + u"/revert"_s;
}

QString ApiConstants::importBatches()
{
    return u"/import-batches"_s;
}

QString ApiConstants::contactImport()
{
    return u"/contact-import"_s;
}

QString ApiConstants::contactImportCheckDuplicates()
{
    return u"/contact-import/check-duplicates"_s;
}

QString ApiConstants::visualizerPhotoSessionById(const QString &photoSessionId)
{
    return u"/visualizer/photo-sessions/"_s + pathSegment(photoSessionId);
}

// The type comes directly after /trash/: "clients" gives /trash/clients. The type "summary" would
// give the path of trashSummary().
QString ApiConstants::trashList(const QString &type)
{
    return u"/trash/"_s + pathSegment(type);
}

QString ApiConstants::trashDeleters(const QString &type)
{
    return u"/trash/"_s + pathSegment(type) + u"/deleters"_s;
}

// The type is needed beside the id, since ids of different kinds may be equal: "clients" and 31
// give /trash/clients/31/restore.
QString ApiConstants::trashRestore(const QString &type, const QString &itemId)
{
    return u"/trash/"_s + pathSegment(type) + u"/"_s + pathSegment(itemId) + u"/restore"_s;
}

// Starts from QuickBooks: client 31 gives /quickbooks/customers/31/sync. clientQuickBooks starts
// from the client and gives /clients/31/quickbooks/ with an action.
QString ApiConstants::quickBooksCustomerSync(const QString &clientId)
{
    return u"/quickbooks/customers/"_s + pathSegment(clientId) + u"/sync"_s;
}

QString ApiConstants::clientQuickBooks(const QString &clientId, const QString &action)
{
    return clientById(clientId) + u"/quickbooks/"_s + action;
}

// The only function built on projectById: project 44 gives /projects/44/quickbooks/ followed by
// the action.
QString ApiConstants::projectQuickBooks(const QString &projectId, const QString &action)
{
    return projectById(projectId) + u"/quickbooks/"_s + action;
}

// Change 8 gives /quickbooks/pending-changes/8/ and the action. The path for approving them
// together has approve-all in place of the id.
QString ApiConstants::quickBooksPendingChange(const QString &changeId, const QString &action)
{
    return u"/quickbooks/pending-changes/"_s + pathSegment(changeId) + u'/' + action;
}

QString ApiConstants::quickBooksRetryExport(const QString &entryId)
{
    return u"/quickbooks/retry/"_s + pathSegment(entryId);
}

// With the kind "customers" and 7 the result is one level below quickBooksMappingsCustomers():
// /quickbooks/mappings/customers/7.
QString ApiConstants::quickBooksMappingById(const QString &kind, const QString &mappingId)
{
    return u"/quickbooks/mappings/"_s + kind + u'/' + pathSegment(mappingId);
}

QString ApiConstants::quickBooksBrowse(const QString &entity)
{
    return u"/quickbooks/browse/"_s + pathSegment(entity);
}

// The last segment is a client's id. qbPaymentsMethodById returns a path of the same shape with a
// method's id, so client 6 and method 6 give equal strings.
QString ApiConstants::qbPaymentsClientMethods(const QString &clientId)
{
    return u"/quickbooks/payments/methods/"_s + pathSegment(clientId);
}

// The id is that of the charge to give money back on: charge 25 gives
// /quickbooks/payments/refund/25. The amount is not in the path.
QString ApiConstants::qbPaymentsRefund(const QString &chargeId)
{
    return u"/quickbooks/payments/refund/"_s + pathSegment(chargeId);
}

QString ApiConstants::qbPaymentsMethodById(const QString &methodId)
{
    return u"/quickbooks/payments/methods/"_s + pathSegment(methodId);
}

// Method 6 gives /quickbooks/payments/methods/6/default, which has one segment more than the
// client's path and so cannot meet it.
QString ApiConstants::qbPaymentsMethodDefault(const QString &methodId)
{
    return qbPaymentsMethodById(methodId) + u"/default"_s;
}

QString ApiConstants::taskById(const QString &taskId)
{
    return u"/tasks/"_s + pathSegment(taskId);
}

// Base of taskComment, which passes the word comments as its action.
QString ApiConstants::taskAction(const QString &taskId, const QString &action)
{
    return taskById(taskId) + u'/' + action;
}

// Comment 3 on task 12 gives /tasks/12/comments/3, in the steps /tasks/12, /tasks/12/comments and
// the comment's id.
QString ApiConstants::taskComment(const QString &taskId, const QString &commentId)
{
    return taskAction(taskId, u"comments"_s) + u'/' + pathSegment(commentId);
}

// Ends in /pricing/settings, so companySettingsSection, which puts /settings/ straight after the
// company, cannot produce it.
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

// These templates are reached through the stages. companyContractTemplates() returns the different
// path /contract-templates.
QString ApiConstants::contractTemplates()
{
    return u"/kanban-stages/contract-templates"_s;
}

// A contract is addressed without its project, although projectContracts goes by project.
QString ApiConstants::contractById(const QString &contractId)
{
    return u"/contracts/"_s + pathSegment(contractId);
}

QString ApiConstants::contractAction(const QString &contractId, const QString &action)
{
    return contractById(contractId) + u"/"_s + action;
}

// Base for the route's actions and stops. The words available-activities, summary and auto-plan
// fill the segment of the id in functions near the end.
QString ApiConstants::dailyRouteById(const QString &routeId)
{
    return u"/daily-routes/"_s + pathSegment(routeId);
}

QString ApiConstants::dailyRouteAction(const QString &routeId, const QString &action)
{
    return dailyRouteById(routeId) + u'/' + action;
}

// Stop 3 of route 5 gives /daily-routes/5/stops/3; dailyRouteStopAction adds the action to that.
QString ApiConstants::dailyRouteStop(const QString &routeId, const QString &stopId)
{
    return dailyRouteById(routeId) + u"/stops/"_s + pathSegment(stopId);
}

// Has three string parameters whose order the compiler cannot check: route, then stop, then
// action.
QString ApiConstants::dailyRouteStopAction(
    const QString &routeId, const QString &stopId, const QString &action)
{
    return dailyRouteStop(routeId, stopId) + u'/' + action;
}

QString ApiConstants::emailVerificationStatus()
{
    return u"/email/verification-status"_s;
}

// Ends in plain refresh. The status and send paths on either side carry the word verification,
// this one does not.
QString ApiConstants::emailVerificationRefresh()
{
    return u"/email/refresh"_s;
}

QString ApiConstants::emailVerificationSend()
{
    return u"/email/send-verification"_s;
}

QString ApiConstants::installSignOffs()
{
    return u"/install-sign-offs"_s;
}

QString ApiConstants::discountPresets()
{
    return u"/discount-presets"_s;
}

// The words defaults and stats stand where invoiceById puts an id.
QString ApiConstants::invoiceDefaults()
{
    return u"/invoices/defaults"_s;
}

QString ApiConstants::payments()
{
    return u"/payments"_s;
}

QString ApiConstants::invoiceStats()
{
    return u"/invoices/stats"_s;
}

QString ApiConstants::paymentStats()
{
    return u"/payments/stats"_s;
}

// The qbPayments paths lie below /quickbooks/payments, apart from payments() and from the mappings
// list of quickBooksMappingsPayments().
QString ApiConstants::qbPaymentsStatus()
{
    return u"/quickbooks/payments/status"_s;
}

QString ApiConstants::qbPaymentsGateways()
{
    return u"/quickbooks/payments/gateways"_s;
}

QString ApiConstants::qbPaymentsCharge()
{
    return u"/quickbooks/payments/charge"_s;
}

// A sibling of the charge path, joined by a hyphen, so a change to one does not move the other.
QString ApiConstants::qbPaymentsChargeSaved()
{
    return u"/quickbooks/payments/charge-saved"_s;
}

QString ApiConstants::qbPaymentsCardMethod()
{
    return u"/quickbooks/payments/methods/card"_s;
}

// card and card-direct are fixed words in the segment that the functions above fill with a
// client's or a method's id.
QString ApiConstants::qbPaymentsCardMethodDirect()
{
    return u"/quickbooks/payments/methods/card-direct"_s;
}

// Reports drawn from QuickBooks have their own level, /quickbooks/reports. analyticsReports()
// belongs to another family.
QString ApiConstants::quickBooksReportsProfitAndLoss()
{
    return u"/quickbooks/reports/profit-and-loss"_s;
}

QString ApiConstants::quickBooksReportsBalanceSheet()
{
    return u"/quickbooks/reports/balance-sheet"_s;
}

QString ApiConstants::quickBooksReportsCashFlow()
{
    return u"/quickbooks/reports/cash-flow"_s;
}

QString ApiConstants::quickBooksReportsFinancialSummary()
{
    return u"/quickbooks/reports/financial-summary"_s;
}

QString ApiConstants::quickBooksAssociateProject()
{
    return u"/quickbooks/associate-project"_s;
}

QString ApiConstants::quickBooksTaxCodes()
{
    return u"/quickbooks/tax-codes"_s;
}

// The list is at tax-codes and the import at import-tax-codes, two siblings; tax rates are split
// the same way.
QString ApiConstants::quickBooksImportTaxCodes()
{
    return u"/quickbooks/import-tax-codes"_s;
}

QString ApiConstants::quickBooksMappingsTaxCategories()
{
    return u"/quickbooks/mappings/tax-categories"_s;
}

QString ApiConstants::quickBooksPaymentMethods()
{
    return u"/quickbooks/payment-methods"_s;
}

QString ApiConstants::quickBooksTaxRates()
{
    return u"/quickbooks/tax-rates"_s;
}

// The mapping lists share the level /quickbooks/mappings, and quickBooksMappingById adds an id
// below the list its kind names.
QString ApiConstants::quickBooksMappingsCustomers()
{
    return u"/quickbooks/mappings/customers"_s;
}

QString ApiConstants::quickBooksMappingsProducts()
{
    return u"/quickbooks/mappings/products"_s;
}

QString ApiConstants::quickBooksMappingsEstimates()
{
    return u"/quickbooks/mappings/estimates"_s;
}

QString ApiConstants::quickBooksMappingsInvoices()
{
    return u"/quickbooks/mappings/invoices"_s;
}

QString ApiConstants::quickBooksMappingsPayments()
{
    return u"/quickbooks/mappings/payments"_s;
}

QString ApiConstants::quickBooksMappingsPaymentMethods()
{
    return u"/quickbooks/mappings/payment-methods"_s;
}

QString ApiConstants::quickBooksMappingsTaxRates()
{
    return u"/quickbooks/mappings/tax-rates"_s;
}

// Singular, like import-invoice, while the sync and mapping paths use the plural customers.
QString ApiConstants::quickBooksImportCustomer()
{
    return u"/quickbooks/import-customer"_s;
}

QString ApiConstants::quickBooksImportInvoice()
{
    return u"/quickbooks/import-invoice"_s;
}

QString ApiConstants::quickBooksImportPaymentMethods()
{
    return u"/quickbooks/import-payment-methods"_s;
}

QString ApiConstants::quickBooksImportTaxRates()
{
    return u"/quickbooks/import-tax-rates"_s;
}

QString ApiConstants::quickBooksStatus()
{
    return u"/quickbooks/status"_s;
}

// QuickBooks, Google Calendar and CompanyCam each have status, auth-url and disconnect paths with
// the same words below their own prefix.
QString ApiConstants::quickBooksAuthUrl()
{
    return u"/quickbooks/auth-url"_s;
}

QString ApiConstants::quickBooksDisconnect()
{
    return u"/quickbooks/disconnect"_s;
}

QString ApiConstants::quickBooksSyncSummary()
{
    return u"/quickbooks/sync-summary"_s;
}

QString ApiConstants::quickBooksSyncAll()
{
    return u"/quickbooks/sync-all"_s;
}

QString ApiConstants::quickBooksSyncCustomers()
{
    return u"/quickbooks/sync-customers"_s;
}

QString ApiConstants::quickBooksSyncProducts()
{
    return u"/quickbooks/sync-products"_s;
}

QString ApiConstants::quickBooksImportUpdates()
{
    return u"/quickbooks/import-updates"_s;
}

// Preview and execution are separate paths, so which of the two happens is settled by the function
// called and not by a flag.
QString ApiConstants::quickBooksSyncPreview()
{
    return u"/quickbooks/sync-preview"_s;
}

QString ApiConstants::quickBooksSyncExecute()
{
    return u"/quickbooks/sync-execute"_s;
}

QString ApiConstants::quickBooksSettings()
{
    return u"/quickbooks/settings"_s;
}

QString ApiConstants::quickBooksPendingChanges()
{
    return u"/quickbooks/pending-changes"_s;
}

// Lies below the list of pending changes in the place of a change's id, and so needs none.
QString ApiConstants::quickBooksPendingChangesApproveAll()
{
    return u"/quickbooks/pending-changes/approve-all"_s;
}

QString ApiConstants::quickBooksExportQueue()
{
    return u"/quickbooks/export-queue"_s;
}

QString ApiConstants::quickBooksBulkExport()
{
    return u"/quickbooks/bulk-export"_s;
}

QString ApiConstants::quickBooksSyncHistory()
{
    return u"/quickbooks/sync-history"_s;
}

QString ApiConstants::addresses()
{
    return u"/addresses"_s;
}

QString ApiConstants::analyticsReports()
{
    return u"/analytics/reports"_s;
}

QString ApiConstants::analyticsSalesTax()
{
    return u"/analytics/sales-tax"_s;
}

QString ApiConstants::dashboardSummary()
{
    return u"/dashboard/summary"_s;
}

QString ApiConstants::dashboardSidebarCounters()
{
    return u"/dashboard/sidebar-counters"_s;
}

// The ids are not in the path. bulk-delete, calendar, schedule and batch all fill the segment that
// activityById gives to an id.
QString ApiConstants::activityBulkDelete()
{
    return u"/activities/bulk-delete"_s;
}

QString ApiConstants::activityCalendar()
{
    return u"/activities/calendar"_s;
}

QString ApiConstants::activities()
{
    return u"/activities"_s;
}

QString ApiConstants::activitySchedule()
{
    return u"/activities/schedule"_s;
}

QString ApiConstants::scheduleTemplates()
{
    return u"/schedule-templates"_s;
}

// One level deeper than its neighbours: batch comes first and the work to be done follows, so
// other batch work would fit beside it.
QString ApiConstants::activityBatchReschedule()
{
    return u"/activities/batch/reschedule"_s;
}

QString ApiConstants::calendarImportParse()
{
    return u"/imports/calendar/parse"_s;
}

// Parsing and committing an import are two requests with paths of their own; both lie under
// /imports/calendar, away from the calendar of activities.
QString ApiConstants::calendarImportCommit()
{
    return u"/imports/calendar/commit"_s;
}

QString ApiConstants::googleCalendarStatus()
{
    return u"/google-calendar/status"_s;
}

QString ApiConstants::googleCalendarCalendars()
{
    return u"/google-calendar/calendars"_s;
}

QString ApiConstants::googleCalendarEvents()
{
    return u"/google-calendar/events"_s;
}

QString ApiConstants::googleCalendarSyncSettings()
{
    return u"/google-calendar/sync-settings"_s;
}

QString ApiConstants::googleCalendarAuthUrl()
{
    return u"/google-calendar/auth-url"_s;
}

QString ApiConstants::googleCalendarDisconnect()
{
    return u"/google-calendar/disconnect"_s;
}

QString ApiConstants::tasks()
{
    return u"/tasks"_s;
}

// requested, today and stats stand in the segment of a task's id, so taskById must not be given
// one of these words.
QString ApiConstants::requestedTasks()
{
    return u"/tasks/requested"_s;
}

QString ApiConstants::todayTasks()
{
    return u"/tasks/today"_s;
}

QString ApiConstants::taskStats()
{
    return u"/tasks/stats"_s;
}

QString ApiConstants::catalogPrice()
{
    return u"/catalog/price"_s;
}

QString ApiConstants::catalogQuickEstimate()
{
    return u"/catalog/quick-estimate"_s;
}

QString ApiConstants::catalogPriceCompare()
{
    return u"/catalog/price-compare"_s;
}

// One level below the path catalogStarter() returns, but written out in full, so the two have to
// be changed together.
QString ApiConstants::catalogStarterRates()
{
    return u"/catalog/starter/rates"_s;
}

QString ApiConstants::catalogItemImportRows()
{
    return u"/catalog/items/import-rows"_s;
}

// The words are in another order than in the function's name: the path ends in parse-price-list.
QString ApiConstants::catalogItemPriceListParse()
{
    return u"/catalog/items/parse-price-list"_s;
}

QString ApiConstants::catalogItems()
{
    return u"/catalog/items"_s;
}

QString ApiConstants::catalogLines()
{
    return u"/catalog/lines"_s;
}

QString ApiConstants::catalogManufacturers()
{
    return u"/catalog/manufacturers"_s;
}

QString ApiConstants::catalogLibrary()
{
    return u"/catalog/library"_s;
}

QString ApiConstants::catalogLaborRates()
{
    return u"/catalog/labor-rates"_s;
}

QString ApiConstants::catalogMultipliers()
{
    return u"/catalog/multipliers"_s;
}

// Activating and deactivating are two paths below /catalog/library. What is to be activated is not
// in the path.
QString ApiConstants::catalogLibraryActivate()
{
    return u"/catalog/library/activate"_s;
}

QString ApiConstants::catalogLibraryDeactivate()
{
    return u"/catalog/library/deactivate"_s;
}

QString ApiConstants::catalogStarter()
{
    return u"/catalog/starter"_s;
}

// No id in the path: whose record it is has to follow from the token. ApiClient puts the token
// into its key for reads, so two users' answers to this one path stay apart.
QString ApiConstants::authUser()
{
    return u"/auth/user"_s;
}

QString ApiConstants::authSettings()
{
    return u"/auth/settings"_s;
}

QString ApiConstants::authTestPush()
{
    return u"/auth/test-push"_s;
}

QString ApiConstants::authLogin()
{
    return u"/auth/login"_s;
}

QString ApiConstants::authRegister()
{
    return u"/auth/register"_s;
}

QString ApiConstants::authSocialLogin()
{
    return u"/auth/social/login"_s;
}

QString ApiConstants::authLogout()
{
    return u"/auth/logout"_s;
}

QString ApiConstants::authForgotPassword()
{
    return u"/auth/forgot-password"_s;
}

QString ApiConstants::authResetPassword()
{
    return u"/auth/reset-password"_s;
}

QString ApiConstants::authChangePassword()
{
    return u"/auth/change-password"_s;
}

QString ApiConstants::authProfile()
{
    return u"/auth/profile"_s;
}

QString ApiConstants::authUserType()
{
    return u"/auth/user-type"_s;
}

QString ApiConstants::authRequestDeletion()
{
    return u"/auth/request-deletion"_s;
}

QString ApiConstants::authCancelDeletion()
{
    return u"/auth/cancel-deletion"_s;
}

// The /me/ paths name no user either and rely on the same token in the read key. Each kind of
// preference has its own last word.
QString ApiConstants::userPreferencesWeekSchedule()
{
    return u"/me/preferences/week-schedule"_s;
}

QString ApiConstants::userPreferencesKanbanCard()
{
    return u"/me/preferences/kanban-card"_s;
}

QString ApiConstants::userPreferencesProjectTable()
{
    return u"/me/preferences/project-table"_s;
}

QString ApiConstants::userPreferencesWorkspaceTabs()
{
    return u"/me/preferences/workspace-tabs"_s;
}

QString ApiConstants::auditLogs()
{
    return u"/audit-logs"_s;
}

QString ApiConstants::apiTokens()
{
    return u"/api-tokens"_s;
}

QString ApiConstants::apiTokenScopes()
{
    return u"/api-tokens/scopes"_s;
}

// Also the base of paymentGatewayWebhook, so a change here moves the gateways' paths but not the
// webhook functions that write the word out.
QString ApiConstants::webhooks()
{
    return u"/webhooks"_s;
}

QString ApiConstants::webhookEvents()
{
    return u"/webhooks/events"_s;
}

QString ApiConstants::accessRequests()
{
    return u"/access-requests"_s;
}

QString ApiConstants::emailLogs()
{
    return u"/email-logs"_s;
}

QString ApiConstants::emailLogSend()
{
    return u"/email-logs/send"_s;
}

// Shares its segment with the type in trashList, so summary cannot be the name of a type.
QString ApiConstants::trashSummary()
{
    return u"/trash/summary"_s;
}

QString ApiConstants::smsLogs()
{
    return u"/sms-logs"_s;
}

QString ApiConstants::adminDashboard()
{
    return u"/admin/dashboard"_s;
}

QString ApiConstants::adminLiveFeed()
{
    return u"/admin/live-feed"_s;
}

QString ApiConstants::adminCompanies()
{
    // The admin lists repeat the words companies and users below /admin, which keeps them apart
    // from companies().
    return u"/admin/companies"_s;
}

QString ApiConstants::adminUsers()
{
    return u"/admin/users"_s;
}

QString ApiConstants::visualizerPhotoSessions()
{
    return u"/visualizer/photo-sessions"_s;
}

QString ApiConstants::projectTypes()
{
    return u"/project-types"_s;
}

// Takes no id, so the new order has to be in the request. The word fills the segment of
// projectTypeById.
QString ApiConstants::projectTypeReorder()
{
    return u"/project-types/reorder"_s;
}

QString ApiConstants::projects()
{
    return u"/projects"_s;
}

// Stands where projectById puts an id, so a project could not have pending-warnings as its id.
QString ApiConstants::projectPendingWarnings()
{
    return u"/projects/pending-warnings"_s;
}

QString ApiConstants::reminders()
{
    return u"/reminders"_s;
}

QString ApiConstants::reminderSummary()
{
    return u"/reminders/summary"_s;
}

// Names neither a person nor a place: both have to come from the token and the request.
// teamLocations() is under the same prefix.
QString ApiConstants::locationUpdate()
{
    return u"/locations/update"_s;
}

QString ApiConstants::locationStopSharing()
{
    return u"/locations/stop-sharing"_s;
}

QString ApiConstants::teamLocations()
{
    return u"/locations/team"_s;
}

// Singular /user/ without an id, as with /me/: the answer depends on who asks, and the path alone
// does not say who that is.
QString ApiConstants::userPendingInvitations()
{
    return u"/user/pending-invitations"_s;
}

QString ApiConstants::userCompanies()
{
    return u"/user/companies"_s;
}

QString ApiConstants::userCurrentCompany()
{
    return u"/user/current-company"_s;
}

// Under /reports, while projectDesignTime is the path for one project.
QString ApiConstants::designTimeReport()
{
    return u"/reports/design-time"_s;
}

QString ApiConstants::fulfillmentProjects()
{
    return u"/fulfillment/projects"_s;
}

QString ApiConstants::orderStats()
{
    return u"/orders/stats"_s;
}

QString ApiConstants::geocodingAutocomplete()
{
    return u"/geocoding/autocomplete"_s;
}

QString ApiConstants::geocodingPlaceDetails()
{
    return u"/geocoding/place-details"_s;
}

QString ApiConstants::geocodingReverse()
{
    return u"/geocoding/reverse"_s;
}

// The repeated word is right for this family: /geocoding is the prefix and geocode is one of its
// operations, beside reverse and directions.
QString ApiConstants::geocodingGeocode()
{
    return u"/geocoding/geocode"_s;
}

QString ApiConstants::geocodingDirections()
{
    return u"/geocoding/directions"_s;
}

QString ApiConstants::geocodingBusinessSearch()
{
    return u"/geocoding/business-search"_s;
}

QString ApiConstants::clientReviews()
{
    return u"/client-reviews"_s;
}

QString ApiConstants::clientReviewStatistics()
{
    return u"/client-reviews/statistics"_s;
}

QString ApiConstants::clientReviewSettings()
{
    return u"/client-reviews/settings"_s;
}

// The path says send-test-invitation, longer than the function's name, and like its neighbours it
// fills the segment of a review's id.
QString ApiConstants::clientReviewTestInvitation()
{
    return u"/client-reviews/send-test-invitation"_s;
}

QString ApiConstants::globalSearch()
{
    return u"/global-search"_s;
}

QString ApiConstants::companyCamStatus()
{
    return u"/companycam/status"_s;
}

QString ApiConstants::companyCamAuthUrl()
{
    return u"/companycam/auth-url"_s;
}

// A second way to connect beside companyCamAuthUrl. The token to connect with is not in the path.
QString ApiConstants::companyCamConnectToken()
{
    return u"/companycam/connect-token"_s;
}

QString ApiConstants::companyCamDisconnect()
{
    return u"/companycam/disconnect"_s;
}

QString ApiConstants::companyCamProjects()
{
    return u"/companycam/projects"_s;
}

// The comment and reaction paths write this prefix out themselves and add a version and their
// word.
QString ApiConstants::changelogInteractions()
{
    return u"/changelog/interactions"_s;
}

// Fits as the base of the messageTemplate functions below, as smsTemplates() and the two lists
// after it do, since it has no closing slash.
QString ApiConstants::workflowEmailTemplates()
{
    return u"/workflow-email-templates"_s;
}

QString ApiConstants::smsTemplates()
{
    return u"/sms-templates"_s;
}

QString ApiConstants::companyContractTemplates()
{
    return u"/contract-templates"_s;
}

QString ApiConstants::installSignOffTemplates()
{
    return u"/install-sign-off-templates"_s;
}

// Works for any list path: the base from smsTemplates() and template 6 give /sms-templates/6. The
// base is joined as it stands and must not end in a slash.
QString ApiConstants::messageTemplate(const QString &base, const QString &templateId)
{
    return base + u'/' + pathSegment(templateId);
}

// Adds the action below one template: the same base and id with "preview" give
// /sms-templates/6/preview.
QString ApiConstants::messageTemplateAction(
    const QString &base, const QString &templateId, const QString &action)
{
    return messageTemplate(base, templateId) + u'/' + action;
}

// For actions that concern the list and no single template. The action then fills the segment
// where messageTemplate puts an id.
QString ApiConstants::messageTemplateKindAction(const QString &base, const QString &action)
{
    return base + u'/' + action;
}

QString ApiConstants::notifications()
{
    return u"/notifications"_s;
}

QString ApiConstants::notificationsMarkAllRead()
{
    return u"/notifications/read-all"_s;
}

QString ApiConstants::widgetBlocks()
{
    return u"/widget-blocks"_s;
}

QString ApiConstants::supportTickets()
{
    return u"/support/tickets"_s;
}

// Singular and without an id, while supportChatReset uses sessions and names the one to reset.
QString ApiConstants::supportChatSession()
{
    return u"/support/chat/session"_s;
}

QString ApiConstants::supportChatMessages()
{
    return u"/support/chat/messages"_s;
}

QString ApiConstants::supportChatAttachments()
{
    return u"/support/chat/attachments"_s;
}

// Start and end are a pair of paths below /support/chat/human; neither names the session.
QString ApiConstants::supportChatHumanStart()
{
    return u"/support/chat/human/start"_s;
}

QString ApiConstants::supportChatHumanEnd()
{
    return u"/support/chat/human/end"_s;
}

QString ApiConstants::conversations()
{
    return u"/conversations"_s;
}

// Under /messages, a prefix of its own, and not under /conversations like the other conversation
// paths.
QString ApiConstants::messagesUnreadCount()
{
    return u"/messages/unread-count"_s;
}

QString ApiConstants::groupConversations()
{
    return u"/conversations/group"_s;
}

QString ApiConstants::paymentGateways()
{
    return u"/payment-gateways"_s;
}

QString ApiConstants::commissions()
{
    return u"/commissions"_s;
}

QString ApiConstants::commissionSummary()
{
    return u"/commissions/summary"_s;
}

QString ApiConstants::visualizerSettings()
{
    return u"/visualizer/settings"_s;
}

// Names an HTML page with its extension and lies under /widget, not under /visualizer like the
// settings.
QString ApiConstants::visualizerWidgetPage()
{
    return u"/widget/visualizer.html"_s;
}

QString ApiConstants::permissionsCatalog()
{
    return u"/permissions/catalog"_s;
}

// check-subdomain fills the segment of a company's id. The name to be checked is not in the path
// and goes with the request.
QString ApiConstants::companySubdomainCheck()
{
    return u"/companies/check-subdomain"_s;
}

QString ApiConstants::companies()
{
    return u"/companies"_s;
}

QString ApiConstants::facilities()
{
    return u"/facilities"_s;
}

// One path for the facilities together, in the place where facilityById puts an id.
QString ApiConstants::facilityConsolidatedReport()
{
    return u"/facilities/consolidated-report"_s;
}

QString ApiConstants::departments()
{
    return u"/departments"_s;
}

QString ApiConstants::leadSources()
{
    return u"/lead-sources"_s;
}

QString ApiConstants::csvImportPreview()
{
    return u"/csv-import/preview"_s;
}

QString ApiConstants::csvImportMappings()
{
    return u"/csv-import/mappings"_s;
}

// The csv-import paths each end in the kind of data or step they serve. importBatches() and
// contactImport() are separate prefixes.
QString ApiConstants::csvImportAuto()
{
    return u"/csv-import/auto"_s;
}

QString ApiConstants::csvImportClients()
{
    return u"/csv-import/clients"_s;
}

QString ApiConstants::csvImportQuotes()
{
    return u"/csv-import/quotes"_s;
}

QString ApiConstants::csvImportProjects()
{
    return u"/csv-import/projects"_s;
}

QString ApiConstants::csvImportJson()
{
    return u"/csv-import/json"_s;
}

QString ApiConstants::csvImportTemplate()
{
    return u"/csv-import/template"_s;
}

QString ApiConstants::accounts()
{
    return u"/accounts"_s;
}

QString ApiConstants::accountTypes()
{
    return u"/account-types"_s;
}

// grouping-suggestions and group-clients are fixed words in the segment of an account's id.
QString ApiConstants::accountGroupingSuggestions()
{
    return u"/accounts/grouping-suggestions"_s;
}

QString ApiConstants::accountGroupClients()
{
    return u"/accounts/group-clients"_s;
}

QString ApiConstants::clients()
{
    return u"/clients"_s;
}

QString ApiConstants::clientFilterOptions()
{
    return u"/clients/filter-options"_s;
}

// Base of the three fixed paths further down; dailyRouteById writes the prefix out and does not
// follow a change made here.
QString ApiConstants::dailyRoutes()
{
    return u"/daily-routes"_s;
}

QString ApiConstants::calendarFeed()
{
    return u"/calendar-feed"_s;
}

// The other /activities/ functions do not call this one, so it is not the place to change their
// prefix.
QString ApiConstants::activityById(const QString &activityId)
{
    return u"/activities/"_s + pathSegment(activityId);
}

QString ApiConstants::scheduleTemplateById(const QString &templateId)
{
    return scheduleTemplates() + u'/' + pathSegment(templateId);
}

// Stands in the segment of a route's id, as do summary and auto-plan.
QString ApiConstants::dailyRouteAvailableActivities()
{
    return dailyRoutes() + u"/available-activities"_s;
}

QString ApiConstants::dailyRouteSummary()
{
    return dailyRoutes() + u"/summary"_s;
}

QString ApiConstants::dailyRouteAutoPlan()
{
    return dailyRoutes() + u"/auto-plan"_s;
}

// Project 44 gives /projects/44/send-payment-link; the recipient and the amount are not in the
// path.
QString ApiConstants::projectSendPaymentLink(const QString &projectId)
{
    return u"/projects/"_s + pathSegment(projectId) + u"/send-payment-link"_s;
}

QString ApiConstants::emailTemplateWrapper(const QString &companyId)
{
    return emailTemplateSettings(companyId) + u"/wrapper"_s;
}

QString ApiConstants::emailTemplatePreview(const QString &companyId)
{
    return emailTemplateSettings(companyId) + u"/preview"_s;
}

QString ApiConstants::emailTemplateReset(const QString &companyId)
{
    return emailTemplateSettings(companyId) + u"/reset"_s;
}

// Two words are in use for the logo: upload-logo here and plain logo in the next function, so the
// paths differ by more than the request's method.
QString ApiConstants::emailTemplateLogoUpload(const QString &companyId)
{
    return emailTemplateSettings(companyId) + u"/upload-logo"_s;
}

QString ApiConstants::emailTemplateLogo(const QString &companyId)
{
    return emailTemplateSettings(companyId) + u"/logo"_s;
}

QString ApiConstants::emailTemplateTest(const QString &companyId)
{
    return emailTemplateSettings(companyId) + u"/send-test"_s;
}

QString ApiConstants::emailTemplateSmtp(const QString &companyId)
{
    return emailTemplateSettings(companyId) + u"/smtp"_s;
}

// Adds both levels to the settings path itself: company 12 gives
// /companies/12/settings/email-template/smtp/test. A change in emailTemplateSmtp does not reach
// it.
QString ApiConstants::emailTemplateSmtpTest(const QString &companyId)
{
    return emailTemplateSettings(companyId) + u"/smtp/test"_s;
}

QString ApiConstants::smsTest(const QString &companyId)
{
    return smsSettings(companyId) + u"/send-test"_s;
}

// The sandbox paths put one more level between the sms settings and their last word:
// /companies/12/settings/sms/sandbox/request-verification.
QString ApiConstants::smsSandboxRequestVerification(const QString &companyId)
{
    return smsSettings(companyId) + u"/sandbox/request-verification"_s;
}

// Follows the request path by name, but nothing here ties the two calls together; the code to
// confirm travels with the request.
QString ApiConstants::smsSandboxConfirmVerification(const QString &companyId)
{
    return smsSettings(companyId) + u"/sandbox/confirm-verification"_s;
}

QString ApiConstants::smsSandboxVerifiedNumbers(const QString &companyId)
{
    return smsSettings(companyId) + u"/sandbox/verified-numbers"_s;
}

// Base of the paymentMethods functions below, and without a company id. The saved card methods of
// qbPaymentsMethodById lie under /quickbooks instead.
QString ApiConstants::paymentMethods()
{
    return u"/payment-methods"_s;
}

QString ApiConstants::paymentMethod(const QString &id)
{
    return paymentMethods() + u'/' + id;
}

QString ApiConstants::paymentMethodsReorder()
{
    return paymentMethods() + u"/reorder"_s;
}

// Concerns the list as a whole, like the reorder path, so no method is named:
// /payment-methods/reset-defaults.
QString ApiConstants::paymentMethodsResetDefaults()
{
    return paymentMethods() + u"/reset-defaults"_s;
}
