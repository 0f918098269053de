#include "presentation/features/settings/sms/sms_settings_notifier.h"

#include "core/errors/error_messages.h"
#include "data/datasources/messaging/settings_datasource.h"
#include "data/datasources/messaging/settings_datasource_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/feedback/auto_save_feedback.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

QString noCompany()
{
    const auto l10n = AppLocalizations::current();
    return l10n ? texts::noCompanyFound(*l10n) : u"No company found"_s;
}

} // namespace

QCoro::Task<SmsSettingsState> SmsSettingsNotifier::build()
{
    // Kept: no reads declared. Its own saves change what it shows; a notice after each would
    // load again between two quick toggles and bring back what the later one replaced.
    const std::optional<QString> companyId = ref().watch(currentCompanyIdProvider);
    if (!companyId)
        co_return SmsSettingsState {};
    const auto source = read(settingsDataSourceProvider);
    const SmsSettingsState loaded
        = SmsSettingsState::fromReply(co_await source->getSmsSettings(*companyId));
    _storedEnabled = loaded.enabled;
    _storedEvents = loaded.enabledEvents;
    co_return loaded;
}

void SmsSettingsNotifier::publish(const std::function<void(SmsSettingsState &)> &change)
{
    const auto shown = state();
    if (!shown.hasValue())
        return;
    SmsSettingsState next = shown.value();
    change(next);
    setData(std::move(next));
}

QCoro::Task<> SmsSettingsNotifier::toggleEnabled(bool on)
{
    const auto shown = state();
    if (!shown.hasValue())
        co_return;
    SmsSettingsState changed = shown.value();
    changed.enabled = on;
    co_await publishAndSave(std::move(changed));
}

QCoro::Task<> SmsSettingsNotifier::toggleEvent(QString key, bool on)
{
    const auto shown = state();
    if (!shown.hasValue())
        co_return;
    co_await publishAndSave(shown.value().withEvent(key, on));
}

QCoro::Task<> SmsSettingsNotifier::publishAndSave(SmsSettingsState sent)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return;
    sent.error.reset();
    sent.isSaving = true;
    setData(sent);
    const int number = ++_saves;
    ++_running;
    const auto source = read(settingsDataSourceProvider);
    const auto feedback = ref().notifier(autoSaveFeedbackProvider);
    std::exception_ptr failure;
    try {
        co_await source->updateSmsSettings(*companyId, sent.enabled, sent.enabledEvents);
    } catch (...) {
        failure = std::current_exception();
    }
    --_running;
    if (!mounted())
        co_return;
    if (!failure && number > _storedBy) {
        _storedBy = number;
        _storedEnabled = sent.enabled;
        _storedEvents = sent.enabledEvents;
    }
    const bool latest = number == _saves;
    publish([&](SmsSettingsState &shown) {
        shown.isSaving = _running > 0;
        if (latest && failure) {
            shown.enabled = _storedEnabled;
            shown.enabledEvents = _storedEvents;
            shown.error = friendlyErrorMessage(failure);
        }
    });
    if (failure)
        feedback->failed(friendlyErrorMessage(failure));
    else
        feedback->saved();
}

void SmsSettingsNotifier::clearError()
{
    publish([](SmsSettingsState &shown) { shown.error.reset(); });
}

QCoro::Task<std::optional<QString>> SmsSettingsNotifier::requestSandboxVerification(QString phone)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return noCompany();
    const auto source = read(settingsDataSourceProvider);
    try {
        co_await source->requestSandboxVerification(*companyId, phone);
    } catch (...) {
        co_return friendlyErrorMessage(std::current_exception());
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> SmsSettingsNotifier::confirmSandboxVerification(
    QString phone, QString code)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return noCompany();
    const auto source = read(settingsDataSourceProvider);
    QStringList numbers;
    try {
        numbers = co_await source->confirmSandboxVerification(*companyId, phone, code);
    } catch (...) {
        co_return friendlyErrorMessage(std::current_exception());
    }
    if (mounted())
        publish([&](SmsSettingsState &shown) { shown.sandboxVerifiedNumbers = numbers; });
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> SmsSettingsNotifier::removeSandboxVerifiedNumber(QString phone)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return noCompany();
    const auto source = read(settingsDataSourceProvider);
    QStringList numbers;
    try {
        numbers = co_await source->removeSandboxVerifiedNumber(*companyId, phone);
    } catch (...) {
        co_return friendlyErrorMessage(std::current_exception());
    }
    if (mounted())
        publish([&](SmsSettingsState &shown) { shown.sandboxVerifiedNumbers = numbers; });
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> SmsSettingsNotifier::sendTestSms(QString phone)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return noCompany();
    const auto source = read(settingsDataSourceProvider);
    try {
        co_await source->sendTestSms(*companyId, phone);
    } catch (...) {
        const QString message = friendlyErrorMessage(std::current_exception());
        if (!message.isEmpty())
            co_return message;
        const auto l10n = AppLocalizations::current();
        co_return l10n ? texts::failedToSendTestSms(*l10n) : u"Failed to send test SMS"_s;
    }
    co_return std::nullopt;
}
