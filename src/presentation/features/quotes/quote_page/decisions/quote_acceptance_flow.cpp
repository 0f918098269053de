/*
 * Takes a quote through its acceptance, or back out of it, as a chain of awaited dialogs and
 * backend calls. Accepting reads the stage the project would move to, asks for a comment, asks
 * about that move's automations when there is a stage, and sends the acceptance; as long as the
 * reply is a conflict, it is sent again with the terms for superseding. Success then leads to the
 * order, opened or offered. Cancelling needs one dialog and one call. The page can go away during
 * a wait, so a QPointer to it is checked before a later step shows anything on it.
 */
#include "presentation/features/quotes/quote_page/decisions/quote_acceptance_flow.h"

#include "core/errors/app_exception.h"
#include "core/errors/error_messages.h"
#include "core/utils/debug_log.h"
#include "core/utils/provider_future.h"
#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_deposit_rules.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/order_screens_quote_link.h"
#include "l10n/texts/quote_approval_sending_lines.h"
#include "l10n/texts/quote_form_list_stage_move.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/stage_move/move_stage_dialog.h"
#include "presentation/common/projects/stage_move/stage_move_notice.h"
#include "presentation/common/quotes/pricing_settings_provider.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/common/session/signed_in_right.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/common/widgets/status/loading_overlay.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"
#include "presentation/features/quotes/quote_page/decisions/quote_supersede_dialog.h"
#include "presentation/features/quotes/quote_page/decisions/quote_supersede_terms.h"

#include "state/container.h"
#include "ui/buttons/button.h"
#include "ui/dialog.h"
#include "ui/text_area.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

/// Asks for the text of `field` under the dialog; none when it closed otherwise.
QCoro::Task<std::optional<QString>> askWithComment(QPointer<ui::Dialog> dialog, ui::TextArea *field)
{
    // Kept in a variable instead of awaited at once: an await here would reach the focus call only
    // after the dialog had closed.
    auto answering = answerOf<std::optional<QString>>(
        dialog.data(), whenAccepted([field](const QDialog &) { return field->text(); }));
    field->textEdit()->setFocus();
    co_return co_await std::move(answering);
}

// Confirming with an empty field gives an empty string, while dismissing gives nullopt. The caller
// relies on the difference: it sends the first as an acceptance without notes and stops on the
// second.
QCoro::Task<std::optional<QString>> askAcceptanceComment(QWidget *page, QString explanation)
{
    const AppLocalizations l10n = pageTexts(page);
    QPointer<ui::Dialog> dialog
        = new ui::Dialog(texts::quoteApprovedInternallyLabel(l10n), page->window());
    dialog->setObjectName(u"markAcceptedDialog"_s);
    dialog->setMessage(texts::quoteApprovedInternallyTrigger(l10n));
    dialog->contentLayout()->addWidget(new InfoBanner({ .message = explanation,
        .title = texts::whatHappensNext(l10n),
        .type = InfoBannerType::info }));
    auto *field = new ui::TextArea(texts::commentOptional(l10n), 3);
    field->setObjectName(u"markAcceptedComment"_s);
    dialog->contentLayout()->addWidget(field);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"markAcceptedCancel"_s);
    dialog->addAction(texts::confirm(l10n), ui::Dialog::ActionRole::Primary, QDialog::Accepted)
        ->setObjectName(u"markAcceptedConfirm"_s);
    co_return co_await askWithComment(dialog, field);
}

/// The automations of the move the acceptance makes; none when the dialog is dismissed. The
/// dialog is awaited, not run in a loop of its own, so that its preview can load meanwhile.
QCoro::Task<std::optional<StageAutomationOptions>> askStageAutomations(
    QWidget *page, state::Scope &scope, MoveStageRequest request)
{
    // Shared with the dialog's callback, which fills it on confirmation. Closing the dialog in
    // another way leaves it empty, and that is how a dismissal reaches the caller.
    auto answer = std::make_shared<std::optional<StageAutomationOptions>>();
    // The callback needs the dialog it is passed to, which does not exist until the constructor
    // returns, so it gets a holder that is filled afterwards. The holder has only a QPointer, so
    // the callback does not own the dialog.
    auto holder = std::make_shared<QPointer<MoveStageDialog>>();
    *holder = new MoveStageDialog(
        scope, std::move(request),
        [answer, holder](const StageAutomationOptions &options) {
            *answer = options;
            if (*holder)
                (*holder)->accept();
        },
        page);
    const QPointer<MoveStageDialog> dialog = *holder;
    dialog->open();
    auto closing = DialogClosed(dialog.data());
    co_await std::move(closing);
    // The dialog is a child of the page and may have gone with it during the wait. Otherwise
    // deleteLater leaves the deletion to the event loop, so no closing handler still on the stack
    // loses its object.
    if (dialog)
        dialog->deleteLater();
    co_return *answer;
}

