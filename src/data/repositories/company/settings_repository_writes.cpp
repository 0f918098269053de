/*
 * Saves company settings through saveSection, which takes a lambda that sends the request, a
 * reader for the reply, a message prefix and two switches for how a failure is worded. Each method
 * is a coroutine that holds its arguments in its frame while the lambda refers to them, and it
 * awaits the task before it ends. Methods using IgnoredReply discard the reply, and the two of
 * them that have a result give back the settings they were passed. The other methods with a result
 * parse what the backend answered.
 */
#include "data/repositories/company/settings_repository.h"

#include "core/errors/app_exception.h"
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
#include "data/models/text_key_map_json.h"
#include "data/repositories/company/settings_reply.h"
#include "data/repositories/repository_failure.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// What a refused save (422) tells the user instead of the operation's prefix.
enum class RefusalText { None, FieldMessages, BodyMessage };
// What a failed request becomes: the operation's prefix before the transport's words, or the
// failure as the backend answered it (a refused right, a server error), which the user is shown
// in the one failure text.
enum class RequestFailure { Prefixed, AsAnswered };

// Sends one save; `read` turns the reply into the result.
template <typename Result, typename Read>
QCoro::Task<Result> saveSection(std::function<QCoro::Task<Json>()> send, Read read, QString prefix,
    RefusalText refusal = RefusalText::None, RequestFailure failed = RequestFailure::Prefixed)
{
    // The failure lambda copies refusal, failed and prefix, because this function returns the task
    // and its own parameters do not outlive that return.
    return awaitAndRead<Result>(
        std::move(send), read, [=](const std::exception_ptr &failure) -> Result {
            // Stays empty when the save asked for no refusal text or the reader found none; the
            // failure then goes on to the general handling below.
            std::optional<QString> refused;
            if (refusal == RefusalText::FieldMessages)
                refused = repositoryfailure::fieldMessages(failure);
            else if (refusal == RefusalText::BodyMessage)
                refused = repositoryfailure::bodyMessage(failure);
            // The refusal text becomes the whole message, without the prefix. If
            // updateShopSettings finds "Name is required", the user reads just that; if it finds
            // nothing, the message starts with "Failed to update shop settings: ".
            if (refused)
                throw AppException(*refused);
            // Tested after the refusal text, so field messages win even for saves marked
            // AsAnswered.
            if (failed == RequestFailure::AsAnswered)
                repositoryfailure::rethrowTyped(failure, prefix);
            repositoryfailure::rethrowWithPrefix(failure, prefix);
        });
}

// Takes the body by value, so the caller's JSON keeps its content. The body must be an object or
// null, since operator[] with a text key throws on an array.
Json withFacility(Json body, const std::optional<QString> &facilityId)
{
    // Without an id the member is left out and not sent as null. With the id "7" the body gains
    // "facility_id": "7", replacing a member of that name if there is one.
    if (facilityId)
        body["facility_id"] = facilityId->toStdString();
    return body;
}

} // namespace

QCoro::Task<ActivityColorSettings> SettingsRepository::updateActivityColorSettings(
    QString companyId, ActivityColorSettings settings)
{
    // The send lambda captures by reference, which holds because this coroutine's frame keeps
    // companyId and settings until the task is awaited. Returning the task unawaited would break
    // that.
    auto saving = saveSection<IgnoredReply>(
        [&] { return _datasource->putSection(companyId, u"activity-colors"_s, settings.toJson()); },
        ignoreReply, u"Failed to update activity color settings: "_s, RefusalText::BodyMessage);
    co_await std::move(saving);
    // The reply was discarded, so the caller gets its own settings back, without any change the
    // backend may have made while storing them.
    co_return settings;
}

QCoro::Task<TextKeyMap<KanbanFieldStyle>> SettingsRepository::updateKanbanCardStyles(
    QString companyId, TextKeyMap<KanbanFieldStyle> styles)
{
    auto saving = saveSection<TextKeyMap<KanbanFieldStyle>>(
        [&] {
            // The request names the member "styles", while the reply is read from
            // "card_field_styles". The double braces matter: they make an object with one member,
            // where single braces would make a two-element array.
            return _datasource->putSection(
                companyId, u"kanban-card-styles"_s, Json { { "styles", styles.toJson() } });
        },
        settingsreply::readCardFieldStyles, u"Failed to update kanban card styles: "_s,
        RefusalText::BodyMessage);
    co_return co_await std::move(saving);
}

