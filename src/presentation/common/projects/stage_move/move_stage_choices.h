#pragma once

#include "data/models/projects/activity_preview_item.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct StageTransitionPreview;

// What the user chose in the move dialog, starting from the stage's preview. The `has...` flags
// say which actions the stage itself configures.
struct MoveStageChoices {
    bool notifyClient = false;
    bool notifyTeam = false;
    bool autoSchedule = false;
    bool requestReview = false;
    bool updateField = false;
    bool sendContract = false;
    bool createTask = false;
    bool requestDeposit = false;

    // A client e-mail notification or a templated e-mail.
    bool hasClientNotification = false;
    bool hasEmailNotification = false;
    bool hasNotifyTeam = false;
    bool hasActivities = false;
    bool hasUpdateFields = false;
    bool hasReviewRequest = false;
    bool hasSendContract = false;
    bool hasTasks = false;
    bool hasDepositRequest = false;

    std::optional<QString> emailTemplateSlug;
    QStringList teamMemberIds;
    QStringList clientRecipientEmails;
    QStringList contractRecipientEmails;
    QStringList reviewRecipientEmails;
    QString updateFieldName = QStringLiteral("priority");
    // Never an empty text.
    std::optional<QString> updateFieldValue;
    std::optional<QString> contractTemplateId;
    std::optional<QString> contractEmailTemplateSlug;
    // Absent until the preview arrives or the user adds one.
    std::optional<QList<ActivityPreviewItem>> activities;

    std::optional<QString> initialSnapshot;
    QStringList initialTeamMemberIds;
};

// Takes the preview into the choices: every configured action on, its recipients preselected.
void applyPreview(
    MoveStageChoices &choices, const StageTransitionPreview &preview, const DateTime &now);

// The choices that saving as the stage's default would keep, as JSON text. Recipient addresses
// are not part of it.
QString persistableSnapshot(const MoveStageChoices &choices, const DateTime &now);
// Whether the choices differ from those taken from the preview in what a default keeps.
bool hasPersistableChanges(const MoveStageChoices &choices, const DateTime &now);

// The addresses that are not blank, untrimmed, in order.
QStringList nonBlankAddresses(const QStringList &addresses);
