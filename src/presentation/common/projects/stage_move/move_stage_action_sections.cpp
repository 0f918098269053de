/*
 * Builds the sections of the move dialog in which the user switches a stage's actions on or off
 * and sets their details. Each section builder reads the dialog's current choices and preview,
 * makes an ActionSectionFrame and adds details only while its action is on. Input goes back the
 * other way: the callbacks change the shared MoveStageChoices through dialog.update() or
 * dialog.updateTyping(). They hold the dialog by reference, so the widgets must not outlive it.
 * Some builders return null when there is nothing to offer, and callers have to check for that.
 */
#include "presentation/common/projects/stage_move/move_stage_action_sections.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/json/json_io.h"
#include "core/utils/numbers/currency_formatter.h"
#include "data/models/identity/user_settings.h"
#include "data/models/messaging/workflow_email_template_option.h"
#include "data/models/projects/contract_template_option.h"
#include "data/models/projects/stage_transition_preview.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/project_types.h"
#include "l10n/texts/quickbooks_accounting.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/email/email_recipients_editor.h"
#include "presentation/common/projects/contract_provider.h"
#include "presentation/common/projects/kanban_stages_provider.h"
#include "presentation/common/projects/stage_move/action_section_frame.h"
#include "presentation/common/projects/stage_move/move_stage_dialog.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/team/team_member_multi_select.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"
#include "presentation/common/widgets/fields/dropdown_item.h"

#include "ui/buttons/icon_button.h"
#include "ui/progress/linear_progress.h"
#include "ui/text_field.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Stands in for a row of options while they load for the first time. No value is set because there
// is no measured progress to report.
QWidget *thinProgress()
{
    auto *bar = new ui::LinearProgress;
    bar->setValue(std::nullopt);
    bar->setObjectName(u"optionsLoading"_s);
    return bar;
}

QWidget *optionsRow(const QList<QWidget *> &widgets, const QString &objectName)
{
    auto *row = new QWidget;
    row->setObjectName(objectName);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    // Only the first widget stretches, and it has no alignment so that it fills its cell. The
    // buttons after it keep their own width and stay at the top, even when the first widget is
    // taller.
    for (qsizetype i = 0; i < widgets.size(); ++i)
        layout->addWidget(widgets.at(i), i == 0 ? 1 : 0, i == 0 ? Qt::Alignment() : Qt::AlignTop);
    return row;
}

// With a template id the button opens that template's form, otherwise the list. For a list at
// "/templates" and the id "7" the location is "/templates/form?id=7". The invalidate callback is
// handed to openPageOver() together with the location, and is copied into the click handler
// because it is needed long after this call returns.
QWidget *templateButton(MoveStageDialog &dialog, const QString &objectName, const QString &list,
    const std::optional<QString> &templateId, std::function<void()> invalidate)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    auto *button = new ui::IconButton(
        templateId ? u"edit"_s : u"settings"_s, ui::IconButton::Variant::Tonal);
    button->setObjectName(objectName);
    button->setToolTip(templateId ? texts::editTemplate(l10n) : texts::manageTemplates(l10n));
    const QString location = templateId ? list + u"/form?id="_s + *templateId : list;
    // Keeps the target readable on the widget itself, since the click handler holds its own copy
    // out of reach.
    button->setProperty("location", location);
    QObject::connect(button, &ui::IconButton::clicked, &dialog,
        [&dialog, location, invalidate] { dialog.openPageOver(location, invalidate); });
    return button;
}

// A missing value and an explicit JSON null both read as a dash, so a field that is to be cleared
// does not leave an empty space after its label.
QString jsonValueText(const std::optional<OpaqueJson> &value)
{
    if (!value || value->json().is_null())
        return u"—"_s;
    return jsonio::textForm(value->json());
}