QCoro::Task<CalendarSettings> SettingsRepository::updateCalendarSettings(
    QString companyId, Json changes, std::optional<QString> facilityId)
{
    auto saving = saveSection<CalendarSettings>(
        [&] {
            // The facility id travels in the body here, while getCalendarSettings sends it as a
            // query parameter. withFacility works on a copy, so changes itself stays as passed.
            return _datasource->putSection(
                companyId, u"calendar"_s, withFacility(changes, facilityId));
        },
        replyshape::readRecord<CalendarSettings>, u"Failed to update calendar settings: "_s,
        RefusalText::FieldMessages, RequestFailure::AsAnswered);
    co_return co_await std::move(saving);
}

QCoro::Task<> SettingsRepository::addHoliday(
    QString companyId, Holiday holiday, std::optional<QString> facilityId)
{
    auto saving = saveSection<IgnoredReply>(
        [&] {
            // The holiday's own JSON is the body, with the facility id added beside its members
            // when there is one.
            return _datasource->addHoliday(companyId, withFacility(holiday.toJson(), facilityId));
        },
        ignoreReply, u"Failed to add holiday: "_s, RefusalText::FieldMessages,
        RequestFailure::AsAnswered);
    co_await std::move(saving);
}

QCoro::Task<> SettingsRepository::removeHoliday(
    QString companyId, QString date, std::optional<QString> facilityId)
{
    // No body is built for a removal, so the facility id goes to the datasource as a separate
    // argument instead of through withFacility.
    auto saving = saveSection<IgnoredReply>(
        [&] { return _datasource->deleteHoliday(companyId, date, facilityId); }, ignoreReply,
        u"Failed to remove holiday: "_s, RefusalText::FieldMessages, RequestFailure::AsAnswered);
    co_await std::move(saving);
}

QCoro::Task<JobWorkflowSettings> SettingsRepository::updateJobWorkflowSettings(
    QString companyId, JobWorkflowSettings settings)
{
    auto saving = saveSection<IgnoredReply>(
        [&] { return _datasource->putSection(companyId, u"job-workflow"_s, settings.toJson()); },
        ignoreReply, u"Failed to update job workflow settings: "_s);
    co_await std::move(saving);
    // As with the activity colors, this is the caller's value and not a record read back from the
    // reply.
    co_return settings;
}

QCoro::Task<ShopSettings> SettingsRepository::updateShopSettings(QString companyId, Json changes)
{
    auto saving = saveSection<ShopSettings>(
        [&] { return _datasource->putSection(companyId, u"shop"_s, changes); },
        replyshape::readRecord<ShopSettings>, u"Failed to update shop settings: "_s,
        RefusalText::FieldMessages);
    co_return co_await std::move(saving);
}

QCoro::Task<QuotePdfSettings> SettingsRepository::updateQuotePdfSettings(
    QString companyId, QuotePdfSettings settings)
{
    // Sends the complete settings, but returns the record parsed from the reply, so the result can
    // differ from the argument.
    auto saving = saveSection<QuotePdfSettings>(
        [&] { return _datasource->putSection(companyId, u"quote-pdf"_s, settings.toJson()); },
        replyshape::readRecord<QuotePdfSettings>, u"Failed to update quote PDF settings: "_s,
        RefusalText::FieldMessages);
    co_return co_await std::move(saving);
}

QCoro::Task<> SettingsRepository::updateQuoteWorkflowSettings(
    QString companyId, QuoteWorkflowSettings settings)
{
    // Leaves both switches at their defaults, so every failure, a refusal included, is reported
    // behind the prefix.
    auto saving = saveSection<IgnoredReply>(
        [&] { return _datasource->putSection(companyId, u"quote-workflow"_s, settings.toJson()); },
        ignoreReply, u"Failed to update quote workflow settings: "_s);
    co_await std::move(saving);
}

QCoro::Task<> SettingsRepository::updateCrmWorkflowSettings(
    QString companyId, CrmWorkflowSettings settings)
{
    auto saving = saveSection<IgnoredReply>(
        [&] { return _datasource->putSection(companyId, u"crm-workflow"_s, settings.toJson()); },
        ignoreReply, u"Failed to update CRM workflow settings: "_s);
    co_await std::move(saving);
}

