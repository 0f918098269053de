/*
 * Sends the approval, acceptance and preview calls of a quote to the backend and turns each reply
 * into a Quote, a link or plain JSON. Every method follows the same path: a lambda builds the path
 * and body, awaits the shared _client and reads the reply, while apiCall wraps that lambda and the
 * method awaits the result. The lambdas capture the parameters by reference, which holds because
 * those parameters live in the method's coroutine frame until the awaited call ends.
 */
#include "data/datasources/quotes/quotes_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;
using replyshape::Json;

namespace crmapproval {
namespace {

// Builds the body from what the caller set, so a default acceptance gives an empty object rather
// than a row of nulls and false flags. The keys are filled independently of each other:
// supersedes_quote_id, for instance, goes out whether or not confirm_supersede does.
Json acceptanceBody(const QuoteAcceptance &acceptance)
{
    Json body = Json::object();
    if (acceptance.notes)
        body["notes"] = *acceptance.notes;
    const std::pair<const char *, bool> skips[] = {
        { "skip_client_notification", acceptance.skipClientNotification },
        { "skip_notify_team", acceptance.skipNotifyTeam },
        { "skip_auto_scheduling", acceptance.skipAutoScheduling },
        { "skip_review_request", acceptance.skipReviewRequest },
        { "skip_update_field", acceptance.skipUpdateField },
        { "skip_send_contract", acceptance.skipSendContract },
        { "skip_create_task", acceptance.skipCreateTask },
        { "skip_request_deposit", acceptance.skipRequestDeposit },
    };
    // A false flag is left out, not sent as false. With only skipNotifyTeam and skipCreateTask
    // true, the loop adds skip_notify_team and skip_create_task and leaves the other six keys
    // absent.
    for (const auto &[key, skip] : skips) {
        if (skip)
            body[key] = true;
    }
    if (acceptance.confirmSupersede)
        body["confirm_supersede"] = true;
    if (acceptance.supersedesQuoteId)
        body["supersedes_quote_id"] = *acceptance.supersedesQuoteId;
    if (acceptance.paymentAction)
        body["payment_action"] = *acceptance.paymentAction;
    if (acceptance.refundDifference)
        body["refund_difference"] = true;
    if (acceptance.activityOverrides)
        body["activity_overrides"] = *acceptance.activityOverrides;
    return body;
}

// The quote's line items that are objects, in reply order; anything else than a list gives none.
QList<Json> rawLineItems(const Json &body)
{
    const Json &quote = replyshape::namedRecord(body, "quote");
    QList<Json> items;
    // The end check must come before the dereference, since a quote without line_items has no
    // value to test.
    const auto lineItems = quote.find("line_items");
    if (lineItems == quote.end() || !lineItems->is_array())
        return items;
    // Elements that are not objects are dropped without an error: a list of an object, a null and
    // another object gives two items. They are copied, so the result does not depend on the reply
    // staying alive.
    for (const Json &item : *lineItems) {
        if (item.is_object())
            items.append(item);
    }
    return items;
}

} // namespace
} // namespace crmapproval

// Both optional values are tested for presence only, so an empty comment that was given is sent as
// an empty string, while an absent one leaves its key out. The Quote returned is read from the
// reply, not assembled from the arguments.
QCoro::Task<Quote> QuotesDataSource::submitQuoteForApproval(
    QString quoteId, std::optional<QString> approverId, std::optional<QString> comment)
{
    auto call = apiCall([this, &quoteId, &approverId, &comment]() -> QCoro::Task<Quote> {
        const QString path = ApiConstants::quoteSubmitForApproval(quoteId);
        Json body = Json::object();
        if (comment)
            body["comment"] = *comment;
        if (approverId)
            body["approver_id"] = *approverId;
        const http::Response response = co_await _client->post(path, body);
        co_return Quote::fromJson(replyshape::namedRecord(response.data, "quote"));
    });
    co_return co_await std::move(call);
}

