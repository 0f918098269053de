/*
 * Carries the messaging traffic with the backend, for conversations and for the message threads of
 * projects: listing, unread counts, read marks, typing indicators, sending, and managing groups.
 * Helpers at the top shape bodies and forms and read conversations, which are normalised before
 * they become models. The four send methods differ in path and body and meet in postMessage().
 * Typing calls have their own pair of helpers, which bypass apiCall and absorb HTTP failures, so
 * that a lost indicator does not disturb the caller. The other requests run inside apiCall.
 */
#include "data/datasources/messaging/message_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/debug_log.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/form_files.h"
#include "data/datasources/messaging/message_reply_normalizer.h"
#include "data/datasources/messaging/messaging_api.h"
#include "data/wire/reply_shapes.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Looks the type up in kConversationTypeNames, so a new type needs its name there before it can be
// filtered by or sent.
QString conversationTypeName(ConversationType type)
{
    return QString::fromLatin1(jsonio::wireName(kConversationTypeNames, type));
}

// The kind as a filter: the project kind is never sent as one.
void addTypeFilter(http::Query &query, const std::optional<ConversationType> &type)
{
    // No type and the project type both leave the filter out, so a caller asking for project
    // conversations gets a request that is not narrowed by type.
    if (type && *type != ConversationType::Project)
        query.append({ u"type"_s, conversationTypeName(*type) });
}

// Accepts the `conversation` member under `data` or directly in the body; the calls that start,
// archive or change a conversation all read their reply here.
Conversation conversationOf(const Json &reply)
{
    const Json &conversation = replyshape::member(replyshape::dataOrBody(reply), "conversation");
    return Conversation::fromJson(messagereplies::normalizeConversation(conversation));
}

// Logs the position and the raw element, then throws again: one element that cannot be read fails
// the whole list instead of being skipped.
Conversation readListedConversation(const Json &element, qsizetype index)
{
    try {
        return Conversation::fromJson(messagereplies::normalizeConversation(element));
    } catch (const std::exception &failure) {
        debugLog(u"❌ Error parsing conversation %1: %2"_s.arg(index).arg(
            QString::fromUtf8(failure.what())));
        debugLog(u"📧 Raw data: "_s + jsonio::textForm(element));
        throw;
    }
}

// A user id as the backend wants it in a body: a number when the text is a decimal integer.
Json userIdValue(const QString &id)
{
    static const QRegularExpression kDecimal(u"^-?[0-9]+$"_s);
    bool parsed = false;
    const qint64 number = id.toLongLong(&parsed, 10);
    // Both tests are needed. The conversion alone would take "+42" or " 42 ", which the pattern
    // turns down, and the pattern alone would take a number too large for 64 bits. So "42" is sent
    // as 42, while "+42", "a7" and "99999999999999999999" stay text.
    if (parsed && kDecimal.match(id).hasMatch())
        return number;
    return id;
}

// The fields go first, then the file, which is read before anything is sent.
http::FormData mediaForm(const OutgoingMedia &media, bool project)
{
    http::FormFile file = readFormFile(media.filePath);
    http::FormData form;
    form.addField(u"type"_s, media.type);
    // An empty caption is treated like none, so the field is not sent for it.
    if (media.content && !media.content->isEmpty())
        form.addField(u"content"_s, *media.content);
    if (media.durationSeconds)
        form.addField(u"duration"_s, QString::number(*media.durationSeconds));
    // Only project threads tell internal from client messages; for a plain conversation the flag
    // is ignored even if it is set. A form carries text, hence "1" and "0".
    if (project && media.isInternal)
        form.addField(u"is_internal"_s, *media.isInternal ? u"1"_s : u"0"_s);
    form.addFile(u"media"_s, std::move(file));
    return form;
}

