/*
 * Declares the static functions that give the client its backend paths as QString values; some
 * take no argument, others take the ids, words or sub-paths that go into the path. The class has
 * no data members and no instances, so a caller needs no object set up beforehand. The caller
 * passes raw ids, joins the returned path to the base URL, and supplies the HTTP verb and body
 * itself, since a QString path carries neither. A refused id surfaces as an exception at the call,
 * before there is a path to request.
 */
#pragma once

#include <QString>
#include <QStringList>

/// The backend paths, relative to the client's base URL. Every id in them is one percent-encoded
/// path segment: no id can add a segment, a query or a fragment, and an id that cannot name a
/// record (empty, "null", "." or "..") throws instead of reaching a path.
class ApiConstants {
public:
    // With the constructor deleted, creating an ApiConstants object does not compile. A function
    // added here therefore has to be static, or nothing could call it.
    ApiConstants() = delete;

    // Sessions
    static QString sessionEnd(const QString &sessionId);
    /// Whether the backend answers, and whether it is under maintenance.
    static QString systemHealth();
    // Pass the id raw, as the backend gave it. Encoding turns "a/b" into "a%2Fb"; an id encoded
    // before the call would have its % encoded again, giving "a%252Fb", which decodes to the text
    // "a%2Fb" and no longer matches the record.
    static QString sessionHeartbeat(const QString &sessionId);

    /// The outside AI assistants the signed-in user connected.
    static QString aiConnections();

    // Company, company settings and media
    static QString companyById(const QString &companyId);
    // The result is already percent-encoded, so it must not go through a step that encodes again.
    // QUrl::setPath() in its default DecodedMode takes % as a literal character and turns "a%2Fb"
    // into "a%252Fb"; parsing the joined base and path as one URL keeps the id intact.
    static QString companyStorageUsage(const QString &companyId);
    // Encoding alone could not make "." and ".." harmless as ids: dots are unreserved characters
    // and stay as they are, and URL normalisation then reads them as steps in the path. "a/../b"
    // would collapse to "b", a different address, which is why those two ids throw.
    static QString companyFiles(const QString &companyId);
    // Takes no company id, unlike companyFiles(). The path cannot say whose documents are meant,
    // so the backend has to learn the company from something else in the request.
    static QString companyFormDocuments();
    /// The activity types a company defined itself.
    static QString companyActivityTypes();
    // Wants the id of the activity type, not of the company that defined it. Both are QString, so
    // the compiler accepts either.
    static QString companyActivityTypeById(const QString &typeId);
    // An empty id throws instead of falling back to the list. Plain concatenation would leave the
    // list path with a trailing slash, and a request meant for one document could reach them all;
    // companyFormDocuments() is the way to ask for the list.
    static QString companyFormDocument(const QString &documentId);
    static QString companyReviews(const QString &companyId);
    /// Where a company writes its review of another.
    static QString reviews();
    /// What anybody signed in may read of a company, by its id or its portal subdomain.
    static QString companyPublicProfile(const QString &slugOrId);
    static QString emailTemplateSettings(const QString &companyId);
    static QString smsSettings(const QString &companyId);
    static QString chatWidgetSettings(const QString &companyId);
    static QString companyPricingSettings(const QString &companyId);
    /// `section` is the code's own fixed path below the settings ("calendar/holidays").
    static QString companySettingsSection(const QString &companyId, const QString &section);
    // `date` is plain text, so nothing in the signature checks that it is a date or in the form
    // the backend expects. An invalid QDate formats as an empty string; test isValid() before
    // formatting one for this call.
    static QString companySettingsHoliday(const QString &companyId, const QString &date);
    static QString companyDocumentTemplates(const QString &companyId);
    // The ids run from the outer record to the inner one, as they also do in deliveryClaimById()
    // with order, delivery and claim. Swapped arguments still compile and still give a well-formed
    // path, just to the wrong record.
    static QString companyDocumentTemplate(const QString &companyId, const QString &templateId);
    static QString companyDocumentTemplateDefault(
        const QString &companyId, const QString &templateId);
    // Takes the company id alone, as companyCancelDeletion() does, so cancelling needs no request
    // id to be remembered from this step.
    static QString companyRequestDeletion(const QString &companyId);
    static QString companyCancelDeletion(const QString &companyId);
    static QString companyMedia(const QString &companyId);
    // `mediaId` is an int, so the checks for empty or "null" text have nothing to catch here.
    // QString::toInt() returns 0 for "" and for "abc", which hides the failure before the call is
    // made; check its ok flag first when the id comes from text.
    static QString companyMediaById(const QString &companyId, int mediaId);
    static QString companyPortalPreviewToken(const QString &companyId);
    static QString companyNextDocumentNumbers(const QString &companyId);
    static QString companyResubmit(const QString &companyId);
    static QString companyTaxRates(const QString &companyId);
    static QString companyTaxRateById(const QString &companyId, const QString &taxRateId);
    // No state is passed, so the path identifies only the company. Which state is meant has to
    // travel in the request.
    static QString companyTaxRatesStateBase(const QString &companyId);

