/*
 * Decides whether an order may go on under the company's contract rule, and does the contract work
 * the user picks on the way. The check reads the settings, then the project's contracts, and asks
 * the user only when none is signed. The answer leads to sending a draft, resending a waiting
 * contract, creating one from a template, opening one, or going on without it. Most steps wait on
 * a request or a dialog during which the page may close, so the page is held by a guarded pointer
 * and tested again afterwards. The scope is held by reference and must outlive the whole flow.
 */
#include "presentation/features/quotes/quote_page/orders/contract_rule_flow.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/utils/provider_future.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/contracts_projects_quote_page.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/projects/contract_provider.h"
#include "presentation/common/projects/no_contract_templates.h"
#include "presentation/common/quotes/pricing_settings_provider.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/features/quotes/quote_page/orders/contract_for_order_dialog.h"
#include "presentation/features/quotes/quote_page/orders/order_terms.h"

#include "state/container.h"
#include "ui/dialog.h"
#include "ui/list_tile.h"

#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The id goes into the query as it stands, without encoding.
QString contractLocation(const QString &contractId)
{
    return locationOf(routeids::contractDetail) + u"?id="_s + contractId;
}

/// Sends the contract, or again; tells the user how it went. True once sent.
QCoro::Task<bool> sendForOrder(
    QPointer<QWidget> page, state::Scope &scope, QString contractId, bool again)
{
    const auto contracts = scope.notifier(contractProvider);
    // Both calls only start the work; awaitAction below waits for the result.
    auto sending = again ? contracts->resendContract(contractId, std::nullopt)
                         : contracts->sendContract(contractId, std::nullopt);
    const bool sent = co_await awaitAction(page, std::move(sending));
    // The send's notice reloads the project's contracts.
    if (sent && page)
        SnackBarHelper::showSuccess(page, texts::contractSent(pageTexts(page)));
    // The result is returned even when the page has gone; only the notice depends on the page.
    co_return sent;
}

/// One of the company's contract templates, chosen from a list; none when dismissed.
QCoro::Task<std::optional<ContractTemplateOption>> pickContractTemplate(
    QWidget *page, QList<ContractTemplateOption> templates)
{
    const AppLocalizations l10n = pageTexts(page);
    QPointer<ui::Dialog> dialog
        = new ui::Dialog(texts::selectContractTemplate(l10n), page->window());
    dialog->setObjectName(u"contractTemplatePicker"_s);
    for (qsizetype i = 0; i < templates.size(); ++i) {
        auto *row = new ui::ListTile(templates.at(i).name);
        row->setObjectName(u"contractTemplate%1"_s.arg(i));
        row->setLeadingIcon(u"description"_s);
        // Each row closes the dialog with 10 plus its index, which keeps row codes apart from the
        // dialog's own small ones.
        QObject::connect(
            row, &ui::ListTile::clicked, dialog, [dialog, i] { dialog->done(10 + int(i)); });
        dialog->contentLayout()->addWidget(row);
    }
    auto answering = answerOf<int>(dialog.data(), finishedCode);
    // Taking 10 off restores the index: the third template closes with 12 and gives 2. A cancel
    // code of 0 gives -10 and is caught by the range check.
    const int chosen = co_await std::move(answering) - 10;
    if (chosen < 0 || chosen >= templates.size())
        co_return std::nullopt;
    // The list was taken by value, so the index still matches the rows even if the provider's list
    // has changed meanwhile.
    co_return templates.at(chosen);
}

