#include "presentation/features/projects/project_page/project_billing_sync.h"

#include "data/datasources/accounting/quickbooks_datasource.h"
#include "data/datasources/accounting/quickbooks_datasource_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/quickbooks/project_reconciliation_provider.h"
#include "presentation/common/quickbooks/qb_sync_result_dialog.h"

#include "state/container.h"

#include <QPointer>
#include <QWidget>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

QCoro::Task<void> syncAllBillingSections(QWidget *context, state::Scope &scope, QString projectId)
{
    const QPointer<QWidget> self(context);
    SnackBarHelper::showInfo(context, texts::qbSyncPending(pageTexts(context)));
    const auto repository = scope.read(quickBooksDatasourceProvider);
    nlohmann::ordered_json results = nlohmann::ordered_json::object();
    for (const QString &section : { u"quotes"_s, u"orders"_s, u"invoices"_s, u"payments"_s }) {
        bool failed = false;
        try {
            auto syncing = repository->syncProjectSection(projectId, section);
            results[section.toStdString()] = co_await std::move(syncing);
        } catch (...) {
            failed = true;
        }
        if (failed) {
            if (self)
                SnackBarHelper::showError(self, texts::qbSyncFailed(pageTexts(self)));
            co_return;
        }
    }
    if (!self)
        co_return;
    scope.invalidate(projectQuickBooksReconciliationProvider(projectId));
    auto showing
        = showQbSyncResultDialog(self, std::move(results), texts::qbSyncSuccess(pageTexts(self)));
    co_await std::move(showing);
}
