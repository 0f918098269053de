/*
 * Shows the overdue invoices as a dashboard card whose body is built anew on each change. The
 * constructor sets up the section and watches the invoices, the visibility of amounts and the
 * user's settings; each of them calls render(), as does a change of language. render() reads the
 * current state, turns it into a list state with a retry action, and hands the section a new title
 * and body. The tiles and the card's view-all action both navigate through openFromDashboard().
 */
#include "presentation/features/dashboard/recent_lists/dashboard_overdue_invoices.h"

#include "core/providers/shared_state_providers.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/features/dashboard/parts/dashboard_navigation.h"
#include "presentation/features/dashboard/parts/dashboard_section.h"
#include "presentation/features/dashboard/parts/dashboard_section_bodies.h"
#include "presentation/features/dashboard/parts/dashboard_tile_parts.h"
#include "presentation/features/dashboard/providers/overdue_invoices_provider.h"
#include "presentation/features/dashboard/recent_lists/invoice_tile.h"

#include "state/widgets.h"

#include <QEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

DashboardOverdueInvoices::DashboardOverdueInvoices(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _section(new DashboardSection(scope, DashboardCardId::overdueInvoices,
          { .icon = u"receipt_long"_s,
              .iconColor = argb(fixedcolors::kOrange500),
              .onViewAll =
                  [this] {
                      openFromDashboard(
                          this, locationOf(routeids::invoices) + u"?status=overdue"_s);
                  } },
          this))
{
    setObjectName(u"dashboardOverdueInvoices"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_section);
    // The watches ignore the value they are given, since render() reads its inputs afresh from the
    // scope. `_section` has to exist before a watch can fire, because render() uses it straight
    // away.
    const auto rerender = [this](const auto &) { render(); };
    _watched.push_back(state::watch(_scope, overdueInvoicesProvider, this, rerender));
    _watched.push_back(state::watch(_scope, financialVisibilityProvider, this, rerender));
    _watched.push_back(state::watch(_scope, userSettingsProvider, this, rerender));
}

void DashboardOverdueInvoices::render()
{
    const AppLocalizations l10n = pageTexts(this);
    _section->setTitle(texts::overdueInvoices(l10n));
    const auto invoices = _scope.read(overdueInvoicesProvider);
    const CurrencyFormatContext money = dashboardMoneyFormat(_scope, l10n);
    const bool amountsShown = _scope.read(financialVisibilityProvider);
    const auto clock = _scope.read(appClockProvider);
    // Retrying invalidates the provider instead of fetching here, which leaves loading to the
    // provider alone.
    const auto retry = [this] { _scope.invalidate(overdueInvoicesProvider); };
    const DashboardListState state = dashboardListState(invoices, u"overdueInvoices"_s, retry);
    // The builder captures render()'s locals by reference, so dashboardListBody() has to be done
    // with it before render() returns.
    _section->setBody(
        dashboardListBody(state, u"check_circle"_s, texts::noOverdueInvoices(l10n), [&] {
            QList<QWidget *> tiles;
            for (const Invoice &invoice : invoices.value()) {
                const QString location
                    = locationOf(routeids::invoiceDetail, { { u"id", invoice.id } });
                // `location` is captured by value because a tile can be clicked long after this
                // loop has ended.
                tiles.append(new InvoiceTile(invoice, invoice.daysOverdue(*clock), amountsShown,
                    money, [this, location] { openFromDashboard(this, location); }));
            }
            return tiles;
        }));
}

void DashboardOverdueInvoices::changeEvent(QEvent *event)
{
    // The title and the empty-list text are resolved inside render(), so a new language needs a
    // full rerun.
    if (event->type() == QEvent::LocaleChange)
        render();
    QWidget::changeEvent(event);
}
