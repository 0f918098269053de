/*
 * Builds the section of the stage move dialog that tells the client about the move by email. With
 * the switch on, its body depends on the choices: details of the mail the stage already sends,
 * taken from the preview, or a template picker when the stage has no client notification, with a
 * recipients editor where an email is involved. The widgets keep no state of their own choices:
 * changes go through the dialog's update(), which builds the section again. The two public helpers
 * work out the address line and the quote warning from the preview alone, apart from the client
 * address passed in as a fallback.
 */
#include "presentation/common/projects/stage_move/move_stage_email_section.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/fixed_colors.h"
#include "data/models/projects/stage_transition_preview.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/email/email_recipients_editor.h"
#include "presentation/common/notifications/notification_preview_dialog.h"
#include "presentation/common/projects/stage_move/action_section_frame.h"
#include "presentation/common/projects/stage_move/move_stage_action_sections.h"
#include "presentation/common/projects/stage_move/move_stage_dialog.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "ui/flow_layout.h"

#include "ui/buttons/button.h"
#include "ui/buttons/icon_button.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb kNoClientEmailAmber = fixedcolors::kAmber700;
constexpr QRgb kMissingQuoteTint = fixedcolors::kAmber500;

void openNotificationPreview(
    MoveStageDialog &dialog, std::optional<QString> templateId, std::optional<QString> templateSlug)
{
    const MoveStageRequest &request = dialog.request();
    // The preview is a modal dialog on top of the stage dialog; exec() returns when it is closed,
    // and the choices are not changed by it.
    NotificationPreviewDialog preview(dialog.scope(),
        { u"notify_client"_s, request.projectId, request.stage.id, std::move(templateId),
            std::move(templateSlug) },
        &dialog);
    preview.exec();
}

QWidget *emailPreviewButton(MoveStageDialog &dialog, const std::optional<QString> &templateId,
    const std::optional<QString> &templateSlug)
{
    auto *button = new ui::IconButton(u"visibility"_s, ui::IconButton::Variant::Tonal);
    button->setObjectName(u"emailPreviewButton"_s);
    button->setToolTip(texts::previewNotification(AppLocalizations::of(&dialog)));
    // The id and slug are captured by value because the references may be gone by the time of the
    // click. The dialog is captured by reference and is also the connection's context, so the
    // connection ends with it.
    QObject::connect(
        button, &ui::IconButton::clicked, &dialog, [&dialog, templateId, templateSlug] {
            openNotificationPreview(dialog, templateId, templateSlug);
        });
    return button;
}

QWidget *sendingToLines(const QString &address, const AppLocalizations &l10n)
{
    const ui::Theme &theme = ui::theme();
    auto *box = new QWidget;
    box->setObjectName(u"emailTarget"_s);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xxs);
    layout->addWidget(iconTextLine(
        u"mail_outline"_s, texts::emailWillBeSentTo(l10n), theme.colors.onSurfaceVariant, box));
    auto *target
        = sectionText(address, theme.text.bodyMedium.withWeight(600), theme.colors.onSurface, box);
    target->setObjectName(u"emailTargetAddress"_s);
    layout->addWidget(target);
    return box;
}

QWidget *adHocEmailConfig(MoveStageDialog &dialog)
{
    auto *config = new QWidget(&dialog);
    config->setObjectName(u"adHocEmailConfig"_s);
    auto *layout = new QVBoxLayout(config);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    // A missing address and an empty one are treated alike: the "sending to" lines are left out,
    // and the picker below is still offered.
    const QString clientEmail = dialog.request().clientEmail.value_or(QString());
    if (!clientEmail.isEmpty())
        layout->addWidget(sendingToLines(clientEmail, AppLocalizations::of(&dialog)));
    QWidget *picker = emailTemplatePicker(
        dialog, EmailTemplateVariant::stageChange, dialog.choices().emailTemplateSlug,
        [&dialog](std::optional<QString> slug) {
            // update() runs the change before it returns, so capturing the slug by reference is
            // enough. The rebuild that follows shows the picker with the new template.
            dialog.update([&](MoveStageChoices &c) { c.emailTemplateSlug = slug; });
        },
        [&dialog](const ShownEmailTemplate &shown) {
            // The buttons are made for the template that is shown, so preview and management act
            // on that one.
            return QList<QWidget *> { emailPreviewButton(dialog, shown.id, shown.slug),
                manageTemplatesButton(dialog, shown.id) };
        });
    // The picker may be null, in which case the box holds no more than the address lines.
    if (picker)
        layout->addWidget(picker);
    return config;
}