    // Team, roles, invitations and departments
    static QString companyTeam(const QString &companyId);
    static QString companyTeamCreateWithUser(const QString &companyId);
    // Covers the company's team without naming a member. One member's overrides are reached
    // through companyTeamMemberDayOverrides(), and a single day of theirs through
    // companyTeamMemberDayOverrideByDate().
    static QString companyTeamDayOverrides(const QString &companyId);
    // A body that fills in two encoded ids should use one arg(a, b) call, because chained arg()
    // calls rescan text already inserted. With "%1/%2", a first id "x/y" gives "x%2Fy/%2"; a
    // following arg("7") then replaces both %2 marks and yields "x7Fy/7". For the same reason, do
    // not use a returned path as an arg() pattern.
    static QString companyTeamMember(const QString &companyId, const QString &memberId);
    static QString companyTeamMemberBlock(const QString &companyId, const QString &memberId);
    static QString companyTeamMemberUnblock(const QString &companyId, const QString &memberId);
    static QString companyTeamTransferOwnership(const QString &companyId, const QString &memberId);
    // The department is not an argument, so the member id is all the path offers for finding it.
    static QString companyTeamMemberApplyPermissionsToDepartment(
        const QString &companyId, const QString &memberId);
    static QString companyTeamMemberDayOverrides(const QString &companyId, const QString &memberId);
    static QString companyTeamMemberDayOverridesBulk(
        const QString &companyId, const QString &memberId);
    // The day is part of the address here. companyTeamMemberDayOverrides() and its bulk form leave
    // it out, so with those the days concerned have to be given in the request.
    static QString companyTeamMemberDayOverrideByDate(
        const QString &companyId, const QString &memberId, const QString &date);
    static QString companyInvitations(const QString &companyId);
    static QString companyInvitationById(const QString &companyId, const QString &invitationId);
    static QString companyInvitationResend(const QString &companyId, const QString &invitationId);
    // Invitations have two keys that are not interchangeable: the token, used alone here and in
    // the two functions below, and the invitation id, used together with a company id in
    // companyInvitationById(). Both are QString, so a mix-up shows only when the backend answers.
    static QString invitationAccept(const QString &token);
    static QString invitationByToken(const QString &token);
    // The same token also fits invitationAccept(). Nothing in the token tells the two apart here,
    // so the caller has to know whether the person still needs an account.
    static QString invitationAcceptWithRegistration(const QString &token);
    static QString companyRoles(const QString &companyId);
    static QString companyRoleById(const QString &companyId, const QString &roleId);
    static QString duplicateRole(const QString &companyId, const QString &roleId);
    static QString departmentById(const QString &departmentId);

    // Clients, client reviews, accounts and account types
    static QString clientById(const QString &clientId);
    static QString clientStorage(const QString &clientId);
    static QString clientFiles(const QString &clientId);
    static QString clientAuditLogs(const QString &clientId);
    static QString clientPoRequired(const QString &clientId);
    static QString clientCreditLimit(const QString &clientId);
    static QString clientSendMagicLinkEmail(const QString &clientId);
    static QString clientGenerateMagicLink(const QString &clientId);
    static QString clientPortalAccess(const QString &clientId);
    // Deactivating and locking are separate pairs of paths. Each is undone by its own counterpart,
    // clientReactivate() or clientUnlock(), so code that reverses one must remember which was
    // applied.
    static QString clientDeactivate(const QString &clientId);
    static QString clientReactivate(const QString &clientId);
    static QString clientLock(const QString &clientId);
    static QString clientUnlock(const QString &clientId);
    // Despite the client prefix, this and the approve, reject and featured functions take the id
    // of the review. The list they belong to is clientReviews(), declared much further down among
    // the functions without arguments.
    static QString clientReviewById(const QString &reviewId);
    static QString clientReviewApprove(const QString &reviewId);
    static QString clientReviewReject(const QString &reviewId);
    static QString clientReviewToggleFeatured(const QString &reviewId);
    static QString accountById(const QString &accountId);
    static QString accountContacts(const QString &accountId);
    // A contact is addressed under its owner, and there are two kinds of owner. The same contact
    // id given to clientContactById() makes a different path, so keep the kind of owner together
    // with the id.
    static QString accountContactById(const QString &accountId, const QString &contactId);
    static QString accountTypeById(const QString &accountTypeId);
    static QString clientContacts(const QString &clientId);
    static QString clientContactById(const QString &clientId, const QString &contactId);
    static QString clientContactSetPrimary(const QString &clientId, const QString &contactId);
    static QString clientAddresses(const QString &clientId);
    // The address id stands alone although lists are read per client through clientAddresses().
    // Passing the client's id here compiles and addresses the wrong record.
    static QString addressById(const QString &addressId);
    static QString addressSetBilling(const QString &addressId);
    static QString addressSetPrimary(const QString &addressId);