// Has no place for `isInternal`, which only the project body sends. Optional keys are left out,
// not sent as null.
Json conversationMessageBody(const OutgoingMessage &message)
{
    Json body = Json::object();
    body["content"] = message.content;
    if (message.repliedToId)
        body["replied_to_id"] = *message.repliedToId;
    // An empty list of mentions adds no key.
    if (!message.mentionedUserIds.isEmpty())
        body["mentioned_user_ids"] = jsonio::write(message.mentionedUserIds);
    return body;
}

Json projectMessageBody(const OutgoingMessage &message)
{
    Json body = Json::object();
    body["content"] = message.content;
    if (!message.mentionedUserIds.isEmpty())
        body["mentioned_user_ids"] = jsonio::write(message.mentionedUserIds);
    // Sent as a JSON boolean, unlike the "1" or "0" of the media form, and only when the caller
    // has set it either way.
    if (message.isInternal)
        body["is_internal"] = *message.isInternal;
    if (message.repliedToId)
        body["replied_to_id"] = *message.repliedToId;
    return body;
}

// The avatar's name is what follows the last "/"; only a PNG is not sent as a JPEG.
http::FormFile avatarFile(const QString &path)
{
    http::FormFile file = readFormFile(path);
    // Without a "/" lastIndexOf gives -1, so the cut starts at 0 and keeps the whole text. The
    // same holds for a name without a dot. "/tmp/me.PNG" gives the name "me.PNG", the extension
    // "png" and the type image/png.
    file.fileName = path.mid(path.lastIndexOf(u'/') + 1);
    const QString extension = file.fileName.mid(file.fileName.lastIndexOf(u'.') + 1).toLower();
    file.contentType = extension == u"png"_s ? "image/png" : "image/jpeg";
    return file;
}

} // namespace

MessageDataSource::MessageDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<Conversation>> MessageDataSource::getConversations(ConversationFilter filter)
{
    auto call = apiCall([&]() -> QCoro::Task<QList<Conversation>> {
        http::Query query;
        addTypeFilter(query, filter.type);
        // Sent only when archived conversations are wanted; otherwise the key is absent, not "0".
        if (filter.archived)
            query.append({ u"archived"_s, u"1"_s });
        if (filter.projectMessageChannel)
            query.append({ u"project_message_channel"_s, *filter.projectMessageChannel });
        auto fetching = _client->get(messagingapi::conversations.path(), query);
        const http::Response response = co_await std::move(fetching);
        QList<Conversation> conversations;
        // Refers into `response`, which therefore has to stay in scope until the loop is done.
        const Json &list = replyshape::dataList(response.data);
        for (qsizetype index = 0; index < qsizetype(list.size()); ++index)
            conversations.append(readListedConversation(list.at(index), index));
        co_return conversations;
    });
    co_return co_await std::move(call);
}

QCoro::Task<qint64> MessageDataSource::getUnreadCount(std::optional<ConversationType> type)
{
    auto call = apiCall([&]() -> QCoro::Task<qint64> {
        http::Query query;
        addTypeFilter(query, type);
        auto fetching = _client->get(messagingapi::messagesUnreadCount.path(), query);
        const http::Response response = co_await std::move(fetching);
        // A reply without a count is read as 0 unread messages.
        co_return jsonio::readStrictIntOr(replyshape::dataOrBody(response.data), "count", 0);
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectUnreadCounts> MessageDataSource::getProjectUnreadCount(QString projectId)
{
    auto call = apiCall([&]() -> QCoro::Task<ProjectUnreadCounts> {
        const QString path = messagingapi::projectMessagesUnreadCount.path(projectId);
        const http::Response response = co_await _client->get(path);
        const Json &counts = replyshape::dataOrBody(response.data);
        // The three numbers are read independently, each with 0 as its fallback; the total is
        // taken from the backend and not summed from the other two.
        co_return ProjectUnreadCounts {
            .total = jsonio::readStrictIntOr(counts, "count", 0),
            .team = jsonio::readStrictIntOr(counts, "team_count", 0),
            .client = jsonio::readStrictIntOr(counts, "client_count", 0),
        };
    });
    co_return co_await std::move(call);
}

QCoro::Task<MessageListReply> MessageDataSource::getMessages(QString conversationId)
{
    auto call = apiCall([&]() -> QCoro::Task<MessageListReply> {
        const QString path = ApiConstants::conversationMessages(conversationId);
        // Passes the shared response straight into MessageListReply; no message is parsed or
        // normalised in this method.
        co_return MessageListReply(co_await _client->getShared(path));
    });
    co_return co_await std::move(call);
}

QCoro::Task<MessageListReply> MessageDataSource::getProjectMessages(
    QString projectId, bool internal)
{
    auto call = apiCall([&]() -> QCoro::Task<MessageListReply> {
        const QString path = messagingapi::projectMessages.path(projectId);
        // The flag is sent for both values, so a request asks either for the internal thread or
        // for the client one.
        const http::Query query { { u"is_internal"_s, internal ? u"1"_s : u"0"_s } };
        co_return MessageListReply(co_await _client->getShared(path, query));
    });
    co_return co_await std::move(call);
}

QCoro::Task<> MessageDataSource::markConversationAsRead(QString conversationId)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = messagingapi::conversationMarkRead.path(conversationId);
        co_await _client->post(path);
        // Reached only when the post has not thrown, so the line stands for a request that went
        // through.
        debugLog(u"✅ Conversa "_s + conversationId + u" marcada como lida"_s);
    });
    co_await std::move(call);
}

