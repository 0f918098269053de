/*
 * Keeps each user's support tickets, with their messages and files, as records of the user's
 * company. A user's request first settles the company, then goes through `ownTicket`, which hides
 * other people's tickets, then checks the status, and only then writes. Messages and files are
 * stored under their ticket, and a file also carries the id of its message, or null when it came
 * with the ticket itself. Staff replies skip `ownTicket` and find the company from the ticket.
 * Tickets sent back to the user pass through `withCounts`, which adds the counts and drops the
 * owner's id.
 */
#include "backend/support/support_tickets.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/json_text.h"
#include "backend/server/multipart.h"
#include "backend/server/session.h"
#include "backend/server/uploads.h"
#include "backend/support/support_bodies.h"
#include "backend/support/support_files.h"
#include "backend/support/support_records.h"

#include <set>

using namespace Qt::StringLiterals;

namespace backend {

namespace {

// The collection name also serves `ticketsOf` and the staff's lookup by id, so changing it would
// put tickets already stored out of reach.
constexpr DocumentKind kTicketNumbers { "support/tickets", "TKT-", 5, "ticket_number_start" };
constexpr const char *kTicketMessages = "support/tickets/messages";
constexpr const char *kTicketFiles = "support/tickets/attachments";
constexpr std::int64_t kTicketsPerPage = 15;
// The refusal text in `storeFiles` spells this number out, so the two change together.
constexpr std::size_t kFilesPerPost = 10;
const QString kFileFolder = u"support_tickets"_s;

// Still waiting on someone, and finished.
const std::vector<std::string> kOpenStatuses { "open", "in_progress", "waiting_customer",
    "waiting_internal" };
// No status is in both lists, and together they are what a list request may name. A status left
// out of both could not be filtered by, counted, rated or resolved.
const std::vector<std::string> kFinishedStatuses { "resolved", "closed" };

bool hasStatusAmong(const std::string &status, const std::vector<std::string> &statuses)
{
    return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
}

RecordScope ticketsOf(std::int64_t companyId)
{
    return { companyId, kTicketNumbers.collection, std::nullopt };
}

// The scope holds the ticket as well as the company, so a message id that belongs to another
// ticket is not found.
RecordScope ticketMessagesOf(std::int64_t companyId, std::int64_t ticketId)
{
    return { companyId, kTicketMessages, ticketId };
}

RecordScope filesOf(std::int64_t companyId, std::int64_t ticketId)
{
    return { companyId, kTicketFiles, ticketId };
}

// The text parts of a form, which are the members a JSON body would bring; the files come
// along as attachments.
Json textPartsOf(const QList<FormPart> &parts)
{
    Json texts = Json::object();
    for (const FormPart &part : parts) {
        // Values stay strings, even those that look like numbers, and a later part with the same
        // name replaces the earlier one. `_method` is the form convention for overriding the HTTP
        // method, not a member of the ticket.
        if (!part.fileName && part.name != u"_method")
            texts[toStd(part.name)] = part.data.toStdString();
    }
    return texts;
}

// The members of a write that comes as JSON or as a form, checked against `shape`.
Json bodyOf(const Request &request, const BodyShape &shape)
{
    // `shape` is applied here only to a form; the shape of a JSON body is the one declared with
    // its route.
    if (!request.form)
        return parseRequiredBody(request.body);
    Json fields = textPartsOf(*request.form);
    shape.checkFields(fields);
    return fields;
}

// What the client reads of the statuses a list names: by default the open ones; "resolved",
// the filter of the finished ones, takes the closed ones too.
std::vector<std::string> statusesListed(const Request &request)
{
    const std::string status = toStd(request.queryValue(u"status"_s));
    if (status.empty())
        return kOpenStatuses;
    // This has to come before the general check below: "resolved" is itself a finished status and
    // would otherwise list only the resolved tickets. "closed" does fall through, and lists the
    // closed ones alone.
    if (status == "resolved")
        return kFinishedStatuses;
    if (hasStatusAmong(status, kOpenStatuses) || hasStatusAmong(status, kFinishedStatuses))
        return { status };
    throw refusal("status", "The status is not one of the known values.");
}

std::int64_t pageAsked(const Request &request)
{
    const QString text = request.queryValue(u"page"_s);
    if (text.isEmpty())
        return 1;
    bool ok = false;
    // `ok` turns false for text such as "abc" or "2.5" and for a number too large for 64 bits, so
    // these are refused together with 0 and negative pages.
    const std::int64_t page = text.toLongLong(&ok);
    if (!ok || page < 1)
        throw refusal("page", "The page is a whole number from 1.");
    return page;
}

Json metadataOf(const Json &ticket)
{
    // The four keys are always present, with null for those the ticket lacks.
    Json metadata = Json::object();
    for (const char *key :
        { "steps_to_reproduce", "system_module", "expected_behavior", "actual_behavior" })
        metadata[key] = ticket.value(key, Json());
    return metadata;
}

// The ticket's own stored members less what only the stand-in reads.
Json ticketView(Json ticket)
{
    // Works on its own copy, so the stored ticket keeps its owner. Checks of ownership must use
    // the record as read, never this view.
    ticket.erase("user_id");
    ticket["metadata"] = metadataOf(ticket);
    ticket["assigned_to"] = nullptr;
    return ticket;
}

} // namespace

Json SupportTickets::ownTicket(const Session &session, std::int64_t ticketId)
{
    const std::optional<Json> ticket = _records.find(ticketsOf(requireCompany(session)), ticketId);
    // Someone else's ticket gets the same 404 as a missing one, so the answer does not reveal that
    // the id exists.
    if (!ticket || idOf(*ticket, "user_id") != session.userId)
        throw ApiError::notFound();
    return *ticket;
}

Json SupportTickets::withCounts(std::int64_t companyId, Json ticket)
{
    // The counts are not stored but taken anew on each call, at the cost of two queries per
    // ticket: a full list page of 15 makes 30.
    const std::int64_t id = recordId(ticket);
    ticket["messages_count"] = _records.count(ticketMessagesOf(companyId, id), wholeCollection());
    ticket["attachments_count"] = _records.count(filesOf(companyId, id), wholeCollection());
    return ticketView(std::move(ticket));
}

Json SupportTickets::attachmentView(const Json &attachment)
{
    // `size` is the readable text, such as "14.2 KB". The byte count, the generated name and the
    // uploader's id stay in the record and are not shown.
    return Json { { "id", attachment["id"] }, { "filename", attachment.value("filename", "") },
        { "size", attachment.value("size", Json()) },
        { "is_image", attachment.value("is_image", false) },
        { "mime_type", attachment.value("mime_type", Json()) },
        { "uploaded_by", attachment.value("uploaded_by", Json()) },
        { "created_at", attachment["created_at"] } };
}

// Keeps the form's files with the ticket, each under a generated name in the uploads folder;
// the name the sender gave is kept only as text.
void SupportTickets::storeFiles(std::int64_t companyId, const Json &ticket, const Request &request,
    const Json &message, std::int64_t userId)
{
    // A post that came as JSON has no files to keep.
    if (!request.form)
        return;
    // The whole form is checked before a file is written: a refused post leaves no file behind.
    std::size_t count = 0;
    for (const FormPart &part : *request.form) {
        if (!part.fileName)
            continue;
        if (part.name != u"attachments[]" && part.name != u"attachments")
            throw refusal(toStd(part.name), "Files are sent as attachments[].");
        // Counts only the parts that are files: the tenth passes and the eleventh refuses the
        // whole post.
        if (++count > kFilesPerPost)
            throw refusal("attachments", "At most 10 files are taken at once.");
    }
    std::vector<std::string> written;
    try {
        for (const FormPart &part : *request.form) {
            if (part.fileName)
                written.push_back(storeFile(companyId, ticket, part, message, userId));
        }
    } catch (...) {
        // When a later file fails, the uploads whose URLs were collected are discarded, and the
        // same exception goes on to the caller.
        for (const std::string &url : written)
            _uploads.discard(companyId, url);
        throw;
    }
}

std::string SupportTickets::storeFile(std::int64_t companyId, const Json &ticket,
    const FormPart &part, const Json &message, std::int64_t userId)
{
    const Json stored = _uploads.store(companyId, part, kFileFolder);
    // Only the last segment is kept as `stored_name`, which `download` later looks the file up by:
    // "a/b.png" gives "b.png". With no slash, `rfind` gives npos, adding 1 wraps it to 0, and the
    // whole path is kept.
    const std::string path = textOf(stored, "path");
    // `is_image` follows the file's bytes, so a text file named "photo.png" is not marked as an
    // image.
    const std::optional<QByteArray> picture = supportPictureTypeOf(part.data);
    // The sender's file name is cut to 255 characters. A null `message_id` marks a file of the
    // ticket itself, and `show` sorts the files by it.
    _records.insert(filesOf(companyId, recordId(ticket)),
        Json { { "filename", toStd(part.fileName->left(255)) },
            { "stored_name", path.substr(path.rfind('/') + 1) },
            { "size", toStd(displaySize(part.data.size())) }, { "size_bytes", part.data.size() },
            { "is_image", picture.has_value() }, { "mime_type", stored["mime_type"] },
            { "uploaded_by", userName(_db, userId) }, { "user_id", userId },
            { "message_id", message.is_null() ? Json() : message["id"] } });
    return textOf(stored, "url");
}

Json SupportTickets::postMessage(std::int64_t companyId, const Json &ticket, std::int64_t userId,
    const std::string &text, bool staff)
{
    // The author's name is stored with the message, so `show` needs no user lookup and a later
    // change of name leaves old messages as they were. `is_admin` marks a staff reply, which
    // `deleteMessage` will not remove.
    return _records.insert(ticketMessagesOf(companyId, recordId(ticket)),
        Json { { "message", text }, { "user_id", userId }, { "user_name", userName(_db, userId) },
            { "is_admin", staff } });
}

Json SupportTickets::setStatus(std::int64_t companyId, const Json &ticket, Json changes)
{
    // Expects a ticket the caller has just read, since the updated record is dereferenced at once.
    // Despite the name, `changes` may hold other members too, as the rating does.
    return *_records.update(ticketsOf(companyId), recordId(ticket), changes);
}

Response SupportTickets::create(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    Json fields = bodyOf(request, supportTicketBody());
    for (const auto &[key, fallback] :
        { std::pair { "category", "general" }, { "priority", "medium" } }) {
        // An explicit null counts as missing, so both members end up with a value.
        if (!fields.contains(key) || fields[key].is_null())
            fields[key] = fallback;
    }
    // The number is drawn only once the body has been accepted, so a body refused above uses none
    // up.
    const DocumentNumber number = nextDocumentNumber(_db, companyId, kTicketNumbers);
    fields["ticket_number"] = number.text;
    fields["sequence_number"] = number.sequence;
    // These members are set after the body's fields were taken, so the server's values replace
    // whatever the sender put under the same names.
    fields["status"] = "open";
    fields["user_id"] = session.userId;
    fields["satisfaction_rating"] = nullptr;
    fields["satisfaction_comment"] = nullptr;
    const Json ticket = _records.insert(ticketsOf(companyId), fields);
    // The files need the ticket's id, so the ticket is inserted first. The null message makes them
    // files of the ticket itself.
    storeFiles(companyId, ticket, request, Json(), session.userId);
    return Response::ok(withCounts(companyId, ticket), 201);
}

Response SupportTickets::list(const Session &session, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const std::int64_t page = pageAsked(request);
    ListQuery query;
    query.equals = { { "user_id", std::to_string(session.userId) } };
    query.statusIn = statusesListed(request);
    query.newestFirst = true;
    query.limit = kTicketsPerPage;
    query.offset = (page - 1) * kTicketsPerPage;
    const Records::Page found = _records.list(ticketsOf(companyId), query);
    Json tickets = Json::array();
    for (const Json &ticket : found.items)
        tickets.push_back(withCounts(companyId, ticket));
    // Both counts cover all the user's tickets, whatever status and page were asked for, so they
    // stay the same while the user moves between filters.
    const auto countOf = [&](const std::vector<std::string> &statuses) {
        ListQuery counted;
        counted.equals = query.equals;
        counted.statusIn = statuses;
        return _records.count(ticketsOf(companyId), counted);
    };
    // Rounds up: 31 tickets give (31 + 14) / 15 = 3 pages. None give 0, which is raised to 1 so
    // that page 1 exists even for an empty list.
    const std::int64_t pages
        = std::max<std::int64_t>(1, (found.total + kTicketsPerPage - 1) / kTicketsPerPage);
    return Response::ok(Json { { "data", std::move(tickets) },
        { "pagination",
            Json { { "current_page", page }, { "per_page", kTicketsPerPage },
                { "total", found.total }, { "total_pages", pages } } },
        { "counts",
            Json {
                { "open", countOf(kOpenStatuses) }, { "closed", countOf(kFinishedStatuses) } } } });
}

Response SupportTickets::show(const Session &session, std::int64_t ticketId)
{
    const std::int64_t companyId = requireCompany(session);
    const Json ticket = ownTicket(session, ticketId);
    // The files are read once and matched to the messages in memory, which saves a query for each
    // message.
    const std::vector<Json> files
        = _records.list(filesOf(companyId, ticketId), wholeCollection()).items;
    Json ticketFiles = Json::array();
    for (const Json &file : files) {
        if (file.value("message_id", Json()).is_null())
            ticketFiles.push_back(attachmentView(file));
    }
    Json messages = Json::array();
    for (const Json &message :
        _records.list(ticketMessagesOf(companyId, ticketId), wholeCollection()).items) {
        Json attachments = Json::array();
        for (const Json &file : files) {
            if (file.value("message_id", Json()) == message["id"])
                attachments.push_back(attachmentView(file));
        }
        messages.push_back(Json { { "id", message["id"] }, { "message", message["message"] },
            { "user",
                Json { { "name", message.value("user_name", "") },
                    { "is_admin", message.value("is_admin", false) } } },
            { "attachments", std::move(attachments) }, { "created_at", message["created_at"] } });
    }
    // `attachments_count` covers all the ticket's files, while `attachments` lists only those
    // without a message. With one file on the ticket and two on a message, the count is 3 and the
    // list holds 1.
    Json view = withCounts(companyId, ticket);
    view["messages"] = std::move(messages);
    view["attachments"] = std::move(ticketFiles);
    return Response::ok(std::move(view));
}

Response SupportTickets::addMessage(
    const Session &session, std::int64_t ticketId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json ticket = ownTicket(session, ticketId);
    const Json body = bodyOf(request, ticketMessageBody());
    // Checked before anything is stored. Only "closed" is refused; a resolved ticket still takes
    // messages.
    if (textOf(ticket, "status") == "closed")
        throw refusal("status", "A closed ticket takes no more messages.");
    const Json message
        = postMessage(companyId, ticket, session.userId, textOf(body, "message"), false);
    // Comes after the message is posted, because the files are tied to it by its id.
    storeFiles(companyId, ticket, request, message, session.userId);
    // Without a status in the body, the ticket keeps the one it has.
    if (const std::string status = textOf(body, "status"); !status.empty())
        setStatus(companyId, ticket, Json { { "status", status } });
    return Response::ok(Json { { "id", message["id"] }, { "message", message["message"] } }, 201);
}

Response SupportTickets::deleteMessage(
    const Session &session, std::int64_t ticketId, std::int64_t messageId)
{
    const std::int64_t companyId = requireCompany(session);
    // Called for its 404 alone: the ticket must be the user's before its messages are looked at.
    ownTicket(session, ticketId);
    const std::optional<Json> message
        = _records.find(ticketMessagesOf(companyId, ticketId), messageId);
    if (!message)
        throw ApiError::notFound();
    // A staff reply is refused even when this same user wrote it. The answer is 403 and not 404,
    // since `show` lets the user see the message anyway.
    if (message->value("is_admin", false) || idOf(*message, "user_id") != session.userId)
        throw ApiError(403, "permission_denied", "Only your own messages can be deleted.");
    // The message's file records go first, so none is left pointing to a message that has been
    // removed.
    for (const Json &file : recordsWhere(
             _records, filesOf(companyId, ticketId), "message_id", idText((*message)["id"])))
        _records.remove(filesOf(companyId, ticketId), recordId(file), session.userId);
    _records.remove(ticketMessagesOf(companyId, ticketId), messageId, session.userId);
    return Response::ok(Json { { "deleted", true } });
}

Response SupportTickets::rate(const Session &session, std::int64_t ticketId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json ticket = ownTicket(session, ticketId);
    if (!hasStatusAmong(textOf(ticket, "status"), kFinishedStatuses))
        throw refusal("status", "Only a resolved ticket can be rated.");
    // `create` stores null here, which means not rated yet. `reopen` does not clear the rating, so
    // a ticket resolved a second time cannot be rated again.
    if (!ticket.value("satisfaction_rating", Json()).is_null())
        throw refusal("rating", "The ticket was rated already.");
    const Json body = parseRequiredBody(request.body);
    return Response::ok(withCounts(companyId,
        setStatus(companyId, ticket,
            Json { { "satisfaction_rating", body["rating"] },
                { "satisfaction_comment", body.value("comment", Json()) },
                { "rated_at", nowText() } })));
}

Response SupportTickets::reopen(
    const Session &session, std::int64_t ticketId, const Request &request)
{
    const std::int64_t companyId = requireCompany(session);
    const Json ticket = ownTicket(session, ticketId);
    // A closed ticket is finished for good here; of the two finished statuses only "resolved"
    // leads back to "open".
    if (textOf(ticket, "status") != "resolved")
        throw refusal("status", "Only a resolved ticket can be reopened.");
    const Json body = parseObjectBody(request.body);
    return Response::ok(withCounts(companyId,
        setStatus(companyId, ticket,
            Json { { "status", "open" }, { "reopened_at", nowText() },
                { "reopen_reason", body.value("reason", Json()) } })));
}

Response SupportTickets::resolve(const Session &session, std::int64_t ticketId)
{
    const std::int64_t companyId = requireCompany(session);
    const Json ticket = ownTicket(session, ticketId);
    // Any of the four open statuses will do. Refusing finished tickets also keeps a second call
    // from overwriting `resolved_at`.
    if (!hasStatusAmong(textOf(ticket, "status"), kOpenStatuses))
        throw refusal("status", "Only an open ticket can be resolved.");
    return Response::ok(withCounts(companyId,
        setStatus(
            companyId, ticket, Json { { "status", "resolved" }, { "resolved_at", nowText() } })));
}

Response SupportTickets::download(
    const Session &session, std::int64_t ticketId, std::int64_t attachmentId)
{
    const std::int64_t companyId = requireCompany(session);
    ownTicket(session, ticketId);
    const std::optional<Json> file = _records.find(filesOf(companyId, ticketId), attachmentId);
    if (!file)
        throw ApiError::notFound();
    const std::optional<Uploads::Stored> stored
        = _uploads.stored(fromStd(textOf(*file, "stored_name")));
    // The lookup above goes by name alone, so the file's company is compared here before it is
    // served.
    if (!stored || stored->companyId != companyId)
        throw ApiError::notFound();
    Response response = _uploads.serve(*stored);
    // The download carries the name the sender gave, not the generated one it is stored under.
    response.fileName = fromStd(textOf(*file, "filename"));
    return response;
}

Response SupportTickets::staffReply(
    const Session &session, std::int64_t ticketId, const Request &request)
{
    // The operator's session may have no company, so the ticket's own is used. That lookup has
    // just found the live ticket, which is why the next line dereferences the result directly.
    const std::int64_t companyId = companyHolding(_db, kTicketNumbers.collection, ticketId);
    const Json ticket = *_records.find(ticketsOf(companyId), ticketId);
    if (textOf(ticket, "status") == "closed")
        throw refusal("status", "A closed ticket takes no more messages.");
    const Json body = parseRequiredBody(request.body);
    const Json message
        = postMessage(companyId, ticket, session.userId, textOf(body, "message"), true);
    // The status is set whatever it was before, so a staff reply to a resolved ticket puts it back
    // among the open ones.
    setStatus(companyId, ticket, Json { { "status", "waiting_customer" } });
    return Response::ok(Json { { "id", message["id"] }, { "message", message["message"] } }, 201);
}

} // namespace backend
