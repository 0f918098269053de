/*
 * Shows the latest payments as a dashboard card. Changes to the payments, to the visibility of
 * amounts or to the user's settings lead to render(), which replaces the section's title and body;
 * so does a change of language. The provider has already sorted and cut the list, so render()
 * keeps its order and makes one tile for each payment. A click on a tile goes where
 * paymentLocation() points, while the view-all action opens the payments list.
 */
#include "presentation/features/dashboard/recent_lists/dashboard_recent_payments.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "l10n/texts/project_client_sections.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/features/dashboard/parts/dashboard_navigation.h"
#include "presentation/features/dashboard/parts/dashboard_section.h"
#include "presentation/features/dashboard/parts/dashboard_section_bodies.h"
#include "presentation/features/dashboard/parts/dashboard_tile_parts.h"
#include "presentation/features/dashboard/providers/recent_payments_provider.h"
#include "presentation/features/dashboard/recent_lists/payment_tile.h"

#include "state/widgets.h"

#include <QEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A payment need not belong to an invoice: with a missing or empty id the click leads to the
// payments list, since there is no detail page to open.
QString paymentLocation(const Payment &payment)
{
    if (payment.invoiceId && !payment.invoiceId->isEmpty())
        return locationOf(routeids::invoiceDetail, { { u"id", *payment.invoiceId } });
    return locationOf(routeids::payments);
}

} // namespace

DashboardRecentPayments::DashboardRecentPayments(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _section(new DashboardSection(scope, DashboardCardId::recentPayments,
          { .icon = u"payments"_s,
              .iconColor = argb(fixedcolors::kGreen500),
              .onViewAll = [this] { openFromDashboard(this, locationOf(routeids::payments)); } },
          this))
{
    setObjectName(u"dashboardRecentPayments"_s);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(_section);
    // One generic lambda serves the three watches although their value types differ; it drops the
    // value, and render() reads the providers itself.
    const auto rerender = [this](const auto &) { render(); };
    // The subscriptions are kept in `_watched`, a member, so they last beyond the constructor.
    _watched.push_back(state::watch(_scope, recentPaymentsProvider, this, rerender));
    _watched.push_back(state::watch(_scope, financialVisibilityProvider, this, rerender));
    _watched.push_back(state::watch(_scope, userSettingsProvider, this, rerender));
}

void DashboardRecentPayments::render()
{
    const AppLocalizations l10n = pageTexts(this);
    _section->setTitle(texts::recentPayments(l10n));
    const auto payments = _scope.read(recentPaymentsProvider);
    const CurrencyFormatContext money = dashboardMoneyFormat(_scope, l10n);
    const bool amountsShown = _scope.read(financialVisibilityProvider);
    const auto retry = [this] { _scope.invalidate(recentPaymentsProvider); };
    const DashboardListState state = dashboardListState(payments, u"recentPayments"_s, retry);
    // payments.value() is read inside the builder and not before it, which leaves it to
    // dashboardListBody() whether the list is touched at all, for instance while it is still
    // loading. The locals are captured by reference, so the builder must not be kept after
    // render().
    _section->setBody(dashboardListBody(state, u"payments"_s, texts::noPaymentsYet(l10n), [&] {
        QList<QWidget *> tiles;
        for (const Payment &payment : payments.value()) {
            const QString location = paymentLocation(payment);
            // The tile formats its date in this language, which is one more reason to rebuild the
            // tiles when the locale changes.
            tiles.append(
                new PaymentTile(payment, amountsShown, money, pageTexts(this).languageCode(),
                    [this, location] { openFromDashboard(this, location); }));
        }
        return tiles;
    }));
}

void DashboardRecentPayments::changeEvent(QEvent *event)
{
    // Rendering comes before the base class handles the event, which still receives each change
    // event, whatever its type.
    if (event->type() == QEvent::LocaleChange)
        render();
    QWidget::changeEvent(event);
}
