/*
 * Turns the backend's SMS settings into the state a page shows, reading each field leniently so
 * that a missing or mistyped one falls back instead of failing. The notifier loads again when the
 * watched company changes, and a failed load ends as ordinary data carrying an error text, not as
 * an error state.
 */
#include "presentation/common/settings/sms_settings_provider.h"

#include "core/errors/error_messages.h"
#include "core/errors/failure_log.h"
#include "core/network/backend_resources.h"
#include "core/utils/json/json_io.h"
#include "data/datasources/messaging/settings_datasource_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

#include <QDebug>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Returns a reference into `json` or to `empty`, so both must outlive its use; that is why the
// caller's empty object is static.
const Json &objectOr(const Json &json, const char *key, const Json &empty)
{
    const Json *found = jsonio::find(json, key);
    return found && found->is_object() ? *found : empty;
}

QStringList smsTextsOf(const Json &json, const char *key)
{
    QStringList texts;
    const Json *found = jsonio::find(json, key);
    if (found && found->is_array()) {
        for (const Json &each : *found)
            texts.append(jsonio::textForm(each));
    }
    return texts;
}

// A missing key or a value of another type matches neither flag: the number 1 is not `true`.
bool isExactly(const Json &json, const char *key, bool flag)
{
    const Json *found = jsonio::find(json, key);
    return found && found->is_boolean() && found->get<bool>() == flag;
}

} // namespace

SmsSettingsState SmsSettingsState::fromJson(const Json &json)
{
    static const Json empty = Json::object();
    const Json &settings = objectOr(json, "settings", empty);
    SmsSettingsState state;
    state.enabled = isExactly(settings, "enabled", true);
    state.enabledEvents = smsTextsOf(settings, "events");
    state.isSandbox = isExactly(settings, "is_sandbox", true);
    // The negation makes availability the default: a missing flag gives true, and only an explicit
    // false turns it off.
    state.deliveryAvailable = !isExactly(settings, "delivery_available", false);
    state.sandboxVerifiedNumbers = smsTextsOf(settings, "sandbox_verified_numbers");
    // The ordered JSON type keeps the events in the order they were received.
    for (const auto &[key, label] : objectOr(json, "available_events", empty).items())
        state.availableEvents.append({ QString::fromStdString(key), jsonio::textForm(label) });
    return state;
}

QCoro::Task<SmsSettingsState> SmsSettingsNotifier::build()
{
    reads({ backendresource::company });
    const std::optional<QString> companyId = watch(currentCompanyIdProvider);
    if (!companyId)
        co_return SmsSettingsState {};
    const auto source = watch(settingsDataSourceProvider);
    try {
        co_return SmsSettingsState::fromJson(co_await source->getSmsSettings(*companyId));
    } catch (...) {
        // The exception is kept once for both uses: the log gets its description, the page a
        // friendly message.
        const std::exception_ptr failure = std::current_exception();
        qDebug().noquote() << u"SMS Settings load error: "_s + describeFailure(failure);
        SmsSettingsState failed;
        failed.error = friendlyErrorMessage(failure);
        co_return failed;
    }
}