    // Projects, phases, drawings and notes
    static QString projectById(const QString &projectId);
    static QString projectSummary(const QString &projectId);
    static QString projectDetailsBundle(const QString &projectId);
    static QString projectAuditLogs(const QString &projectId);
    static QString projectContracts(const QString &projectId);
    static QString contracts();
    static QString contractTemplates();
    static QString contractById(const QString &contractId);
    /// `action` is "send" or "resend".
    static QString contractAction(const QString &contractId, const QString &action);
    static QString projectAddNote(const QString &projectId);
    // The path names the project but not the stage it moves to, so the target stage belongs in the
    // request. The same holds for projectReorder() and the new position.
    static QString projectUpdateStage(const QString &projectId);
    static QString projectSkipStageRequirement(const QString &projectId);
    static QString projectReorder(const QString &projectId);
    static QString projectGenerateCode(const QString &projectId);
    static QString projectJobHeaderPdf(const QString &projectId);
    static QString projectTypeById(const QString &projectTypeId);
    static QString kanbanStages();
    static QString kanbanStagesReorder();
    static QString kanbanStagesResetDefaults();
    static QString kanbanStagesTrashed();
    static QString kanbanAutoActionTypes();
    static QString kanbanWorkflowEmailTemplates();
    // A fixed word would be accepted here as if it were an id: "reorder" is neither empty, "null"
    // nor a dot segment. Reach the fixed sub-paths through their own functions, such as
    // kanbanStagesReorder(), and pass nothing but stage ids here.
    static QString kanbanStageById(const QString &stageId);
    // Expects the id of a stage that has been trashed; kanbanStagesTrashed() is the matching list
    // to take it from.
    static QString kanbanStageRestore(const QString &stageId);
    static QString kanbanStageNotificationPreview(const QString &stageId);
    // Keyed by project, while kanbanStageNotificationPreview() just above is keyed by stage. The
    // similar names make the two ids easy to confuse.
    static QString projectStagePreview(const QString &projectId);
    static QString projectTravelInfo(const QString &projectId);
    static QString projectEstimates(const QString &projectId);
    // From here to projectEstimateSend() the argument is the estimate's id, although the names
    // begin with project. Only projectEstimates(), the list, takes the project's id.
    static QString projectEstimateById(const QString &estimateId);
    static QString projectEstimatePayments(const QString &estimateId);
    static QString projectEstimateExportQuickbooks(const QString &estimateId);
    static QString projectEstimateAccept(const QString &estimateId);
    static QString projectEstimateSend(const QString &estimateId);
    static QString projectInventoryFiles(const QString &projectId);
    /// The project's checklist, or the action below it named by `rest` (each segment encoded).
    static QString projectChecklist(const QString &projectId, const QStringList &rest = {});
    static QString projectDrawings(const QString &projectId);
    static QString drawingById(const QString &drawingId);
    static QString projectPhases(const QString &projectId);
    static QString phaseById(const QString &phaseId);
    static QString projectActivityFolder(const QString &projectId);
    static QString projectFilesBulkDelete(const QString &projectId);
    static QString activityRootFolder(const QString &activityId);
    static QString activityAuditLogs(const QString &activityId);
    static QString activityInstallSignOff(const QString &activityId);
    // Takes the sign-off's own id, whereas activityInstallSignOff() takes the activity's. An
    // activity id has to be resolved to its sign-off before this can be called.
    static QString installSignOffSign(const QString &signOffId);
    static QString projectPunchItems(const QString &projectId);
    // Punch items are addressed through their project, so both ids are needed. Phases and drawings
    // differ: phaseById() and drawingById() take the record's own id alone.
    static QString projectPunchItemById(const QString &projectId, const QString &itemId);
    static QString companyCamProjectLink(const QString &projectId);
    static QString companyCamPullPhotos(const QString &projectId);

    // Files and folders
    static QString projectFiles(const QString &projectId);
    // A file id is half of the address. Projects, activities, accounts, clients and pieces each
    // have their own file functions, and the owner id must come from the same family as the
    // function; a project file id given to activityFileById() yields a well-formed path to
    // something else.
    static QString projectFileById(const QString &projectId, const QString &fileId);
    static QString projectFolders(const QString &projectId);
    static QString projectFolderById(const QString &projectId, const QString &folderId);
    static QString activityFiles(const QString &activityId);
    static QString activityFileById(const QString &activityId, const QString &fileId);
    static QString activityFolders(const QString &activityId);
    static QString activityFolderById(const QString &activityId, const QString &folderId);
    static QString accountFiles(const QString &accountId);
    static QString accountFileById(const QString &accountId, const QString &fileId);
    static QString accountFolders(const QString &accountId);
    static QString accountFolderById(const QString &accountId, const QString &folderId);
    static QString clientDocuments(const QString &clientId);
    // Client documents and clientFiles() are separate paths, and single records and folders are
    // declared for the documents. An id taken from the clientFiles() listing should not be assumed
    // to work here.
    static QString clientDocumentById(const QString &clientId, const QString &documentId);
    static QString clientDocumentFolders(const QString &clientId);
    static QString clientDocumentFolderById(const QString &clientId, const QString &folderId);
    static QString pieceFiles(const QString &pieceId);
    static QString pieceFileById(const QString &pieceId, const QString &fileId);

