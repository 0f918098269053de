/*
 * Handles the fulfillment of orders over HTTP: its state, deliveries, claims on deliveries, claim
 * emails and exports. Most methods build a path from the order and delivery ids, send Json and
 * read a model from the reply. The exceptions are the purchase order upload, which sends a form,
 * and the export, which takes raw bytes. Requests run in lambdas given to apiCall that refer to
 * the method's parameters, so each method awaits its call while its frame still holds them.
 */
#include "data/datasources/quotes/fulfillment_datasource.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_texts.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/quotes/quotes_api.h"
#include "data/wire/reply_shapes.h"
#include "l10n/texts/network_and_sign_in.h"

#include <QStringDecoder>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

// Only these reach the export path; the screens offer nothing else.
const QStringList kExportFormats { u"csv"_s, u"tsv"_s, u"txt"_s };

// Starts from an array so that no claims are sent as []; a default Json would stay null if nothing
// were pushed.
Json claimIdList(const QStringList &texts)
{
    Json list = Json::array();
    for (const QString &text : texts)
        list.push_back(text);
    return list;
}

// A change's members as the parts of a form: texts as they are, null as an empty text, any
// other value as its JSON.
http::FormData changeForm(const Json &fields)
{
    // For example, {"note": null, "name": "A", "count": 2, "paid": true} becomes the texts "",
    // "A", "2" and "true". Strings are taken out with get because dump would put quotes around
    // them. In the form, null and an empty string look the same.
    http::FormData form;
    for (const auto &[key, value] : fields.items()) {
        const QString name = QString::fromStdString(key);
        if (value.is_null())
            form.addField(name, QString());
        else if (value.is_string())
            form.addField(name, QString::fromStdString(value.get<std::string>()));
        else
            form.addField(name, QString::fromStdString(value.dump()));
    }
    return form;
}

QString strictUtf8(const QByteArray &bytes)
{
    // Stateless makes an incomplete sequence at the end an error instead of keeping it for a later
    // call. The bytes 61 C3 are therefore refused, as C3 needs a following byte.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode returns a lazy result, and the conversion happens when it becomes a QString. The type
    // must be spelled out and hasError asked afterwards; with auto, nothing would have been
    // decoded yet.
    QString text = decoder.decode(bytes);
    // Without this check, bad bytes would show up in the text as replacement characters.
    if (decoder.hasError())
        throw std::range_error("the export is not valid UTF-8");
    return text;
}

} // namespace

