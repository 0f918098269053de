/*
 * Serves the chats of a company: conversations between people or companies, two channels per
 * project, website visitors' chats, and the notifications they raise. A request first resolves its
 * Conversation or Channel through conversationOf() or projectChannelOf(), which refuse a session
 * that may not see it; the reading, posting, archiving and typing methods then work from that
 * object's message scope and thread key. New messages from members, clients and visitors all meet
 * in post(), which stores the message, moves the writer's read mark and notifies the recipients.
 * Unread counts and seen-by lists are both worked out from the read_marks table, not kept on the
 * messages.
 */
#include "backend/messaging/messages.h"

#include "backend/messaging/message_media.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/people.h"
#include "backend/team/rights.h"

#include <QDateTime>
#include <QRegularExpression>

#include <sodium.h>

#include <algorithm>
#include <map>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// A typing mark lapses by itself after this many seconds, so a client has to repeat its call while
// the user goes on typing; there is no call that ends it.
constexpr std::int64_t kTypingSeconds = 6;
// Bounds both a message list and a user's notification list.
constexpr std::int64_t kListLimit = 1000;
// Upper bound handed to the field reader for the first message of a conversation and for what
// clients and visitors write.
constexpr std::size_t kMaxContent = 10000;

// Conversations are top-level records and so have no parent; their messages are records of another
// collection with the conversation as parent.
RecordScope conversationScope(std::int64_t companyId)
{
    return { companyId, "conversations", std::nullopt };
}

// Compares JSON strings, so ids must be passed as text: "7" is found in ["7"] but not in [7].
// Anything that is not an array, such as null, counts as an empty list.
bool contains(const Json &list, const std::string &value)
{
    return list.is_array() && std::find(list.begin(), list.end(), Json(value)) != list.end();
}

// Request bodies and stored records carry ids as numbers or as text, and both are taken: 7 and "7"
// give 7. A number of 0 or below, a fraction, a boolean or null gives none, so callers can treat a
// missing and a malformed id alike.
std::optional<std::int64_t> idFrom(const Json &value)
{
    if (value.is_number_integer())
        return value.get<std::int64_t>() > 0 ? std::optional(value.get<std::int64_t>())
                                             : std::nullopt;
    return value.is_string() ? parseId(fromStd(value.get<std::string>())) : std::nullopt;
}

// For stored records only: the id must be present as a text of digits, otherwise this throws.
std::int64_t recordNumber(const Json &record)
{
    return std::stoll(record["id"].get<std::string>());
}

// Builds the key under which read marks and typing marks are kept, for example "conversation:12".
// Changing its form would detach the marks already stored.
std::string threadOf(const char *kind, std::int64_t id)
{
    return std::string(kind) + ":" + std::to_string(id);
}

// Only the exact texts 1 and true mean yes; "True" or "yes" means no.
bool askedFor(const Request &request, const QString &key)
{
    const QString value = request.queryValue(key);
    return value == u"1" || value == u"true";
}

// A one-to-one conversation of two members was kept as "direct" before; it is an internal one.
std::string typeOf(const Json &conversation)
{
    const std::string type = conversation.value("type", std::string());
    return type == "direct" ? "internal" : type;
}

// The kind a list asks for: none, or internal (the team's, of two members and the groups),
// external or group.
QString checkedType(const Request &request)
{
    // An empty text is returned when the request names no type, and the callers take that as no
    // filter.
    const QString type = request.queryValue(u"type"_s);
    if (!type.isEmpty() && type != u"internal" && type != u"external" && type != u"group")
        throw ApiError::validation({ { "type", "The type is internal, external or group." } });
    return type;
}

// Expects a kind that has gone through typeOf(). The filter "internal" takes whatever is not
// external, so a group passes it, while "group" takes groups alone: kind "group" passes both, kind
// "internal" only the first.
bool ofType(const std::string &kind, const QString &type)
{
    if (type.isEmpty())
        return true;
    return type == u"internal" ? kind != "external" : kind == toStd(type);
}

// A website visitor's continuation token is kept only as its hash.
std::string tokenDigest(const std::string &token)
{
    // An unkeyed hash gives the same digest for the same token each time, which is what lets
    // postFromVisitor() find a chat by comparing digests for equality.
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char *>(token.data()),
        token.size(), nullptr, 0);
    return QByteArray(reinterpret_cast<const char *>(digest), sizeof digest).toHex().toStdString();
}

// 24 random bytes become 48 hexadecimal characters.
std::string randomToken()
{
    QByteArray random(24, '\0');
    randombytes_buf(random.data(), std::size_t(random.size()));
    return random.toHex().toStdString();
}

// Who a website chat's visitor is in the chat's messages ("visitor-{conversation}").
std::string visitorKey(std::int64_t conversationId)
{
    // The prefix keeps a visitor's sender id from ever equalling a user's, which is a bare number,
    // when messageJson() and unread() compare senders.
    return "visitor-" + std::to_string(conversationId);
}

// A website chat's visitor as its widget named them; none when it sent no name.
std::optional<Json> namedVisitor(std::int64_t conversationId, const Json &metadata)
{
    // Metadata that is not an object, and a name of blanks alone, both count as no name.
    const QString name
        = metadata.is_object() ? fromStd(textOf(metadata, "visitor_name")).trimmed() : QString();
    if (name.isEmpty())
        return std::nullopt;
    return Json { { "id", visitorKey(conversationId) }, { "name", toStd(name) },
        { "email", metadata.value("visitor_email", Json()) }, { "avatar", nullptr } };
}

// The project as a chat shows it: its code, stage, deadline and client.
Json projectSummary(const Json &project, const std::optional<Json> &client)
{
    // Each key is written even when the project lacks it, with null as its value, so the reader of
    // the summary finds the same members for any project.
    Json summary = Json::object();
    for (const char *key : { "id", "title", "code", "description", "stage", "stage_label", "status",
             "priority", "priority_label", "deadline", "client_id" })
        summary[key] = project.value(key, Json());
    // The code may be stored under either of two names; the second is read only when the first
    // gives nothing.
    if (summary["code"].is_null())
        summary["code"] = project.value("project_code", Json());
    // Only the first ten characters, the day, are compared, as text, which orders year-first dates
    // correctly. The comparison is strict, so a project due today is not overdue yet, and neither
    // is one without a deadline or one already completed.
    const std::string deadline = textOf(project, "deadline").substr(0, 10);
    summary["is_overdue"] = !deadline.empty() && deadline < nowText().substr(0, 10)
        && textOf(project, "status") != "completed";
    // Copies six members of the client's record, so its other fields do not travel with the chat.
    if (client) {
        Json shown = Json::object();
        for (const char *key : { "id", "name", "display_name", "email", "phone", "avatar_url" })
            shown[key] = client->value(key, Json());
        summary["client"] = shown;
    } else {
        summary["client"] = nullptr;
    }
    return summary;
}

} // namespace

// --- Who reads what ---------------------------------------------------------------------------

// The read marks of one thread: who has read up to which message.
struct Messages::Marks {
    // User id to the highest message id that user has read. Message ids grow, so one number covers
    // all the earlier messages of the thread.
    std::map<std::int64_t, std::int64_t> readUpTo;
    // Holds just the readers that findPerson() still finds; one who has a mark but no entry here
    // is left out of seen_by.
    std::map<std::int64_t, Json> people;
};

