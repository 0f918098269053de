#pragma once

#include "core/theme/theme_presets.h"
#include "presentation/features/settings/shared/settings_colors.h"

#include <QColor>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

/// The company's website chat widget as its settings page edits it.
struct ChatWidgetSettings {
    bool enabled = false;
    QString position = QStringLiteral("right");
    QString primaryColor = colorToHex(QColor::fromRgba(kChatWidgetDefaultColor)).toLower();
    QString theme = QStringLiteral("light");
    QString welcomeTitle;
    QString welcomeMessage;
    QString offlineMessage;
    QString thanksMessage;
    bool autoCreateLead = true;
    bool hidePoweredBy = false;
    /// In the order the ids were chosen, each once.
    QList<qint64> assignedUserIds;
};

/// A reply of the backend: the settings (nested under `settings` or at the top) and the snippet
/// that stands at the reply's top level.
struct ChatWidgetReply {
    ChatWidgetSettings settings;
    std::optional<QString> snippet;
};
ChatWidgetReply chatWidgetReplyOf(const nlohmann::ordered_json &reply);

/// The body that stores the settings, the texts trimmed.
nlohmann::ordered_json chatWidgetBody(const ChatWidgetSettings &settings);
