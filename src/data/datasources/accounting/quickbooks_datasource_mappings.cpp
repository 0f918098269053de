#include "data/datasources/accounting/quickbooks_datasource.h"

#include "core/utils/json/json_io.h"
#include "data/datasources/accounting/accounting_api.h"
#include "data/datasources/accounting/quickbooks_lists.h"
#include "data/models/accounting/quickbooks_document_mappings.h"
#include "data/models/accounting/quickbooks_tax_mappings.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

#include "http/client.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

Json idPair(
    const char *firstKey, const QString &first, const char *secondKey, const QString &second)
{
    Json body = Json::object();
    body[firstKey] = first;
    body[secondKey] = second;
    return body;
}

void putPaymentLink(Json &body, const QuickBooksPaymentLink &link)
{
    given::put(body, "quickbooks_doc_number", link.docNumber);
    given::put(body, "payment_date", link.paymentDate);
    given::put(body, "amount", link.amount);
    given::put(body, "payment_method", link.paymentMethod);
}

Json customerImportBody(const QuickBooksCustomerImport &customer)
{
    Json body
        = idPair("quickbooks_customer_id", customer.quickBooksCustomerId, "name", customer.name);
    given::put(body, "email", customer.email);
    given::put(body, "phone", customer.phone);
    given::put(body, "cell", customer.cell);
    given::put(body, "city", customer.city);
    given::put(body, "state", customer.state);
    given::put(body, "address", customer.address);
    return body;
}

Json invoiceImportBody(const QuickBooksInvoiceImport &invoice)
{
    Json body = idPair("quickbooks_invoice_id", invoice.quickBooksInvoiceId, "customer_name",
        invoice.customerName);
    body["total_amount"] = invoice.totalAmount;
    given::put(body, "doc_number", invoice.docNumber);
    given::put(body, "balance", invoice.balance);
    given::put(body, "txn_date", invoice.txnDate);
    given::put(body, "due_date", invoice.dueDate);
    given::put(body, "line_items", invoice.lineItems);
    return body;
}

http::Query browseQuery(int limit, int offset, const std::optional<QString> &search,
    const std::optional<QString> &status)
{
    http::Query query { { u"limit"_s, QString::number(limit) },
        { u"offset"_s, QString::number(offset) } };
    if (search && !search->isEmpty())
        query.append({ u"search"_s, *search });
    if (status && !status->isEmpty())
        query.append({ u"status"_s, *status });
    return query;
}

} // namespace

QCoro::Task<QList<QuickBooksPaymentMethod>> QuickBooksDatasource::getQuickBooksPaymentMethods()
{
    auto fetching = _client->get(accountingapi::quickBooksPaymentMethods.path());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readRecordList<QuickBooksPaymentMethod>(response.data);
}

QCoro::Task<QList<QuickBooksTaxRate>> QuickBooksDatasource::getQuickBooksTaxRates()
{
    auto fetching = _client->get(accountingapi::quickBooksTaxRates.path());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readRecordList<QuickBooksTaxRate>(response.data);
}

QCoro::Task<QList<Json>> QuickBooksDatasource::getCustomerMappings()
{
    auto pending = getObjectList(accountingapi::quickBooksMappingsCustomers.path());
    co_return co_await std::move(pending);
}

QCoro::Task<QList<Json>> QuickBooksDatasource::getProductMappings()
{
    auto pending = getObjectList(accountingapi::quickBooksMappingsProducts.path());
    co_return co_await std::move(pending);
}

QCoro::Task<> QuickBooksDatasource::createCustomerMapping(
    QString clientId, QString quickBooksCustomerId)
{
    auto posting = _client->post(accountingapi::quickBooksMappingsCustomers.path(),
        idPair("client_id", clientId, "quickbooks_customer_id", quickBooksCustomerId));
    co_await std::move(posting);
}

