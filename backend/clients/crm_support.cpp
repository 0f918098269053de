#include "backend/clients/crm_support.h"

#include "backend/catalog/state_base_rates.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/company_documents.h"
#include "backend/server/json_text.h"
#include "backend/server/session.h"
#include "backend/team/rights.h"

using namespace Qt::StringLiterals;

namespace backend {

namespace {

constexpr std::int64_t kAllRecords = 100000;

} // namespace

Response CrmSupport::pricingSettings(
    const Session &session, const QString &companyId, const Request &request)
{
    const std::int64_t own = requireCompany(session);
    if (parseId(companyId) != own)
        throw ApiError::notFound();
    return pricingSettingsOf(session, own, request);
}

Response CrmSupport::clientContacts(
    std::int64_t companyId, std::int64_t clientId, const Request &request)
{
    if (!_records.find({ companyId, "clients", std::nullopt }, clientId))
        throw ApiError::notFound();
    Response listed = _resources.collection({ companyId, "clients/contacts", clientId }, request);
    // The client page reads the list under `contacts`.
    listed.body["data"] = Json { { "contacts", listed.body["data"] } };
    return listed;
}

Response CrmSupport::pricingSettingsOf(
    const Session &session, std::int64_t companyId, const Request &request)
{
    Request stored = request;
    if (request.method == "GET") {
        // Settings never saved read as the defaults: only their identity.
        Json settings { { "id", std::to_string(companyId) },
            { "company_id", std::to_string(companyId) } };
        try {
            const Response found = _resources.document(companyId, 0, "settings/pricing", stored);
            for (const auto &[key, value] : found.body["data"].items())
                settings[key] = value;
        } catch (const ApiError &) {
            // Nothing stored yet.
        }
        // Settings that name no currency price in the company's.
        if (!settings.value("currency", Json()).is_string()) {
            if (const auto currency = companyCurrency(_db, companyId))
                settings["currency"] = *currency;
        }
        // Without a rate chosen here, the company's default tax rate is the one quotes take, as
        // the catalog prices them.
        if (settings.value("default_tax_rate_id", Json()).is_null()) {
            if (const std::optional<Json> rate = StateBaseRates::defaultRate(_records, companyId))
                settings["default_tax_rate_id"] = rate->at("id");
        }
        return Response::ok(settings);
    }
    if (request.method != "PUT")
        throw ApiError(405, "method_not_allowed", "This method is not allowed on this path.");
    requirePermission(session, "pricing.manage_settings");
    Response saved = _resources.document(companyId, 0, "settings/pricing", stored);
    Json &data = saved.body["data"];
    data["id"] = std::to_string(companyId);
    data["company_id"] = std::to_string(companyId);
    return saved;
}

Response CrmSupport::setPrimaryContact(
    std::int64_t companyId, std::int64_t clientId, std::int64_t contactId)
{
    const RecordScope contacts { companyId, "clients/contacts", clientId };
    if (!_records.find(contacts, contactId))
        throw ApiError::notFound();
    ListQuery query;
    query.limit = kAllRecords;
    for (const Json &contact : _records.list(contacts, query).items) {
        const std::int64_t id = std::stoll(contact["id"].get<std::string>());
        _records.update(contacts, id, Json { { "is_primary", id == contactId } });
    }
    return Response::ok(*_records.find(contacts, contactId));
}

Response CrmSupport::reorderProjectTypes(std::int64_t companyId, const Request &request)
{
    const Json body = parseObjectBody(request.body);
    const auto ids = body.find("ids");
    if (ids == body.end() || !ids->is_array())
        throw refusal("ids", "The ids must be a list.");
    const RecordScope types { companyId, "project-types", std::nullopt };
    std::vector<std::int64_t> order;
    for (const Json &id : *ids) {
        const std::string text = id.is_string() ? id.get<std::string>()
            : id.is_number_integer()            ? std::to_string(id.get<std::int64_t>())
                                                : std::string();
        const auto typeId = parseId(QString::fromStdString(text));
        if (!typeId || !_records.find(types, *typeId))
            throw refusal("ids", "Every id must name a project type of the company.");
        order.push_back(*typeId);
    }
    for (std::size_t i = 0; i < order.size(); ++i)
        _records.update(types, order[i], Json { { "sort_order", std::int64_t(i) } });
    return Response::ok(Json { { "success", true } });
}

} // namespace backend
