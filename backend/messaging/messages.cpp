#include "backend/messaging/messages.h"

#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/people.h"

#include <QDateTime>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::int64_t kTypingSeconds = 6;
constexpr std::int64_t kListLimit = 1000;

RecordScope conversationScope(std::int64_t companyId)
{
    return { companyId, "conversations", std::nullopt };
}

bool contains(const Json &list, const std::string &value)
{
    return list.is_array() && std::find(list.begin(), list.end(), Json(value)) != list.end();
}

std::optional<std::int64_t> idFrom(const Json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>() > 0 ? std::optional(value.get<std::int64_t>())
                                             : std::nullopt;
    return value.is_string() ? parseId(fromStd(value.get<std::string>())) : std::nullopt;
}

std::string threadOf(const char *kind, std::int64_t id)
{
    return std::string(kind) + ":" + std::to_string(id);
}

bool askedFor(const Request &request, const QString &key)
{
    const QString value = request.queryValue(key);
    return value == u"1" || value == u"true";
}

} // namespace

Response Messages::unreadCount(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const std::string me = std::to_string(session.userId);
    const QString type = request.queryValue(u"type"_s);
    // The session's conversations, found through the people kept beside each one.
    auto mine = _db.prepare(
        "SELECT records.id, records.data FROM conversation_people CROSS JOIN records "
        "ON records.id = conversation_people.conversation_id "
        "WHERE conversation_people.company_id = ? AND conversation_people.user_id = ? "
        "AND records.company_id = ? AND records.collection = 'conversations' "
        "AND records.parent_id IS NULL AND records.deleted_at IS NULL ORDER BY records.id");
    mine.bind(1, companyId).bind(2, me).bind(3, companyId);
    std::vector<std::int64_t> counted;
    while (mine.step()) {
        Json c = parseStored(mine.bytes(1));
        if (!contains(c["participant_ids"], me) || contains(c["archived_by"], me))
            continue;
        if (!type.isEmpty() && c.value("type", std::string()) != toStd(type))
            continue;
        counted.push_back(mine.integer(0));
    }
    std::int64_t count = 0;
    for (const std::int64_t id : counted) {
        count += unread(session.userId, { companyId, "conversations/messages", id },
            threadOf("conversation", id));
    }
    return Response::ok(Json { { "count", count } });
}

void Messages::requireMember(std::int64_t companyId, std::int64_t userId)
{
    if (!membershipOf(_db, userId, companyId))
        throw ApiError::validation(
            { { "user_id", "This person is not a member of the company." } });
}

Response Messages::conversations(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const std::string me = std::to_string(session.userId);
    const bool archived = askedFor(request, u"archived"_s);
    const QString type = request.queryValue(u"type"_s);
    ListQuery query;
    query.limit = kListLimit;
    Json list = Json::array();
    for (const Json &c : _records.list(conversationScope(companyId), query).items) {
        if (!contains(c["participant_ids"], me) || contains(c["archived_by"], me) != archived)
            continue;
        if (!type.isEmpty() && c.value("type", std::string()) != toStd(type))
            continue;
        list.push_back(conversationJson(session, c));
    }
    return Response::ok(list);
}

Json Messages::conversationJson(const Session &session, const Json &conversation)
{
    const std::int64_t companyId = *session.companyId;
    const std::int64_t id = std::stoll(conversation["id"].get<std::string>());
    const RecordScope scope { companyId, "conversations/messages", id };
    Json json = conversation;
    Json participants = Json::array();
    Json other;
    for (const Json &participant : conversation.value("participant_ids", Json::array())) {
        const auto userId = idFrom(participant);
        const auto person = userId ? findPerson(_db, *userId) : std::nullopt;
        if (!person)
            continue;
        participants.push_back(person->toJson());
        if (person->id != session.userId && other.is_null())
            other = person->toJson();
    }
    json["participants"] = participants;
    if (conversation.value("type", std::string()) == "direct") {
        json["other_user"] = other;
        json["other_user_id"] = other.is_null() ? Json() : other["id"];
    }
    ListQuery last;
    last.limit = 1;
    const auto total = _records.list(scope, last).total;
    last.offset = std::max<std::int64_t>(0, total - 1);
    const auto page = _records.list(scope, last);
    json["last_message"] = page.items.empty() ? Json() : page.items.front();
    json["unread_count"] = unread(session.userId, scope, threadOf("conversation", id));
    json["archived_at"] = contains(conversation["archived_by"], std::to_string(session.userId))
        ? conversation.value("updated_at", Json())
        : Json();
    json.erase("archived_by");
    return json;
}