FulfillmentDataSource::FulfillmentDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<OrderFulfillment> FulfillmentDataSource::get(QString orderId)
{
    auto call = apiCall([this, &orderId]() -> QCoro::Task<OrderFulfillment> {
        auto fetching = _client->get(quotesapi::orderFulfillment.path(orderId));
        const http::Response response = co_await std::move(fetching);
        co_return OrderFulfillment::fromJson(replyshape::envelopeDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QMap<QString, ProjectFulfillment>> FulfillmentDataSource::projectsSummary()
{
    auto call = apiCall([this]() -> QCoro::Task<QMap<QString, ProjectFulfillment>> {
        auto fetching = _client->get(quotesapi::fulfillmentProjects.path());
        const http::Response response = co_await std::move(fetching);
        const Json &body = jsonio::requireObject(response.data, "reply");
        QMap<QString, ProjectFulfillment> projects;
        // A reply object without "data", or with "data" that is not an object, means no projects
        // and gives an empty map.
        const Json *data = jsonio::find(body, "data");
        if (!data || !data->is_object())
            co_return projects;
        // The keys of "data" are the project ids. The map sorts by id, so the reply's order is not
        // kept. Unlike a missing "data", an entry that is not an object is not skipped: it goes
        // through requireObject under its project id.
        for (const auto &[projectId, value] : data->items())
            projects.insert(QString::fromStdString(projectId),
                ProjectFulfillment::fromJson(jsonio::requireObject(value, projectId)));
        co_return projects;
    });
    co_return co_await std::move(call);
}

QCoro::Task<ClaimEmail> FulfillmentDataSource::emailPreview(
    QString orderId, QString deliveryId, QStringList claimIds)
{
    auto call = apiCall([this, &orderId, &deliveryId, &claimIds]() -> QCoro::Task<ClaimEmail> {
        const QString path = quotesapi::deliveryClaimsEmailPreview.path(orderId, deliveryId);
        Json body = Json::object();
        body["claim_ids"] = claimIdList(claimIds);
        const http::Response response = co_await _client->post(path, body);
        co_return ClaimEmail::fromJson(replyshape::envelopeDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QByteArray> FulfillmentDataSource::exportFile(QString orderId, QString format)
{
    auto call = apiCall([this, &orderId, &format]() -> QCoro::Task<QByteArray> {
        // The comparison is case-sensitive, so "csv" passes and "CSV" is refused. The check comes
        // before the path is built, so no request is sent for a refused format.
        if (!kExportFormats.contains(format))
            throw AppException(currentText(&texts::unexpectedErrorOccurred));
        const QString path = quotesapi::orderFulfillmentExport.path(orderId, format);
        // A bytes reply carries options of its own, so it never comes from the read memory.
        std::optional<http::RequestOptions> options { http::RequestOptions {} };
        // The file is then taken from response.body; the other methods read the parsed
        // response.data.
        options->responseType = http::ResponseType::Bytes;
        const http::Query query;
        const http::Response response = co_await _client->get(path, query, options);
        co_return response.body;
    });
    co_return co_await std::move(call);
}

QCoro::Task<QString> FulfillmentDataSource::exportText(QString orderId)
{
    // Builds on exportFile with a format from its allowed list. Decoding happens after that call
    // has ended, so the range_error for bad UTF-8 is thrown outside apiCall.
    auto pending = exportFile(orderId, u"txt"_s);
    const QByteArray bytes = co_await std::move(pending);
    co_return strictUtf8(bytes);
}

QCoro::Task<OrderFulfillment> FulfillmentDataSource::update(QString orderId, Json fields)
{
    auto call = apiCall([this, &orderId, &fields]() -> QCoro::Task<OrderFulfillment> {
        auto patching = _client->patch(quotesapi::orderFulfillment.path(orderId), fields);
        const http::Response response = co_await std::move(patching);
        co_return OrderFulfillment::fromJson(replyshape::envelopeDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<OrderFulfillment> FulfillmentDataSource::updateWithPurchaseOrder(
    QString orderId, Json fields, QByteArray purchaseOrder, QString fileName)
{
    auto call = apiCall([&]() -> QCoro::Task<OrderFulfillment> {
        http::FormData form = changeForm(fields);
        // The file joins the changed fields in the same form, so both travel in one request. It is
        // declared as a PDF whatever fileName says, so the caller must pass PDF bytes.
        form.addFile(u"purchase_order"_s,
            http::FormFile::fromBytes(purchaseOrder, fileName, "application/pdf"));
        // The form is moved into the body and must not be used after this. The path and HTTP
        // method are those of update; only the body differs.
        auto patching = _client->patch(
            quotesapi::orderFulfillment.path(orderId), http::Body(std::move(form)));
        const http::Response response = co_await std::move(patching);
        co_return OrderFulfillment::fromJson(replyshape::envelopeDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QString> FulfillmentDataSource::recordDelivery(QString orderId, Json delivery)
{
    auto call = apiCall([this, &orderId, &delivery]() -> QCoro::Task<QString> {
        auto posting = _client->post(quotesapi::orderDeliveries.path(orderId), delivery);
        const http::Response response = co_await std::move(posting);
        // Only the new delivery's id is returned, which the claim methods then need as their
        // deliveryId.
        co_return jsonio::readString(replyshape::dataObject(response.data), "id");
    });
    co_return co_await std::move(call);
}

QCoro::Task<ClaimRecord> FulfillmentDataSource::createClaim(
    QString orderId, QString deliveryId, Json claim)
{
    auto call = apiCall([this, &orderId, &deliveryId, &claim]() -> QCoro::Task<ClaimRecord> {
        auto posting = _client->post(quotesapi::deliveryClaims.path(orderId, deliveryId), claim);
        const http::Response response = co_await std::move(posting);
        co_return ClaimRecord::fromJson(replyshape::envelopeDataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<> FulfillmentDataSource::setClaimStatus(
    ClaimRecord claim, QString orderId, QString status)
{
    auto call = apiCall([this, &claim, &orderId, &status]() -> QCoro::Task<> {
        // The delivery and claim ids come from the claim, but the order id is passed separately
        // and must be the order that delivery belongs to.
        const QString path = quotesapi::deliveryClaimById.path(orderId, claim.deliveryId, claim.id);
        Json body = Json::object();
        body["status"] = status;
        co_await _client->patch(path, body);
    });
    co_await std::move(call);
}

QCoro::Task<> FulfillmentDataSource::sendClaims(QString orderId, QString deliveryId, QString body,
    QStringList claimIds, QString subject, QString to)
{
    auto call = apiCall([&]() -> QCoro::Task<> {
        const QString path = quotesapi::deliveryClaimsSend.path(orderId, deliveryId);
        // Named message because body is already the parameter with the email's text, which becomes
        // one member here. The subject, recipient and text are sent as given, so edits made after
        // emailPreview are kept.
        Json message = Json::object();
        message["claim_ids"] = claimIdList(claimIds);
        message["to"] = to;
        message["subject"] = subject;
        message["body"] = body;
        co_await _client->post(path, message);
    });
    co_await std::move(call);
}
