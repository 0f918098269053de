/*
 * Loads the sections of a company's settings, all through fetchSection, which asks the datasource
 * for a section by name, hands the reply to a reader and maps failures. The getters differ in
 * section name, reader, message prefix and, for six of them, a fallback for a 404. Two readers in
 * this file replace arrays with empty objects before the models parse them. The getters are not
 * coroutines themselves: they return the task that fetchSection gives them.
 */
#include "data/repositories/company/settings_repository.h"

#include "core/utils/json/json_io.h"
#include "data/datasources/company/settings_datasource.h"
#include "data/datasources/datasource_request.h"
#include "data/models/billing/invoice_settings.h"
#include "data/models/calendar/calendar_settings.h"
#include "data/models/calendar/company_activity_type.h"
#include "data/models/company/shop_settings.h"
#include "data/models/projects/crm_workflow_settings.h"
#include "data/models/projects/job_workflow_settings.h"
#include "data/models/projects/kanban_field_style.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "data/models/quotes/quote_workflow_settings.h"
#include "data/repositories/company/settings_reply.h"
#include "data/repositories/repository_failure.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Reads one section; a section the company never saved reads as `whenNotFound` when it has one.
template <typename Result, typename Read>
QCoro::Task<Result> fetchSection(std::shared_ptr<SettingsDatasource> datasource, QString companyId,
    QString section, http::Query query, Read read, QString prefix,
    std::optional<Result> whenNotFound = std::nullopt)
{
    // This function returns the task without awaiting it, so its parameters are gone while the
    // request may still be running. Both lambdas therefore capture copies, including the shared
    // pointer that keeps the datasource alive.
    return awaitAndRead<Result>([=] { return datasource->getSection(companyId, section, query); },
        read,
        [=](const std::exception_ptr &failure) -> Result {
            // With a 404, getQuotePdfSettings gives its fallback, while getShopSettings passes
            // none and so throws with "Failed to load shop settings: " in front. Other statuses
            // throw even where a fallback exists.
            if (whenNotFound && repositoryfailure::replyStatus(failure) == 404)
                return *whenNotFound;
            // This call has to throw, since the lambda must not reach its end without a Result.
            repositoryfailure::rethrowWithPrefix(failure, prefix);
        });
}

ActivityColorSettings readActivityColors(const Json &body)
{
    const Json *data = replyshape::optionalDataObject(body);
    if (!data)
        return {};
    // The body is const, so the correction is made on a copy.
    Json copy = *data;
    // An array here, empty or not, is replaced by an empty object, so "colors": [] is parsed as
    // "colors": {}. The contains test comes first because operator[] on a non-const Json would
    // insert a null member.
    if (copy.contains("colors") && copy["colors"].is_array())
        copy["colors"] = Json::object();
    return ActivityColorSettings::fromJson(copy);
}

JobWorkflowSettings readJobWorkflow(const Json &body)
{
    const Json *data = replyshape::optionalDataObject(body);
    // Without a data object the model still parses an empty object, so the defaults come from
    // fromJson and not from a default-constructed value.
    Json copy = data ? *data : Json::object();
    // These members get the same treatment as "colors" above: "auto_schedule_rules": [] becomes
    // {}. Members not listed, and listed ones of another type, reach fromJson unchanged.
    for (const char *key : { "checklist_templates", "checklist_category_stages",
             "checklist_category_icons", "checklist_category_colors", "checklist_item_styles",
             "auto_schedule_rules", "checklist_settings" }) {
        if (copy.contains(key) && copy[key].is_array())
            copy[key] = Json::object();
    }
    return JobWorkflowSettings::fromJson(copy);
}

// Without an id the query is empty, so no facility_id parameter is sent; with the id "7" it holds
// facility_id = 7.
http::Query facilityQuery(const std::optional<QString> &facilityId)
{
    if (!facilityId)
        return {};
    return { { u"facility_id"_s, *facilityId } };
}

} // namespace

SettingsRepository::SettingsRepository(std::shared_ptr<SettingsDatasource> datasource)
    : _datasource(std::move(datasource))
{ }

// Wraps the client in a datasource of its own and delegates, so both constructors leave the
// repository in the same state.
SettingsRepository::SettingsRepository(std::shared_ptr<http::Client> client)
    : SettingsRepository(std::make_shared<SettingsDatasource>(std::move(client)))
{ }