// Returns a progress bar during the first load, null after an error, a hint with a button when the
// list is empty, and otherwise the dropdown. A reload that still has its earlier value keeps
// showing the dropdown rather than going back to the progress bar.
QWidget *contractTemplateRow(MoveStageDialog &dialog)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    const auto templates = dialog.contractTemplates();
    if (templates.isLoading() && !templates.hasValue())
        return thinProgress();
    if (templates.hasError() || !templates.hasValue())
        return nullptr;
    const QList<ContractTemplateOption> options = *templates.valueOrNull();
    if (options.isEmpty()) {
        auto *none = sectionText(texts::noContractTemplates(l10n), ui::theme().text.bodySmall,
            ui::theme().colors.onSurfaceVariant);
        QFont italic = none->font();
        italic.setItalic(true);
        none->setFont(italic);
        none->setObjectName(u"noContractTemplates"_s);
        return optionsRow({ none, manageContractTemplatesButton(dialog, std::nullopt) },
            u"contractTemplateRow"_s);
    }
    auto *dropdown = new AppDropdownField(l10n, texts::selectContractTemplate(l10n));
    dropdown->setObjectName(u"contractTemplateDropdown"_s);
    QList<DropdownItem> items;
    // Set only when the chosen id is among the options. If the chosen template is no longer
    // offered, the dropdown shows no selection and the button leads to the list instead of a form;
    // the stored choice is not touched here.
    std::optional<QString> shown;
    for (const ContractTemplateOption &option : options) {
        items.append(DropdownItem { option.id, option.name });
        if (dialog.choices().contractTemplateId == option.id)
            shown = option.id;
    }
    dropdown->setItems(items);
    dropdown->setValue(shown ? QVariant(*shown) : QVariant());
    // Installed after setValue(), so filling in the current choice cannot be written back as a
    // change.
    dropdown->setOnChanged([&dialog](const QVariant &value) {
        dialog.update([&](MoveStageChoices &c) { c.contractTemplateId = value.toString(); });
    });
    return optionsRow(
        { dropdown, manageContractTemplatesButton(dialog, shown) }, u"contractTemplateRow"_s);
}

// Stacks the contract template row over the email template row and leaves out whichever is null.
// While both lists load only the first shows a progress bar, because the email picker returns null
// for the contract variant at that point.
QWidget *buildContractConfig(MoveStageDialog &dialog)
{
    auto *config = new QWidget(&dialog);
    config->setObjectName(u"contractConfig"_s);
    auto *layout = new QVBoxLayout(config);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    if (QWidget *row = contractTemplateRow(dialog))
        layout->addWidget(row);
    QWidget *email = emailTemplatePicker(
        dialog, EmailTemplateVariant::contract, dialog.choices().contractEmailTemplateSlug,
        [&dialog](std::optional<QString> slug) {
            dialog.update([&](MoveStageChoices &c) { c.contractEmailTemplateSlug = slug; });
        },
        [&dialog](const ShownEmailTemplate &shown) {
            return QList<QWidget *> { manageTemplatesButton(dialog, shown.id) };
        });
    if (email) {
        // Replaces the general name given by the picker, so that this row can be told apart from
        // the picker's other uses.
        email->setObjectName(u"contractEmailRow"_s);
        layout->addWidget(email);
    }
    return config;
}

// Shared by the sections that send mail. The set function decides which list in the choices
// receives the edited addresses, so the editor itself need not know which action it serves. It is
// captured by copy because edits arrive after this function has returned.
EmailRecipientsEditor *recipientsEditor(MoveStageDialog &dialog, const QStringList &recipients,
    const QString &objectName, std::function<void(MoveStageChoices &, const QStringList &)> set)
{
    auto *editor = new EmailRecipientsEditor(
        recipients,
        [&dialog, set](const QStringList &changed) {
            dialog.update([&](MoveStageChoices &c) { set(c, changed); });
        },
        texts::emailRecipients(AppLocalizations::of(&dialog)), &dialog);
    editor->setObjectName(objectName);
    return editor;
}

