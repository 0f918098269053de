/*
 * Runs the support chat on stored records, with no timer or background work. Sessions are of two
 * kinds: concierge, answered by the scripted assistant, and human, answered by the staff. send()
 * stores the user's message and, for the assistant, a streaming placeholder with a due time, which
 * the first read through bundle() after that time fills in. An answer that offers to create a
 * client also stores a pending action; confirmAction() or cancelAction() settles it and rewrites
 * the message that proposed it. Changes go to the records, so a session already in hand is read
 * again before it is shown.
 */
#include "backend/support/support_chat.h"

#include "backend/clients/client_records.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/resources.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"
#include "backend/support/support_assistant.h"
#include "backend/support/support_files.h"
#include "backend/support/support_records.h"
#include "backend/team/rights.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr const char *kSessions = "support/sessions";
constexpr const char *kMessages = "support/sessions/messages";
constexpr const char *kActions = "support/chat_actions";
constexpr qint64 kActionLifetimeMs = 5 * 60 * 1000;
const QString kPictureFolder = u"support_chat"_s;

RecordScope chatSessionsOf(std::int64_t companyId)
{
    return { companyId, kSessions, std::nullopt };
}

RecordScope chatMessagesOf(std::int64_t companyId, const Json &session)
{
    return { companyId, kMessages, recordId(session) };
}

// An absent kind means concierge; the match is exact, so "Human" is refused.
std::string kindOf(const Request &request)
{
    const QString kind = request.queryValue(u"kind"_s);
    if (kind.isEmpty() || kind == u"concierge")
        return "concierge";
    if (kind == u"human")
        return "human";
    throw refusal("kind", "The kind is concierge or human.");
}

// Deadlines are stored as text and compared as text with nowText(), which works only while both
// write the same format: 09:59:59.999 then sorts before 10:00:00.000.
std::string textAfter(qint64 milliseconds)
{
    return toStd(clockNow().addMSecs(milliseconds).toString(Qt::ISODateWithMs));
}

bool isOngoingChat(const Json &session)
{
    return session.value("archived_at", Json()).is_null();
}

// The session as the client reads it; what the stand-in keeps for itself stays out.
Json sessionView(const Json &session)
{
    return Json { { "id", session["id"] }, { "user_id", session.value("user_id", 0) },
        { "company_id", session["company_id"] }, { "kind", session["kind"] },
        { "ai_enabled", session.value("ai_enabled", true) },
        { "ai_response_count", session.value("ai_response_count", 0) },
        { "assumed_by_admin", session.value("assumed_by_admin", false) },
        { "agent_name", session.value("agent_name", Json()) },
        { "archived_at", session.value("archived_at", Json()) },
        { "last_message_at", session.value("last_message_at", Json()) },
        { "created_at", session["created_at"] }, { "updated_at", session["updated_at"] } };
}

// Leaves out reply_to and answer_due_at, which only serve to complete the answer. Reads with []
// need the field in the record; value() covers records stored without it, such as system messages,
// which carry no is_ai_generated.
Json messageView(const Json &message)
{
    return Json { { "id", message["id"] }, { "session_id", message["session_id"] },
        { "role", message["role"] }, { "content", message.value("content", Json()) },
        { "attachments", message.value("attachments", Json::array()) },
        { "tool_call", message.value("tool_call", Json()) }, { "created_ticket_id", nullptr },
        { "created_ticket_number", nullptr },
        { "is_ai_generated", message.value("is_ai_generated", false) }, { "was_off_topic", false },
        { "was_blocked_pattern", false }, { "is_streaming", message.value("is_streaming", false) },
        { "created_at", message["created_at"] } };
}

// The assistant's proposal as its message carries it: what the user is asked to confirm, and
// where it stands.
Json confirmationCall(const Json &action)
{
    const std::string name = textOf(action, "client_name");
    // Status and expiry are copied, so the call has to be built again whenever the action changes,
    // as settle() does.
    Json metadata { { "action", "pending_confirmation" }, { "pending_action_id", action["id"] },
        { "tool", action["tool"] }, { "summary", "Create the client " + name },
        { "details", Json::array({ Json { { "label", "Name" }, { "value", name } } }) },
        { "expires_at", action["expires_at"] }, { "status", action["status"] } };
    return Json { { "name", "request_confirmation" }, { "metadata", metadata } };
}

