#include "data/datasources/support_data_source.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/network/dio_provider.h"
#include "core/utils/json_io.h"
#include "data/datasources/support_data_source_provider.h"

#include "http/failure.h"

#include <QMimeDatabase>

using namespace Qt::StringLiterals;

namespace {

void addOptional(http::FormData &form, const QString &name, const std::optional<QString> &value)
{
    if (value)
        form.addField(name, *value);
}

QByteArray contentTypeOf(const QString &fileName)
{
    return QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension).name().toUtf8();
}

SupportTicket ticketOf(const nlohmann::ordered_json &reply)
{
    static const nlohmann::ordered_json kNone;
    const nlohmann::ordered_json *data = reply.is_object() ? jsonio::find(reply, "data") : nullptr;
    return SupportTicket::fromJson(jsonio::requireObject(data ? *data : kNone, "data"));
}

http::FormData ticketForm(const NewTicket &ticket)
{
    http::FormData form;
    form.addField(u"subject"_s, ticket.subject)
        .addField(u"description"_s, ticket.description)
        .addField(u"category"_s, ticket.category)
        .addField(u"priority"_s, ticket.priority);
    addOptional(form, u"steps_to_reproduce"_s, ticket.stepsToReproduce);
    addOptional(form, u"system_module"_s, ticket.systemModule);
    addOptional(form, u"expected_behavior"_s, ticket.expectedBehavior);
    addOptional(form, u"actual_behavior"_s, ticket.actualBehavior);
    addOptional(form, u"app_context"_s, ticket.appContext);
    for (const PendingAttachment &attachment : ticket.attachments) {
        form.addFile(u"attachments[]"_s,
            http::FormFile::fromBytes(
                attachment.bytes, attachment.fileName, contentTypeOf(attachment.fileName)));
    }
    return form;
}

} // namespace

SupportDataSource::SupportDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<SupportTicket> SupportDataSource::createTicket(NewTicket ticket)
{
    std::shared_ptr<ApiClient> client = _client;
    http::Response response;
    try {
        http::FormData form = ticketForm(ticket);
        response = co_await client->postFormData(u"/support/tickets"_s, std::move(form));
    } catch (const http::Failure &failure) {
        std::rethrow_exception(AppException::fromDioException(failure));
    }
    const SupportTicket created = ticketOf(response.data);
    co_return created;
}

std::shared_ptr<SupportDataSource> buildSupportDataSource(state::Ref &ref)
{
    return std::make_shared<SupportDataSource>(ref.watch(apiClientProvider));
}
