/*
 * Carries quotes between the app and the backend: listing, reading, writing, sending, sharing and
 * deposits. Helpers in the crmquotes namespace turn the typed requests into query, JSON or form
 * bodies and pick the useful part out of replies; the QuotesDataSource methods join them with a
 * path and a client call inside apiCall. Parameters are taken by value and borrowed by the
 * lambdas, so they stay alive in the method's coroutine frame until the call is awaited. Lists are
 * fetched through getShared and read in place, with a fixed limit on pages.
 */
#include "data/datasources/quotes/quotes_datasource.h"

#include "core/network/api_client.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/datasource_request.h"
#include "data/datasources/quotes/quotes_api.h"
#include "data/datasources/requests/request_values.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

#include <QDebug>

#include <algorithm>

using namespace Qt::StringLiterals;
using replyshape::Json;

namespace crmquotes {
namespace {

// Fifty pages of 100 cap a listing at 5,000 quotes. Beyond that getQuotes returns what it has and
// marks it as truncated.
constexpr int kQuotesPerPage = 100;
constexpr int kLastQuotePage = 50;

// The filters go with every page, so that all pages belong to one selection. An unset filter adds
// no parameter.
http::Query quotePageQuery(int page, const QuoteFilters &filters)
{
    http::Query query { { u"page"_s, QString::number(page) },
        { u"per_page"_s, QString::number(kQuotesPerPage) } };
    if (filters.projectId)
        query.append({ u"project_id"_s, *filters.projectId });
    if (filters.clientId)
        query.append({ u"client_id"_s, *filters.clientId });
    if (filters.status)
        query.append({ u"status"_s, *filters.status });
    return query;
}

// The page count the backend announces; 1 when it announces none.
qint64 lastPage(const Json &body)
{
    const Json *meta = jsonio::find(body, "meta");
    if (!meta)
        return 1;
    // A `meta` that is present but not an object is refused, while one without `last_page` counts
    // as a single page.
    return jsonio::readIntOr(jsonio::requireObject(*meta, "meta"), "last_page", 1);
}

// The quotes of a shared reply, read in place: a project or user that many quotes embed alike is
// read once and shared by them (see SharedReading).
QList<Quote> quotesOf(const http::Response &response)
{
    return replyshape::readEach<Quote>(replyshape::memberListOrEmpty(response.data, "data"));
}

Json textList(const QStringList &values)
{
    // Starting from an array keeps an empty list as `[]`. A default Json is null and would stay
    // null if the loop added nothing.
    Json list = Json::array();
    for (const QString &value : values)
        list.push_back(value);
    return list;
}

// Builds the body of a new quote from the members of the draft. Nothing here can clear a value: a
// draft has no clear flags, in contrast to changesBody, because there is no stored quote yet.
Json draftBody(const QuoteDraft &draft)
{
    Json body = Json::object();
    given::put(body, "project_id", draft.projectId);
    given::put(body, "client_id", draft.clientId);
    // The two user ids pass through wholeNumberOrNull on their way into the body, while the
    // project and client ids go as they are held.
    given::put(body, "salesperson_id", draft.salespersonId, crmvalues::wholeNumberOrNull);
    given::put(body, "assigned_to", draft.assignedTo, crmvalues::wholeNumberOrNull);
    given::put(body, "bill_to_type", draft.billToType);
    given::put(body, "bill_to_account_id", draft.billToAccountId);
    given::put(body, "price_list_id", draft.priceListId);
    given::put(body, "name", draft.name);
    given::put(body, "status", draft.status);
    given::put(body, "currency", draft.currency);
    given::put(body, "subtotal", draft.subtotal);
    given::put(body, "tax", draft.tax);
    given::put(body, "total", draft.total);
    given::put(body, "valid_until", draft.validUntil, crmvalues::plainDate);
    given::put(body, "line_items", draft.lineItems);
    given::put(body, "optional_items", draft.optionalItems);
    given::put(body, "notes", draft.notes);
    given::put(body, "discount_type", draft.discountType);
    given::put(body, "discount_value", draft.discountValue);
    given::put(body, "discount_amount", draft.discountAmount);
    given::put(body, "payment_terms", draft.paymentTerms);
    given::put(body, "payment_terms_description", draft.paymentTermsDescription);
    given::put(body, "deposit_required", draft.depositRequired);
    given::put(body, "deposit_percentage", draft.depositPercentage);
    given::put(body, "deposit_amount", draft.depositAmount);
    given::put(body, "installments_count", draft.installmentsCount);
    given::put(body, "tax_allocation_strategy", draft.taxAllocationStrategy);
    given::put(body, "invoice_display_mode", draft.invoiceDisplayMode);
    given::put(body, "group_cutout_line_items", draft.groupCutoutLineItems);
    // Unset and empty are treated alike: neither sends `area_ids`. The first test must stay first,
    // since it guards the dereference in the second.
    if (draft.areaIds && !draft.areaIds->empty())
        body["area_ids"] = *draft.areaIds;
    return body;
}

// Handles the discount as one unit, because its members only make sense together. Clearing wins:
// with `clearDiscount` set and a `discountValue` of 10, the body carries null for all five keys
// and the 10 is ignored.
void putDiscount(Json &body, const QuoteChanges &changes)
{
    if (changes.clearDiscount) {
        for (const char *key : { "discount_type", "discount_value", "discount_amount",
                 "discount_preset_id", "discount_applies_to_tax" })
            body[key] = nullptr;
        // Leaving here keeps the values below from overwriting the nulls just written.
        return;
    }
    given::put(body, "discount_type", changes.discountType);
    given::put(body, "discount_value", changes.discountValue);
    given::put(body, "discount_amount", changes.discountAmount);
    given::put(body, "discount_applies_to_tax", changes.discountAppliesToTax);
}

// Builds the body of an update, where leaving a key out and sending null mean different things:
// the first says nothing about the value, the second clears it. An unset member therefore cannot
// ask for clearing; that takes a separate flag such as `clearProject`, or a rule such as the one
// for the billing account.
Json changesBody(const QuoteChanges &changes)
{
    Json body = Json::object();
    given::putOrClear(body, "project_id", changes.projectId, changes.clearProject);
    given::put(body, "client_id", changes.clientId);
    given::putOrClear(body, "salesperson_id", changes.salespersonId, changes.clearSalesperson,
        crmvalues::wholeNumberOrNull);
    given::putOrClear(body, "assigned_to", changes.assignedTo, changes.clearAssigned,
        crmvalues::wholeNumberOrNull);
    given::put(body, "bill_to_type", changes.billToType);
    // Billing the client leaves no place for a separate account, so a change to "client" also asks
    // for the account to be cleared. With another type, or none given, the condition is false and
    // the account is handled like an ordinary value.
    given::putOrClear(
        body, "bill_to_account_id", changes.billToAccountId, changes.billToType == u"client"_s);
    given::put(body, "price_list_id", changes.priceListId);
    given::put(body, "name", changes.name);
    given::put(body, "status", changes.status);
    given::put(body, "currency", changes.currency);
    given::put(body, "subtotal", changes.subtotal);
    given::put(body, "tax", changes.tax);
    given::put(body, "total", changes.total);
    given::put(body, "valid_until", changes.validUntil, crmvalues::plainDate);
    given::put(body, "line_items", changes.lineItems);
    given::put(body, "optional_items", changes.optionalItems);
    given::put(body, "notes", changes.notes);
    putDiscount(body, changes);
    given::put(body, "payment_terms", changes.paymentTerms);
    given::put(body, "payment_terms_description", changes.paymentTermsDescription);
    given::put(body, "deposit_required", changes.depositRequired);
    given::putOrClear(
        body, "deposit_percentage", changes.depositPercentage, changes.clearDepositPercentage);
    given::put(body, "deposit_amount", changes.depositAmount);
    given::put(body, "deposit_paid", changes.depositPaid);
    given::put(body, "deposit_paid_at", changes.depositPaidAt, crmvalues::plainDate);
    given::put(body, "deposit_payment_method", changes.depositPaymentMethod);
    given::put(body, "deposit_payment_reference", changes.depositPaymentReference);
    given::put(body, "installments_count", changes.installmentsCount);
    given::put(body, "installments_schedule", changes.installmentsSchedule);
    // The flag wins over a date given at the same time: the key is sent as null and
    // `paymentDueDate` is not looked at. The tax allocation strategy below follows the same rule.
    if (changes.clearPaymentDueDate)
        body["payment_due_date"] = nullptr;
    else
        given::put(body, "payment_due_date", changes.paymentDueDate, crmvalues::plainDate);
    if (changes.clearTaxAllocationStrategy)
        body["tax_allocation_strategy"] = nullptr;
    else
        given::put(body, "tax_allocation_strategy", changes.taxAllocationStrategy);
    given::put(body, "invoice_display_mode", changes.invoiceDisplayMode);
    given::put(body, "show_price_details", changes.showPriceDetails);
    given::put(body, "material_options", changes.materialOptions);
    return body;
}

// Only the two delivery flags are always present, true or false. Empty lists and texts are left
// out, so the backend can tell "not given" from a value.
Json sendingBody(const QuoteSending &sending)
{
    Json body { { "send_pdf", sending.sendPdf }, { "send_link", sending.sendLink } };
    if (!sending.formDocumentIds.isEmpty())
        body["form_document_ids"] = textList(sending.formDocumentIds);
    given::put(body, "locale", sending.locale);
    if (!sending.email.isEmpty())
        body["email"] = sending.email;
    if (!sending.cc.isEmpty())
        body["cc"] = textList(sending.cc);
    // Trimmed before the test, so a message of blanks and line breaks counts as none. Otherwise
    // the trimmed text is what gets sent.
    const QString message = sending.customMessage.trimmed();
    if (!message.isEmpty())
        body["custom_message"] = message;
    if (sending.sendAsAlternative)
        body["send_as_alternative"] = true;
    // The address of the PDF matters only when the PDF is to be sent; with `sendPdf` false it
    // stays out even if it is filled in.
    if (sending.sendPdf && !sending.pdfUrl.isEmpty())
        body["pdf_url"] = sending.pdfUrl;
    return body;
}

// A form and not JSON, because the PDF's bytes travel as a file part next to the plain fields. The
// file keeps the caller's name and is labelled as a PDF.
http::FormData pdfForm(const QuotePdfShare &share)
{
    http::FormData form;
    form.addFile(u"pdf"_s, http::FormFile::fromBytes(share.pdf, share.fileName, "application/pdf"));
    form.addField(u"pricing_mode"_s, share.pricingMode);
    given::put(form, u"valid_until"_s, share.validUntil, crmvalues::plainDate);
    return form;
}

// A whole PDF travels in the body: sending and answering get two minutes.
http::RequestOptions pdfUploadOptions()
{
    http::RequestOptions options;
    options.sendTimeout = std::chrono::seconds(120);
    options.receiveTimeout = std::chrono::seconds(120);
    return options;
}

// Method, date, amount and the QuickBooks flag are always sent; reference number and notes are
// optional. The date is converted directly since it is required here.
Json depositBody(const ManualDeposit &deposit)
{
    Json body { { "payment_method", deposit.paymentMethod },
        { "payment_date", crmvalues::plainDate(deposit.paymentDate) },
        { "export_quickbooks", deposit.exportToQuickBooks }, { "amount", deposit.amount } };
    given::put(body, "reference_number", deposit.referenceNumber);
    given::put(body, "notes", deposit.notes);
    return body;
}

// The deposit's reply: `data` (else the body), and in it the quote when it names one.
const Json &depositQuote(const Json &body)
{
    // The result refers into `body` instead of copying it, so the reply has to outlive every use
    // of it. A `quote` that is present but not an object is refused rather than skipped.
    const Json &container = replyshape::dataOrBody(body);
    if (const Json *quote = jsonio::find(container, "quote"))
        return jsonio::requireObject(*quote, "quote");
    return container;
}

// With no address and no copies the body is an empty object `{}`, still a valid request.
Json depositRequestBody(const QStringList &cc, const QString &email)
{
    Json body = Json::object();
    if (!email.isEmpty())
        body["email"] = email;
    if (!cc.isEmpty())
        body["cc"] = textList(cc);
    return body;
}

} // namespace
} // namespace crmquotes

