/*
 * Names the backend's messaging operations as constant rows, so that a data source asks a row for
 * its path instead of spelling it out. The data sources choose the HTTP verb and build the body
 * themselves, which lets one row serve several requests. Company-wide rows such as
 * emailTemplateWrapper get the company id in path(), while notifications is asked for its path
 * without arguments. The rows are extern, so including this header makes no copies of them.
 */
#pragma once

#include "core/network/api_row.h"

#include "data/datasources/messaging/message_template_rows.h"

/// The backend operations of conversations, notifications, support, message templates and the
/// company's mail and SMS settings.
namespace messagingapi {

// SettingsDataSource gets this path from the ApiConstants function of the same name, both to read
// the settings and to save them.
extern const ApiRow emailTemplateSettings;
extern const ApiRow smsSettings;
extern const ApiRow chatWidgetSettings;
extern const ApiRow conversationMessages;
extern const ApiRow archiveConversation;
extern const ApiRow unarchiveConversation;
extern const ApiRow updateGroupConversation;
extern const ApiRow addGroupParticipant;
extern const ApiRow removeGroupParticipant;
extern const ApiRow conversationMarkRead;
extern const ApiRow conversationTyping;
extern const ApiRow projectMessages;
extern const ApiRow projectMessagesUnreadCount;
extern const ApiRow projectMessagesMarkRead;
extern const ApiRow projectTyping;
extern const ApiRow notificationById;
extern const ApiRow markNotificationAsRead;
extern const ApiRow supportTicketById;
extern const ApiRow supportTicketMessages;
extern const ApiRow supportTicketRate;
extern const ApiRow supportTicketReopen;
extern const ApiRow supportTicketResolve;
extern const ApiRow supportTicketAttachmentDownload;
extern const ApiRow supportTicketMessageById;
extern const ApiRow supportChatActionConfirm;
extern const ApiRow supportChatActionCancel;
extern const ApiRow supportChatReset;
extern const ApiRow changelogInteractionComment;
extern const ApiRow changelogInteractionReaction;
extern const ApiRow widgetBlockById;
extern const ApiRow changelogInteractions;
extern const ApiRow notifications;
extern const ApiRow notificationsMarkAllRead;
extern const ApiRow widgetBlocks;
extern const ApiRow supportTickets;
extern const ApiRow supportChatSession;
extern const ApiRow supportChatMessages;
extern const ApiRow supportChatAttachments;
extern const ApiRow supportChatHumanStart;
extern const ApiRow supportChatHumanEnd;
extern const ApiRow conversations;
extern const ApiRow messagesUnreadCount;
extern const ApiRow groupConversations;
extern const ApiRow emailTemplateWrapper;
extern const ApiRow emailTemplatePreview;
extern const ApiRow emailTemplateReset;
// Takes the new logo by POST; removing the logo goes through emailTemplateLogo.
extern const ApiRow emailTemplateLogoUpload;
extern const ApiRow emailTemplateLogo;
extern const ApiRow emailTemplateTest;
// Serves two verbs: PUT saves the mail server settings and DELETE drops them.
extern const ApiRow emailTemplateSmtp;
extern const ApiRow emailTemplateSmtpTest;
extern const ApiRow smsTest;
extern const ApiRow smsSandboxRequestVerification;
extern const ApiRow smsSandboxConfirmVerification;
// Used with DELETE, where the number to remove travels in the body and not in the path.
extern const ApiRow smsSandboxVerifiedNumbers;

/// The templates of each kind, alike in their paths.
extern const MessageTemplateRows workflowEmailTemplates;
extern const MessageTemplateRows smsTemplates;
extern const MessageTemplateRows contractTemplates;
extern const MessageTemplateRows installSignOffTemplates;

} // namespace messagingapi