Json clientCreatedCall(const Json &client)
{
    const std::string id = idText(client["id"]);
    return Json { { "name", "create_client" },
        { "metadata",
            Json { { "action", "client_created" }, { "client_id", id },
                { "client_name", client.value("name", Json()) },
                { "route", "/clients/detail/" + id } } } };
}

} // namespace

// Another user's session and a missing one get the same not-found answer, so the caller cannot
// tell them apart.
Json SupportChat::ownSession(std::int64_t companyId, std::int64_t userId, std::int64_t sessionId)
{
    const std::optional<Json> found = _records.find(chatSessionsOf(companyId), sessionId);
    if (!found || idOf(*found, "user_id") != userId)
        throw ApiError::notFound();
    return *found;
}

Json SupportChat::namedSession(
    std::int64_t companyId, std::int64_t userId, const QString &text, const std::string &kind)
{
    const std::optional<std::int64_t> id = parseId(text);
    if (!id)
        throw ApiError::notFound();
    Json named = ownSession(companyId, userId, *id);
    if (textOf(named, "kind") != kind)
        throw ApiError::notFound();
    return named;
}

std::optional<Json> SupportChat::lastSession(
    std::int64_t companyId, std::int64_t userId, const std::string &kind, bool openOnly)
{
    const std::vector<Json> sessions
        = recordsWhere(_records, chatSessionsOf(companyId), "user_id", std::to_string(userId));
    // Walks from the end, so the last match in the order recordsWhere() gives wins.
    for (auto it = sessions.rbegin(); it != sessions.rend(); ++it) {
        if (textOf(*it, "kind") == kind && (!openOnly || isOngoingChat(*it)))
            return *it;
    }
    return std::nullopt;
}

Json SupportChat::newSession(std::int64_t companyId, std::int64_t userId, const std::string &kind)
{
    // ai_enabled decides in send() whether an answer is queued, so a session created as human gets
    // no scripted one.
    const bool assistant = kind == "concierge";
    return _records.insert(chatSessionsOf(companyId),
        Json { { "user_id", userId }, { "kind", kind }, { "ai_enabled", assistant },
            { "ai_response_count", 0 }, { "assumed_by_admin", false }, { "agent_name", nullptr },
            { "archived_at", nullptr }, { "last_message_at", nullptr } });
}

Json SupportChat::openAssistantSession(std::int64_t companyId, std::int64_t userId)
{
    if (std::optional<Json> open = lastSession(companyId, userId, "concierge", true))
        return *open;
    return newSession(companyId, userId, "concierge");
}

// Stores the message, then moves the session's last_message_at to its creation time. The session
// passed in is not changed, so a caller that shows it has to read it again.
Json SupportChat::addMessage(std::int64_t companyId, const Json &session, Json fields)
{
    Json message = _records.insert(chatMessagesOf(companyId, session), fields);
    _records.update(chatSessionsOf(companyId), recordId(session),
        Json { { "last_message_at", message["created_at"] } });
    return message;
}

