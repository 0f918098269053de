/*
 * Holds the dashboard's row of buttons for showing values, editing the layout and refreshing, next
 * to the notification bell. A click on the first two only toggles a provider; the watches on those
 * providers and on the signed-in company then call render(), which reads everything afresh. The
 * buttons therefore keep no state of their own, and a toggle made elsewhere shows up here too.
 */
#include "presentation/features/dashboard/hero/dashboard_actions.h"

#include "data/models/identity/permission_dependencies.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/dashboard_tasks_import_report.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/common/shell/notification_bell.h"
#include "presentation/features/dashboard/providers/dashboard_edit_mode_provider.h"

#include "state/widgets.h"
#include "ui/buttons/icon_button.h"

#include <QEvent>
#include <QHBoxLayout>

using namespace Qt::StringLiterals;

DashboardActions::DashboardActions(
    state::Scope &scope, std::function<void()> onRefresh, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _values(new ui::IconButton(u"visibility"_s, ui::IconButton::Variant::Standard, this))
    , _layout(new ui::IconButton(u"tune"_s, ui::IconButton::Variant::Standard, this))
    , _refresh(new ui::IconButton(u"refresh"_s, ui::IconButton::Variant::Standard, this))
{
    setObjectName(u"dashboardActions"_s);
    _values->setObjectName(u"dashboardValuesToggle"_s);
    _layout->setObjectName(u"dashboardEditLayout"_s);
    _refresh->setObjectName(u"dashboardRefresh"_s);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);
    row->addWidget(_values);
    row->addWidget(_layout);
    row->addWidget(_refresh);
    row->addWidget(new NotificationBell(scope, this));
    connect(_values, &ui::IconButton::clicked, this,
        [this] { _scope.notifier(financialVisibilityProvider)->toggle(); });
    connect(_layout, &ui::IconButton::clicked, this,
        [this] { _scope.notifier(dashboardEditModeProvider)->toggle(); });
    // Refreshing is left to the caller's function, which is handed over to the connection.
    connect(_refresh, &ui::IconButton::clicked, this, std::move(onRefresh));

    // One handler serves all three watches; it ignores the value passed in because render() reads
    // the current ones itself.
    const auto rerender = [this](const auto &) { render(); };
    _watched.push_back(state::watch(_scope, financialVisibilityProvider, this, rerender));
    _watched.push_back(state::watch(_scope, dashboardEditModeProvider, this, rerender));
    _watched.push_back(state::watch(_scope, signedInCompanyProvider, this, rerender));
}

// Sets icons, tooltips and visibility from the providers and can be called any number of times,
// since it builds nothing.
void DashboardActions::render()
{
    static const PermissionDependencies dependencies;
    const AppLocalizations l10n = pageTexts(this);
    const std::optional<AuthCompany> company = _scope.read(signedInCompanyProvider);
    const bool shown = _scope.read(financialVisibilityProvider);
    // Without a company the toggle stays visible; with one it needs the permission to view prices.
    _values->setVisible(!company || company->hasPermission(u"pricing.view_prices"_s, dependencies));
    // The icon shows the present state, while the tooltip names what a click will do.
    _values->setIconName(shown ? u"visibility"_s : u"visibility_off"_s);
    _values->setToolTip(shown ? texts::hideValues(l10n) : texts::showValues(l10n));
    const bool editing = _scope.read(dashboardEditModeProvider);
    // Unlike the values toggle, layout editing is hidden when there is no company.
    _layout->setVisible(company.has_value());
    _layout->setIconName(editing ? u"check_circle"_s : u"tune"_s);
    _layout->setToolTip(editing ? texts::done(l10n) : texts::editLayout(l10n));
    _refresh->setToolTip(texts::refresh(l10n));
}

void DashboardActions::changeEvent(QEvent *event)
{
    // Tooltips are plain strings set by render(), so a change of language has to set them again.
    if (event->type() == QEvent::LocaleChange)
        render();
    QWidget::changeEvent(event);
}
