/*
 * Asks in a dialog which client or business account a project is for, and gives the choice or
 * none. There is no confirm button: picking an entry in the selector, or finishing the creation of
 * a client, stores the choice and accepts the dialog. The callbacks and the waiting coroutine
 * share one choice object, which must be filled before the dialog is accepted.
 */
#include "presentation/features/projects/project_page/link_client_dialog.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/pipeline_project_page.h"
#include "presentation/common/clients/client_selector_field.h"
#include "presentation/common/clients/quick_client_create_dialog.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "core/tasks/run_for_owner.h"
#include "state/container.h"
#include "ui/dialog.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDialogWidth = 420;

} // namespace

QCoro::Task<std::optional<ProjectClientChoice>> askProjectClient(
    QWidget *context, state::Scope &scope, Project project, bool issuedDocuments)
{
    if (!context)
        co_return std::nullopt;
    const AppLocalizations l10n = pageTexts(context);
    // Only a client id makes this a change; a project that has just an account is still treated as
    // linking.
    const bool changing = !project.clientId.isEmpty();
    // Guarded, because the callbacks below may run after the dialog has gone.
    QPointer<ui::Dialog> dialog = new ui::Dialog(
        changing ? texts::changeClient(l10n) : texts::linkClient(l10n), context->window());
    dialog->setObjectName(u"projectClientDialog"_s);
    dialog->surface()->setMinimumWidth(kDialogWidth);
    // Shared ownership keeps the choice alive for whichever ends last, a callback or this
    // coroutine.
    auto chosen = std::make_shared<ProjectClientChoice>();
    // Opens the creation dialog on top of this one, with the typed text as its start. The scope is
    // captured by reference and has to outlive the dialog.
    const auto createClient = [dialog, &scope, chosen, project](const QString &query) {
        runForOwner(dialog, [dialog, &scope, chosen, project, query]() -> QCoro::Task<> {
            auto creating = QuickClientCreateDialog::show(dialog, scope,
                { .query = query,
                    .accountId = project.accountId,
                    .accountName = project.accountName });
            const std::optional<Client> created = co_await std::move(creating);
            // Cancelling the creation leaves the selector open for another pick. The dialog may
            // also have closed in the meantime, so it is tested again after the wait.
            if (!created || !dialog)
                co_return;
            chosen->client = created;
            dialog->accept();
        });
    };
    auto *selector = new ClientSelectorField(scope, l10n,
        { .onChanged =
                [dialog, chosen](const std::optional<Client> &client) {
                    // A cleared selection is no choice and keeps the dialog open.
                    if (!client || !dialog)
                        return;
                    chosen->client = client;
                    dialog->accept();
                },
            .onCreateNew = [createClient] { createClient(QString()); },
            .onCreateWithQuery = createClient,
            .includeAccounts = true,
            .onAccountSelected =
                [dialog, chosen](const Account &account) {
                    if (!dialog)
                        return;
                    chosen->account = account;
                    dialog->accept();
                } });
    selector->setObjectName(u"projectClientSelector"_s);
    dialog->contentLayout()->addWidget(selector);
    // The note concerns documents of a previous client, so it is left out when there is none.
    if (changing && issuedDocuments) {
        auto *note = new QLabel(texts::changeClientKeepsIssuedDocuments(l10n));
        note->setObjectName(u"projectClientKeepsDocuments"_s);
        note->setWordWrap(true);
        keepMutedText(note);
        dialog->contentLayout()->addWidget(note);
    }
    dialog->addAction(texts::cancel(l10n), ui::Dialog::ActionRole::Secondary, QDialog::Rejected)
        ->setObjectName(u"projectClientCancel"_s);
    auto answering = answerOf<bool>(dialog.data(), finishedAccepted);
    const bool picked = co_await std::move(answering);
    // Acceptance alone is not enough: the caller may count on a returned choice holding a client
    // or an account.
    if (!picked || (!chosen->client && !chosen->account))
        co_return std::nullopt;
    co_return *chosen;
}