// Loads the marks of a thread once, so that a whole list of messages can be answered from them
// without a query per message. A thread nobody has read gives empty maps.
Messages::Marks Messages::marksOf(const std::string &thread)
{
    Marks marks;
    auto read = _db.prepare("SELECT user_id, last_message_id FROM read_marks WHERE thread = ?");
    read.bind(1, thread);
    while (read.step())
        marks.readUpTo[read.integer(0)] = read.integer(1);
    for (const auto &[userId, last] : marks.readUpTo) {
        if (const auto person = findPerson(_db, userId))
            marks.people[userId] = person->toJson();
    }
    return marks;
}

// Turns a stored message into what one viewer sees. is_read has two meanings: for the viewer's own
// message, that someone else has read it; for another's, that the viewer has. Say user 3 sent
// message 40 and the marks are 3 at 40, 5 at 41 and 8 at 39: seen_by holds 5 alone, and is_read is
// true for viewers 3 and 5 and false for viewer 8.
Json Messages::messageJson(std::int64_t viewer, const Json &message, const RecordScope &scope,
    const Marks &marks, const std::string &conversationId)
{
    Json json = message;
    const std::int64_t id = recordNumber(message);
    const std::string sender = textOf(message, "sender_id");
    const bool mine = sender == std::to_string(viewer);
    Json seen = Json::array();
    // The sender is skipped because post() moves a member's own mark past what they write; counted
    // in, each message would look seen at once.
    for (const auto &[userId, last] : marks.readUpTo) {
        if (last >= id && std::to_string(userId) != sender && marks.people.contains(userId))
            seen.push_back(marks.people.at(userId));
    }
    const auto own = marks.readUpTo.find(viewer);
    json["conversation_id"] = conversationId;
    json["is_mine"] = mine;
    json["is_read"] = mine ? !seen.empty() : own != marks.readUpTo.end() && own->second >= id;
    json["seen_by"] = seen;
    // The quoted message is looked up in the same scope and cut down to what a quote shows. If it
    // is not found, replied_to is null; a message that answers nothing has no replied_to member at
    // all.
    if (const auto replied = idFrom(message.value("replied_to_id", Json()))) {
        const auto original = _records.find(scope, *replied);
        Json shown = Json();
        if (original) {
            shown = Json::object();
            for (const char *key : { "id", "content", "type", "sender_user_id", "sender_user",
                     "sender_client_id", "sender_client" })
                shown[key] = original->value(key, Json());
        }
        json["replied_to"] = shown;
    }
    return json;
}

// The two callbacks choose the read marks and the conversation id message by message, because a
// project's list can mix its team and client channels, whereas a conversation gives the same
// answer for each message.
Json Messages::messageList(std::int64_t viewer, const RecordScope &scope,
    const std::function<const Marks &(const Json &)> &marksFor,
    const std::function<std::string(const Json &)> &conversationFor,
    const std::optional<bool> &internal)
{
    ListQuery query;
    query.limit = kListLimit;
    // Skips the oldest messages so that the newest ones fill the limit: with 1250 messages the
    // offset is 250, with 400 it is held at 0 instead of going negative.
    query.offset = std::max<std::int64_t>(0, _records.count(scope, query) - kListLimit);
    Json list = Json::array();
    for (const Json &message : _records.list(scope, query).items) {
        // A message without the flag counts as not internal. The filter runs on the messages
        // already fetched, so the limit applies to both channels together.
        if (internal && (message.value("is_internal", false) == true) != *internal)
            continue;
        list.push_back(
            messageJson(viewer, message, scope, marksFor(message), conversationFor(message)));
    }
    return list;
}

// --- Conversations -------------------------------------------------------------------------

void Messages::requireMember(std::int64_t companyId, std::int64_t userId, const char *field)
{
    // The caller passes the name of its own request member, so the error is shown beside the input
    // that caused it.
    if (!membershipOf(_db, userId, companyId))
        throw ApiError::validation({ { field, "This person is not a member of the company." } });
}

std::vector<Json> Messages::conversationsOfSession(const Session &session)
{
    const std::int64_t companyId = requireCompany(session);
    // The session's conversations, found through the people kept beside each one: those its
    // company keeps and those another company began with it.
    auto mine = _db.prepare(
        "SELECT records.company_id, records.id FROM conversation_people CROSS JOIN records "
        "ON records.id = conversation_people.conversation_id "
        "WHERE conversation_people.user_id = ? AND records.collection = 'conversations' "
        "AND records.parent_id IS NULL AND records.deleted_at IS NULL "
        "AND (records.company_id = ? OR json_extract(records.data, '$.other_company_id') = ?) "
        "ORDER BY records.id");
    // The user id and the other company's id are bound as text because they are stored as text,
    // while the keeping company is a number in its own column. The CROSS JOIN makes SQLite start
    // from the user's own rows in conversation_people and not scan the records first.
    mine.bind(1, std::to_string(session.userId))
        .bind(2, companyId)
        .bind(3, std::to_string(companyId));
    // The pairs keep the owning company beside the id, since a shared conversation must be fetched
    // in the scope of the company that keeps it, which may not be the session's.
    std::vector<std::pair<std::int64_t, std::int64_t>> found;
    while (mine.step())
        found.emplace_back(mine.integer(0), mine.integer(1));
    std::vector<Json> list;
    for (const auto &[company, id] : found) {
        if (auto c = _records.find(conversationScope(company), id))
            list.push_back(std::move(*c));
    }
    return list;
}

// Builds the list entries of the project channels. They are not stored as conversations: an entry
// exists because the channel has at least one message, so a project nobody has written in is not
// listed.
std::vector<Json> Messages::projectConversations(const Session &session, bool clientOnly)
{
    const std::int64_t companyId = requireCompany(session);
    // The newest message of each channel that has any, the channels in the order of their
    // projects; a deleted project's stay, read only.
    auto newest = _db.prepare(
        "SELECT messages.parent_id, COALESCE(json_extract(messages.data, '$.is_internal'), 0), "
        "MAX(messages.id), projects.deleted_at IS NOT NULL, projects.data, projects.created_at "
        "FROM records AS messages JOIN records AS projects ON projects.id = messages.parent_id "
        "AND projects.company_id = messages.company_id AND projects.collection = 'projects' "
        "WHERE messages.company_id = ? AND messages.collection = 'projects/messages' "
        "AND messages.deleted_at IS NULL GROUP BY 1, 2 ORDER BY 1, 2 DESC");
    // Rows are grouped by project and flag, so a project with messages in both channels gives two
    // rows, and the descending flag puts its team row before its client row.
    newest.bind(1, companyId);
    struct Found {
        Channel channel;
        bool internal;
        std::int64_t last;
        Json project;
    };
    std::vector<Found> found;
    while (newest.step()) {
        const bool internal = newest.integer(1) != 0;
        if (internal && clientOnly)
            continue;
        // The id, the creation time and the deletion come from columns of the project's row, so
        // the first two are added to the parsed data here for the entry and its summary to use.
        Json project = parseStored(newest.bytes(4));
        project["id"] = std::to_string(newest.integer(0));
        project["created_at"] = newest.bytes(5).toStdString();
        found.push_back({ { companyId, newest.integer(0), newest.integer(3) != 0 }, internal,
            newest.integer(2), std::move(project) });
    }
    std::vector<Json> list;
    for (const Found &f : found) {
        // An entry is built around its newest message, so a channel whose message cannot be read
        // back is left out.
        const auto message = _records.find(f.channel.messages(), f.last);
        if (!message)
            continue;
        const std::string id = f.channel.conversationId(f.internal);
        const std::string thread = f.channel.readThread(f.internal);
        // A project without a usable client id, or whose client is not found, is still listed,
        // with a null client in its summary.
        const auto clientId = idFrom(f.project.value("client_id", Json()));
        const auto client = clientId
            ? _records.find({ companyId, "clients", std::nullopt }, *clientId)
            : std::nullopt;
        const Json latest
            = messageJson(session.userId, *message, f.channel.messages(), marksOf(thread), id);
        auto archive
            = _db.prepare("SELECT archived_at FROM project_chat_archives WHERE user_id = ? "
                          "AND project_id = ? AND channel = ?");
        // Archiving a channel is personal and per channel: the row's presence means archived, and
        // its time is shown. No row gives null, which selected() and unreadCount() read as not
        // archived.
        archive.bind(1, session.userId)
            .bind(2, f.channel.projectId)
            .bind(3, std::string(f.internal ? "team" : "client"));
        const Json archivedAt = archive.step() ? Json(archive.text(0).toStdString()) : Json();
        archive.run();
        // The entry has the shape of an ordinary conversation so that both can share one list.
        // Participants stay empty because a channel belongs to the whole company and keeps no list
        // of its own; the times shown as last message and last update are both those of the newest
        // message.
        list.push_back(Json { { "id", id }, { "type", "project" },
            { "name", f.project.value("title", Json()) }, { "project_id", f.project["id"] },
            { "project_deleted", f.channel.deleted },
            { "project_message_channel", f.internal ? "team" : "client" },
            { "project", projectSummary(f.project, client) },
            { "company_id", std::to_string(companyId) }, { "participants", Json::array() },
            { "latest_message", latest }, { "last_message", latest },
            { "last_message_at", latest["created_at"] },
            { "unread_count", unread(session.userId, f.channel.messages(), thread, f.internal) },
            { "created_at", f.project["created_at"] }, { "updated_at", latest["created_at"] },
            { "archived_at", archivedAt } });
    }
    return list;
}