    // Quotes
    static QString quotes();
    static QString quoteById(const QString &quoteId);
    static QString quoteApprovalHistory(const QString &quoteId);
    static QString quoteSubmitForApproval(const QString &quoteId);
    static QString quoteApprove(const QString &quoteId);
    static QString quoteReject(const QString &quoteId);
    // Acceptance is separate from approval: quoteSubmitForApproval(), quoteApprove() and
    // quoteReject() serve the one, this function and quoteCancelAcceptance() the other. Do not use
    // quoteReject() to undo an acceptance.
    static QString quoteMarkAccepted(const QString &quoteId);
    static QString quoteCancelAcceptance(const QString &quoteId);
    static QString quoteSend(const QString &quoteId);
    static QString quoteEmailPreview(const QString &quoteId);
    static QString quoteSharePdf(const QString &quoteId);
    static QString quoteShareLink(const QString &quoteId);
    static QString quoteFollowUps(const QString &quoteId);
    static QString quoteRecordDeposit(const QString &quoteId);
    static QString quoteDepositRequest(const QString &quoteId);
    static QString quoteDepositRequestPreview(const QString &quoteId);
    // The list these ids come from is discountPresets(), declared further down with the functions
    // that take no argument.
    static QString discountPresetById(const QString &presetId);

    // Orders, invoices, commissions and payment gateways
    static QString orders();
    static QString invoices();
    // Wants the id of the source quote, since the order does not exist yet. invoiceFromOrder()
    // works the same way with the source order's id.
    static QString orderFromQuote(const QString &quoteId);
    static QString orderById(const QString &orderId);
    static QString orderCancel(const QString &orderId);
    static QString orderRecordPayment(const QString &orderId);
    static QString orderExportQuickbooks(const QString &orderId);
    static QString orderRetryQuickbooks(const QString &orderId);
    static QString orderDisableQuickbooks(const QString &orderId);
    static QString orderFulfillment(const QString &orderId);
    // `format` is free text as far as the compiler knows. Pass a word the backend knows as an
    // export format, not a file name or an extension typed by a user.
    static QString orderFulfillmentExport(const QString &orderId, const QString &format);
    static QString orderDeliveries(const QString &orderId);
    static QString deliveryClaims(const QString &orderId, const QString &deliveryId);
    // A claim sits below a delivery, which sits below an order, so code that stores a claim id has
    // to keep the other two ids with it. The claim id alone cannot be turned into a path here.
    static QString deliveryClaimById(
        const QString &orderId, const QString &deliveryId, const QString &claimId);
    static QString deliveryClaimsEmailPreview(const QString &orderId, const QString &deliveryId);
    static QString deliveryClaimsSend(const QString &orderId, const QString &deliveryId);
    static QString invoiceSharePdf(const QString &invoiceId);
    static QString invoiceById(const QString &invoiceId);
    /// `action` is the code's own fixed path below the record ("send", "payment-link").
    static QString invoiceAction(const QString &invoiceId, const QString &action);
    static QString invoiceFromOrder(const QString &orderId);
    static QString paymentById(const QString &paymentId);
    // Treat `action` as in invoiceAction(), as a literal chosen by the code. The promise of
    // encoding covers ids; a "/" or "?" arriving in an action from outside could change which path
    // is requested.
    static QString paymentAction(const QString &paymentId, const QString &action);
    static QString paymentPlans();
    // Installments are listed by plan id but handled one at a time by their own id, in
    // installmentById() and installmentAction(). The plan id is of no use in those two.
    static QString paymentPlanInstallments(const QString &planId);
    static QString installmentById(const QString &installmentId);
    static QString installmentAction(const QString &installmentId, const QString &action);
    static QString commissionById(const QString &commissionId);
    static QString commissionApprove(const QString &commissionId);
    static QString commissionCancel(const QString &commissionId);
    static QString commissionMarkPaid(const QString &commissionId);
    static QString paymentGatewayById(const QString &gatewayId);
    static QString paymentGatewayTest(const QString &gatewayId);
    /// Where a gateway posts its events, under the word it is known by.
    static QString paymentGatewayWebhook(const QString &word);

