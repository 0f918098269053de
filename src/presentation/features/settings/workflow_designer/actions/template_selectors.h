#pragma once

#include <QString>

#include <nlohmann/json.hpp>

class ActionEditHost;
class QWidget;

/// Which e-mail template choice an editor shows: each offers the templates of its own trigger
/// events (and "custom") and writes its own key.
enum class EmailSelector { notifyClient, sendContract, requestReview, requestDeposit, sendEmail };

QWidget *emailTemplateSelector(ActionEditHost &host, const QString &type, EmailSelector which,
    const nlohmann::ordered_json &action);
QWidget *smsTemplateSelector(
    ActionEditHost &host, const QString &type, const nlohmann::ordered_json &action);
QWidget *contractTemplateSelector(
    ActionEditHost &host, const QString &type, const nlohmann::ordered_json &action);

/// Opens the first e-mail template with `slug` in its form, or the template list when no loaded
/// template has it; the templates are read again once the user comes back.
void openEmailTemplates(ActionEditHost &host, const QString &slug);
/// Opens the e-mail template form for a new template.
void openNewEmailTemplate(ActionEditHost &host);
/// Opens the contract template form, for `id` or for a new one when it is empty.
void openContractTemplate(ActionEditHost &host, const QString &id);