// Combines both sources. Naming a project channel leaves out the ordinary conversations, and a
// type other than internal leaves out the project channels, so type external together with channel
// team gives an empty list.
std::vector<Json> Messages::selected(const Session &session, const Request &request)
{
    const QString type = checkedType(request);
    const QString channel = request.queryValue(u"project_message_channel"_s);
    if (!channel.isEmpty() && channel != u"client" && channel != u"team")
        throw ApiError::validation(
            { { "project_message_channel", "The channel is client or team." } });
    // A choice between two lists and not an addition: without it the archived conversations are
    // left out, with it they are the only ones returned.
    const bool archived = askedFor(request, u"archived"_s);
    const std::string me = std::to_string(session.userId);
    std::vector<Json> list;
    if (channel.isEmpty()) {
        for (const Json &c : conversationsOfSession(session)) {
            // Keeps a conversation when its state for this user equals the one asked for.
            if (contains(c["archived_by"], me) != archived)
                continue;
            const std::string kind = typeOf(c);
            // The internal ones are the team's: those of two members and the groups.
            if (type == u"internal" ? kind == "external" : !type.isEmpty() && kind != toStd(type))
                continue;
            list.push_back(conversationJson(session, c));
        }
    }
    // Both channels of a project count as internal here, the one with the client included, as they
    // do in unreadCount().
    if (type.isEmpty() || type == u"internal") {
        for (Json &c : projectConversations(session, channel == u"client")) {
            // The archived state of a channel is read from its time, since these entries have no
            // archived_by list.
            if ((channel.isEmpty() || c["project_message_channel"] == toStd(channel))
                && c["archived_at"].is_null() != archived)
                list.push_back(std::move(c));
        }
    }
    return list;
}

Response Messages::conversations(const Session &session, const Request &request)
{
    return Response::ok(Json(selected(session, request)));
}

Response Messages::unreadCount(const Session &session, const Request &request)
{
    // The conversations the session takes part in and its company's project channels, as the
    // lists show them: the overall count is what the lists hold unread.
    const QString type = checkedType(request);
    // Archived conversations and channels add nothing, which keeps the total in step with the
    // lists shown by default.
    std::int64_t count = 0;
    const std::string me = std::to_string(session.userId);
    for (const Json &c : conversationsOfSession(session)) {
        if (contains(c["archived_by"], me) || !ofType(typeOf(c), type))
            continue;
        // The company is taken from the record and not from the session: messages lie under the
        // company that keeps the conversation, and counting a shared one under the viewer's
        // company would find none.
        const Conversation conversation { std::stoll(idText(c["company_id"])), recordNumber(c), c };
        count += unread(session.userId, conversation.messages(), conversation.thread());
    }
    if (type.isEmpty() || type == u"internal") {
        // Both channels are asked for, and each entry already carries its own unread count, so it
        // is added without another query.
        for (const Json &channel : projectConversations(session, false)) {
            if (channel["archived_at"].is_null())
                count += channel["unread_count"].get<std::int64_t>();
        }
    }
    return Response::ok(Json { { "count", count } });
}

// Shapes a stored conversation for one viewer: the other person, the other company, the unread
// count and the archived state all depend on who asks. The session must already have a company,
// which requireCompany() or conversationOf() has checked on the way here, because it is read
// without a test.
Json Messages::conversationJson(const Session &session, const Json &conversation)
{
    const std::int64_t companyId = *session.companyId;
    const std::int64_t owner = std::stoll(idText(conversation["company_id"]));
    const std::int64_t id = recordNumber(conversation);
    const Conversation c { owner, id, conversation };
    Json json = conversation;
    json["type"] = typeOf(conversation);
    Json participants = Json::array();
    // The other person is the first participant who is not the viewer. People who can no longer be
    // found are dropped, so in a conversation of two this can stay null.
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
    if (conversation.value("source", std::string()) == "widget_chat") {
        // A website chat is with its visitor, not with the members it reaches.
        json["other_user"]
            = namedVisitor(id, conversation.value("visitor_metadata", Json())).value_or(Json());
        json["other_user_id"] = nullptr;
    } else if (json["type"] != "group") {
        json["other_user"] = other;
        json["other_user_id"] = other.is_null() ? Json() : other["id"];
    }
    // A shared conversation is stored from its starter's side and turned round for the other. If
    // company 4 keeps it and 9 is the other one, a viewer of 4 sees company 4 and other company 9,
    // and a viewer of 9 sees company 9 and other company 4. Website chats are external too but
    // name no other company, so they pass by.
    if (json["type"] == "external" && conversation.contains("other_company_id")) {
        // The other company is the one that is not the viewer's.
        const std::int64_t otherCompany
            = owner == companyId ? std::stoll(idText(conversation["other_company_id"])) : owner;
        json["company_id"] = std::to_string(companyId);
        json["other_company_id"] = std::to_string(otherCompany);
        json["other_company"] = Json { { "id", std::to_string(otherCompany) },
            { "name", companyName(_db, otherCompany) }, { "logo", nullptr } };
    }
    // Fetches just the newest message, in the scope of the owning company; a conversation without
    // messages gets null for it and for its time.
    ListQuery last;
    last.limit = 1;
    last.newestFirst = true;
    const auto page = _records.list(c.messages(), last);
    const Json latest = page.items.empty()
        ? Json()
        : messageJson(session.userId, page.items.front(), c.messages(), marksOf(c.thread()),
            std::to_string(id));
    json["latest_message"] = latest;
    json["last_message"] = latest;
    json["last_message_at"] = latest.is_null() ? Json() : latest["created_at"];
    json["unread_count"] = unread(session.userId, c.messages(), c.thread());
    // The record says who archived the conversation but not when, so its last update is given as
    // the time.
    json["archived_at"] = contains(conversation["archived_by"], std::to_string(session.userId))
        ? conversation.value("updated_at", Json())
        : Json();
    // Both are bookkeeping: who else archived the conversation, and the hash a website visitor's
    // token is checked against. They are taken out of the copy that is answered; the stored record
    // keeps them.
    json.erase("archived_by");
    json.erase("visitor_token_digest");
    return json;
}

