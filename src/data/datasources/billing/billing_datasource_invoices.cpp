#include "data/datasources/billing/billing_datasource.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_texts.h"
#include "core/utils/json/json_io.h"
#include "core/utils/numbers/lenient_number.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/billing/billing_api.h"
#include "data/datasources/billing/billing_call.h"
#include "data/models/billing/invoice.h"
#include "data/wire/reply_shapes.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/invoices_payments_plans.h"

#include "http/client.h"
#include "http/failure.h"
#include "http/form_data.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Pages of the invoice list read at most. A list said to be longer is refused whole rather
// than cut short: its totals and exports would leave invoices out without a word.
constexpr int kMaxInvoicePages = 1000;
constexpr int kInvoicePageSize = 100;

http::Query invoiceListQuery(const InvoiceFilter &filter, int page, int perPage = kInvoicePageSize)
{
    http::Query query;
    if (filter.status == u"overdue"_s)
        query.append({ u"overdue"_s, u"true"_s });
    else if (filter.status == u"outstanding"_s || filter.status == u"unpaid"_s)
        query.append({ u"unpaid"_s, u"true"_s });
    else if (filter.status)
        query.append({ u"status"_s, *filter.status });
    if (filter.clientId)
        query.append({ u"client_id"_s, *filter.clientId });
    if (filter.projectId)
        query.append({ u"project_id"_s, *filter.projectId });
    if (filter.search && !filter.search->isEmpty())
        query.append({ u"search"_s, *filter.search });
    query.append({ u"page"_s, QString::number(page) });
    query.append({ u"per_page"_s, QString::number(perPage) });
    return query;
}

struct InvoicePage {
    QList<Invoice> invoices;
    int lastPage = 1;
};

InvoicePage readInvoicePage(const Json &body)
{
    InvoicePage page { replyshape::readRecordList<Invoice>(body) };
    const Json *meta = jsonio::find(body, "meta");
    const Json *lastPage = meta && meta->is_object() ? jsonio::find(*meta, "last_page") : nullptr;
    if (!lastPage)
        return page;
    // Cut toward zero; anything beyond the pages read at most stands as one more than those.
    const auto pages = jsonio::lenientReal(*lastPage, "last_page", jsonio::numbers::records).value;
    if (pages)
        page.lastPage = int(std::clamp(*pages, 1.0, double(kMaxInvoicePages + 1)));
    return page;
}

Json sendingBody(const InvoiceSending &sending, const Json &extra)
{
    Json body = Json::object();
    if (!sending.recipientEmail.isEmpty())
        body["email"] = sending.recipientEmail.toStdString();
    if (!sending.copyRecipients.isEmpty()) {
        Json copies = Json::array();
        for (const QString &copy : sending.copyRecipients)
            copies.push_back(copy.toStdString());
        body["cc"] = copies;
    }
    if (sending.customMessage && !sending.customMessage->isEmpty())
        body["custom_message"] = sending.customMessage->toStdString();
    if (extra.is_object()) {
        for (const auto &[key, value] : extra.items())
            body[key] = value;
    }
    return body;
}

