/*
 * Builds the dialogs for approving a quote, choosing whom to submit it to, and rejecting it, and
 * turns each into an awaitable answer. Each function sets up its dialog, opens it without
 * blocking, and leaves the waiting, reading and deletion to answerOf. An empty optional means
 * there is no answer: the user cancelled, the dialog was destroyed, or there was no context
 * widget. The fixed object names make the controls findable, and the approver choice is read back
 * through them.
 */
#include "presentation/features/crm/quote_page/quote_decision_dialogs.h"

#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/widgets/dialogs/dialog_closed.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/common/widgets/theme_text.h"
#include "presentation/common/widgets/user_avatar.h"

#include "ui/button.h"
#include "ui/dialog.h"
#include "ui/divider.h"
#include "ui/radio_button.h"
#include "ui/text_area.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

/// Waits for the dialog and gives the field's text when it closed accepted.
QCoro::Task<std::optional<QString>> answerOf(QPointer<ui::Dialog> dialog, ui::TextArea *field)
{
    auto closing = DialogClosed(dialog.data());
    co_await std::move(closing);
    // The dialog belongs to a window and can be destroyed with it during the wait. `field` sits
    // inside the dialog and would be gone too, so nothing may be read.
    if (!dialog)
        co_return std::nullopt;
    // Accepting with nothing typed gives an empty string, which callers must tell apart from the
    // empty optional of a cancelled dialog.
    const bool accepted = dialog->result() == QDialog::Accepted;
    const QString text = field->text();
    // Deletion waits for the event loop, so a caller resumed directly from here can still read the
    // dialog's other widgets. askApprovalRequest does so with its radio buttons.
    dialog->deleteLater();
    co_return accepted ? std::optional(text) : std::nullopt;
}

/// The optional comment of an approval step.
ui::TextArea *commentField(const AppLocalizations &l10n)
{
    auto *field = new ui::TextArea(texts::commentOptional(l10n), 3);
    field->setObjectName(u"approvalCommentField"_s);
    return field;
}

/// One choice of approver: its radio button named `name`, the title above the detail, and the
/// person's picture at the side when given.
QWidget *approverChoice(const QString &title, const QString &detail, QWidget *picture,
    const QString &name, QWidget *choices)
{
    // Has no parent yet; the row belongs to `choices` once the caller adds it to that widget's
    // layout.
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    auto *radio = new ui::RadioButton({}, choices);
    radio->setObjectName(name);
    line->addWidget(radio, 0, Qt::AlignTop);
    // Hides the `texts` namespace for the rest of the function, which is why the translated title
    // and detail come in as parameters.
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *heading = new QLabel(title);
    // Changes a copy of the label's own font, so its family and size are kept.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    texts->addWidget(heading);
    auto *below = new QLabel(detail);
    keepMutedText(below);
    texts->addWidget(below);
    // The stretch gives the spare width to the texts, which keeps the picture at the far side.
    line->addLayout(texts, 1);
    if (picture)
        line->addWidget(picture);
    return row;
}

} // namespace

QCoro::Task<std::optional<QString>> askApproveComment(QWidget *context)
{
    if (!context)
        co_return std::nullopt;
    const AppLocalizations l10n = pageTexts(context);
    // The window owns the dialog, and the QPointer becomes null if the window takes the dialog
    // down before answerOf deletes it.
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::approveQuote(l10n), context->window());
    dialog->setObjectName(u"approvalCommentDialog"_s);
    dialog->setMessage(texts::approveQuoteConfirmation(l10n));
    dialog->contentLayout()->addWidget(
        new InfoBanner({ .message = texts::approveQuoteExplanation(l10n),
            .title = texts::whatHappensNext(l10n),
            .type = InfoBannerType::info }));
    auto *field = commentField(l10n);
    dialog->contentLayout()->addWidget(field);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"approvalCommentCancel"_s);
    dialog
        ->addAction(
            texts::approveCommission(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"approvalCommentConfirm"_s);
    // Returns at once; the answer is awaited in answerOf. The focus is set after opening so the
    // user can type straight away.
    dialog->open();
    field->textEdit()->setFocus();
    co_return co_await answerOf(dialog, field);
}

