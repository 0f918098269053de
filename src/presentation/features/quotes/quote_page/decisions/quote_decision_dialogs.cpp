/*
 * Puts the approve and reject questions to the user and hands back the typed text as a coroutine
 * result. askApproveComment and askRejectionReason each build a dialog and a text field, then pass
 * both to commentOf, which waits for the close and reads the field. An empty text means accepted
 * without a comment, while nullopt means not accepted, so callers must tell the two apart.
 */
#include "presentation/features/quotes/quote_page/decisions/quote_decision_dialogs.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/status/info_banner.h"

#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/text_area.h"

#include <QPlainTextEdit>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

/// Opens the dialog with its field focused and gives the field's text when it closed accepted.
QCoro::Task<std::optional<QString>> commentOf(ui::Dialog *dialog, ui::TextArea *field)
{
    // The accept callback reads the text from the live field, so nothing has to copy it while the
    // user types. answerOf is called first and awaited last, which leaves room to set the focus
    // while the answer is pending.
    auto answering = answerOf<std::optional<QString>>(
        dialog, whenAccepted([field](const ui::Dialog &) { return field->text(); }));
    field->textEdit()->setFocus();
    co_return co_await std::move(answering);
}

} // namespace

ui::TextArea *approvalCommentField(const AppLocalizations &l10n)
{
    auto *field = new ui::TextArea(texts::commentOptional(l10n), 3);
    field->setObjectName(u"approvalCommentField"_s);
    return field;
}

QCoro::Task<std::optional<QString>> askApproveComment(QWidget *context)
{
    // Without a context there is no window to parent the dialog to, so the call ends at once with
    // the same nullopt as a cancel.
    if (!context)
        co_return std::nullopt;
    const AppLocalizations l10n = pageTexts(context);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::approveQuote(l10n), context->window());
    dialog->setObjectName(u"approvalCommentDialog"_s);
    dialog->setMessage(texts::approveQuoteConfirmation(l10n));
    dialog->contentLayout()->addWidget(
        new InfoBanner({ .message = texts::approveQuoteExplanation(l10n),
            .title = texts::whatHappensNext(l10n),
            .type = InfoBannerType::info }));
    auto *field = approvalCommentField(l10n);
    dialog->contentLayout()->addWidget(field);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"approvalCommentCancel"_s);
    dialog
        ->addAction(
            texts::approveCommission(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"approvalCommentConfirm"_s);
    co_return co_await commentOf(dialog, field);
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
    // Unlike the confirm button in askApproveComment, this one is given no result code: its click
    // handler checks the reason first and calls accept() itself, so a blank reason cannot count as
    // accepted.
    ui::Button *reject
        = dialog->addAction(texts::reject(l10n), ui::Dialog::ActionRole::Destructive);
    reject->setObjectName(u"rejectQuoteConfirm"_s);
    QObject::connect(reject, &ui::Button::clicked, dialog, [dialog, field, l10n] {
        // Trimming serves the check alone: three spaces count as blank and show the error, while "
        // too dear " passes and comes back from commentOf with its spaces.
        if (field->text().trimmed().isEmpty()) {
            field->setErrorText(texts::rejectionReasonRequired(l10n));
            return;
        }
        dialog->accept();
    });
    co_return co_await commentOf(dialog, field);
}