QWidget *missingQuoteAlert(MoveStageDialog &dialog)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    const QColor tint = QColor::fromRgba(kMissingQuoteTint);
    // Text, icon and button share a foreground derived from the tint, so they change together with
    // it.
    const QColor foreground = GlassAlert::foreground(tint);
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.xs + ui::theme().spacing.xxs);
    layout->addWidget(
        iconTextLine(u"warning"_s, texts::noQuoteYetWarning(l10n), foreground, content));
    auto *generate = new ui::Button(texts::generateQuote(l10n), ui::Button::Variant::Text);
    generate->setObjectName(u"generateQuote"_s);
    generate->setIconName(u"receipt_long"_s);
    generate->setContentColor(foreground);
    const QString location
        = locationOf(routeids::quoteCreate) + u"?projectId="_s + dialog.request().projectId;
    // Creating a quote leaves the dialog without an answer: the project is not moved, and the user
    // starts the move again after the quote exists.
    QObject::connect(generate, &ui::Button::clicked, &dialog,
        [&dialog, location] { dialog.closeAndOpen(location); });
    layout->addWidget(generate, 0, Qt::AlignLeft);
    auto *alert = new GlassAlert(content, tint);
    alert->setObjectName(u"missingQuoteAlert"_s);
    return alert;
}

QWidget *emailDetails(MoveStageDialog &dialog, const StageTransitionPreview &preview)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    const ui::Theme &theme = ui::theme();
    auto *details = new QWidget(&dialog);
    details->setObjectName(u"emailDetails"_s);
    auto *layout = new QVBoxLayout(details);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(ui::theme().spacing.sm);
    const QString target = emailTargetAddress(preview, dialog.request().clientEmail);
    // The client's addresses a user who may not see clients is not shown: the mail still goes.
    const qint64 hidden = preview.emailNotification
        ? preview.emailNotification->hiddenRecipients.value_or(0)
        : (preview.sendEmail ? preview.sendEmail->hiddenRecipients.value_or(0) : 0);
    const QString clientName = preview.emailNotification
        ? preview.emailNotification->clientName.value_or(QString())
        : QString();
    // Three cases in order: a known address is shown; without one, hidden recipients are covered
    // by the client's name, or by the general word for a client if the name is missing; with
    // neither, the warning about a missing address appears.
    if (!target.isEmpty()) {
        layout->addWidget(sendingToLines(target, l10n));
    } else if (hidden > 0) {
        layout->addWidget(
            sendingToLines(clientName.isEmpty() ? texts::client(l10n) : clientName, l10n));
    } else {
        auto *missing = iconTextLine(u"warning"_s, texts::noClientEmail(l10n),
            QColor::fromRgba(kNoClientEmailAmber), details);
        missing->setObjectName(u"noClientEmail"_s);
        layout->addWidget(missing);
    }
    const QString subject
        = preview.sendEmail ? preview.sendEmail->subject.value_or(QString()) : QString();
    if (!subject.isEmpty()) {
        auto *line = sectionText(texts::emailSubject(l10n) + u": "_s + subject,
            theme.text.bodySmall, theme.colors.onSurfaceVariant, details);
        line->setObjectName(u"emailSubjectLine"_s);
        QFont italic = line->font();
        italic.setItalic(true);
        line->setFont(italic);
        // Leaves room for two lines: a line spacing of 16 gives 34. It is worked out after the
        // italic font is set, so that it measures the font in use.
        line->setMaximumHeight(line->fontMetrics().lineSpacing() * 2 + 2);
        layout->addWidget(line);
    }
    if (warnsOfMissingQuote(preview))
        layout->addWidget(missingQuoteAlert(dialog));
    // The buttons wrap on a narrow dialog rather than widen it.
    auto *buttonRow = new QWidget(details);
    auto *buttons = new ui::FlowLayout(buttonRow, 8);
    buttons->setContentsMargins(0, 0, 0, 0);
    auto *previewButton
        = new ui::Button(texts::previewNotification(l10n), ui::Button::Variant::Outlined);
    previewButton->setObjectName(u"previewNotification"_s);
    previewButton->setIconName(u"visibility"_s);
    // No template is named here, unlike in the ad hoc box, where the preview is opened for the
    // template picked there.
    QObject::connect(previewButton, &ui::Button::clicked, &dialog,
        [&dialog] { openNotificationPreview(dialog, std::nullopt, std::nullopt); });
    buttons->addWidget(previewButton);
    if (preview.sendEmail && preview.sendEmail->templateId) {
        auto *edit = new ui::Button(texts::editTemplate(l10n), ui::Button::Variant::Outlined);
        edit->setObjectName(u"editEmailTemplate"_s);
        edit->setIconName(u"edit"_s);
        const QString location = locationOf(routeids::workflowEmailTemplateForm) + u"?id="_s
            + *preview.sendEmail->templateId;
        // The dialog comes back with its choices intact after the template page closes; the empty
        // function means that nothing more is done then.
        QObject::connect(edit, &ui::Button::clicked, &dialog,
            [&dialog, location] { dialog.openPageOver(location, [] {}); });
        buttons->addWidget(edit);
    }
    layout->addWidget(buttonRow);
    return details;
}

} // namespace

