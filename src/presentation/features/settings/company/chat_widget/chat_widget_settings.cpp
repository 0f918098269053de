/*
 * Translates between the backend's JSON and the chat widget settings. Reading is lenient: a key
 * that is missing or of the wrong type falls back to a default, so one bad field does not spoil
 * the rest of the reply. Writing sends every setting, but not the snippet, which only ever comes
 * from a reply.
 */
#include "presentation/features/settings/company/chat_widget/chat_widget_settings.h"

#include "core/utils/json/json_qstring.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Only a real JSON boolean counts: 1, "true" and null all give the fallback.
bool widgetFlagOf(const Json &settings, const char *key, bool fallback)
{
    const auto found = settings.find(key);
    return found != settings.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

QString widgetTextOf(const Json &settings, const char *key, const QString &fallback)
{
    const auto found = settings.find(key);
    return found != settings.end() && found->is_string() ? found->get<QString>() : fallback;
}

// Each element read as the text of a whole number; those that are none are left out.
QList<qint64> assignedIdsOf(const Json &settings)
{
    QList<qint64> ids;
    const auto found = settings.find("assigned_user_ids");
    if (found == settings.end() || !found->is_array())
        return ids;
    for (const Json &element : *found) {
        // Numbers and texts take the same path, so [7, "7", "x", 9] gives 7 and 9: the second 7 is
        // a duplicate and "x" does not parse. A fraction, boolean or null becomes empty text,
        // which does not parse either.
        const QString text = element.is_string() ? element.get<QString>()
            : element.is_number_integer()        ? QString::number(element.get<qint64>())
                                                 : QString();
        bool read = false;
        const qint64 id = text.toLongLong(&read);
        if (read && !ids.contains(id))
            ids.append(id);
    }
    return ids;
}

} // namespace

ChatWidgetReply chatWidgetReplyOf(const Json &reply)
{
    ChatWidgetReply result;
    // A reply that is no object gives the default settings and no snippet.
    if (!reply.is_object())
        return result;
    const auto nested = reply.find("settings");
    // Falls back to the reply itself when `settings` is absent or not an object, so both shapes
    // are read by the same lines below.
    const Json &settings = nested != reply.end() && nested->is_object() ? *nested : reply;
    ChatWidgetSettings &s = result.settings;
    s.enabled = widgetFlagOf(settings, "enabled", false);
    // The field's own initial value is passed as the fallback, so the defaults stay in one place,
    // the struct. The four message texts fall back to empty.
    s.position = widgetTextOf(settings, "position", s.position);
    s.primaryColor = widgetTextOf(settings, "primary_color", s.primaryColor);
    s.theme = widgetTextOf(settings, "theme", s.theme);
    s.welcomeTitle = widgetTextOf(settings, "welcome_title", {});
    s.welcomeMessage = widgetTextOf(settings, "welcome_message", {});
    s.offlineMessage = widgetTextOf(settings, "offline_message", {});
    s.thanksMessage = widgetTextOf(settings, "thanks_message", {});
    s.autoCreateLead = widgetFlagOf(settings, "auto_create_lead", true);
    s.hidePoweredBy = widgetFlagOf(settings, "hide_powered_by", false);
    s.assignedUserIds = assignedIdsOf(settings);
    // Looked up in the reply, not in the nested settings. Without it the optional stays empty,
    // which is how a caller tells that there is nothing to embed.
    const auto snippet = reply.find("embed_snippet");
    if (snippet != reply.end() && snippet->is_string())
        result.snippet = snippet->get<QString>();
    return result;
}

Json chatWidgetBody(const ChatWidgetSettings &settings)
{
    // Starts as an array, not as the default null, so that no assigned users is sent as [] and
    // clears the stored list.
    Json ids = Json::array();
    for (const qint64 id : settings.assignedUserIds)
        ids.push_back(id);
    return Json { { "enabled", settings.enabled }, { "position", settings.position },
        { "primary_color", settings.primaryColor }, { "theme", settings.theme },
        { "welcome_title", settings.welcomeTitle.trimmed() },
        { "welcome_message", settings.welcomeMessage.trimmed() },
        { "offline_message", settings.offlineMessage.trimmed() },
        { "thanks_message", settings.thanksMessage.trimmed() },
        { "auto_create_lead", settings.autoCreateLead },
        { "hide_powered_by", settings.hidePoweredBy }, { "assigned_user_ids", ids } };
}