// Fills in the placeholder with the scripted answer to the message named by reply_to; if that one
// is not found, the empty text gets the general answer. The session and the placeholder must be
// stored already, as the results of their lookups are dereferenced.
Json SupportChat::complete(std::int64_t companyId, const Json &session, const Json &message)
{
    const std::optional<Json> asked
        = _records.find(chatMessagesOf(companyId, session), idOf(message, "reply_to").value_or(0));
    const AssistantAnswer answer
        = scriptedAnswer(asked ? fromStd(textOf(*asked, "content")) : QString());
    Json toolCall = answer.toolCall;
    if (answer.proposedClient) {
        // The action is stored before the message is updated because its id goes into the
        // confirmation call; its message_id lets settle() find the message again. A question sent
        // at 10:00:00.000 is due at 10:00:01.500; if it is first read at 10:07, the action is made
        // then and expires at 10:12.
        const Json action = _records.insert({ companyId, kActions, std::nullopt },
            Json { { "user_id", session["user_id"] }, { "session_id", session["id"] },
                { "message_id", message["id"] }, { "tool", "create_client" },
                { "client_name", *answer.proposedClient }, { "status", "pending" },
                { "expires_at", textAfter(kActionLifetimeMs) } });
        toolCall = confirmationCall(action);
    }
    const Json completed = *_records.update(chatMessagesOf(companyId, session), recordId(message),
        Json { { "content", answer.content }, { "tool_call", toolCall }, { "is_streaming", false },
            { "answer_due_at", nullptr } });
    // The count comes from the stored session, since one pass can complete several answers with
    // the same copy in hand. The time below is the message's updated_at because its created_at is
    // that of the placeholder.
    const Json current = *_records.find(chatSessionsOf(companyId), recordId(session));
    _records.update(chatSessionsOf(companyId), recordId(session),
        Json { { "ai_response_count", current.value("ai_response_count", 0) + 1 },
            { "last_message_at", completed["updated_at"] } });
    return completed;
}

void SupportChat::completeDueAnswers(std::int64_t companyId, const Json &session)
{
    const std::string now = nowText();
    for (const Json &message :
        _records.list(chatMessagesOf(companyId, session), wholeCollection()).items) {
        // Completion clears both is_streaming and answer_due_at, so a filled-in answer is not
        // filled in again. The empty check is needed because an empty text sorts before every
        // time. A due time equal to now counts as reached.
        const std::string due = textOf(message, "answer_due_at");
        if (message.value("is_streaming", false) && !due.empty() && due <= now)
            complete(companyId, session, message);
    }
}

// Gives the session with the messages whose id is above after. With the user's message stored as
// 11 and its placeholder as 12, after=11 gives 12 both while it streams and once it is filled in;
// after=12 leaves it out, as completion keeps the id.
Json SupportChat::bundle(std::int64_t companyId, const Json &session, std::int64_t after)
{
    // Comes first so that an answer that is due is already complete in the list read below.
    completeDueAnswers(companyId, session);
    Json messages = Json::array();
    for (const Json &message :
        _records.list(chatMessagesOf(companyId, session), wholeCollection()).items) {
        if (recordId(message) > after)
            messages.push_back(messageView(message));
    }
    const Json current = *_records.find(chatSessionsOf(companyId), recordId(session));
    return Json { { "session", sessionView(current) }, { "messages", std::move(messages) } };
}

// Opens the chat at the named session or, without one, at the user's latest. For the assistant a
// session is created if none is open. The human kind creates nothing: it may give an ended chat,
// or a null session with no messages. A session_id that does not fit the user or the kind is
// refused, not replaced.
Response SupportChat::session(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const std::string kind = kindOf(request);
    std::optional<Json> chosen;
    if (const QString asked = request.queryValue(u"session_id"_s); !asked.isEmpty()) {
        Json named = namedSession(companyId, session.userId, asked, kind);
        // An ended conversation with the staff stays readable as ended; the assistant's gives
        // way to a new one.
        if (isOngoingChat(named) || kind == "human")
            chosen = std::move(named);
    }
    if (!chosen) {
        chosen = kind == "concierge" ? openAssistantSession(companyId, session.userId)
                                     : lastSession(companyId, session.userId, kind, false);
    }
    if (!chosen)
        return Response::ok(Json { { "session", nullptr }, { "messages", Json::array() } });
    return Response::ok(bundle(companyId, *chosen, 0));
}

// Unlike session(), needs a session_id and creates no session; an ended one can still be read, as
// namedSession() does not look at archived_at.
Response SupportChat::messages(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const std::string kind = kindOf(request);
    const QString sessionText = request.queryValue(u"session_id"_s);
    if (sessionText.isEmpty())
        throw refusal("session_id", "The session_id is required.");
    const Json named = namedSession(companyId, session.userId, sessionText, kind);
    std::int64_t after = 0;
    if (const QString cursor = request.queryValue(u"after"_s); !cursor.isEmpty()) {
        const std::optional<std::int64_t> id = parseId(cursor);
        if (!id)
            throw refusal("after", "The after is a message id.");
        after = *id;
    }
    return Response::ok(bundle(companyId, named, after));
}

