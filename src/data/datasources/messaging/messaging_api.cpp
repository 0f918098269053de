/*
 * Defines the endpoint rows for conversations, project chats, notifications, support, the
 * changelog, widget blocks, and the e-mail, SMS and chat widget settings of a company. A row holds
 * the methods an endpoint takes, its path pattern and, where a write changes something, the
 * resource changed. Rows that only allow GET name no resource. The template kinds get their rows
 * from a shared builder, and the registration at the end enters every row in the "messaging" table
 * by address.
 */
#include "data/datasources/messaging/messaging_api.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"

using namespace Qt::StringLiterals;

namespace res = backendresource;

namespace messagingapi {

// The settings count as part of the company, so a PUT changes the company resource; the same holds
// for the SMS and chat widget settings.
const ApiRow emailTemplateSettings { { "GET", "PUT" },
    u"/companies/{companyId}/settings/email-template"_s, { res::company } };
const ApiRow smsSettings { { "GET", "PUT" }, u"/companies/{companyId}/settings/sms"_s,
    { res::company } };
const ApiRow chatWidgetSettings { { "GET", "PUT" },
    u"/companies/{companyId}/settings/chat-widget"_s, { res::company } };
// One row serves both reading a thread and sending to it. A sent message changes the
// conversations, since a conversation carries its latest message.
const ApiRow conversationMessages { { "GET", "POST" },
    u"/conversations/{conversationId}/messages"_s, { res::conversations } };
// Archiving and unarchiving are two endpoints rather than a flag in a body. Both change the
// conversations, whose list is filtered by the archived state.
const ApiRow archiveConversation { { "POST" }, u"/conversations/{conversationId}/archive"_s,
    { res::conversations } };
const ApiRow unarchiveConversation { { "POST" }, u"/conversations/{conversationId}/unarchive"_s,
    { res::conversations } };
// Acts on an existing group, named by its id: "/conversations/42/group". Starting a group goes to
// `groupConversations` instead.
const ApiRow updateGroupConversation { { "POST" }, u"/conversations/{conversationId}/group"_s,
    { res::conversations } };
// The path names only the conversation, so the participant to add has to travel in the request;
// the removal row below has the participant in its path.
const ApiRow addGroupParticipant { { "POST" }, u"/conversations/{conversationId}/participants"_s,
    { res::conversations } };
// Needs two values, the conversation and the participant.
const ApiRow removeGroupParticipant { { "DELETE" },
    u"/conversations/{conversationId}/participants/{participantId}"_s, { res::conversations } };
// No message changes here, but the conversations do, so the row names them.
const ApiRow conversationMarkRead { { "POST" }, u"/conversations/{conversationId}/mark-read"_s,
    { res::conversations } };
// Names no resource: a typing signal is sent often and alters no conversation, so it must not
// count as a change to them.
const ApiRow conversationTyping { { "GET", "POST" }, u"/conversations/{conversationId}/typing"_s };
// Project chats share the `conversations` resource with ordinary threads, so a message sent to a
// project counts as a change to both kinds of chat.
const ApiRow projectMessages { { "GET", "POST" }, u"/projects/{projectId}/messages"_s,
    { res::conversations } };
const ApiRow projectMessagesUnreadCount { { "GET" },
    u"/projects/{projectId}/messages/unread-count"_s };
const ApiRow projectMessagesMarkRead { { "POST" }, u"/projects/{projectId}/messages/mark-read"_s,
    { res::conversations } };
// Without a resource for the same reason as `conversationTyping`.
const ApiRow projectTyping { { "GET", "POST" }, u"/projects/{projectId}/typing"_s };
const ApiRow notificationById { { "DELETE" }, u"/notifications/{notificationId}"_s,
    { res::notifications } };
// Marks a single notification; `notificationsMarkAllRead` has no id and covers them all. Both
// change the notifications.
const ApiRow markNotificationAsRead { { "PUT" }, u"/notifications/{notificationId}/read"_s,
    { res::notifications } };
// Read only. Changes to a ticket go through the rows for its messages, rating, reopening and
// resolving, which name the tickets as changed.
const ApiRow supportTicketById { { "GET" }, u"/support/tickets/{ticketId}"_s };
// Takes POST only, so this row cannot be used to read a ticket's messages.
const ApiRow supportTicketMessages { { "POST" }, u"/support/tickets/{ticketId}/messages"_s,
    { res::supportTickets } };
const ApiRow supportTicketRate { { "POST" }, u"/support/tickets/{ticketId}/rate"_s,
    { res::supportTickets } };
const ApiRow supportTicketReopen { { "POST" }, u"/support/tickets/{ticketId}/reopen"_s,
    { res::supportTickets } };
const ApiRow supportTicketResolve { { "POST" }, u"/support/tickets/{ticketId}/resolve"_s,
    { res::supportTickets } };
// Needs both the ticket and the attachment id; as a read it names no resource.
const ApiRow supportTicketAttachmentDownload { { "GET" },
    u"/support/tickets/{ticketId}/attachments/{attachmentId}/download"_s };
// The ticket id is needed besides the message id, and deleting a message counts as a change to the
// tickets.
const ApiRow supportTicketMessageById { { "DELETE" },
    u"/support/tickets/{ticketId}/messages/{messageId}"_s, { res::supportTickets } };
// Confirm and cancel address an action by its own id, without the chat session, and name no
// changed resource.
const ApiRow supportChatActionConfirm { { "POST" }, u"/support/chat/actions/{actionId}/confirm"_s };
const ApiRow supportChatActionCancel { { "POST" }, u"/support/chat/actions/{actionId}/cancel"_s };
const ApiRow supportChatReset { { "POST" }, u"/support/chat/sessions/{sessionId}/reset"_s };
// The key in the path is a changelog version, not the id of an interaction. Comment and reaction
// have separate endpoints, so one can be set without sending the other.
const ApiRow changelogInteractionComment { { "PUT" },
    u"/changelog/interactions/{version}/comment"_s };
const ApiRow changelogInteractionReaction { { "PUT" },
    u"/changelog/interactions/{version}/reaction"_s };
const ApiRow widgetBlockById { { "DELETE" }, u"/widget-blocks/{blockId}"_s, { res::widgetBlocks } };
const ApiRow changelogInteractions { { "GET" }, u"/changelog/interactions"_s };
const ApiRow notifications { { "GET" }, u"/notifications"_s };
// Has the same shape as `notificationById` with "read-all" in the id's place; the methods, PUT
// here and DELETE there, keep the two apart.
const ApiRow notificationsMarkAllRead { { "PUT" }, u"/notifications/read-all"_s,
    { res::notifications } };
const ApiRow widgetBlocks { { "GET", "POST" }, u"/widget-blocks"_s, { res::widgetBlocks } };
// Lists tickets and opens new ones; opening one changes the same resource as the ticket actions
// above.
const ApiRow supportTickets { { "GET", "POST" }, u"/support/tickets"_s, { res::supportTickets } };
const ApiRow supportChatSession { { "GET" }, u"/support/chat/session"_s };
// Unlike a ticket message, a POST here names no changed resource; that holds for all the support
// chat rows.
const ApiRow supportChatMessages { { "GET", "POST" }, u"/support/chat/messages"_s };
const ApiRow supportChatAttachments { { "POST" }, u"/support/chat/attachments"_s };
const ApiRow supportChatHumanStart { { "POST" }, u"/support/chat/human/start"_s };
const ApiRow supportChatHumanEnd { { "POST" }, u"/support/chat/human/end"_s };
// GET lists the conversations and POST starts one. Group conversations are started through a row
// of their own.
const ApiRow conversations { { "GET", "POST" }, u"/conversations"_s, { res::conversations } };
// Lies under "/messages", not "/conversations", and has no id; the count for one project is a
// separate row.
const ApiRow messagesUnreadCount { { "GET" }, u"/messages/unread-count"_s };
// The literal "group" stands where the other rows have a conversation id.
const ApiRow groupConversations { { "POST" }, u"/conversations/group"_s, { res::conversations } };
const ApiRow emailTemplateWrapper { { "GET" },
    u"/companies/{companyId}/settings/email-template/wrapper"_s };
// A POST that changes nothing, hence no resource, in contrast to the reset below.
const ApiRow emailTemplatePreview { { "POST" },
    u"/companies/{companyId}/settings/email-template/preview"_s };
const ApiRow emailTemplateReset { { "POST" },
    u"/companies/{companyId}/settings/email-template/reset"_s, { res::company } };
const ApiRow emailTemplateLogoUpload { { "POST" },
    u"/companies/{companyId}/settings/email-template/upload-logo"_s, { res::company } };
const ApiRow emailTemplateLogo { { "DELETE" },
    u"/companies/{companyId}/settings/email-template/logo"_s, { res::company } };
// Changes the e-mail logs rather than the company: a test message is sent, while the settings stay
// as they are.
const ApiRow emailTemplateTest { { "POST" },
    u"/companies/{companyId}/settings/email-template/send-test"_s, { res::emailLogs } };
// Has no GET, so the row can write or remove the SMTP settings but not read them.
const ApiRow emailTemplateSmtp { { "PUT", "DELETE" },
    u"/companies/{companyId}/settings/email-template/smtp"_s, { res::company } };
const ApiRow emailTemplateSmtpTest { { "POST" },
    u"/companies/{companyId}/settings/email-template/smtp/test"_s };
const ApiRow smsTest { { "POST" }, u"/companies/{companyId}/settings/sms/send-test"_s,
    { res::company } };
const ApiRow smsSandboxRequestVerification { { "POST" },
    u"/companies/{companyId}/settings/sms/sandbox/request-verification"_s, { res::company } };
const ApiRow smsSandboxConfirmVerification { { "POST" },
    u"/companies/{companyId}/settings/sms/sandbox/confirm-verification"_s, { res::company } };
// The path has no place for a number, so the request itself must say which one is meant.
const ApiRow smsSandboxVerifiedNumbers { { "DELETE" },
    u"/companies/{companyId}/settings/sms/sandbox/verified-numbers"_s, { res::company } };

// The only kind with both offers, so all nine of its rows have a method.
const MessageTemplateRows workflowEmailTemplates
    = messageTemplateRows(u"/workflow-email-templates"_s, res::workflowEmailTemplates,
        { .mailed = true, .defaults = true });
// `mailed` stays false, so the `send` row keeps its path but has an empty method list.
const MessageTemplateRows smsTemplates
    = messageTemplateRows(u"/sms-templates"_s, res::smsTemplates, { .defaults = true });
// Empty offers leave `send`, `seedDefaults` and `restoreDefaults` without a method; the sign-off
// kind below is built the same way.
const MessageTemplateRows contractTemplates
    = messageTemplateRows(u"/contract-templates"_s, res::contractTemplates, {});
const MessageTemplateRows installSignOffTemplates
    = messageTemplateRows(u"/install-sign-off-templates"_s, res::installSignOffTemplates, {});

} // namespace messagingapi

