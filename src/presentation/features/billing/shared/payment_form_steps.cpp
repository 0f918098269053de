/*
 * Two steps that payment forms share: a visit to the payment method settings that refreshes both
 * method lists on return, and a dialog that asks for the payment's day. The first runs as a
 * coroutine tied to the page, while the second blocks its caller until the dialog closes.
 */
#include "presentation/features/billing/shared/payment_form_steps.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/payments/methods/payment_methods_notifier.h"

#include "router/router.h"
#include "state/container.h"
#include "ui/pickers/date_picker.h"

#include <QPointer>
#include <QWidget>

void openPaymentMethodSettings(QWidget *page, state::Scope &scope)
{
    router::Router *router = routerOf(page);
    if (!router)
        return;
    runForOwner(page, [page, router, &scope]() -> QCoro::Task<void> {
        // The page may be destroyed while the settings are open above it, so the guard is taken
        // before the wait and read after it, ahead of any use of `scope`.
        const QPointer<QWidget> alive(page);
        co_await router->push(locationOf(routeids::paymentMethodSettings));
        if (!alive)
            co_return;
        // Kept: the settings page's changes are its own; the picker lists the methods as they
        // are now.
        scope.invalidate(activePaymentMethodsProvider);
        scope.invalidate(paymentMethodsListProvider);
    });
}

std::optional<QDate> askPaymentDate(QWidget *parent, QDate current, QDate earliest, QDate today)
{
    const AppLocalizations l10n = pageTexts(parent);
    ui::DatePicker picker(
        { texts::paymentDate(l10n), texts::confirm(l10n), texts::cancel(l10n) }, current, parent);
    picker.setRange(earliest, today);
    if (picker.exec() != QDialog::Accepted)
        return std::nullopt;
    return picker.selectedDate();
}