/// The acceptance with the switched-off automations skipped.
QuoteAcceptance acceptanceWith(
    const std::optional<QString> &notes, const std::optional<StageAutomationOptions> &options)
{
    // Without options, which is the case when the rule names no stage, the skip flags keep the
    // defaults of QuoteAcceptance.
    QuoteAcceptance acceptance;
    acceptance.notes = notes;
    if (!options)
        return acceptance;
    // The dialog says what should run and the request says what to leave out, so each flag is
    // negated: notifyClient == false becomes skipClientNotification == true.
    acceptance.skipClientNotification = !options->notifyClient;
    acceptance.skipNotifyTeam = !options->notifyTeam;
    acceptance.skipAutoScheduling = !options->autoSchedule;
    acceptance.skipReviewRequest = !options->requestReview;
    acceptance.skipUpdateField = !options->updateField;
    acceptance.skipSendContract = !options->sendContract;
    acceptance.skipCreateTask = !options->createTask;
    acceptance.skipRequestDeposit = !options->requestDeposit;
    // A list that is present but empty is still set, as an empty array; only an absent list leaves
    // the field untouched.
    if (options->activityOverrides) {
        nlohmann::ordered_json overrides = nlohmann::ordered_json::array();
        for (const OpaqueJson &activity : *options->activityOverrides)
            overrides.push_back(activity.json());
        acceptance.activityOverrides = overrides;
    }
    return acceptance;
}

/// Accepts; on a conflict with the project's accepted quote, the payment it reported.
struct AcceptOutcome {
    // At most one of the two fields is set. The caller goes on to the success notice when both are
    // empty.
    std::exception_ptr failure;
    std::optional<SupersedePayment> conflict;
};

// Turns thrown errors into a value, so that the caller closes its overlay on one path whatever the
// result and can loop on a conflict.
QCoro::Task<AcceptOutcome> accept(state::Scope &scope, QString quoteId, QuoteAcceptance acceptance)
{
    AcceptOutcome outcome;
    try {
        co_await scope.notifier(quotesProvider)->markQuoteAsAccepted(quoteId, acceptance);
    } catch (const AppException &error) {
        // Only status 409 becomes a conflict that can be answered with supersede terms. Another
        // status, such as 404, is kept as a failure to show.
        if (error.statusCode() == 409)
            outcome.conflict = supersedePaymentFrom(error.existingPayment());
        else
            outcome.failure = std::current_exception();
    } catch (...) {
        // Has to be taken inside the handler, where the exception is still current; the pointer
        // then keeps it alive for the caller to display.
        outcome.failure = std::current_exception();
    }
    co_return outcome;
}

/// After the acceptance: the order the backend made opens, else the user is asked whether to
/// make one, unless the company waits for the deposit the quote still awaits.
QCoro::Task<void> offerOrderAfterAcceptance(QPointer<QWidget> page, state::Scope &scope,
    Quote before, OpenOrder openOrder, std::function<void()> createOrder)
{
    // Settings that are not loaded, or loaded without a value, count as no deposit rule, and the
    // flow goes on to the order.
    const auto settings = scope.read(pricingSettingsProvider).valueOrNull();
    if (settings && *settings && (*settings)->enforceDepositBeforeOrder
        && isAwaitingDepositPayment(before))
        co_return;
    try {
        // The caller invalidated this provider just before, so the read brings the quote as it
        // stands after the acceptance, with an order the backend may have made.
        auto detail = quoteDetailProvider(before.id);
        const Quote fresh = co_await readProviderFuture(scope, detail);
        // An existing order ends the flow even when the page is gone or no opener was given, so a
        // second order is not offered. With several orders, the first in the list opens.
        if (!fresh.orders.isEmpty()) {
            if (page && openOrder)
                openOrder(fresh.orders.first().id);
            co_return;
        }
    } catch (...) {
        // Without the fresh quote the question is asked.
        debugLog(u"Could not read the accepted quote for its order"_s);
    }
    if (!page)
        co_return;
    const AppLocalizations l10n = pageTexts(page);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::createOrder(l10n);
    options.cancelLabel = texts::later(l10n);
    // Comparing the optional with true below makes an empty answer count as a refusal, just like
    // false.
    const std::optional<bool> yes = co_await ConfirmationDialog::ask(
        page, texts::createOrder(l10n), texts::createOrderConfirmation(l10n), options);
    if (page && yes == true && createOrder)
        createOrder();
}

} // namespace