namespace {

// Stands after the rows because objects of one source file are initialised in the order of their
// definition, so each row is built before the table takes its address. The list is kept by hand: a
// new row has to be added here as well, and a new template kind needs all nine of its rows listed
// one by one, including those without a method.
const ApiTableRegistration kMessagingApiTable(u"messaging"_s,
    { &messagingapi::emailTemplateSettings, &messagingapi::smsSettings,
        &messagingapi::chatWidgetSettings, &messagingapi::conversationMessages,
        &messagingapi::archiveConversation, &messagingapi::unarchiveConversation,
        &messagingapi::updateGroupConversation, &messagingapi::addGroupParticipant,
        &messagingapi::removeGroupParticipant, &messagingapi::conversationMarkRead,
        &messagingapi::conversationTyping, &messagingapi::projectMessages,
        &messagingapi::projectMessagesUnreadCount, &messagingapi::projectMessagesMarkRead,
        &messagingapi::projectTyping, &messagingapi::notificationById,
        &messagingapi::markNotificationAsRead, &messagingapi::supportTicketById,
        &messagingapi::supportTicketMessages, &messagingapi::supportTicketRate,
        &messagingapi::supportTicketReopen, &messagingapi::supportTicketResolve,
        &messagingapi::supportTicketAttachmentDownload, &messagingapi::supportTicketMessageById,
        &messagingapi::supportChatActionConfirm, &messagingapi::supportChatActionCancel,
        &messagingapi::supportChatReset, &messagingapi::changelogInteractionComment,
        &messagingapi::changelogInteractionReaction, &messagingapi::widgetBlockById,
        &messagingapi::changelogInteractions, &messagingapi::notifications,
        &messagingapi::notificationsMarkAllRead, &messagingapi::widgetBlocks,
        &messagingapi::supportTickets, &messagingapi::supportChatSession,
        &messagingapi::supportChatMessages, &messagingapi::supportChatAttachments,
        &messagingapi::supportChatHumanStart, &messagingapi::supportChatHumanEnd,
        &messagingapi::conversations, &messagingapi::messagesUnreadCount,
        &messagingapi::groupConversations, &messagingapi::emailTemplateWrapper,
        &messagingapi::emailTemplatePreview, &messagingapi::emailTemplateReset,
        &messagingapi::emailTemplateLogoUpload, &messagingapi::emailTemplateLogo,
        &messagingapi::emailTemplateTest, &messagingapi::emailTemplateSmtp,
        &messagingapi::emailTemplateSmtpTest, &messagingapi::smsTest,
        &messagingapi::smsSandboxRequestVerification, &messagingapi::smsSandboxConfirmVerification,
        &messagingapi::smsSandboxVerifiedNumbers, &messagingapi::workflowEmailTemplates.list,
        &messagingapi::workflowEmailTemplates.byId, &messagingapi::workflowEmailTemplates.duplicate,
        &messagingapi::workflowEmailTemplates.send, &messagingapi::workflowEmailTemplates.preview,
        &messagingapi::workflowEmailTemplates.seedDefaults,
        &messagingapi::workflowEmailTemplates.restoreDefaults,
        &messagingapi::workflowEmailTemplates.variables,
        &messagingapi::workflowEmailTemplates.triggerEvents, &messagingapi::smsTemplates.list,
        &messagingapi::smsTemplates.byId, &messagingapi::smsTemplates.duplicate,
        &messagingapi::smsTemplates.send, &messagingapi::smsTemplates.preview,
        &messagingapi::smsTemplates.seedDefaults, &messagingapi::smsTemplates.restoreDefaults,
        &messagingapi::smsTemplates.variables, &messagingapi::smsTemplates.triggerEvents,
        &messagingapi::contractTemplates.list, &messagingapi::contractTemplates.byId,
        &messagingapi::contractTemplates.duplicate, &messagingapi::contractTemplates.send,
        &messagingapi::contractTemplates.preview, &messagingapi::contractTemplates.seedDefaults,
        &messagingapi::contractTemplates.restoreDefaults,
        &messagingapi::contractTemplates.variables, &messagingapi::contractTemplates.triggerEvents,
        &messagingapi::installSignOffTemplates.list, &messagingapi::installSignOffTemplates.byId,
        &messagingapi::installSignOffTemplates.duplicate,
        &messagingapi::installSignOffTemplates.send, &messagingapi::installSignOffTemplates.preview,
        &messagingapi::installSignOffTemplates.seedDefaults,
        &messagingapi::installSignOffTemplates.restoreDefaults,
        &messagingapi::installSignOffTemplates.variables,
        &messagingapi::installSignOffTemplates.triggerEvents });

} // namespace
