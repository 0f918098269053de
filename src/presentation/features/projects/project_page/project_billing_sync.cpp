/*
 * Runs a project's QuickBooks syncs in sequence as one coroutine and ends with a result dialog.
 * Results gather under their section names, and a section that yields none ends the run without
 * the dialog.
 */
#include "presentation/features/projects/project_page/project_billing_sync.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quickbooks/qb_sync_result_dialog.h"
#include "presentation/common/quickbooks/state/quickbooks_actions.h"

#include "state/container.h"

#include <QPointer>
#include <QWidget>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

QCoro::Task<void> syncAllBillingSections(QWidget *context, state::Scope &scope, QString projectId)
{
    // The widget may be destroyed during a wait; the guarded pointer then turns null, which is
    // checked before the dialog opens.
    const QPointer<QWidget> self(context);
    SnackBarHelper::showInfo(context, texts::qbSyncPending(pageTexts(context)));
    // Fetched before the first wait, so `scope` is not used after the coroutine has been
    // suspended.
    const auto writes = scope.notifier(quickBooksActionsProvider);
    // The ordered variant keeps the sections in the order they ran.
    nlohmann::ordered_json results = nlohmann::ordered_json::object();
    for (const QString &section : { u"quotes"_s, u"orders"_s, u"invoices"_s, u"payments"_s }) {
        // A refused section stops the run, told by the one failure text.
        std::optional<nlohmann::ordered_json> synced
            = co_await awaitAction(self.data(), writes->syncProjectSection(projectId, section));
        if (!synced)
            co_return;
        results[section.toStdString()] = std::move(*synced);
    }
    // The reconciliation follows the syncs' change notices.
    if (!self)
        co_return;
    auto showing
        = showQbSyncResultDialog(self, std::move(results), texts::qbSyncSuccess(pageTexts(self)));
    co_await std::move(showing);
}