// Without a comment the body is still an empty JSON object, not a missing body.
QCoro::Task<Quote> QuotesDataSource::approveQuote(QString quoteId, std::optional<QString> comment)
{
    auto call = apiCall([this, &quoteId, &comment]() -> QCoro::Task<Quote> {
        const QString path = ApiConstants::quoteApprove(quoteId);
        Json body = Json::object();
        if (comment)
            body["comment"] = *comment;
        const http::Response response = co_await _client->post(path, body);
        co_return Quote::fromJson(replyshape::namedRecord(response.data, "quote"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<Quote> QuotesDataSource::rejectQuote(QString quoteId, QString comment)
{
    auto call = apiCall([this, &quoteId, &comment]() -> QCoro::Task<Quote> {
        const QString path = ApiConstants::quoteReject(quoteId);
        // The comment is a plain string here, so the key is present even when the text is empty.
        // The inner pair of braces makes a key and value, giving an object with one member.
        const Json body { { "comment", comment } };
        const http::Response response = co_await _client->post(path, body);
        co_return Quote::fromJson(replyshape::namedRecord(response.data, "quote"));
    });
    co_return co_await std::move(call);
}

// The body comes from acceptanceBody, so options the caller left unset do not reach the backend.
QCoro::Task<Quote> QuotesDataSource::markQuoteAsAccepted(
    QString quoteId, QuoteAcceptance acceptance)
{
    auto call = apiCall([this, &quoteId, &acceptance]() -> QCoro::Task<Quote> {
        const QString path = ApiConstants::quoteMarkAccepted(quoteId);
        const Json body = crmapproval::acceptanceBody(acceptance);
        const http::Response response = co_await _client->post(path, body);
        co_return Quote::fromJson(replyshape::namedRecord(response.data, "quote"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<Quote> QuotesDataSource::cancelQuoteAcceptance(
    QString quoteId, std::optional<QString> reason)
{
    auto call = apiCall([this, &quoteId, &reason]() -> QCoro::Task<Quote> {
        const QString path = ApiConstants::quoteCancelAcceptance(quoteId);
        Json body = Json::object();
        // An empty reason counts as none here, unlike the comments of the approval calls, which
        // are sent even when empty.
        if (reason && !reason->isEmpty())
            body["reason"] = *reason;
        // Set on each call, so the confirmation is not left to the caller: whoever calls this
        // method has already agreed to cancel a quote that has orders.
        body["confirm_cancel_with_orders"] = true;
        const http::Response response = co_await _client->post(path, body);
        co_return Quote::fromJson(replyshape::namedRecord(response.data, "quote"));
    });
    co_return co_await std::move(call);
}

// Asks by POST without a body and takes the url member from the reply, so a caller gets the bare
// link and not the record around it.
QCoro::Task<QString> QuotesDataSource::getQuoteAcceptLink(QString quoteId)
{
    auto call = apiCall([this, &quoteId]() -> QCoro::Task<QString> {
        const QString path = ApiConstants::quoteShareLink(quoteId);
        const http::Response response = co_await _client->post(path);
        co_return jsonio::readString(replyshape::dataOrBody(response.data), "url");
    });
    co_return co_await std::move(call);
}

// Fetches the quote by its id but skips Quote::fromJson, so the items keep members that the model
// might not carry. A quote without a line_items list gives an empty result, not a failure.
QCoro::Task<QList<QuotesDataSource::Json>> QuotesDataSource::getQuoteRawLineItems(QString quoteId)
{
    auto call = apiCall([this, &quoteId]() -> QCoro::Task<QList<Json>> {
        const QString path = ApiConstants::quoteById(quoteId);
        const http::Response response = co_await _client->get(path);
        co_return crmapproval::rawLineItems(response.data);
    });
    co_return co_await std::move(call);
}

// The type is always sent and the other members only when given. Strings pass through toStdString,
// which yields the UTF-8 that the JSON library expects.
QCoro::Task<QuotesDataSource::Json> QuotesDataSource::quoteEmailPreview(
    QString quoteId, QuoteEmailPreviewRequest request)
{
    auto call = apiCall([this, &quoteId, &request]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::quoteEmailPreview(quoteId);
        Json body { { "type", request.type.toStdString() } };
        if (request.approverId)
            body["approver_id"] = request.approverId->toStdString();
        if (request.comment)
            body["comment"] = request.comment->toStdString();
        // The test asks whether a choice was made, and the dereference sends that choice. A given
        // false therefore goes out as false, unlike the skip flags of an acceptance, where false
        // is left out.
        if (request.sendPdf)
            body["send_pdf"] = *request.sendPdf;
        if (request.sendLink)
            body["send_link"] = *request.sendLink;
        if (request.customMessage)
            body["custom_message"] = request.customMessage->toStdString();
        const http::Response response = co_await _client->post(path, body);
        co_return replyshape::dataOrBody(response.data);
    });
    co_return co_await std::move(call);
}

// Posts without a body and hands the reply's JSON on unparsed, as the e-mail preview does.
QCoro::Task<QuotesDataSource::Json> QuotesDataSource::depositRequestPreview(QString quoteId)
{
    auto call = apiCall([this, &quoteId]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::quoteDepositRequestPreview(quoteId);
        const http::Response response = co_await _client->post(path);
        co_return replyshape::dataOrBody(response.data);
    });
    co_return co_await std::move(call);
}