// Opens a conversation or picks up an existing one, then posts the first message into it, so none
// is started empty. There are three ways in: a group, another company, or one colleague.
Response Messages::start(const Session &session, const Request &request, bool group)
{
    const std::int64_t companyId = requireCompany(session);
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    // Checked ahead of any write, so a request without a message leaves no conversation behind.
    // The text may be read further down only because throwIfFailed() has passed.
    const auto message = reader.requiredText("message", kMaxContent);
    reader.throwIfFailed();
    const std::string me = std::to_string(session.userId);
    // The starter comes first in the list, which is why a group of fewer than two entries below
    // means that nobody else was chosen.
    Json participants = Json::array({ me });
    std::optional<std::int64_t> otherCompany;
    if (group) {
        for (const Json &value : body.value("user_ids", Json::array())) {
            const auto userId = idFrom(value);
            if (!userId)
                throw ApiError::validation(
                    { { "user_ids", "Each participant must be a user id." } });
            requireMember(companyId, *userId, "user_ids");
            // Repeats and the starter's own id are passed over: for starter 3 and user_ids [3, 5,
            // 5] the list becomes ["3", "5"].
            if (!contains(participants, std::to_string(*userId)))
                participants.push_back(std::to_string(*userId));
        }
        if (participants.size() < 2)
            throw ApiError::validation({ { "user_ids", "Choose at least one other person." } });
    } else if (body.value("type", std::string()) == "external") {
        // A conversation with another company: with one of its people, or with all of them.
        otherCompany = idFrom(body.value("company_id", Json()));
        // An empty name is how a company that does not exist shows itself here; one's own company
        // is refused as well.
        if (!otherCompany || *otherCompany == companyId || companyName(_db, *otherCompany).empty())
            throw ApiError::validation({ { "company_id", "Choose the company to write to." } });
        const auto userId = idFrom(body.value("user_id", Json()));
        if (userId) {
            requireMember(*otherCompany, *userId, "user_id");
            participants.push_back(std::to_string(*userId));
        } else {
            // Takes the members as they are now. The list is stored with the conversation, so
            // someone who joins that company later is not added by this.
            auto members = _db.prepare("SELECT user_id FROM memberships WHERE company_id = ?");
            members.bind(1, *otherCompany);
            while (members.step())
                participants.push_back(std::to_string(members.integer(0)));
        }
    } else {
        const auto userId = idFrom(body.value("user_id", Json()));
        // A conversation with oneself is refused; it would hold one person and no other to show.
        if (!userId || *userId == session.userId)
            throw ApiError::validation({ { "user_id", "Choose the person to write to." } });
        requireMember(companyId, *userId, "user_id");
        participants.push_back(std::to_string(*userId));
    }

    std::optional<Json> found;
    // Only conversations outside groups are reused; starting a group twice with the same people
    // gives two groups.
    if (!group) {
        // Two people, or a company and another, share one conversation.
        for (Json &c : conversationsOfSession(session)) {
            // Either company may have begun the shared conversation, so the chosen one is looked
            // for both as the other company and as the keeper. Records with a source, which
            // website chats have, are not reused for people.
            const bool sameKind = otherCompany ? typeOf(c) == "external" && !c.contains("source")
                    && (c.value("other_company_id", Json()) == Json(std::to_string(*otherCompany))
                        || c["company_id"] == Json(std::to_string(*otherCompany)))
                                               : typeOf(c) == "internal" && !c.contains("source");
            // The order of people does not matter: ["3", "5"] matches ["5", "3"] but not ["3",
            // "5", "8"], which the size rules out.
            if (sameKind && c["participant_ids"].size() == participants.size()
                && std::all_of(participants.begin(), participants.end(),
                    [&c](const Json &p) { return contains(c["participant_ids"], p); })) {
                found = std::move(c);
                break;
            }
        }
    }
    if (!found) {
        // archived_by is written even though it is empty, because the lists read it with [] from a
        // const record, where the key has to exist.
        Json fields { { "type",
                          group              ? "group"
                              : otherCompany ? "external"
                                             : "internal" },
            { "name", body.value("name", Json()) }, { "avatar_url", nullptr }, { "created_by", me },
            { "participant_ids", participants }, { "archived_by", Json::array() } };
        if (otherCompany)
            fields["other_company_id"] = std::to_string(*otherCompany);
        found = _records.insert(conversationScope(companyId), fields);
    }
    // The company comes from the record that was found: a reused conversation may be kept by the
    // other company, and the message has to go where its earlier ones are.
    const Conversation c { std::stoll(idText((*found)["company_id"])), recordNumber(*found),
        *found };
    post(memberWriter(session), c.messages(), c.thread(), Json { { "content", *message } },
        c.record["participant_ids"], c.sharedWith());
    // Built after the post, so the answer already shows the new message as the latest.
    return Response::ok(Json { { "conversation", conversationJson(session, *found) } }, 201);
}

// Describes a signed-in user as a sender. The key is the bare user id, the form messageJson() and
// unread() compare with; the person's details are copied into each message; and the user id being
// set tells post() to move the read mark. A person who is not found gives a null sender and an
// empty name.
Messages::Writer Messages::memberWriter(const Session &session)
{
    const auto person = findPerson(_db, session.userId);
    const std::string id = std::to_string(session.userId);
    return { id,
        Json { { "sender_user_id", id }, { "sender_user", person ? person->toJson() : Json() } },
        person ? person->name : std::string(), session.userId };
}

// Turns a request, a form with a file or a JSON body, into the fields of a message for members.
// Two companies are involved: scope belongs to the one that keeps the conversation, and companyId
// is the sender's own, against which mentions are checked. In a shared conversation they can
// differ.
Json Messages::checkedFields(
    std::int64_t companyId, const RecordScope &scope, const Request &request)
{
    // A picture or voice note is kept with the conversation's messages, by the company that
    // keeps them, whichever side sent it.
    Json body = request.form ? messageFormFields(_uploads, scope.companyId, request)
                             : parseObjectBody(request.body);
    Json fields = Json::object();
    // A body that names no type is a text message. Empty content is refused for text alone, since
    // other types may consist of just their file.
    fields["type"] = body.value("type", Json("text"));
    fields["content"] = body.value("content", Json(""));
    if (fields["type"] == "text" && textOf(fields, "content").empty())
        throw ApiError::validation({ { "content", "Write a message." } });
    // Members are copied by name, so anything else in the body, such as a sender_id, is dropped
    // and cannot stand in for the real sender.
    for (const char *key :
        { "media_url", "file_name", "file_size", "media_duration", "is_internal" }) {
        if (body.contains(key))
            fields[key] = body[key];
    }
    // The reply is searched for within this scope, so a message of another conversation cannot be
    // quoted by its id. The id is then stored as text, whichever form it came in.
    if (const Json replied = body.value("replied_to_id", Json()); !replied.is_null()) {
        const auto id = idFrom(replied);
        if (!id || !_records.find(scope, *id))
            throw ApiError::validation(
                { { "replied_to_id", "The message replied to is not in this conversation." } });
        fields["replied_to_id"] = std::to_string(*id);
    }
    if (body.contains("mentioned_user_ids")) {
        // Mentions are stored as numbers, unlike participant ids, which are text; post() searches
        // them as numbers, so the two forms must not be mixed.
        Json mentioned = Json::array();
        for (const Json &value : body["mentioned_user_ids"]) {
            const auto userId = idFrom(value);
            if (!userId)
                throw ApiError::validation(
                    { { "mentioned_user_ids", "Each mention must be a user id." } });
            requireMember(companyId, *userId, "mentioned_user_ids");
            mentioned.push_back(*userId);
        }
        fields["mentioned_user_ids"] = mentioned;
    }
    return fields;
}

