#include "presentation/common/settings/company_settings_holders.h"

#include "core/utils/provider_registry.h"
#include "data/repositories/company/settings_repository.h"
#include "data/wire/given.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

const ProviderRegistration kShopSettingsRegistration(
    u"shopSettingsProvider"_s, shopSettingsProvider);
const ProviderRegistration kQuotePdfSettingsRegistration(
    u"quotePdfSettingsProvider"_s, quotePdfSettingsProvider);

} // namespace

PaymentReceivedNotificationConfig PaymentReceivedNotificationConfig::fromNotificationSettings(
    const nlohmann::ordered_json &settings)
{
    PaymentReceivedNotificationConfig config;
    if (!settings.is_object())
        return config;
    const auto entry = settings.find("payment_received");
    if (entry == settings.end() || !entry->is_object())
        return config;
    const auto enabled = entry->find("enabled");
    config.enabled = enabled != entry->end() && *enabled == Json(true);
    const auto recipients = entry->find("recipients");
    if (recipients != entry->end() && recipients->is_array()) {
        for (const Json &recipient : *recipients) {
            if (recipient.is_string())
                config.recipients.append(QString::fromStdString(recipient.get<std::string>()));
        }
    }
    return config;
}

QCoro::Task<JobWorkflowSettings> JobWorkflowSection::load(
    SettingsRepository &settings, QString companyId)
{
    co_return co_await settings.getJobWorkflowSettings(std::move(companyId));
}

QCoro::Task<JobWorkflowSettings> JobWorkflowSection::store(
    SettingsRepository &settings, QString companyId, JobWorkflowSettings value)
{
    co_await settings.updateJobWorkflowSettings(std::move(companyId), value);
    co_return value;
}

QCoro::Task<QuotePdfSettings> QuotePdfSection::load(SettingsRepository &settings, QString companyId)
{
    co_return co_await settings.getQuotePdfSettings(std::move(companyId));
}

QCoro::Task<QuotePdfSettings> QuotePdfSection::store(
    SettingsRepository &settings, QString companyId, QuotePdfSettings value)
{
    co_return co_await settings.updateQuotePdfSettings(std::move(companyId), std::move(value));
}

QCoro::Task<QuoteWorkflowSettings> QuoteWorkflowSection::load(
    SettingsRepository &settings, QString companyId)
{
    co_return co_await settings.getQuoteWorkflowSettings(std::move(companyId));
}

QCoro::Task<QuoteWorkflowSettings> QuoteWorkflowSection::store(
    SettingsRepository &settings, QString companyId, QuoteWorkflowSettings value)
{
    co_await settings.updateQuoteWorkflowSettings(std::move(companyId), value);
    co_return value;
}

QCoro::Task<InvoiceSettings> InvoiceSection::load(SettingsRepository &settings, QString companyId)
{
    co_return co_await settings.getInvoiceSettings(std::move(companyId));
}

QCoro::Task<InvoiceSettings> InvoiceSection::store(SettingsRepository &settings, QString companyId,
    InvoiceSettings value, std::optional<InvoiceSettings> before)
{
    const Json changes
        = given::changedMembers(value.toJson(), before ? before->toJson() : Json::object());
    if (changes.empty())
        co_return value;
    co_return co_await settings.updateInvoiceSettings(std::move(companyId), changes);
}

QCoro::Task<PaymentReceivedNotificationConfig> PaymentReceivedNotificationSection::load(
    SettingsRepository &settings, QString companyId)
{
    const Json stored = co_await settings.getNotificationSettings(std::move(companyId));
    co_return PaymentReceivedNotificationConfig::fromNotificationSettings(stored);
}

QCoro::Task<PaymentReceivedNotificationConfig> PaymentReceivedNotificationSection::store(
    SettingsRepository &settings, QString companyId, PaymentReceivedNotificationConfig value)
{
    co_await settings.updatePaymentReceivedNotification(
        std::move(companyId), value.enabled, value.recipients);
    co_return value;
}

QCoro::Task<ShopSettings> loadShopSettings(state::Ref &ref)
{
    const std::optional<QString> companyId = settingssection::watchCompany(ref);
    if (!companyId)
        co_return ShopSettings {};
    const auto settings = settingssection::watchSettings(ref);
    co_return co_await settings->getShopSettings(*companyId);
}