QCoro::Task<> QuickBooksDatasource::deleteCustomerMapping(QString mappingId)
{
    auto deleting
        = _client->deleteRequest(accountingapi::quickBooksCustomerMappingById.path(mappingId));
    co_await std::move(deleting);
}

QCoro::Task<> QuickBooksDatasource::deleteCustomerMappingByQbId(QString quickBooksCustomerId)
{
    auto deleting = _client->deleteRequest(
        accountingapi::quickBooksCustomerMappingByQuickBooksId.path(quickBooksCustomerId));
    co_await std::move(deleting);
}

QCoro::Task<> QuickBooksDatasource::deleteProductMapping(QString mappingId)
{
    auto deleting
        = _client->deleteRequest(accountingapi::quickBooksProductMappingById.path(mappingId));
    co_await std::move(deleting);
}

QCoro::Task<QList<QuickBooksEstimateMapping>> QuickBooksDatasource::getEstimateMappings()
{
    auto fetching = _client->get(accountingapi::quickBooksMappingsEstimates.path());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readRecordList<QuickBooksEstimateMapping>(response.data);
}

QCoro::Task<QuickBooksEstimateMapping> QuickBooksDatasource::createEstimateMapping(
    QString quoteId, QString quickBooksEstimateId)
{
    auto posting = _client->post(accountingapi::quickBooksMappingsEstimates.path(),
        idPair("quote_id", quoteId, "quickbooks_estimate_id", quickBooksEstimateId));
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<QuickBooksEstimateMapping>(response.data);
}

QCoro::Task<QList<QuickBooksInvoiceMapping>> QuickBooksDatasource::getInvoiceMappings()
{
    auto fetching = _client->get(accountingapi::quickBooksMappingsInvoices.path());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readRecordList<QuickBooksInvoiceMapping>(response.data);
}

QCoro::Task<QuickBooksInvoiceMapping> QuickBooksDatasource::createInvoiceMapping(
    QString orderId, QString quickBooksInvoiceId)
{
    auto posting = _client->post(accountingapi::quickBooksMappingsInvoices.path(),
        idPair("order_id", orderId, "quickbooks_invoice_id", quickBooksInvoiceId));
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<QuickBooksInvoiceMapping>(response.data);
}

QCoro::Task<QList<QuickBooksPaymentMapping>> QuickBooksDatasource::getPaymentMappings()
{
    auto fetching = _client->get(accountingapi::quickBooksMappingsPayments.path());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readRecordList<QuickBooksPaymentMapping>(response.data);
}

QCoro::Task<QuickBooksPaymentMapping> QuickBooksDatasource::createPaymentMapping(
    QString paymentId, QString quickBooksPaymentId, QuickBooksPaymentLink link)
{
    Json body = idPair("payment_id", paymentId, "quickbooks_payment_id", quickBooksPaymentId);
    putPaymentLink(body, link);
    auto posting = _client->post(accountingapi::quickBooksMappingsPayments.path(), body);
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<QuickBooksPaymentMapping>(response.data);
}

QCoro::Task<QList<QuickBooksPaymentMethodMapping>> QuickBooksDatasource::getPaymentMethodMappings()
{
    auto fetching = _client->get(accountingapi::quickBooksMappingsPaymentMethods.path());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readRecordList<QuickBooksPaymentMethodMapping>(response.data);
}

QCoro::Task<QuickBooksPaymentMethodMapping> QuickBooksDatasource::linkPaymentMethod(
    QString paymentMethodId, QString quickBooksPaymentMethodId)
{
    auto posting = _client->post(accountingapi::quickBooksMappingsPaymentMethods.path(),
        idPair("payment_method_id", paymentMethodId, "quickbooks_payment_method_id",
            quickBooksPaymentMethodId));
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<QuickBooksPaymentMethodMapping>(response.data);
}

QCoro::Task<> QuickBooksDatasource::unlinkPaymentMethod(QString mappingId)
{
    auto deleting
        = _client->deleteRequest(accountingapi::quickBooksPaymentMethodMappingById.path(mappingId));
    co_await std::move(deleting);
}