Response Messages::start(const Session &session, const Request &request, bool group)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto message = reader.requiredText("message", 10000);
    reader.throwIfFailed();
    const std::string me = std::to_string(session.userId);
    Json participants = Json::array({ me });
    if (group) {
        for (const Json &value : body.value("user_ids", Json::array())) {
            const auto userId = idFrom(value);
            if (!userId)
                throw ApiError::validation(
                    { { "user_ids", "Each participant must be a user id." } });
            requireMember(companyId, *userId);
            if (!contains(participants, std::to_string(*userId)))
                participants.push_back(std::to_string(*userId));
        }
        if (participants.size() < 2)
            throw ApiError::validation({ { "user_ids", "Choose at least one other person." } });
    } else {
        const auto userId = idFrom(body.value("user_id", Json()));
        if (!userId || *userId == session.userId)
            throw ApiError::validation({ { "user_id", "Choose the person to write to." } });
        requireMember(companyId, *userId);
        participants.push_back(std::to_string(*userId));
    }

    std::optional<Json> found;
    if (!group) {
        // Two people share one direct conversation.
        ListQuery query;
        query.equals = { { "type", "direct" } };
        query.limit = kListLimit;
        for (Json &c : _records.list(conversationScope(companyId), query).items) {
            if (contains(c["participant_ids"], participants[0].get<std::string>())
                && contains(c["participant_ids"], participants[1].get<std::string>())) {
                found = std::move(c);
                break;
            }
        }
    }
    if (!found) {
        found = _records.insert(conversationScope(companyId),
            Json { { "type", group ? "group" : "direct" }, { "name", body.value("name", Json()) },
                { "created_by", me }, { "participant_ids", participants },
                { "archived_by", Json::array() } });
    }
    const std::int64_t id = std::stoll((*found)["id"].get<std::string>());
    post(session, { companyId, "conversations/messages", id }, threadOf("conversation", id),
        Json { { "content", *message } }, (*found)["participant_ids"]);
    return Response::ok(Json { { "conversation", conversationJson(session, *found) } }, 201);
}

Json Messages::post(const Session &session, const RecordScope &scope, const std::string &thread,
    const Json &fields, const Json &recipients)
{
    const auto person = findPerson(_db, session.userId);
    Json data = fields;
    data["type"] = fields.value("type", Json("text"));
    data["sender_id"] = std::to_string(session.userId);
    data["sender"] = person ? person->toJson() : Json();
    Json message = _records.insert(scope, data);
    // What one writes is read by its writer.
    markRead(session.userId, scope, thread);
    const Json mentioned = fields.value("mentioned_user_ids", Json::array());
    for (const Json &recipient : recipients) {
        const auto userId = idFrom(recipient);
        if (!userId || *userId == session.userId || !membershipOf(_db, *userId, scope.companyId))
            continue;
        const bool mention = contains(mentioned, std::to_string(*userId));
        notify(scope.companyId, *userId, mention ? "mention_in_project_chat" : "new_message",
            person ? person->name : std::string(), fields.value("content", std::string()),
            Json { { "thread", thread } });
    }
    return message;
}

Messages::Conversation Messages::conversationOf(const Session &session, std::int64_t id)
{
    const std::int64_t companyId = requireCompany(session);
    auto found = _records.find(conversationScope(companyId), id);
    // Another person's conversation is as absent as one that never existed.
    if (!found || !contains((*found)["participant_ids"], std::to_string(session.userId)))
        throw ApiError::notFound();
    return { companyId, id, std::move(*found) };
}