// The one way a message enters a thread. The scope must have a parent, the conversation or
// project, because its id is read without a test. sharedWith names the second company of a shared
// conversation and is left out for project channels and website chats.
Json Messages::post(const Writer &writer, const RecordScope &scope, const std::string &thread,
    const Json &fields, const Json &recipients, std::optional<std::int64_t> sharedWith)
{
    // The sender's members are written last and so win over fields of the same name.
    Json data = fields;
    data["sender_id"] = writer.key;
    data.update(writer.fields);
    // Stored before the read mark moves: markRead() takes the highest id of the scope, so the
    // other way round would leave the writer's own message beyond the mark.
    Json message = _records.insert(scope, data);
    // What one writes is read by its writer.
    if (writer.userId)
        markRead(*writer.userId, scope, thread);
    // The notice names what to open: the conversation, or the project and its channel.
    const bool inConversation = scope.collection == "conversations/messages";
    Json about { { "thread", thread } };
    if (inConversation) {
        about["conversation_id"] = std::to_string(*scope.parentId);
    } else {
        about["project_id"] = std::to_string(*scope.parentId);
        about["is_internal"] = fields.value("is_internal", false);
    }
    // True for a portal client and for a website visitor alike, as both are written with a
    // sender_client_id.
    const bool fromClient = writer.fields.contains("sender_client_id");
    const Json mentioned = fields.value("mentioned_user_ids", Json::array());
    for (const Json &recipient : recipients) {
        // The writer is not told of their own message. A client or visitor has no user id, so
        // nobody is skipped on their account.
        const auto userId = idFrom(recipient);
        if (!userId || userId == writer.userId)
            continue;
        // Each is told in their own company: the other one for a conversation shared with it.
        std::optional<std::int64_t> company;
        // The keeping company is tried first, so someone who belongs to both is told once, there.
        // Someone who has left both gets no notice even though the participant list still names
        // them.
        for (const auto candidate : { std::optional(scope.companyId), sharedWith }) {
            if (!company && candidate && membershipOf(_db, *userId, *candidate))
                company = candidate;
        }
        if (!company)
            continue;
        // A mention comes before the other kinds: a recipient who is mentioned gets that one
        // notice and not a second for the message itself.
        const bool mention
            = std::find(mentioned.begin(), mentioned.end(), Json(*userId)) != mentioned.end();
        notify(*company, *userId,
            mention          ? "mention_in_project_chat"
                : fromClient ? "new_client_message"
                             : "new_message",
            writer.name, fields.value("content", std::string()), about);
    }
    return message;
}

// Finds a conversation for a session or answers not found. The id is first looked up across
// companies to learn who keeps it, as a shared one is not among the session company's own records.
// Access then needs two things: the user is a participant, and the session's company is the keeper
// or the other company. Someone who works for two companies therefore does not see a conversation
// while signed in to the wrong one.
Messages::Conversation Messages::conversationOf(const Session &session, std::int64_t id)
{
    const std::int64_t companyId = requireCompany(session);
    auto owner = _db.prepare("SELECT company_id FROM records WHERE id = ? AND collection = "
                             "'conversations' AND parent_id IS NULL AND deleted_at IS NULL");
    owner.bind(1, id);
    const std::optional<std::int64_t> ownerId
        = owner.step() ? std::optional(owner.integer(0)) : std::nullopt;
    owner.run();
    auto found = ownerId ? _records.find(conversationScope(*ownerId), id) : std::nullopt;
    // Another person's or another company's conversation is as absent as one that never
    // existed; one another company began with this one's people is shared.
    if (!found || !contains((*found)["participant_ids"], std::to_string(session.userId))
        || (*ownerId != companyId
            && (*found).value("other_company_id", Json()) != Json(std::to_string(companyId))))
        throw ApiError::notFound();
    return { *ownerId, id, std::move(*found) };
}

// The scope uses the keeping company, so both sides of a shared conversation read and write the
// same messages.
RecordScope Messages::Conversation::messages() const
{
    return { companyId, "conversations/messages", id };
}

std::string Messages::Conversation::thread() const
{
    return threadOf("conversation", id);
}

// None for conversations within one company and for website chats, in which case post() looks for
// recipients in the keeping company alone.
std::optional<std::int64_t> Messages::Conversation::sharedWith() const
{
    return idFrom(record.value("other_company_id", Json()));
}

bool Messages::Conversation::isGroup() const
{
    return record.value("type", std::string()) == "group";
}

// A website chat has a null creator, which equals no user id, so this refuses everyone there.
void Messages::Conversation::requireCreator(std::int64_t userId) const
{
    if (record.value("created_by", Json()) != Json(std::to_string(userId)))
        throw ApiError(403, "forbidden", "Only the group's creator may change this.");
}

// One set of marks serves the whole list. The callbacks hold references to the locals here, which
// is sound because messageList() has finished with them before this returns.
Response Messages::messagesOf(const Session &session, const Conversation &conversation)
{
    const Marks marks = marksOf(conversation.thread());
    const std::string id = std::to_string(conversation.id);
    return Response::ok(messageList(
        session.userId, conversation.messages(),
        [&marks](const Json &) -> const Marks & { return marks; },
        [&id](const Json &) { return id; }, std::nullopt));
}

Response Messages::postTo(
    const Session &session, const Conversation &conversation, const Request &request)
{
    // Mentions are checked against the sender's company, while replies and files belong to the
    // conversation's scope. The internal flag only tells a project's two channels apart, so it is
    // removed from an ordinary message.
    Json fields = checkedFields(requireCompany(session), conversation.messages(), request);
    fields.erase("is_internal");
    const Json message = post(memberWriter(session), conversation.messages(), conversation.thread(),
        fields, conversation.record["participant_ids"], conversation.sharedWith());
    return Response::ok(messageJson(session.userId, message, conversation.messages(),
                            marksOf(conversation.thread()), std::to_string(conversation.id)),
        201);
}

Response Messages::markRead(const Session &session, const Conversation &conversation)
{
    markRead(session.userId, conversation.messages(), conversation.thread());
    return Response::message(u"Marked as read"_s);
}

