/*
 * Sends support chat requests through one shared ApiClient and turns the JSON replies into session
 * and message records. Opening and polling a chat differ only in path and query and meet in
 * getBundle, while confirming and cancelling an action meet in postAction. Every request runs
 * inside apiCall from the base class. A file is uploaded first, and the description that comes
 * back is then handed to sendMessage, which forwards three of its keys. No chat state is kept
 * here, so the caller holds the session id and the last message id.
 */
#include "data/datasources/messaging/support_chat_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/form_files.h"
#include "data/datasources/messaging/messaging_api.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// A session that is missing, null or not an object becomes nullopt instead of an error, so callers
// must check it before use. The messages are read independently of it.
SupportChatSessionBundle bundleOf(const Json &reply)
{
    const Json &data = replyshape::dataObject(reply);
    const Json *session = jsonio::find(data, "session");
    return {
        .session = session && session->is_object()
            ? std::optional(SupportChatSession::fromJson(*session))
            : std::nullopt,
        .messages = jsonio::readRecordList<SupportChatMessage>(data, "messages"),
    };
}

// The chat message of an action reply: `data.message` when each level is an object.
std::optional<SupportChatMessage> actionMessageOf(const Json &reply)
{
    // Each level is checked before the next lookup, because postAction also runs this on the
    // bodies of refused requests, whose shape is not known in advance.
    const Json *data = reply.is_object() ? jsonio::find(reply, "data") : nullptr;
    const Json *message = data && data->is_object() ? jsonio::find(*data, "message") : nullptr;
    if (!message || !message->is_object())
        return std::nullopt;
    return SupportChatMessage::fromJson(*message);
}

// Only what the backend needs of an uploaded file travels with the message.
Json attachmentReference(const Json &attachment)
{
    Json reference = Json::object();
    // A key the description lacks is still sent, as null: {"path":"a","size":3} becomes
    // {"path":"a","mime":null,"size":3}. Other keys are dropped.
    for (const char *key : { "path", "mime", "size" }) {
        const auto found = attachment.find(key);
        reference[key] = found == attachment.end() ? Json() : *found;
    }
    return reference;
}

} // namespace

SupportChatDataSource::SupportChatDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<SupportChatSessionBundle> SupportChatDataSource::getOrCreateSession(
    QString kind, std::optional<QString> sessionId)
{
    http::Query query { { u"kind"_s, kind } };
    // Without an id the parameter is left out altogether, not sent empty.
    if (sessionId)
        query.append({ u"session_id"_s, *sessionId });
    auto pending = getBundle(messagingapi::supportChatSession.path(), query);
    co_return co_await std::move(pending);
}

QCoro::Task<SupportChatSessionBundle> SupportChatDataSource::pollMessages(
    QString kind, QString sessionId, std::optional<QString> after)
{
    http::Query query { { u"kind"_s, kind } };
    if (after)
        query.append({ u"after"_s, *after });
    query.append({ u"session_id"_s, sessionId });
    auto pending = getBundle(messagingapi::supportChatMessages.path(), query);
    co_return co_await std::move(pending);
}