RecordScope Messages::Conversation::messages() const
{
    return { companyId, "conversations/messages", id };
}

std::string Messages::Conversation::thread() const
{
    return threadOf("conversation", id);
}

bool Messages::Conversation::isGroup() const
{
    return record.value("type", std::string()) == "group";
}

Response Messages::messagesOf(const Conversation &conversation)
{
    ListQuery query;
    query.limit = kListLimit;
    return Response::ok(Json(_records.list(conversation.messages(), query).items));
}

Response Messages::postTo(
    const Session &session, const Conversation &conversation, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    reader.requiredText("content", 10000);
    reader.throwIfFailed();
    Json fields = Json::object();
    for (const char *key : { "content", "replied_to_id", "mentioned_user_ids" }) {
        if (body.contains(key))
            fields[key] = body[key];
    }
    return Response::ok(post(session, conversation.messages(), conversation.thread(), fields,
                            conversation.record["participant_ids"]),
        201);
}

Response Messages::markRead(const Session &session, const Conversation &conversation)
{
    markRead(session.userId, conversation.messages(), conversation.thread());
    return Response::message(u"Marked as read"_s);
}

Response Messages::archive(const Session &session, const Conversation &conversation, bool archived)
{
    const std::string me = std::to_string(session.userId);
    Json before = conversation.record.value("archived_by", Json::array());
    if (!before.is_array())
        before = Json::array();
    Json kept = Json::array();
    for (const Json &value : before) {
        if (value != Json(me))
            kept.push_back(value);
    }
    if (archived)
        kept.push_back(me);
    auto updated = _records.update(conversationScope(conversation.companyId), conversation.id,
        Json { { "archived_by", kept } });
    return Response::ok(Json { { "conversation", conversationJson(session, *updated) } });
}

Response Messages::startTyping(const Session &session, const Conversation &conversation)
{
    return typed(session.userId, conversation.thread());
}

Response Messages::typingIn(const Session &session, const Conversation &conversation)
{
    const Json typists = typing(session.userId, conversation.thread());
    return Response::ok(Json { { "is_typing", !typists.empty() },
        { "user_name", typists.empty() ? Json() : typists[0]["name"] } });
}

Response Messages::addParticipant(
    const Session &session, const Conversation &conversation, const Request &request)
{
    Json participants = conversation.record["participant_ids"];
    const auto userId = idFrom(parseObjectBody(request.body).value("user_id", Json()));
    if (!userId)
        throw ApiError::validation({ { "user_id", "Choose the person to add." } });
    requireMember(conversation.companyId, *userId);
    if (!contains(participants, std::to_string(*userId)))
        participants.push_back(std::to_string(*userId));
    return withParticipants(session, conversation, participants);
}

Response Messages::removeParticipant(
    const Session &session, const Conversation &conversation, const QString &userId)
{
    const Json participants = conversation.record["participant_ids"];
    Json kept = Json::array();
    for (const Json &value : participants) {
        if (value != Json(toStd(userId)))
            kept.push_back(value);
    }
    if (kept.size() == participants.size())
        throw ApiError::notFound();
    return withParticipants(session, conversation, kept);
}

Response Messages::withParticipants(
    const Session &session, const Conversation &conversation, const Json &participants)
{
    auto updated = _records.update(conversationScope(conversation.companyId), conversation.id,
        Json { { "participant_ids", participants } });
    return Response::ok(Json { { "conversation", conversationJson(session, *updated) } });
}

Response Messages::typed(std::int64_t userId, const std::string &thread)
{
    auto write = _db.prepare(
        "INSERT OR REPLACE INTO typing (thread, user_id, expires_at) VALUES (?, ?, ?)");
    write.bind(1, thread)
        .bind(2, userId)
        .bind(3, QDateTime::currentSecsSinceEpoch() + kTypingSeconds)
        .run();
    return Response::message(u"Typing"_s);
}