QCoro::Task<> MessageDataSource::markProjectAsRead(QString projectId, bool internal)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = messagingapi::projectMessagesMarkRead.path(projectId);
        Json body = Json::object();
        // Marks just one of the two threads of the project, the internal or the client one, as
        // read.
        body["is_internal"] = internal;
        co_await _client->post(path, body);
        debugLog(u"✅ Projeto "_s + projectId + u" marcado como lido"_s);
    });
    co_await std::move(call);
}

// Uses the plain shape of the reply, with `is_typing` and `user_name` side by side; the project
// variant below reads a list of users instead.
QCoro::Task<TypingState> MessageDataSource::getTypingStatus(QString conversationId)
{
    const QString path = messagingapi::conversationTyping.path(conversationId);
    auto pending = readTyping(path, u"Error getting typing status: "_s, false);
    co_return co_await std::move(pending);
}

QCoro::Task<TypingState> MessageDataSource::getProjectTypingStatus(QString projectId)
{
    const QString path = messagingapi::projectTyping.path(projectId);
    auto pending = readTyping(path, u"Error getting project typing status: "_s, true);
    co_return co_await std::move(pending);
}

// Serves both typing routes. When the request fails with an http::Failure, it logs `failureLine`
// with the message and answers a default TypingState. The reading of the reply lies outside the
// try block, so a malformed body is still raised to the caller.
QCoro::Task<TypingState> MessageDataSource::readTyping(
    QString path, QString failureLine, bool projectShape)
{
    // Declared before the try block because `status`, `users` and `first` refer into it further
    // down.
    http::Response response;
    try {
        response = co_await _client->get(path);
    } catch (const http::Failure &failure) {
        debugLog(failureLine + failure.message());
        co_return TypingState {};
    }
    const Json &status = replyshape::dataOrBody(response.data);
    // Null both for a plain conversation and for a project reply without the list; the checks
    // below then fall through to the `is_typing` flag.
    const Json *users = projectShape ? jsonio::find(status, "typing_users") : nullptr;
    if (users && !users->is_array())
        jsonio::failType("typing_users", "a list");
    // Someone in the list is enough to count as typing, whatever `is_typing` says, and only the
    // first user is named. `{"typing_users": [{"name": "A"}, {"name": "B"}]}` gives typing with
    // the name "A".
    if (users && !users->empty()) {
        const Json &first = jsonio::requireObject(users->front(), "typing user");
        co_return TypingState { .isTyping = true,
            .userName = jsonio::readOptionalString(first, "name") };
    }
    // A project reply with an empty list ends here as well: `{"typing_users": [], "is_typing":
    // true}` gives typing without a name, since project replies name users only in the list.
    co_return TypingState {
        .isTyping = jsonio::readBoolOr(status, "is_typing", false),
        .userName = projectShape ? std::nullopt : jsonio::readOptionalString(status, "user_name"),
    };
}