QCoro::Task<QList<QuickBooksTaxRateMapping>> QuickBooksDatasource::getTaxRateMappings()
{
    auto fetching = _client->get(accountingapi::quickBooksMappingsTaxRates.path());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readRecordList<QuickBooksTaxRateMapping>(response.data);
}

QCoro::Task<QuickBooksTaxRateMapping> QuickBooksDatasource::linkTaxRate(
    QString taxRateId, QString quickBooksTaxRateId)
{
    auto posting = _client->post(accountingapi::quickBooksMappingsTaxRates.path(),
        idPair("tax_rate_id", taxRateId, "quickbooks_tax_rate_id", quickBooksTaxRateId));
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<QuickBooksTaxRateMapping>(response.data);
}

QCoro::Task<> QuickBooksDatasource::unlinkTaxRate(QString mappingId)
{
    auto deleting
        = _client->deleteRequest(accountingapi::quickBooksTaxRateMappingById.path(mappingId));
    co_await std::move(deleting);
}

QCoro::Task<QList<Json>> QuickBooksDatasource::candidateQuickBooksPayments(QString paymentId)
{
    const QString path = accountingapi::paymentQuickBooksCandidates.path(paymentId);
    const http::Response response = co_await _client->get(path);
    co_return quickbookslists::objectRows(replyshape::dataListOrEmpty(response.data));
}

QCoro::Task<QList<Json>> QuickBooksDatasource::candidateQuickBooksPaymentsForInstallment(
    QString installmentId)
{
    const QString path = accountingapi::installmentQuickBooksCandidates.path(installmentId);
    const http::Response response = co_await _client->get(path);
    co_return quickbookslists::objectRows(replyshape::dataListOrEmpty(response.data));
}

QCoro::Task<> QuickBooksDatasource::linkInstallmentQuickBooksPayment(
    QString installmentId, QString quickBooksPaymentId, QuickBooksPaymentLink link)
{
    const QString path = accountingapi::installmentQuickBooksLink.path(installmentId);
    Json body = Json::object();
    body["quickbooks_payment_id"] = quickBooksPaymentId;
    putPaymentLink(body, link);
    co_await _client->post(path, body);
}

QCoro::Task<Json> QuickBooksDatasource::browseData(QString entity, int limit,
    std::optional<QString> search, int offset, std::optional<QString> status)
{
    const QString path = accountingapi::quickBooksBrowse.path(entity);
    auto fetching = _client->get(path, browseQuery(limit, offset, search, status));
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::dataObjectOrEmpty(response.data);
}

QCoro::Task<Json> QuickBooksDatasource::importSingleCustomer(QuickBooksCustomerImport customer)
{
    auto posting = _client->post(
        accountingapi::quickBooksImportCustomer.path(), customerImportBody(customer));
    const http::Response response = co_await std::move(posting);
    co_return replyshape::requiredDataObject(response.data);
}

QCoro::Task<Json> QuickBooksDatasource::importInvoiceAsOrder(QuickBooksInvoiceImport invoice)
{
    auto posting
        = _client->post(accountingapi::quickBooksImportInvoice.path(), invoiceImportBody(invoice));
    const http::Response response = co_await std::move(posting);
    co_return replyshape::requiredDataObject(response.data);
}

QCoro::Task<Json> QuickBooksDatasource::importClientHistory(QString clientId)
{
    const QString path = accountingapi::clientQuickBooksImportHistory.path(clientId);
    const http::Response response = co_await _client->post(path);
    if (response.data.is_null())
        co_return Json::object();
    co_return jsonio::requireObject(response.data, "the reply");
}

QCoro::Task<Json> QuickBooksDatasource::importPaymentMethods()
{
    auto pending = postForData(accountingapi::quickBooksImportPaymentMethods.path());
    co_return co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksDatasource::importTaxRates()
{
    auto pending = postForData(accountingapi::quickBooksImportTaxRates.path());
    co_return co_await std::move(pending);
}