Messages::Channel Messages::channelOf(const Session &session, std::int64_t projectId)
{
    const std::int64_t companyId = requireCompany(session);
    if (!_records.find({ companyId, "projects", std::nullopt }, projectId))
        throw ApiError::notFound();
    return { companyId, projectId };
}

RecordScope Messages::Channel::messages() const
{
    return { companyId, "projects/messages", projectId };
}

std::string Messages::Channel::thread() const
{
    return threadOf("project", projectId);
}

Response Messages::startTyping(const Session &session, const Channel &channel)
{
    return typed(session.userId, channel.thread());
}

Response Messages::typingIn(const Session &session, const Channel &channel)
{
    const Json typists = typing(session.userId, channel.thread());
    return Response::ok(Json { { "is_typing", !typists.empty() }, { "typing_users", typists } });
}

Response Messages::unreadCounts(const Session &session, const Channel &channel)
{
    const RecordScope messages = channel.messages();
    const std::string thread = channel.thread();
    return Response::ok(Json { { "count", unread(session.userId, messages, thread) },
        { "team_count", unread(session.userId, messages, thread, true) },
        { "client_count", unread(session.userId, messages, thread, false) } });
}

Response Messages::markRead(const Session &session, const Channel &channel)
{
    markRead(session.userId, channel.messages(), channel.thread());
    return Response::message(u"Marked as read"_s);
}

Response Messages::messagesOf(const Channel &channel, const Request &request)
{
    ListQuery query;
    query.limit = kListLimit;
    const QString internal = request.queryValue(u"is_internal"_s);
    Json list = Json::array();
    for (Json &message : _records.list(channel.messages(), query).items) {
        const bool isInternal = message.value("is_internal", false) == true;
        if (internal.isEmpty() || isInternal == (internal == u"1" || internal == u"true"))
            list.push_back(std::move(message));
    }
    return Response::ok(list);
}

Response Messages::postTo(const Session &session, const Channel &channel, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    reader.requiredText("content", 10000);
    reader.throwIfFailed();
    Json fields = Json::object();
    for (const char *key : { "content", "mentioned_user_ids", "replied_to_id" }) {
        if (body.contains(key))
            fields[key] = body[key];
    }
    fields["is_internal"] = body.value("is_internal", false) == true;
    // Everyone in the company follows a project's channel; mentions are told apart.
    Json recipients = Json::array();
    auto members = _db.prepare("SELECT user_id FROM memberships WHERE company_id = ?");
    members.bind(1, channel.companyId);
    while (members.step())
        recipients.push_back(std::to_string(members.integer(0)));
    return Response::ok(
        post(session, channel.messages(), channel.thread(), fields, recipients), 201);
}

std::int64_t Messages::unread(std::int64_t userId, const RecordScope &scope,
    const std::string &thread, const std::optional<bool> &internal)
{
    auto mark
        = _db.prepare("SELECT last_message_id FROM read_marks WHERE user_id = ? AND thread = ?");
    mark.bind(1, userId).bind(2, thread);
    const std::int64_t last = mark.step() ? mark.integer(0) : 0;
    mark.run();
    auto count = _db.prepare(
        "SELECT COUNT(*) FROM records WHERE company_id = ? AND collection = ? AND parent_id = ? "
        "AND deleted_at IS NULL AND id > ? AND json_extract(data, '$.sender_id') IS NOT ? "
        "AND (? < 0 OR COALESCE(json_extract(data, '$.is_internal'), 0) = ?)");
    count.bind(1, scope.companyId)
        .bind(2, scope.collection)
        .bind(3, *scope.parentId)
        .bind(4, last)
        .bind(5, std::to_string(userId))
        .bind(6, std::int64_t(internal ? 1 : -1))
        .bind(7, std::int64_t(internal && *internal ? 1 : 0));
    count.step();
    const auto result = count.integer(0);
    count.run();
    return result;
}