// Archiving is personal: it adds or removes the user's id in a list on the shared record, and the
// others see no change.
Response Messages::archive(const Session &session, const Conversation &conversation, bool archived)
{
    const std::string me = std::to_string(session.userId);
    Json before = conversation.record.value("archived_by", Json::array());
    if (!before.is_array())
        before = Json::array();
    // The user's id is first taken out and then added if wanted, so archiving twice does not list
    // it twice: with ["3", "5"] and user 5, archiving gives ["3", "5"] again and restoring gives
    // ["3"].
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

// Names one person even when several are typing; the name is null when nobody is.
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
    // The new person must belong to the company that keeps the conversation. Adding someone who is
    // already in it leaves the list as it was and still succeeds.
    requireMember(conversation.companyId, *userId, "user_id");
    if (!contains(participants, std::to_string(*userId)))
        participants.push_back(std::to_string(*userId));
    return withParticipants(session, conversation, participants);
}

// Keeps everyone but the person named. The id is compared as the text given, so it must be written
// exactly as stored: "07" does not remove "7".
Response Messages::removeParticipant(
    const Session &session, const Conversation &conversation, const QString &userId)
{
    conversation.requireCreator(session.userId);
    const Json participants = conversation.record["participant_ids"];
    Json kept = Json::array();
    for (const Json &value : participants) {
        if (value != Json(toStd(userId)))
            kept.push_back(value);
    }
    // An unchanged length means the person was not in the conversation.
    if (kept.size() == participants.size())
        throw ApiError::notFound();
    return withParticipants(session, conversation, kept);
}

// Changes the name, the photo or both. A form can carry either; a JSON body can carry only the
// name. What is not sent stays out of the update.
Response Messages::changeGroup(
    const Session &session, const Conversation &conversation, const Request &request)
{
    conversation.requireCreator(session.userId);
    Json changes = Json::object();
    std::optional<std::string> name;
    if (request.form) {
        for (const FormPart &part : *request.form) {
            // A part counts as the photo only when it comes with a file name, and its type is
            // judged from its bytes, not from that name or a declared type. Type and size are both
            // checked before the file is stored.
            if (part.name == u"avatar" && part.fileName) {
                const auto picture = pictureTypeOf(part.data);
                if (!picture)
                    throw ApiError::validation(
                        { { "avatar", "The photo must be a JPEG, PNG or WebP picture." } });
                if (part.data.size() > kMaxMessageMediaBytes)
                    throw ApiError(413, "payload_too_large", "A photo is at most 20 MB.");
                changes["avatar_url"]
                    = _uploads.store(conversation.companyId, part, u"groups"_s)["url"];
            } else if (part.name == u"name" && !part.fileName) {
                name = part.data.toStdString();
            } else {
                // An unexpected part refuses the request instead of being ignored, so a misspelled
                // field does not pass as a change.
                throw ApiError::validation(
                    { { toStd(part.name), "This field is not taken here." } });
            }
        }
    } else if (const Json body = parseObjectBody(request.body); body.contains("name")) {
        name = textOf(body, "name");
    }
    if (name) {
        // The length is taken after trimming and counts UTF-16 units, so a character outside the
        // basic plane, such as most emoji, counts as two.
        const QString trimmed = fromStd(*name).trimmed();
        if (trimmed.isEmpty() || trimmed.size() > 255)
            throw ApiError::validation({ { "name", "The name holds 1 to 255 characters." } });
        changes["name"] = toStd(trimmed);
    }
    // Reached with nothing to change when a form is empty or a JSON body has no name.
    if (changes.empty())
        throw ApiError::validation({ { "name", "Give a new name or photo." } });
    auto updated
        = _records.update(conversationScope(conversation.companyId), conversation.id, changes);
    return Response::ok(Json { { "conversation", conversationJson(session, *updated) } });
}

// The common end of adding and removing a person: stores the whole new list and answers with the
// conversation as the session's user sees it.
Response Messages::withParticipants(
    const Session &session, const Conversation &conversation, const Json &participants)
{
    auto updated = _records.update(conversationScope(conversation.companyId), conversation.id,
        Json { { "participant_ids", participants } });
    return Response::ok(Json { { "conversation", conversationJson(session, *updated) } });
}

Response Messages::typed(std::int64_t userId, const std::string &thread)
{
    // Each call replaces the user's earlier mark and so renews it. Typed at second 100, it expires
    // at 106: typing() still reports it at 105 and no longer at 106.
    auto write = _db.prepare(
        "INSERT OR REPLACE INTO typing (thread, user_id, expires_at) VALUES (?, ?, ?)");
    write.bind(1, thread)
        .bind(2, userId)
        .bind(3, clockNow().toSecsSinceEpoch() + kTypingSeconds)
        .run();
    return Response::message(u"Typing"_s);
}

// --- A project's channels ------------------------------------------------------------------

Messages::Channel Messages::channelOf(const Session &session, std::int64_t projectId)
{
    const std::int64_t companyId = requireCompany(session);
    // Deleted projects are found too and merely flagged, because their chat stays readable; the
    // methods that write ask requireWritable(). A project of another company is not found.
    auto find = _db.prepare("SELECT deleted_at IS NOT NULL FROM records WHERE company_id = ? "
                            "AND collection = 'projects' AND parent_id IS NULL AND id = ?");
    find.bind(1, companyId).bind(2, projectId);
    if (!find.step())
        throw ApiError::notFound();
    const bool deleted = find.integer(0) != 0;
    find.run();
    return { companyId, projectId, deleted };
}

// Takes apart the ids made by Channel::conversationId(): "project-12-team" gives project 12 and
// true, "project-12-client" gives false. None means the text is not a channel id at all, and it
// may still be that of an ordinary conversation; an id of the right form for a project the session
// cannot see throws not found.
std::optional<std::pair<Messages::Channel, bool>> Messages::projectChannelOf(
    const Session &session, const QString &conversationId)
{
    static const QRegularExpression kChannelId(u"^project-([0-9]+)-(team|client)$"_s);
    const QRegularExpressionMatch match = kChannelId.match(conversationId);
    if (!match.hasMatch())
        return std::nullopt;
    const std::optional<std::int64_t> projectId = parseId(match.captured(1));
    if (!projectId)
        throw ApiError::notFound();
    return std::pair(channelOf(session, *projectId), match.captured(2) == u"team");
}

Response Messages::archive(
    const Session &session, const Channel &channel, bool internal, bool archived)
{
    const std::string id = channel.conversationId(internal);
    // The channel is looked up in the list and not built here, so one that has no messages, and is
    // therefore not listed, cannot be archived. The flag leaves out the team channels when the
    // client's is wanted.
    std::vector<Json> listed = projectConversations(session, !internal);
    const auto found = std::find_if(
        listed.begin(), listed.end(), [&id](const Json &c) { return c["id"] == id; });
    if (found == listed.end())
        throw ApiError::notFound();
    const std::string name = internal ? "team" : "client";
    Json conversation = std::move(*found);
    if (archived) {
        const std::string now = nowText();
        auto write = _db.prepare("INSERT OR REPLACE INTO project_chat_archives (user_id, "
                                 "project_id, channel, archived_at) VALUES (?, ?, ?, ?)");
        // Archiving again replaces the row and so moves the time to now.
        write.bind(1, session.userId).bind(2, channel.projectId).bind(3, name).bind(4, now).run();
        // The entry was built before the write, so its time is set by hand to match what has just
        // been stored.
        conversation["archived_at"] = now;
    } else {
        auto remove = _db.prepare("DELETE FROM project_chat_archives WHERE user_id = ? AND "
                                  "project_id = ? AND channel = ?");
        remove.bind(1, session.userId).bind(2, channel.projectId).bind(3, name).run();
        conversation["archived_at"] = nullptr;
    }
    return Response::ok(Json { { "conversation", conversation } });
}

