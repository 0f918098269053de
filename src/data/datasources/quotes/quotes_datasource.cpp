#include "data/datasources/quotes/quotes_datasource.h"

#include "core/network/api_client.h"
#include "core/network/api_constants.h"
#include "core/utils/json_io.h"
#include "data/datasources/reply_members.h"
#include "data/datasources/requests/reply_shapes.h"
#include "data/datasources/requests/request_values.h"

#include <QDebug>

using namespace Qt::StringLiterals;
using crmreply::Json;

namespace crmquotes {
namespace {

constexpr int kQuotesPerPage = 100;
constexpr int kLastQuotePage = 50;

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
    return jsonio::readIntOr(jsonio::requireObject(*meta, "meta"), "last_page", 1);
}

QList<Quote> quotesOf(const Json &body)
{
    const auto elements = crmreply::objectElements(body, "data");
    QList<Quote> quotes;
    quotes.reserve(qsizetype(elements.size()));
    for (const Json *element : elements)
        quotes.append(Quote::fromJson(*element));
    return quotes;
}

Json textList(const QStringList &values)
{
    Json list = Json::array();
    for (const QString &value : values)
        list.push_back(value);
    return list;
}

void putText(Json &body, const char *key, const std::optional<QString> &value)
{
    if (value)
        body[key] = *value;
}

void putNumber(Json &body, const char *key, const std::optional<double> &value)
{
    if (value)
        body[key] = *value;
}

void putFlag(Json &body, const char *key, const std::optional<bool> &value)
{
    if (value)
        body[key] = *value;
}

void putList(Json &body, const char *key, const std::optional<Json> &value)
{
    if (value)
        body[key] = *value;
}

void putDate(Json &body, const char *key, const std::optional<DateTime> &value)
{
    if (value)
        body[key] = crmvalues::plainDate(*value);
}

void putWholeNumber(Json &body, const char *key, const std::optional<QString> &value)
{
    if (value)
        body[key] = crmvalues::wholeNumberOrNull(*value);
}

void putCount(Json &body, const char *key, const std::optional<qint64> &value)
{
    if (value)
        body[key] = *value;
}

Json draftBody(const QuoteDraft &draft)
{
    Json body = Json::object();
    putText(body, "project_id", draft.projectId);
    putText(body, "client_id", draft.clientId);
    putWholeNumber(body, "salesperson_id", draft.salespersonId);
    putWholeNumber(body, "assigned_to", draft.assignedTo);
    putText(body, "bill_to_type", draft.billToType);
    putText(body, "bill_to_account_id", draft.billToAccountId);
    putText(body, "price_list_id", draft.priceListId);
    putText(body, "name", draft.name);
    putText(body, "status", draft.status);
    putText(body, "currency", draft.currency);
    putNumber(body, "subtotal", draft.subtotal);
    putNumber(body, "tax", draft.tax);
    putNumber(body, "total", draft.total);
    putDate(body, "valid_until", draft.validUntil);
    putList(body, "line_items", draft.lineItems);
    putList(body, "optional_items", draft.optionalItems);
    putText(body, "notes", draft.notes);
    putText(body, "discount_type", draft.discountType);
    putNumber(body, "discount_value", draft.discountValue);
    putNumber(body, "discount_amount", draft.discountAmount);
    putText(body, "payment_terms", draft.paymentTerms);
    putText(body, "payment_terms_description", draft.paymentTermsDescription);
    putFlag(body, "deposit_required", draft.depositRequired);
    putNumber(body, "deposit_percentage", draft.depositPercentage);
    putNumber(body, "deposit_amount", draft.depositAmount);
    putCount(body, "installments_count", draft.installmentsCount);
    putText(body, "tax_allocation_strategy", draft.taxAllocationStrategy);
    putText(body, "invoice_display_mode", draft.invoiceDisplayMode);
    putFlag(body, "group_cutout_line_items", draft.groupCutoutLineItems);
    if (draft.areaIds && !draft.areaIds->empty())
        body["area_ids"] = *draft.areaIds;
    return body;
}

// A given value, else null when `clear` asks for it.
void putTextOrClear(Json &body, const char *key, const std::optional<QString> &value, bool clear)
{
    if (value)
        body[key] = *value;
    else if (clear)
        body[key] = nullptr;
}

void putWholeNumberOrClear(
    Json &body, const char *key, const std::optional<QString> &value, bool clear)
{
    if (value)
        body[key] = crmvalues::wholeNumberOrNull(*value);
    else if (clear)
        body[key] = nullptr;
}

void putDiscount(Json &body, const QuoteChanges &changes)
{
    if (changes.clearDiscount) {
        for (const char *key : { "discount_type", "discount_value", "discount_amount",
                 "discount_preset_id", "discount_applies_to_tax" })
            body[key] = nullptr;
        return;
    }
    putText(body, "discount_type", changes.discountType);
    putNumber(body, "discount_value", changes.discountValue);
    putNumber(body, "discount_amount", changes.discountAmount);
    putFlag(body, "discount_applies_to_tax", changes.discountAppliesToTax);
}

Json changesBody(const QuoteChanges &changes)
{
    Json body = Json::object();
    putTextOrClear(body, "project_id", changes.projectId, changes.clearProject);
    putText(body, "client_id", changes.clientId);
    putWholeNumberOrClear(body, "salesperson_id", changes.salespersonId, changes.clearSalesperson);
    putWholeNumberOrClear(body, "assigned_to", changes.assignedTo, changes.clearAssigned);
    putText(body, "bill_to_type", changes.billToType);
    putTextOrClear(
        body, "bill_to_account_id", changes.billToAccountId, changes.billToType == u"client"_s);
    putText(body, "price_list_id", changes.priceListId);
    putText(body, "name", changes.name);
    putText(body, "status", changes.status);
    putText(body, "currency", changes.currency);
    putNumber(body, "subtotal", changes.subtotal);
    putNumber(body, "tax", changes.tax);
    putNumber(body, "total", changes.total);
    putDate(body, "valid_until", changes.validUntil);
    putList(body, "line_items", changes.lineItems);
    putList(body, "optional_items", changes.optionalItems);
    putText(body, "notes", changes.notes);
    putDiscount(body, changes);
    putText(body, "payment_terms", changes.paymentTerms);
    putText(body, "payment_terms_description", changes.paymentTermsDescription);
    putFlag(body, "deposit_required", changes.depositRequired);
    putNumber(body, "deposit_percentage", changes.depositPercentage);
    putNumber(body, "deposit_amount", changes.depositAmount);
    putFlag(body, "deposit_paid", changes.depositPaid);
    putDate(body, "deposit_paid_at", changes.depositPaidAt);
    putText(body, "deposit_payment_method", changes.depositPaymentMethod);
    putText(body, "deposit_payment_reference", changes.depositPaymentReference);
    putCount(body, "installments_count", changes.installmentsCount);
    putList(body, "installments_schedule", changes.installmentsSchedule);
    if (changes.clearPaymentDueDate)
        body["payment_due_date"] = nullptr;
    else
        putDate(body, "payment_due_date", changes.paymentDueDate);
    if (changes.clearTaxAllocationStrategy)
        body["tax_allocation_strategy"] = nullptr;
    else
        putText(body, "tax_allocation_strategy", changes.taxAllocationStrategy);
    putText(body, "invoice_display_mode", changes.invoiceDisplayMode);
    putFlag(body, "show_price_details", changes.showPriceDetails);
    putList(body, "material_options", changes.materialOptions);
    return body;
}

Json sendingBody(const QuoteSending &sending)
{
    Json body { { "send_pdf", sending.sendPdf }, { "send_link", sending.sendLink } };
    if (!sending.formDocumentIds.isEmpty())
        body["form_document_ids"] = textList(sending.formDocumentIds);
    putText(body, "locale", sending.locale);
    if (!sending.email.isEmpty())
        body["email"] = sending.email;
    if (!sending.cc.isEmpty())
        body["cc"] = textList(sending.cc);
    const QString message = sending.customMessage.trimmed();
    if (!message.isEmpty())
        body["custom_message"] = message;
    if (sending.sendAsAlternative)
        body["send_as_alternative"] = true;
    return body;
}

http::FormData pdfForm(const QuotePdfShare &share)
{
    http::FormData form;
    form.addFile(u"pdf"_s, http::FormFile::fromBytes(share.pdf, share.fileName, "application/pdf"));
    form.addField(u"pricing_mode"_s, share.pricingMode);
    if (share.validUntil)
        form.addField(u"valid_until"_s, crmvalues::plainDate(*share.validUntil));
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

Json depositBody(const ManualDeposit &deposit)
{
    Json body { { "payment_method", deposit.paymentMethod },
        { "payment_date", crmvalues::plainDate(deposit.paymentDate) },
        { "export_quickbooks", deposit.exportToQuickBooks }, { "amount", deposit.amount } };
    putText(body, "reference_number", deposit.referenceNumber);
    putText(body, "notes", deposit.notes);
    return body;
}

// The deposit's reply: `data` (else the body), and in it the quote when it names one.
const Json &depositQuote(const Json &body)
{
    const Json &container = replymembers::dataOrBody(body);
    if (const Json *quote = jsonio::find(container, "quote"))
        return jsonio::requireObject(*quote, "quote");
    return container;
}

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

QCoro::Task<QuoteList> QuotesDataSource::getQuotes(QuoteFilters filters)
{
    auto call = apiCall([this, &filters]() -> QCoro::Task<QuoteList> {
        QuoteList result;
        const QString path = u"/quotes"_s;
        for (int page = 1;; ++page) {
            const http::Query query = crmquotes::quotePageQuery(page, filters);
            const auto response = co_await _client->getShared(path, query);
            QList<Quote> quotes = crmquotes::quotesOf(response->data);
            const bool emptyPage = quotes.isEmpty();
            if (result.quotes.isEmpty())
                result.quotes = std::move(quotes);
            else
                result.quotes.append(std::move(quotes));
            const qint64 last = crmquotes::lastPage(response->data);
            if (page >= last || emptyPage)
                break;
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

QCoro::Task<Quote> QuotesDataSource::getQuote(QString quoteId)
{
    auto call = apiCall([this, &quoteId]() -> QCoro::Task<Quote> {
        const QString path = ApiConstants::quoteById(quoteId);
        const http::Response response = co_await _client->get(path);
        co_return Quote::fromJson(crmreply::namedRecord(response.data, "quote"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<QuoteApprovalHistory>> QuotesDataSource::getQuoteApprovalHistory(QString quoteId)
{
    auto call = apiCall([this, &quoteId]() -> QCoro::Task<QList<QuoteApprovalHistory>> {
        const QString path = ApiConstants::quoteApprovalHistory(quoteId);
        const http::Response response = co_await _client->get(path);
        QList<QuoteApprovalHistory> history;
        for (const Json *entry :
            crmreply::objectElements(replymembers::dataOrBody(response.data), "history"))
            history.append(QuoteApprovalHistory::fromJson(*entry));
        co_return history;
    });
    co_return co_await std::move(call);
}

QCoro::Task<Quote> QuotesDataSource::createQuote(QuoteDraft draft)
{
    auto call = apiCall([this, &draft]() -> QCoro::Task<Quote> {
        const QString path = u"/quotes"_s;
        const Json body = crmquotes::draftBody(draft);
        const http::Response response = co_await _client->post(path, body);
        co_return Quote::fromJson(crmreply::namedRecord(response.data, "quote"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<Quote> QuotesDataSource::updateQuote(QString quoteId, QuoteChanges changes)
{
    auto call = apiCall([this, &quoteId, &changes]() -> QCoro::Task<Quote> {
        const QString path = ApiConstants::quoteById(quoteId);
        const Json body = crmquotes::changesBody(changes);
        const http::Response response = co_await _client->put(path, body);
        co_return Quote::fromJson(crmreply::namedRecord(response.data, "quote"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<> QuotesDataSource::deleteQuote(QString quoteId)
{
    auto call = apiCall([this, &quoteId]() -> QCoro::Task<> {
        const QString path = ApiConstants::quoteById(quoteId);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<Quote> QuotesDataSource::sendQuote(QString quoteId, QuoteSending sending)
{
    auto call = apiCall([this, &quoteId, &sending]() -> QCoro::Task<Quote> {
        const QString path = ApiConstants::quoteSend(quoteId);
        const Json body = crmquotes::sendingBody(sending);
        const http::Response response = co_await _client->post(path, body);
        co_return Quote::fromJson(crmreply::namedRecord(response.data, "quote"));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QString> QuotesDataSource::shareQuotePdf(QString quoteId, QuotePdfShare share)
{
    auto call = apiCall([this, &quoteId, &share]() -> QCoro::Task<QString> {
        const QString path = ApiConstants::quoteSharePdf(quoteId);
        http::Body form = crmquotes::pdfForm(share);
        const std::optional<http::RequestOptions> options = crmquotes::pdfUploadOptions();
        auto posting = _client->post(path, std::move(form), http::Query {}, options);
        const http::Response response = co_await std::move(posting);
        co_return jsonio::readString(replymembers::dataOrBody(response.data), "url");
    });
    co_return co_await std::move(call);
}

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
    auto call = apiCall([this, &quoteId, &deposit]() -> QCoro::Task<Quote> {
        const QString path = ApiConstants::quoteRecordDeposit(quoteId);
        const Json body = crmquotes::depositBody(deposit);
        const http::Response response = co_await _client->post(path, body);
        co_return Quote::fromJson(crmquotes::depositQuote(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<QuotesDataSource::Json> QuotesDataSource::sendDepositRequest(
    QString quoteId, QStringList cc, QString email)
{
    auto call = apiCall([this, &quoteId, &cc, &email]() -> QCoro::Task<Json> {
        const QString path = ApiConstants::quoteDepositRequest(quoteId);
        const Json body = crmquotes::depositRequestBody(cc, email);
        const http::Response response = co_await _client->post(path, body);
        co_return replymembers::dataOrBody(response.data);
    });
    co_return co_await std::move(call);
}
