#pragma once

#include "core/utils/json/opaque_json.h"
#include "data/models/projects/activity_preview_item.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// One proposed e-mail recipient of an automatic action.
struct EmailRecipient {
    QString email;
    std::optional<QString> label;
    // Preselected.
    bool on = true;

    static EmailRecipient fromJson(const nlohmann::ordered_json &json);
    bool operator==(const EmailRecipient &) const = default;
};

struct EmailNotificationInfo {
    std::optional<bool> enabled;
    std::optional<QString> clientEmail;
    std::optional<QString> clientName;
    // Its elements may be of any kind.
    std::optional<OpaqueJson> channels;
    QList<EmailRecipient> recipients;
    // The client's addresses the mail goes to that the user may not see.
    std::optional<qint64> hiddenRecipients;

    static EmailNotificationInfo fromJson(const nlohmann::ordered_json &json);
    bool operator==(const EmailNotificationInfo &) const = default;
};

// An e-mail built from a message template that the stage sends to the client.
struct SendEmailInfo {
    std::optional<bool> enabled;
    std::optional<QString> templateId;
    std::optional<QString> templateName;
    std::optional<QString> templateSlug;
    std::optional<QString> subject;
    std::optional<QString> recipient;
    std::optional<QString> recipientEmail;
    QList<EmailRecipient> recipients;
    // The client's addresses the mail goes to that the user may not see.
    std::optional<qint64> hiddenRecipients;

    static SendEmailInfo fromJson(const nlohmann::ordered_json &json);
    bool operator==(const SendEmailInfo &) const = default;
};

struct NotifyTeamRecipient {
    QString memberId;
    QString name;
    std::optional<QString> role;
    bool on = true;

    static NotifyTeamRecipient fromJson(const nlohmann::ordered_json &json);
    bool operator==(const NotifyTeamRecipient &) const = default;
};

struct NotifyTeamInfo {
    std::optional<bool> enabled;
    std::optional<QStringList> channels;
    std::optional<QString> message;
    QList<NotifyTeamRecipient> recipients;

    static NotifyTeamInfo fromJson(const nlohmann::ordered_json &json);
    bool operator==(const NotifyTeamInfo &) const = default;
};

struct ReviewRequestInfo {
    std::optional<bool> enabled;
    qint64 delayHours = 24;
    QList<EmailRecipient> recipients;

    static ReviewRequestInfo fromJson(const nlohmann::ordered_json &json);
    bool operator==(const ReviewRequestInfo &) const = default;
};

struct UpdateFieldInfo {
    std::optional<QString> field;
    std::optional<OpaqueJson> value;
    QString label;

    static UpdateFieldInfo fromJson(const nlohmann::ordered_json &json);
    bool operator==(const UpdateFieldInfo &) const = default;
};

struct SendContractInfo {
    std::optional<bool> enabled;
    std::optional<QString> contractTemplateId;
    std::optional<QString> contractTemplateName;
    std::optional<QString> emailTemplateSlug;
    QList<EmailRecipient> recipients;

    static SendContractInfo fromJson(const nlohmann::ordered_json &json);
    bool operator==(const SendContractInfo &) const = default;
};

struct TaskPreviewInfo {
    QString title = QStringLiteral("Untitled task");
    std::optional<QString> priority;
    std::optional<QString> dueDate;

    static TaskPreviewInfo fromJson(const nlohmann::ordered_json &json);
    bool operator==(const TaskPreviewInfo &) const = default;
};

struct DepositRequestInfo {
    double amount = 0;
    std::optional<QString> quoteNumber;
    bool notifyClient = true;
    std::optional<QString> clientEmail;

    static DepositRequestInfo fromJson(const nlohmann::ordered_json &json);
    bool operator==(const DepositRequestInfo &) const = default;
};

// The project's quote as far as the preview knows it.
struct QuoteInfo {
    bool hasQuote = false;
    std::optional<QString> quoteNumber;
    std::optional<double> quoteTotal;
    std::optional<QString> quoteStatus;

    static QuoteInfo fromJson(const nlohmann::ordered_json &json);
    bool operator==(const QuoteInfo &) const = default;
};

// What the target stage's automatic actions would do for one project. An action that is present
// is configured on the stage.
struct StageTransitionPreview {
    std::optional<EmailNotificationInfo> emailNotification;
    std::optional<SendEmailInfo> sendEmail;
    std::optional<NotifyTeamInfo> notifyTeam;
    QList<ActivityPreviewItem> scheduledActivities;
    std::optional<ReviewRequestInfo> reviewRequest;
    QList<UpdateFieldInfo> updateFields;
    std::optional<SendContractInfo> sendContract;
    QList<TaskPreviewInfo> tasks;
    std::optional<DepositRequestInfo> depositRequest;
    std::optional<QuoteInfo> quoteInfo;

    static StageTransitionPreview fromJson(const nlohmann::ordered_json &json);
    bool operator==(const StageTransitionPreview &) const = default;
};