// Checks the listed pictures and builds what the message stores. The type comes from the stored
// upload, not from the body, and is null if that lookup finds none, while the size is the one the
// body gave. Refusals carry the index from 0, so the third picture is attachments.2.path.
Json SupportChat::attachmentsOf(std::int64_t companyId, const Json &body)
{
    Json attachments = Json::array();
    const Json listed = body.value("attachments", Json::array());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const QString path = fromStd(textOf(listed[i], "path"));
        // Being one of the company's uploads is not enough: the path must also lie in the chat's
        // folder. The added slash keeps a folder such as support_chat_old from matching.
        if (!_uploads.holds(companyId, path) || !path.startsWith(kPictureFolder + u'/'))
            throw refusal("attachments." + std::to_string(i) + ".path",
                "The attachment is no picture uploaded to this chat.");
        const QString storedName = path.mid(path.lastIndexOf(u'/') + 1);
        const std::optional<Uploads::Stored> stored = _uploads.stored(storedName);
        attachments.push_back(Json { { "path", toStd(path) },
            { "mime", stored ? Json(stored->type.toStdString()) : Json() },
            { "size", listed[i].value("size", Json()) },
            { "url", toStd(_uploads.publicBase() + u"/storage/files/"_s + storedName) } });
    }
    return attachments;
}

Response SupportChat::send(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseRequiredBody(request.body);
    const std::string kind = body.value("kind", std::string("concierge"));
    // The assistant's session is opened on demand, but a live chat has to be started first. The
    // explicit optional gives both branches the same type.
    const std::optional<Json> open = kind == "concierge"
        ? std::optional(openAssistantSession(companyId, session.userId))
        : lastSession(companyId, session.userId, kind, true);
    if (!open)
        throw refusal("kind", "Start a live chat before writing to the support staff.");
    const std::string content = toStd(fromStd(textOf(body, "content")).trimmed());
    // attachmentsOf() runs while the fields are built, so a refused picture throws before the
    // message is stored.
    const Json message = addMessage(companyId, *open,
        Json { { "role", "user" }, { "content", content },
            { "attachments", attachmentsOf(companyId, body) }, { "is_ai_generated", false },
            { "is_streaming", false } });
    // Stored after the user's message because reply_to needs its id. The 201 answer carries only
    // the user's message; the placeholder shows up with the next read.
    if (open->value("ai_enabled", false)) {
        addMessage(companyId, *open,
            Json { { "role", "assistant" }, { "content", "" }, { "attachments", Json::array() },
                { "is_ai_generated", true }, { "is_streaming", true },
                { "reply_to", recordId(message) },
                { "answer_due_at", textAfter(kAssistantAnswerDelayMs) } });
    }
    const Json current = *_records.find(chatSessionsOf(companyId), recordId(*open));
    return Response::ok(
        Json { { "session", sessionView(current) }, { "message", messageView(message) } }, 201);
}

Response SupportChat::upload(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    if (!request.form)
        throw refusal("file", "The picture comes as a multipart form with a file part.");
    // Points into request.form; if several file parts come, the last one is kept. A part called
    // file without a file name reaches the last branch and is refused like an unknown field.
    const FormPart *file = nullptr;
    for (const FormPart &part : *request.form) {
        if (part.name == u"file" && part.fileName)
            file = &part;
        else if (part.name == u"kind" && part.data != "concierge" && part.data != "human")
            throw refusal("kind", "The kind is concierge or human.");
        else if (part.name != u"kind")
            throw refusal(toStd(part.name), "The form takes only kind and file.");
    }
    if (!file)
        throw refusal("file", "The file field is required.");
    const std::optional<QByteArray> type = supportPictureTypeOf(file->data);
    if (!type)
        throw refusal("file", "The file is no PNG, JPEG, GIF or WebP picture.");
    // A copy, since the request is const: the type found in the data replaces the one the form
    // declared. The folder is the one attachmentsOf() asks of a path.
    FormPart picture = *file;
    picture.contentType = *type;
    const Json stored = _uploads.store(companyId, picture, kPictureFolder);
    return Response::ok(Json { { "path", stored["path"] }, { "url", stored["url"] },
                            { "mime", stored["mime_type"] }, { "size", stored["size"] },
                            { "name", stored["name"] } },
        201);
}

