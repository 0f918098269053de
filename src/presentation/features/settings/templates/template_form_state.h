#pragma once

#include "data/models/messaging/sms_template.h"
#include "data/models/messaging/workflow_email_template.h"

#include <QString>

#include <optional>

/// What the text-message template page holds while it is open.
struct SmsTemplateFormState {
    QString name;
    QString body;
    QString triggerEvent = QStringLiteral("stage_changed");
    bool isActive = true;
    bool isLoading = false;
    bool isSaving = false;
    bool isSystem = false;
    std::optional<SmsTemplate> loaded;

    /// The page as it opens: loading when it edits a template.
    [[nodiscard]] static SmsTemplateFormState opening(const std::optional<QString> &id);
    /// The template read for the page put into its fields.
    [[nodiscard]] SmsTemplateFormState withLoaded(const SmsTemplate &found) const;
    /// Whether a save changes the template of `id` rather than making a new one: only one that
    /// was read.
    [[nodiscard]] bool updates(const std::optional<QString> &id) const;
};

/// What the workflow e-mail page holds besides the shared HTML form.
struct WorkflowEmailTemplateFormState {
    QString subject;
    QString replyToEmail;
    QString triggerEvent = QStringLiteral("stage_changed");
    bool isSystem = false;
    /// None: the company's rule; else "company", "custom" or "sender".
    std::optional<QString> replyToMode;
    /// The company's e-mail frame the live preview is drawn in, once read.
    std::optional<QString> emailWrapper;

    /// The template read for the page put into its fields; no reply-to address is an empty one.
    [[nodiscard]] WorkflowEmailTemplateFormState withLoaded(
        const WorkflowEmailTemplate &found) const;
};