// The chosen field decides the kind of input: a field with fixed values gets a dropdown, one for
// which updateFieldValueItems() returns nothing gets free text. With "status" it is a dropdown,
// with "notes" a text field.
QWidget *fieldValueInput(MoveStageDialog &dialog)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    const MoveStageChoices &choices = dialog.choices();
    const auto items = updateFieldValueItems(choices.updateFieldName, l10n);
    if (!items) {
        auto *text = new ui::TextField(texts::valueRequired(l10n));
        text->setObjectName(u"fieldValueText"_s);
        text->setText(choices.updateFieldValue.value_or(QString()));
        // Connected after setText(), so the initial text does not count as typing. Edits here go
        // through updateTyping(), while the dropdowns use update().
        QObject::connect(text, &ui::TextField::textChanged, &dialog, [&dialog](const QString &t) {
            dialog.updateTyping([&](MoveStageChoices &c) {
                // An emptied field is stored as no value rather than as an empty string, so
                // clearing the text returns the choice to its unset state.
                c.updateFieldValue = t.isEmpty() ? std::nullopt : std::optional<QString>(t);
            });
        });
        return text;
    }
    // Priority is the label for whatever is neither status nor source. A new field with fixed
    // values needs its own branch here, or it would be labelled as priority.
    QString label = texts::priority(l10n);
    if (choices.updateFieldName == u"status")
        label = texts::status(l10n);
    else if (choices.updateFieldName == u"source")
        label = texts::subscriptionSource(l10n);
    auto *dropdown = new AppDropdownField(l10n, label);
    dropdown->setObjectName(u"fieldValueDropdown"_s);
    dropdown->setItems(*items);
    // A stored value that is not among the items leaves the dropdown without a selection. For the
    // field "priority", "urgent" is selected, while "active" would not be found.
    const bool known = choices.updateFieldValue
        && std::any_of(items->cbegin(), items->cend(),
            [&](const DropdownItem &item) { return item.value == *choices.updateFieldValue; });
    dropdown->setValue(known ? QVariant(*choices.updateFieldValue) : QVariant());
    dropdown->setOnChanged([&dialog](const QVariant &value) {
        dialog.update([&](MoveStageChoices &c) { c.updateFieldValue = value.toString(); });
    });
    return dropdown;
}

// Lets the user pick one field and its value when the stage itself defines none. The names offered
// here must match those tested in updateFieldValueItems(); an unmatched name, as "notes" is, gets
// a text input.
QWidget *adHocFieldEditor(MoveStageDialog &dialog)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    auto *editor = new QWidget(&dialog);
    editor->setObjectName(u"adHocFieldEditor"_s);
    auto *layout = new QVBoxLayout(editor);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    auto *field = new AppDropdownField(l10n, texts::selectField(l10n));
    field->setObjectName(u"fieldNameDropdown"_s);
    field->setItems(
        { { u"priority"_s, texts::priority(l10n) }, { u"status"_s, texts::status(l10n) },
            { u"source"_s, texts::subscriptionSource(l10n) }, { u"notes"_s, texts::notes(l10n) } });
    field->setValue(dialog.choices().updateFieldName);
    field->setOnChanged([&dialog](const QVariant &value) {
        // Field and value change in one update, because a value belongs to its field: "urgent"
        // chosen for priority means nothing as a status. Keeping the old value would pair it with
        // the new field.
        dialog.update([&](MoveStageChoices &c) {
            c.updateFieldName = value.toString();
            c.updateFieldValue.reset();
        });
    });
    layout->addWidget(field);
    layout->addWidget(fieldValueInput(dialog));
    return editor;
}

// Uses the currency from the user's settings. When the settings have no value yet, or their
// currency is empty, the code falls back to USD; only the code changes then, the amount is not
// converted.
QString depositAmountText(MoveStageDialog &dialog, double amount)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    const auto settings = dialog.scope().read(userSettingsProvider).valueOrNull();
    const QString code = settings && !settings->currency.isEmpty() ? settings->currency : u"USD"_s;
    const LocaleCode locale { l10n.languageCode(), l10n.countryCode() };
    return CurrencyFormatter::formatWithCode(code, locale, amount);
}

} // namespace

// Keeps the templates whose trigger fits the variant, plus the custom ones, in the order received.
// For the contract variant, the slugs a (contract_sent), b (custom), c (stage_changed) and again a
// (custom) give a and b.
QList<WorkflowEmailTemplateOption> offeredEmailTemplates(
    const QList<WorkflowEmailTemplateOption> &templates, EmailTemplateVariant variant)
{
    const QString event
        = variant == EmailTemplateVariant::contract ? u"contract_sent"_s : u"stage_changed"_s;
    QList<WorkflowEmailTemplateOption> offered;
    QStringList slugs;
    for (const WorkflowEmailTemplateOption &option : templates) {
        if (option.triggerEvent != event && option.triggerEvent != u"custom")
            continue;
        // The picker uses the slug as the dropdown value, so two entries with the same slug could
        // not be told apart. The first one wins.
        if (slugs.contains(option.slug))
            continue;
        slugs.append(option.slug);
        offered.append(option);
    }
    return offered;
}

