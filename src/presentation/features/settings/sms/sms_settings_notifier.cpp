/*
 * Loads the company's SMS settings, shows changes before they are stored, and passes the sandbox
 * and test message requests to the data source. A toggle copies the shown state, changes the copy
 * and gives it to publishAndSave(), which numbers the save so that replies arriving out of order
 * can be told apart. A failed save is reported through the auto-save feedback, and the latest one
 * also in the state; the other requests throw to their caller. Changes made after a wait go
 * through publish(), which starts from the state shown at that moment.
 */
#include "presentation/features/settings/sms/sms_settings_notifier.h"

#include "core/errors/app_exception.h"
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

// A failed test says it was the SMS that failed, and why when the backend told.
QString testSmsFailure(const QString &reason)
{
    // Without current translations the English text stands in: the reason "Timeout" then gives
    // "SMS failed: Timeout".
    const auto l10n = AppLocalizations::current();
    if (reason.isEmpty())
        return l10n ? texts::failedToSendTestSms(*l10n) : u"Failed to send test SMS"_s;
    return l10n ? texts::smsFailedError(*l10n, reason) : u"SMS failed: "_s + reason;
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
    // What a refused save falls back to until a save has succeeded.
    _storedEnabled = loaded.enabled;
    _storedEvents = loaded.enabledEvents;
    co_return loaded;
}

void SmsSettingsNotifier::publish(const std::function<void(SmsSettingsState &)> &change)
{
    // With nothing loaded there is no value to change, so the change is dropped.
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
    // The event list is left as it is, so switching SMS off and on again brings back the same
    // events.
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
    // A save carries the switch and the whole event list, so a later one also carries the earlier
    // toggles that are still shown.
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
    // Replies can overtake each other. If save 2 is stored before save 1 answers, _storedBy is 2
    // and 1 > 2 is false, so the older values are not recorded as the stored ones.
    if (!failure && number > _storedBy) {
        _storedBy = number;
        _storedEnabled = sent.enabled;
        _storedEvents = sent.enabledEvents;
    }
    const bool latest = number == _saves;
    // A save that a later one has followed changes just the saving mark, which stays on while
    // another runs; putting back values on its failure would undo the newer toggle.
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

QString SmsSettingsNotifier::companyOrThrow()
{
    // Thrown inside a coroutine, so it surfaces where the task is awaited. The toggles instead
    // return quietly when there is no company.
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        throw AppException(noCompany());
    return *companyId;
}

QCoro::Task<void> SmsSettingsNotifier::requestSandboxVerification(QString phone)
{
    const QString companyId = companyOrThrow();
    const auto source = read(settingsDataSourceProvider);
    co_await source->requestSandboxVerification(companyId, phone);
}

QCoro::Task<void> SmsSettingsNotifier::confirmSandboxVerification(QString phone, QString code)
{
    const QString companyId = companyOrThrow();
    const auto source = read(settingsDataSourceProvider);
    // The list in the reply replaces the shown one whole; the new number is not added here.
    const QStringList numbers = co_await source->confirmSandboxVerification(companyId, phone, code);
    if (mounted())
        publish([&](SmsSettingsState &shown) { shown.sandboxVerifiedNumbers = numbers; });
}

QCoro::Task<void> SmsSettingsNotifier::removeSandboxVerifiedNumber(QString phone)
{
    const QString companyId = companyOrThrow();
    const auto source = read(settingsDataSourceProvider);
    const QStringList numbers = co_await source->removeSandboxVerifiedNumber(companyId, phone);
    if (mounted())
        publish([&](SmsSettingsState &shown) { shown.sandboxVerifiedNumbers = numbers; });
}

QCoro::Task<void> SmsSettingsNotifier::sendTestSms(QString phone)
{
    // Outside the try, so a missing company keeps its own message and is not reported as a failed
    // SMS.
    const QString companyId = companyOrThrow();
    const auto source = read(settingsDataSourceProvider);
    try {
        co_await source->sendTestSms(companyId, phone);
    } catch (...) {
        throw AppException(testSmsFailure(friendlyErrorMessage(std::current_exception())));
    }
}
