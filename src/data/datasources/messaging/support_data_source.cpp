/*
 * Translates support ticket operations into backend requests and reads tickets back from the
 * replies. Requests that can carry files, a new ticket and a new message, go out as multipart
 * forms built by the helpers above the class methods; rating and reopening send JSON. Each method
 * runs its request inside apiCall and awaits it in its own frame, since the lambdas refer to the
 * method's parameters. Only reading and creating give tickets back, so after any other change the
 * caller has to fetch the ticket again to see its new state.
 */
#include "data/datasources/messaging/support_data_source.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/form_files.h"
#include "data/datasources/messaging/messaging_api.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

void addOptional(http::FormData &form, const QString &name, const std::optional<QString> &value)
{
    // Only nullopt leaves the field out; an optional that holds an empty string is still sent as
    // an empty field.
    if (value)
        form.addField(name, *value);
}

void addAttachments(http::FormData &form, const QList<PendingAttachment> &attachments)
{
    for (const PendingAttachment &attachment : attachments) {
        // Every file uses the same field name, so two attachments give two "attachments[]" parts
        // in list order. The content type comes from the file name, not from the bytes.
        form.addFile(u"attachments[]"_s,
            http::FormFile::fromBytes(
                attachment.bytes, attachment.fileName, contentTypeOf(attachment.fileName)));
    }
}

SupportTicket ticketOf(const Json &reply)
{
    return SupportTicket::fromJson(replyshape::dataObject(reply));
}

http::FormData ticketForm(const NewTicket &ticket)
{
    http::FormData form;
    // These four fields are sent even when empty, unlike the optional ones below.
    form.addField(u"subject"_s, ticket.subject)
        .addField(u"description"_s, ticket.description)
        .addField(u"category"_s, ticket.category)
        .addField(u"priority"_s, ticket.priority);
    addOptional(form, u"steps_to_reproduce"_s, ticket.stepsToReproduce);
    addOptional(form, u"system_module"_s, ticket.systemModule);
    addOptional(form, u"expected_behavior"_s, ticket.expectedBehavior);
    addOptional(form, u"actual_behavior"_s, ticket.actualBehavior);
    addOptional(form, u"app_context"_s, ticket.appContext);
    addAttachments(form, ticket.attachments);
    return form;
}

const Json *ticketListIn(const Json &object)
{
    // Null covers both a missing "data" and one that is not an array, so the caller needs a single
    // check.
    const Json *list = jsonio::find(object, "data");
    return list && list->is_array() ? list : nullptr;
}

// The tickets may stand in `data.data` or in `data`; the numbers beside the list.
TicketListPage ticketPageOf(const Json &reply)
{
    jsonio::requireObject(reply, "reply body");
    const Json *data = jsonio::find(reply, "data");
    // Decides where the numbers are read. For {"data":{"data":[...],"counts":{...}}} the container
    // is the inner object; for {"data":[...],"counts":{...}} "data" is an array, so the container
    // is the reply itself.
    const Json &container = data && data->is_object() ? *data : reply;
    TicketListPage page;
    const Json *list = ticketListIn(container);
    if (!list)
        list = ticketListIn(reply);
    // A reply without a list gives a page with no tickets instead of an error.
    if (list) {
        for (const Json &element : *list)
            page.tickets.append(SupportTicket::fromJson(element));
    }
    const Json &pagination = replyshape::memberOrEmpty(container, "pagination");
    const Json &counts = replyshape::memberOrEmpty(container, "counts");
    // The fallbacks equal the initial values in TicketListPage, so a reply without numbers reads
    // as one page with zero tickets counted, even if the list holds some.
    page.total = jsonio::readStrictIntOr(pagination, "total", 0);
    page.totalPages = jsonio::readStrictIntOr(pagination, "total_pages", 1);
    page.openCount = jsonio::readStrictIntOr(counts, "open", 0);
    page.closedCount = jsonio::readStrictIntOr(counts, "closed", 0);
    return page;
}

} // namespace

SupportDataSource::SupportDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<TicketListPage> SupportDataSource::getTickets(
    qint64 page, std::optional<QString> status)
{
    auto call = apiCall([&]() -> QCoro::Task<TicketListPage> {
        http::Query query { { u"page"_s, QString::number(page) } };
        // Without a status the parameter is left out, so the request carries no filter.
        if (status)
            query.append({ u"status"_s, *status });
        auto fetching = _client->get(messagingapi::supportTickets.path(), query);
        const http::Response response = co_await std::move(fetching);
        co_return ticketPageOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<SupportTicket> SupportDataSource::getTicket(QString ticketId)
{
    auto call = apiCall([&]() -> QCoro::Task<SupportTicket> {
        const QString path = ApiConstants::supportTicketById(ticketId);
        const http::Response response = co_await _client->get(path);
        co_return ticketOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<SupportTicket> SupportDataSource::createTicket(NewTicket ticket)
{
    auto call = apiCall([&]() -> QCoro::Task<SupportTicket> {
        http::FormData form = ticketForm(ticket);
        // The form is moved into the request and must not be used afterwards.
        auto pending = _client->postFormData(messagingapi::supportTickets.path(), std::move(form));
        const http::Response response = co_await std::move(pending);
        co_return ticketOf(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<> SupportDataSource::addMessage(QString ticketId, QString message,
    std::optional<QString> status, QList<PendingAttachment> attachments)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::supportTicketMessages(ticketId);
        // A form is used even when there are no attachments, so the backend gets the same kind of
        // body for every message.
        http::FormData form;
        form.addField(u"message"_s, message);
        addOptional(form, u"status"_s, status);
        addAttachments(form, attachments);
        co_await _client->postFormData(path, std::move(form));
    });
    co_await std::move(call);
}

QCoro::Task<> SupportDataSource::rateTicket(
    QString ticketId, qint64 rating, std::optional<QString> comment)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::supportTicketRate(ticketId);
        Json body = Json::object();
        // The rating is sent as given; a range check, if wanted, belongs to the caller.
        body["rating"] = rating;
        if (comment)
            body["comment"] = *comment;
        co_await _client->post(path, body);
    });
    co_await std::move(call);
}

QCoro::Task<> SupportDataSource::reopenTicket(QString ticketId, std::optional<QString> reason)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::supportTicketReopen(ticketId);
        // Starting from an object makes a reopening without a reason send {} rather than null.
        Json body = Json::object();
        if (reason)
            body["reason"] = *reason;
        co_await _client->post(path, body);
    });
    co_await std::move(call);
}

QCoro::Task<> SupportDataSource::resolveTicket(QString ticketId)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = ApiConstants::supportTicketResolve(ticketId);
        co_await _client->post(path);
    });
    co_await std::move(call);
}

QCoro::Task<QString> SupportDataSource::downloadAttachment(
    QString ticketId, QString attachmentId, QString localPath)
{
    auto call = apiCall([&]() -> QCoro::Task<QString> {
        const QString path = ApiConstants::supportTicketAttachmentDownload(ticketId, attachmentId);
        // The path is given back only once the download has finished. If it throws, the caller
        // gets no path, and nothing here removes what may already have been written.
        co_await _client->download(path, localPath);
        co_return localPath;
    });
    co_return co_await std::move(call);
}

QCoro::Task<> SupportDataSource::deleteMessage(QString ticketId, QString messageId)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        // The path needs both ids, as a message is addressed within its ticket.
        const QString path = messagingapi::supportTicketMessageById.path(ticketId, messageId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}
