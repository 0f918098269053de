/*
 * Turns the backend's JSON reply into the SMS settings state, makes changed copies of that state,
 * and pairs event keys with a description, an icon and a template trigger. An absent field does
 * not stop the parsing: member() then yields a shared null, and the code reading it settles on a
 * default or an empty list.
 */
#include "presentation/features/settings/sms/sms_settings_state.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/notification_gateway_sms_webhook_texts.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The result refers into the object or to a null that lives as long as the program, so it must not
// outlast the reply. Calls can be nested: a missing "settings" gives null, and looking up
// "enabled" in null gives null again.
const Json &member(const Json &object, const char *key)
{
    static const Json none;
    if (!object.is_object())
        return none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

QString replyText(const Json &value)
{
    // Anything but a string keeps its JSON spelling: the number 15 becomes "15".
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::fromStdString(value.dump());
}

QStringList replyTexts(const Json &list)
{
    QStringList texts;
    if (list.is_array()) {
        for (const Json &item : list)
            texts.append(replyText(item));
    }
    return texts;
}

} // namespace

SmsSettingsState SmsSettingsState::fromReply(const Json &reply)
{
    const Json &settings = member(reply, "settings");
    SmsSettingsState state;
    // Just a JSON true switches it on; an absent field, null or the string "true" leaves it off.
    state.enabled = member(settings, "enabled") == Json(true);
    state.enabledEvents = replyTexts(member(settings, "events"));
    state.isSandbox = member(settings, "is_sandbox") == Json(true);
    // The default is the other way round: nothing but a JSON false marks delivery as unavailable,
    // so a reply without the field brings no warning.
    state.deliveryAvailable = member(settings, "delivery_available") != Json(false);
    state.sandboxVerifiedNumbers = replyTexts(member(settings, "sandbox_verified_numbers"));
    const Json &available = member(reply, "available_events");
    if (available.is_object()) {
        // The ordered JSON type keeps the order of the reply, and the screen lists the events in
        // it.
        for (const auto &[key, label] : available.items())
            state.availableEvents.append({ QString::fromStdString(key), replyText(label) });
    }
    return state;
}

SmsSettingsState SmsSettingsState::withEvent(const QString &key, bool on) const
{
    SmsSettingsState changed = *this;
    // Switching on an event already listed adds no second entry.
    if (on && !changed.enabledEvents.contains(key))
        changed.enabledEvents.append(key);
    else if (!on)
        changed.enabledEvents.removeOne(key);
    return changed;
}

SmsEventLook smsEventLook(const QString &key, const AppLocalizations &l10n)
{
    using Text = QString (*)(const AppLocalizations &);
    struct Known {
        const char16_t *key;
        Text description;
        const char16_t *icon;
        const char16_t *trigger;
    };
    // The trigger can differ from the key: "project_stage_changed" goes with the templates for
    // "stage_changed".
    static const Known known[] = {
        { u"project_stage_changed", texts::smsEventProjectStageChanged, u"sync_alt",
            u"stage_changed" },
        { u"quote_sent", texts::smsEventQuoteSent, u"request_quote", u"quote_sent" },
        { u"quote_follow_up", texts::smsEventQuoteFollowUp, u"receipt_long", u"quote_follow_up" },
        { u"invoice_sent", texts::smsEventInvoiceSent, u"receipt", u"invoice_sent" },
        { u"payment_reminder", texts::smsEventPaymentReminder, u"payment", u"payment_reminder" },
        { u"payment_received", texts::smsEventPaymentReceived, u"check_circle",
            u"payment_received" },
        { u"contract_sent", texts::smsEventContractSent, u"description", u"contract_sent" },
        { u"contract_reminder", texts::smsEventContractReminder, u"pending_actions",
            u"contract_reminder" },
        { u"appointment_reminder", texts::smsEventAppointmentReminder, u"calendar_today",
            u"appointment_reminder" },
        { u"review_invitation", texts::smsEventReviewInvitation, u"star_outline",
            u"review_request" },
        { u"deadline_reminder", texts::smsEventDeadlineReminder, u"alarm", u"deadline_reminder" },
    };
    for (const Known &row : known) {
        if (key == QStringView(row.key))
            return { row.description(l10n), QString::fromUtf16(row.icon),
                QString::fromUtf16(row.trigger) };
    }
    // A key that is not in the table still gets a general description and icon, and serves as its
    // own trigger.
    return { texts::smsNotificationDefault(l10n), u"notifications"_s, key };
}
