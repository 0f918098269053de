#include "data/datasources/accounting/quickbooks_datasource.h"

#include "core/utils/json/json_io.h"
#include "data/datasources/accounting/accounting_api.h"
#include "data/datasources/accounting/quickbooks_lists.h"
#include "data/models/accounting/qb_reconciliation.h"
#include "data/models/accounting/quickbooks_tax_mappings.h"

#include "http/client.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

http::Query reportRange(const QString &startDate, const QString &endDate)
{
    return { { u"start_date"_s, startDate }, { u"end_date"_s, endDate } };
}

Json taxCategoryMappingsBody(const TaxCategoryCodes &mappings)
{
    Json rows = Json::array();
    for (const auto &[category, taxCodeId] : mappings) {
        Json row = Json::object();
        row["category"] = category;
        row["tax_code_id"] = taxCodeId ? Json(*taxCodeId) : Json();
        rows.push_back(std::move(row));
    }
    Json body = Json::object();
    body["mappings"] = std::move(rows);
    return body;
}

} // namespace

QCoro::Task<Json> QuickBooksDatasource::getReportProfitAndLoss(QString startDate, QString endDate)
{
    http::Query query = reportRange(startDate, endDate);
    query.append({ u"summarize_by"_s, u"Month"_s });
    auto pending = getData(accountingapi::quickBooksReportsProfitAndLoss.path(), query);
    co_return co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksDatasource::getReportBalanceSheet(QString startDate, QString endDate)
{
    auto pending = getData(
        accountingapi::quickBooksReportsBalanceSheet.path(), reportRange(startDate, endDate));
    co_return co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksDatasource::getReportCashFlow(QString startDate, QString endDate)
{
    auto pending
        = getData(accountingapi::quickBooksReportsCashFlow.path(), reportRange(startDate, endDate));
    co_return co_await std::move(pending);
}

QCoro::Task<Json> QuickBooksDatasource::getFinancialSummary(QString startDate, QString endDate)
{
    auto pending = getData(
        accountingapi::quickBooksReportsFinancialSummary.path(), reportRange(startDate, endDate));
    co_return co_await std::move(pending);
}

QCoro::Task<QbReconciliation> QuickBooksDatasource::getProjectReconciliation(
    QString projectId, bool refresh)
{
    const QString path = accountingapi::projectQuickBooksReconciliation.path(projectId);
    http::Query query;
    if (refresh)
        query.append({ u"refresh"_s, u"1"_s });
    const Json data = co_await getData(path, query);
    co_return QbReconciliation::fromJson(data);
}

QCoro::Task<QbCustomerDocs> QuickBooksDatasource::getProjectQuickBooksCustomerDocuments(
    QString projectId)
{
    const QString path = accountingapi::projectQuickBooksCustomerDocuments.path(projectId);
    const Json data = co_await getData(path);
    co_return QbCustomerDocs::fromJson(data);
}

QCoro::Task<> QuickBooksDatasource::importProjectDocument(
    QString projectId, QString entity, QString quickBooksId)
{
    const QString path = accountingapi::projectQuickBooksImport.path(projectId);
    Json body = Json::object();
    body["entity"] = entity;
    body["quickbooks_id"] = quickBooksId;
    co_await _client->post(path, body);
}

QCoro::Task<> QuickBooksDatasource::associateDocumentToProject(
    QString entityId, QString entityType, QString projectId)
{
    Json body = Json::object();
    body["entity_type"] = entityType;
    body["entity_id"] = entityId;
    body["project_id"] = projectId;
    auto posting = _client->post(accountingapi::quickBooksAssociateProject.path(), body);
    co_await std::move(posting);
}

QCoro::Task<QList<QuickBooksTaxCode>> QuickBooksDatasource::getTaxCodes()
{
    auto fetching = _client->get(accountingapi::quickBooksTaxCodes.path());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readEach<QuickBooksTaxCode>(quickbookslists::taxCodeList(response.data));
}

QCoro::Task<QList<QuickBooksTaxCode>> QuickBooksDatasource::importTaxCodes()
{
    auto posting = _client->post(accountingapi::quickBooksImportTaxCodes.path());
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readEach<QuickBooksTaxCode>(
        quickbookslists::importedTaxCodeList(response.data));
}

QCoro::Task<QList<QuickBooksTaxCategoryMapping>> QuickBooksDatasource::getTaxCategoryMappings()
{
    auto fetching = _client->get(accountingapi::quickBooksMappingsTaxCategories.path());
    const http::Response response = co_await std::move(fetching);
    const Json rows = quickbookslists::taxCategoryList(response.data);
    co_return replyshape::readEach<QuickBooksTaxCategoryMapping>(rows);
}

QCoro::Task<QList<QuickBooksTaxCategoryMapping>> QuickBooksDatasource::updateAllTaxCategoryMappings(
    TaxCategoryCodes mappings)
{
    auto putting = _client->put(
        accountingapi::quickBooksMappingsTaxCategories.path(), taxCategoryMappingsBody(mappings));
    const http::Response response = co_await std::move(putting);
    co_return replyshape::readEach<QuickBooksTaxCategoryMapping>(
        quickbookslists::updatedTaxCategoryList(response.data));
}