// `approvers` is taken by value because it is read again after the dialog closes, when a caller's
// list might no longer exist.
QCoro::Task<std::optional<QuoteApprovalRequest>> askApprovalRequest(
    QWidget *context, QList<TeamMember> approvers)
{
    if (!context)
        co_return std::nullopt;
    const AppLocalizations l10n = pageTexts(context);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::submitForApproval(l10n), context->window());
    dialog->setObjectName(u"submitForApprovalDialog"_s);
    dialog->contentLayout()->addWidget(
        new InfoBanner({ .message = texts::submitForApprovalExplanation(l10n),
            .title = texts::whatHappensNext(l10n),
            .type = InfoBannerType::info }));
    auto *choose = new QLabel(texts::selectApproverDescription(l10n));
    choose->setWordWrap(true);
    dialog->contentLayout()->addWidget(choose);
    // The first choice stands for everyone.
    auto *choices = new QWidget;
    auto *list = new QVBoxLayout(choices);
    list->setContentsMargins(0, 0, 0, 0);
    list->addWidget(approverChoice(texts::allApprovers(l10n), texts::allApproversDescription(l10n),
        nullptr, u"approverChoice_all"_s, choices));
    // Each member's `user` must be set, since its name and e-mail are read without a check; only
    // the avatar may be missing. The user id goes into the button's name and is matched again
    // after the answer.
    for (const TeamMember &approver : approvers)
        list->addWidget(approverChoice(approver.user->name, approver.user->email,
            UserAvatar::small(approver.user->avatar.value_or(QString()), approver.user->name),
            u"approverChoice_"_s + approver.userId, choices));
    // Each radio button stands in a row of its own, so a group makes them exclusive.
    auto *group = new QButtonGroup(choices);
    // The search goes down through the rows, so it finds the nested buttons. It has to run after
    // all the rows were added, or the later ones would stay outside the group.
    for (auto *choice : choices->findChildren<ui::RadioButton *>())
        group->addButton(choice);
    // Starts with everyone selected. The group is exclusive, so picking a person clears this
    // choice, and one button stays checked throughout.
    choices->findChild<ui::RadioButton *>(u"approverChoice_all"_s)->setChecked(true);
    dialog->contentLayout()->addWidget(choices);
    dialog->contentLayout()->addWidget(new ui::Divider);
    auto *field = commentField(l10n);
    dialog->contentLayout()->addWidget(field);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"submitForApprovalCancel"_s);
    dialog->addAction(texts::submit(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"submitForApprovalConfirm"_s);
    dialog->open();
    // Guards the radio buttons over the wait, as they are read after answerOf has scheduled the
    // dialog's deletion.
    const QPointer<QWidget> chosen(choices);
    const std::optional<QString> comment = co_await answerOf(dialog, field);
    if (!comment || !chosen)
        co_return std::nullopt;
    QuoteApprovalRequest request { .comment = *comment };
    // Finds the checked person by button name. With approvers "a" and "b" and the second one
    // checked, approverId becomes "b". With everyone checked, no person's button matches and
    // approverId stays empty, which means all of them.
    for (const TeamMember &approver : approvers) {
        auto *choice = chosen->findChild<ui::RadioButton *>(u"approverChoice_"_s + approver.userId);
        if (choice && choice->isChecked())
            request.approverId = approver.userId;
    }
    co_return request;
}

QCoro::Task<std::optional<QString>> askRejectionReason(QWidget *context)
{
    if (!context)
        co_return std::nullopt;
    const AppLocalizations l10n = pageTexts(context);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::rejectQuote(l10n), context->window());
    dialog->setObjectName(u"rejectQuoteDialog"_s);
    dialog->setMessage(texts::rejectQuoteConfirmation(l10n));
    dialog->contentLayout()->addWidget(
        new InfoBanner({ .message = texts::rejectQuoteExplanation(l10n),
            .title = texts::whatHappensNext(l10n),
            .type = InfoBannerType::warning }));
    auto *field = new ui::TextArea(texts::rejectionReason(l10n), 3);
    field->setObjectName(u"rejectionReasonField"_s);
    dialog->contentLayout()->addWidget(field);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"rejectQuoteCancel"_s);
    // Added without a result code, unlike the other buttons, because the handler below decides
    // whether the dialog may close.
    ui::Button *reject
        = dialog->addAction(texts::reject(l10n), ui::Dialog::ActionRole::Destructive);
    reject->setObjectName(u"rejectQuoteConfirm"_s);
    // The dialog is the context of the connection, so the handler is dropped with it and cannot
    // run on a deleted field.
    QObject::connect(reject, &ui::Button::clicked, dialog, [dialog, field, l10n] {
        // Trimming serves only this check. Three spaces are refused and the dialog stays open,
        // while " too expensive " is accepted and returned with its spaces.
        if (field->text().trimmed().isEmpty()) {
            field->setErrorText(texts::rejectionReasonRequired(l10n));
            return;
        }
        dialog->accept();
    });
    dialog->open();
    field->textEdit()->setFocus();
    // Accepted is reached only through the handler above, so a returned reason is not blank.
    co_return co_await answerOf(dialog, field);
}
