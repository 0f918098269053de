#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>

enum class NotificationType {
    Message,
    Review,
    System,
    QuoteAccepted,
    QuoteFollowUp,
    QuoteCreated,
    QuoteSent,
    QuoteStatus,
    ProjectCreated,
    ProjectStageChanged,
    DeadlineReminder,
    ActivityReminder,
    ActivityAssigned,
    CompanyApproved,
    CompanyPending,
    CompanyRejected,
    MentionInChat,
    MentionInTask,
    ProjectMessage,
    ClientMessage,
    GoogleReviewRequest,
};

// The value's own name ("quoteAccepted"), the form the notification writes.
QString notificationTypeName(NotificationType type);
// The backend's event names onto the types; any other text is a system notification.
NotificationType notificationTypeFromWire(const std::optional<QString> &wire);

// One entry of the user's in-app notification list. The reader takes values from the nested
// `data` object, camel-case or snake-case keys; it fails only on values of the wrong kind.
struct AppNotification {
    QString id;
    QString userId;
    NotificationType type = NotificationType::System;
    QString title;
    QString message;
    DateTime createdAt;
    std::optional<DateTime> eventAt;
    bool read = false;
    std::optional<QString> pieceId;
    std::optional<QString> companyId;
    std::optional<QString> conversationId;
    std::optional<QString> projectId;
    std::optional<QString> quoteId;
    std::optional<QString> invoiceId;
    std::optional<QString> activityId;
    std::optional<QString> imageUrl;
    std::optional<OpaqueJson> data;

    // A copy with the fields that `edit` sets.
    [[nodiscard]] AppNotification copyWith(
        const std::function<void(AppNotification &)> &edit) const;
    /// `readAt` stands in for a missing creation time.
    static AppNotification fromJson(const nlohmann::ordered_json &json, const DateTime &readAt);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
};
