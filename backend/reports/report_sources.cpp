#include "backend/reports/report_sources.h"

#include "backend/quotes/sales_support.h"
#include "backend/reports/report_days.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"

namespace backend {

ReportSources::ReportSources(Database &db, Records &records, std::int64_t companyId)
    : _db(db)
    , _records(records)
    , _companyId(companyId)
    , _zone(companyZone(db, companyId))
    , _today(todayIn(_zone))
    , _languageTag(companyLocale(db, companyId))
    , _language(QString::fromStdString(_languageTag.empty() ? "en-US" : _languageTag))
{ }

QDate ReportSources::firstDay()
{
    return companyFirstDay(_db, _companyId, _zone);
}

const std::vector<Json> &ReportSources::all(const char *collection)
{
    const auto found = _collections.find(collection);
    if (found != _collections.end())
        return found->second;
    // The company's own settings collections ("companies/tax-rates") hang on the company.
    const bool ofCompany = std::string_view(collection).starts_with("companies/");
    const RecordScope scope { _companyId, collection,
        ofCompany ? std::optional<std::int64_t>(_companyId) : std::nullopt };
    return _collections[collection] = _records.list(scope, wholeCollection()).items;
}

const std::map<std::string, const Json *> &ReportSources::byId(const char *collection)
{
    const auto found = _indexes.find(collection);
    if (found != _indexes.end())
        return found->second;
    std::map<std::string, const Json *> index;
    for (const Json &record : all(collection))
        index.emplace(textOf(record, "id"), &record);
    return _indexes[collection] = std::move(index);
}

const Json *ReportSources::named(const char *collection, const Json &record, const char *key)
{
    const auto value = record.find(key);
    if (value == record.end())
        return nullptr;
    const std::string id = idText(*value);
    if (id.empty())
        return nullptr;
    const auto &index = byId(collection);
    const auto found = index.find(id);
    return found == index.end() ? nullptr : found->second;
}

const std::string &ReportSources::memberName(std::int64_t userId)
{
    const auto found = _names.find(userId);
    if (found != _names.end())
        return found->second;
    return _names[userId] = userName(_db, userId);
}

const std::string &ReportSources::currency()
{
    if (!_currency)
        _currency = companyCurrency(_db, _companyId).value_or(firstWrittenCurrency());
    return *_currency;
}

std::string ReportSources::firstWrittenCurrency()
{
    // Listed by id: the first one is the first written, and no more are read.
    ListQuery first;
    first.limit = 1;
    const std::vector<Json> found
        = _records.list(RecordScope { _companyId, "invoices", std::nullopt }, first).items;
    return found.empty() ? currencyOf(Json::object()) : currencyOf(found.front());
}

bool ReportSources::inCurrency(const Json &document)
{
    return currencyOf(document) == currency();
}

Json OtherCurrencies::json(const char *countKey) const
{
    Json list = Json::array();
    for (const auto &[currency, figures] : _byCurrency)
        list.push_back(Json { { "currency", currency }, { countKey, figures.first },
            { "total", documentfigures::fromCents(figures.second) } });
    return list;
}

documentfigures::Cents centsOf(const Json &record, const char *key)
{
    return documentfigures::toCents(amountOf(record, key));
}

} // namespace backend