QCoro::Task<> MessageDataSource::sendTypingStatus(QString conversationId)
{
    const QString path = messagingapi::conversationTyping.path(conversationId);
    co_await sendTyping(path);
}

QCoro::Task<> MessageDataSource::sendProjectTypingStatus(QString projectId)
{
    const QString path = messagingapi::projectTyping.path(projectId);
    co_await sendTyping(path);
}

// Common end of both typing signals. Only http::Failure is swallowed; other exceptions still reach
// the caller.
QCoro::Task<> MessageDataSource::sendTyping(QString path)
{
    try {
        co_await _client->post(path);
    } catch (const http::Failure &) {
        // An indicator that does not arrive is replaced by the next one a moment later.
        co_return;
    }
}

QCoro::Task<Message> MessageDataSource::sendMessage(QString conversationId, OutgoingMessage message)
{
    const QString path = ApiConstants::conversationMessages(conversationId);
    http::Body body = conversationMessageBody(message);
    // The idempotency key travels beside the body, as postMessage() puts it in a header and not in
    // the JSON.
    co_return co_await postMessage(path, std::move(body), message.idempotencyKey);
}

QCoro::Task<Message> MessageDataSource::sendMediaMessage(
    QString conversationId, OutgoingMedia media)
{
    const QString path = ApiConstants::conversationMessages(conversationId);
    // Builds the form, and so reads the file, before postMessage() is entered; a file that cannot
    // be read therefore fails outside apiCall, with no request made.
    http::Body form = mediaForm(media, false);
    co_return co_await postMessage(path, std::move(form), media.idempotencyKey);
}

QCoro::Task<Message> MessageDataSource::sendProjectMessage(
    QString projectId, OutgoingMessage message)
{
    const QString path = messagingapi::projectMessages.path(projectId);
    // Takes the project form of the body, the one that can carry the internal flag.
    http::Body body = projectMessageBody(message);
    co_return co_await postMessage(path, std::move(body), message.idempotencyKey);
}

QCoro::Task<Message> MessageDataSource::sendProjectMediaMessage(
    QString projectId, OutgoingMedia media)
{
    const QString path = messagingapi::projectMessages.path(projectId);
    // True lets the form include `is_internal`; sendMediaMessage() passes false.
    http::Body form = mediaForm(media, true);
    co_return co_await postMessage(path, std::move(form), media.idempotencyKey);
}

// Posts a ready body, JSON or form, and reads the created message from the reply. The key comes
// from the caller, so a caller that repeats a send has to pass the same key again for the backend
// to be able to recognise it as the same message.
QCoro::Task<Message> MessageDataSource::postMessage(
    QString path, http::Body body, QByteArray idempotencyKey)
{
    auto call = apiCall([&]() -> QCoro::Task<Message> {
        http::RequestOptions options;
        // An empty key means that no header is sent at all.
        if (!idempotencyKey.isEmpty())
            options.headers.set("Idempotency-Key", idempotencyKey);
        // The body is moved out here, so the lambda is good for one run only; a second run could
        // post an emptied body.
        auto posting = _client->post(path, std::move(body), {}, options);
        const http::Response response = co_await std::move(posting);
        // Makes sure of an object before extractMessageData looks for the message in it. `message`
        // may refer into `response`, so it is read before the lambda returns.
        jsonio::requireObject(response.data, "reply body");
        const Json &message = messagereplies::extractMessageData(response.data);
        co_return Message::fromJson(messagereplies::normalizeMessage(message));
    });
    co_return co_await std::move(call);
}