// Builds the row for choosing an email template. The trailing callback supplies the widgets after
// the dropdown and is told which template is really shown, so that an edit button can point at it.
// The result is null after an error, and for the contract variant also while loading for the first
// time or when no template fits; the stage change variant shows a progress bar or a default text
// in those two cases.
QWidget *emailTemplatePicker(MoveStageDialog &dialog, EmailTemplateVariant variant,
    const std::optional<QString> &boundSlug, std::function<void(std::optional<QString>)> setSlug,
    std::function<QList<QWidget *>(const ShownEmailTemplate &)> trailing)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    const auto templates = dialog.emailTemplates();
    if (templates.isLoading() && !templates.hasValue())
        return variant == EmailTemplateVariant::stageChange ? thinProgress() : nullptr;
    if (templates.hasError() || !templates.hasValue())
        return nullptr;
    const QList<WorkflowEmailTemplateOption> offered
        = offeredEmailTemplates(*templates.valueOrNull(), variant);
    const QColor muted = ui::theme().colors.onSurfaceVariant;
    if (offered.isEmpty()) {
        if (variant == EmailTemplateVariant::contract)
            return nullptr;
        auto *useDefault = sectionText(texts::useDefault(l10n), ui::theme().text.bodyMedium, muted);
        QFont italic = useDefault->font();
        italic.setItalic(true);
        useDefault->setFont(italic);
        useDefault->setObjectName(u"useDefaultText"_s);
        // Nothing is selected here, so the callback gets an empty ShownEmailTemplate, and a manage
        // button made from it leads to the list.
        return optionsRow(QList<QWidget *> { useDefault } + trailing({}), u"emailTemplateRow"_s);
    }
    ShownEmailTemplate shown;
    // The first entry carries an invalid QVariant, which stands for the default template. Its
    // colour is a function, so it is taken from the theme when asked for and not fixed at build
    // time.
    QList<DropdownItem> items { DropdownItem { QVariant(), texts::useDefault(l10n), {}, {}, {}, {},
        [] { return ui::theme().colors.onSurfaceVariant; } } };
    for (const WorkflowEmailTemplateOption &option : offered) {
        items.append(DropdownItem { option.slug, option.name });
        // An unset slug matches no option, and neither does one that is no longer offered. In both
        // cases the row shows the default entry, and the callback receives no id.
        if (boundSlug == option.slug && !shown.slug)
            shown = { option.id, option.slug };
    }
    auto *dropdown = new AppDropdownField(l10n, texts::emailTemplateOptional(l10n));
    dropdown->setObjectName(u"emailTemplateDropdown"_s);
    dropdown->setItems(items);
    dropdown->setValue(shown.slug ? QVariant(*shown.slug) : QVariant());
    dropdown->setOnChanged([setSlug](const QVariant &value) {
        // Turns the default entry's invalid value back into an unset slug. Calling toString() on
        // it directly would store an empty string, which is a set slug that names no template.
        setSlug(value.isValid() && !value.isNull() ? std::optional<QString>(value.toString())
                                                   : std::nullopt);
    });
    return optionsRow(QList<QWidget *> { dropdown } + trailing(shown), u"emailTemplateRow"_s);
}

// Kept: the template pages save where no change notice names what the stage's template
// options read, so the options are read again once the page opened over the dialog closes.
QWidget *manageTemplatesButton(MoveStageDialog &dialog, const std::optional<QString> &templateId)
{
    return templateButton(dialog, u"manageEmailTemplates"_s,
        locationOf(routeids::workflowEmailTemplates), templateId,
        [&dialog] { dialog.scope().invalidate(workflowEmailTemplatesProvider); });
}

// Kept: as above, for the contract templates.
QWidget *manageContractTemplatesButton(
    MoveStageDialog &dialog, const std::optional<QString> &templateId)
{
    return templateButton(dialog, u"manageContractTemplates"_s,
        locationOf(routeids::contractTemplateSettings), templateId,
        [&dialog] { dialog.scope().invalidate(contractTemplateOptionsProvider); });
}

