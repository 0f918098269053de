/*
 * Sends the requests for one kind of message template and reads the answers into records. Each
 * method wraps its request in a coroutine lambda, hands it to `apiCall` and awaits the outcome;
 * the path comes from the kind's rows, and methods that return something first take the data part
 * out of the reply. The template's method bodies are in this source file, so the class is
 * instantiated at the end for each record type it serves.
 */
#include "data/datasources/messaging/message_template_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/messaging/message_template_rows.h"
#include "data/models/messaging/sms_template.h"
#include "data/models/messaging/workflow_email_template.h"
#include "data/models/projects/contract_template.h"
#include "data/models/projects/install_sign_off_template.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;

namespace {

// Every read is a fresh one: a list read again after a write must see it.
http::RequestOptions freshRead()
{
    return http::RequestOptions {};
}

TemplateVariableList variablesOf(const nlohmann::ordered_json &object)
{
    TemplateVariableList variables;
    // `ordered_json` keeps the order of the reply, so the variables come out in the order the
    // backend lists them.
    for (const auto &[name, text] : object.items())
        variables.append({ QString::fromStdString(name), jsonio::textForm(text) });
    return variables;
}

} // namespace

// The rows are kept by reference, so they must outlive the data source; a temporary passed here
// would dangle.
template <typename Record>
MessageTemplateDataSource<Record>::MessageTemplateDataSource(
    std::shared_ptr<ApiClient> client, const MessageTemplateRows &rows)
    : _client(std::move(client))
    , _rows(rows)
{ }

template <typename Record>
QCoro::Task<QList<Record>> MessageTemplateDataSource<Record>::getTemplates()
{
    // The lambda captures by reference, and through it `this`: the data source must stay alive
    // until the returned task finishes.
    auto call = apiCall([&]() -> QCoro::Task<QList<Record>> {
        auto fetching = _client->get(_rows.list.path(), {}, freshRead());
        // Kept in a local because `dataList` yields a reference into its data, which must last
        // until every record is read.
        const http::Response response = co_await std::move(fetching);
        co_return replyshape::readEach(replyshape::dataList(response.data), &Record::fromJson);
    });
    co_return co_await std::move(call);
}

template <typename Record>
QCoro::Task<Record> MessageTemplateDataSource<Record>::getTemplate(QString id)
{
    // `id` is taken by value, so it lives in this coroutine's frame, which stays suspended while
    // the lambda uses it.
    auto call = apiCall([&]() -> QCoro::Task<Record> {
        auto fetching = _client->get(_rows.byId.path(id), {}, freshRead());
        const http::Response response = co_await std::move(fetching);
        co_return Record::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

template <typename Record>
QCoro::Task<Record> MessageTemplateDataSource<Record>::createTemplate(Json body)
{
    auto call = apiCall([&]() -> QCoro::Task<Record> {
        // Creating posts to the same row that listing reads. `body` is moved out, so the lambda
        // has it for one run only.
        auto sending = _client->post(_rows.list.path(), std::move(body));
        const http::Response response = co_await std::move(sending);
        co_return Record::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

template <typename Record>
QCoro::Task<Record> MessageTemplateDataSource<Record>::updateTemplate(QString id, Json body)
{
    auto call = apiCall([&]() -> QCoro::Task<Record> {
        auto sending = _client->put(_rows.byId.path(id), std::move(body));
        const http::Response response = co_await std::move(sending);
        co_return Record::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

template <typename Record>
QCoro::Task<void> MessageTemplateDataSource<Record>::deleteTemplate(QString id)
{
    // The reply is not read; awaiting the call still passes a failure on to the caller.
    auto call = apiCall(
        [&]() -> QCoro::Task<void> { co_await _client->deleteRequest(_rows.byId.path(id)); });
    co_await std::move(call);
}

template <typename Record>
QCoro::Task<Record> MessageTemplateDataSource<Record>::duplicateTemplate(QString id)
{
    auto call = apiCall([&]() -> QCoro::Task<Record> {
        // Posts without a body: the id in the path is all the backend gets. The answer is read as
        // the new record.
        auto sending = _client->post(_rows.duplicate.path(id));
        const http::Response response = co_await std::move(sending);
        co_return Record::fromJson(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

// The return type is spelled `BaseDataSource::Json` because class members are not in scope before
// the qualified method name; the body can say `Json`.
template <typename Record>
QCoro::Task<BaseDataSource::Json> MessageTemplateDataSource<Record>::previewTemplate(Json body)
{
    auto call = apiCall([&]() -> QCoro::Task<Json> {
        auto sending = _client->post(_rows.preview.path(), std::move(body));
        const http::Response response = co_await std::move(sending);
        co_return replyshape::dataObject(response.data);
    });
    co_return co_await std::move(call);
}

// Meant for kinds built with `defaults`, here workflow e-mail and SMS templates; for the others
// this row lists no method.
template <typename Record> QCoro::Task<void> MessageTemplateDataSource<Record>::seedDefaults()
{
    auto call = apiCall(
        [&]() -> QCoro::Task<void> { co_await _client->post(_rows.seedDefaults.path()); });
    co_await std::move(call);
}

template <typename Record> QCoro::Task<void> MessageTemplateDataSource<Record>::restoreDefaults()
{
    auto call = apiCall(
        [&]() -> QCoro::Task<void> { co_await _client->post(_rows.restoreDefaults.path()); });
    co_await std::move(call);
}

template <typename Record>
QCoro::Task<TemplateVariableList> MessageTemplateDataSource<Record>::getVariables()
{
    auto call = apiCall([&]() -> QCoro::Task<TemplateVariableList> {
        auto fetching = _client->get(_rows.variables.path(), {}, freshRead());
        const http::Response response = co_await std::move(fetching);
        co_return variablesOf(replyshape::dataObject(response.data));
    });
    co_return co_await std::move(call);
}

template <typename Record>
QCoro::Task<TriggerEventVariables> MessageTemplateDataSource<Record>::getTriggerEvents()
{
    auto call = apiCall([&]() -> QCoro::Task<TriggerEventVariables> {
        auto fetching = _client->get(_rows.triggerEvents.path(), {}, freshRead());
        const http::Response response = co_await std::move(fetching);
        TriggerEventVariables events;
        for (const auto &[event, variables] : replyshape::dataObject(response.data).items()) {
            // One event with another kind of value fails the whole read, reported under the
            // event's name. The check comes before `variablesOf`, since walking an array would
            // give indices such as "0" as variable names.
            if (!variables.is_object())
                jsonio::failType(event, "an object");
            events.append({ QString::fromStdString(event), variablesOf(variables) });
        }
        co_return events;
    });
    co_return co_await std::move(call);
}

template <typename Record>
QCoro::Task<void> MessageTemplateDataSource<Record>::sendTemplate(QString id, Json body)
{
    auto call = apiCall([&]() -> QCoro::Task<void> {
        // Meant for a kind built with `mailed`, here the workflow e-mail templates.
        co_await _client->post(_rows.send.path(id), std::move(body));
    });
    co_await std::move(call);
}

// A further record type needs a line of its own here, or its users fail to link.
template class MessageTemplateDataSource<WorkflowEmailTemplate>;
template class MessageTemplateDataSource<SmsTemplate>;
template class MessageTemplateDataSource<ContractTemplate>;
template class MessageTemplateDataSource<InstallSignOffTemplate>;
