#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class AppLocalizations;
class MoveStageDialog;
class QWidget;
struct DropdownItem;
struct WorkflowEmailTemplateOption;

// The sections of the move dialog for the review request, the contract, the deposit, the tasks,
// the field update and the team notice. Each reads and changes the dialog's choices; the deposit
// and tasks sections are null unless the stage configures them.
QWidget *buildReviewSection(MoveStageDialog &dialog);
QWidget *buildSendContractSection(MoveStageDialog &dialog);
QWidget *buildDepositSection(MoveStageDialog &dialog);
QWidget *buildTasksSection(MoveStageDialog &dialog);
QWidget *buildUpdateFieldSection(MoveStageDialog &dialog);
QWidget *buildNotifyTeamSection(MoveStageDialog &dialog);

enum class EmailTemplateVariant { contract, stageChange };

/// The workflow e-mail templates a picker offers: those of the variant's trigger events, in
/// list order, the first of each slug only.
QList<WorkflowEmailTemplateOption> offeredEmailTemplates(
    const QList<WorkflowEmailTemplateOption> &templates, EmailTemplateVariant variant);

/// The template shown as chosen in the picker; none for "Use default".
struct ShownEmailTemplate {
    std::optional<QString> id;
    std::optional<QString> slug;
};

/// The e-mail template picker of a variant bound to a slug, followed by what `trailing` gives
/// for the template shown. Null when the variant shows nothing.
QWidget *emailTemplatePicker(MoveStageDialog &dialog, EmailTemplateVariant variant,
    const std::optional<QString> &boundSlug, std::function<void(std::optional<QString>)> setSlug,
    std::function<QList<QWidget *>(const ShownEmailTemplate &)> trailing);

/// The buttons that open the template pages over the dialog and fetch the list again afterwards.
QWidget *manageTemplatesButton(MoveStageDialog &dialog, const std::optional<QString> &templateId);
QWidget *manageContractTemplatesButton(
    MoveStageDialog &dialog, const std::optional<QString> &templateId);

/// The values a field of the ad-hoc field update offers; none for a free-text field.
std::optional<QList<DropdownItem>> updateFieldValueItems(
    const QString &field, const AppLocalizations &l10n);
