/*
 * Runs the import of one QuickBooks document and reports the outcome as a snack bar and a bool.
 */
#include "presentation/common/quickbooks/quickbooks_document_import.h"

#include "core/errors/failure_log.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quickbooks/state/quickbooks_actions.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

QCoro::Task<bool> importQbDocument(
    QPointer<QWidget> view, state::Scope &scope, QString projectId, QbOnlyRow row)
{
    const auto writes = scope.notifier(quickBooksActionsProvider);
    const QString entity = row.importEntity();
    const QString quickBooksId = row.quickbooksId;
    // No failure of the import itself reaches the caller: it is logged, shown and turned into
    // false.
    try {
        auto importing = writes->importProjectDocument(projectId, entity, quickBooksId);
        co_await std::move(importing);
    } catch (...) {
        logIgnoredFailure(u"Importing a QuickBooks document"_s, std::current_exception());
        // The view can go away during the import; the result is still returned then, only without
        // a message.
        if (view)
            SnackBarHelper::showError(view, texts::qbOnlyImportFailed(AppLocalizations::of(view)));
        co_return false;
    }
    if (view)
        SnackBarHelper::showSuccess(view, texts::qbOnlyImported(AppLocalizations::of(view)));
    co_return true;
}