    // QuickBooks and QuickBooks Payments
    static QString quickBooksCustomerSync(const QString &clientId);
    /// `action` is the code's own fixed path below the client's link ("sync", "import-history").
    static QString clientQuickBooks(const QString &clientId, const QString &action);
    /// `action` is the code's own fixed path below the project's link ("sync", "reconciliation").
    static QString projectQuickBooks(const QString &projectId, const QString &action);
    /// `action` is "approve" or "reject".
    static QString quickBooksPendingChange(const QString &changeId, const QString &action);
    static QString quickBooksRetryExport(const QString &entryId);
    /// `kind` is the code's own fixed path of the mapping list ("customers", "tax-rates").
    static QString quickBooksMappingById(const QString &kind, const QString &mappingId);
    static QString quickBooksBrowse(const QString &entity);
    static QString qbPaymentsClientMethods(const QString &clientId);
    static QString qbPaymentsRefund(const QString &chargeId);
    // Addresses a stored method by its own id, while qbPaymentsClientMethods() lists them by
    // client id. These ids are also distinct from the ones for paymentMethod(), which belongs to
    // another list.
    static QString qbPaymentsMethodById(const QString &methodId);
    static QString qbPaymentsMethodDefault(const QString &methodId);

    // Tasks
    static QString taskById(const QString &taskId);
    /// `action` is the code's own fixed path below the task ("photos", "comments").
    static QString taskAction(const QString &taskId, const QString &action);
    // The list of comments is taskAction(taskId, "comments"). A single comment goes through this
    // function instead of an action like "comments/7", because `action` is meant for fixed text
    // and the id must pass the id checks.
    static QString taskComment(const QString &taskId, const QString &commentId);

    // Activities, their photos, checklist items and internal notes
    /// `action` is the code's own fixed path below the activity ("check-in", "checklist/items").
    static QString activityAction(const QString &activityId, const QString &action);
    static QString activityInternalNote(const QString &activityId, const QString &noteId);
    // The photo id is enough here, with no activity id beside it, and checklistItemToggle()
    // likewise takes the item alone. activityInternalNote() differs in needing both the activity
    // and the note.
    static QString activityPhotoById(const QString &photoId);
    static QString checklistItemToggle(const QString &itemId);
    static QString projectActivityPhotos(const QString &projectId);

    // Daily routes and their stops
    /// `action` is the code's own fixed path below the route ("start", "reorder", "stops").
    static QString dailyRouteById(const QString &routeId);
    // `action` is one fixed string that may hold slashes, so ids do not belong in it;
    // dailyRouteStop() and dailyRouteStopAction() take the stop id separately. projectChecklist()
    // handles the same need with a list in which each element is one segment: {"items", "7"} gives
    // two segments, while {"items/7"} gives the single segment "items%2F7".
    static QString dailyRouteAction(const QString &routeId, const QString &action);
    static QString dailyRouteStop(const QString &routeId, const QString &stopId);
    static QString dailyRouteStopAction(
        const QString &routeId, const QString &stopId, const QString &action);

    // Facilities and reminders
    static QString facilityById(const QString &facilityId);
    // One path serves both directions, unlike the pair clientLock() and clientUnlock(). The path
    // does not say which state is wanted, so check the facility's current state before resending a
    // request whose reply was lost.
    static QString facilityToggleActive(const QString &facilityId);
    static QString facilitySetMain(const QString &facilityId);
    static QString facilityServiceAreas(const QString &facilityId);
    static QString facilityServiceAreaById(const QString &facilityId, const QString &serviceAreaId);
    static QString reminderById(const QString &reminderId);
    static QString reminderCancel(const QString &reminderId);
    // The new time is not an argument and has to be sent in the request.
    static QString reminderReschedule(const QString &reminderId);

    // Catalog, kitchen layout and design time
    static QString catalogItemById(const QString &itemId);
    static QString catalogManufacturerById(const QString &manufacturerId);
    static QString catalogLineById(const QString &lineId);
    static QString catalogLineRates(const QString &lineId);
    static QString catalogLineSwatchImage(const QString &lineId);
    static QString catalogLaborRateById(const QString &laborRateId);
    // `kind` selects the group of catalog records and `entityId` one record in it. The same id
    // under another kind is a different address, so the two values have to be kept together.
    static QString catalogEntityById(const QString &kind, const QString &entityId);
    static QString quoteCatalogPricing(const QString &quoteId);
    // The layout functions are keyed by project id and have no layout id, so these paths cannot
    // tell two layouts of one project apart.
    static QString projectLayout(const QString &projectId);
    // Takes a single project id, so whatever else the copy depends on has to be given in the
    // request.
    static QString projectLayoutCopy(const QString &projectId);
    static QString projectLayoutImportProKitchen(const QString &projectId);
    static QString projectLayoutAiRender(const QString &projectId);
    static QString projectLayoutPresentation(const QString &projectId);
    static QString projectLayoutShare(const QString &projectId);
    static QString projectLayoutShareSend(const QString &projectId);
    static QString projectLayoutMaterialPrices(const QString &projectId);
    static QString projectLayoutCountertopSheet(const QString &projectId);
    static QString projectDesignTime(const QString &projectId);