QuotesDataSource::QuotesDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

// Reads the pages in turn until the last, an empty one or the cap. With a reported count of 3,
// page 1 reserves room for 300 quotes and pages 2 and 3 are moved in behind it. With 80 it
// reserves 5,000, stops after page 50 and sets `truncated`. Callers must look at that flag before
// they treat the list or a total over it as complete.
QCoro::Task<QuoteList> QuotesDataSource::getQuotes(QuoteFilters filters)
{
    auto call = apiCall([this, &filters]() -> QCoro::Task<QuoteList> {
        QuoteList result;
        const QString path = quotesapi::quotes.path();
        for (int page = 1;; ++page) {
            const http::Query query = crmquotes::quotePageQuery(page, filters);
            auto response = co_await _client->getShared(path, query);
            const qint64 last = crmquotes::lastPage(response->data);
            QList<Quote> quotes = crmquotes::quotesOf(*response);
            // Lets go of the raw page before the next one is requested, so that two replies are
            // not held at once. It has to come after both the page count and the quotes have been
            // read from it.
            response.reset();
            // Noted before the quotes are moved out: after the move below, the list no longer
            // tells whether the page had any.
            const bool emptyPage = quotes.isEmpty();
            // The usual small result takes the page's list over whole, without moving single
            // quotes.
            if (page == 1 && last <= 1) {
                result.quotes = std::move(quotes);
            } else {
                // Room for every page announced, taken once: each page's quotes are moved in,
                // never the list read so far copied into a larger one.
                if (page == 1)
                    result.quotes.reserve(std::max(quotes.size(),
                        qsizetype(std::min<qint64>(last, crmquotes::kLastQuotePage))
                            * crmquotes::kQuotesPerPage));
                for (Quote &quote : quotes)
                    result.quotes.append(std::move(quote));
            }
            // Tested before the cap, so a list of exactly 50 pages ends here as complete. With 51
            // pages, page 50 passes this test and is caught by the next one.
            if (page >= last || emptyPage)
                break;
            // A long list is cut and flagged here, whereas OrdersDataSource::getOrders refuses one
            // with an exception.
            if (page == crmquotes::kLastQuotePage) {
                result.truncated = true;
                qWarning().noquote() << u"[CRM] quotes truncated at page 50"_s;
                break;
            }
        }
        co_return result;
    });
    co_return co_await std::move(call);
}