// Opens a conversation with its first message. The user and the company are optional and left out
// when not given. The type is always sent, the project type included, unlike in the list filter.
QCoro::Task<Conversation> MessageDataSource::startConversation(QString message,
    std::optional<QString> userId, ConversationType type, std::optional<QString> otherCompanyId)
{
    auto call = apiCall([&]() -> QCoro::Task<Conversation> {
        Json body = Json::object();
        // Goes out as text here, whereas the group calls below pass their ids through
        // userIdValue().
        if (userId)
            body["user_id"] = *userId;
        if (otherCompanyId)
            body["company_id"] = *otherCompanyId;
        body["message"] = message;
        body["type"] = conversationTypeName(type);
        auto posting = _client->post(messagingapi::conversations.path(), body);
        const http::Response response = co_await std::move(posting);
        co_return conversationOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Conversation> MessageDataSource::startGroupConversation(
    QString message, std::optional<QString> name, QStringList userIds)
{
    auto call = apiCall([&]() -> QCoro::Task<Conversation> {
        Json ids = Json::array();
        // Ids are converted one by one, so a list may be mixed: "7" and "u-1" become `[7, "u-1"]`.
        // An empty input still sends an empty list.
        for (const QString &id : userIds)
            ids.push_back(userIdValue(id));
        Json body = Json::object();
        body["user_ids"] = ids;
        body["message"] = message;
        if (name)
            body["name"] = *name;
        auto posting = _client->post(messagingapi::groupConversations.path(), body);
        const http::Response response = co_await std::move(posting);
        co_return conversationOf(response.data);
    });
    co_return co_await std::move(call);
}

// Posts without a body, the path saying it all, and answers the conversation as the reply
// describes it, so the caller can replace its copy; unarchiveConversation() mirrors it.
QCoro::Task<Conversation> MessageDataSource::archiveConversation(QString conversationId)
{
    auto call = apiCall([&]() -> QCoro::Task<Conversation> {
        const QString path = ApiConstants::archiveConversation(conversationId);
        const http::Response response = co_await _client->post(path);
        co_return conversationOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Conversation> MessageDataSource::unarchiveConversation(QString conversationId)
{
    auto call = apiCall([&]() -> QCoro::Task<Conversation> {
        const QString path = ApiConstants::unarchiveConversation(conversationId);
        const http::Response response = co_await _client->post(path);
        co_return conversationOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Conversation> MessageDataSource::addGroupParticipant(
    QString conversationId, QString userId)
{
    auto call = apiCall([&]() -> QCoro::Task<Conversation> {
        const QString path = ApiConstants::addGroupParticipant(conversationId);
        Json body = Json::object();
        // A decimal id becomes a number in this body, the same way as when the group is created.
        body["user_id"] = userIdValue(userId);
        const http::Response response = co_await _client->post(path, body);
        co_return conversationOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<Conversation> MessageDataSource::removeGroupParticipant(
    QString conversationId, QString userId)
{
    auto call = apiCall([&]() -> QCoro::Task<Conversation> {
        // The user id is part of the path here, so it stays text and skips userIdValue().
        const QString path = ApiConstants::removeGroupParticipant(conversationId, userId);
        const http::Response response = co_await _client->deleteRequest(path);
        co_return conversationOf(response.data);
    });
    co_return co_await std::move(call);
}

// Sends only what is to change: a missing name or avatar adds no part to the form. A name that is
// present but empty is still sent. The avatar is read from disk while the form is built, so a file
// that cannot be read stops the call before the request goes out.
QCoro::Task<Conversation> MessageDataSource::updateGroupConversation(
    QString conversationId, std::optional<QString> avatarPath, std::optional<QString> name)
{
    auto call = apiCall([&]() -> QCoro::Task<Conversation> {
        const QString path = ApiConstants::updateGroupConversation(conversationId);
        http::FormData form;
        if (name)
            form.addField(u"name"_s, *name);
        if (avatarPath)
            form.addFile(u"avatar"_s, avatarFile(*avatarPath));
        const http::Response response = co_await _client->postFormData(path, std::move(form));
        co_return conversationOf(response.data);
    });
    co_return co_await std::move(call);
}