QCoro::Task<InvoiceSettings> SettingsRepository::updateInvoiceSettings(
    QString companyId, Json changes)
{
    // No refusal text is asked for, unlike updateShopSettings, so a refused save also carries the
    // prefix.
    auto saving = saveSection<InvoiceSettings>(
        [&] { return _datasource->putSection(companyId, u"invoice"_s, changes); },
        replyshape::readRecord<InvoiceSettings>, u"Failed to update invoice settings: "_s);
    co_return co_await std::move(saving);
}

QCoro::Task<> SettingsRepository::updateCompanyNotificationDefaults(QString companyId, Json body)
{
    // The body goes out as given; its shape is up to the caller, and nothing here adds or checks
    // members.
    auto saving = saveSection<IgnoredReply>(
        [&] { return _datasource->putSection(companyId, u"notifications"_s, body); }, ignoreReply,
        u"Failed to update company notification settings: "_s, RefusalText::FieldMessages);
    co_await std::move(saving);
}

QCoro::Task<> SettingsRepository::updatePaymentReceivedNotification(
    QString companyId, bool enabled, QStringList recipients)
{
    auto saving = saveSection<IgnoredReply>(
        [&] {
            // Starts as an explicit array so that an empty recipient list is sent as []; a plain
            // Json would be null.
            Json addresses = Json::array();
            // as_const keeps the loop from detaching, and so copying, the shared Qt list.
            for (const QString &recipient : std::as_const(recipients))
                addresses.push_back(recipient.toStdString());
            // Enabled with one recipient "a", the request body is { "payment_received": {
            // "enabled": true, "recipients": ["a"] } }. The section's other members are not
            // mentioned in it.
            const Json entry { { "enabled", enabled }, { "recipients", addresses } };
            return _datasource->putSection(
                companyId, u"notifications"_s, Json { { "payment_received", entry } });
        },
        ignoreReply, u"Failed to update payment notification settings: "_s,
        RefusalText::BodyMessage);
    co_await std::move(saving);
}

QCoro::Task<Json> SettingsRepository::updateQuoteWidgetSettings(QString companyId, Json body)
{
    // Returns the data object of the reply as raw JSON, not the body that was sent.
    auto saving = saveSection<Json>(
        [&] { return _datasource->putSection(companyId, u"quote-widget"_s, body); },
        replyshape::dataObjectOrEmpty, u"Failed to update quote widget settings: "_s);
    co_return co_await std::move(saving);
}

QCoro::Task<> SettingsRepository::dismissSetupChecklistItem(QString companyId, QString itemKey)
{
    auto saving = saveSection<IgnoredReply>(
        [&] {
            // Uses the datasource's own call for a single item; dismissing the whole checklist
            // writes a flag to the onboarding section instead.
            return _datasource->dismissChecklistItem(
                companyId, Json { { "item_key", itemKey.toStdString() } });
        },
        ignoreReply, u"Failed to dismiss setup checklist item: "_s);
    co_await std::move(saving);
}

QCoro::Task<> SettingsRepository::dismissSetupChecklist(QString companyId)
{
    auto saving = saveSection<IgnoredReply>(
        [&] {
            // Sends the flag alone. saveFeatureInterests writes to the same section, so neither
            // body carries the other's member.
            return _datasource->putSection(
                companyId, u"onboarding"_s, Json { { "setup_checklist_dismissed", true } });
        },
        ignoreReply, u"Failed to dismiss setup checklist: "_s);
    co_await std::move(saving);
}

QCoro::Task<> SettingsRepository::saveFeatureInterests(QString companyId, QStringList interests)
{
    auto saving = saveSection<IgnoredReply>(
        [&] {
            // An empty selection is sent as [], which still names the member in the request
            // instead of leaving it out.
            Json keys = Json::array();
            for (const QString &key : std::as_const(interests))
                keys.push_back(key.toStdString());
            return _datasource->putSection(
                companyId, u"onboarding"_s, Json { { "feature_interests", keys } });
        },
        ignoreReply, u"Failed to save feature interests: "_s);
    co_await std::move(saving);
}