    // Conversations, notifications, support and changelog
    static QString conversationMessages(const QString &conversationId);
    static QString archiveConversation(const QString &conversationId);
    static QString unarchiveConversation(const QString &conversationId);
    static QString updateGroupConversation(const QString &conversationId);
    // Adding names just the conversation, so the new participant goes in the request.
    // removeGroupParticipant() puts the participant in the path, which means that id is checked
    // and encoded while the one added here is not.
    static QString addGroupParticipant(const QString &conversationId);
    static QString removeGroupParticipant(
        const QString &conversationId, const QString &participantId);
    static QString conversationMarkRead(const QString &conversationId);
    static QString conversationTyping(const QString &conversationId);
    // Project messages are keyed by project id and conversations by conversation id, with separate
    // functions for marking read and for typing in each. A screen showing both kinds must pick the
    // function that matches the id it holds.
    static QString projectMessages(const QString &projectId);
    static QString projectMessagesUnreadCount(const QString &projectId);
    static QString projectMessagesMarkRead(const QString &projectId);
    static QString projectTyping(const QString &projectId);
    static QString notificationById(const QString &notificationId);
    static QString markNotificationAsRead(const QString &notificationId);
    static QString supportTicketById(const QString &ticketId);
    static QString supportTicketMessages(const QString &ticketId);
    static QString supportTicketRate(const QString &ticketId);
    static QString supportTicketReopen(const QString &ticketId);
    static QString supportTicketResolve(const QString &ticketId);
    static QString supportTicketAttachmentDownload(
        const QString &ticketId, const QString &attachmentId);
    static QString supportTicketMessageById(const QString &ticketId, const QString &messageId);
    // Takes the id of the proposed action, not of the chat session; supportChatReset() is the one
    // that takes a session id.
    static QString supportChatActionConfirm(const QString &actionId);
    static QString supportChatActionCancel(const QString &actionId);
    static QString supportChatReset(const QString &sessionId);
    // A single path covers the decision whichever way it goes, so the verdict must be in the
    // request.
    static QString accessRequestDecide(const QString &accessRequestId);
    // `version` serves as the key. Digits, letters, dots and hyphens are left alone by
    // percent-encoding, so "3.1.0" appears in the path unchanged.
    static QString changelogInteractionComment(const QString &version);
    static QString changelogInteractionReaction(const QString &version);

    // Administration, integrations and records of the company's history
    static QString adminCompanyDetail(const QString &companyId);
    static QString adminImpersonate(const QString &userId);
    static QString apiTokenById(const QString &tokenId);
    static QString apiTokenRevoke(const QString &tokenId);
    static QString webhookById(const QString &webhookId);
    static QString webhookRotateSecret(const QString &webhookId);
    static QString webhookTest(const QString &webhookId);
    static QString webhookDeliveries(const QString &webhookId);
    // Takes the id of one delivery from webhookDeliveries(), not the webhook's id. It is unrelated
    // to the deliveries of an order, although both are called `deliveryId`.
    static QString webhookReplay(const QString &deliveryId);
    static QString leadSourceById(const QString &leadSourceId);
    static QString leadSourceSample(const QString &leadSourceId);
    static QString leadSourceRegenerateToken(const QString &leadSourceId);
    static QString widgetBlockById(const QString &blockId);
    static QString emailLogDetail(const QString &emailLogId);
    static QString resendEmailLog(const QString &emailLogId);
    static QString importBatchRevert(const QString &batchId);
    static QString importBatches();
    static QString contactImport();
    static QString contactImportCheckDuplicates();
    static QString visualizerPhotoSessionById(const QString &photoSessionId);
    static QString trashList(const QString &type);
    static QString trashDeleters(const QString &type);
    // `type` must be the one the item was listed under with trashList(), since the item id is read
    // in the context of that type.
    static QString trashRestore(const QString &type, const QString &itemId);