void Messages::markRead(std::int64_t userId, const RecordScope &scope, const std::string &thread)
{
    auto newest = _db.prepare("SELECT COALESCE(MAX(id), 0) FROM records WHERE company_id = ? "
                              "AND collection = ? AND parent_id = ?");
    newest.bind(1, scope.companyId).bind(2, scope.collection).bind(3, *scope.parentId);
    newest.step();
    const auto last = newest.integer(0);
    newest.run();
    auto write = _db.prepare(
        "INSERT OR REPLACE INTO read_marks (user_id, thread, last_message_id) VALUES (?, ?, ?)");
    write.bind(1, userId).bind(2, thread).bind(3, last).run();
}

Json Messages::typing(std::int64_t userId, const std::string &thread)
{
    auto read = _db.prepare(
        "SELECT user_id FROM typing WHERE thread = ? AND user_id != ? AND expires_at > ?");
    read.bind(1, thread).bind(2, userId).bind(3, QDateTime::currentSecsSinceEpoch());
    std::vector<std::int64_t> ids;
    while (read.step())
        ids.push_back(read.integer(0));
    Json typists = Json::array();
    for (const auto id : ids) {
        if (const auto person = findPerson(_db, id))
            typists.push_back(Json { { "id", std::to_string(id) }, { "name", person->name } });
    }
    return typists;
}

void Messages::notify(std::int64_t companyId, std::int64_t userId, const std::string &type,
    const std::string &title, const std::string &body, const Json &data)
{
    _records.insert({ companyId, "notifications", std::nullopt },
        Json { { "user_id", std::to_string(userId) }, { "type", type }, { "title", title },
            { "body", body }, { "data", data }, { "read_at", nullptr } });
}

namespace {

RecordScope notificationScope(std::int64_t companyId)
{
    return { companyId, "notifications", std::nullopt };
}

ListQuery notificationsOf(const Session &session)
{
    ListQuery mine;
    mine.equals = { { "user_id", std::to_string(session.userId) } };
    mine.limit = kListLimit;
    return mine;
}

} // namespace

Response Messages::notifications(const Session &session)
{
    auto items
        = _records.list(notificationScope(requireCompany(session)), notificationsOf(session)).items;
    // Newest first by when each was raised; the later one first among those of one moment.
    std::reverse(items.begin(), items.end());
    std::stable_sort(items.begin(), items.end(), [](const Json &a, const Json &b) {
        return a.value("created_at", std::string()) > b.value("created_at", std::string());
    });
    return Response::ok(Json(items));
}

Response Messages::testPush(const Session &session)
{
    notify(requireCompany(session), session.userId, "test_push", "Test notification",
        "Notifications reach you.", Json::object());
    Response response = Response::ok(Json { { "device_platform", "desktop" } });
    response.body["message"] = "Test notification sent";
    return response;
}

Response Messages::readAllNotifications(const Session &session)
{
    const RecordScope scope = notificationScope(requireCompany(session));
    for (const Json &item : _records.list(scope, notificationsOf(session)).items) {
        if (item["read_at"].is_null())
            _records.update(scope, std::stoll(item["id"].get<std::string>()),
                Json { { "read_at", nowText() } });
    }
    return Response::message(u"All notifications read"_s);
}

std::int64_t Messages::requireNotification(const Session &session, const QString &id)
{
    const RecordScope scope = notificationScope(requireCompany(session));
    const auto number = parseId(id);
    const auto found = number ? _records.find(scope, *number) : std::nullopt;
    // Another user's notification is as absent as one that never existed.
    if (!found || (*found)["user_id"] != Json(std::to_string(session.userId)))
        throw ApiError::notFound();
    return *number;
}

Response Messages::readNotification(const Session &session, std::int64_t id)
{
    return Response::ok(*_records.update(
        notificationScope(requireCompany(session)), id, Json { { "read_at", nowText() } }));
}

Response Messages::deleteNotification(const Session &session, std::int64_t id)
{
    _records.remove(notificationScope(requireCompany(session)), id);
    return Response::message(u"Deleted"_s);
}

} // namespace backend
