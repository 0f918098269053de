/*
 * Hands the job to runAction and, when it delivers results, shows them in a dialog as a second
 * task tied to the same owner.
 */
#include "presentation/features/integrations/quickbooks/hub/quickbooks_sync_run.h"

#include "presentation/common/feedback/run_action.h"
#include "presentation/common/quickbooks/qb_sync_result_dialog.h"

#include "core/tasks/run_for_owner.h"

#include <QPointer>
#include <QWidget>

#include <nlohmann/json.hpp>

// TODO(#125): the run's progress dialog takes over here once it is built.
void runQuickBooksSync(
    QWidget *owner, QString title, std::function<QCoro::Task<nlohmann::ordered_json>()> job)
{
    // The job may outlast the owner, so the callback holds a QPointer and drops the results once
    // the widget is gone.
    runAction<nlohmann::ordered_json>(
        owner, std::move(job), [owner = QPointer(owner), title](nlohmann::ordered_json results) {
            if (!owner)
                return;
            runForOwner(owner, [owner, results = std::move(results), title]() -> QCoro::Task<> {
                auto showing = showQbSyncResultDialog(owner, results, title);
                co_await std::move(showing);
            });
        });
}