// The first part of each item is the value stored in the choices and must not be translated; the
// second is the label the user reads. An empty optional is not an error: it tells
// fieldValueInput() to offer free text.
std::optional<QList<DropdownItem>> updateFieldValueItems(
    const QString &field, const AppLocalizations &l10n)
{
    if (field == u"priority") {
        return QList<DropdownItem> { { u"low"_s, texts::low(l10n) },
            { u"medium"_s, texts::projectPriorityMedium(l10n) }, { u"high"_s, texts::high(l10n) },
            { u"urgent"_s, texts::urgent(l10n) } };
    }
    if (field == u"status") {
        return QList<DropdownItem> { { u"active"_s, texts::orderStatusActive(l10n) },
            { u"on_hold"_s, texts::statusOnHold(l10n) },
            { u"completed"_s, texts::orderStatusCompleted(l10n) },
            { u"cancelled"_s, texts::statusCancelled(l10n) } };
    }
    if (field == u"source") {
        return QList<DropdownItem> { { u"website"_s, u"Website"_s },
            { u"referral"_s, texts::sourceReferral(l10n) },
            { u"walk_in"_s, texts::sourceWalkIn(l10n) }, { u"phone"_s, texts::phone(l10n) },
            { u"social_media"_s, texts::sourceSocialMedia(l10n) }, { u"google"_s, u"Google"_s },
            { u"crm"_s, u"CRM"_s }, { u"trade_show"_s, texts::sourceTradeShow(l10n) },
            { u"advertising"_s, texts::sourceAdvertising(l10n) },
            { u"other"_s, texts::accountTypeOther(l10n) } };
    }
    return std::nullopt;
}

// Always returns a frame, so the action can be switched on even when the stage has no review
// request of its own. The recipients then appear without the delay line.
QWidget *buildReviewSection(MoveStageDialog &dialog)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    const MoveStageChoices &choices = dialog.choices();
    auto *frame = new ActionSectionFrame(
        { u"reviewSection"_s, u"star_outline"_s, texts::requestReview(l10n),
            texts::requestReviewDescription(l10n), {}, choices.requestReview,
            [&dialog](
                bool on) { dialog.update([on](MoveStageChoices &c) { c.requestReview = on; }); } },
        &dialog);
    if (!choices.requestReview)
        return frame;
    const auto preview = dialog.preview();
    // The delay comes from the preview, which may still be loading or have failed. All three
    // conditions are needed, since the last one reads the preview's value.
    if (choices.hasReviewRequest && preview.hasValue() && preview.valueOrNull()->reviewRequest) {
        const qint64 hours = preview.valueOrNull()->reviewRequest->delayHours;
        auto *line = iconTextLine(u"schedule"_s, texts::reviewSentAfterHours(l10n, hours),
            ui::theme().colors.onSurfaceVariant, frame);
        line->setObjectName(u"reviewDelayLine"_s);
        frame->details()->addWidget(line);
    }
    frame->details()->addWidget(
        recipientsEditor(dialog, choices.reviewRecipientEmails, u"reviewRecipients"_s,
            [](MoveStageChoices &c, const QStringList &list) { c.reviewRecipientEmails = list; }));
    return frame;
}

QWidget *buildSendContractSection(MoveStageDialog &dialog)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    const MoveStageChoices &choices = dialog.choices();
    // A missing address is treated like an empty one. Both leave the note empty, and the frame
    // then adds no second line, which avoids a "sending to" label with nobody after it.
    const QString clientEmail = dialog.request().clientEmail.value_or(QString());
    auto *frame = new ActionSectionFrame(
        { u"contractSection"_s, u"description"_s, texts::sendContract(l10n),
            texts::contractTemplatesDescription(l10n),
            clientEmail.isEmpty() ? QString() : texts::sendingTo(l10n) + u": "_s + clientEmail,
            choices.sendContract,
            [&dialog](
                bool on) { dialog.update([on](MoveStageChoices &c) { c.sendContract = on; }); } },
        &dialog);
    if (!choices.sendContract)
        return frame;
    frame->details()->addWidget(buildContractConfig(dialog));
    frame->details()->addWidget(recipientsEditor(dialog, choices.contractRecipientEmails,
        u"contractRecipients"_s,
        [](MoveStageChoices &c, const QStringList &list) { c.contractRecipientEmails = list; }));
    return frame;
}