// Both channels of a project share this scope; the is_internal flag on each message is what tells
// them apart.
RecordScope Messages::Channel::messages() const
{
    return { companyId, "projects/messages", projectId };
}

// Typing is tracked per project, so a member typing in either channel shows in both.
std::string Messages::Channel::thread() const
{
    return threadOf("project", projectId);
}

// Read marks are kept per channel, as in "project:12:team", so reading the team's messages leaves
// the client's unread.
std::string Messages::Channel::readThread(bool internal) const
{
    return thread() + (internal ? ":team" : ":client");
}

// projectChannelOf() parses this form, so the two must change together.
std::string Messages::Channel::conversationId(bool internal) const
{
    return "project-" + std::to_string(projectId) + (internal ? "-team" : "-client");
}

// Asked before posting and before typing. Reading, marking as read and archiving go on working for
// a deleted project.
void Messages::Channel::requireWritable() const
{
    if (deleted)
        throw ApiError(409, "project_deleted", "The project was deleted; its chat is read only.");
}

Response Messages::startTyping(const Session &session, const Channel &channel)
{
    channel.requireWritable();
    return typed(session.userId, channel.thread());
}

// Unlike an ordinary conversation, this returns everyone who is typing, each with id and name.
Response Messages::typingIn(const Session &session, const Channel &channel)
{
    const Json typists = typing(session.userId, channel.thread());
    return Response::ok(Json { { "is_typing", !typists.empty() }, { "typing_users", typists } });
}

// Each count needs both the channel's thread, for the mark, and the flag, for the messages, since
// the two channels share one scope.
Response Messages::unreadCounts(const Session &session, const Channel &channel)
{
    const RecordScope messages = channel.messages();
    const std::int64_t team = unread(session.userId, messages, channel.readThread(true), true);
    const std::int64_t client = unread(session.userId, messages, channel.readThread(false), false);
    return Response::ok(
        Json { { "count", team + client }, { "team_count", team }, { "client_count", client } });
}

Response Messages::markRead(const Session &session, const Channel &channel, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    // Without the flag in the body both channels are marked; with true or false just the matching
    // one. A value of another type, such as the text "true", equals neither and marks nothing.
    for (const bool internal : { true, false }) {
        if (!body.contains("is_internal") || body["is_internal"] == internal)
            markRead(session.userId, channel.messages(), channel.readThread(internal));
    }
    return Response::message(u"Marked as read"_s);
}

Response Messages::messagesOf(
    const Session &session, const Channel &channel, const Request &request)
{
    // No value lists both channels together; 1 or true lists the team's, and any other text the
    // client's.
    const QString internal = request.queryValue(u"is_internal"_s);
    // Both sets of marks are loaded because an unfiltered list mixes the channels, and each
    // message has to be judged by the marks of its own.
    const Marks team = marksOf(channel.readThread(true));
    const Marks client = marksOf(channel.readThread(false));
    const auto internalOf = [](const Json &m) { return m.value("is_internal", false) == true; };
    return Response::ok(messageList(
        session.userId, channel.messages(),
        [&](const Json &m) -> const Marks & { return internalOf(m) ? team : client; },
        [&](const Json &m) { return channel.conversationId(internalOf(m)); },
        internal.isEmpty() ? std::nullopt
                           : std::optional(internal == u"1" || internal == u"true")));
}

// Shared by members and portal clients. The flag in the fields decides the channel, and with it
// the read thread, the marks and the conversation id in the answer, so it must be settled before
// this is called.
Json Messages::postToChannel(const Writer &writer, const Channel &channel, const Json &fields)
{
    // Everyone in the company follows a project's channels; mentions are told apart.
    Json recipients = Json::array();
    // The recipients are read afresh for each message, so a new member is notified from the next
    // one on.
    auto members = _db.prepare("SELECT user_id FROM memberships WHERE company_id = ?");
    members.bind(1, channel.companyId);
    while (members.step())
        recipients.push_back(std::to_string(members.integer(0)));
    const bool internal = fields.value("is_internal", false) == true;
    const Json message
        = post(writer, channel.messages(), channel.readThread(internal), fields, recipients);
    // A client has no user id; 0 takes its place and matches no sender, so is_mine is false in the
    // answer a client gets.
    const std::int64_t viewer = writer.userId.value_or(0);
    return messageJson(viewer, message, channel.messages(), marksOf(channel.readThread(internal)),
        channel.conversationId(internal));
}

Response Messages::postTo(const Session &session, const Channel &channel, const Request &request)
{
    channel.requireWritable();
    Json fields = checkedFields(requireCompany(session), channel.messages(), request);
    // A member's message names the client's channel; without the flag it is the team's.
    fields["is_internal"] = fields.value("is_internal", true) == true;
    return Response::ok(postToChannel(memberWriter(session), channel, fields), 201);
}

// --- The other side: a client by its portal, a visitor of the website ------------------------

Response Messages::postFromClient(
    std::int64_t companyId, std::int64_t clientId, const Json &client, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const auto projectId = idFrom(body.value("project_id", Json()));
    // A missing project, an unusable id and another client's project all get the same answer, so a
    // client cannot tell which project ids exist.
    const auto project = projectId
        ? _records.find({ companyId, "projects", std::nullopt }, *projectId)
        : std::nullopt;
    // The client writes only into its own projects' channels.
    if (!project || idFrom(project->value("client_id", Json())) != clientId)
        throw ApiError::validation({ { "project_id", "Choose one of your projects." } });
    const Channel channel { companyId, *projectId, false };
    FieldReader reader(body);
    const auto content = reader.requiredText("content", kMaxContent);
    reader.throwIfFailed();
    const std::string id = std::to_string(clientId);
    // The client's name and e-mail address are copied into the message, in the shape a website
    // visitor's are, so a chat shows both in the same way.
    const Json sender { { "id", id }, { "name", client.value("name", Json()) },
        { "email", client.value("email", Json()) }, { "avatar", nullptr } };
    // "client-5" cannot equal the bare user id 5. With no user id set, post() moves no read mark.
    const Writer writer { "client-" + id,
        Json { { "sender_client_id", id }, { "sender_client", sender } }, textOf(client, "name"),
        std::nullopt };
    // Type and flag are fixed here and not read from the body: a client writes plain text, and
    // into its own channel, never the team's.
    return Response::ok(
        postToChannel(writer, channel,
            Json { { "type", "text" }, { "content", *content }, { "is_internal", false } }),
        201);
}

