#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// What the template forms send when they save a template or ask for its preview; each body's
// members in the order the backend documents them.

struct WorkflowEmailTemplateFields {
    QString name;
    QString subject;
    QString bodyHtml;
    QString triggerEvent;
    bool isActive = true;
    // Each sent only when given; an empty text is sent as it is.
    std::optional<QString> replyToMode;
    std::optional<QString> replyToEmail;

    [[nodiscard]] nlohmann::ordered_json toJson() const;
};

struct WorkflowEmailPreviewText {
    QString bodyHtml;
    QString subject;
    QString triggerEvent;

    [[nodiscard]] nlohmann::ordered_json toJson() const;
};

struct SmsTemplateFields {
    QString name;
    QString body;
    QString triggerEvent;
    bool isActive = true;

    [[nodiscard]] nlohmann::ordered_json toJson() const;
};

struct SmsPreviewText {
    QString body;
    QString triggerEvent;

    [[nodiscard]] nlohmann::ordered_json toJson() const;
};

/// A contract or install sign-off template.
struct DocumentTemplateFields {
    QString name;
    QString bodyHtml;
    bool isActive = true;

    [[nodiscard]] nlohmann::ordered_json toJson() const;
};

struct DocumentPreviewText {
    QString bodyHtml;

    [[nodiscard]] nlohmann::ordered_json toJson() const;
};

/// A workflow e-mail mailed by hand to one person.
struct CustomEmailRecipient {
    QString email;
    std::optional<QString> name;
    std::optional<QString> message;

    [[nodiscard]] nlohmann::ordered_json toJson() const;
};