// An order that already has an invoice answers 422 with that invoice.
std::optional<InvoiceAlreadyExistsException> existingInvoice(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &transport) {
        const auto &reply = transport.response();
        if (!reply || reply->statusCode != 422 || !reply->data.is_object())
            return std::nullopt;
        const Json *invoice = jsonio::find(reply->data, "invoice");
        if (!invoice || !invoice->is_object())
            return std::nullopt;
        const Json *error = jsonio::find(reply->data, "error");
        return InvoiceAlreadyExistsException(
            std::make_shared<const Invoice>(Invoice::fromJson(*invoice)),
            error ? jsonio::textForm(*error) : u"Invoice already exists for this order"_s);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace

InvoiceAlreadyExistsException::InvoiceAlreadyExistsException(
    std::shared_ptr<const Invoice> invoice, QString error)
    : _invoice(std::move(invoice))
    , _error(std::move(error))
    , _what(_error.toStdString())
{ }

BillingDatasource::BillingDatasource(std::shared_ptr<http::Client> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<Invoice>> BillingDatasource::getInvoices(InvoiceFilter filter)
{
    QList<Invoice> invoices;
    for (int page = 1; page <= kMaxInvoicePages; ++page) {
        auto call = billingCall<InvoicePage>(
            _client,
            [&] {
                return DatasourceRequest { "GET", billingapi::invoices.path(), {},
                    invoiceListQuery(filter, page) };
            },
            readInvoicePage, u"Failed to load invoices: "_s);
        const InvoicePage read = co_await std::move(call);
        if (read.lastPage > kMaxInvoicePages)
            throw AppException(currentText([](const AppLocalizations &l10n) {
                return texts::invoiceListTooLong(l10n, kMaxInvoicePages);
            }));
        invoices.append(read.invoices);
        if (page >= read.lastPage || read.invoices.isEmpty())
            break;
    }
    co_return invoices;
}

QCoro::Task<QList<Invoice>> BillingDatasource::getFirstDueInvoices(InvoiceFilter filter, int count)
{
    auto call = billingCall<InvoicePage>(
        _client,
        [&] {
            http::Query query = invoiceListQuery(filter, 1, count);
            query.append({ u"sort"_s, u"due_date"_s });
            return DatasourceRequest { "GET", billingapi::invoices.path(), {}, std::move(query) };
        },
        readInvoicePage, u"Failed to load invoices: "_s);
    QList<Invoice> invoices = (co_await std::move(call)).invoices;
    std::stable_sort(invoices.begin(), invoices.end(), [](const Invoice &a, const Invoice &b) {
        return a.dueDate.microsecondsSinceEpoch() < b.dueDate.microsecondsSinceEpoch();
    });
    co_return invoices.mid(0, count);
}

QCoro::Task<Invoice> BillingDatasource::getInvoice(QString invoiceId)
{
    auto call = billingCall<Invoice>(
        _client,
        [&] {
            return DatasourceRequest { "GET", billingapi::invoiceById.path(invoiceId) };
        },
        replyshape::readRecord<Invoice>, u"Failed to load invoice: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<Invoice> BillingDatasource::createInvoice(Json body)
{
    auto call = billingCall<Invoice>(
        _client,
        [&] {
            return DatasourceRequest { "POST", billingapi::invoices.path(), body };
        },
        replyshape::readRecord<Invoice>, u"Failed to create invoice: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<Invoice> BillingDatasource::createInvoiceFromOrder(QString orderId, bool depositFirst)
{
    const QString prefix = u"Failed to create invoice from order: "_s;
    auto call = requestAndRead<Invoice>(
        _client,
        [&] {
            const Json body { { "mode", depositFirst ? "deposit_first" : "full" } };
            return DatasourceRequest { "POST", billingapi::invoiceFromOrder.path(orderId), body };
        },
        replyshape::readRecord<Invoice>,
        [&](const std::exception_ptr &failure) -> Invoice {
            if (auto existing = existingInvoice(failure))
                throw *existing;
            repositoryfailure::rethrowTyped(failure, prefix);
        });
    co_return co_await std::move(call);
}

QCoro::Task<Invoice> BillingDatasource::updateInvoice(QString invoiceId, Json body)
{
    auto call = billingCall<Invoice>(
        _client,
        [&] {
            return DatasourceRequest { "PUT", billingapi::invoiceById.path(invoiceId), body };
        },
        replyshape::readRecord<Invoice>, u"Failed to update invoice: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<Invoice> BillingDatasource::sendInvoice(
    QString invoiceId, InvoiceSending sending, Json extra)
{
    auto call = billingCall<Invoice>(
        _client,
        [&] {
            return DatasourceRequest { "POST", billingapi::invoiceSend.path(invoiceId),
                sendingBody(sending, extra) };
        },
        replyshape::readRecord<Invoice>, u"Failed to send invoice: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<Invoice> BillingDatasource::resendInvoice(
    QString invoiceId, InvoiceSending sending, Json extra)
{
    auto call = billingCall<Invoice>(
        _client,
        [&] {
            return DatasourceRequest { "POST", billingapi::invoiceResend.path(invoiceId),
                sendingBody(sending, extra) };
        },
        replyshape::readRecord<Invoice>, u"Failed to resend invoice: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<> BillingDatasource::shareInvoicePdf(QString invoiceId, SharedInvoicePdf pdf)
{
    auto call = billingCall<IgnoredReply>(
        _client,
        [&] {
            http::FormData form;
            form.addFile(u"pdf"_s, http::FormFile::fromBytes(pdf.bytes, pdf.fileName));
            if (pdf.label && !pdf.label->isEmpty())
                form.addField(u"label"_s, *pdf.label);
            form.addField(u"replace"_s, pdf.replace ? u"1"_s : u"0"_s);
            return DatasourceRequest { "POST", ApiConstants::invoiceSharePdf(invoiceId), form };
        },
        ignoreReply, u"Failed to share invoice PDF: "_s);
    co_await std::move(call);
}

QCoro::Task<Json> BillingDatasource::invoiceEmailPreview(QString invoiceId, QString customMessage)
{
    auto call = billingCall<Json>(
        _client,
        [&] {
            const QString message = customMessage.trimmed();
            Json body = Json::object();
            if (!message.isEmpty())
                body["custom_message"] = message.toStdString();
            return DatasourceRequest { "POST", billingapi::invoiceEmailPreview.path(invoiceId),
                body };
        },
        replyshape::dataOrBody, u"Failed to load email preview: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<QString> BillingDatasource::getPaymentLink(QString invoiceId)
{
    auto call = billingCall<QString>(
        _client,
        [&] {
            return DatasourceRequest { "POST", billingapi::invoicePaymentLink.path(invoiceId) };
        },
        [](const Json &body) {
            return jsonio::readString(replyshape::requiredDataObject(body), "url");
        },
        u"Failed to generate payment link: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<Invoice> BillingDatasource::activateInvoice(QString invoiceId)
{
    auto call = billingCall<Invoice>(
        _client,
        [&] {
            return DatasourceRequest { "POST", billingapi::invoiceActivate.path(invoiceId) };
        },
        replyshape::readRecord<Invoice>, u"Failed to activate invoice: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<> BillingDatasource::deleteInvoice(QString invoiceId)
{
    auto call = billingCall<IgnoredReply>(
        _client,
        [&] {
            return DatasourceRequest { "DELETE", billingapi::invoiceById.path(invoiceId) };
        },
        ignoreReply, u"Failed to delete invoice: "_s);
    co_await std::move(call);
}

QCoro::Task<Invoice> BillingDatasource::exportInvoiceToQuickBooks(QString invoiceId)
{
    auto call = billingCall<Invoice>(
        _client,
        [&] {
            return DatasourceRequest { "POST",
                billingapi::invoiceExportQuickbooks.path(invoiceId) };
        },
        replyshape::readRecord<Invoice>, u"Failed to sync invoice to QuickBooks: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<Invoice> BillingDatasource::pullInvoiceQuickBooksPayments(QString invoiceId)
{
    auto call = billingCall<Invoice>(
        _client,
        [&] {
            return DatasourceRequest { "POST",
                billingapi::invoicePullQuickbooksPayments.path(invoiceId) };
        },
        replyshape::readRecord<Invoice>, u"Failed to pull payments from QuickBooks: "_s);
    co_return co_await std::move(call);
}

QCoro::Task<Json> BillingDatasource::getInvoiceDefaults(std::optional<QString> projectId)
{
    auto call = requestAndRead<Json>(
        _client,
        [&] {
            http::Query query;
            if (projectId)
                query.append({ u"project_id"_s, *projectId });
            return DatasourceRequest { "GET", billingapi::invoiceDefaults.path(), {}, query };
        },
        [](const Json &body) { return replyshape::requiredDataObject(body); },
        [](const std::exception_ptr &) { return Json::object(); });
    co_return co_await std::move(call);
}