// Ends the named session and gives the one to go on with. The archiving has to come first, or
// openAssistantSession() would hand the same session back. A session already ended keeps its
// archived_at. For the human kind a new session is made each time.
Response SupportChat::reset(const Session &session, std::int64_t sessionId)
{
    const std::int64_t companyId = requireCompany(session);
    const Json named = ownSession(companyId, session.userId, sessionId);
    if (isOngoingChat(named)) {
        _records.update(
            chatSessionsOf(companyId), sessionId, Json { { "archived_at", nowText() } });
    }
    const std::string kind = textOf(named, "kind");
    const Json next = kind == "concierge" ? openAssistantSession(companyId, session.userId)
                                          : newSession(companyId, session.userId, kind);
    return Response::ok(Json { { "session", sessionView(next) } });
}

// Starting again while a live chat is open gives that chat with its messages, without a second
// queue notice.
Response SupportChat::startLiveChat(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    std::optional<Json> open = lastSession(companyId, session.userId, "human", true);
    if (!open) {
        open = newSession(companyId, session.userId, "human");
        addMessage(companyId, *open,
            Json { { "role", "system" },
                { "content",
                    "You are in the queue. A member of our support team will answer "
                    "here." },
                { "attachments", Json::array() }, { "is_streaming", false } });
    }
    return Response::ok(bundle(companyId, *open, 0));
}

Response SupportChat::endLiveChat(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    const std::optional<Json> open = lastSession(companyId, session.userId, "human", true);
    if (!open)
        throw ApiError(422, "no_live_chat", "There is no live chat to end.");
    // The closing line is added before the archiving, so the session returned below already has
    // its time in last_message_at.
    addMessage(companyId, *open,
        Json { { "role", "system" }, { "content", "The chat has ended." },
            { "attachments", Json::array() }, { "is_streaming", false } });
    const Json ended = *_records.update(
        chatSessionsOf(companyId), recordId(*open), Json { { "archived_at", nowText() } });
    return Response::ok(Json { { "session", sessionView(ended) } });
}

Json SupportChat::ownAction(const Session &session, std::int64_t actionId)
{
    const std::optional<Json> action
        = _records.find({ requireCompany(session), kActions, std::nullopt }, actionId);
    if (!action || idOf(*action, "user_id") != session.userId)
        throw ApiError::notFound();
    return *action;
}

// The message that proposed the action, as the client reads it.
Json SupportChat::proposalOf(std::int64_t companyId, const Json &action)
{
    const std::optional<Json> message
        = _records.find({ companyId, kMessages, idOf(action, "session_id") },
            idOf(action, "message_id").value_or(0));
    return message ? messageView(*message) : Json();
}

// Stores the action's new state and shows it in the message that proposed it; gives that
// message as the client reads it.
Json SupportChat::settle(std::int64_t companyId, const Json &action, Json changes, Json extraCalls)
{
    const Json settled
        = *_records.update({ companyId, kActions, std::nullopt }, recordId(action), changes);
    const RecordScope messages { companyId, kMessages, idOf(action, "session_id") };
    // From here on tool_call is an array, where complete() stored a single value. Confirming gives
    // two calls, request_confirmation with the status executed and create_client; cancelling or
    // expiring gives the first alone.
    Json calls = Json::array({ confirmationCall(settled) });
    for (const Json &call : extraCalls)
        calls.push_back(call);
    const std::optional<Json> message = _records.update(
        messages, idOf(action, "message_id").value_or(0), Json { { "tool_call", calls } });
    return message ? messageView(*message) : Json();
}