// A first message without a token opens a chat and is answered with one; later messages send that
// token to continue the same chat. The visitor has no account, so the token is all that ties them
// to it.
Response Messages::postFromVisitor(const QString &companyText, const Request &request)
{
    const auto companyId = parseId(companyText);
    if (!companyId || companyName(_db, *companyId).empty())
        throw ApiError::notFound();
    const Json body = parseObjectBody(request.body);
    FieldReader reader(body);
    const auto content = reader.requiredText("content", kMaxContent);
    reader.throwIfFailed();
    const std::string token = textOf(body, "visitor_token");
    std::optional<Json> chat;
    if (!token.empty()) {
        ListQuery query;
        // The token is looked up by its hash and among this company's conversations only.
        query.equals = { { "visitor_token_digest", tokenDigest(token) } };
        query.limit = 1;
        auto page = _records.list(conversationScope(*companyId), query).items;
        // An unknown token is refused and does not open a new chat, so the visitor is not moved to
        // another conversation unnoticed.
        if (page.empty())
            throw ApiError::notFound();
        chat = std::move(page.front());
    }
    std::string issued;
    if (!chat) {
        Json metadata = body.value("visitor", Json::object());
        // A website's chat reaches everyone in the company at the time it opens.
        Json participants = Json::array();
        auto members = _db.prepare("SELECT user_id FROM memberships WHERE company_id = ?");
        members.bind(1, *companyId);
        while (members.step())
            participants.push_back(std::to_string(members.integer(0)));
        // Only the digest is stored, so this is the one moment the token can be given out; a
        // visitor who loses it cannot continue the chat.
        issued = randomToken();
        chat = _records.insert(conversationScope(*companyId),
            Json { { "type", "external" }, { "source", "widget_chat" },
                { "visitor_metadata", metadata },
                { "name", metadata.value("visitor_name", Json()) }, { "avatar_url", nullptr },
                { "created_by", nullptr }, { "participant_ids", participants },
                { "archived_by", Json::array() },
                { "visitor_token_digest", tokenDigest(issued) } });
    }
    const Conversation c { *companyId, recordNumber(*chat), *chat };
    const Json metadata = chat->value("visitor_metadata", Json::object());
    const std::string key = visitorKey(c.id);
    // The fallback makes sure there is a name, which is then read as text for the title of the
    // notices. Chats without a name show "Visitor", while conversationJson() gives them no other
    // user.
    const Json visitor
        = namedVisitor(c.id, metadata)
              .value_or(Json { { "id", key }, { "name", "Visitor" },
                  { "email", metadata.value("visitor_email", Json()) }, { "avatar", nullptr } });
    const Writer writer { key, Json { { "sender_client_id", key }, { "sender_client", visitor } },
        visitor["name"].get<std::string>(), std::nullopt };
    // Goes to the people stored with the chat, so a member who joined after it opened is not
    // notified.
    const Json message = post(writer, c.messages(), c.thread(),
        Json { { "type", "text" }, { "content", *content } }, c.record["participant_ids"]);
    Json answer { { "conversation_id", std::to_string(c.id) }, { "message_id", message["id"] } };
    // Filled only when this request opened the chat; a continued one is answered without a token.
    if (!issued.empty())
        answer["visitor_token"] = issued;
    return Response::ok(answer, 201);
}

// --- Pictures and voice notes ----------------------------------------------------------------

std::optional<Response> Messages::chatMedia(const Session &session, const QString &storedName)
{
    const std::optional<Uploads::Stored> file = _uploads.stored(storedName);
    if (!file || file->folder != u"messages")
        return std::nullopt;
    // The message that carries the file, kept by the company that stored it.
    const std::string tail = "/storage/files/" + toStd(storedName);
    auto carrying = _db.prepare(
        "SELECT collection, parent_id FROM records WHERE company_id = ? "
        "AND collection IN ('conversations/messages', 'projects/messages') AND deleted_at IS NULL "
        "AND substr(json_extract(data, '$.media_url'), -?) = ? LIMIT 1");
    // A negative start makes substr() take the last characters: for "/storage/files/a.png" it is
    // -20, and the last 20 characters of the message's media_url must equal it.
    carrying.bind(1, file->companyId).bind(2, std::int64_t(tail.size())).bind(3, tail);
    if (!carrying.step())
        return std::nullopt;
    const std::string collection = carrying.text(0).toStdString();
    // The conversation or the project, depending on the collection. For a conversation,
    // conversationOf() is called just for its refusal and its result is dropped.
    const std::int64_t parent = carrying.integer(1);
    carrying.run();
    // Those who read the conversation or the project's channels see its files, whichever
    // company they are of; anyone else finds nothing.
    if (collection == "conversations/messages")
        conversationOf(session, parent);
    else if (file->companyId != requireCompany(session))
        throw ApiError::notFound();
    // Asked after the access check, so an outsider gets not found and does not learn from a
    // permission error that the file exists.
    requirePermission(session, "messages.view");
    return _uploads.serve(*file);
}

// --- Read marks and typing -----------------------------------------------------------------

std::int64_t Messages::unread(std::int64_t userId, const RecordScope &scope,
    const std::string &thread, const std::optional<bool> &internal)
{
    auto mark
        = _db.prepare("SELECT last_message_id FROM read_marks WHERE user_id = ? AND thread = ?");
    mark.bind(1, userId).bind(2, thread);
    // A thread never opened has no mark, and 0 makes all its messages count.
    const std::int64_t last = mark.step() ? mark.integer(0) : 0;
    mark.run();
    auto count = _db.prepare(
        "SELECT COUNT(*) FROM records WHERE company_id = ? AND collection = ? AND parent_id = ? "
        "AND deleted_at IS NULL AND id > ? AND json_extract(data, '$.sender_id') IS NOT ? "
        "AND (? < 0 OR COALESCE(json_extract(data, '$.is_internal'), 0) = ?)");
    // IS NOT also holds for a missing sender, so a message without one counts as another's. The
    // last two values steer the channel filter: -1 turns it off, while 1 followed by 1 counts the
    // team's messages and 1 followed by 0 the client's.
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
    // Takes the highest id in the scope, deleted messages included, or 0 when there are none. For
    // a project this spans both channels, so the team's mark may be the id of a client's message;
    // that still works because the mark is compared only with messages of its own channel, and
    // later ones get higher ids.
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

// Leaves out the asking user, so nobody sees their own typing. Lapsed marks are filtered out by
// time here, so nothing has to delete them first.
Json Messages::typing(std::int64_t userId, const std::string &thread)
{
    auto read = _db.prepare(
        "SELECT user_id FROM typing WHERE thread = ? AND user_id != ? AND expires_at > ?");
    read.bind(1, thread).bind(2, userId).bind(3, clockNow().toSecsSinceEpoch());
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

// Stores the notice as a record of the recipient's company; a null read_at means unread, and data
// tells the reader what to open.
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

// The user id is matched as text, the form notify() stores it in. All of a company's notices share
// one scope, so this filter is what keeps users apart.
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
    // The sort must be stable: it keeps the reversed order for notices of the same moment. Notices
    // 1, 2 and 3, with 2 and 3 raised together last, become 3, 2, 1 by the reversal and stay so;
    // an unstable sort could swap 3 and 2.
    std::stable_sort(items.begin(), items.end(), [](const Json &a, const Json &b) {
        return a.value("created_at", std::string()) > b.value("created_at", std::string());
    });
    return Response::ok(Json(items));
}

Response Messages::testPush(const Session &session)
{
    // Goes through the same notify() as real notices, so the test also appears in the user's list.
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
        // Those already read are skipped and so keep the time they were first read.
        if (item["read_at"].is_null())
            _records.update(scope, std::stoll(item["id"].get<std::string>()),
                Json { { "read_at", nowText() } });
    }
    return Response::message(u"All notifications read"_s);
}

// Checks that the id is a number and the notice is the session user's own, and returns the number
// for readNotification() and deleteNotification().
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
    // Expects an id from requireNotification(), as only the company is given here and not the
    // user. The updated record is used without a test, so it has to exist. Reading a notice again
    // renews its time.
    return Response::ok(*_records.update(
        notificationScope(requireCompany(session)), id, Json { { "read_at", nowText() } }));
}

Response Messages::deleteNotification(const Session &session, std::int64_t id)
{
    // Takes its id from requireNotification() too, for the same reason.
    _records.remove(notificationScope(requireCompany(session)), id);
    return Response::message(u"Deleted"_s);
}

} // namespace backend