// The scope is held by reference across every wait, so it must outlive the whole flow, unlike the
// page.
QCoro::Task<void> markQuoteAcceptedFromPage(QWidget *page, state::Scope &scope, Quote quote,
    OpenOrder openOrder, std::function<void()> createOrder)
{
    const QPointer<QWidget> alive(page);
    // Read before the first dialog because its explanation depends on the stage. Without a stage
    // the automations dialog is skipped.
    const std::optional<KanbanStage> target = co_await readRuleTargetStage(
        scope, { kQuoteAcceptedInternallyRule.toString() }, quote.project);
    if (!alive)
        co_return;
    const std::optional<QString> comment
        = co_await askAcceptanceComment(page, acceptanceExplanation(target, pageTexts(page)));
    if (!alive || !comment)
        co_return;
    std::optional<StageAutomationOptions> options;
    if (target && alive) {
        const std::optional<QString> email
            = quote.project && quote.project->client ? quote.project->client->email : std::nullopt;
        // Named before the wait: a braced temporary inside a co_await is destroyed twice by
        // the compiler we build with.
        MoveStageRequest request { *target, quote.projectId, email };
        options = co_await askStageAutomations(page, scope, std::move(request));
        // Closing the stage's dialog without confirming leaves the quote as it was.
        if (!options)
            co_return;
    }
    if (!alive)
        co_return;
    const AppLocalizations l10n = pageTexts(page);
    // An empty comment is turned into no notes here. The acceptance is kept in a variable because
    // a conflict makes the loop below send it again.
    QuoteAcceptance acceptance
        = acceptanceWith(comment->isEmpty() ? std::nullopt : comment, options);
    // The overlay covers only the request itself and is closed before the supersede dialog needs
    // the page.
    auto closeOverlay = showLoadingOverlay(page);
    AcceptOutcome outcome = co_await accept(scope, quote.id, acceptance);
    closeOverlay();
    // The confirmation names the quote it replaces: another accepted meanwhile is asked about.
    while (outcome.conflict && alive) {
        const std::optional<SupersedeAnswer> answer = co_await askSupersede(
            page, *outcome.conflict, signedInMay(scope, u"payments.refund"_s));
        // Dismissing the terms ends the flow without a message: the last attempt was refused, so
        // there is no acceptance to report.
        if (!answer || !alive)
            co_return;
        // Only these four fields change between attempts; the notes and skipped automations carry
        // over. If the first reply names quote A, A is sent as superseded; if the next reply names
        // B, the loop asks again and overwrites A with B.
        acceptance.confirmSupersede = true;
        acceptance.supersedesQuoteId = outcome.conflict->quoteId;
        acceptance.paymentAction = answer->paymentAction;
        acceptance.refundDifference = answer->refundDifference;
        closeOverlay = showLoadingOverlay(page);
        outcome = co_await accept(scope, quote.id, acceptance);
        closeOverlay();
    }
    // Kept: the acceptance returns before its notice has reloaded the readers, and what follows
    // reads the accepted quote for its order; a refused one sends no notice at all.
    scope.invalidate(quoteDetailProvider(quote.id));
    if (!alive)
        co_return;
    if (outcome.failure || outcome.conflict) {
        if (outcome.failure)
            SnackBarHelper::showApiError(page, outcome.failure);
        co_return;
    }
    SnackBarHelper::showSuccess(page, texts::quoteAccepted(l10n));
    // The quote is moved only now, as its id was needed up to the invalidation above. The QPointer
    // is passed instead of `page`, so that the order steps can notice the page going away.
    co_await offerOrderAfterAcceptance(
        alive, scope, std::move(quote), std::move(openOrder), std::move(createOrder));
}

QCoro::Task<void> cancelQuoteAcceptanceFromPage(QWidget *page, state::Scope &scope, QString quoteId)
{
    const QPointer<QWidget> alive(page);
    const AppLocalizations l10n = pageTexts(page);
    QPointer<ui::Dialog> dialog = new ui::Dialog(texts::cancelAcceptance(l10n), page->window());
    dialog->setObjectName(u"cancelAcceptanceDialog"_s);
    dialog->setMessage(texts::cancelAcceptanceConfirmation(l10n));
    dialog->contentLayout()->addWidget(
        new InfoBanner({ .message = texts::cancelAcceptanceExplanation(l10n),
            .title = texts::whatHappensNext(l10n),
            .type = InfoBannerType::warning }));
    auto *field = new ui::TextArea(texts::optionalReason(l10n), 2);
    field->setObjectName(u"cancelAcceptanceReason"_s);
    dialog->contentLayout()->addWidget(field);
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"cancelAcceptanceKeep"_s);
    dialog
        ->addAction(
            texts::cancelAcceptance(l10n), ui::Dialog::ActionRole::Destructive, QDialog::Accepted)
        ->setObjectName(u"cancelAcceptanceConfirm"_s);
    const std::optional<QString> reason = co_await askWithComment(dialog, field);
    if (!alive || !reason)
        co_return;
    // A reason of spaces only counts as none: "  " is sent as nullopt, while " late " is sent as
    // "late".
    const QString trimmed = reason->trimmed();
    const auto closeOverlay = showLoadingOverlay(page);
    const auto quotes = scope.notifier(quotesProvider);
    runAction(page,
        [quotes, quoteId, closeOverlay,
            given
            = trimmed.isEmpty() ? std::nullopt : std::optional(trimmed)]() -> QCoro::Task<void> {
            // Closes the overlay when the task's body ends, whether the call returned or threw,
            // and so before the success notice appears.
            const auto closing = qScopeGuard(closeOverlay);
            co_await quotes->cancelQuoteAcceptance(quoteId, given);
        },
        { .done = [alive, l10n] {
            SnackBarHelper::showSuccess(alive, texts::acceptanceCancelledSuccessfully(l10n));
        } });
}