// A settled action is refused with the message that shows how it stands, a pending one past its
// time settled as expired first. The refusal is answered rather than thrown so that the expiry
// is kept.
Response SupportChat::settledRefusal(std::int64_t companyId, const Json &action)
{
    const std::string status = textOf(action, "status");
    // Callers come here only with an action that is not pending or is past its time, so pending
    // means expired. The first late confirmation gives action_expired and stores that status; the
    // next one finds it and gives action_settled, "already expired".
    const bool expired = status == "pending";
    const Json message = expired
        ? settle(companyId, action, Json { { "status", "expired" } }, Json::array())
        : proposalOf(companyId, action);
    ApiError refused(422, expired ? "action_expired" : "action_settled",
        expired ? "The action expired before it was confirmed."
                : "The action was already " + status + ".");
    refused.extra["data"] = Json { { "message", message } };
    return refused.toResponse();
}

// Hands the resource handler a POST to clients that is built here. The permission and the record
// checks come before it, so their refusals throw with nothing inserted.
Json SupportChat::createClient(const Session &session, const std::string &name)
{
    requirePermission(session, "crm.create_clients");
    const Json fields { { "name", name }, { "type", "customer" }, { "status", "active" } };
    _clientRecords.checkWrite(session, fields, std::nullopt);
    Request create;
    create.method = "POST";
    create.segments = QStringList { u"clients"_s };
    create.body = QByteArray::fromStdString(dumpJson(fields));
    return _resources.handle(session, create, create.segments).body["data"];
}

// Creates the client first and settles afterwards: if createClient() throws, the action is not
// marked executed and can be confirmed again until it expires. Once executed it is no longer
// pending, so a repeated confirmation is refused and makes no second client.
Response SupportChat::confirmAction(const Session &session, std::int64_t actionId)
{
    const std::int64_t companyId = requireCompany(session);
    const Json action = ownAction(session, actionId);
    if (textOf(action, "status") != "pending" || textOf(action, "expires_at") < nowText())
        return settledRefusal(companyId, action);
    const Json client = createClient(session, textOf(action, "client_name"));
    const Json message = settle(companyId, action,
        Json { { "status", "executed" }, { "client_id", client["id"] } },
        Json::array({ clientCreatedCall(client) }));
    return Response::ok(Json { { "message", message } });
}

// Makes the same test as confirming, so a pending action past its time ends as expired, not
// cancelled, and the answer is a refusal.
Response SupportChat::cancelAction(const Session &session, std::int64_t actionId)
{
    const std::int64_t companyId = requireCompany(session);
    const Json action = ownAction(session, actionId);
    if (textOf(action, "status") != "pending" || textOf(action, "expires_at") < nowText())
        return settledRefusal(companyId, action);
    const Json message
        = settle(companyId, action, Json { { "status", "cancelled" } }, Json::array());
    return Response::ok(Json { { "message", message } });
}

Response SupportChat::staffReply(
    const Session &session, std::int64_t sessionId, const Request &request)
{
    const std::int64_t companyId = companyHolding(_db, kSessions, sessionId);
    const Json chat = *_records.find(chatSessionsOf(companyId), sessionId);
    if (textOf(chat, "kind") != "human" || !isOngoingChat(chat))
        throw ApiError(422, "not_a_live_chat", "Only an open live chat takes the staff's answers.");
    const Json body = parseRequiredBody(request.body);
    // Without a name in the body, the operator's user name is shown. Each reply writes the agent's
    // name to the session again, so the last to answer is the one named.
    std::string agent = textOf(body, "agent_name");
    if (agent.empty())
        agent = userName(_db, session.userId);
    _records.update(chatSessionsOf(companyId), sessionId,
        Json { { "assumed_by_admin", true }, { "agent_name", agent } });
    // A staff answer has the assistant's role and is told from a scripted one by is_ai_generated
    // being false.
    const Json message = addMessage(companyId, chat,
        Json { { "role", "assistant" }, { "content", textOf(body, "content") },
            { "attachments", Json::array() }, { "is_ai_generated", false },
            { "is_streaming", false } });
    return Response::ok(Json { { "message", messageView(message) } }, 201);
}

} // namespace backend
