#pragma once

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "data/models/messaging/workflow_email_template.h"
#include "presentation/features/company/screens/widget/quote_widget_embed_code.h"

#include <nlohmann/json_fwd.hpp>

#include <QString>

#include <optional>

/// What the quote-widget page holds: the stored settings, and the colour, padding and radius
/// that live only while the page is open.
struct QuoteWidgetSettings {
    QString theme = QStringLiteral("auto");
    QString language = QStringLiteral("en");
    std::optional<QString> kanbanStageId;
    std::optional<QString> fontFamily;
    bool notifyByEmail = false;
    bool hideHeader = false;
    std::optional<QString> responsibleUserId;
    QColor primaryColor = argb(fixedcolors::kNavy);
    double padding = 24.0;
    double borderRadius = 16.0;
    bool settingsLoaded = false;
    bool companyNotification = true;
    bool clientConfirmation = true;
};

/// The settings with the stored values of `stored` taken over; a missing or null key keeps the
/// default. Throws on a value of the wrong type.
QuoteWidgetSettings withStoredSettings(
    QuoteWidgetSettings settings, const nlohmann::ordered_json &stored);

/// The responsible person as the backend stores it: the user id as a whole number, else null.
nlohmann::ordered_json responsibleUserIdValue(const QString &userId);

QuoteWidgetEmbedValues embedValuesOf(const QuoteWidgetSettings &settings, const QString &companyId);

/// The editor of the first template of the event, else the list of templates.
QString workflowTemplateLocation(
    const QList<WorkflowEmailTemplate> &templates, const QString &triggerEvent);