/// Creates a contract for the quote's project from a chosen template and sends it.
QCoro::Task<bool> createContractForOrder(QPointer<QWidget> page, state::Scope &scope, Quote quote)
{
    QList<ContractTemplateOption> templates;
    try {
        templates = co_await readProviderFuture(scope, contractTemplateOptionsProvider);
    } catch (...) {
        if (page)
            SnackBarHelper::showApiError(page, std::current_exception());
        // A failed load is reported on the page and ends as "not sent", so the caller stops the
        // order.
        co_return false;
    }
    if (!page)
        co_return false;
    // With no templates an empty picker would be of no use, so the user is told so instead.
    if (templates.isEmpty()) {
        showNoContractTemplates(page);
        co_return false;
    }
    const std::optional<ContractTemplateOption> chosen
        = co_await pickContractTemplate(page, templates);
    if (!chosen || !page)
        co_return false;
    const auto contracts = scope.notifier(contractProvider);
    const std::optional<Contract> created
        = co_await awaitAction(page, contracts->createContract(chosen->id, quote.projectId));
    if (!created || !page)
        co_return false;
    // A contract just created has never gone out, so this is a first send and not a resend.
    co_return co_await sendForOrder(page, scope, created->id, false);
}

} // namespace

QCoro::Task<ContractOutcome> checkContractForOrder(
    QWidget *page, state::Scope &scope, Quote quote, std::function<void(QString)> open)
{
    const QPointer<QWidget> alive(page);
    const auto settings = scope.read(pricingSettingsProvider).valueOrNull();
    // Three cases count as "no rule": settings not loaded, settings loaded but empty, and the
    // prompt switched off. The order then goes on and the backend is told to skip its own check as
    // well.
    if (!settings || !*settings || !(*settings)->promptContractBeforeOrder)
        co_return ContractOutcome { true, true };
    QList<Contract> contracts;
    try {
        auto list = projectContractListProvider(quote.projectId);
        contracts = co_await readProviderFuture(scope, list);
    } catch (...) {
        // Unknown contracts leave the decision to the backend's own rule.
        co_return ContractOutcome { true, false };
    }
    const ContractsForOrder found = contractsForOrder(contracts);
    // The backend's rule stays on here, since a signed contract should satisfy it.
    if (found.signedOne)
        co_return ContractOutcome { true, false };
    if (!alive)
        co_return ContractOutcome {};
    // A contract waiting for signature is shown in preference to a draft. Both values are
    // positions in `contracts`, so that list must stay unchanged until the answer has been
    // handled.
    const std::optional<qsizetype> shownIndex = found.pending ? found.pending : found.draft;
    std::optional<ContractForOrderShown> shown;
    if (shownIndex) {
        const Contract &contract = contracts.at(*shownIndex);
        shown = ContractForOrderShown { contractLabel(contract), contract.status };
    }
    // The dialog is told "pending" only for a sent contract. A lone draft is therefore shown under
    // the "contract required" wording, with "create" as its main answer.
    const std::optional<QString> answer
        = co_await askContractForOrder(page, found.pending.has_value(), shown);
    if (!alive)
        co_return ContractOutcome {};
    // Opening the contract ends this attempt; the order has to be started again afterwards. An
    // empty answer equals none of these words.
    if (answer == u"view" && shownIndex) {
        open(contractLocation(contracts.at(*shownIndex).id));
        co_return ContractOutcome {};
    }
    // The order stops whether or not the resend worked, because the signature is still awaited.
    if (found.pending && answer == u"resend") {
        co_await sendForOrder(alive, scope, contracts.at(*found.pending).id, true);
        co_return ContractOutcome {};
    }
    if (!found.pending && answer == u"create") {
        bool sent = false;
        // An existing draft is sent as it is, so no second contract is made for the project.
        if (found.draft) {
            sent = co_await sendForOrder(alive, scope, contracts.at(*found.draft).id, false);
        } else {
            sent = co_await createContractForOrder(alive, scope, quote);
        }
        // The order goes on only if the contract went out, and the backend still applies its own
        // rule.
        co_return ContractOutcome { sent, false };
    }
    // Just "proceed" lets the order on, with the backend's rule skipped. For a cancelled dialog
    // the first value is false, and the second then has no effect on the order flow.
    co_return ContractOutcome { answer == u"proceed", true };
}
