#include "presentation/features/company/screens/widget/quote_widget_settings.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/json/json_qstring.h"

#include <nlohmann/json.hpp>

#include <QUrl>
#include <QUrlQuery>

#include <stdexcept>

namespace {

template <typename T>
std::optional<T> storedValue(const nlohmann::ordered_json &stored, const char *key)
{
    const auto found = stored.find(key);
    if (found == stored.end() || found->is_null())
        return std::nullopt;
    return found->get<T>();
}

std::optional<QString> storedIdText(const nlohmann::ordered_json &stored, const char *key)
{
    const auto found = stored.find(key);
    if (found == stored.end() || found->is_null())
        return std::nullopt;
    if (found->is_number_integer())
        return QString::number(found->get<qint64>());
    return found->get<QString>();
}

} // namespace

QuoteWidgetSettings withStoredSettings(
    QuoteWidgetSettings settings, const nlohmann::ordered_json &stored)
{
    if (!stored.is_object())
        throw std::invalid_argument("the quote widget settings are not an object");
    settings.settingsLoaded = true;
    settings.theme = storedValue<QString>(stored, "theme").value_or(QStringLiteral("auto"));
    settings.language = storedValue<QString>(stored, "lang").value_or(QStringLiteral("en"));
    const std::optional<QString> font = storedValue<QString>(stored, "font_family");
    settings.fontFamily = font && !font->isEmpty() ? font : std::nullopt;
    settings.hideHeader = storedValue<bool>(stored, "hide_header").value_or(false);
    settings.kanbanStageId = storedIdText(stored, "kanban_stage_id");
    if (const std::optional<QString> responsible = storedIdText(stored, "notify_email_user_id")) {
        settings.notifyByEmail = true;
        settings.responsibleUserId = responsible;
    }
    settings.companyNotification
        = storedValue<bool>(stored, "notify_company_enabled").value_or(true);
    settings.clientConfirmation = storedValue<bool>(stored, "notify_client_enabled").value_or(true);
    return settings;
}

nlohmann::ordered_json responsibleUserIdValue(const QString &userId)
{
    bool whole = false;
    const qint64 id = userId.toLongLong(&whole);
    return whole ? nlohmann::ordered_json(id) : nlohmann::ordered_json(nullptr);
}

QuoteWidgetEmbedValues embedValuesOf(const QuoteWidgetSettings &settings, const QString &companyId)
{
    return { .companyId = companyId,
        .theme = settings.theme,
        .language = settings.language,
        .primaryColor = settings.primaryColor,
        .kanbanStageId = settings.kanbanStageId,
        .fontFamily = settings.fontFamily,
        .notifyByEmail = settings.notifyByEmail,
        .responsibleUserId = settings.responsibleUserId,
        .hideHeader = settings.hideHeader,
        .padding = settings.padding,
        .borderRadius = settings.borderRadius };
}

QString workflowTemplateLocation(
    const QList<WorkflowEmailTemplate> &templates, const QString &triggerEvent)
{
    for (const WorkflowEmailTemplate &candidate : templates) {
        if (candidate.triggerEvent == triggerEvent) {
            QUrl form(locationOf(routeids::workflowEmailTemplateForm));
            form.setQuery(QUrlQuery({ { QStringLiteral("id"), candidate.id } }));
            return form.toString(QUrl::FullyEncoded);
        }
    }
    return locationOf(routeids::workflowEmailTemplates);
}