QCoro::Task<SupportChatSessionBundle> SupportChatDataSource::getBundle(
    QString path, http::Query query)
{
    // The lambda refers to path and query in this coroutine's frame, which stays suspended at the
    // co_await below until the request ends. Returning the call without awaiting it here would
    // leave those references dangling.
    auto call = apiCall([&]() -> QCoro::Task<SupportChatSessionBundle> {
        const http::Response response = co_await _client->get(path, query);
        co_return bundleOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<SupportChatSendResult> SupportChatDataSource::sendMessage(
    QString content, QList<Json> attachments, QString kind)
{
    auto call = apiCall([&]() -> QCoro::Task<SupportChatSendResult> {
        Json body = Json::object();
        body["content"] = content;
        body["kind"] = kind;
        // A message without files has no "attachments" key at all, rather than an empty list.
        if (!attachments.isEmpty()) {
            Json references = Json::array();
            for (const Json &attachment : attachments)
                references.push_back(attachmentReference(attachment));
            body["attachments"] = references;
        }
        auto posting = _client->post(messagingapi::supportChatMessages.path(), body);
        const http::Response response = co_await std::move(posting);
        // Both records go into plain fields of the result, so unlike in bundleOf there is no
        // nullopt for a reply without a session.
        const Json &data = replyshape::dataObject(response.data);
        co_return SupportChatSendResult {
            .session = SupportChatSession::fromJson(replyshape::member(data, "session")),
            .message = SupportChatMessage::fromJson(replyshape::member(data, "message")),
        };
    });
    co_return co_await std::move(call);
}

QCoro::Task<SupportChatDataSource::Json> SupportChatDataSource::uploadAttachment(
    QByteArray bytes, QString fileName, QString kind)
{
    auto call = apiCall([&]() -> QCoro::Task<Json> {
        http::FormData form;
        form.addField(u"kind"_s, kind);
        // The content type is worked out from the file name, not from the bytes, so the name
        // should keep its extension.
        form.addFile(
            u"file"_s, http::FormFile::fromBytes(bytes, fileName, contentTypeOf(fileName)));
        auto pending
            = _client->postFormData(messagingapi::supportChatAttachments.path(), std::move(form));
        const http::Response response = co_await std::move(pending);
        co_return replyshape::dataObject(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<std::optional<SupportChatMessage>> SupportChatDataSource::confirmAction(
    QString actionId)
{
    // Confirming and cancelling differ only in this path; the handling of replies and refusals is
    // shared in postAction.
    const QString path = ApiConstants::supportChatActionConfirm(actionId);
    co_return co_await postAction(path);
}

QCoro::Task<std::optional<SupportChatMessage>> SupportChatDataSource::cancelAction(QString actionId)
{
    const QString path = ApiConstants::supportChatActionCancel(actionId);
    co_return co_await postAction(path);
}

// A refused action may still carry the assistant's answer; that answer is the result then.
QCoro::Task<std::optional<SupportChatMessage>> SupportChatDataSource::postAction(QString path)
{
    auto call = apiCall([&]() -> QCoro::Task<std::optional<SupportChatMessage>> {
        // Declared outside the try so that a normal reply and a refusal carrying a message both
        // end in the same co_return.
        Json reply;
        try {
            const http::Response response = co_await _client->post(path);
            reply = response.data;
        } catch (const http::Failure &failure) {
            // A failure without a response, or whose body has no data.message object, is rethrown
            // unchanged for apiCall to see. A refusal with {"data":{"message":{...}}} counts as a
            // result instead.
            if (!failure.response() || !actionMessageOf(failure.response()->data))
                throw;
            reply = failure.response()->data;
        }
        // A successful reply without a message gives nullopt, which therefore does not mean that
        // the action failed.
        co_return actionMessageOf(reply);
    });
    co_return co_await std::move(call);
}

QCoro::Task<SupportChatSession> SupportChatDataSource::resetSession(QString sessionId)
{
    auto call = apiCall([&]() -> QCoro::Task<SupportChatSession> {
        const QString path = ApiConstants::supportChatReset(sessionId);
        const http::Response response = co_await _client->post(path);
        // The new session is read from data.session of the reply; no messages come with it, so the
        // result is not a bundle.
        co_return SupportChatSession::fromJson(
            replyshape::member(replyshape::dataObject(response.data), "session"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<SupportChatSessionBundle> SupportChatDataSource::startHumanChat()
{
    auto call = apiCall([&]() -> QCoro::Task<SupportChatSessionBundle> {
        auto posting = _client->post(messagingapi::supportChatHumanStart.path());
        const http::Response response = co_await std::move(posting);
        co_return bundleOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<> SupportChatDataSource::endHumanChat()
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        auto posting = _client->post(messagingapi::supportChatHumanEnd.path());
        // The reply is dropped; completion without an exception is the only sign of success.
        co_await std::move(posting);
    });
    co_await std::move(call);
}
