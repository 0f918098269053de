#include "presentation/common/settings/company_settings_holders.h"

#include "core/utils/provider_registry.h"
#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

const ProviderRegistration kShopSettingsRegistration(
    u"shopSettingsProvider"_s, shopSettingsProvider);
const ProviderRegistration kQuotePdfSettingsRegistration(
    u"quotePdfSettingsProvider"_s, quotePdfSettingsProvider);
const ProviderRegistration kSettingsRegistration(u"settingsProvider"_s, settingsProvider);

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

QCoro::Task<JobWorkflowSettings> JobWorkflowSettingsNotifier::build()
{
    const std::optional<QString> companyId = watch(currentCompanyIdProvider);
    if (!companyId)
        co_return JobWorkflowSettings {};
    const auto repository = watch(settingsRepositoryProvider);
    co_return co_await repository->getJobWorkflowSettings(*companyId);
}

QCoro::Task<void> JobWorkflowSettingsNotifier::save(JobWorkflowSettings settings)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return;
    setState(state().asLoading());
    try {
        const auto repository = read(settingsRepositoryProvider);
        co_await repository->updateJobWorkflowSettings(*companyId, settings);
        if (mounted())
            setData(settings);
    } catch (...) {
        if (mounted())
            setError(std::current_exception());
    }
}

QCoro::Task<QuotePdfSettings> QuotePdfSettingsNotifier::build()
{
    const std::optional<QString> companyId = watch(currentCompanyIdProvider);
    if (!companyId)
        co_return QuotePdfSettings {};
    const auto repository = watch(settingsRepositoryProvider);
    co_return co_await repository->getQuotePdfSettings(*companyId);
}

QCoro::Task<void> QuotePdfSettingsNotifier::save(QuotePdfSettings settings)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return;
    setState(state().asLoading());
    try {
        const auto repository = read(settingsRepositoryProvider);
        QuotePdfSettings stored = co_await repository->updateQuotePdfSettings(*companyId, settings);
        if (mounted())
            setData(std::move(stored));
    } catch (...) {
        if (mounted())
            setError(std::current_exception());
    }
}

QCoro::Task<InvoiceSettings> InvoiceSettingsNotifier::build()
{
    const std::optional<QString> companyId = watch(currentCompanyIdProvider);
    if (!companyId)
        co_return InvoiceSettings {};
    const auto repository = watch(settingsRepositoryProvider);
    co_return co_await repository->getInvoiceSettings(*companyId);
}

QCoro::Task<void> InvoiceSettingsNotifier::save(InvoiceSettings settings)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return;
    const state::AsyncValue<InvoiceSettings> before = state();
    setState(before.asLoading());
    try {
        const auto repository = read(settingsRepositoryProvider);
        InvoiceSettings stored = co_await repository->updateInvoiceSettings(*companyId, settings);
        if (mounted())
            setData(std::move(stored));
    } catch (...) {
        if (mounted())
            setState(before);
        throw;
    }
}

QCoro::Task<PaymentReceivedNotificationConfig> PaymentReceivedNotificationNotifier::build()
{
    const std::optional<QString> companyId = watch(currentCompanyIdProvider);
    if (!companyId)
        co_return PaymentReceivedNotificationConfig {};
    const auto repository = watch(settingsRepositoryProvider);
    const Json settings = co_await repository->getNotificationSettings(*companyId);
    co_return PaymentReceivedNotificationConfig::fromNotificationSettings(settings);
}

QCoro::Task<void> PaymentReceivedNotificationNotifier::save(bool enabled, QStringList recipients)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return;
    const state::AsyncValue<PaymentReceivedNotificationConfig> before = state();
    setState(before.asLoading());
    try {
        const auto repository = read(settingsRepositoryProvider);
        co_await repository->updatePaymentReceivedNotification(*companyId, enabled, recipients);
        if (mounted())
            setData(PaymentReceivedNotificationConfig { enabled, recipients });
    } catch (...) {
        if (mounted())
            setState(before);
        throw;
    }
}

QCoro::Task<ShopSettings> loadShopSettings(state::Ref &ref)
{
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    if (!companyId)
        co_return ShopSettings {};
    const auto repository = ref.watch(settingsRepositoryProvider);
    co_return co_await repository->getShopSettings(*companyId);
}

QCoro::Task<QuoteWorkflowSettings> loadQuoteWorkflowSettings(state::Ref &ref)
{
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    if (!companyId)
        co_return QuoteWorkflowSettings {};
    const auto repository = ref.watch(settingsRepositoryProvider);
    co_return co_await repository->getQuoteWorkflowSettings(*companyId);
}

QCoro::Task<void> SettingsNotifier::saveQuoteWorkflowSettings(QuoteWorkflowSettings settings)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return;
    const auto repository = read(settingsRepositoryProvider);
    co_await repository->updateQuoteWorkflowSettings(*companyId, settings);
    if (mounted())
        invalidate(quoteWorkflowSettingsProvider);
}