QString emailTargetAddress(
    const StageTransitionPreview &preview, const std::optional<QString> &clientEmail)
{
    // The notification's address is final as soon as it is set, even when it is empty. An empty
    // result sends emailDetails() on to its hidden recipients or missing address case.
    if (preview.emailNotification && preview.emailNotification->clientEmail)
        return *preview.emailNotification->clientEmail;
    // A mail the stage sends to members goes to each of them, and to no client.
    if (!preview.emailNotification && preview.sendEmail && preview.sendEmail->recipient
        && *preview.sendEmail->recipient != u"client") {
        // Of three recipients with the first and third switched on, the result is those two
        // addresses joined by ", ". With none switched on it is empty, and the client's address is
        // not used instead, since this mail does not go to the client.
        QStringList members;
        for (const EmailRecipient &recipient : preview.sendEmail->recipients) {
            if (recipient.on)
                members.append(recipient.email);
        }
        return members.join(u", "_s);
    }
    // What remains is a mail for the client: the address in the stage's mail comes first, then the
    // one the caller passed in, and an empty string if there is neither.
    if (preview.sendEmail && preview.sendEmail->recipientEmail)
        return *preview.sendEmail->recipientEmail;
    return clientEmail.value_or(QString());
}

bool warnsOfMissingQuote(const StageTransitionPreview &preview)
{
    const bool hasQuote = preview.quoteInfo && preview.quoteInfo->hasQuote;
    const QString subject
        = preview.sendEmail ? preview.sendEmail->subject.value_or(QString()) : QString();
    // The warning appears when the subject promises a quote that is not there. "Quote #12 is
    // ready" without a quote gives true; with a quote, or with the subject "Your quote", it gives
    // false, as the match is case sensitive. Missing quote information counts as no quote.
    return !hasQuote && subject.contains(u"Quote #"_s);
}

QWidget *buildEmailSection(MoveStageDialog &dialog)
{
    const AppLocalizations l10n = AppLocalizations::of(&dialog);
    const MoveStageChoices &choices = dialog.choices();
    auto *frame = new ActionSectionFrame(
        { u"emailSection"_s, u"mail_outline"_s, texts::notifyClient(l10n),
            texts::notifyClientDescription(l10n), {}, choices.notifyClient,
            [&dialog](
                bool on) { dialog.update([on](MoveStageChoices &c) { c.notifyClient = on; }); } },
        &dialog);
    // Switched off, the section is just its frame with the switch. The template and recipients
    // stay in the choices and are back when it is switched on again.
    if (!choices.notifyClient)
        return frame;
    if (choices.hasClientNotification) {
        const auto preview = dialog.preview();
        // While the preview has no value, or has an error, the details stay empty; the dialog
        // rebuilds on each preview report, which fills them in once it arrives.
        if (preview.hasValue() && !preview.hasError())
            frame->details()->addWidget(emailDetails(dialog, *preview.valueOrNull()));
    } else {
        frame->details()->addWidget(adHocEmailConfig(dialog));
    }
    // The recipients editor is left out in one case: the stage notifies the client but not by
    // email. A stage with no client notification gets it together with the template picker above.
    if (choices.hasEmailNotification || !choices.hasClientNotification) {
        auto *editor = new EmailRecipientsEditor(
            choices.clientRecipientEmails,
            [&dialog](const QStringList &list) {
                // The whole list replaces the old one on each change, and the rebuild creates a
                // new editor from it.
                dialog.update([&](MoveStageChoices &c) { c.clientRecipientEmails = list; });
            },
            texts::emailRecipients(l10n), frame);
        editor->setObjectName(u"clientRecipients"_s);
        frame->details()->addWidget(editor);
    }
    return frame;
}