// One request and no paging: the minus sign asks for the latest creation date first, and `count`
// serves as the page size. The result can be shorter than `count`, and any upper limit on the page
// size is the backend's to apply.
QCoro::Task<QList<Quote>> QuotesDataSource::getNewestQuotes(int count)
{
    auto call = apiCall([this, count]() -> QCoro::Task<QList<Quote>> {
        const http::Query query { { u"sort"_s, u"-created_at"_s },
            { u"per_page"_s, QString::number(count) } };
        auto response = co_await _client->getShared(quotesapi::quotes.path(), query);
        co_return crmquotes::quotesOf(*response);
    });
    co_return co_await std::move(call);
}

// Reads the quote with namedRecord under the name "quote", as creating, updating and sending do,
// so the four calls expect the same form of reply.
QCoro::Task<Quote> QuotesDataSource::getQuote(QString quoteId)
{
    auto call = apiCall([this, &quoteId]() -> QCoro::Task<Quote> {
        const QString path = ApiConstants::quoteById(quoteId);
        const http::Response response = co_await _client->get(path);
        co_return Quote::fromJson(replyshape::namedRecord(response.data, "quote"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<QuoteApprovalHistory>> QuotesDataSource::getQuoteApprovalHistory(QString quoteId)
{
    auto call = apiCall([this, &quoteId]() -> QCoro::Task<QList<QuoteApprovalHistory>> {
        const QString path = ApiConstants::quoteApprovalHistory(quoteId);
        const http::Response response = co_await _client->get(path);
        QList<QuoteApprovalHistory> history;
        // Looks for `history` inside `data`, or in the body itself when there is no `data`. The
        // entries are pointers into `response`, which stays alive for the whole loop.
        for (const Json *entry :
            replyshape::memberElements(replyshape::dataOrBody(response.data), "history"))
            history.append(QuoteApprovalHistory::fromJson(*entry));
        co_return history;
    });
    co_return co_await std::move(call);
}

// The draft's id does not exist yet, so callers must take the returned quote, read from the reply,
// as the one to keep.
QCoro::Task<Quote> QuotesDataSource::createQuote(QuoteDraft draft)
{
    auto call = apiCall([this, &draft]() -> QCoro::Task<Quote> {
        const QString path = quotesapi::quotes.path();
        const Json body = crmquotes::draftBody(draft);
        const http::Response response = co_await _client->post(path, body);
        co_return Quote::fromJson(replyshape::namedRecord(response.data, "quote"));
    });
    co_return co_await std::move(call);
}

// Sent with PUT although the body can hold just a few keys: changesBody decides what is in it, and
// the stored quote comes back in the reply.
QCoro::Task<Quote> QuotesDataSource::updateQuote(QString quoteId, QuoteChanges changes)
{
    auto call = apiCall([this, &quoteId, &changes]() -> QCoro::Task<Quote> {
        const QString path = ApiConstants::quoteById(quoteId);
        const Json body = crmquotes::changesBody(changes);
        const http::Response response = co_await _client->put(path, body);
        co_return Quote::fromJson(replyshape::namedRecord(response.data, "quote"));
    });
    co_return co_await std::move(call);
}

// The reply is not read; finishing without an exception is the only sign of success.
QCoro::Task<> QuotesDataSource::deleteQuote(QString quoteId)
{
    auto call = apiCall([this, &quoteId]() -> QCoro::Task<> {
        const QString path = ApiConstants::quoteById(quoteId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

// Returns the quote from the reply, because sending can change it; callers should replace the copy
// they hold.
QCoro::Task<Quote> QuotesDataSource::sendQuote(QString quoteId, QuoteSending sending)
{
    auto call = apiCall([this, &quoteId, &sending]() -> QCoro::Task<Quote> {
        const QString path = ApiConstants::quoteSend(quoteId);
        const Json body = crmquotes::sendingBody(sending);
        const http::Response response = co_await _client->post(path, body);
        co_return Quote::fromJson(replyshape::namedRecord(response.data, "quote"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QString> QuotesDataSource::shareQuotePdf(QString quoteId, QuotePdfShare share)
{
    auto call = apiCall([this, &quoteId, &share]() -> QCoro::Task<QString> {
        const QString path = ApiConstants::quoteSharePdf(quoteId);
        // Not const, unlike the JSON bodies, because it is moved into the request below. That
        // avoids a second copy of the whole PDF, and the form must not be used afterwards.
        http::Body form = crmquotes::pdfForm(share);
        const std::optional<http::RequestOptions> options = crmquotes::pdfUploadOptions();
        auto posting = _client->post(path, std::move(form), http::Query {}, options);
        const http::Response response = co_await std::move(posting);
        // The only thing kept from the reply is the text under `url`, read from `data` or else
        // from the body.
        co_return jsonio::readString(replyshape::dataOrBody(response.data), "url");
    });
    co_return co_await std::move(call);
}

// One call for both directions: true stops the follow-ups, false lets them run again. The reply is
// ignored, so a caller that shows the quote has to update or reload it.
QCoro::Task<> QuotesDataSource::setQuoteFollowUpsStopped(QString quoteId, bool stopped)
{
    auto call = apiCall([this, &quoteId, stopped]() -> QCoro::Task<> {
        const QString path = ApiConstants::quoteFollowUps(quoteId);
        const Json body { { "stopped", stopped } };
        co_await _client->put(path, body);
    });
    co_await std::move(call);
}

QCoro::Task<Quote> QuotesDataSource::recordManualQuoteDeposit(
    QString quoteId, ManualDeposit deposit)
{
    // Taken once, outside the lambda, so each run of the lambda within this call sends the same
    // key and a repeated post can be recognised as the same deposit. Taken inside, a repeat could
    // pass for a second payment.
    const http::Headers key = idempotencyKeyHeader();
    auto call = apiCall([this, &quoteId, &deposit, &key]() -> QCoro::Task<Quote> {
        const QString path = ApiConstants::quoteRecordDeposit(quoteId);
        const Json body = crmquotes::depositBody(deposit);
        const http::Response response
            = co_await _client->post(path, body, http::Query {}, idempotentWrite(key));
        // Uses depositQuote and not namedRecord; it borrows from `response`, which lives until the
        // Quote has been built.
        co_return Quote::fromJson(crmquotes::depositQuote(response.data));
    });
    co_return co_await std::move(call);
}

// Both `cc` and `email` may be empty and are then left out of the body. The reply has no model
// type and is returned as JSON, a value of its own that outlives the response.
QCoro::Task<QuotesDataSource::Json> QuotesDataSource::sendDepositRequest(
    QString quoteId, QStringList cc, QString email)
{
    auto call = apiCall([this, &quoteId, &cc, &email]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::quoteDepositRequest(quoteId);
        const Json body = crmquotes::depositRequestBody(cc, email);
        const http::Response response = co_await _client->post(path, body);
        co_return replyshape::dataOrBody(response.data);
    });
    co_return co_await std::move(call);
}