QCoro::Task<ActivityColorSettings> SettingsRepository::getActivityColorSettings(QString companyId)
{
    return fetchSection<ActivityColorSettings>(_datasource, companyId, u"activity-colors"_s, {},
        readActivityColors, u"Failed to load activity color settings: "_s,
        ActivityColorSettings {});
}

QCoro::Task<TextKeyMap<KanbanFieldStyle>> SettingsRepository::getKanbanCardStyles(QString companyId)
{
    // No fallback is passed, so a 404 throws. A section that exists but lacks the styles still
    // reads as an empty map.
    return fetchSection<TextKeyMap<KanbanFieldStyle>>(_datasource, companyId,
        u"kanban-card-styles"_s, {}, settingsreply::readCardFieldStyles,
        u"Failed to load kanban card styles: "_s);
}

QCoro::Task<CalendarSettings> SettingsRepository::getCalendarSettings(
    QString companyId, std::optional<QString> facilityId)
{
    // This is the one section read here with a query; the facility id narrows the request and is
    // not checked against the reply.
    return fetchSection<CalendarSettings>(_datasource, companyId, u"calendar"_s,
        facilityQuery(facilityId), replyshape::readRecord<CalendarSettings>,
        u"Failed to load calendar settings: "_s);
}

QCoro::Task<JobWorkflowSettings> SettingsRepository::getJobWorkflowSettings(QString companyId)
{
    return fetchSection<JobWorkflowSettings>(_datasource, companyId, u"job-workflow"_s, {},
        readJobWorkflow, u"Failed to load job workflow settings: "_s);
}

QCoro::Task<ShopSettings> SettingsRepository::getShopSettings(QString companyId)
{
    return fetchSection<ShopSettings>(_datasource, companyId, u"shop"_s, {},
        replyshape::readRecord<ShopSettings>, u"Failed to load shop settings: "_s);
}

QCoro::Task<QuotePdfSettings> SettingsRepository::getQuotePdfSettings(QString companyId)
{
    // The fallback is what the model makes of an object without members, so its default values
    // stay defined in fromJson alone.
    return fetchSection<QuotePdfSettings>(_datasource, companyId, u"quote-pdf"_s, {},
        replyshape::readRecord<QuotePdfSettings>, u"Failed to load quote PDF settings: "_s,
        QuotePdfSettings::fromJson(Json::object()));
}

QCoro::Task<QuoteWorkflowSettings> SettingsRepository::getQuoteWorkflowSettings(QString companyId)
{
    return fetchSection<QuoteWorkflowSettings>(_datasource, companyId, u"quote-workflow"_s, {},
        replyshape::readRecord<QuoteWorkflowSettings>, u"Failed to get quote workflow settings: "_s,
        QuoteWorkflowSettings::fromJson(Json::object()));
}

QCoro::Task<CrmWorkflowSettings> SettingsRepository::getCrmWorkflowSettings(QString companyId)
{
    // Here the fallback comes from builtInDefaults, not from parsing an empty object as for the
    // quote and invoice sections.
    return fetchSection<CrmWorkflowSettings>(_datasource, companyId, u"crm-workflow"_s, {},
        replyshape::readRecord<CrmWorkflowSettings>, u"Failed to load CRM workflow settings: "_s,
        CrmWorkflowSettings::builtInDefaults());
}

QCoro::Task<InvoiceSettings> SettingsRepository::getInvoiceSettings(QString companyId)
{
    return fetchSection<InvoiceSettings>(_datasource, companyId, u"invoice"_s, {},
        replyshape::readRecord<InvoiceSettings>, u"Failed to load invoice settings: "_s,
        InvoiceSettings::fromJson(Json::object()));
}

QCoro::Task<Json> SettingsRepository::getNotificationSettings(QString companyId)
{
    return fetchSection<Json>(_datasource, companyId, u"notifications"_s, {},
        replyshape::dataObjectOrEmpty, u"Failed to load notification settings: "_s);
}

QCoro::Task<Json> SettingsRepository::getOnboardingSettings(QString companyId)
{
    return fetchSection<Json>(_datasource, companyId, u"onboarding"_s, {},
        replyshape::dataObjectOrEmpty, u"Failed to load onboarding settings: "_s);
}

QCoro::Task<Json> SettingsRepository::getQuoteWidgetSettings(QString companyId)
{
    // Reads as an empty object on a 404, unlike the notification and onboarding sections, which
    // throw.
    return fetchSection<Json>(_datasource, companyId, u"quote-widget"_s, {},
        replyshape::dataObjectOrEmpty, u"Failed to load quote widget settings: "_s, Json::object());
}