    // Activities, schedule templates, tasks, daily routes, calendar feeds and imports
    static QString emailVerificationStatus();
    static QString emailVerificationRefresh();
    static QString emailVerificationSend();
    static QString installSignOffs();
    static QString discountPresets();
    static QString invoiceDefaults();
    static QString payments();
    static QString paymentMethods();
    static QString paymentMethod(const QString &id);
    static QString paymentMethodsReorder();
    static QString paymentMethodsResetDefaults();
    static QString invoiceStats();
    static QString paymentStats();
    static QString qbPaymentsStatus();
    static QString qbPaymentsGateways();
    static QString qbPaymentsCharge();
    static QString qbPaymentsChargeSaved();
    static QString qbPaymentsCardMethod();
    static QString qbPaymentsCardMethodDirect();
    static QString quickBooksReportsProfitAndLoss();
    static QString quickBooksReportsBalanceSheet();
    static QString quickBooksReportsCashFlow();
    static QString quickBooksReportsFinancialSummary();
    static QString quickBooksAssociateProject();
    static QString quickBooksTaxCodes();
    static QString quickBooksImportTaxCodes();
    static QString quickBooksMappingsTaxCategories();
    static QString quickBooksPaymentMethods();
    static QString quickBooksTaxRates();
    // The mapping functions in this group each name one whole list. A single mapping is reached
    // through quickBooksMappingById(), whose `kind` must name the same list the mapping id was
    // read from.
    static QString quickBooksMappingsCustomers();
    static QString quickBooksMappingsProducts();
    static QString quickBooksMappingsEstimates();
    static QString quickBooksMappingsInvoices();
    static QString quickBooksMappingsPayments();
    static QString quickBooksMappingsPaymentMethods();
    static QString quickBooksMappingsTaxRates();
    static QString quickBooksImportCustomer();
    static QString quickBooksImportInvoice();
    static QString quickBooksImportPaymentMethods();
    static QString quickBooksImportTaxRates();
    static QString quickBooksStatus();
    static QString quickBooksAuthUrl();
    static QString quickBooksDisconnect();
    static QString quickBooksSyncSummary();
    static QString quickBooksSyncAll();
    static QString quickBooksSyncCustomers();
    static QString quickBooksSyncProducts();
    static QString quickBooksImportUpdates();
    static QString quickBooksSyncPreview();
    static QString quickBooksSyncExecute();
    static QString quickBooksSettings();
    static QString quickBooksPendingChanges();
    static QString quickBooksPendingChangesApproveAll();
    static QString quickBooksExportQueue();
    static QString quickBooksBulkExport();
    static QString quickBooksSyncHistory();
    static QString addresses();
    static QString analyticsReports();
    static QString analyticsSalesTax();
    static QString dashboardSummary();
    static QString dashboardSidebarCounters();
    // The ids to delete are not arguments, so the check that refuses empty or "null" ids does not
    // see them. The caller has to validate them, and decide what an empty selection means, before
    // sending; activityBatchReschedule() is in the same position.
    static QString activityBulkDelete();
    static QString activityCalendar();
    static QString activities();
    static QString activitySchedule();
    static QString scheduleTemplates();
    static QString activityBatchReschedule();
    static QString calendarImportParse();
    static QString calendarImportCommit();
    static QString googleCalendarStatus();
    static QString googleCalendarCalendars();
    static QString googleCalendarEvents();
    static QString googleCalendarSyncSettings();
    static QString googleCalendarAuthUrl();
    static QString googleCalendarDisconnect();
    static QString tasks();
    static QString requestedTasks();
    static QString todayTasks();
    static QString taskStats();
    static QString catalogPrice();
    static QString catalogQuickEstimate();
    static QString catalogPriceCompare();
    static QString catalogStarterRates();
    static QString catalogItemImportRows();
    static QString catalogItemPriceListParse();
    static QString catalogItems();
    static QString catalogLines();
    static QString catalogManufacturers();
    static QString catalogLibrary();
    static QString catalogLaborRates();
    static QString catalogMultipliers();
    static QString catalogLibraryActivate();
    static QString catalogLibraryDeactivate();
    static QString catalogStarter();
    // Names no user, so whose account is read depends on the credentials sent with the request.
    // After switching accounts, data fetched earlier from this same path belongs to the previous
    // user.
    static QString authUser();
    static QString authSettings();
    static QString authTestPush();
    static QString authLogin();
    static QString authRegister();
    static QString authSocialLogin();
    static QString authLogout();
    static QString authForgotPassword();
    static QString authResetPassword();
    static QString authChangePassword();
    static QString authProfile();
    static QString authUserType();
    // Concerns the signed-in account and takes no id; the company's counterpart is
    // companyRequestDeletion(), which does. Mixing them up would ask for the deletion of the wrong
    // thing.
    static QString authRequestDeletion();
    static QString authCancelDeletion();
    static QString userPreferencesWeekSchedule();
    static QString userPreferencesKanbanCard();
    static QString userPreferencesProjectTable();
    static QString userPreferencesWorkspaceTabs();
    static QString auditLogs();
    static QString apiTokens();
    static QString apiTokenScopes();
    static QString webhooks();
    static QString webhookEvents();
    static QString accessRequests();
    static QString emailLogs();
    static QString emailLogSend();
    static QString trashSummary();
    static QString smsLogs();
    static QString adminDashboard();
    static QString adminLiveFeed();
    static QString adminCompanies();
    static QString adminUsers();
    static QString visualizerPhotoSessions();
    static QString projectTypes();
    static QString projectTypeReorder();
    static QString projects();
    static QString projectPendingWarnings();
    static QString reminders();
    static QString reminderSummary();
    static QString locationUpdate();
    static QString locationStopSharing();
    static QString teamLocations();
    static QString userPendingInvitations();
    static QString userCompanies();
    static QString userCurrentCompany();
    static QString designTimeReport();
    static QString fulfillmentProjects();
    static QString orderStats();
    static QString geocodingAutocomplete();
    static QString geocodingPlaceDetails();
    static QString geocodingReverse();
    static QString geocodingGeocode();
    static QString geocodingDirections();
    static QString geocodingBusinessSearch();
    static QString clientReviews();
    static QString clientReviewStatistics();
    static QString clientReviewSettings();
    static QString clientReviewTestInvitation();
    static QString globalSearch();
    static QString companyCamStatus();
    static QString companyCamAuthUrl();
    static QString companyCamConnectToken();
    static QString companyCamDisconnect();
    static QString companyCamProjects();
    static QString changelogInteractions();
    static QString workflowEmailTemplates();
    static QString smsTemplates();
    static QString companyContractTemplates();
    static QString installSignOffTemplates();
    /// One template under a template kind's base path, or an action on it (`duplicate`).
    static QString messageTemplate(const QString &base, const QString &templateId);
    // `base` is a path and not an id, so a result such as smsTemplates() fits and a bare template
    // id does not. When there is no template yet, use messageTemplateKindAction() instead of
    // passing an empty `templateId`, which throws.
    static QString messageTemplateAction(
        const QString &base, const QString &templateId, const QString &action);
    /// An action on the kind as a whole (`preview`, `seed-defaults`, `variables`, ...).
    static QString messageTemplateKindAction(const QString &base, const QString &action);
    static QString notifications();
    static QString notificationsMarkAllRead();
    static QString widgetBlocks();
    static QString supportTickets();
    static QString supportChatSession();
    static QString supportChatMessages();
    static QString supportChatAttachments();
    static QString supportChatHumanStart();
    static QString supportChatHumanEnd();
    static QString conversations();
    static QString messagesUnreadCount();
    static QString groupConversations();
    static QString paymentGateways();
    static QString commissions();
    static QString commissionSummary();
    // The settings path is joined to the API's base URL like the others. visualizerWidgetPage()
    // below is not: joined to a base that ends in an API prefix, it would point under that prefix
    // and miss the public page.
    static QString visualizerSettings();
    /// The visualizer's public page, at the backend's origin rather than under the API.
    static QString visualizerWidgetPage();
    static QString permissionsCatalog();
    static QString companySubdomainCheck();
    static QString companies();
    static QString facilities();
    static QString facilityConsolidatedReport();
    static QString departments();
    static QString leadSources();
    static QString csvImportPreview();
    static QString csvImportMappings();
    static QString csvImportAuto();
    static QString csvImportClients();
    static QString csvImportQuotes();
    static QString csvImportProjects();
    static QString csvImportJson();
    static QString csvImportTemplate();
    static QString accounts();
    static QString accountTypes();
    static QString accountGroupingSuggestions();
    static QString accountGroupClients();
    static QString clients();
    static QString clientFilterOptions();
    static QString dailyRoutes();
    static QString calendarFeed();
    static QString activityById(const QString &activityId);
    // Refers to schedule templates, listed by scheduleTemplates(). Message templates have ids of
    // their own and go through messageTemplate() with a base path.
    static QString scheduleTemplateById(const QString &templateId);
    static QString dailyRouteAvailableActivities();
    static QString dailyRouteSummary();
    static QString dailyRouteAutoPlan();

    // Quotes, orders, fulfillment and discount presets
    static QString projectSendPaymentLink(const QString &projectId);

    // Conversations, notifications, support, changelog, widgets and company message settings
    static QString emailTemplateWrapper(const QString &companyId);
    // These functions take the company id even where they act on one template, so which template
    // is previewed or reset must be stated in the request.
    static QString emailTemplatePreview(const QString &companyId);
    static QString emailTemplateReset(const QString &companyId);
    static QString emailTemplateLogoUpload(const QString &companyId);
    static QString emailTemplateLogo(const QString &companyId);
    static QString emailTemplateTest(const QString &companyId);
    static QString emailTemplateSmtp(const QString &companyId);
    static QString emailTemplateSmtpTest(const QString &companyId);
    static QString smsTest(const QString &companyId);
    static QString smsSandboxRequestVerification(const QString &companyId);
    // Neither the phone number nor the code is an argument, so both requests of the verification
    // carry their details outside the path. Keep the company id the same in both steps, as it is
    // the one thing these paths share.
    static QString smsSandboxConfirmVerification(const QString &companyId);
    static QString smsSandboxVerifiedNumbers(const QString &companyId);
};