// Returns null when the stage has no deposit request, so the caller must test the result before
// adding it. The amount and the address are only displayed; the checkbox is the one thing to
// change.
QWidget *buildDepositSection(MoveStageDialog &dialog)
{
    const MoveStageChoices &choices = dialog.choices();
    if (!choices.hasDepositRequest)
        return nullptr;
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    auto *frame = new ActionSectionFrame(
        { u"depositSection"_s, u"payments"_s, texts::requestDepositAction(l10n),
            texts::requestDepositActionDescription(l10n), {}, choices.requestDeposit,
            [&dialog](
                bool on) { dialog.update([on](MoveStageChoices &c) { c.requestDeposit = on; }); } },
        &dialog);
    const auto preview = dialog.preview();
    // The frame stays usable without the preview: the checkbox works from the choices alone, and
    // only the lines below it need the loaded value.
    if (!choices.requestDeposit || !preview.hasValue() || !preview.valueOrNull()->depositRequest)
        return frame;
    const DepositRequestInfo &deposit = *preview.valueOrNull()->depositRequest;
    auto *amount = arrowLine(
        depositAmountText(dialog, deposit.amount) + u' ' + texts::depositDue(l10n), frame);
    amount->setObjectName(u"depositAmountLine"_s);
    frame->details()->addWidget(amount);
    // The address line promises an email, so it needs both the notify flag and an address. With
    // the flag set but no address, only the amount is shown.
    if (deposit.notifyClient && deposit.clientEmail) {
        auto *sent = arrowLine(texts::emailSentTo(l10n, *deposit.clientEmail), frame);
        sent->setObjectName(u"depositEmailLine"_s);
        frame->details()->addWidget(sent);
    }
    return frame;
}

// Returns null when the stage has no tasks. Otherwise one checkbox governs them together: the
// titles listed below are a preview and cannot be switched off one by one.
QWidget *buildTasksSection(MoveStageDialog &dialog)
{
    const MoveStageChoices &choices = dialog.choices();
    if (!choices.hasTasks)
        return nullptr;
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    auto *frame = new ActionSectionFrame(
        { u"tasksSection"_s, u"check_circle_outline"_s, texts::createTasks(l10n),
            texts::createTasksDescription(l10n), {}, choices.createTask,
            [&dialog](
                bool on) { dialog.update([on](MoveStageChoices &c) { c.createTask = on; }); } },
        &dialog);
    const auto preview = dialog.preview();
    if (!choices.createTask || !preview.hasValue())
        return frame;
    for (const TaskPreviewInfo &task : preview.valueOrNull()->tasks)
        frame->details()->addWidget(arrowLine(task.title, frame));
    return frame;
}

// Works in two ways. If the stage defines field updates, they are listed from the preview for
// reading only; if it defines none, the user gets an editor for a single field and value.
QWidget *buildUpdateFieldSection(MoveStageDialog &dialog)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    const MoveStageChoices &choices = dialog.choices();
    auto *frame = new ActionSectionFrame(
        { u"updateFieldSection"_s, u"edit_note"_s, texts::updateFields(l10n),
            texts::updateFieldsDescription(l10n), {}, choices.updateField,
            [&dialog](
                bool on) { dialog.update([on](MoveStageChoices &c) { c.updateField = on; }); } },
        &dialog);
    if (!choices.updateField)
        return frame;
    // Decided by the choices and not by the preview, so a preview that is missing or still loading
    // does not bring up the editor for a stage that has its own updates.
    if (!choices.hasUpdateFields) {
        frame->details()->addWidget(adHocFieldEditor(dialog));
        return frame;
    }
    const auto preview = dialog.preview();
    if (!preview.hasValue())
        return frame;
    for (const UpdateFieldInfo &field : preview.valueOrNull()->updateFields)
        frame->details()->addWidget(
            arrowLine(field.label + u": "_s + jsonValueText(field.value), frame));
    return frame;
}

// The member selection is kept in the choices and not in the widget. Switching the action off
// changes only its flag here, so the ids chosen before are handed to the selector when the section
// is built with the action on again.
QWidget *buildNotifyTeamSection(MoveStageDialog &dialog)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    const MoveStageChoices &choices = dialog.choices();
    auto *frame = new ActionSectionFrame(
        { u"notifyTeamSection"_s, u"groups"_s, texts::notifyTeam(l10n),
            texts::notifyTeamDescription(l10n), {}, choices.notifyTeam,
            [&dialog](
                bool on) { dialog.update([on](MoveStageChoices &c) { c.notifyTeam = on; }); } },
        &dialog);
    if (!choices.notifyTeam)
        return frame;
    // The selector gets the dialog's scope as well as the ids. Its callback passes the whole new
    // list, which replaces the stored one instead of being merged into it.
    auto *members = new TeamMemberMultiSelect(
        dialog.scope(), choices.teamMemberIds,
        [&dialog](const QStringList &ids) {
            dialog.update([&](MoveStageChoices &c) { c.teamMemberIds = ids; });
        },
        texts::recipients(l10n), texts::notifyTeamRecipientsHelperText(l10n), frame);
    members->setObjectName(u"teamRecipients"_s);
    frame->details()->addWidget(members);
    return frame;
}
